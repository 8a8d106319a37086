// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace speech {

// Whether a voice can speak the language it was opened for, and if not, what is missing.
enum class Availability {
    Unknown,   // not opened yet, or still opening
    Ready,     // it speaks the language
    NoEngine,  // Qt has no speech engine for the desktop's speech service
    NoService, // the speech service does not answer
    NoVoice,   // the service has no voice for the language
};

// Why Read aloud cannot be switched on, and which Debian package mends it; empty while it can.
QString unavailableReason(Availability availability);

} // namespace speech

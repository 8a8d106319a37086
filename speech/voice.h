// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <functional>

// The seam between the windows and a speech engine: the windows say texts through ReadAloud,
// which says them through a Voice. The program's voice is the desktop's speech service; window
// tests put a recording voice in its place.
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

class Voice : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts the engine for `locale` and answers with opened(), now or later; it never keeps
    // the caller waiting for the engine.
    virtual void open(const QLocale& locale) = 0;
    // Stops whatever is being said and says `text`; an empty text only stops.
    virtual void say(const QString& text) = 0;

signals:
    void opened(speech::Availability availability);
};

// Makes the voice of the program; the voice is a child of `parent`.
using VoiceFactory = std::function<Voice*(QObject* parent)>;

} // namespace speech

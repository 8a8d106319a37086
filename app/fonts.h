// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QStringList>

// The program asks for the fonts its windows were designed with; on Linux these are mapped to
// metric-compatible faces that carry the Central European letters (ő, ű).
namespace fonts {

void installSubstitutions();
// The look of the whole program: fonts mapped, and the classic style its windows were drawn in.
void setUpLook();
QFont font(const char* family, double points, bool bold, bool italic, const QFont& base);

} // namespace fonts

// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <optional>

// The command line: --help, --help-all and --version are answered before any window or display is
// needed; anything else that is left once Qt has taken its own options (-platform, -style ...) is
// refused, with a display or without one.
namespace commandline {

// Gives Qt the program's name and version, for the help, the version and Qt's own messages.
void nameProgram();

// Answers --help, --help-all and --version on stdout, and, when there is no display to start on,
// refuses what is neither the program's option nor Qt's. Returns the exit status when the
// command line has been answered, nothing when the program goes on to its windows.
std::optional<int> answerWithoutWindows(int argc, char* argv[], bool displayMissing);

// Takes the arguments that the application left over after Qt's own options. Returns the exit
// status 1, after Qt's error and the usage on stderr, if any are left; nothing if none is.
std::optional<int> refuseLeftovers(const QStringList& arguments);

// Whether the arguments ask for Read aloud from the start (--read-aloud).
bool readAloudAsked(const QStringList& arguments);

// The text of --version: the name and version, the copyright and the licence.
QString versionText();

} // namespace commandline

// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// The steps before and around the making of the application: every start either shows the main
// menu or ends at once with a message on stderr and a non-zero status.
namespace startup {

// Why there is no display to start on, from the environment and the command line; nothing when
// there is one to try.
std::optional<QString> missingDisplay(int argc, char* argv[]);

// Refuses a start that cannot succeed: no display to reach, or too small an address space.
// Returns the exit status after the message, nothing when the program may go on.
std::optional<int> refuseHopelessStart(int argc, char* argv[]);

// The program keeps no session and uses no desktop service: it leaves the session manager alone,
// and without a session bus it starts none (libdbus would run dbus-launch from PATH to make one).
// A screen reader's bus announced on the X server is still found. Call before the application.
void leaveDesktopServices();

// Until platformStarted(), a platform that cannot be started ends the program with the
// platform's own reason and status 1, in place of Qt's abort.
void watchPlatformStart();
void platformStarted();

} // namespace startup

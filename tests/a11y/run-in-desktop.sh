#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a screen-reader test in a desktop of its own: a private D-Bus session with the AT-SPI
# bus, an X server (Xvfb) and a window manager (openbox). The test script gets the program to
# start as its argument. Exits 77 (skipped) when a part of the desktop is not installed.
#   run-in-desktop.sh SCRIPT PROGRAM
set -u
script=$1
program=$2
python=/usr/bin/python3 # the Debian interpreter, which has pyatspi

for tool in Xvfb openbox xprop dbus-run-session /usr/libexec/at-spi-bus-launcher $python; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed (make deps installs it)"
        exit 77
    fi
done
if ! $python -c 'import pyatspi' 2>/dev/null; then
    echo "skipped: python3-pyatspi is not installed (make deps installs it)"
    exit 77
fi

if [ -z "${VIMBO_DESKTOP_SESSION:-}" ]; then
    export VIMBO_DESKTOP_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
. "$(dirname "$0")/../support/desktop.sh"
trap stop_started EXIT
export XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
start_xvfb || exit 1
start_openbox || exit 1
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
started="$! $started"

# Qt's bridge talks to the AT-SPI bus even though no screen reader has said it is running.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
# The scripts share a module; its compiled copy is not left in the source tree.
export PYTHONDONTWRITEBYTECODE=1
unset WAYLAND_DISPLAY
timeout "${VIMBO_DESKTOP_TIMEOUT:-120}" $python -u "$script" "$program"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the README's screenshots again (make screenshots): builds the screenshot tool and runs it
# on an X server of its own (Xvfb, a free display it picks itself), so the pictures show the
# program as a desktop draws it, with the same items every time.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-shots}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVIMBO_TOOLS=ON >/dev/null
cmake --build "$build" --target vimbo-screenshots >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/vimbo-shots.XXXXXX")
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
read -r number <"$work/display" || { echo "screenshots: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
# The program's own look, none of the desktop's.
env -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE DISPLAY=":$number" QT_QPA_PLATFORM=xcb \
    "$build/vimbo-screenshots" docs/screenshots
echo "screenshots written to docs/screenshots"

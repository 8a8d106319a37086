#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the README's screenshots again: builds the screenshot tool and runs it in a real X
# window system (Xvfb), so the pictures show the program as a desktop shows it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-shots}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVIMBO_TOOLS=ON >/dev/null
cmake --build "$build" --target vimbo-screenshots >/dev/null
xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$build/vimbo-screenshots" docs/screenshots
echo "screenshots written to docs/screenshots"

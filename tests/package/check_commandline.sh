#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line as a user meets it in a shell, with no display at all: --help, --help-all and
# --version answer and exit 0 with no window; an unknown option or a stray argument gets Qt's
# error and the usage on stderr and exit 1, once Qt has taken its own options (-platform, -style,
# -reverse); with nothing wrong but the missing display, that is what it says.
# Usage: check_commandline.sh VIMBO PROJECT_VERSION
set -u
vimbo=$1 version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

# expect STATUS STDOUT-PATTERN STDERR-PATTERN ARGUMENT...: runs vimbo without a display; an empty
# pattern asks for an empty stream.
expect() {
    want=$1 outpattern=$2 errpattern=$3
    shift 3
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp" \
        ${DISPLAY_FOR_TEST:+DISPLAY=$DISPLAY_FOR_TEST} "$vimbo" "$@" \
        >"$tmp/out" 2>"$tmp/err" </dev/null
    got=$?
    ok=1
    [ "$got" = "$want" ] || ok=0
    for stream in out err; do
        if [ "$stream" = out ]; then pattern=$outpattern; else pattern=$errpattern; fi
        if [ -z "$pattern" ]; then
            [ ! -s "$tmp/$stream" ] || ok=0
        else
            grep -q -e "$pattern" "$tmp/$stream" || ok=0
        fi
    done
    if [ "$ok" = 0 ]; then
        failed=1
        echo "FAIL: vimbo $* gave status $got (wanted $want)"
        echo "--- stdout"; cat "$tmp/out"; echo "--- stderr"; cat "$tmp/err"
    fi
}

expect 0 "^vimbo $version\$" "" --version
expect 0 "^vimbo $version\$" "" -v
expect 0 "GPL-3.0-or-later" "" --version
expect 0 "^Usage: .*vimbo \[options\]" "" --help
expect 0 "^  -v, --version" "" -h
expect 0 "^Usage: " "" '-?'
expect 0 "^  --read-aloud" "" --help
# Qt's options ahead of ours are left to Qt and do not hide them.
expect 0 "^vimbo $version\$" "" -platform xcb -style Fusion -reverse --version
# Only an application that has taken Qt's options can tell the unknown ones: -platform gives it a
# platform without a display, and neither -platform nor -style is reported.
expect 1 "" "^vimbo: Unknown option 'bogus'\.\$" -platform offscreen -style Fusion --bogus
expect 1 "" "^Usage: " -platform offscreen -reverse --bogus
expect 1 "" "^vimbo: Unknown options: bogus, x\.\$" -platform offscreen --bogus -x
expect 1 "" "^vimbo: Unknown option 'bogus'\.\$" -platform offscreen --read-aloud --bogus
expect 1 "" "^vimbo: Unexpected argument 'lesson14'\.\$" -platform offscreen lesson14
# With no platform named, the same answers come before the display is missed.
expect 1 "" "^vimbo: Unknown option 'bogus'\.\$" --bogus
expect 1 "" "^vimbo: Unknown option 'bogus'\.\$" -style Fusion -reverse --bogus
expect 1 "" "^vimbo: Unexpected argument 'lesson14'\.\$" lesson14
expect 1 "" "^vimbo: cannot connect to a display (DISPLAY and WAYLAND_DISPLAY are not set)\$"
expect 1 "" "^vimbo: cannot connect to a display (DISPLAY and WAYLAND_DISPLAY are not set)\$" -style Fusion
# A display that is named but does not answer: the platform's own reason, not Qt's abort.
DISPLAY_FOR_TEST=:9999 expect 1 "" "^vimbo: cannot connect to a display (could not connect to display :9999)\$"
# Qt's -display names one too.
expect 1 "" "^vimbo: cannot connect to a display (could not connect to display :9998)\$" -display :9998
# --help-all lists Qt's options too, as any Qt program's does.
expect 0 "^  --platform <platformName" "" --help-all
expect 0 "^  --reverse  " "" --help-all
expect 0 "^  --help-all" "" -h
exit $failed

#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a desktop of its own: an X server (Xvfb) with the openbox window manager, and
# a headless Wayland compositor (weston) beside it, as a learner's GNOME or KDE session has both.
# Whatever it started is stopped when it ends, also when the command fails or is killed.
# Usage: on-desktop.sh COMMAND [ARGUMENT...]
set -u

for tool in Xvfb openbox xprop xdotool weston; do
    command -v "$tool" >/dev/null 2>&1 || { echo "on-desktop: $tool is missing (make deps installs it)"; exit 77; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/vimbo-desktop.XXXXXX") || exit 1
xvfb=""
wm=""
compositor=""
stop() {
    for pid in $compositor $wm $xvfb; do
        kill "$pid" 2>/dev/null
    done
    for pid in $compositor $wm $xvfb; do
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 143' TERM INT HUP

# Waits up to ten seconds for a condition.
await() {
    tries=0
    until "$@" >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ "$tries" -gt 200 ] && return 1
        sleep 0.05
    done
}

# The X server picks a free display number itself and writes it to the pipe.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
read -r number <"$work/display" || { echo "on-desktop: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$number"

# openbox with its stock configuration, none of the user's.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
await sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || {
    echo "on-desktop: openbox did not start"; cat "$work/openbox.log"; exit 1; }

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY="vimbo-test"
# The kiosk shell and no input method: weston starts no helper programs of its own.
printf '[core]\nshell=kiosk-shell.so\n[input-method]\npath=\n' >"$work/weston.ini"
weston --config="$work/weston.ini" --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    >"$work/weston.log" 2>&1 &
compositor=$!
await test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || { echo "on-desktop: weston did not start"; cat "$work/weston.log"; exit 1; }

# The learner has chosen no platform.
unset QT_QPA_PLATFORM
"$@"

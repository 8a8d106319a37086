#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a desktop of its own, as a learner's session has both an X server and a
# Wayland compositor:
#   openbox  (the default) an X server (Xvfb) with the openbox window manager, and a headless
#            weston beside it for Wayland;
#   weston   weston with its desktop shell and Xwayland, whose X window manager knows neither
#            always-on-top nor stays-below; VIMBO_SCREENSHOOTER names its screenshot tool;
#   mutter   GNOME's mutter, headless, with Xwayland, in a D-Bus session of its own.
# Whatever it started is stopped when it ends, also when the command fails or is killed.
# Usage: on-desktop.sh [--desktop openbox|weston|mutter] COMMAND [ARGUMENT...]
set -u

desktop=openbox
if [ "${1:-}" = "--desktop" ]; then
    desktop=$2
    shift 2
fi
case $desktop in
openbox) tools="Xvfb openbox weston" ;;
weston) tools="weston Xwayland weston-screenshooter" ;;
mutter) tools="mutter Xwayland dbus-run-session" ;;
*) echo "on-desktop: no desktop $desktop"; exit 2 ;;
esac
for tool in $tools xprop xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "on-desktop: $tool is missing (make deps installs it)"; exit 77; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/vimbo-desktop.XXXXXX") || exit 1
. "$(dirname "$0")/../support/desktop.sh"
trap stop_started EXIT
trap 'exit 143' TERM INT HUP

export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY="vimbo-test"

case $desktop in
openbox)
    start_xvfb || exit 1
    start_openbox || exit 1
    # The kiosk shell and no input method: weston starts no helper programs of its own.
    printf '[core]\nshell=kiosk-shell.so\n[input-method]\npath=\n' >"$work/weston.ini"
    weston --config="$work/weston.ini" --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
        >"$work/weston.log" 2>&1 &
    started="$! $started"
    await test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || {
        echo "on-desktop: weston did not start"; cat "$work/weston.log"; exit 1; }
    ;;
weston)
    # Drawn by pixman, so that its screenshot tool (allowed by --debug) gets a picture.
    printf '[core]\nxwayland=true\n[shell]\npanel-position=none\n[input-method]\npath=\n' >"$work/weston.ini"
    weston --config="$work/weston.ini" --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
        --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug >"$work/weston.log" 2>&1 &
    started="$!"
    await grep -q "xserver listening on display" "$work/weston.log" || {
        echo "on-desktop: weston did not start Xwayland"; cat "$work/weston.log"; exit 1; }
    export DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)
    export VIMBO_SCREENSHOOTER=weston-screenshooter
    await xprop -root _NET_SUPPORTED || { echo "on-desktop: weston's X window manager did not start"; exit 1; }
    ;;
mutter)
    dbus-run-session -- sh -c 'echo $$ >"$1/mutter.pid"; exec mutter --wayland --headless --virtual-monitor 1280x1024 \
        --wayland-display="$2"' mutter "$work" "$WAYLAND_DISPLAY" >"$work/mutter.log" 2>&1 &
    await grep -q "Using public X11 display" "$work/mutter.log" || {
        echo "on-desktop: mutter did not start Xwayland"; cat "$work/mutter.log"; exit 1; }
    started=$(cat "$work/mutter.pid")
    export DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/mutter.log" | head -n 1)
    export XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* | head -n 1)
    await sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || {
        echo "on-desktop: mutter's window manager did not start"; cat "$work/mutter.log"; exit 1; }
    ;;
esac

# The learner has chosen no platform.
unset QT_QPA_PLATFORM
"$@"

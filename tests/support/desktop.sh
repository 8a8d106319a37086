# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the test scripts that start a desktop of their own (sh or bash). Each sets $work
# to a folder of its own first; what they start is stopped by stop_started, the last first.
#   start_xvfb [XVFB-ARGUMENT...]  an X server on a free display; exports DISPLAY
#   start_openbox                  openbox with its stock configuration, once it runs the screen
#   await COMMAND...               waits up to ten seconds for a condition
#   stop_started                   stops what was started, and removes $work

started=""

await() {
    tries=0
    until "$@" >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ "$tries" -gt 200 ] && return 1
        sleep 0.05
    done
}

stop_started() {
    for pid in $started; do
        kill "$pid" 2>/dev/null
    done
    for pid in $started; do
        wait "$pid" 2>/dev/null
    done
    started=""
    rm -rf "$work"
}

# The server picks a free display number itself and writes it to the pipe once it takes clients;
# the read ends empty when the server ends first. -noreset: the root window keeps what is put on
# it (the screen reader's bus, for one) while no client is connected.
start_xvfb() {
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset "$@" 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    started="$! $started"
    if ! read -r number <"$work/display" || [ -z "$number" ]; then
        echo "Xvfb did not start:"
        cat "$work/xvfb.log"
        return 1
    fi
    export DISPLAY=":$number"
}

# A window mapped before the window manager runs the screen is never given the focus, so this
# waits until openbox has said that it does.
start_openbox() {
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    started="$! $started"
    if ! await sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'; then
        echo "openbox did not start:"
        cat "$work/openbox.log"
        return 1
    fi
}

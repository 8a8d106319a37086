#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as started on an X server of its own (Xvfb), under strace:
#   services  it runs no other program (a dbus-launch put first in PATH stays unused), with a
#             session bus and without one; it opens no network connection, even with a session
#             manager on TCP named in SESSION_MANAGER; without a session bus it still reaches
#             the screen reader's bus that the X server announces.
#   limits    under each address-space limit it either shows its main menu or ends, within
#             seconds, with a message and a non-zero status.
# Usage: check_start.sh VIMBO services|limits. Exits 77 when a tool is missing.
set -u
vimbo=$(readlink -f "$1")
what=$2
for tool in Xvfb xdotool xprop strace dbus-daemon timeout; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (make deps installs it)"
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/vimbo-start.XXXXXX") || exit 1
. "$(dirname "$0")/../support/desktop.sh"
trap stop_started EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

start_xvfb || exit 1
display=$DISPLAY
mkdir -m 700 "$work/runtime" "$work/home"

# The environment of a learner's desktop session, apart from what each case sets.
clean_env=(env -i PATH="$work/bin:/usr/bin:/bin" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
    DISPLAY="$display" LANG=C.UTF-8 ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS})

# A dbus-launch that leaves a mark when it is run.
mkdir "$work/bin"
printf '#!/bin/sh\ntouch "%s/dbus-launch-ran"\nexit 1\n' "$work" >"$work/bin/dbus-launch"
chmod +x "$work/bin/dbus-launch"

# main_menu_shown PID: whether the main menu of the program PID is mapped within 20 s.
main_menu_shown() {
    local pid=$1
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || return 1
        DISPLAY=$display xdotool search --onlyvisible --name '14\. lecke' >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# traced NAME VAR=VALUE...: starts the program under strace with the extra environment, waits
# for its main menu, ends it; the calls are in $work/NAME.trace.
traced() {
    local name=$1
    shift
    rm -f "$work/dbus-launch-ran"
    "${clean_env[@]}" "$@" strace -f -qq -e trace=execve,connect -o "$work/$name.trace" "$vimbo" \
        >"$work/$name.out" 2>&1 &
    local tracer=$!
    local program=""
    for _ in $(seq 100); do
        program=$(ps -o pid= --ppid "$tracer" | tr -d ' ')
        [ -n "$program" ] && break
        sleep 0.05
    done
    if [ -z "$program" ] || ! main_menu_shown "$program"; then
        fail "$name: the main menu did not show"
        cat "$work/$name.out"
    fi
    [ -n "$program" ] && kill "$program" 2>/dev/null
    wait "$tracer" 2>/dev/null
    # Every program started, and every network connection, is a fault; the program's own start
    # is the one exec allowed.
    local execs
    execs=$(grep -E 'execve\(' "$work/$name.trace" | grep -v '= -1' | grep -vF "execve(\"$vimbo\"")
    [ -z "$execs" ] || fail "$name: other programs ran:"$'\n'"$execs"
    local tried
    tried=$(grep -E 'execve\(' "$work/$name.trace" | grep -vF "execve(\"$vimbo\"" | grep -c . || true)
    [ "$tried" = 0 ] || fail "$name: $tried attempts to run another program, such as:"$'\n'"$(grep -E 'execve\(' "$work/$name.trace" | grep -vF "execve(\"$vimbo\"" | head -3)"
    [ ! -e "$work/dbus-launch-ran" ] || fail "$name: dbus-launch ran"
    local network
    network=$(grep -E 'connect\(.*AF_INET' "$work/$name.trace")
    [ -z "$network" ] || fail "$name: network connections:"$'\n'"$network"
}

services() {
    local manager="SESSION_MANAGER=local/vimbo-test:@/tmp/.ICE-unix/1,tcp/127.0.0.1:1"
    traced no-session-bus "$manager"

    dbus-daemon --session --fork --print-address=4 --print-pid=5 4>"$work/bus" 5>"$work/bus.pid" || exit 1
    started="$(cat "$work/bus.pid") $started"
    traced session-bus "$manager" DBUS_SESSION_BUS_ADDRESS="$(cat "$work/bus")"

    # The bus launcher of a desktop announces the screen reader's bus on the root window.
    dbus-daemon --session --fork --address="unix:path=$work/a11y" --print-pid=5 5>"$work/a11y.pid" || exit 1
    started="$(cat "$work/a11y.pid") $started"
    DISPLAY=$display xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "unix:path=$work/a11y"
    traced screen-reader-bus
    grep -qF "sun_path=\"$work/a11y\"" "$work/screen-reader-bus.trace" ||
        fail "without a session bus, the screen reader's bus on the root window was not reached"
}

limits() {
    # In MiB: below what the loader needs, where Qt crashes or hangs, around the program's own
    # bound, and well above it.
    for mib in 32 64 96 100 104 128 159 160 192 512; do
        (ulimit -v $((mib * 1024)) && exec "${clean_env[@]}" DBUS_SESSION_BUS_ADDRESS=disabled: "$vimbo") \
            >"$work/limit.out" 2>&1 &
        local pid=$!
        local started=$SECONDS outcome
        if main_menu_shown "$pid"; then
            outcome="starts"
            kill "$pid"
            wait "$pid" 2>/dev/null
        elif ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            local status=$?
            outcome="ends with status $status: $(head -n 1 "$work/limit.out")"
            if [ "$status" = 0 ] || [ ! -s "$work/limit.out" ] || [ "$status" -gt 128 ]; then
                fail "$mib MiB: $outcome (wanted a message and a status of its own)"
            fi
        else
            outcome="neither started nor ended"
            fail "$mib MiB: $outcome within $((SECONDS - started)) s"
            kill -9 "$pid"
            wait "$pid" 2>/dev/null
        fi
        echo "$mib MiB: $outcome"
    done
}

"$what"
[ "$failed" = 0 ] && echo "PASS: $what"
exit $failed

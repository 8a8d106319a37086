#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test with the desktop's speech service of its own: a private session bus, and
# speech-dispatcher started on a private runtime dir, stopped again afterwards. There is no sound
# card: the voice speaks into ALSA's null device, and the test reads what was said from the
# engine's state. Exits 77 (skipped) only when speech-dispatcher cannot start.
# Usage: run-with-speechd.sh TEST [ARGUMENT...]
set -u
for tool in dbus-run-session speech-dispatcher; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is missing (make deps installs it): skipped"
        exit 77
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -m 700 "$XDG_RUNTIME_DIR" && mkdir "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME" "$HOME"
# Without a sound card the voice would wait for one for ever: it speaks into ALSA's null device,
# at the pace of real sound, and is done when the utterance is.
mkdir "$XDG_CONFIG_HOME/speech-dispatcher"
printf 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
export SERVER_LOG="$work/speechd.log"

dbus-run-session -- sh -c '
    socket=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
    speech-dispatcher --run-single --timeout 0 --log-level 4 --log-dir "$XDG_CACHE_HOME" >"$SERVER_LOG" 2>&1 &
    server=$!
    for _ in $(seq 100); do
        [ -S "$socket" ] && break
        kill -0 "$server" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -S "$socket" ]; then
        echo "speech-dispatcher did not start: skipped"
        cat "$SERVER_LOG"
        kill "$server" 2>/dev/null
        exit 77
    fi
    "$@"
    status=$?
    # The service may wait for its speech module a while before it goes: then it is killed.
    kill "$server" 2>/dev/null
    for _ in $(seq 50); do
        kill -0 "$server" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    exit $status
' run-with-speechd "$@"

#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A session writes no file and opens no network socket: runs a short scripted session (one
# seed of the random user test) under strace and reads what it opened.
#   check_session_io.sh <tst_monkey binary>
# Exit 0 clean, 1 on a write or a socket, 77 when strace is missing.
set -u

binary=${1:?usage: check_session_io.sh <tst_monkey binary>}
if ! command -v strace >/dev/null 2>&1; then
    echo "SKIP: strace is not installed"
    exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/vimbo-io.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
trace="$work/trace"
# A fresh home: caches that fontconfig or Qt keep per user land here, apart from the session's
# own doing, and are reported on their own.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"

HOME="$work/home" XDG_CACHE_HOME="$work/home/.cache" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen VIMBO_MONKEY_EVENTS="${VIMBO_MONKEY_EVENTS:-3000}" \
    strace -f -qq -e trace=openat,open,creat,socket,connect,rename,unlink,mkdir -o "$trace" \
    "$binary" randomUser:seed-1 >"$work/out" 2>&1
status=$?
if [ "$status" -ne 0 ]; then
    cat "$work/out"
    echo "FAIL: the session itself failed (exit $status)"
    exit 1
fi

# The path argument is the first quoted string of the call.
bad=$(awk -v home="$work/home/" -v runtime="$work/runtime/" '
    function path(line,   s) {
        s = line; sub(/^[^"]*"/, "", s); sub(/".*$/, "", s); return s
    }
    function allowed(p) {
        return p ~ /^\/(dev|proc|sys)\// || p ~ /^\/tmp\/runtime-/ || index(p, runtime) == 1
    }
    / = -1 / { next }  # a call that failed did nothing
    /(open|openat)\(/ && /O_WRONLY|O_RDWR|O_CREAT/ {
        p = path($0)
        if (index(p, home) == 1) { print "cache: " $0; next }
        if (!allowed(p)) print "write: " $0
        next
    }
    /creat\(|rename\(|unlink\(|mkdir\(/ {
        p = path($0)
        if (index(p, home) == 1) { print "cache: " $0; next }
        if (!allowed(p)) print "write: " $0
        next
    }
    /socket\(/ && !/AF_UNIX/ { print "socket: " $0; next }
    /connect\(/ && /AF_INET/ { print "connect: " $0; next }
' "$trace")

caches=$(printf '%s\n' "$bad" | grep '^cache: ' || true)
faults=$(printf '%s\n' "$bad" | grep -v '^cache: ' | grep . || true)
if [ -n "$caches" ]; then
    echo "NOTE: written into the fresh home (per-user caches of the environment, not the program's files):"
    printf '%s\n' "$caches"
fi
if [ -n "$faults" ]; then
    printf '%s\n' "$faults"
    echo "FAIL: the session wrote a file or opened a network socket"
    exit 1
fi
echo "PASS: $(grep -c . "$trace") traced calls, no file written, no network socket"
exit 0

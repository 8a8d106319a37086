#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# No binary of the build loads libraries from wherever it is started: every RUNPATH or RPATH
# entry of every ELF file under the build folder is an absolute folder or one under $ORIGIN. An
# empty or relative entry is looked up from the current folder.
# Usage: check_runpath.sh BUILD_DIR PROGRAM (PROGRAM must be among those checked).
set -u
build=$1 program=$(readlink -f "$2")
command -v readelf >/dev/null 2>&1 || { echo "FAIL: readelf is missing"; exit 1; }
failed=0 checked=0 seen_program=0
for file in $(find "$build" -type f \( -perm -u+x -o -name '*.so*' \) ! -path '*/CMakeFiles/*'); do
    [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = "177ELF" ] || continue
    checked=$((checked + 1))
    [ "$(readlink -f "$file")" = "$program" ] && seen_program=1
    paths=$(readelf -d "$file" | sed -n 's/.*Library r\(un\)\{0,1\}path: \[\(.*\)\]$/\2/p')
    [ -n "$paths" ] || continue
    # Each entry on a line of its own; a leading, trailing or doubled colon is an empty entry.
    bad=$(printf '%s\n' "$paths" | awk -F: '{ for (i = 1; i <= NF; i++) if ($i !~ /^(\/|\$ORIGIN(\/|$))/) print "[" $i "]" }')
    if [ -n "$bad" ]; then
        echo "FAIL: $file has a RUNPATH of [$paths]: entries $(echo $bad) are taken from the current folder"
        failed=1
    fi
done
if [ "$seen_program" = 0 ]; then
    echo "FAIL: $program was not among the $checked binaries found under $build"
    exit 1
fi
[ "$failed" = 0 ] && echo "PASS: $checked binaries, none with an empty or relative RUNPATH"
exit $failed

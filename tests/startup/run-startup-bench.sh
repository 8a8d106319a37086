#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The start-up benchmark: Vimbo! against a bare Qt Widgets program with the same two windows, on
# the xcb platform under a private Xvfb. It prints one markdown table: wall time to the first
# painted main menu, peak RSS, callgrind instructions, and the time and instructions to open each
# exercise window from the main menu. It reports and does not judge: it exits 0 when goals are
# missed, and non-zero only when it cannot measure.
#
#   tests/startup/run-startup-bench.sh [build-dir]     (default: build-bench)
#
# The build dir must be configured with -DVIMBO_BENCH=ON -DCMAKE_BUILD_TYPE=Release and built.
# RUNS (default 5) sets the timed runs of each program, CALLGRIND_RUNS (default 2) the
# instruction counts, which repeat to within about ten thousand instructions.
set -u

BUILD=${1:-build-bench}
RUNS=${RUNS:-5}
CALLGRIND_RUNS=${CALLGRIND_RUNS:-2}
VIMBO=$BUILD/tests/startup/vimbo-startup-probe
BARE=$BUILD/tests/startup/bare-startup-probe

for probe in "$VIMBO" "$BARE"; do
    if [ ! -x "$probe" ]; then
        echo "$probe is missing; build it first:" >&2
        echo "  cmake -S . -B $BUILD -G Ninja -DCMAKE_BUILD_TYPE=Release -DVIMBO_BENCH=ON" >&2
        echo "  cmake --build $BUILD --target vimbo-startup-probe bare-startup-probe" >&2
        exit 2
    fi
done
for tool in Xvfb:xvfb valgrind:valgrind /usr/bin/time:time timeout:coreutils; do
    if ! command -v "${tool%%:*}" >/dev/null 2>&1; then
        echo "${tool%%:*} is missing (Debian package ${tool#*:})" >&2
        exit 2
    fi
done
buildType=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$BUILD/CMakeCache.txt" 2>/dev/null)
[ "$buildType" = Release ] || echo "note: $BUILD is a '${buildType:-?}' build, not Release" >&2

WORK=$(mktemp -d)
XVFB_PID=
cleanup()
{
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
done
if [ ! -s "$WORK/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$WORK/xvfb.log" >&2
    exit 2
fi

# The same quiet surroundings for both programs: the display, no session bus (libdbus would
# otherwise fork a dbus-launch at start-up), a runtime dir of their own, no scaling.
export DISPLAY=":$(head -n1 "$WORK/display")"
export QT_QPA_PLATFORM=xcb
export DBUS_SESSION_BUS_ADDRESS=disabled:
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE

# value KEY FILE: the number after KEY= on the lines of FILE, one a line.
value()
{
    grep -o "$1=[-0-9.]*" "$2" | cut -d= -f2
}
median()
{
    sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# run NAME PROBE: one timed start-up, appending its figures to NAME.*
run()
{
    local out=$WORK/$1.out
    if ! timeout 60 /usr/bin/time -f "maxrss_kb=%M" -o "$WORK/rss" "$2" >"$out" 2>"$WORK/$1.err"; then
        echo "$1: a start-up run failed:" >&2
        cat "$WORK/$1.err" >&2
        return 1
    fi
    value startup_from_process_ms "$out" >>"$WORK/$1.process"
    value startup_from_main_ms "$out" >>"$WORK/$1.main"
    value maxrss_kb "$WORK/rss" >>"$WORK/$1.rss"
}

echo "Start-up benchmark on $DISPLAY: $RUNS timed runs of each program, interleaved..." >&2
# One untimed run of each first, so that both find the font and other caches warm.
run vimbo "$VIMBO" && run bare "$BARE" || exit 1
rm -f "$WORK"/*.process "$WORK"/*.main "$WORK"/*.rss
for i in $(seq "$RUNS"); do
    # Alternate which program goes first, so that neither always follows the other.
    if [ $((i % 2)) = 1 ]; then
        run vimbo "$VIMBO" && run bare "$BARE" || exit 1
    else
        run bare "$BARE" && run vimbo "$VIMBO" || exit 1
    fi
    timeout 60 "$VIMBO" --open >>"$WORK/open.out" 2>>"$WORK/open.err" || {
        echo "vimbo: the window run failed:" >&2
        cat "$WORK/open.err" >&2
        exit 1
    }
done

echo "Counting instructions with callgrind..." >&2
for i in $(seq "$CALLGRIND_RUNS"); do
    for name in vimbo bare; do
        probe=$VIMBO
        [ $name = bare ] && probe=$BARE
        timeout 300 valgrind --tool=callgrind --callgrind-out-file=/dev/null "$probe" >/dev/null 2>"$WORK/cg.log"
        grep -o 'Collected : [0-9]*' "$WORK/cg.log" | tail -n1 | awk '{ print $3 }' >>"$WORK/$name.ir"
    done
done
# One window run under callgrind: each opening and each return is a dump of its own.
mkdir "$WORK/cg"
timeout 300 valgrind --tool=callgrind --callgrind-out-file="$WORK/cg/open" "$VIMBO" --open >/dev/null 2>"$WORK/cg.log"
for dump in "$WORK"/cg/open.*; do
    [ -e "$dump" ] || continue
    step=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
    ir=$(sed -n 's/^summary: //p' "$dump")
    echo "$step $ir" >>"$WORK/open.ir"
done

# The table.
mib()
{
    awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'
}
mega()
{
    awk -v n="$1" 'BEGIN { if (n == "") print "n/a"; else printf "%.1f M", n / 1e6 }'
}
ratio()
{
    awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b + 0 == 0) print "n/a"; else printf "%.2f", a / b }'
}
verdict()
{
    awk -v r="$1" -v goal="$2" 'BEGIN { if (r == "n/a") print "?"; else print (r + 0 <= goal + 0 ? "met" : "**missed**") }'
}

vimboIr=$(median <"$WORK/vimbo.ir")
bareIr=$(median <"$WORK/bare.ir")
vimboRss=$(median <"$WORK/vimbo.rss")
bareRss=$(median <"$WORK/bare.rss")
vimboProcess=$(median <"$WORK/vimbo.process")
bareProcess=$(median <"$WORK/bare.process")
vimboMain=$(median <"$WORK/vimbo.main")
bareMain=$(median <"$WORK/bare.main")
irRatio=$(ratio "$vimboIr" "$bareIr")
rssRatio=$(ratio "$vimboRss" "$bareRss")

echo
echo "Start-up of vimbo and of a bare Qt Widgets program with the same two windows (xcb on Xvfb;"
echo "medians of $RUNS interleaved runs, instructions by callgrind)."
echo
echo "| measure | vimbo | bare Qt | vimbo / bare | goal | result |"
echo "|---|---:|---:|---:|---|---|"
echo "| start-up instructions to the first painted main menu | $(mega "$vimboIr") | $(mega "$bareIr") | $irRatio | ≤ 1.10 × | $(verdict "$irRatio" 1.10) |"
echo "| peak RSS | $(mib "$vimboRss") | $(mib "$bareRss") | $rssRatio | ≤ 1.15 × | $(verdict "$rssRatio" 1.15) |"
printf '| wall time, process start to first paint (10 ms ticks) | %.1f ms | %.1f ms | %s | | |\n' \
    "$vimboProcess" "$bareProcess" "$(ratio "$vimboProcess" "$bareProcess")"
printf '| wall time, main() to first paint | %.1f ms | %.1f ms | %s | | |\n' \
    "$vimboMain" "$bareMain" "$(ratio "$vimboMain" "$bareMain")"
for step in $(grep -o '^open [^ ]*' "$WORK/open.out" | cut -d' ' -f2 | awk '!seen[$0]++'); do
    openMs=$(grep "^open $step " "$WORK/open.out" | value ms /dev/stdin | median)
    maxMs=$(grep "^open $step " "$WORK/open.out" | value ms /dev/stdin | sort -g | tail -n1)
    backMs=$(grep "^back $step " "$WORK/open.out" | value ms /dev/stdin | median)
    openIr=$(awk -v s="open $step" '$1 " " $2 == s { print $3 }' "$WORK/open.ir" 2>/dev/null)
    backIr=$(awk -v s="back $step" '$1 " " $2 == s { print $3 }' "$WORK/open.ir" 2>/dev/null)
    printf '| open %s from the main menu (back to the menu: %.1f ms, %s instr.) | %.1f ms (max %.1f), %s instr. | | | ≤ 16 ms | %s |\n' \
        "$step" "$backMs" "$(mega "$backIr")" "$openMs" "$maxMs" "$(mega "$openIr")" "$(verdict "$openMs" 16)"
done
echo
echo "Window times run from registry::open until the window's first paint has been flushed; the goal"
echo "is judged on the median, wall times are medians and maxima of the $RUNS runs."
exit 0

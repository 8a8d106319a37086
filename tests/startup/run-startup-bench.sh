#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The start-up benchmark: Vimbo! against a bare Qt Widgets program with the same two windows, on
# the xcb platform under a private Xvfb. It prints one markdown table: wall time to the first
# painted main menu, peak RSS, callgrind instructions; then the time and instructions to open
# each exercise window, from the main menu and through the go-to buttons, beside a bare Qt
# program that builds the same window from the shape Vimbo! writes of it (window-shape-probe, in
# the same style). It says which goal each figure meets, and exits 0 when goals are missed,
# non-zero only when it cannot measure.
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
SHAPES=$BUILD/tests/startup/window-shape-probe

for probe in "$VIMBO" "$BARE" "$SHAPES"; do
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
# The shapes of the windows, for the bare program that builds them.
mkdir "$WORK/shapes"
timeout 60 "$VIMBO" --shapes "$WORK/shapes" >/dev/null 2>"$WORK/shapes.err" || {
    echo "vimbo: the shapes of its windows could not be written:" >&2
    cat "$WORK/shapes.err" >&2
    exit 1
}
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
    # The window runs, interleaved the same way.
    for w in vimbo shapes; do
        [ $((i % 2)) = 0 ] && w=$([ $w = vimbo ] && echo shapes || echo vimbo)
        if [ $w = vimbo ]; then
            timeout 60 "$VIMBO" --open >>"$WORK/open.out" 2>>"$WORK/open.err"
        else
            timeout 60 "$SHAPES" "$WORK/shapes" -style Windows >>"$WORK/bareopen.out" 2>>"$WORK/open.err"
        fi || {
            echo "$w: the window run failed:" >&2
            cat "$WORK/open.err" >&2
            exit 1
        }
    done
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
# One window run of each under callgrind: each opening and each return is a dump of its own.
mkdir "$WORK/cg"
timeout 300 valgrind --tool=callgrind --callgrind-out-file="$WORK/cg/open" "$VIMBO" --open >/dev/null 2>"$WORK/cg.log"
timeout 300 valgrind --tool=callgrind --callgrind-out-file="$WORK/cg/bare" "$SHAPES" "$WORK/shapes" -style Windows \
    >/dev/null 2>"$WORK/cg.log"
for which in open bare; do
    for dump in "$WORK"/cg/$which.*; do
        [ -e "$dump" ] || continue
        step=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
        ir=$(sed -n 's/^summary: //p' "$dump")
        echo "$step $ir" >>"$WORK/windows-$which.ir"
    done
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
echo "| start-up instructions to the first painted main menu | $(mega "$vimboIr") | $(mega "$bareIr") | $irRatio | ≤ 1.05 × | $(verdict "$irRatio" 1.05) |"
echo "| peak RSS | $(mib "$vimboRss") | $(mib "$bareRss") | $rssRatio | ≤ 1.15 × | $(verdict "$rssRatio" 1.15) |"
printf '| wall time, process start to first paint (10 ms ticks) | %.1f ms | %.1f ms | %s | | |\n' \
    "$vimboProcess" "$bareProcess" "$(ratio "$vimboProcess" "$bareProcess")"
printf '| wall time, main() to first paint | %.1f ms | %.1f ms | %s | | |\n' \
    "$vimboMain" "$bareMain" "$(ratio "$vimboMain" "$bareMain")"
echo
echo "Opening each window, from the click to its first painted frame, beside a bare Qt program that"
echo "builds the same window (its client area, menus, and controls of the same plain Qt classes, places,"
echo "fonts, colours, texts and pictures) and opens it the same way, from the same window (a go-to opening"
echo "of the bare program builds the new window and deletes the old one). Wall times: medians (and maxima) of"
echo "$RUNS interleaved runs of each; instructions: callgrind, one run. The second opening of each window"
echo "is judged (the first, with the caches of fonts and pictures still cold, is shown beside it)."
echo
echo "| window | vimbo | bare Qt, same shape | instructions, vimbo / bare | first opening, vimbo / bare | fewer instructions than bare | within 16 ms |"
echo "|---|---:|---:|---:|---:|---|---|"
# figure FILE KIND LABEL: median and maximum wall time of the step.
msOf()
{
    grep "^$2 $3 " "$1" | value ms /dev/stdin | median
}
maxOf()
{
    grep "^$2 $3 " "$1" | value ms /dev/stdin | sort -g | tail -n1
}
irOf()
{
    awk -v s="$2 $3" '$1 " " $2 == s { print $3; exit }' "$1" 2>/dev/null
}
row()
{
    local what=$1 kind=$2 label=$3 bareKind=$4
    local v b vmax bmax vir bir fir fbir r
    v=$(msOf "$WORK/open.out" "$kind" "$label")
    vmax=$(maxOf "$WORK/open.out" "$kind" "$label")
    b=$(msOf "$WORK/bareopen.out" "$bareKind" "$label")
    bmax=$(maxOf "$WORK/bareopen.out" "$bareKind" "$label")
    vir=$(irOf "$WORK/windows-open.ir" "$kind" "$label")
    bir=$(irOf "$WORK/windows-bare.ir" "$bareKind" "$label")
    fir=$(irOf "$WORK/windows-open.ir" first "$label")
    fbir=$(irOf "$WORK/windows-bare.ir" first "$label")
    r=$(ratio "$vir" "$bir")
    printf '| %s | %.1f ms (max %.1f), %s | %.1f ms (max %.1f), %s | %s | %s | %s | %s |\n' "$what" "$v" "$vmax" \
        "$(mega "$vir")" "$b" "$bmax" "$(mega "$bir")" "$r" "$([ "$kind" = open ] && ratio "$fir" "$fbir")" \
        "$(awk -v r="$r" 'BEGIN { print (r == "n/a" ? "?" : (r + 0 < 1 ? "met" : "**missed**")) }')" "$(verdict "$v" 16)"
}
for label in tevu1 tevu2-2 tevu2-3 tevu2-4 tevu5 tevu6; do
    row "$label from the main menu" open "$label" open
done
for step in $(grep -o '^goto [^ ]*' "$WORK/open.out" | cut -d' ' -f2 | awk '!seen[$0]++'); do
    row "${step#*>} through the go-to button, from ${step%>*}" goto "$step" goto
done
echo
echo "Back to the main menu (median): $(for label in tevu1 tevu2-2 tevu5 tevu6; do printf '%s %.1f ms  ' "$label" "$(msOf "$WORK/open.out" back "$label")"; done)"
exit 0

#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks a finished package build as a packager and a user would: the release records agree on
# the version, the .deb holds the files Debian asks for with a stripped, fully hardened binary
# (hardening-check) that answers --version unpacked and without a display, and lintian, at its
# pedantic and informational levels, reports nothing on the .changes (and so on the .dsc and the
# .debs it lists). Exits 77 (skipped) only when lintian is missing, after every other check.
# Usage: check_package.sh BUILD_OUTDIR PROJECT_VERSION SOURCE_DIR
set -eu
dir=$1 version=$2 source=$3

fail() { echo "FAIL: $*" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The metainfo's newest release is the changelog's, from the same day.
date=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Timestamp)
date=$(date -u -d "@$date" +%Y-%m-%d)
grep -m 1 '<release ' "$source/packaging/org.vimbo.Vimbo.metainfo.xml" |
    grep "version=\"$version\"" | grep -q "date=\"$date\"" ||
    fail "the metainfo's newest release is not $version of $date, as in debian/changelog"

deb="$dir/vimbo_${version}_$(dpkg --print-architecture).deb"
changes="$dir/vimbo_${version}_$(dpkg --print-architecture).changes"
for f in "$deb" "$changes" "$dir/vimbo_$version.dsc"; do [ -f "$f" ] || fail "no $f"; done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"

dpkg-deb -x "$deb" "$tmp/root"
# usr/lib/vimbo/speech/vimbo-speechd.so: Read aloud's engine, where usr/bin/vimbo looks for it.
for f in usr/bin/vimbo usr/lib/vimbo/speech/vimbo-speechd.so \
         usr/share/doc/vimbo/copyright usr/share/doc/vimbo/changelog.gz usr/share/man/man1/vimbo.1.gz \
         usr/share/applications/org.vimbo.Vimbo.desktop \
         usr/share/metainfo/org.vimbo.Vimbo.metainfo.xml; do
    [ -f "$tmp/root/$f" ] || fail "the package lacks /$f"
done
head -n 1 "$tmp/root/usr/share/doc/vimbo/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
    fail "the copyright file is not machine-readable"
for f in usr/bin/vimbo usr/lib/vimbo/speech/vimbo-speechd.so; do
    ! readelf -S "$tmp/root/$f" | grep -q -e '\.symtab' -e '\.debug_' || fail "$f is not stripped"
done
hardening-check "$tmp/root/usr/bin/vimbo" || fail "usr/bin/vimbo lacks some hardening"
# The speech engine's only call that fortifying could guard is a memmove of Qt's lists, whose size
# is known at run time alone: hardening-check would call it unprotected.
hardening-check --nofortify "$tmp/root/usr/lib/vimbo/speech/vimbo-speechd.so" ||
    fail "usr/lib/vimbo/speech/vimbo-speechd.so lacks some hardening"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tmp/root/usr/bin/vimbo" --version) ||
    fail "the unpacked vimbo --version exits with $?"
[ "$(echo "$out" | head -n 1)" = "vimbo $version" ] || fail "the unpacked vimbo --version says: $out"

if ! command -v lintian >/dev/null 2>&1; then
    echo "lintian is not installed (make deps installs it): the package was not linted"
    exit 77
fi
status=0
lintian --pedantic --info --fail-on error,warning,info,pedantic "$changes" >"$tmp/lintian.log" 2>&1 || status=$?
grep -v '^running with root privileges' "$tmp/lintian.log" || true
[ "$status" = 0 ] || fail "lintian reports tags"
echo "lintian --pedantic --info reports nothing on the .changes, the .dsc and the .debs"

#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from a finished build, as `make package` does, and checks it as a
# packager and a user would: lintian reports no error and no warning, the documents Debian asks
# for are in place, the binary is stripped, the versions agree, and the unpacked vimbo answers
# --version without a display. Exits 77 (skipped) only when lintian is missing, after every other
# check has passed.
# Usage: check_package.sh BUILD_DIR PROJECT_VERSION SOURCE_DIR [CPACK]
set -eu
build=$1 version=$2 source=$3 cpack=${4:-cpack}

fail() { echo "FAIL: $*" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The release records state the project's version: the changelog's first entry and the newest
# release of the metainfo.
head -n 1 "$source/packaging/changelog" | grep -q "^vimbo ($version) " ||
    fail "packaging/changelog does not begin with version $version"
grep -m 1 '<release ' "$source/packaging/org.vimbo.Vimbo.metainfo.xml" | grep -q "version=\"$version\"" ||
    fail "the metainfo's newest release is not $version"

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log" >&2; fail "cpack did not build the package"; }
deb="$tmp/vimbo_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $deb"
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

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tmp/root/usr/bin/vimbo" --version) ||
    fail "the unpacked vimbo --version exits with $?"
[ "$(echo "$out" | head -n 1)" = "vimbo $version" ] || fail "the unpacked vimbo --version says: $out"

if ! command -v lintian >/dev/null 2>&1; then
    echo "lintian is not installed (make deps installs it): the package was not linted"
    exit 77
fi
status=0
lintian --fail-on error,warning "$deb" >"$tmp/lintian.log" 2>&1 || status=$?
grep -v '^running with root privileges' "$tmp/lintian.log" || true
[ "$status" = 0 ] || fail "lintian reports errors or warnings"
echo "the package is lintian-clean"

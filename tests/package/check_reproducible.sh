#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian packages of the checkout twice, at once, in two folders of different names and
# without the tests (nocheck), the second also with another umask, time zone and locale, and
# fails unless the two builds give byte-identical .debs. The
# first build stays in OUTDIR/one for the package checks that follow. Each build gets half of
# VIMBO_JOBS (the jobs of make test) or of the processors.
# Usage: check_reproducible.sh SOURCE_DIR OUTDIR
set -u
source=$1 out=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

jobs=$(( ${VIMBO_JOBS:-$(nproc)} / 2 ))
[ "$jobs" -ge 1 ] || jobs=1
rm -rf "$out"
mkdir -p "$out"
second="$out/second-build-somewhere-else"
build() {
    DEB_BUILD_OPTIONS="nocheck parallel=$jobs" "$source/packaging/build-deb.sh" "$1" -Pnocheck >"$1.log" 2>&1
}
build "$out/one" &
pids=$!
(umask 0002 && export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 && build "$second") &
pids="$pids $!"
status=0
for pid in $pids; do wait "$pid" || status=1; done
if [ "$status" != 0 ]; then
    for dir in "$out/one" "$second"; do echo "--- $dir.log"; tail -n 40 "$dir.log"; done
    fail "dpkg-buildpackage failed"
fi

debs=$(cd "$out/one" && ls ./*.deb) || fail "the build gave no .deb"
same=1
for deb in $debs; do
    if ! cmp -s "$out/one/$deb" "$second/$deb"; then
        same=0
        echo "$deb differs between the two builds:"
        for dir in "$out/one" "$second"; do
            mkdir -p "$dir/unpacked-$deb"
            dpkg-deb -R "$dir/$deb" "$dir/unpacked-$deb"
        done
        diff -r "$out/one/unpacked-$deb" "$second/unpacked-$deb" | head -n 20
        diff "$out/one/unpacked-$deb/DEBIAN/md5sums" "$second/unpacked-$deb/DEBIAN/md5sums"
    fi
done
[ "$same" = 1 ] || fail "the two builds differ"
echo "two builds in two folders gave the same .debs:"
(cd "$out/one" && sha256sum $debs)

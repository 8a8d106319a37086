#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the installed-package tests of debian/tests with autopkgtest against the built .deb on this
# machine (the null runner): autopkgtest installs the package and its tests' dependencies, then
# runs the tests against the installed program. A package that was not installed before is
# purged again afterwards. Each run installs vimbo into the one system, so runs from several
# checkouts take turns (a lock in /run/lock). Exits 77 (skipped) when autopkgtest is missing, or
# when installing needs a root that this user can reach neither as itself nor through sudo.
# Usage: check_autopkgtest.sh BUILD_OUTDIR PROJECT_VERSION
set -u
dir=$1 version=$2
arch=$(dpkg --print-architecture)
deb="$dir/vimbo_${version}_$arch.deb"
dsc="$dir/vimbo_$version.dsc"

if ! command -v autopkgtest >/dev/null 2>&1; then
    echo "autopkgtest is not installed (make deps installs it): the installed package was not tested"
    exit 77
fi
if [ "$(id -u)" = 0 ]; then
    set --
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    set -- sudo -n
else
    echo "autopkgtest installs the package, which needs root (or sudo without a password): skipped"
    exit 77
fi
for f in "$deb" "$dsc"; do [ -f "$f" ] || { echo "FAIL: no $f"; exit 1; }; done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
exec 9>/run/lock/vimbo-autopkgtest.lock
flock 9
installed=$(dpkg-query -W -f '${db:Status-Status}' vimbo 2>/dev/null)
# apt-get waits for another apt-get or dpkg of the machine rather than failing at once.
echo 'DPkg::Lock::Timeout "300";' >"$tmp/apt.conf"
"$@" env APT_CONFIG="$tmp/apt.conf" autopkgtest --output-dir "$tmp/out" "$deb" "$dsc" -- null >"$tmp/log" 2>&1
status=$?
[ "$installed" = installed ] ||
    "$@" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -q purge vimbo >"$tmp/purge.log" 2>&1 ||
    { cat "$tmp/purge.log"; echo "FAIL: vimbo could not be purged again"; status=1; }
if [ "$status" != 0 ]; then
    cat "$tmp/log"
    echo "FAIL: autopkgtest exits with $status"
    exit 1
fi
cat "$tmp/out/summary"

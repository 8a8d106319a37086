#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian source and binary packages with dpkg-buildpackage from a copy of the
# checkout (the files git tracks and the new ones it does not ignore, as they stand now), so the
# build leaves nothing in the checkout and its files land in OUTDIR: the .dsc with its tarball,
# the .changes, the .buildinfo and the .debs. Further arguments go to dpkg-buildpackage
# (-Pnocheck, for instance); DEB_BUILD_OPTIONS comes from the environment.
# Usage: build-deb.sh OUTDIR [DPKG-BUILDPACKAGE-OPTION...]
set -eu
source=$(cd "$(dirname "$0")/.." && pwd)
out=$1
shift

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
rm -rf "$out"
mkdir -p "$out/vimbo-$version"
out=$(cd "$out" && pwd)
tree="$out/vimbo-$version"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source" ls-files -z --cached --others --exclude-standard |
        (cd "$source" && tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -C "$tree" -xf -
else
    tar -C "$source" --exclude='./build*' -cf - . | tar -C "$tree" -xf -
fi
cd "$tree"
dpkg-buildpackage -us -uc "$@"

#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command with a fontconfig that knows only the fonts that the program's Debian package
# depends on (the fonts-* packages of its Depends in debian/control), as a fresh system has them
# with nothing but the package and its dependencies; the system's rules (aliases, preferences)
# stay.
# Usage: with-package-fonts.sh DEBIAN_CONTROL -- COMMAND [ARGUMENT...]
set -u
control=$1
shift
work=$(mktemp -d "${TMPDIR:-/tmp}/vimbo-fonts.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP

# The binary package's Depends: its field and the indented lines that go on with it.
packages=$(awk '/^Package:/ { binary = 1 } binary && /^Depends:/ { depends = 1; print; next }
                depends && /^[ \t]/ { print; next } { depends = 0 }' "$control" | grep -o 'fonts-[a-z0-9.+-]*')
[ -n "$packages" ] || { echo "with-package-fonts: $control names no font package" >&2; exit 1; }

{
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    for package in $packages; do
        files=$(dpkg -L "$package" 2>/dev/null) || { echo "with-package-fonts: $package is not installed" >&2; exit 1; }
        printf '%s\n' "$files" | grep -E '\.(ttf|otf|pfb|ttc)$' | xargs -r -n1 dirname | sort -u |
            sed 's|.*|  <dir>&</dir>|'
    done
    echo "  <cachedir>$work/cache</cachedir>"
    echo '  <include ignore_missing="yes">/etc/fonts/conf.d</include>'
    echo '</fontconfig>'
} >"$work/fonts.conf" || exit 1
[ "${1:-}" = "--" ] || { echo "usage: with-package-fonts.sh DEBIAN_CONTROL -- COMMAND" >&2; exit 2; }
shift
FONTCONFIG_FILE="$work/fonts.conf" "$@"

#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command with a fontconfig that knows only the fonts of the given Debian packages, as a
# fresh system has them with nothing but the program's package and what it depends on; the
# system's rules (aliases, preferences) stay.
# Usage: with-package-fonts.sh PACKAGE... -- COMMAND [ARGUMENT...]
set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/vimbo-fonts.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP

{
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        files=$(dpkg -L "$1" 2>/dev/null) || { echo "with-package-fonts: $1 is not installed" >&2; exit 1; }
        printf '%s\n' "$files" | grep -E '\.(ttf|otf|pfb|ttc)$' | xargs -r -n1 dirname | sort -u |
            sed 's|.*|  <dir>&</dir>|'
        shift
    done
    echo "  <cachedir>$work/cache</cachedir>"
    echo '  <include ignore_missing="yes">/etc/fonts/conf.d</include>'
    echo '</fontconfig>'
} >"$work/fonts.conf" || exit 1
[ "${1:-}" = "--" ] || { echo "usage: with-package-fonts.sh PACKAGE... -- COMMAND" >&2; exit 2; }
shift
FONTCONFIG_FILE="$work/fonts.conf" "$@"

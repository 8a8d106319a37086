#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs from Debian's packages what debian/control names, when something is missing: the
# Build-Depends (with --program only those that building and running the program needs, not the
# tests' tools) and the packages the program loads at run time (the Depends of vimbo). Runs
# apt-get as root, through sudo otherwise, and never asks a question.
# Usage: install-deps.sh [--program]
set -eu
cd "$(dirname "$0")/.."
profile="" target=deps
[ "${1:-}" = --program ] && profile=nocheck target=deps-program

# The Depends of the binary package, without the ${...} that dpkg fills in when it builds it.
runtime=$(awk '/^#/ { next } /^Package:/ { pkg = 1 } pkg && /^Depends:/ { on = 1; sub(/^Depends:/, ""); print; next }
               on && /^[ \t]/ { print; next } { on = 0 }' debian/control |
          tr '\n' ' ' | sed 's/\${[^}]*}//g; s/[ ,]*,[ ,]*/, /g; s/^[ ,]*//; s/[ ,]*$//')

# dpkg-checkbuilddeps (of dpkg-dev, which a minimal Debian lacks) tells whether all is there.
if command -v dpkg-checkbuilddeps >/dev/null 2>&1 &&
    dpkg-checkbuilddeps ${profile:+-P "$profile"} debian/control 2>/dev/null &&
    dpkg-checkbuilddeps -d "$runtime" debian/control 2>/dev/null; then
    exit 0
fi

if [ "$(id -u)" = 0 ]; then
    set --
elif command -v sudo >/dev/null 2>&1; then
    set -- sudo
else
    echo "Packages from debian/control are missing, and installing them needs root. Run" >&2
    echo "    su -c 'make $target'" >&2
    echo "(or install sudo and give yourself the right to use it), then this command again." >&2
    exit 1
fi
echo "Installing the packages that debian/control names${profile:+ (without the tests' tools)}..."
"$@" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=600 update
"$@" env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=600 --no-install-recommends \
    ${profile:+-P "$profile"} build-dep "$PWD"
"$@" env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=600 --no-install-recommends \
    satisfy "$runtime"

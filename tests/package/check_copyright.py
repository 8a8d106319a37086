#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""debian/copyright tells the licence of every file as the REUSE data does (the files' SPDX
headers and .reuse/dep5, as `reuse spdx` reports them): for each file, the last Files: stanza
whose pattern matches it names the same licence, in Debian's short name.
Usage: check_copyright.py SOURCE_DIR"""

import fnmatch
import subprocess
import sys

# Debian's short names of the licences the project uses, as SPDX names them.
SPDX_NAMES = {"GPL-3+": "GPL-3.0-or-later", "CC0-1.0": "CC0-1.0"}


def stanzas(path):
    """The Files: stanzas of a machine-readable copyright file, as (patterns, licence) pairs."""
    result = []
    with open(path, encoding="utf-8") as f:
        for paragraph in f.read().split("\n\n"):
            fields = {}
            for line in paragraph.splitlines():
                if line and not line[0].isspace() and ":" in line:
                    name, value = line.split(":", 1)
                    fields[name] = value.strip()
            if "Files" in fields:
                result.append((fields["Files"].split(), fields.get("License", "")))
    return result


def reuse_licences(source):
    """The licence REUSE finds for each file of the checkout."""
    out = subprocess.run(["reuse", "--root", source, "spdx"], check=True, capture_output=True, text=True).stdout
    licences, name = {}, None
    for line in out.splitlines():
        if line.startswith("FileName: "):
            name = line[len("FileName: "):].removeprefix("./")
        elif line.startswith("LicenseInfoInFile: ") and name:
            licences.setdefault(name, set()).add(line[len("LicenseInfoInFile: "):])
    return licences


def main():
    source = sys.argv[1]
    rules = stanzas(f"{source}/debian/copyright")
    unknown = sorted({licence for _, licence in rules} - SPDX_NAMES.keys())
    if unknown:
        print(f"FAIL: debian/copyright names licences this check does not know: {unknown}")
        return 1
    failed = 0
    for name, found in sorted(reuse_licences(source).items()):
        matching = [licence for patterns, licence in rules if any(fnmatch.fnmatchcase(name, p) for p in patterns)]
        said = SPDX_NAMES[matching[-1]] if matching else None
        if {said} != found:
            print(f"FAIL: {name}: REUSE says {' and '.join(sorted(found))}, debian/copyright says {said}")
            failed = 1
    if not failed:
        print("debian/copyright agrees with the REUSE data on every file")
    return failed


if __name__ == "__main__":
    sys.exit(main())

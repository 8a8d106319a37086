#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the bare start-up probe's icons: six 32x32 exercise buttons and a window icon, as PNG.

Run it in this folder to redo them; the probe embeds the PNG files as Qt resources, as a
typical small Qt program embeds its pictures.
"""
import struct
import zlib

DIGITS = {  # 3x5 cells per digit, row by row
    1: ["010", "110", "010", "010", "111"],
    2: ["111", "001", "111", "100", "111"],
    3: ["111", "001", "011", "001", "111"],
    4: ["101", "101", "111", "001", "001"],
    5: ["111", "100", "111", "001", "111"],
    6: ["111", "100", "111", "101", "111"],
}
RED, WHITE, GREEN, INK = (206, 41, 57, 255), (255, 255, 255, 255), (71, 112, 80, 255), (32, 32, 48, 255)
CLEAR = (0, 0, 0, 0)


def write_png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def exercise_icon(n):
    # A page with a coloured head band and the exercise's number on it.
    px = [[CLEAR] * 32 for _ in range(32)]
    for y in range(2, 30):
        for x in range(4, 28):
            edge = x in (4, 27) or y in (2, 29)
            px[y][x] = INK if edge else (RED if n % 2 else GREEN) if y < 8 else WHITE
    for row, bits in enumerate(DIGITS[n]):
        for col, bit in enumerate(bits):
            if bit == "1":
                for dy in range(3):
                    for dx in range(3):
                        px[11 + 3 * row + dy][11 + 3 * col + dx] = INK
    return px


def window_icon():
    return [[RED if y < 11 else WHITE if y < 22 else GREEN for _ in range(32)] for y in range(32)]


for n in DIGITS:
    write_png(f"ex{n}.png", exercise_icon(n))
write_png("window.png", window_icon())

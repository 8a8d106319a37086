// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

// The units of the windows' design: twips for places and sizes, and colours as the number
// 0x00BBGGRR, blue in the high byte and red in the low one.

constexpr int twipsPerPixel = 15;

constexpr QRect twips(int left, int top, int width, int height)
{
    return QRect(left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel, height / twipsPerPixel);
}

// No colour given: the control keeps the colour of its kind.
constexpr quint32 noColour = 0xFFFFFFFFu;

constexpr int redOf(quint32 bgr)
{
    return int(bgr & 0xFF);
}
constexpr int greenOf(quint32 bgr)
{
    return int((bgr >> 8) & 0xFF);
}
constexpr int blueOf(quint32 bgr)
{
    return int((bgr >> 16) & 0xFF);
}
constexpr quint32 bgrColour(int red, int green, int blue)
{
    return quint32(red & 0xFF) | quint32(green & 0xFF) << 8 | quint32(blue & 0xFF) << 16;
}

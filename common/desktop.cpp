// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/desktop.h"

#include <array>
#include <cmath>

namespace desktop {

QByteArray preferredPlatform(const QByteArray& chosen, const QByteArray& display, const QByteArray& waylandDisplay)
{
    if (!chosen.trimmed().isEmpty() || display.trimmed().isEmpty())
        return {};
    return waylandDisplay.trimmed().isEmpty() ? QByteArrayLiteral("xcb") : QByteArrayLiteral("xcb;wayland");
}

void choosePlatform()
{
    const QByteArray platform =
        preferredPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

std::optional<QString> missingDisplay(const QByteArray& chosen, const QByteArray& display,
                                      const QByteArray& waylandDisplay, const QStringList& arguments)
{
    if (!chosen.trimmed().isEmpty() || !display.trimmed().isEmpty() || !waylandDisplay.trimmed().isEmpty())
        return std::nullopt;
    // Qt takes its options with one dash or two, each followed by its value.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        QString option = arguments.at(i);
        if (option.startsWith(QStringLiteral("--")))
            option.remove(0, 1);
        if (option == QStringLiteral("-platform") || option == QStringLiteral("-display"))
            return std::nullopt;
    }
    return QStringLiteral("cannot connect to a display (DISPLAY and WAYLAND_DISPLAY are not set)");
}

std::optional<QString> addressSpaceShortfall(quint64 limit)
{
    if (limit >= leastAddressSpace)
        return std::nullopt;
    return QStringLiteral("the address space is limited to %1 MiB (ulimit -v %2); it needs at least %3 MiB")
        .arg(limit >> 20)
        .arg(limit >> 10)
        .arg(leastAddressSpace >> 20);
}

namespace {

// The linear light of each of the 256 levels of a colour channel, worked out once: the windows ask
// for greyed text of every box they build.
const std::array<double, 256>& linearLevels()
{
    static const std::array<double, 256> levels = [] {
        std::array<double, 256> linear{};
        for (int level = 0; level < 256; ++level) {
            const double c = double(level) / 255.0;
            linear[size_t(level)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return linear;
    }();
    return levels;
}

double channel(quint32 rgb, int shift)
{
    return linearLevels()[(rgb >> shift) & 0xFF];
}

double luminance(quint32 rgb)
{
    return 0.2126 * channel(rgb, 16) + 0.7152 * channel(rgb, 8) + 0.0722 * channel(rgb, 0);
}

quint32 mix(quint32 from, quint32 to, int step, int steps)
{
    quint32 rgb = 0;
    for (int shift : {16, 8, 0}) {
        const int a = int((from >> shift) & 0xFF);
        const int b = int((to >> shift) & 0xFF);
        rgb |= quint32(a + (b - a) * step / steps) << shift;
    }
    return rgb;
}

} // namespace

double contrastRatio(quint32 rgb1, quint32 rgb2)
{
    const double l1 = luminance(rgb1);
    const double l2 = luminance(rgb2);
    return (qMax(l1, l2) + 0.05) / (qMin(l1, l2) + 0.05);
}

quint32 greyedText(quint32 background, quint32 enabledText)
{
    constexpr quint32 classicGrey = 0x808080;
    background &= 0xFFFFFF;
    enabledText &= 0xFFFFFF;
    // Text to be read needs 4.5:1; the grey must also stay plainly lighter than the enabled text
    // (1.25:1 between them). Contrasts multiply along the way from the background to the text, so
    // colours that cannot give both, such as white on red, get a grey of 3:1.
    constexpr double readable = 4.5;
    constexpr double lighter = 1.25;
    const double wanted = contrastRatio(enabledText, background) >= readable * lighter ? readable : 3.0;
    // The grey must lie on the enabled text's side of the background; on a dark background with
    // light text the start is the background's own mirror image.
    const bool darkText = luminance(enabledText) <= luminance(background);
    const quint32 start =
        darkText == (luminance(classicGrey) < luminance(background)) ? classicGrey : mix(background, enabledText, 1, 2);
    constexpr int steps = 64;
    for (int step = 0; step < steps; ++step) {
        const quint32 grey = mix(start, enabledText, step, steps);
        if (contrastRatio(grey, background) >= wanted)
            return grey;
    }
    return enabledText;
}

} // namespace desktop

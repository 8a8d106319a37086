// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

// How the program settles into the learner's desktop.
namespace desktop {

// The platform to ask Qt for, from the values of QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY;
// empty where Qt's own choice stands. A platform the learner has chosen stands. Where an X server
// is there the program runs on it, for under Wayland a program can neither place its windows nor
// keep them on top; should that server not answer, a Wayland display is the fallback.
QByteArray preferredPlatform(const QByteArray& chosen, const QByteArray& display, const QByteArray& waylandDisplay);

// Applies preferredPlatform to the process's environment; call before the application exists.
void choosePlatform();

// Why no display can be reached, told before Qt would try: when no platform is chosen (in the
// environment or by -platform) and neither DISPLAY nor WAYLAND_DISPLAY nor -display names one.
// Nothing when there is somewhere to try; what Qt then finds is Qt's to tell.
std::optional<QString> missingDisplay(const QByteArray& chosen, const QByteArray& display,
                                      const QByteArray& waylandDisplay, const QStringList& arguments);

// The smallest address space (ulimit -v) the program is started in. Qt on X needs about 104 MiB
// to show the first window, and below that it may crash or wait for ever for a thread it could
// not create; the rest leaves room for the exercise windows and their pictures.
constexpr quint64 leastAddressSpace = quint64(160) << 20;

// What is wrong with an address-space limit in bytes (RLIM_INFINITY is none); nothing when the
// program fits in it.
std::optional<QString> addressSpaceShortfall(quint64 limit);

// The contrast ratio of two colours 0xRRGGBB, from 1 (the same) to 21 (black on white).
double contrastRatio(quint32 rgb1, quint32 rgb2);

// The colour of greyed (disabled) text on a background, both 0xRRGGBB: the classic grey
// #808080, moved towards the enabled text's colour as far as the background needs for a
// contrast of 4.5:1, the contrast of text that must be read (3:1 where the enabled text itself
// reads at less than 5.6:1). It stays between the background and the enabled text.
quint32 greyedText(quint32 background, quint32 enabledText);

} // namespace desktop

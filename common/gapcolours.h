// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// The colours of the gap boxes: an open and a closed colour for each of the four gap kinds "h",
// "a", "al" and "t". Each is kept as text in the form "&H" followed by six hexadecimal digits,
// blue first, then green, then red; it becomes a colour number only when a box is painted.
namespace common {

inline QString hopen;
inline QString hclosed;
inline QString aclosed;
inline QString aopen;
inline QString alopen;
inline QString alclosed;
inline QString topen;
inline QString tclosed;

// Stores the eight colour texts. The values stay for the rest of the program's run.
void setpalette();

// "&Hbbggrr" as the number 0x00BBGGRR; nothing for a text that is not such a colour.
std::optional<quint32> colourNumber(const QString& text);

// The open and the closed colour of a kind. The kind must match exactly, letter case included;
// any other kind, or a palette not yet stored, has no colour.
std::optional<quint32> openColour(const QString& kind);
std::optional<quint32> closedColour(const QString& kind);

} // namespace common

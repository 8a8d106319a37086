// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/togglegap.h"

#include "app/controls.h"
#include "common/gapcolours.h"

namespace common {
namespace {

// Flips a gap's text box between open and closed. The box's own lock flag is the only state:
// togglegap reads it, picks the colours and recolours through paint, which edits a copy of the
// palette and sets it back.
void paint(TextBox* box, QPalette::ColorRole role, quint32 colour)
{
    QPalette palette = box->palette();
    palette.setColor(role, vbColor(colour));
    if (role == QPalette::Base)
        palette.setColor(QPalette::Window, vbColor(colour));
    box->setPalette(palette);
}

} // namespace

void togglegap(TextBox* box, const QString& kind)
{
    if (!box)
        return;
    if (box->isLocked()) {
        paint(box, QPalette::Text, 0x00000000);
        box->setLocked(false);
        QFont font = box->font();
        font.setPointSizeF(12);
        box->setFont(font);
        if (const auto colour = openColour(kind))
            paint(box, QPalette::Base, *colour);
    } else {
        // Closing leaves the font alone, so a gap that was once opened keeps its 12 points.
        paint(box, QPalette::Text, 0x00FFFFFF);
        box->setLocked(true);
        if (const auto colour = closedColour(kind))
            paint(box, QPalette::Base, *colour);
    }
}

quint32 gapBackground(const TextBox* box)
{
    // Red 0x90, green 0xC0 and blue 0xEE give 0x00EEC090.
    const QColor colour = box->palette().color(QPalette::Base);
    return quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
}

} // namespace common

// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/gapbox.h"

#include "common/gapcolours.h"
#include "widgets/colours.h"
#include "widgets/textbox.h"

namespace common {

// Switches a gap's box between open (unlocked, black text) and closed (locked, white text), with
// the background for either state looked up by kind.
void showGap(TextBox* box, bool open, const QString& kind)
{
    if (!box)
        return;
    if (open) {
        paintRole(box, QPalette::Text, 0x00000000);
        box->setLocked(false);
        QFont font = box->font();
        // Closing doesn't undo this size: a box once opened stays at 12 points.
        font.setPointSizeF(12);
        box->setFont(font);
        // A kind that yields no colour leaves the box's present background as it is.
        if (const auto colour = openColour(kind))
            paintRole(box, QPalette::Base, *colour);
    } else {
        paintRole(box, QPalette::Text, 0x00FFFFFF);
        box->setLocked(true);
        if (const auto colour = closedColour(kind))
            paintRole(box, QPalette::Base, *colour);
    }
}

} // namespace common

// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/caption.h"

#include "widgets/boxframe.h"

#include <QHash>
#include <QPainter>
#include <QStyle>
#include <vector>

Caption::Caption(const QString& text, QWidget* parent) : QLabel(text, parent) {}

bool Caption::fits(const QFont& font) const
{
    const QFontMetrics metrics(font);
    const QRect room = contentsRect();
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    QRect need = metrics.boundingRect(room, flags, text());
    // A single line counts by its ink, of which a pixel (the tail of a parenthesis) may pass the
    // edge unseen.
    if (need.height() <= metrics.lineSpacing())
        need.setHeight(metrics.tightBoundingRect(text()).height() - 1);
    return need.width() <= room.width() && need.height() <= room.height();
}

QFont Caption::fittedFont() const
{
    if (text() == m_fittedText && contentsRect().size() == m_fittedSize && font() == m_baseFont)
        return m_fitted;
    m_fittedText = text();
    m_fittedSize = contentsRect().size();
    m_baseFont = font();
    // The captions are the same in every opening of their window: each is fitted once while the
    // program runs, looked up by its text and then by its font, room and alignment.
    struct Fitted
    {
        QFont base;
        QSize room;
        int flags;
        QFont fitted;
    };
    static QHash<QString, std::vector<Fitted>> fittedFonts;
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    auto fittings = fittedFonts.find(m_fittedText);
    if (fittings != fittedFonts.end()) {
        for (const Fitted& known : *fittings) {
            if (known.room == m_fittedSize && known.flags == flags && known.base == m_baseFont) {
                m_fitted = known.fitted;
                return m_fitted;
            }
        }
    } else if (fittedFonts.size() < 4096) {
        fittings = fittedFonts.insert(m_fittedText, {});
    }
    m_fitted = font();
    // A caption too big for its control is drawn a little narrower, and if need be a little
    // smaller, in steps, rather than clipped.
    for (int percent = 95; percent >= 75 && !fits(m_fitted); percent -= 5) {
        QFont narrower = font();
        narrower.setStretch(percent);
        if (!fits(narrower) && font().pointSizeF() > 0)
            narrower.setPointSizeF(font().pointSizeF() * percent / 100);
        m_fitted = narrower;
    }
    if (fittings != fittedFonts.end() && fittings->size() < 16)
        fittings->push_back({m_baseFont, m_fittedSize, flags, m_fitted});
    return m_fitted;
}

void Caption::paintEvent(QPaintEvent* event)
{
    if (!pixmap().isNull() || textFormat() != Qt::PlainText) {
        QLabel::paintEvent(event);
        return;
    }
    if (!paintBoxFrame(this))
        QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setFont(fittedFont());
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
}

// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A label whose plain-text caption is drawn narrower, if need be, so that it fits its control.
class Caption : public QLabel
{
    Q_OBJECT

public:
    explicit Caption(const QString& text, QWidget* parent = nullptr);
    // The font the caption is drawn in.
    QFont fittedFont() const;

    bool fits(const QFont& font) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QString m_fittedText;
    mutable QSize m_fittedSize;
    mutable QFont m_baseFont;
    mutable QFont m_fitted;
};

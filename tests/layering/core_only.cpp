// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QList>
#include <QString>
#include <QtCore/QRegularExpression>

QString layeringJoined(const QList<QString>& words)
{
    return words.join(QRegularExpression(QStringLiteral("x")).pattern());
}

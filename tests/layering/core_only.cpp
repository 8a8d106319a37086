#include <QList>
#include <QString>
#include <QtCore/QRegularExpression>

QString layeringJoined(const QList<QString>& words)
{
    return words.join(QRegularExpression(QStringLiteral("x")).pattern());
}

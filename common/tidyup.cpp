#include "common/tidyup.h"

#include <QRegularExpression>

namespace common {

QString stripSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

QString squeezespaces(const QString& text)
{
    static const QRegularExpression runOfSpaces(QStringLiteral(" {2,}"));
    return QString(text).replace(runOfSpaces, QStringLiteral(" "));
}

static bool isFinalMark(QChar c)
{
    return c == u'.' || c == u'?' || c == u'!';
}

TidyResult fullstopcheck(const QString& text)
{
    QString s = stripSpaces(text);
    if (s.size() >= 2 && s.at(s.size() - 2) == u' ' && isFinalMark(s.back()))
        s.remove(s.size() - 2, 1);
    const bool warn = s.isEmpty() || !isFinalMark(s.back());
    if (warn)
        s.append(u'.');
    return {s, warn};
}

TidyResult capitalcheck(const QString& text)
{
    const QString s = stripSpaces(text);
    if (s.isEmpty())
        return {text, false};
    // A letter outside the basic plane is two code units; upper-case it whole.
    const qsizetype firstLength = s.size() > 1 && s.at(0).isHighSurrogate() && s.at(1).isLowSurrogate() ? 2 : 1;
    const QString first = s.left(firstLength);
    const QString upper = first.toUpper();
    return {upper + s.mid(firstLength), upper != first};
}

bool sameAnswer(const QString& answer, const QString& key)
{
    const QString a = stripSpaces(answer);
    const QString b = stripSpaces(key);
    if (a == b)
        return true;
    // Canonically equivalent texts share their decomposition, which is at most four times as long
    // as either of them and at least half as long (in code units). So texts more than eight times
    // as long as each other differ, and are not normalised: normalising a long run of combining
    // marks costs the square of its length.
    if (a.size() > 8 * b.size() || b.size() > 8 * a.size())
        return false;
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

} // namespace common

// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the routines that run on every key and every confirmed answer.
#include "common/hungariankey.h"
#include "common/random.h"
#include "common/tidyup.h"

#include <QTest>

namespace {

// Keeps a result alive so that the compiler cannot drop the work that made it.
template <typename T>
void keep(const T& value)
{
    asm volatile("" : : "g"(&value) : "memory");
}

// An answer as a learner types it: spaces around and doubled, a small first letter, no full stop.
const QString sentence = QStringLiteral("  a pincér  hozza   az étlapot és a  borlapot ");

QString megabyteOfText()
{
    QString text;
    const qsizetype bytes = sentence.toUtf8().size();
    for (qsizetype written = 0; written < 1024 * 1024; written += bytes)
        text += sentence;
    return text;
}

enum class Routine { Squeeze, FullStop, Capital, Compare, Chain };

} // namespace

Q_DECLARE_METATYPE(Routine)

class BenchCommon : public QObject
{
    Q_OBJECT

private slots:
    void letterKey_data();
    void letterKey();
    void tidyUp_data();
    void tidyUp();
    void draw();
    void newRandomSource();
};

void BenchCommon::letterKey_data()
{
    QTest::addColumn<bool>("suffixBox");
    QTest::addColumn<QChar>("typed");
    for (const QChar c : QStringLiteral("';`=0[]-\\\":~+){}_|a"))
        QTest::addRow("main %c", c.toLatin1()) << false << c;
    for (const QChar c : QStringLiteral("';`\\[-/]=a"))
        QTest::addRow("suffix %c", c.toLatin1()) << true << c;
}

// One key as the answer box's filter sees it.
void BenchCommon::letterKey()
{
    QFETCH(bool, suffixBox);
    QFETCH(QChar, typed);
    QChar got;
    if (suffixBox) {
        QBENCHMARK
        {
            got = common::suffixkey(typed);
            keep(got);
        }
    } else {
        QBENCHMARK
        {
            got = common::hungariankey(typed);
            keep(got);
        }
    }
    QVERIFY(!got.isNull());
}

void BenchCommon::tidyUp_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<QString>("text");
    const QString big = megabyteOfText();
    const std::pair<const char*, Routine> routines[] = {{"squeezespaces", Routine::Squeeze},
                                                        {"fullstopcheck", Routine::FullStop},
                                                        {"capitalcheck", Routine::Capital},
                                                        {"sameAnswer", Routine::Compare},
                                                        {"all four", Routine::Chain}};
    for (const auto& [name, routine] : routines) {
        QTest::addRow("%s, sentence", name) << routine << sentence;
        QTest::addRow("%s, 1 MB", name) << routine << big;
    }
}

// The tidy-up that runs when an answer is confirmed; "all four" is the window's whole sequence.
void BenchCommon::tidyUp()
{
    QFETCH(Routine, routine);
    QFETCH(QString, text);
    const QString key = common::capitalcheck(common::fullstopcheck(common::squeezespaces(text)).text).text;
    switch (routine) {
    case Routine::Squeeze:
        QBENCHMARK
        {
            keep(common::squeezespaces(text));
        }
        break;
    case Routine::FullStop:
        QBENCHMARK
        {
            keep(common::fullstopcheck(text));
        }
        break;
    case Routine::Capital:
        QBENCHMARK
        {
            keep(common::capitalcheck(text));
        }
        break;
    case Routine::Compare:
        QBENCHMARK
        {
            keep(common::sameAnswer(text, key));
        }
        break;
    case Routine::Chain:
        QBENCHMARK
        {
            const QString tidied = common::capitalcheck(common::fullstopcheck(common::squeezespaces(text)).text).text;
            keep(common::sameAnswer(tidied, key));
        }
        break;
    }
}

// One draw of an item, as every exercise makes it.
void BenchCommon::draw()
{
    const common::RandomSource random = common::clockRandom();
    int index = 0;
    QBENCHMARK
    {
        index = common::drawIndex(random(), 1, 30);
        keep(index);
    }
    QVERIFY(index >= 1 && index <= 30);
}

// The program's source is made once for each run, seeded from the clock and the system's entropy.
void BenchCommon::newRandomSource()
{
    QBENCHMARK
    {
        keep(common::clockRandom());
    }
}

QTEST_APPLESS_MAIN(BenchCommon)

#include "bench_common.moc"

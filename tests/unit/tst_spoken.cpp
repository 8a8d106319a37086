// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/spoken.h"

#include <QTest>

using common::TextPiece;

namespace {

// A small gap-filling text with what the exercises' texts hold: endings and a whole word as
// gaps, line breaks, punctuation at the start of a piece, a colon inside a sentence, a word split
// by a hyphen across two pieces, and a last piece that is only the full stop.
const QList<TextPiece> text{{QStringLiteral("A magyar")},
                            {{}, 0},
                            {QStringLiteral("szeretnek jól enni.\r\n Általában esznek:")},
                            {QStringLiteral("reggel reggeliz")},
                            {{}, 1},
                            {QStringLiteral(", délben")},
                            {{}, 2},
                            {QStringLiteral(". Vagy főze-")},
                            {QStringLiteral("lék")},
                            {{}, 3},
                            {QStringLiteral("\r\n.")}};

// Gap 0 answered, gap 1 an ending still empty, gap 2 a whole word as it starts, gap 3 answered.
speech::GapReading reading(int gap)
{
    switch (gap) {
    case 0:
        return {QStringLiteral("ok")};
    case 2:
        return {QStringLiteral("tea"), true};
    case 3:
        return {QStringLiteral(" kel ")};
    default:
        return {};
    }
}

} // namespace

// What Read aloud makes of the exercises' texts.
class TestSpoken : public QObject
{
    Q_OBJECT

private slots:
    void utterance_data();
    void utterance();
    void gapSentence_data();
    void gapSentence();
    void gapWord_data();
    void gapWord();
};

void TestSpoken::utterance_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("said");
    QTest::newRow("nothing") << QStringList{} << QString();
    QTest::newRow("a word gets a full stop") << QStringList{"hajó"} << "hajó.";
    QTest::newRow("a question keeps its mark")
        << QStringList{"  Ti mivel utaztok Szegedre?", "vonattal"} << "Ti mivel utaztok Szegedre? Vonattal.";
    QTest::newRow("each part after the first begins a sentence")
        << QStringList{"hajóval", "bicikli"} << "hajóval. Bicikli.";
    QTest::newRow("spaces and line breaks squeezed, empty parts left out")
        << QStringList{"", "Vonattal\r\n  utazunk.", "   ", "Kivel mentek?"} << "Vonattal utazunk. Kivel mentek?";
}

void TestSpoken::utterance()
{
    QFETCH(QStringList, parts);
    QFETCH(QString, said);
    QCOMPARE(speech::utterance(parts), said);
}

void TestSpoken::gapSentence_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("an ending joined to its word, up to the full stop") << 0 << "A magyarok szeretnek jól enni.";
    QTest::newRow("a colon within the sentence, punctuation joined to the word before")
        << 1 << "Általában esznek: reggel reggeliz, délben tea.";
    QTest::newRow("a whole word stands apart") << 2 << "Általában esznek: reggel reggeliz, délben tea.";
    QTest::newRow("a word split by a hyphen joined again") << 3 << "Vagy főzelékkel.";
    QTest::newRow("a gap not in the text") << 7 << QString();
    QTest::newRow("no gap") << -1 << QString();
}

void TestSpoken::gapSentence()
{
    QFETCH(int, gap);
    QFETCH(QString, sentence);
    QCOMPARE(speech::gapSentence(text, gap, reading), sentence);
}

void TestSpoken::gapWord_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("word");
    QTest::newRow("an ending completes the word before it") << 0 << "oknak"
                                                            << "magyaroknak";
    QTest::newRow("an empty ending leaves the word as it is") << 1 << ""
                                                              << "reggeliz";
    QTest::newRow("a whole word is the answer alone") << 2 << "teát"
                                                      << "teát";
    QTest::newRow("the word across a hyphen") << 3 << "kel"
                                              << "főzelékkel";
    QTest::newRow("a gap not in the text") << 7 << "ok" << QString();
}

void TestSpoken::gapWord()
{
    QFETCH(int, gap);
    QFETCH(QString, answer);
    QFETCH(QString, word);
    QCOMPARE(speech::gapWord(text, gap, reading, answer), word);
}

QTEST_APPLESS_MAIN(TestSpoken)
#include "tst_spoken.moc"

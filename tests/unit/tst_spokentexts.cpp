// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/gapcontext.h"
#include "exercises/ex234/persons.h"
#include "exercises/ex5/story.h"

#include <QTest>

using common::TextPiece;

// The texts that a screen reader gives besides what the controls show: the context of a gap
// and the person of a picture.
class TestSpokenTexts : public QObject
{
    Q_OBJECT

private slots:
    void context_data();
    void context();
    void followsTheStoryOfThePerson();
    void rightGapSaysSo();
    void personNames_data();
    void personNames();
};

// In each list a piece with text is part of the sentence, and a piece with empty text and a number
// is a gap. The expected context marks the gap asked for with "…".
void TestSpokenTexts::context_data()
{
    QTest::addColumn<QList<TextPiece>>("text");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("context");
    const QList<TextPiece> opening{{QStringLiteral("A magyar")},
                                   {{}, 0},
                                   {QStringLiteral("szeretnek jól enni és inni. Általában egy nap háromszor esznek:")},
                                   {QStringLiteral("reggel reggeliz")},
                                   {{}, 1},
                                   {QStringLiteral(", délben ebédel")},
                                   {{}, 2},
                                   {{}, 3}};
    // Four words follow the gap at most, so the context breaks off after "és" in the middle of the
    // sentence.
    QTest::newRow("the first gap") << opening << 0 << QStringLiteral("A magyar … szeretnek jól enni és");
    // The six words back run from "egy" to "reggeliz" and cross from one piece into the one before
    // it. Forward, the context ends at gap 2 after three words, the lone comma counting as one.
    QTest::newRow("words back across pieces, at most six")
        << opening << 1 << QStringLiteral("egy nap háromszor esznek: reggel reggeliz … , délben ebédel");
    QTest::newRow("stops at the next gap") << opening << 2 << QStringLiteral(", délben ebédel …");
    // With no word between gap 3 and gap 2, the way back goes past gap 2 and names it, then ends
    // at gap 1. The spoken number is one higher than the stored one, so gap 2 is read as "gap 3".
    QTest::newRow("a gap right after another and at the end")
        << opening << 3 << QStringLiteral(", délben ebédel gap 3 …");
    // Gap 7 of the reading text of exercise 6 has only a comma between it and gap 6.
    const QList<TextPiece> meals{
        {QStringLiteral("vajjal,")}, {{}, 4}, {QStringLiteral(", sajt")},        {{}, 5},
        {QStringLiteral(",")},       {{}, 6}, {QStringLiteral(". A felnőttek")}, {QStringLiteral("tejeskávé")}};
    // A comma alone is not enough to stop at the neighbouring gap. From gap 6 the way back passes
    // the comma and gap 5, read as "gap 6", takes in ", sajt" and ends at gap 4.
    QTest::newRow("past a gap to a word of the text")
        << meals << 6 << QStringLiteral(", sajt gap 6 , … . A felnőttek tejeskávé");
    QTest::newRow("a gap with nothing beyond it is not named")
        << QList<TextPiece>{{QStringLiteral("Ebédre")}, {{}, 0}, {{}, 1}} << 0 << QStringLiteral("Ebédre …");
    // The hyphen goes and the halves join because the next piece goes on with a small letter:
    // "főze-" and "lék." give "főzelék."
    QTest::newRow("a word broken over two pieces is read whole")
        << QList<TextPiece>{{QStringLiteral("gyümölcs,")},
                            {{}, 13},
                            {QStringLiteral("vagy főze-")},
                            {QStringLiteral("lék. Vacsorára")}}
        << 13 << QStringLiteral("gyümölcs, … vagy főzelék. Vacsorára");
    // Here the next piece begins with a capital, so the hyphen belongs to the word and the two
    // pieces stay apart with a space between them.
    QTest::newRow("a hyphen before a capital stays")
        << QList<TextPiece>{{{}, 0}, {QStringLiteral("észak-")}, {QStringLiteral("Magyarország")}} << 0
        << QStringLiteral("… észak- Magyarország");
    QTest::newRow("a gap not in the text") << opening << 7 << QString();
    // A piece of plain text must not be taken for gap -1.
    QTest::newRow("no gap at all") << QList<TextPiece>{{QStringLiteral("text")}} << -1 << QString();
    // The last piece is nothing but a line break, so nothing follows the "…", not even a space.
    QTest::newRow("line breaks and runs of spaces read as one space")
        << QList<TextPiece>{{QStringLiteral(" konyakot, és\r\n  beszélget\r\n")}, {{}, 2}, {QStringLiteral("\r\n")}}
        << 2 << QStringLiteral("konyakot, és beszélget …");
    // The limits count words, not characters, so a single word of 100000 letters comes back whole.
    const QString longWord(100000, u'x');
    QTest::newRow("a long run without spaces")
        << QList<TextPiece>{{longWord}, {{}, 0}} << 0 << longWord + QStringLiteral(" …");
}

void TestSpokenTexts::context()
{
    QFETCH(QList<TextPiece>, text);
    QFETCH(int, gap);
    QFETCH(QString, context);
    QCOMPARE(common::gapContext(text, gap), context);
}

// The first gap of exercise 5 comes right after the piece that names the person.
void TestSpokenTexts::followsTheStoryOfThePerson()
{
    // One text for each person, in the order of the person numbers, since the loop below uses the
    // number as the index. A further person would need an entry here.
    const QStringList expected{QStringLiteral("Miklósék meghív … a barátaikat egy étterembe."),
                               QStringLiteral("(Mi) meghív … a barátainkat egy étterembe."),
                               QStringLiteral("(Ti) meghív … a barátaitokat egy étterembe.")};
    for (int person = 0; person < ex5::personCount; ++person) {
        // Part 0 of the person's text stands before the gap and part 1 after it. Both are short
        // enough for the word limits, so the whole sentence is expected.
        const QList<TextPiece> story{{ex5::personText(person, 0)}, {{}, 0}, {ex5::personText(person, 1)}};
        QCOMPARE(common::gapContext(story, 0), expected[person]);
    }
}

void TestSpokenTexts::rightGapSaysSo()
{
    const QList<TextPiece> text{{QStringLiteral("Utána húst")}, {{}, 12}, {QStringLiteral(", és bort")}};
    // The flag leaves the context as it is and only adds the note at its end.
    QCOMPARE(common::gapDescription(text, 12, false), QStringLiteral("Utána húst … , és bort"));
    QCOMPARE(common::gapDescription(text, 12, true), QStringLiteral("Utána húst … , és bort; answered right"));
}

void TestSpokenTexts::personNames_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("name");
    // Elements 0 to 2 are the singular persons and 3 to 5 the plural ones, each in the order
    // first, second, third.
    QTest::newRow("Image1(0)") << 0 << QStringLiteral("first person singular (én)");
    QTest::newRow("Image1(1)") << 1 << QStringLiteral("second person singular (te)");
    QTest::newRow("Image1(2)") << 2 << QStringLiteral("third person singular (ő)");
    QTest::newRow("Image1(3)") << 3 << QStringLiteral("first person plural (mi)");
    QTest::newRow("Image1(4)") << 4 << QStringLiteral("second person plural (ti)");
    QTest::newRow("Image1(5)") << 5 << QStringLiteral("third person plural (ők)");
    // The numbers just outside 0 to 5, on either side, give an empty name.
    QTest::newRow("past the last") << 6 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void TestSpokenTexts::personNames()
{
    QFETCH(int, element);
    QFETCH(QString, name);
    QCOMPARE(ex234::personName(element), name);
}

QTEST_APPLESS_MAIN(TestSpokenTexts)
#include "tst_spokentexts.moc"

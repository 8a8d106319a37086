// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/gapcolours.h"
#include "common/hungariankey.h"
#include "common/markruns.h"
#include "common/random.h"
#include "common/tidyup.h"
#include "common/values.h"

#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

// Checks the shared text, drawing and colour routines by calling them directly, without any
// window. A slot whose name ends in _data fills a table, and the slot of the same name without
// that ending runs once for each row, fetching the columns by name and type. The slots for shared
// texts and gap colours read global strings, so they first call the function that fills them. The
// other slots depend on no earlier one and can be run alone.
class TestCommon : public QObject
{
    Q_OBJECT

private slots:
    void mainTable_data();
    void mainTable();
    void suffixTable_data();
    void suffixTable();
    void otherCharactersPass();
    void keyPanels();
    void squeeze_data();
    void squeeze();
    void fullStop_data();
    void fullStop();
    void capital_data();
    void capital();
    void comparison_data();
    void comparison();
    void longInput_data();
    void longInput();
    void sharedTexts();
    void drawIndexStaysInRange();
    void clockRandomIsUniformAndDistinct();
    void colourNumber_data();
    void colourNumber();
    void gapColours();
    void markRows_data();
    void markRows();
};

void TestCommon::mainTable_data()
{
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<QChar>("letter");
    const char16_t rows[][2] = {{u'\'', u'á'}, {u';', u'é'}, {u'`', u'í'},  {u'=', u'ó'}, {u'0', u'ö'}, {u'[', u'ő'},
                                {u']', u'ú'},  {u'-', u'ü'}, {u'\\', u'ű'}, {u'"', u'Á'}, {u':', u'É'}, {u'~', u'Í'},
                                {u'+', u'Ó'},  {u')', u'Ö'}, {u'{', u'Ő'},  {u'}', u'Ú'}, {u'_', u'Ü'}, {u'|', u'Ű'}};
    // The row is named after the typed key; the cast to char loses nothing, as the typed keys are
    // all ASCII.
    for (const auto& row : rows)
        QTest::addRow("%c", char(row[0])) << QChar(row[0]) << QChar(row[1]);
}

void TestCommon::mainTable()
{
    QFETCH(QChar, typed);
    QFETCH(QChar, letter);
    QCOMPARE(common::hungariankey(typed), letter);
}

// The suffix boxes have a table of their own, in which a key may stand for another letter than in
// the main one: [ is ö here and ő there, = is ű here and ó there. A change to one table must not
// be copied blindly to the other.
void TestCommon::suffixTable_data()
{
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<QChar>("letter");
    const char16_t rows[][2] = {{u'\'', u'á'},
                                {u';', u'é'},
                                {u'`', u'í'},
                                {u'\\', u'ó'},
                                {u'[', u'ö'},
                                {u'-', u'ő'},
                                {u'/', u'ú'},
                                {u']', u'ü'},
                                {u'=', u'ű'},
                                // no capitals, and the digit 0 stays a digit
                                {u'0', u'0'},
                                {u'"', u'"'},
                                {u'{', u'{'},
                                {u':', u':'}};
    for (const auto& row : rows)
        QTest::addRow("%c", char(row[0])) << QChar(row[0]) << QChar(row[1]);
}

void TestCommon::suffixTable()
{
    QFETCH(QChar, typed);
    QFETCH(QChar, letter);
    QCOMPARE(common::suffixkey(typed), letter);
}

void TestCommon::otherCharactersPass()
{
    // The loop goes by UTF-16 units, so the emoji is tried as two surrogate halves, each of which
    // must pass unchanged. The digit 0 is left out because the main table turns it into ö.
    for (const QChar c : QStringLiteral("aZ/1 \r\n\b\x7f?.,!é€😀")) {
        QCOMPARE(common::hungariankey(c), c);
    }
    // The slash is a letter in the suffix table only, where it gives ú.
    QCOMPARE(common::hungariankey(QChar(u'/')), QChar(u'/'));
}

void TestCommon::keyPanels()
{
    const QString tail =
        QStringLiteral(u"á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )");
    QCOMPARE(common::keyPanelText(0), tail);
    // The argument is the number of spaces put in front of the text.
    QCOMPARE(common::keyPanelText(2), QStringLiteral("  ") + tail);
    // Guards the escaping: the panel must show one backslash, not the two written in the source.
    QVERIFY(tail.endsWith(QStringLiteral("( \\ )")));
}

// A run of spaces shrinks to one wherever it stands, and the ends are not trimmed: two leading
// spaces leave one, and a text of five spaces becomes a single space.
void TestCommon::squeeze_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("squeezed");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("only spaces") << "     "
                                 << " ";
    QTest::newRow("runs everywhere") << "  Hol   van  a kanál ?  "
                                     << " Hol van a kanál ? ";
    QTest::newRow("single spaces stay") << " a b "
                                        << " a b ";
    QTest::newRow("tabs are not spaces") << "a\t\tb"
                                         << "a\t\tb";
    // Half of a surrogate pair, as a paste may bring.
    QTest::newRow("lone surrogate") << QString::fromUtf16(u" \xDD03\u2020  ") << QString::fromUtf16(u" \xDD03\u2020 ");
}

void TestCommon::squeeze()
{
    QFETCH(QString, text);
    QFETCH(QString, squeezed);
    QCOMPARE(common::squeezespaces(text), squeezed);
}

// The warning is expected just where a mark had to be added. Only the space right before the final
// mark goes: "Igen ? !" becomes "Igen ?!", keeping the space before the question mark, and "Mi ?!"
// stays as it is. An empty or blank text becomes a lone full stop, with a warning.
void TestCommon::fullStop_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("warn");
    QTest::newRow("space before the full stop") << "A kanállal eszem ."
                                                << "A kanállal eszem." << false;
    QTest::newRow("no mark") << "A kanállal eszem"
                             << "A kanállal eszem." << true;
    QTest::newRow("question mark then space then exclamation") << "Igen ? !"
                                                               << "Igen ?!" << false;
    QTest::newRow("space before question, final exclamation") << "Mi ?!"
                                                              << "Mi ?!" << false;
    QTest::newRow("empty box") << ""
                               << "." << true;
    QTest::newRow("spaces only") << "    "
                                 << "." << true;
    QTest::newRow("surrounding spaces go") << "  Jó.  "
                                           << "Jó." << false;
    QTest::newRow("lone mark after a space") << " ."
                                             << "." << false;
    QTest::newRow("comma is no final mark") << "Igen,"
                                            << "Igen,." << true;
}

void TestCommon::fullStop()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(bool, warn);
    const common::TidyResult tidy = common::fullstopcheck(text);
    QCOMPARE(tidy.text, result);
    QCOMPARE(tidy.warn, warn);
}

// The warning is expected just where the first letter was changed. Outer spaces go when there is a
// sentence, so "  igen. " gives "Igen.", but a text of spaces alone comes back with all its
// spaces.
void TestCommon::capital_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("warn");
    QTest::newRow("lower-case ő") << QStringLiteral(u"őt látom.") << QStringLiteral(u"Őt látom.") << true;
    QTest::newRow("lower-case á") << QStringLiteral(u"ács.") << QStringLiteral(u"Ács.") << true;
    QTest::newRow("already a capital") << "Igen."
                                       << "Igen." << false;
    QTest::newRow("digit first") << "3 alma."
                                 << "3 alma." << false;
    QTest::newRow("punctuation only") << "."
                                      << "." << false;
    QTest::newRow("empty box unchanged") << ""
                                         << "" << false;
    QTest::newRow("spaces only unchanged") << "   "
                                           << "   " << false;
    QTest::newRow("spaces stripped") << "  igen. "
                                     << "Igen." << true;
    QTest::newRow("emoji first") << QStringLiteral(u"😀 igen") << QStringLiteral(u"😀 igen") << false;
    // An unpaired surrogate is no letter, so the text must come back untouched: the ß after it
    // must be neither taken for the other half nor put into upper case.
    QTest::newRow("lone high surrogate before ß")
        << QString(QChar(0xD93F)) + QStringLiteral(u"ßx") << QString(QChar(0xD93F)) + QStringLiteral(u"ßx") << false;
}

void TestCommon::capital()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(bool, warn);
    const common::TidyResult tidy = common::capitalcheck(text);
    QCOMPARE(tidy.text, result);
    QCOMPARE(tidy.warn, warn);
}

// Only spaces at the ends are forgiven; a tab there, a doubled inner space or another letter case
// makes the answer differ.
void TestCommon::comparison_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("same");
    QTest::newRow("exact") << QStringLiteral(u"hajóval") << QStringLiteral(u"hajóval") << true;
    QTest::newRow("surrounding spaces") << QStringLiteral(u"  hajóval ") << QStringLiteral(u"hajóval") << true;
    QTest::newRow("letter case counts") << QStringLiteral(u"Hajóval") << QStringLiteral(u"hajóval") << false;
    QTest::newRow("inner spaces count") << "a  b"
                                        << "a b" << false;
    QTest::newRow("accent counts") << "hajoval" << QStringLiteral(u"hajóval") << false;
    // The letter o followed by the combining double acute is the same text as the single character
    // ő, so the two spellings must compare equal. The rows below make sure that this does not let
    // look-alike letters through.
    QTest::newRow("decomposed ő equals ő") << QStringLiteral(u"no\u030B") << QStringLiteral(u"nő") << true;
    QTest::newRow("ö is not ő") << QStringLiteral(u"nö") << QStringLiteral(u"nő") << false;
    QTest::newRow("õ is not ő") << QStringLiteral(u"nõ") << QStringLiteral(u"nő") << false;
    QTest::newRow("tab is not a space") << QStringLiteral(u"hajóval\t") << QStringLiteral(u"hajóval") << false;
}

void TestCommon::comparison()
{
    QFETCH(QString, answer);
    QFETCH(QString, key);
    QFETCH(bool, same);
    QCOMPARE(common::sameAnswer(answer, key), same);
}

namespace {

// Long texts a learner may paste, each after a small a: letters only, words between double
// spaces, spaces only, and one long run of combining marks whose order normalisation has to sort.
QString longText(const QString& unit, qsizetype size)
{
    // The first a gives capitalcheck a letter to change and keeps the text of spaces from being
    // blank. One repeat more than the division gives fills the size: a unit of 3 is repeated
    // 333,334 times, which with the a makes 1,000,003 characters, cut to 1,000,000.
    QString text = u'a' + unit.repeated(size / unit.size() + 1);
    text.truncate(size);
    return text;
}

// A routine on a long text: it runs, and its result is checked.
using LongCheck = std::function<void(const QString&)>;

} // namespace

// Each routine that sees the learner's input, on a megabyte of each kind of text a learner may
// paste: the result is right, and it comes at once (a routine that took the square of the length
// would keep this test busy for minutes).
void TestCommon::longInput_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<LongCheck>("check");
    // The two marks have combining classes 230 and 220 and stand in the wrong order in each pair,
    // so normalising must move every second mark ahead of all the first ones.
    const QList<std::pair<const char*, QString>> texts = {
        {"letters", u"abcdefghijklmnopqrstuvwxyzáéíóöőúüű"_s},
        {"double spaces", u"a  "_s},
        {"spaces", u" "_s},
        {"combining marks", u"\u0301\u0316"_s},
    };
    // A failing QVERIFY or QCOMPARE leaves its function with a plain return, so these lambdas must
    // return nothing.
    const QList<std::pair<const char*, LongCheck>> checks = {
        {"squeezespaces",
         [](const QString& text) {
             const QString out = common::squeezespaces(text);
             QVERIFY(!out.contains(u"  "_s));
             // With the spaces taken out of both, the lengths must agree, which shows that nothing
             // but spaces was dropped.
             QCOMPARE(QString(out).remove(u' ').size(), QString(text).remove(u' ').size());
         }},
        {"fullstopcheck",
         [](const QString& text) {
             const common::TidyResult out = common::fullstopcheck(text);
             // None of the four texts ends in a closing mark, so a full stop is always due.
             QVERIFY(out.warn);
             // The text of double spaces ends in two of them, so 999,998 characters are left
             // before the full stop is added.
             QCOMPARE(out.text, common::stripSpaces(text) + u'.');
         }},
        {"capitalcheck",
         [](const QString& text) {
             const common::TidyResult out = common::capitalcheck(text);
             const QString sentence = common::stripSpaces(text);
             // Every text starts with a small a, so there is always a letter to raise.
             QVERIFY(out.warn);
             QCOMPARE(out.text, u'A' + sentence.mid(1));
         }},
        {"sameAnswer",
         [](const QString& text) {
             // The long text is given as the answer, as the key and as both, so that each side has
             // to cope with the length.
             QVERIFY(!common::sameAnswer(text, u"á"_s));
             QVERIFY(!common::sameAnswer(u"b"_s, text));
             QVERIFY(common::sameAnswer(text, text));
         }},
    };
    // Four routines on four texts make 16 rows. A row carries only the short unit; the long text
    // is built when its row runs, so the table does not hold them all at once.
    for (const auto& [routine, check] : checks)
        for (const auto& [what, unit] : texts)
            QTest::addRow("%s, %s", routine, what) << unit << check;
}

void TestCommon::longInput()
{
    QFETCH(QString, unit);
    QFETCH(LongCheck, check);
    check(longText(unit, 1'000'000));
}

void TestCommon::sharedTexts()
{
    // Compared before settexts is called, since the line break must be there without it.
    QCOMPARE(common::newline, QStringLiteral("\r\n"));
    common::settexts();
    QCOMPARE(common::apptitle, QStringLiteral("  Vimbo!"));
    QCOMPARE(common::msgwrong, QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too."));
    QCOMPARE(common::msgcapital, QStringLiteral("Attention to capital letters!"));
    QCOMPARE(common::msgfullstop, QStringLiteral("Don't forget to use a full stop at the end of the sentence."));
}

// The expected index is the low end plus the whole part of r times the number of values: 0.5 over
// 0 to 7 gives 0.5 * 8 = 4. An r outside its range is held at the nearer end, so 1.0, which would
// give 8, gives 7, and -0.5 gives 0. A value that is not a number gives the low end.
void TestCommon::drawIndexStaysInRange()
{
    QCOMPARE(common::drawIndex(0.0, 1, 35), 1);
    QCOMPARE(common::drawIndex(0.99999999, 1, 35), 35);
    QCOMPARE(common::drawIndex(0.5, 0, 7), 4);
    QCOMPARE(common::drawIndex(1.0, 0, 7), 7);
    QCOMPARE(common::drawIndex(-0.5, 0, 7), 0);
    QCOMPARE(common::drawIndex(std::numeric_limits<double>::quiet_NaN(), 0, 7), 0);
    // A range as wide as int's own is wider than an int can count.
    constexpr int least = std::numeric_limits<int>::min();
    constexpr int most = std::numeric_limits<int>::max();
    QCOMPARE(common::drawIndex(0.0, least, most), least);
    // The range holds 2^32 values; half of them, 2^31, added to the least int of -2^31 gives 0.
    // Counting the range in an int would overflow.
    QCOMPARE(common::drawIndex(0.5, least, most), 0);
    QCOMPARE(common::drawIndex(0.9999999999, least, most), most);
}

void TestCommon::clockRandomIsUniformAndDistinct()
{
    // Two sources made within one tick of the clock must not give the same numbers.
    common::RandomSource a = common::clockRandom();
    common::RandomSource b = common::clockRandom();
    int counts[10] = {};
    bool differ = false;
    for (int i = 0; i < 10000; ++i) {
        const double r = a();
        QVERIFY(r >= 0.0 && r < 1.0);
        // The check above must come first: an r of 1.0 would give the index 10, past the end of
        // the array.
        ++counts[int(r * 10)];
        // One differing pair is enough. Once it is found, the second source is no longer drawn
        // from, which does no harm, as only the first one is counted.
        differ = differ || r != b();
    }
    QVERIFY(differ);
    // Each tenth expects 1000 of the 10,000 draws with a standard deviation of about 30, so bounds
    // 200 away fail only for a source that is really uneven.
    for (int count : counts)
        QVERIFY2(count > 800 && count < 1200, "the draws are far from uniform");
}

// A colour is the prefix &H, in either case, followed by hexadecimal digits and nothing else. A
// missing prefix, no digits, a sign, a wrong digit or ten digits must give no colour at all, not a
// partly read number.
void TestCommon::colourNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("number"); // -1: not a colour
    QTest::newRow("red") << "&H0000ff" << qint64(0x0000FF);
    QTest::newRow("capital digits") << "&H10BBFF" << qint64(0x10BBFF);
    QTest::newRow("lower-case prefix") << "&hbbc0ff" << qint64(0xBBC0FF);
    QTest::newRow("empty, before the palette is stored") << "" << qint64(-1);
    QTest::newRow("prefix alone") << "&H" << qint64(-1);
    QTest::newRow("no prefix") << "bbc0ff" << qint64(-1);
    QTest::newRow("not hexadecimal") << "&Hbbc0fg" << qint64(-1);
    QTest::newRow("signed") << "&H-1" << qint64(-1);
    QTest::newRow("too long") << "&H0123456789" << qint64(-1);
}

void TestCommon::colourNumber()
{
    QFETCH(QString, text);
    QFETCH(qint64, number);
    const auto colour = common::colourNumber(text);
    // No colour is turned into -1, so that one column can hold both outcomes; no expected colour
    // is negative.
    QCOMPARE(colour ? qint64(*colour) : qint64(-1), number);
}

void TestCommon::gapColours()
{
    // Fills the palette strings, so it must run before any of the lookups below.
    common::setpalette();
    // The strings keep the letter case they were written in, while the numbers below do not depend
    // on it: this one is the 0xBBC0FF expected for the kind "al".
    QCOMPARE(common::alopen, u"&Hbbc0ff"_s);
    QCOMPARE(common::tclosed, u"&H10BBFF"_s);
    const struct
    {
        const char* kind;
        quint32 open;
        quint32 closed;
    } kinds[] = {
        {"h", 0xBBCCDD, 0x7799CC}, {"a", 0xCCEECC, 0x00AA00}, {"al", 0xBBC0FF, 0x0000FF}, {"t", 0xC0EEFF, 0x10BBFF}};
    for (const auto& k : kinds) {
        QCOMPARE(common::openColour(QString::fromLatin1(k.kind)), std::optional<quint32>(k.open));
        QCOMPARE(common::closedColour(QString::fromLatin1(k.kind)), std::optional<quint32>(k.closed));
    }
    // Kinds are matched exactly: capitals, a trailing space and the empty string are all unknown
    // and must give no colour, whether open or closed.
    for (const char* unknown : {"AL", "H", "", "al ", "x"}) {
        QVERIFY2(!common::openColour(QString::fromLatin1(unknown)), unknown);
        QVERIFY2(!common::closedColour(QString::fromLatin1(unknown)), unknown);
    }
}

// The generated main finds the slots through the class's meta-object, so it may stand ahead of the
// two definitions that follow. It creates no application object, so a test added here must not
// need a widget.
QTEST_APPLESS_MAIN(TestCommon)
// What a box keeps of a text put between `before` and `after` marks: no row of marks longer than
// the bound, every letter kept, the rest as it stands.
void TestCommon::markRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("kept");

    // The rows are written relative to the bound, so they follow it when it changes, as long as it
    // is at least 4.
    const auto marks = [](int n) { return QString(n, QChar(0x0301)); };
    const int most = int(common::maxMarksInRow);
    const QString tone = QString::fromUcs4(U"\U0001F3FB");
    QTest::newRow("no marks") << u"kávé, ahol (x)"_s << 0 << 0 << u"kávé, ahol (x)"_s;
    // U+02FF is the last code point before the combining accents, which begin at U+0300. It must
    // be kept even with full rows on both sides, because it is not a mark.
    QTest::newRow("letters just below the accents") << u"\u02FF\u02FF"_s << most << most << u"\u02FF\u02FF"_s;
    QTest::newRow("a full row") << u"a"_s + marks(most) << 0 << 0 << u"a"_s + marks(most);
    QTest::newRow("one mark too many, then a letter")
        << u"a"_s + marks(most + 1) + u"b"_s << 0 << 0 << u"a"_s + marks(most) + u"b"_s;
    // The letter b ends the first row and starts the count again, so each row is cut to the bound
    // by itself.
    QTest::newRow("two rows, each cut") << u"a"_s + marks(most + 5) + u"b"_s + marks(most + 2) << 0 << 0
                                        << u"a"_s + marks(most) + u"b"_s + marks(most);
    // The marks before leave room for one, so one of the three leading marks stays. The a then
    // starts a new row, and both marks after it are kept.
    QTest::newRow("marks before use up the row")
        << marks(3) + u"a"_s + marks(2) << most - 1 << 0 << marks(1) + u"a"_s + marks(2);
    QTest::newRow("a full row before: the first mark goes") << marks(1) + u"a"_s << most << 0 << u"a"_s;
    // The marks that follow the text count towards its last row, which leaves room for 4 of the
    // 10.
    QTest::newRow("marks after take the end of the row") << u"a"_s + marks(10) << 0 << most - 4 << u"a"_s + marks(4);
    // The tone takes two UTF-16 units but is one mark; with the row full it must go as a whole,
    // with no half left behind.
    QTest::newRow("a surrogate pair stays whole")
        << u"a"_s + marks(most) + tone + u"b"_s << 0 << 0 << u"a"_s + marks(most) + u"b"_s;
    // There is room for one mark, and one whole tone stays: the bound counts characters, not
    // UTF-16 units.
    QTest::newRow("surrogate marks cut from the end") << u"a"_s + tone + tone + tone << 0 << most - 1 << u"a"_s + tone;
}

void TestCommon::markRows()
{
    QFETCH(QString, text);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QString, kept);
    QCOMPARE(common::boundMarkRuns(text, before, after), kept);
}

#include "tst_common.moc"

// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the drills' own work: building a verb form, and a whole run of draws and right answers.
#include "common/random.h"
#include "exercises/ex1/run.h"
#include "exercises/ex234/banks.h"
#include "exercises/ex234/run.h"
#include "exercises/ex234/verbforms.h"
#include "exercises/ex5/run.h"

#include <QTest>

class BenchExercises : public QObject
{
    Q_OBJECT

private slots:
    void alak();
    void wholeRunOfExercise1();
    void wholeRun_data();
    void wholeRun();
    void squeezeGap_data();
    void squeezeGap();
};

void BenchExercises::alak()
{
    ex234::Ex3Bank verbs;
    ex234::haromiglista(verbs);
    QString ending;
    int itemno = 0;
    QBENCHMARK
    {
        ex234::Ex3Bank copy = verbs;
        ex234::alak(itemno, 1 + itemno % 5, ending, copy);
        itemno = (itemno + 1) % 50;
    }
}

void BenchExercises::wholeRunOfExercise1()
{
    const common::RandomSource random = common::clockRandom();
    QBENCHMARK
    {
        ex1::Tevu1Run run(random);
        run.start();
        for (int word = 0; word < 35; ++word)
            run.next(run.solution().value_or(QString()), QString());
    }
}

void BenchExercises::wholeRun_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("plus");
    for (int exercise = 2; exercise <= 4; ++exercise) {
        QTest::addRow("exercise %d", exercise) << exercise << false;
        QTest::addRow("exercise %d Plus", exercise) << exercise << true;
    }
}

void BenchExercises::wholeRun()
{
    QFETCH(int, exercise);
    QFETCH(bool, plus);
    const common::RandomSource random = common::clockRandom();
    QBENCHMARK
    {
        ex234::Tevu2Run run(random, exercise);
        if (plus)
            run.plus();
        run.start();
        // Every item is drawn and answered with its solution until the run ends.
        for (int step = 0; step < 200 && run.nextEnabled(); ++step)
            run.next(run.solution().value_or(QString()));
    }
}

void BenchExercises::squeezeGap_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    for (const qsizetype size : {4'096, 32'768, 1'048'576}) {
        const QString text = QStringLiteral("a  ").repeated(size / 3);
        QTest::addRow("double spaces, %lld characters", qlonglong(size)) << text << QStringLiteral("  ");
        QTest::addRow("a and a space, %lld characters", qlonglong(size)) << text << QStringLiteral("a ");
    }
}

// The squeezing of a gap's answer, on a full answer box, eight times as much, and a megabyte.
void BenchExercises::squeezeGap()
{
    QFETCH(QString, text);
    QFETCH(QString, what);
    QString squeezed;
    QBENCHMARK
    {
        squeezed = ex5::sp(text, what);
    }
    QVERIFY(!squeezed.contains(what));
}

QTEST_APPLESS_MAIN(BenchExercises)
#include "bench_exercises.moc"

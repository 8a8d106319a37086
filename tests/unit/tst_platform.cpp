// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/desktop.h"

#include <QTest>

// Which platform the program asks Qt for, from the learner's environment.
class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first and then runs preferredPlatform() once for each
    // row. The environment values go in as arguments, so no row touches the real environment. An
    // empty expected value means that no platform is asked for.
    void preferredPlatform_data()
    {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("X server only") << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray("xcb");
        // Order matters here: Qt tries the names in a semicolon list from left to right, so X
        // comes first and Wayland is the fallback.
        QTest::newRow("X server and Wayland")
            << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("xcb;wayland");
        QTest::newRow("Wayland only") << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArray();
        QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << QByteArray();
        // A platform already chosen wins over both displays. The result is empty, not a copy of
        // the choice.
        QTest::newRow("learner chose wayland")
            << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0") << QByteArray();
        QTest::newRow("learner chose offscreen")
            << QByteArray("offscreen") << QByteArray(":0") << QByteArray() << QByteArray();
        // The blank display must not bring in xcb. Only Wayland is left, so the result is the same
        // as in the row with Wayland alone.
        QTest::newRow("blank values count as unset")
            << QByteArray(" ") << QByteArray(" ") << QByteArray("wayland-0") << QByteArray();
    }
    void preferredPlatform()
    {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, expected);
        QCOMPARE(desktop::preferredPlatform(chosen, display, wayland), expected);
    }

    // Only a start with nowhere at all to try is refused before Qt tries; a named platform or
    // display is Qt's to try, with one dash or two.
    void missingDisplay_data()
    {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("missing");
        // Just the program's name, so the rows that use this list depend on the three environment
        // values alone.
        const QStringList plain{"vimbo"};
        QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << plain << true;
        QTest::newRow("blank values") << QByteArray(" ") << QByteArray("") << QByteArray(" ") << plain << true;
        QTest::newRow("X server") << QByteArray() << QByteArray(":0") << QByteArray() << plain << false;
        QTest::newRow("Wayland") << QByteArray() << QByteArray() << QByteArray("wayland-0") << plain << false;
        // A named platform is enough by itself, even with neither display set.
        QTest::newRow("platform in the environment")
            << QByteArray("offscreen") << QByteArray() << QByteArray() << plain << false;
        QTest::newRow("-platform") << QByteArray() << QByteArray() << QByteArray()
                                   << QStringList{"vimbo", "-platform", "offscreen"} << false;
        QTest::newRow("--display") << QByteArray() << QByteArray() << QByteArray()
                                   << QStringList{"vimbo", "--display", ":3"} << false;
        // An option that ends the list has no value after it, so it names nothing to try.
        QTest::newRow("-platform with no value")
            << QByteArray() << QByteArray() << QByteArray() << QStringList{"vimbo", "-platform"} << true;
        // The search has to begin after the first argument, otherwise "x" would pass for the value
        // of -platform.
        QTest::newRow("the program's own name is no option")
            << QByteArray() << QByteArray() << QByteArray() << QStringList{"-platform", "x"} << true;
        QTest::newRow("other options") << QByteArray() << QByteArray() << QByteArray()
                                       << QStringList{"vimbo", "-style", "Fusion", "-reverse"} << true;
    }
    void missingDisplay()
    {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QStringList, arguments);
        QFETCH(bool, missing);
        const std::optional<QString> why = desktop::missingDisplay(chosen, display, wayland, arguments);
        // QCOMPARE leaves the function on a mismatch, so the text below is compared only when a
        // reason was expected.
        QCOMPARE(why.has_value(), missing);
        if (why)
            QCOMPARE(*why, u"cannot connect to a display (DISPLAY and WAYLAND_DISPLAY are not set)");
    }

    void addressSpaceShortfall()
    {
        // The limit is passed in bytes, while ulimit -v counts in KiB: 96 MiB is 96 * 1024 = 98304
        // KiB, the number in the message.
        const quint64 mib = 1 << 20;
        QCOMPARE(desktop::addressSpaceShortfall(96 * mib),
                 u"the address space is limited to 96 MiB (ulimit -v 98304); it needs at least 160 MiB");
        // The least size is itself enough: one byte less falls short, the exact value does not. A
        // limit of 0 is a real limit and falls short too.
        QVERIFY(desktop::addressSpaceShortfall(desktop::leastAddressSpace - 1).has_value());
        QVERIFY(desktop::addressSpaceShortfall(0).has_value());
        QVERIFY(!desktop::addressSpaceShortfall(desktop::leastAddressSpace));
        QVERIFY(!desktop::addressSpaceShortfall(~quint64(0))); // no limit
    }

    // The environment a learner's program sees after the choice.
    void choosePlatformSetsOnlyAnUnchosenPlatform()
    {
        // All three variables are fixed before the first call, because values inherited from the
        // session would change the result. A WAYLAND_DISPLAY left set, for instance, would give
        // "xcb;wayland".
        qputenv("DISPLAY", ":7");
        qunsetenv("WAYLAND_DISPLAY");
        qunsetenv("QT_QPA_PLATFORM");
        desktop::choosePlatform();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));
        // DISPLAY is still ":7", so a second call that ignored the existing choice would show up
        // as "xcb".
        qputenv("QT_QPA_PLATFORM", "wayland");
        desktop::choosePlatform();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("wayland"));
    }
};

// This main creates no application object, so the tests need no display to run.
QTEST_APPLESS_MAIN(TestPlatform)
#include "tst_platform.moc"

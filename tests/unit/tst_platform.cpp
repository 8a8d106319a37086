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
    void preferredPlatform_data()
    {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("X server only") << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray("xcb");
        QTest::newRow("X server and Wayland")
            << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("xcb;wayland");
        QTest::newRow("Wayland only") << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArray();
        QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("learner chose wayland")
            << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0") << QByteArray();
        QTest::newRow("learner chose offscreen")
            << QByteArray("offscreen") << QByteArray(":0") << QByteArray() << QByteArray();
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

    // The environment a learner's program sees after the choice.
    void choosePlatformSetsOnlyAnUnchosenPlatform()
    {
        qputenv("DISPLAY", ":7");
        qunsetenv("WAYLAND_DISPLAY");
        qunsetenv("QT_QPA_PLATFORM");
        desktop::choosePlatform();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));
        qputenv("QT_QPA_PLATFORM", "wayland");
        desktop::choosePlatform();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("wayland"));
    }
};

QTEST_APPLESS_MAIN(TestPlatform)
#include "tst_platform.moc"

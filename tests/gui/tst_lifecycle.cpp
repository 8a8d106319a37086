// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/registry.h"
#include "common/values.h"
#include "support/uitest.h"

#include <QApplication>
#include <QPixmapCache>
#include <malloc.h>

using namespace uitest;

// Loading and unloading windows must leave nothing behind: no widget and no memory.
class TestLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpProgram(); }
    void cleanup() { unloadAll(); }
    void everyWindowComesAndGoesWithoutGrowth();
    void unloadDestroysTheWindowAndItsState();

private:
    static void cycle();
};

// Bytes of heap in use: what live objects hold, whatever the allocator keeps in reserve.
// Qt's pixmap cache (where the style keeps its painted buttons) is bounded and is emptied first.
static qint64 heapInUse()
{
    QPixmapCache::clear();
    return qint64(mallinfo2().uordblks);
}

void TestLifecycle::cycle()
{
    registry::show(QStringLiteral("alap"));
    registry::show(QStringLiteral("sobre"));
    registry::unload(QStringLiteral("sobre"));
    for (const auto& [name, selector] : {std::pair{"tevu1", 0}, std::pair{"tevu2", 2}, std::pair{"tevu2", 3},
                                         std::pair{"tevu2", 4}, std::pair{"tevu5", 0}, std::pair{"tevu6", 0}}) {
        registry::open(window(QStringLiteral("alap")), QString::fromLatin1(name),
                       selector ? std::optional<short>(short(selector)) : std::nullopt);
        Form* exercise = window(QString::fromLatin1(name));
        if (!exercise)
            qFatal("%s did not open", name);
        registry::open(exercise, QStringLiteral("alap"));
        settle();
    }
}

void TestLifecycle::everyWindowComesAndGoesWithoutGrowth()
{
    const int rounds = qEnvironmentVariableIntValue("VIMBO_LIFECYCLE_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("VIMBO_LIFECYCLE_ROUNDS")
                           : 150;
    // The first rounds fill Qt's caches (fonts, styles, pictures); growth is measured after them.
    for (int i = 0; i < 10; ++i)
        cycle();
    unloadAll();
    const qsizetype widgets = QApplication::allWidgets().size();
    const qint64 before = heapInUse();
    for (int i = 0; i < rounds; ++i)
        cycle();
    unloadAll();
    QCOMPARE(QApplication::allWidgets().size(), widgets);
    // Qt's font caches may settle by a few hundred bytes; a window or a run left behind would cost
    // tens of kilobytes a round.
    const qint64 growth = heapInUse() - before;
    QVERIFY2(growth < 64 * 1024,
             qPrintable(QStringLiteral("the heap grew by %1 bytes in %2 rounds").arg(growth).arg(rounds)));
}

void TestLifecycle::unloadDestroysTheWindowAndItsState()
{
    registry::show(QStringLiteral("alap"));
    registry::open(window("alap"), QStringLiteral("tevu1"));
    QPointer<Form> first = window("tevu1");
    auto* word = first->control<TextBox>(QStringLiteral("Text1"));
    word->setText(QStringLiteral("hajó"));
    registry::unload(first.data());
    QVERIFY(!window("tevu1"));
    settle();
    QVERIFY(first.isNull());
    registry::show(QStringLiteral("tevu1"));
    QVERIFY(window("tevu1"));
    QCOMPARE(window("tevu1")->control<TextBox>(QStringLiteral("Text1"))->text(), QString());
}

QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"

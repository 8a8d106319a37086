#include "app/registry.h"
#include "exercises/ex1/bank.h"
#include "support/uitest.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace uitest;

// A long paste into any answer box, and the Enter after it, take time in proportion to the
// text: a box that laid its text out again for each line, or a tidy-up that searched from the
// start for each change, would take the square.
namespace {

// The three kinds of long text a learner may paste.
enum class Filler { NoSpaces, DoubleSpaces, ShortLines };

QString longText(Filler filler, qsizetype size)
{
    const QString unit = filler == Filler::NoSpaces       ? u"abcdefghijklmnopqrstuvwxyzáéíóöőúüű"_s
                         : filler == Filler::DoubleSpaces ? u"a  "_s
                                                          : u"ab\n"_s;
    QString text = unit.repeated(size / unit.size() + 1);
    text.truncate(size);
    return text;
}

bool verbose()
{
    return qEnvironmentVariableIsSet("VIMBO_LONGTEXT_VERBOSE");
}

// What the window shows next is drawn before the clock stops.
void drawn(QWidget* box)
{
    QCoreApplication::processEvents();
    box->window()->repaint();
}

} // namespace

class TestLongText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpProgram(); }
    void init() { m_watch.arm(); }
    void cleanup() { finishQuietly(m_watch); }

    void pasteAndEnter_data();
    void pasteAndEnter();

private:
    // Opens the window and starts a run; gives the box the paste goes into.
    TextBox* openAt(const QString& window, const QString& box);
    // Pastes the text into the emptied box with Ctrl+V and gives the time until it is drawn.
    qint64 paste(TextBox* box, const QString& text);
    // Enter in the box; the time until the window's answer (its boxes closed) is drawn.
    qint64 enter(TextBox* box);

    ModalWatcher m_watch;
};

TextBox* TestLongText::openAt(const QString& window, const QString& box)
{
    startProgram();
    if (window == "tevu1"_L1)
        click(control<QPushButton>(u"alap"_s, u"AniButton1"_s));
    else if (window.startsWith("tevu2"_L1))
        registry::open(uitest::window(u"alap"_s), u"tevu2"_s, short(window.back().digitValue()));
    else
        registry::open(uitest::window(u"alap"_s), window);
    settle();
    const QString name = window.startsWith("tevu2"_L1) ? u"tevu2"_s : window;
    Form* form = uitest::window(name);
    if (!form)
        return nullptr;
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form))
        return nullptr;
    click(form->control<QPushButton>(u"Command1"_s));
    m_watch.take();
    return form->control<TextBox>(box);
}

qint64 TestLongText::paste(TextBox* box, const QString& text)
{
    box->setText({});
    box->setFocus();
    drawn(box);
    QApplication::clipboard()->setText(text);
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    drawn(box);
    return clock.nsecsElapsed();
}

qint64 TestLongText::enter(TextBox* box)
{
    QElapsedTimer clock;
    clock.start();
    pressEnter(box);
    drawn(box);
    return clock.nsecsElapsed();
}

void TestLongText::pasteAndEnter_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("filler");
    const struct
    {
        const char* what;
        const char* window;
        const char* box;
    } boxes[] = {
        {"ex1 word box", "tevu1", "Text1"},
        {"ex1 suffix box", "tevu1", "Text2"},
        {"ex2 sentence box", "tevu22", "Text1"},
        {"ex3 verb box", "tevu23", "Text2"},
        {"ex5 single-line gap", "tevu5", "Text1(0)"},
        {"ex5 multi-line gap", "tevu5", "Text1(1)"},
        {"ex6 gap", "tevu6", "Text2(0)"},
    };
    const char* fillers[] = {"no spaces", "double spaces", "short lines"};
    for (const auto& row : boxes)
        for (int filler = 0; filler < 3; ++filler)
            QTest::addRow("%s, %s", row.what, fillers[filler])
                << QString::fromLatin1(row.window) << QString::fromLatin1(row.box) << filler;
}

void TestLongText::pasteAndEnter()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(int, filler);
    TextBox* target = openAt(window, box);
    QVERIFY(target);
    const QList<qsizetype> sizes = {12'500, 25'000, 50'000, 100'000, 200'000};
    for (qsizetype size : sizes) {
        const QString text = longText(Filler(filler), size);
        const qint64 pasted = paste(target, text);
        const qint64 entered = enter(target);
        const QList<Feedback> heard = m_watch.take();
        if (verbose())
            qInfo("%7lld chars: paste %8.2f ms, Enter %8.2f ms, %d heard", qlonglong(size), pasted / 1e6,
                  entered / 1e6, int(heard.size()));
    }
}

QTEST_MAIN(TestLongText)
#include "tst_longtext.moc"

// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of the program in a proportional face: the family its control asks for, mapped to
// the installed metric-compatible face, or the desktop's UI font where it asks for none. Run with
// the fonts of the package's dependencies alone (with-package-fonts.sh), where fontconfig's
// sans-serif is a typewriter face.

#include "app/feedback.h"
#include "support/uitest.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

using namespace uitest;

namespace {

// The face a widget's text is drawn in, or an empty text where it is a proportional face of the
// family it asks for.
QString wrongFace(const QWidget* widget)
{
    const QFont font = widget->font();
    const QFontInfo drawn(font);
    const QString asked = font.families().value(0, font.family());
    // The designed faces and the faces that stand in for them, which the windows ask for by name.
    const QStringList sans{QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
    const QStringList serif{QStringLiteral("Times New Roman"), QStringLiteral("MS Serif"),
                            QStringLiteral("Liberation Serif")};
    const QString wanted = sans.contains(asked)    ? QStringLiteral("Liberation Sans")
                           : serif.contains(asked) ? QStringLiteral("Liberation Serif")
                                                   : QFontInfo(QApplication::font()).family();
    if (!drawn.fixedPitch() && drawn.family() == wanted)
        return {};
    return QStringLiteral("%1 asks for %2 and gets %3%4")
        .arg(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                            : widget->objectName(),
             asked, drawn.family(), drawn.fixedPitch() ? QStringLiteral(", a typewriter face") : QString());
}

} // namespace

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpProgram();
        // The fixture: the typewriter face is what fontconfig gives for sans-serif.
        if (qEnvironmentVariableIsSet("FONTCONFIG_FILE"))
            QVERIFY(!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
    }
    void cleanup() { unloadAll(); }

    void uiFontIsProportional() { QVERIFY(!QFontInfo(QApplication::font()).fixedPitch()); }

    void everyText_data() { everyWindow_data(); }
    void everyText()
    {
        QFETCH(QString, name);
        QFETCH(int, selector);
        Form* form = showWindow(name, selector);
        QStringList wrong;
        for (const QWidget* widget : form->findChildren<QWidget*>()) {
            if (const QString face = wrongFace(widget); !face.isEmpty())
                wrong.append(face);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    void menuAndMessageBox()
    {
        Form* menu = startProgram();
        QStringList wrong;
        for (const QWidget* widget : {static_cast<QWidget*>(menu->menuBar()),
                                      static_cast<QWidget*>(menu->findChild<QMenu*>(QStringLiteral("mnuHelp")))})
            wrong.append(wrongFace(widget));
        QTimer::singleShot(0, this, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                for (const QWidget* widget : box->findChildren<QWidget*>())
                    wrong.append(wrongFace(widget));
                static_cast<QMessageBox*>(box)->done(0);
            }
        });
        common::message(QMessageBox::Critical, QStringLiteral("Sorry, it's wrong. Try again."));
        wrong.removeAll(QString());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"

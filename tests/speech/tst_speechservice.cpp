// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/random.h"
#include "speech/desktopvoice.h"
#include "speech/readaloud.h"
#include "support/scriptedrandom.h"
#include "support/uitest.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextToSpeech>

using namespace uitest;

// Read aloud through the desktop's own speech service, which run-with-speechd.sh starts for the
// test: the engine finds a Hungarian voice and speaks the solution of exercise 1.
class TestSpeechService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { m_watch.arm(); }
    void cleanup() { finishQuietly(m_watch); }

    void speaksTheSolution();
    void serviceThatDoesNotAnswer();

private:
    ModalWatcher m_watch;
    QPointer<speech::DesktopVoice> m_voice;
};

void TestSpeechService::initTestCase()
{
    setUpProgram();
    speech::ReadAloud::instance().setVoiceFactory([this](QObject* parent) {
        m_voice = new speech::DesktopVoice(parent);
        return m_voice.data();
    });
}

void TestSpeechService::speaksTheSolution()
{
    common::setRandomSource(testsupport::ScriptedRandom::cycling({testsupport::rFor(24, 1, 35)})); // újságíró
    Form* form = showWindow(QStringLiteral("tevu1"), 0);
    auto* item = form->findChild<QAction*>(QStringLiteral("mnuSpeak"));
    item->trigger();
    QVERIFY(m_voice);
    // Connecting to the service takes a while; the window stays usable meanwhile.
    QVERIFY(item->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(speech::ReadAloud::instance().availability() != speech::Availability::Unknown, 30000);
    QCOMPARE(speech::ReadAloud::instance().availability(), speech::Availability::Ready);
    QCOMPARE(m_voice->voiceLocale().language(), QLocale::Hungarian);
    qInfo("voice: %s (%s)", qPrintable(m_voice->voiceName()), qPrintable(m_voice->voiceLocale().name()));

    QSignalSpy states(m_voice.data(), &speech::DesktopVoice::engineStateChanged);
    click(form->control<QPushButton>(QStringLiteral("Command1")));
    click(form->control<QPushButton>(QStringLiteral("Command12")));
    QCOMPARE(m_watch.take().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(
        std::any_of(states.cbegin(), states.cend(),
                    [](const QList<QVariant>& state) { return state.at(0).toInt() == QTextToSpeech::Speaking; }),
        15000);
}

// A speech service that cannot be reached: Read aloud is greyed out and names the package, and
// the exercise goes on.
void TestSpeechService::serviceThatDoesNotAnswer()
{
    speech::ReadAloud::instance().reset();
    qputenv("SPEECHD_ADDRESS", "unix_socket:/nonexistent/speechd.sock");
    Form* form = showWindow(QStringLiteral("tevu1"), 0);
    auto* item = form->findChild<QAction*>(QStringLiteral("mnuSpeak"));
    item->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!item->isEnabled(), 30000);
    qunsetenv("SPEECHD_ADDRESS");
    QVERIFY(!item->isChecked());
    QCOMPARE(speech::ReadAloud::instance().availability(), speech::Availability::NoService);
    QVERIFY(item->statusTip().endsWith(QStringLiteral("install the package speech-dispatcher.")));
    click(form->control<QPushButton>(QStringLiteral("Command1")));
    QVERIFY(!form->control<TextBox>(QStringLiteral("Text1"))->text().isEmpty());
}

QTEST_MAIN(TestSpeechService)
#include "tst_speechservice.moc"

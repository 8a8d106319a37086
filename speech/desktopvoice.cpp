// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/desktopvoice.h"

#include <QTextToSpeech>
#include <QVoice>

namespace speech {

// The engine, in the voice's thread.
class DesktopSpeaker : public QObject
{
    Q_OBJECT

public:
    void open(const QLocale& locale)
    {
        if (!QTextToSpeech::availableEngines().contains(engineName)) {
            emit opened(Availability::NoEngine);
            return;
        }
        m_engine = new QTextToSpeech(engineName, this);
        if (m_engine->state() == QTextToSpeech::Error) {
            emit opened(Availability::NoService);
            return;
        }
        connect(m_engine, &QTextToSpeech::stateChanged, this,
                [this](QTextToSpeech::State state) { emit stateChanged(int(state)); });
        // Another language's voice would read Hungarian with its own sounds: only a voice of the
        // language asked for will do, whatever the engine falls back to.
        m_engine->setLocale(locale);
        QList<QVoice> voices;
        for (const QVoice& voice : m_engine->availableVoices()) {
            if (voice.locale().language() == locale.language())
                voices.append(voice);
        }
        if (m_engine->locale().language() != locale.language() || voices.isEmpty()) {
            emit opened(Availability::NoVoice);
            return;
        }
        if (!voices.contains(m_engine->voice()))
            m_engine->setVoice(voices.constFirst());
        emit chose(m_engine->voice().name(), m_engine->voice().locale());
        m_ready = true;
        emit opened(Availability::Ready);
    }

    void say(const QString& text)
    {
        if (!m_ready)
            return;
        if (m_engine->state() == QTextToSpeech::Speaking)
            m_engine->stop(QTextToSpeech::BoundaryHint::Immediate);
        if (!text.isEmpty())
            m_engine->say(text);
    }

signals:
    void opened(speech::Availability availability);
    void chose(const QString& name, const QLocale& locale);
    void stateChanged(int state);

private:
    static inline const QString engineName = QStringLiteral("speechd");
    QTextToSpeech* m_engine = nullptr;
    bool m_ready = false;
};

DesktopVoice::DesktopVoice(QObject* parent) : Voice(parent), m_thread(new QThread)
{
    m_thread->setObjectName(QStringLiteral("speech"));
}

DesktopVoice::~DesktopVoice()
{
    // The voice ends with the program. A speech service that does not answer must not keep the
    // program from ending: after a while the thread is left to end with the process.
    m_thread->quit();
    if (m_thread->wait(QDeadlineTimer(3000)))
        delete m_thread;
}

void DesktopVoice::open(const QLocale& locale)
{
    if (m_speaker)
        return;
    m_speaker = new DesktopSpeaker;
    m_speaker->moveToThread(m_thread);
    // The engine is made and ended in its own thread.
    connect(m_thread, &QThread::finished, m_speaker, &QObject::deleteLater);
    connect(m_speaker, &DesktopSpeaker::chose, this, [this](const QString& name, const QLocale& locale) {
        m_voiceName = name;
        m_voiceLocale = locale;
    });
    connect(m_speaker, &DesktopSpeaker::opened, this, &Voice::opened);
    connect(m_speaker, &DesktopSpeaker::stateChanged, this, [this](int state) {
        m_engineState = state;
        emit engineStateChanged(state);
    });
    m_thread->start();
    QMetaObject::invokeMethod(m_speaker, [speaker = m_speaker, locale] { speaker->open(locale); });
}

void DesktopVoice::say(const QString& text)
{
    if (m_speaker)
        QMetaObject::invokeMethod(m_speaker, [speaker = m_speaker, text] { speaker->say(text); });
}

Voice* desktopVoice(QObject* parent)
{
    return new DesktopVoice(parent);
}

} // namespace speech

#include "desktopvoice.moc"

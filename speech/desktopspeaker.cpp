// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The speech engine, a module of its own that the program loads only when Read aloud is first
// switched on: Qt's TextToSpeech and its speech-dispatcher engine cost a start-up nothing until
// then. The program talks to it through its signals and slots by name (DesktopVoice).

#include "speech/availability.h"

#include <QLocale>
#include <QObject>
#include <QTextToSpeech>
#include <QVoice>

namespace {

class DesktopSpeaker : public QObject
{
    Q_OBJECT

public slots:
    void open(const QLocale& locale)
    {
        if (!QTextToSpeech::availableEngines().contains(engineName)) {
            emit opened(int(speech::Availability::NoEngine));
            return;
        }
        m_engine = new QTextToSpeech(engineName, this);
        if (m_engine->state() == QTextToSpeech::Error) {
            emit opened(int(speech::Availability::NoService));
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
            emit opened(int(speech::Availability::NoVoice));
            return;
        }
        if (!voices.contains(m_engine->voice()))
            m_engine->setVoice(voices.constFirst());
        emit chose(m_engine->voice().name(), m_engine->voice().locale());
        m_ready = true;
        emit opened(int(speech::Availability::Ready));
    }

    // Stops what is being said, then says the text; an empty text only stops.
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
    void opened(int availability);
    void chose(const QString& name, const QLocale& locale);
    void stateChanged(int state);

private:
    static inline const QString engineName = QStringLiteral("speechd");
    QTextToSpeech* m_engine = nullptr;
    bool m_ready = false;
};

} // namespace

// A new engine, not yet opened, with no parent.
extern "C" Q_DECL_EXPORT QObject* vimbo_speech_speaker()
{
    return new DesktopSpeaker;
}

#include "desktopspeaker.moc"

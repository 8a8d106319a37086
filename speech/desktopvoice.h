// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "speech/voice.h"

#include <QThread>

namespace speech {

// The desktop's speech service (speech-dispatcher) through Qt's TextToSpeech, in the module
// vimbo-speechd, which is loaded only when the voice is opened. Connecting to the service may
// start it, which takes seconds, so the engine lives in a thread of its own and the windows never
// wait for it.
class DesktopVoice : public Voice
{
    Q_OBJECT

public:
    explicit DesktopVoice(QObject* parent = nullptr);
    ~DesktopVoice() override;

    void open(const QLocale& locale) override;
    void say(const QString& text) override;

    // Where the module is looked for: in lib/vimbo/speech beside the program's folder, as
    // installed, and below it, as in the build tree.
    static QStringList modulePaths();

    // The voice chosen once Ready, and the engine's last state, as QTextToSpeech gives it
    // (Ready, Speaking, ...); for tests.
    const QString& voiceName() const { return m_voiceName; }
    const QLocale& voiceLocale() const { return m_voiceLocale; }
    int engineState() const { return m_engineState; }

signals:
    void engineStateChanged(int state);

private slots:
    void speakerOpened(int availability);
    void speakerChose(const QString& name, const QLocale& locale);
    void speakerStateChanged(int state);

private:
    QThread* m_thread;
    QObject* m_speaker = nullptr;
    bool m_opening = false;
    QString m_voiceName;
    QLocale m_voiceLocale;
    int m_engineState = 0;
};

// The program's voice, for ReadAloud::setVoiceFactory.
Voice* desktopVoice(QObject* parent);

} // namespace speech

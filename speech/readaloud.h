// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "speech/voice.h"

#include <QPointer>

namespace speech {

// Read aloud, for the whole run of the program: off when the program starts, switched in any
// exercise window for every window, never stored. The voice is made only when Read aloud is
// first switched on; once it has said it cannot speak Hungarian, Read aloud stays off for the
// rest of the run.
class ReadAloud : public QObject
{
    Q_OBJECT

public:
    static ReadAloud& instance();
    // The language asked of the voice: Hungarian, as spoken in Hungary.
    static QLocale language();

    // The voice that Read aloud makes when it is first switched on; without one, Read aloud is
    // not available.
    void setVoiceFactory(VoiceFactory factory);

    bool isOn() const { return m_on; }
    Availability availability() const { return m_availability; }
    // False once the voice has said that it cannot speak Hungarian.
    bool canBeSwitchedOn() const;
    void setOn(bool on);

    // Says `text` while Read aloud is on, stopping what was being said; a text given while the
    // voice is still opening is said once it is ready, the last one only.
    void say(const QString& text);

    // Back to the state of a program just started, the voice gone (for tests).
    void reset();

signals:
    // The switch, or whether it can be switched on, has changed.
    void changed();

private:
    ReadAloud() = default;
    void voiceOpened(Availability availability);

    VoiceFactory m_factory;
    QPointer<Voice> m_voice;
    Availability m_availability = Availability::Unknown;
    bool m_on = false;
    QString m_pending;
};

} // namespace speech

// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/readaloud.h"

#include <QCoreApplication>

namespace speech {

// Keeps the switch for reading aloud and hands texts to a voice that is made on demand. The first
// setOn(true) makes the voice, connects it and opens it; the answer arrives in voiceOpened(),
// which either says the waiting text or turns the switch off. Until then the availability stays
// Unknown, and say() stores the newest text in m_pending instead of speaking it.
QString unavailableReason(Availability availability)
{
    switch (availability) {
    case Availability::Unknown:
    case Availability::Ready:
        return {};
    case Availability::NoEngine:
        return QStringLiteral("Read aloud needs Qt's engine for the desktop's speech service: install the package "
                              "qt6-speech-speechd-plugin.");
    case Availability::NoService:
        return QStringLiteral("Read aloud needs the desktop's speech service, which does not answer: install the "
                              "package speech-dispatcher.");
    case Availability::NoVoice:
        return QStringLiteral("Read aloud needs a Hungarian voice: install the package speech-dispatcher-espeak-ng.");
    }
    return {};
}

ReadAloud& ReadAloud::instance()
{
    static ReadAloud readAloud;
    return readAloud;
}

QLocale ReadAloud::language()
{
    return QLocale(QLocale::Hungarian, QLocale::Hungary);
}

void ReadAloud::setVoiceFactory(VoiceFactory factory)
{
    m_factory = std::move(factory);
}

bool ReadAloud::canBeSwitchedOn() const
{
    return m_availability == Availability::Unknown || m_availability == Availability::Ready;
}

void ReadAloud::setOn(bool on)
{
    // A refused request is treated as off, so it returns below without changed() if the switch is
    // off already.
    if (on && !canBeSwitchedOn())
        on = false;
    if (on == m_on)
        return;
    m_on = on;
    m_pending.clear();
    // Switching off and on again while the voice is still opening finds m_voice set, so no second
    // voice is made.
    if (m_on && !m_voice && m_availability == Availability::Unknown) {
        // The voice lives as long as the application, which ends the engine with it.
        m_voice = m_factory ? m_factory(QCoreApplication::instance()) : nullptr;
        if (!m_voice) {
            voiceOpened(Availability::NoEngine);
            return;
        }
        // Connected before open(), because a voice may answer from inside that call and the answer
        // would be missed.
        connect(m_voice, &Voice::opened, this, &ReadAloud::voiceOpened);
        m_voice->open(language());
    } else if (!m_on && m_voice && m_availability == Availability::Ready) {
        m_voice->say(QString()); // switched off: what was being said stops
    }
    emit changed();
}

void ReadAloud::say(const QString& text)
{
    if (!m_on || text.isEmpty())
        return;
    if (m_availability == Availability::Ready && m_voice)
        m_voice->say(text);
    else
        m_pending = text;
}

void ReadAloud::voiceOpened(Availability availability)
{
    m_availability = availability;
    if (availability != Availability::Ready) {
        m_on = false;
        m_pending.clear();
    } else if (m_on && !m_pending.isEmpty() && m_voice) {
        // Empties m_pending as it is read, so a later opened() cannot say the same text twice.
        m_voice->say(std::exchange(m_pending, QString()));
    }
    emit changed();
}

// The factory is kept, so the next setOn(true) makes a new voice from it.
void ReadAloud::reset()
{
    delete m_voice.data();
    m_voice = nullptr;
    m_availability = Availability::Unknown;
    m_on = false;
    m_pending.clear();
    emit changed();
}

} // namespace speech

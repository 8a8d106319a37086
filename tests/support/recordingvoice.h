// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "speech/readaloud.h"

#include <QStringList>

// A voice that records what it is asked to say, in place of the desktop's speech service. It
// answers open() at once with the availability it is given, or, when `deferred`, only when the
// test calls answer().
class RecordingVoice : public speech::Voice
{
    Q_OBJECT

public:
    RecordingVoice(speech::Availability availability, bool deferred, QObject* parent)
        : speech::Voice(parent), m_availability(availability), m_deferred(deferred)
    {
    }

    void open(const QLocale& locale) override
    {
        locales.append(locale);
        if (!m_deferred)
            answer();
    }
    void say(const QString& text) override { said.append(text); }
    void answer() { emit opened(m_availability); }

    QList<QLocale> locales;
    QStringList said; // an empty text stops what was being said

private:
    speech::Availability m_availability;
    bool m_deferred;
};

// Installs recording voices as the voices of Read aloud, back to a program just started; the
// voice made last, and how many have been made.
struct RecordingVoices
{
    void install(speech::Availability availability = speech::Availability::Ready, bool deferred = false)
    {
        made = 0;
        last = nullptr;
        speech::ReadAloud::instance().reset();
        speech::ReadAloud::instance().setVoiceFactory([this, availability, deferred](QObject* parent) {
            ++made;
            last = new RecordingVoice(availability, deferred, parent);
            return last;
        });
    }
    void uninstall()
    {
        speech::ReadAloud::instance().reset();
        speech::ReadAloud::instance().setVoiceFactory({});
        last = nullptr;
    }
    // What the voice was asked to say since the last call, stops left out.
    QStringList take()
    {
        QStringList texts;
        if (last) {
            for (const QString& text : std::exchange(last->said, {}))
                if (!text.isEmpty())
                    texts.append(text);
        }
        return texts;
    }

    int made = 0;
    RecordingVoice* last = nullptr;
};

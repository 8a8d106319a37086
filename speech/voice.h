// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "speech/availability.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <functional>

// The seam between the windows and a speech engine: the windows say texts through ReadAloud,
// which says them through a Voice. The program's voice is the desktop's speech service; window
// tests put a recording voice in its place.
namespace speech {

class Voice : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts the engine for `locale` and answers with opened(), now or later; it never keeps
    // the caller waiting for the engine.
    virtual void open(const QLocale& locale) = 0;
    // Stops whatever is being said and says `text`; an empty text only stops.
    virtual void say(const QString& text) = 0;

signals:
    void opened(speech::Availability availability);
};

// Makes the voice of the program; the voice is a child of `parent`.
using VoiceFactory = std::function<Voice*(QObject* parent)>;

} // namespace speech

// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/desktopvoice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLibrary>

namespace speech {
namespace {

const QString moduleName = QStringLiteral("vimbo-speechd.so");

// The engine of the module, or nullptr when the module or Qt's TextToSpeech is missing.
QObject* loadSpeaker()
{
    for (const QString& path : DesktopVoice::modulePaths()) {
        QLibrary module(path);
        if (!module.load())
            continue;
        using Make = QObject* (*)();
        if (const auto make = reinterpret_cast<Make>(module.resolve("vimbo_speech_speaker")))
            return make();
    }
    return nullptr;
}

} // namespace

DesktopVoice::DesktopVoice(QObject* parent) : Voice(parent), m_thread(new QThread)
{
    m_thread->setObjectName(QStringLiteral("speech"));
}

DesktopVoice::~DesktopVoice()
{
    // The voice ends with the program: the engine is ended in its own thread, which then stops.
    // A speech service that does not answer must not keep the program from ending: after a
    // while the thread is left to end with the process.
    if (m_speaker) {
        QMetaObject::invokeMethod(m_speaker, [speaker = m_speaker] {
            delete speaker;
            QThread::currentThread()->quit();
        });
    }
    if (m_thread->wait(QDeadlineTimer(3000)))
        delete m_thread;
}

QStringList DesktopVoice::modulePaths()
{
    const QString here = QCoreApplication::applicationDirPath();
    return {here + QStringLiteral("/../lib/vimbo/speech/") + moduleName,
            here + QStringLiteral("/lib/vimbo/speech/") + moduleName};
}

void DesktopVoice::open(const QLocale& locale)
{
    if (m_opening)
        return;
    m_opening = true;
    m_speaker = loadSpeaker();
    if (!m_speaker) {
        emit opened(Availability::NoEngine);
        return;
    }
    m_speaker->moveToThread(m_thread);
    connect(m_speaker, SIGNAL(opened(int)), this, SLOT(speakerOpened(int)));
    connect(m_speaker, SIGNAL(chose(QString, QLocale)), this, SLOT(speakerChose(QString, QLocale)));
    connect(m_speaker, SIGNAL(stateChanged(int)), this, SLOT(speakerStateChanged(int)));
    m_thread->start();
    QMetaObject::invokeMethod(m_speaker, "open", Qt::QueuedConnection, Q_ARG(QLocale, locale));
}

void DesktopVoice::say(const QString& text)
{
    if (m_speaker)
        QMetaObject::invokeMethod(m_speaker, "say", Qt::QueuedConnection, Q_ARG(QString, text));
}

void DesktopVoice::speakerOpened(int availability)
{
    emit opened(Availability(availability));
}

void DesktopVoice::speakerChose(const QString& name, const QLocale& locale)
{
    m_voiceName = name;
    m_voiceLocale = locale;
}

void DesktopVoice::speakerStateChanged(int state)
{
    m_engineState = state;
    emit engineStateChanged(state);
}

Voice* desktopVoice(QObject* parent)
{
    return new DesktopVoice(parent);
}

} // namespace speech

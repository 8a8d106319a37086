// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "app/fonts.h"
#include "app/registry.h"
#include "common/desktop.h"
#include "speech/desktopvoice.h"
#include "speech/readaloud.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    commandline::nameProgram();
    if (const std::optional<int> answered = commandline::answerWithoutWindows(argc, argv))
        return *answered;
    desktop::choosePlatform();
    QApplication app(argc, argv);
    if (const std::optional<int> refused = commandline::refuseLeftovers(QApplication::arguments()))
        return *refused;
    fonts::setUpLook();
    registry::addProgramWindows();
    // The speech engine is made only when Read aloud is first switched on.
    speech::ReadAloud::instance().setVoiceFactory(speech::desktopVoice);
    if (commandline::readAloudAsked(QApplication::arguments()))
        speech::ReadAloud::instance().setOn(true);
    registry::show(QStringLiteral("alap"));
    return QApplication::exec();
}

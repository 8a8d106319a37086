// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "app/fonts.h"
#include "app/registry.h"
#include "app/startup.h"
#include "common/desktop.h"
#include "speech/desktopvoice.h"
#include "speech/readaloud.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    commandline::nameProgram();
    if (const std::optional<int> answered =
            commandline::answerWithoutWindows(argc, argv, startup::missingDisplay(argc, argv).has_value()))
        return *answered;
    if (const std::optional<int> refused = startup::refuseHopelessStart(argc, argv))
        return *refused;
    startup::leaveDesktopServices();
    desktop::choosePlatform();
    // The menus belong inside their windows, whose sizes count them: none goes to a global menu.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    startup::watchPlatformStart();
    QApplication app(argc, argv);
    startup::platformStarted();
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

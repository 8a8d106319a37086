// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

namespace {

// The options of the program itself; Qt's own options are not among them, so a parse before Qt
// has taken those reports them as unknown, and only the parse of what Qt left can refuse them.
struct Options
{
    QCommandLineParser parser;
    // Qt's own help option would also offer --help-all, whose list of Qt's options needs the
    // application with its platform; the plain help says where those options are described.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                            QStringLiteral("Displays this help.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Displays version information.")};

    Options()
    {
        parser.addOption(help);
        parser.addOption(version);
        parser.setApplicationDescription(
            QStringLiteral("Typed drills for learners of Hungarian: six exercises of one lesson of a course book.\n"
                           "Qt's own options, such as -platform NAME, -style NAME and -reverse, are taken as well\n"
                           "(see the manual page)."));
        // Qt's options begin with a single dash (-platform, -style, -reverse), so a single dash
        // starts one long name rather than a row of one-letter options.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    }
};

void write(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

namespace commandline {

void nameProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("vimbo"));
    // The desktop entry the windows belong to: a Wayland compositor takes it as the app_id, and
    // an X11 desktop matches the windows' class (the program's name) with its StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vimbo.Vimbo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VIMBO_VERSION));
}

QString versionText()
{
    return QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() +
           QStringLiteral("\n"
                          "Copyright (C) 2026 The Vimbo! developers\n"
                          "License GPL-3.0-or-later: GNU GPL version 3 or later "
                          "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n");
}

std::optional<int> answerWithoutWindows(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    Options options;
    options.parser.parse(arguments); // what it does not know may be Qt's: judged once Qt has taken its own
    if (!options.parser.isSet(options.help) && !options.parser.isSet(options.version))
        return std::nullopt;

    // A core application gives the usage line the program's name, and needs no display.
    QCoreApplication app(argc, argv);
    if (options.parser.isSet(options.version))
        write(stdout, versionText());
    else
        write(stdout, options.parser.helpText());
    return 0;
}

std::optional<int> refuseLeftovers(const QStringList& arguments)
{
    Options options;
    QString error;
    if (!options.parser.parse(arguments))
        error = options.parser.errorText();
    else if (!options.parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '%1'.").arg(options.parser.positionalArguments().constFirst());
    if (error.isEmpty())
        return std::nullopt;
    write(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") + error + QStringLiteral("\n\n") +
                      options.parser.helpText());
    return 1;
}

} // namespace commandline

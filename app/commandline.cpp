// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include <QApplication>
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
    QCommandLineOption help = parser.addHelpOption(); // also --help-all, which lists Qt's options
    QCommandLineOption question{QStringLiteral("?"), QStringLiteral("Displays this help.")}; // as -h
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Displays version information.")};
    QCommandLineOption readAloud{QStringLiteral("read-aloud"),
                                 QStringLiteral("Starts with Read aloud on: the exercises say their Hungarian through "
                                                "the desktop's speech service (F5 says the item on show again).")};

    Options()
    {
        question.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(question);
        parser.addOption(version);
        parser.addOption(readAloud);
        parser.setApplicationDescription(
            QStringLiteral("Typed drills for learners of Hungarian: six exercises of one lesson of a course book.\n"
                           "Qt's own options, such as -platform NAME, -style NAME and -reverse, are taken as well\n"
                           "(see --help-all and the manual page)."));
        // Qt's options begin with a single dash (-platform, -style, -reverse), so a single dash
        // starts one long name rather than a row of one-letter options.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    }

    bool helpAll() const { return parser.isSet(QStringLiteral("help-all")); }
    bool plainHelp() const { return !helpAll() && (parser.isSet(help) || parser.isSet(question)); }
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

std::optional<int> answerWithoutWindows(int argc, char* argv[], bool displayMissing)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    Options options;
    // What it does not know may be Qt's: judged once Qt has taken its own.
    const bool leftovers = !options.parser.parse(arguments) || !options.parser.positionalArguments().isEmpty();
    if (options.plainHelp() || (!options.helpAll() && options.parser.isSet(options.version))) {
        // A core application gives the usage line the program's name, and needs no display.
        QCoreApplication app(argc, argv);
        write(stdout, options.parser.isSet(options.version) ? versionText() : options.parser.helpText());
        return 0;
    }
    if (!options.helpAll() && !(leftovers && displayMissing))
        return std::nullopt;

    // Qt's own options, to list or to set apart from unknown ones, are known to an application
    // with a platform; the offscreen one needs no display.
    QList<QByteArray> offscreenArguments;
    for (int i = 0; i < argc; ++i)
        offscreenArguments.append(argv[i]);
    offscreenArguments << QByteArrayLiteral("-platform") << QByteArrayLiteral("offscreen");
    QList<char*> offscreenArgv;
    for (QByteArray& argument : offscreenArguments)
        offscreenArgv.append(argument.data());
    int offscreenArgc = int(offscreenArgv.size());
    offscreenArgv.append(nullptr);
    QApplication app(offscreenArgc, offscreenArgv.data());
    if (const std::optional<int> refused = refuseLeftovers(QApplication::arguments()))
        return refused;
    if (!options.helpAll())
        return std::nullopt;     // only Qt's options: the start goes on, and finds no display
    options.parser.process(app); // shows the help with Qt's options, and exits
    return 0;
}

bool readAloudAsked(const QStringList& arguments)
{
    Options options;
    options.parser.parse(arguments);
    return options.parser.isSet(options.readAloud);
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

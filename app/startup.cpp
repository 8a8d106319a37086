// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "common/desktop.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <xcb/xcb.h>

namespace {

int refuse(const QString& why)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(why));
    return 1;
}

// The address of the AT-SPI bus that the desktop's bus launcher puts on the X server's root
// window, for programs that have no session bus to ask; empty when there is none.
QByteArray accessibilityBusOnRootWindow()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    QByteArray address;
    if (!xcb_connection_has_error(connection)) {
        static const char name[] = "AT_SPI_BUS";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        if (atom && atom->atom != XCB_ATOM_NONE && screen) {
            xcb_get_property_reply_t* property = xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, screen->root, atom->atom, XCB_ATOM_STRING, 0, 1024),
                nullptr);
            if (property && property->format == 8)
                address = QByteArray(static_cast<const char*>(xcb_get_property_value(property)),
                                     xcb_get_property_value_length(property));
            std::free(property);
        }
        std::free(atom);
    }
    xcb_disconnect(connection);
    return address;
}

QtMessageHandler qtHandler = nullptr;
QString platformReason;

void watchMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The platform plugins say why they could not start (qt.qpa.xcb: "could not connect to
    // display :5"); Qt's closing message then only says that none could.
    if (type == QtFatalMsg) {
        refuse(QStringLiteral("cannot connect to a display (%1)")
                   .arg(platformReason.isEmpty() ? QStringLiteral("no platform could be started") : platformReason));
        std::_Exit(1);
    }
    const QLatin1StringView category(context.category ? context.category : "");
    const bool fromPlatform = category.startsWith(QLatin1StringView("qt.qpa.")) && category != "qt.qpa.plugin";
    if (platformReason.isEmpty() && ((type == QtWarningMsg && fromPlatform) || type == QtCriticalMsg))
        platformReason = message;
    if (qtHandler)
        qtHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

namespace startup {

std::optional<QString> missingDisplay(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return desktop::missingDisplay(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"),
                                   arguments);
}

std::optional<int> refuseHopelessStart(int argc, char* argv[])
{
    if (const std::optional<QString> missing = missingDisplay(argc, argv))
        return refuse(*missing);
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        if (const std::optional<QString> shortfall = desktop::addressSpaceShortfall(limit.rlim_cur))
            return refuse(*shortfall);
    }
    return std::nullopt;
}

void leaveDesktopServices()
{
    // Qt would connect to the session manager named here, over TCP if it says so, only to be
    // told about a session the program does not save.
    qunsetenv("SESSION_MANAGER");
    if (!qgetenv("DBUS_SESSION_BUS_ADDRESS").trimmed().isEmpty())
        return;
    // Qt looks for the screen reader's bus on the root window only after it has reached a
    // session bus; without one, it is given the address itself.
    if (qgetenv("AT_SPI_BUS_ADDRESS").isEmpty() && !qgetenv("DISPLAY").isEmpty()) {
        const QByteArray address = accessibilityBusOnRootWindow();
        if (!address.isEmpty())
            qputenv("AT_SPI_BUS_ADDRESS", address);
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void watchPlatformStart()
{
    platformReason.clear();
    qtHandler = qInstallMessageHandler(watchMessage);
}

void platformStarted()
{
    qInstallMessageHandler(qtHandler);
}

} // namespace startup

#include "app/fonts.h"
#include "app/registry.h"
#include "common/desktop.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    desktop::choosePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vimbo"));
    fonts::setUpLook();
    registry::addProgramWindows();
    registry::show(QStringLiteral("alap"));
    return QApplication::exec();
}

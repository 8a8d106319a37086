#include <QString>
#include <QtWidgets/QWidget>

QString layeringTitle(const QWidget& widget)
{
    return widget.windowTitle();
}

#include "common/feedback.h"

#include "common/values.h"

#include <QApplication>

namespace common {
namespace {
std::function<void()>& beepListener()
{
    static std::function<void()> listener;
    return listener;
}
} // namespace

void message(QMessageBox::Icon icon, const QString& text, const QString& title)
{
    QMessageBox box(icon, title.isNull() ? apptitle : title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("message"));
    box.exec();
}

void beep()
{
    QApplication::beep();
    if (beepListener())
        beepListener()();
}

void setBeepListener(std::function<void()> listener)
{
    beepListener() = std::move(listener);
}

} // namespace common

#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

// Every message box and every beep of the program goes through these two functions.
namespace common {

// A modal box with the icon, title and text given and a single OK button. The title defaults
// to apptitle.
void message(QMessageBox::Icon icon, const QString& text, const QString& title = {});

// The system beep.
void beep();

// Lets a test hear the beeps; the listener is called after each one.
void setBeepListener(std::function<void()> listener);

} // namespace common

// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/registry.h"

#include "app/feedback.h"
#include "app/form.h"
#include "common/values.h"

#include <QApplication>
#include <QHash>
#include <QPointer>

namespace registry {
namespace {

struct Registry
{
    QHash<QString, Factory> factories;
    QHash<QString, QPointer<Form>> loaded;
};

Registry& instance()
{
    static Registry registry;
    return registry;
}

// Blocks the signals of every object below `object`.
void silence(const QObject* object)
{
    for (QObject* child : object->children()) {
        child->blockSignals(true);
        silence(child);
    }
}

} // namespace

void add(const QString& name, Factory factory)
{
    instance().factories.insert(name, std::move(factory));
}

Form* find(const QString& name)
{
    return instance().loaded.value(name).data();
}

Form* show(const QString& name)
{
    Registry& r = instance();
    Form* form = find(name);
    if (!form) {
        const auto factory = r.factories.constFind(name);
        if (factory == r.factories.cend())
            return nullptr;
        form = (*factory)();
        r.loaded.insert(name, form);
        form->load();
        if (find(name) != form) // the load handler unloaded it again
            return nullptr;
        form->showForm();
    } else {
        form->showForm();
        form->raise();
        form->activateWindow();
    }
    return form;
}

void unload(Form* form)
{
    if (!form)
        return;
    Registry& r = instance();
    for (auto it = r.loaded.begin(); it != r.loaded.end(); ++it) {
        if (it.value() == form) {
            r.loaded.erase(it);
            break;
        }
    }
    // The window may be in the middle of one of its own handlers, or under a message box that one
    // of them shows: it goes at once from the screen and from the names, and is deleted once
    // control is back in the event loop with no box open. Hidden, it takes no keys or clicks; it
    // is not disabled as well, which would grey every control of a window about to go.
    form->hide();
    form->setObjectName(QString());
    // A click already on its way (an access key clicks its button a moment later) or a tick of a
    // timer reaches no handler of the unloaded window.
    silence(form);
    common::whenNoMessage([form = QPointer<Form>(form)] {
        if (form)
            form->deleteLater();
    });
    // The program ends when its last window has gone, whichever way it went.
    if (r.loaded.isEmpty())
        QCoreApplication::quit();
}

void unload(const QString& name)
{
    unload(find(name));
}

void open(Form* current, const QString& target, std::optional<short> selector)
{
    // While a message box is up the learner can click nothing; a click that still arrives (an
    // access key clicks its button a moment after the key) leaves the window where it is, for
    // the handler that showed the box is still at work on it.
    if (common::messageOpen())
        return;
    // The one place that writes the shared selector: what the target is told, else what the
    // current window leaves there.
    if (!selector && current)
        selector = current->selectorLeft();
    if (selector)
        common::selector = *selector;
    if (find(target) == current)
        return; // a window does not open itself anew
    if (current && find(current->objectName()) != current)
        return; // a window already unloaded opens nothing
    show(target);
    unload(current);
}

void restoreMinimised()
{
    const auto windows = instance().loaded;
    for (const auto& form : windows) {
        if (form && form->isMinimized())
            form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
    }
    // An open message box comes back above its window, with the keyboard.
    if (QWidget* box = QApplication::activeModalWidget(); box && box->isMinimized()) {
        box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
        box->raise();
        box->activateWindow();
    }
}

void endProgram()
{
    if (common::messageOpen())
        return;
    const auto windows = instance().loaded;
    for (const auto& form : windows)
        unload(form.data());
    QCoreApplication::quit();
}

} // namespace registry

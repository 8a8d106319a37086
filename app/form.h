// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/controls.h"

#include <QMainWindow>
#include <QPointer>
#include <optional>

class QPushButton;

// A window of the program: a client area of a fixed size in twips below an optional menu bar.
// The registry constructs it, runs load() and shows it; unloading destroys it.
class Form : public QMainWindow
{
    Q_OBJECT

public:
    Form(const QString& name, QSize clientTwips, quint32 background);
    ~Form() override;

    void setVisible(bool visible) override;

    QWidget* client() const { return m_client; }

    // The load handler: runs once, after construction and before the window is first shown.
    virtual void load() {}
    // How the window shows itself (the background window opens maximised).
    virtual void showForm() { show(); }
    // What the window leaves in the shared selector when it hands over to a window that is told
    // no exercise (see registry::open): nothing leaves the selector as it is. The window of
    // exercises 2 to 4 leaves its exercise, that of exercise 5 its current gap.
    virtual std::optional<short> selectorLeft() const { return std::nullopt; }

    // A control by its objectName, as tests and tools look for it. The windows keep their
    // controls in their own struct, filled as the rows are built.
    template <class T = QWidget>
    T* control(const QString& name) const
    {
        return m_client->findChild<T*>(name);
    }
    template <class T = QWidget>
    T* control(const char* name, int index) const
    {
        return control<T>(controlName(name, index));
    }

    // Moves the window, its frame included, to the middle of the screen without changing its
    // size. A window manager adds the frame only once the window is mapped; the window is
    // centred again when its frame becomes known or changes.
    void centerform();
    void setTopmost(bool topmost);
    bool isTopmost() const;

    // Enter in a box of the window presses this button, while it is enabled.
    void setDefaultButton(QPushButton* button) { m_defaultButton = button; }
    QPushButton* defaultButton() const { return m_defaultButton; }

    // Whether the window system's close box may close the window.
    void setClosable(bool closable);
    // Fixes the window's size to its client area and menu bar; call once all is built. Hidden
    // controls do not count, but for those the window shows later.
    void fixSize(std::initializer_list<const QWidget*> shownLater = {});

protected:
    // Builds the rows of the window into its client area while the window is constructed.
    ControlBuilder& builder() { return m_builder; }

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QWidget* m_client;
    bool m_centred = false;
    QSize m_centredFrame; // the outer size the window was last centred with
    ControlBuilder m_builder;
    QPushButton* m_defaultButton = nullptr;
    bool m_closable = true;
};

// Tells once that a window has come onto the screen (it is exposed), or that the time limit has
// passed without it, whichever comes first.
class ExposeWatcher : public QObject
{
    Q_OBJECT

public:
    ExposeWatcher(QWindow* window, int limitMs, QObject* parent);

signals:
    void exposed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish();

    QPointer<QWindow> m_window;
    bool m_done = false;
};

// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <chrono>

// A caret that the learner has left alone for a while stops blinking and stays shown, as GTK's
// carets do after their cursor-blink-timeout: an idle program does not wake up to blink. A key,
// a click or a change of focus in a window where a text box has had the focus sets it blinking
// again. It works through the desktop's own flash time (QStyleHints), which every text box and
// line edit of Qt follows, so the boxes themselves stay as Qt made them; it watches the input of
// those windows alone (their QWindow), not every event of the program.
class CaretRest : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds restAfter{10'000};

    // Starts watching the input of the box's window, once per window, and sets the carets
    // blinking; a text box calls it when it gets the focus, a key or a click.
    static void watch(QWidget* box);
    // The watcher of the running application, or nullptr before the first text box.
    static CaretRest* instance();

    bool isResting() const { return m_resting; }
    // What the quiet spell's end does: the carets stop blinking.
    void rest();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CaretRest(QObject* application);
    void wake();

    QList<QPointer<QWindow>> m_windows;

    QTimer m_quiet;
    bool m_resting = false;
};

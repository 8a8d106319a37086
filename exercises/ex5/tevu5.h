#pragma once

#include "app/exerciseframe.h"
#include "common/gapcontext.h"
#include "exercises/ex5/run.h"

class QComboBox;
class TextBox;

// Exercise 5: the restaurant story with sixteen verb gaps told by a chosen person.
class Tevu5 : public ExerciseWindow
{
    Q_OBJECT

public:
    Tevu5();
    void load() override;

    // In the current gap, replaces `what` by one space until it no longer occurs.
    void sp(const QString& what);
    // The right answer, the wrong answer, and the move on to the next open gap.
    void Oke();
    void Hiba();
    void dodo();

    const ex5::Tevu5Run& run() const { return m_run; }

protected:
    QWidget* focusBox() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Command1_Click(); // Start and Restart
    void Command2_Click(); // Next
    void Command4_Click(); // Solution
    void Combo1_Click();
    void Text1_GotFocus(int index);

    TextBox* gap(int index) const;
    void focusGap(int index);
    void setTabOrder();
    QList<common::TextPiece> story() const;
    void describeGaps();
    void describeGap(int index, bool right);

    ex5::Tevu5Run m_run;
    QComboBox* m_combo = nullptr;
    // Set while an event that picks an item of the list is being handled.
    bool m_listPick = false;
};

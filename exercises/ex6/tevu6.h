#pragma once

#include "app/exerciseframe.h"
#include "common/gapcontext.h"
#include "exercises/ex6/run.h"

class QPushButton;
class TextBox;

// Exercise 6: the reading text about meals with twenty-one gaps.
class Tevu6 : public ExerciseWindow
{
    Q_OBJECT

public:
    Tevu6();
    ~Tevu6() override;
    void load() override;

    const ex6::GapRun& run() const { return m_run; }

protected:
    QWidget* focusBox() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Command1_Click();
    void Command8_Click();
    void Command13_Click();
    bool Command9_GotFocus();
    void Text2_GotFocus(int gap);
    void Text2_Change();
    void Text2_KeyDown(int key);
    void Text2_LostFocus();
    void judgeIfChanged();
    void gapright();
    void gapwrong();
    void putPresets();
    void setGapBackground(TextBox* box);
    QList<common::TextPiece> readingText() const;
    void describeGaps();

    TextBox* gap(int index) const { return m_gaps[size_t(index)]; }
    static int tagOf(const QObject* box);

    ex6::GapRun m_run;
    std::array<TextBox*, ex6::gapCount> m_gaps{};
    QPushButton* m_start = nullptr;
    QPushButton* m_wrap = nullptr;
    TextBox* m_leaving = nullptr; // the gap whose focus moved to another control of the window
    bool m_judging = false;
};

// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The gap-filling exercises, driven by the input: exercise 5's and 6's runs as sequences of the
// window's steps (Start, a gap entered, a change, a judgement, a right answer, the end), the
// replacement that sees the learner's text, and what a screen reader hears of a gap. Whatever
// comes, a run counts each gap once, the context of a gap stays within its own stretch of text,
// and the replacement leaves no occurrence behind.
#include "common/gapcontext.h"
#include "exercises/ex5/run.h"
#include "exercises/ex6/run.h"
#include "fuzztext.h"

#include <QStringList>

namespace {

using fuzz::Input;

void driveTevu5(Input& in)
{
    ex5::Tevu5Run run(int(in.byte()) - 8);
    for (int step = 0; step < 200 && !in.done(); ++step) {
        switch (in.byte() % 6) {
        case 0:
            run.start();
            break;
        case 1:
            run.enterGap(int(in.byte()) - 8);
            break;
        case 2: {
            const int before = run.gapsdone();
            const bool wasOpen = run.isOpen(run.curgap());
            const bool last = run.gapright();
            fuzz::check(run.gapsdone() == before + (wasOpen ? 1 : 0), "exercise 5 counts a gap once", QString());
            fuzz::check(last == (wasOpen && run.gapsdone() == ex5::gapCount), "exercise 5 ends at its last gap",
                        QString());
            break;
        }
        case 3:
            run.pickPerson(in.byte() % 2 ? in.text() : QString::fromUtf8(ex5::personName(in.byte() % 3)));
            break;
        case 4: {
            const int gap = in.byte() % ex5::gapCount; // the window asks only of its own gaps
            const QString key = run.gapkey(gap);
            fuzz::check(run.isRight(gap, key), "a gap's key is right in it", key);
            break;
        }
        default:
            if (const std::optional<int> next = run.nextOpenGap())
                fuzz::check(run.isOpen(*next), "the next gap is open", QString());
            break;
        }
        int closed = 0;
        for (int gap = 0; gap < ex5::gapCount; ++gap)
            closed += run.state(gap) == ex5::GapState::Closed;
        fuzz::check(run.gapsdone() == closed, "exercise 5 counts exactly its closed gaps", QString());
        fuzz::check(run.curgap() >= 0 && run.curgap() < ex5::gapCount, "the current gap is a gap", QString());
    }
}

void driveTevu6(Input& in)
{
    int answerchanged = 0;
    ex6::GapRun run(answerchanged);
    for (int step = 0; step < 200 && !in.done(); ++step) {
        switch (in.byte() % 7) {
        case 0:
            run.start();
            break;
        case 1:
            run.enterGap(int(in.byte()) - 8);
            break;
        case 2:
            run.noteChange();
            break;
        case 3: {
            const bool judged = run.takeChange();
            fuzz::check(!judged || !run.takeChange(), "a change is judged once", QString());
            break;
        }
        case 4: {
            const int before = run.gapsdone();
            const bool wasOpen = run.isOpen(run.curgap());
            run.gapright();
            fuzz::check(run.gapsdone() == before + (wasOpen ? 1 : 0), "exercise 6 counts a gap once", QString());
            break;
        }
        case 5:
            if (run.complete())
                run.finish();
            break;
        default:
            fuzz::check(run.isRight(QStringLiteral("  ") + run.key(run.curgap()) + u' '), "a gap's key is right in it",
                        run.key(run.curgap()));
            break;
        }
        int open = 0;
        for (int gap = 0; gap < ex6::gapCount; ++gap)
            open += run.isOpen(gap);
        fuzz::check(run.gapsdone() == ex6::gapCount - open, "exercise 6 counts exactly its done gaps", QString());
        fuzz::check(run.complete() == (open == 0), "exercise 6 is complete when no gap is open", QString());
        if (const std::optional<int> target = run.wrapTarget())
            fuzz::check(run.isOpen(*target), "the wrap button goes to an open gap", QString());
        else
            fuzz::check(run.complete(), "the wrap button keeps the focus only in a complete run", QString());
    }
}

void driveSp(Input& in)
{
    const QString what = in.byte() % 2 ? in.text() : QString(1 + in.byte() % 3, u' ');
    const QString text = in.byte() % 2 ? in.units() : in.text();
    const QString done = ex5::sp(text, what);
    if (what.isEmpty() || what == QStringLiteral(" "))
        fuzz::check(done == text, "nothing to replace changes nothing", text, done);
    else
        fuzz::check(!done.contains(what), "no occurrence is left", text, done);
    fuzz::check(done.size() <= text.size(), "replacing never lengthens the text", text, done);
}

// Fixed pieces of marked words and gaps; the context of a gap holds only words of the pieces, a
// word broken over two pieces read whole, and the names of gaps it reaches past ("gap 3"), so
// no control's name can be read out.
void driveContext(Input& in)
{
    QList<common::TextPiece> pieces;
    const int count = 1 + in.byte() % 12;
    for (int i = 0; i < count; ++i) {
        if (in.byte() % 3 == 0)
            pieces.append({QString(), int(in.byte() % 8)});
        else
            pieces.append({in.byte() % 2 ? in.text() : QStringLiteral("w%1 x%1-").arg(i), -1});
    }
    const int gap = int(in.byte() % 10) - 1;
    const int wordsBefore = in.byte() % 8;
    const int wordsAfter = in.byte() % 8;
    const QString context = common::gapContext(pieces, gap, wordsBefore, wordsAfter);
    qsizetype at = -1;
    for (qsizetype i = 0; i < pieces.size() && at < 0; ++i)
        at = pieces[i].gap == gap && gap >= 0 ? i : -1;
    if (at < 0) {
        fuzz::check(context.isEmpty(), "a gap not in the text has no context", context);
        return;
    }
    // The words the context may hold: those of the pieces, each piece's last word joined to the
    // next piece's first, and the gaps' names.
    QStringList known{QStringLiteral("…"), QStringLiteral("gap")};
    QString previousLast;
    for (const common::TextPiece& piece : pieces) {
        if (piece.gap >= 0) {
            known.append(QString::number(piece.gap + 1));
            previousLast.clear();
            continue;
        }
        const QStringList words = piece.text.simplified().split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        known.append(words);
        const bool broken = previousLast.size() >= 2 && previousLast.endsWith(u'-') &&
                            previousLast.at(previousLast.size() - 2).isLetter() && words.first().at(0).isLower();
        const QString whole = broken ? previousLast.chopped(1) + words.first() : QString();
        if (broken)
            known.append(whole);
        previousLast = broken && words.size() == 1 ? whole : words.last();
    }
    const QStringList words = context.split(u' ', Qt::SkipEmptyParts);
    fuzz::check(words.count(QStringLiteral("…")) >= 1, "the gap itself is read as an ellipsis", context);
    fuzz::check(words.size() <= wordsBefore + 1 + wordsAfter, "the context keeps to its words", context);
    for (const QString& word : words)
        fuzz::check(known.contains(word), "the context holds only words of the text and gaps' names", word, context);
    QStringList near;
    for (const common::TextPiece& piece : pieces)
        near.append(piece.text);
    fuzz::check(!context.contains(QStringLiteral("Text")) || near.join(u' ').contains(QStringLiteral("Text")),
                "the context holds no control's name", context);
    const bool right = in.byte() % 2;
    const QString description = common::gapDescription(pieces, gap, right);
    const QString spoken = common::gapContext(pieces, gap);
    fuzz::check(description == (right ? spoken + QStringLiteral("; answered right") : spoken),
                "the description is the context, and whether it was answered right", description);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in{data, size};
    switch (in.byte() % 4) {
    case 0:
        driveTevu5(in);
        break;
    case 1:
        driveTevu6(in);
        break;
    case 2:
        driveSp(in);
        break;
    default:
        driveContext(in);
        break;
    }
    return 0;
}

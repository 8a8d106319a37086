// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The runs of the drilled exercises and the verb-form builder, driven by the input: a byte picks
// each step (Start, an answer, the Solution typed in, Plus, a switch), the next bytes give the
// random numbers and the typed text. Whatever comes, the counters stay within their runs, every
// history entry is what was typed, and the verb-form builder never accepts an empty form.
#include "common/tidyup.h"
#include "exercises/ex1/run.h"
#include "exercises/ex234/run.h"
#include "exercises/ex234/verbforms.h"
#include "fuzztext.h"

#include <cstring>

namespace {

using fuzz::Input;

void driveTevu1(Input& in)
{
    ex1::Tevu1Run run([&in] { return in.random(); });
    for (int step = 0; step < 200 && !in.done(); ++step) {
        switch (in.byte() % 4) {
        case 0:
            run.start();
            break;
        case 1: {
            const QString word = in.text();
            const QString suffix = in.text();
            const ex1::NextResult r = run.next(word, suffix);
            if (r.outcome == ex1::Outcome::NextWord || r.outcome == ex1::Outcome::Accomplished)
                fuzz::check(r.history == word + common::stripSpaces(suffix) + ex1::historySeparator,
                            "a history entry is the word as typed and the stripped ending", word, r.history);
            break;
        }
        default:
            if (const auto solution = run.solution())
                run.next(*solution, QString());
            break;
        }
        fuzz::check(run.solved() >= 0 && run.solved() < 35, "exercise 1 counts within its run", QString());
        fuzz::check(run.wordno() >= 0 && run.wordno() <= 35, "exercise 1 shows one of its words", QString());
    }
}

void driveTevu2(Input& in)
{
    ex234::Tevu2Run run([&in] { return in.random(); }, 2 + in.byte() % 3);
    for (int step = 0; step < 300 && !in.done(); ++step) {
        switch (in.byte() % 6) {
        case 0:
            run.start();
            break;
        case 1:
            run.next(in.text());
            break;
        case 2:
            run.plus();
            break;
        case 3:
            run.switchTo(2 + in.byte() % 3);
            break;
        default:
            if (const auto solution = run.solution())
                run.next(*solution);
            break;
        }
        fuzz::check(run.itemsdone() >= 0 && run.itemsdone() <= run.itemcount(),
                    "exercises 2 to 4 count within their run", QString());
    }
}

void driveVerbForms(Input& in)
{
    ex234::Ex3Bank verbs;
    ex234::haromiglista(verbs);
    QString ending;
    for (int step = 0; step < 50 && !in.done(); ++step) {
        const int itemno = in.byte() % 60 - 5;
        const int person = in.byte() % 8 - 1;
        const QString answer = in.text();
        const bool accepted = ex234::control(answer, itemno, person, ending, verbs);
        fuzz::check(!accepted || !common::stripSpaces(answer).isEmpty(), "no empty form is accepted", answer);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in{data, size};
    switch (in.byte() % 3) {
    case 0:
        driveTevu1(in);
        break;
    case 1:
        driveTevu2(in);
        break;
    default:
        driveVerbForms(in);
        break;
    }
    return 0;
}

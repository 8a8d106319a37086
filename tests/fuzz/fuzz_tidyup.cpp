// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sentence tidy-up: squeezespaces, fullstopcheck and capitalcheck on any text, read both as
// UTF-8 and as UTF-16.
#include "common/tidyup.h"
#include "fuzztext.h"

namespace {

bool isFinalMark(QChar c)
{
    return c == u'.' || c == u'?' || c == u'!';
}

QString withoutSpaces(QString text)
{
    return text.remove(u' ');
}

void checkSqueeze(const QString& in)
{
    const QString out = common::squeezespaces(in);
    fuzz::check(!out.contains(QStringLiteral("  ")), "no two spaces stand together", in, out);
    fuzz::check(withoutSpaces(out) == withoutSpaces(in), "only spaces are removed", in, out);
    fuzz::check(out.startsWith(u' ') == in.startsWith(u' ') && out.endsWith(u' ') == in.endsWith(u' '),
                "a run of spaces at either end is kept as one space", in, out);
    fuzz::check(common::squeezespaces(out) == out, "squeezing twice changes nothing", in, out);
}

void checkFullStop(const QString& in)
{
    const QString stripped = common::stripSpaces(in);
    const common::TidyResult got = common::fullstopcheck(in);
    const QString& out = got.text;
    fuzz::check(!out.isEmpty() && isFinalMark(out.back()), "the sentence ends with . ? or !", in, out);
    fuzz::check(!out.startsWith(u' '), "no space is left at the start", in, out);
    const bool hadMark = !stripped.isEmpty() && isFinalMark(stripped.back());
    fuzz::check(got.warn == !hadMark, "the warning is due exactly when no mark ended the sentence", in, out);
    if (got.warn) {
        fuzz::check(out == stripped + u'.', "a missing mark becomes a full stop after the sentence", in, out);
    } else {
        // The mark may only be pulled onto the word before it: one space before it goes.
        QString pulled = stripped;
        if (pulled.size() >= 2 && pulled.at(pulled.size() - 2) == u' ')
            pulled.remove(pulled.size() - 2, 1);
        fuzz::check(out == pulled, "a closed sentence changes only by the space before its mark", in, out);
    }
    // The window squeezes the spaces first; on such a sentence the check settles at once.
    const QString squeezed = common::squeezespaces(in);
    const common::TidyResult once = common::fullstopcheck(squeezed);
    const common::TidyResult twice = common::fullstopcheck(once.text);
    fuzz::check(twice.text == once.text && !twice.warn, "a tidied sentence passes the check unchanged", squeezed,
                twice.text);
}

// The first character of a text: a surrogate pair counts as one.
qsizetype firstLength(const QString& text)
{
    return text.size() >= 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate() ? 2 : 1;
}

void checkCapital(const QString& in)
{
    const QString stripped = common::stripSpaces(in);
    const common::TidyResult got = common::capitalcheck(in);
    const QString& out = got.text;
    if (stripped.isEmpty()) {
        fuzz::check(out == in && !got.warn, "a blank box is left alone", in, out);
        return;
    }
    const qsizetype n = firstLength(stripped);
    const QString first = stripped.left(n);
    const QString rest = stripped.mid(n);
    // The capital of one letter can be longer than it (ß becomes SS).
    fuzz::check(out.endsWith(rest) && out.size() >= rest.size(), "all but the first character stays as it is", in, out);
    const QString head = out.left(out.size() - rest.size());
    fuzz::check(head == first.toUpper(), "the first character becomes its capital", in, out);
    fuzz::check(got.warn == (head != first), "the warning is due exactly when the first letter changed", in, out);
    fuzz::check(!common::capitalcheck(out).warn, "a capitalised sentence passes the check", in, out);
}

void checkAll(const QString& in)
{
    checkSqueeze(in);
    checkFullStop(in);
    checkCapital(in);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkAll(fuzz::fromUtf8(data, size));
    checkAll(fuzz::fromUtf16(data, size));
    return 0;
}

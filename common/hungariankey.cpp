// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/hungariankey.h"

#include <array>
#include <utility>

namespace common {
namespace {

using Row = std::pair<char16_t, char16_t>;

// Each row pairs a typed key with its letter. The first nine rows give the small letters and the
// last nine the capitals, in the same order.
constexpr std::array<Row, 18> mainTable{{
    {u'\'', u'\u00E1'},
    {u';', u'\u00E9'},
    {u'`', u'\u00ED'},
    {u'=', u'\u00F3'},
    {u'0', u'\u00F6'},
    {u'[', u'\u0151'},
    {u']', u'\u00FA'},
    {u'-', u'\u00FC'},
    {u'\\', u'\u0171'},
    {u'"', u'\u00C1'},
    {u':', u'\u00C9'},
    {u'~', u'\u00CD'},
    {u'+', u'\u00D3'},
    {u')', u'\u00D6'},
    {u'{', u'\u0150'},
    {u'}', u'\u00DA'},
    {u'_', u'\u00DC'},
    {u'|', u'\u0170'},
}};

// Not a subset of the main table: "=" gives ű here but ó there, and "0" has no row, so it stays
// "0".
constexpr std::array<Row, 9> suffixTable{{
    {u'\'', u'\u00E1'},
    {u';', u'\u00E9'},
    {u'`', u'\u00ED'},
    {u'\\', u'\u00F3'},
    {u'[', u'\u00F6'},
    {u'-', u'\u0151'},
    {u'/', u'\u00FA'},
    {u']', u'\u00FC'},
    {u'=', u'\u0171'},
}};

template <std::size_t N>
QChar lookUp(const std::array<Row, N>& table, QChar typed)
{
    for (const auto& [key, letter] : table) {
        if (typed.unicode() == key)
            return QChar(letter);
    }
    // Accented letters are not keys in either table, so a letter already converted passes through
    // unchanged.
    return typed;
}

} // namespace

QChar hungariankey(QChar typed)
{
    return lookUp(mainTable, typed);
}

QChar suffixkey(QChar typed)
{
    return lookUp(suffixTable, typed);
}

QString keyPanelText(int leadingSpaces)
{
    // A negative count adds no spaces. The pairs repeat the small-letter rows of mainTable by
    // hand, so a change to either must be made in both.
    return QString(qMax(0, leadingSpaces), u' ') +
           QStringLiteral(u"á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )");
}

} // namespace common

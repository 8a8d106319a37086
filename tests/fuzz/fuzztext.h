// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Helpers shared by the fuzz targets: the input read as text, and a check that aborts with the
// inputs shown, so that libFuzzer records the failing case.
namespace fuzz {

// The bytes as UTF-8 (invalid sequences become U+FFFD, as in text that reaches a box).
inline QString fromUtf8(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The bytes as raw UTF-16 code units, lone surrogates included; an odd last byte is dropped.
inline QString fromUtf16(const std::uint8_t* data, std::size_t size)
{
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    return QString::fromStdU16String(units);
}

// The same units with every unpaired surrogate replaced by U+FFFD: the text a key event, a paste
// or a program-set string can carry.
inline QString wellFormed(const QString& text)
{
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out.at(i).isHighSurrogate() && i + 1 < out.size() && out.at(i + 1).isLowSurrogate())
            ++i;
        else if (out.at(i).isSurrogate())
            out[i] = QChar::ReplacementCharacter;
    }
    return out;
}

// The code units of a text, as "U+0020 U+D800 ...", so that a lone surrogate shows as it is.
inline std::string units(const QString& text)
{
    std::string out;
    char unit[8];
    for (const QChar c : text) {
        std::snprintf(unit, sizeof unit, "U+%04X ", unsigned(c.unicode()));
        out += unit;
    }
    return out;
}

// The input read as a script: bytes that pick each step, numbers and texts.
struct Input
{
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    bool done() const { return at >= size; }
    std::uint8_t byte() { return at < size ? data[at++] : 0; }
    double random() { return byte() / 256.0; }
    // A text of up to 23 bytes, read as UTF-8.
    QString text()
    {
        const std::size_t length = std::min<std::size_t>(byte() % 24, size - std::min(at, size));
        const QString t = fromUtf8(data + at, length);
        at += length;
        return t;
    }
    // A text of up to 23 UTF-16 code units, lone surrogates included.
    QString units()
    {
        const std::size_t length = std::min<std::size_t>(2 * (byte() % 24), size - std::min(at, size));
        const QString t = fromUtf16(data + at, length);
        at += length;
        return t;
    }
    template <class T>
    T number()
    {
        T value{};
        const std::size_t length = std::min(sizeof value, size - std::min(at, size));
        std::memcpy(&value, data + at, length);
        at += length;
        return value;
    }
};

[[noreturn]] inline void fail(const char* what, const QString& input, const QString& output)
{
    std::fprintf(stderr, "broken: %s\n  input  %s\n  output %s\n", what, units(input).c_str(), units(output).c_str());
    std::abort();
}

inline void check(bool ok, const char* what, const QString& input, const QString& output = {})
{
    if (!ok)
        fail(what, input, output);
}

inline void check(bool ok, const char* what, QChar input, QChar output)
{
    if (!ok)
        fail(what, QString(input), QString(output));
}

} // namespace fuzz

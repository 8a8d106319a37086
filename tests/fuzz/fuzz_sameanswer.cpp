// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The comparison of an answer with its key: blind to the spaces around the answer and to how
// its accented letters are encoded, and to nothing else.
#include "common/tidyup.h"
#include "fuzztext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first half of the input is the answer, the second the key: as UTF-8, as UTF-16 with its
    // lone surrogates replaced, and as UTF-16 with them kept, as a box can hold them (a surrogate
    // typed or pasted on its own, or half of a pair left by a deletion).
    const std::size_t half = size / 2;
    const QString answer16 = fuzz::fromUtf16(data, half & ~std::size_t(1));
    const QString key16 = fuzz::fromUtf16(data + half, size - half);
    for (const auto& [answer, key] :
         {std::pair{fuzz::fromUtf8(data, half), fuzz::fromUtf8(data + half, size - half)},
          std::pair{fuzz::wellFormed(answer16), fuzz::wellFormed(key16)}, std::pair{answer16, key16}}) {
        const bool same = common::sameAnswer(answer, key);
        fuzz::check(same == common::sameAnswer(key, answer), "the comparison is symmetric", answer, key);
        fuzz::check(common::sameAnswer(answer, answer), "an answer equals itself", answer);
        fuzz::check(common::sameAnswer(QStringLiteral("  ") + answer + u' ', answer),
                    "spaces around the answer do not count", answer);
        fuzz::check(common::sameAnswer(answer.normalized(QString::NormalizationForm_D), answer),
                    "a decomposed answer equals the composed one", answer);
        fuzz::check(!common::sameAnswer(answer + u'Q', answer), "a letter more makes a different answer", answer);
        if (common::stripSpaces(answer) == common::stripSpaces(key))
            fuzz::check(same, "the same words are the same answer", answer, key);
    }
    return 0;
}

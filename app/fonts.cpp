// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/fonts.h"

#include "widgets/classicstyle.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStyle>
#include <QStyleFactory>
#include <iterator>

namespace fonts {

namespace {

// The faces the windows were designed in, and the faces of the same metrics that stand in for
// them here.
struct Substitution
{
    const char* designed;
    const char* faces[2];
};
constexpr Substitution substitutions[] = {
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    {"MS Serif", {"Liberation Serif", "DejaVu Serif"}},
    {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
    {"Arial", {"Liberation Sans", "DejaVu Sans"}},
};

QStringList facesFor(const char* family)
{
    for (const Substitution& s : substitutions) {
        if (qstrcmp(s.designed, family) == 0)
            return {QString::fromLatin1(s.faces[0]), QString::fromLatin1(s.faces[1])};
    }
    return {QString::fromLatin1(family)};
}

// The faces a font of the designed family asks for: the first standing-in face alone where the
// desktop has it. A font that names a second face makes the font database ask fontconfig for
// every fallback face of the first as soon as it is loaded; a font of one face asks only when a
// glyph is missing from it.
QStringList requestedFaces(const char* family)
{
    static QStringList resolved[std::size(substitutions)];
    for (std::size_t i = 0; i < std::size(substitutions); ++i) {
        if (qstrcmp(substitutions[i].designed, family) != 0)
            continue;
        if (resolved[i].isEmpty()) {
            const QString first = QString::fromLatin1(substitutions[i].faces[0]);
            // The list of families, read once, not hasFamily(), which asks fontconfig to resolve
            // each name.
            static const QStringList installed = QFontDatabase::families();
            resolved[i] = installed.contains(first) ? QStringList{first} : facesFor(family);
        }
        return resolved[i];
    }
    return {QString::fromLatin1(family)};
}

} // namespace

void installSubstitutions()
{
    for (const Substitution& s : substitutions)
        QFont::insertSubstitutions(QString::fromLatin1(s.designed), facesFor(s.designed));
}

void setUpLook()
{
    installSubstitutions();
    // Texts that ask for no family are drawn in the desktop's UI font. Where that comes out as a
    // typewriter face (with only the program's own fonts installed, fontconfig's sans-serif is
    // Liberation Mono), they take the sans of the font map instead, at the desktop's size.
    QFont ui = QApplication::font();
    if (QFontInfo(ui).fixedPitch()) {
        ui.setFamilies(QFont::substitutes(QStringLiteral("MS Sans Serif")));
        QApplication::setFont(ui);
    }
    // The classic style matches the grey, raised controls the windows were designed with, and it
    // paints them straight away rather than keeping a picture of every button in a cache.
    if (QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"))) {
        auto* classic = new ClassicStyle(windows);
        QApplication::setStyle(classic);
        // The windows own their colours: what they leave to the system is drawn in the classic
        // light system colours, the style's own palette, whatever palette the desktop hands Qt
        // (a dark GNOME style, a qt6ct scheme). Set here, before any window is made.
        QApplication::setPalette(classic->standardPalette());
    }
}

QFont font(const char* family, double points, bool bold, bool italic, const QFont& base)
{
    QFont f = base;
    // The standing-in faces by name: a designed face that the font database has to look for and
    // then substitute costs a search of the desktop's fonts for each.
    if (family)
        f.setFamilies(requestedFaces(family));
    if (points > 0)
        f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    // The windows were laid out for fonts hinted to whole pixels, whose glyphs run a little
    // narrower than the unhinted outlines; hint them the same way so every caption fits.
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

} // namespace fonts

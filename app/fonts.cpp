// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/fonts.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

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

} // namespace

void installSubstitutions()
{
    for (const Substitution& s : substitutions)
        QFont::insertSubstitutions(QString::fromLatin1(s.designed), facesFor(s.designed));
}

void setUpLook()
{
    installSubstitutions();
    // The classic style matches the grey, raised controls the windows were designed with, and it
    // paints them straight away rather than keeping a picture of every button in a cache.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);
}

QFont font(const char* family, double points, bool bold, bool italic, const QFont& base)
{
    QFont f = base;
    // The standing-in faces by name: a designed face that the font database has to look for and
    // then substitute costs a search of the desktop's fonts for each.
    if (family)
        f.setFamilies(facesFor(family));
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

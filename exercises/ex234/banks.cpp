// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/ex234/banks.h"

#include <algorithm>
#include <iterator>

namespace ex234 {
namespace {

// The texts stand in item order; odd spellings ("szerkesző", "künyveket") are the program's own
// and are kept as they are.
constexpr const char16_t* ex2QuestionTexts[] = {
    u"Ti mivel utaztok Szegedre?",      // 0
    u"Kivel mentek az étterembe?",      // 1
    u"Mivel kéred a pörköltet?",        // 2
    u"Ön mivel eszi a sült húst?",      // 3
    u"Kivel mennek az operába?",        // 4
    u"Kivel bérel lakást Albert?",      // 5
    u"Kivel találkozik Paul Braun?",    // 6
    u"Kivel utazol vidékre?",           // 7
    u"Mivel mész az egyetemre?",        // 8
    u"Kivel beszélgettek a szünetben?", // 9
    u"Kivel táncolsz a klubban?",       // 10
    u"Mivel nyitod ki az ajtót?",       // 11
    u"Mivel játszotok a kertben?",      // 12
    u"Kivel tárgyal a szerkesző?",      // 13
    u"Mivel kéritek a húst?",           // 14
    u"Mivel írsz a magyarórán?",        // 15
    u"Kivel sakkozik Péter?",           // 16
    u"Kivel játszanak a gyerekek?",     // 17
    u"Kivel jár Kati?",                 // 18
    u"Kivel vacsoráztok ma este?",      // 19
    u"Mivel mennek tovább?",            // 20
    u"Kivel sétál Éva?",                // 21
};

// Cell i belongs to question i, and showItem() puts it in brackets, so item 2 reads "(galuska)".
// Most entries lack the suffix the learner must add: "rizs" has to become "Rizzsel eszem." Item 0
// already carries it. Item 5 lists two names in one cell, and its key gives each name its own
// suffix.
constexpr const char16_t* ex2WordTexts[] = {
    u"vonattal",         // 0
    u"barátaink",        // 1
    u"galuska",          // 2
    u"rizs",             // 3
    u"gyerekeink",       // 4
    u"Péter, Viktor",    // 5
    u"szerkesztők",      // 6
    u"ismerőseim",       // 7
    u"villamos",         // 8
    u"színészek",        // 9
    u"Zsuzsa",           // 10
    u"kulcs",            // 11
    u"labda",            // 12
    u"újságírók",        // 13
    u"krumpli",          // 14
    u"toll vagy ceruza", // 15
    u"Viktor",           // 16
    u"szüleik",          // 17
    u"Laci",             // 18
    u"külföldi vendég",  // 19
    u"autóbusz",         // 20
    u"barátai",          // 21
};

// These are the whole sentences that next() compares with the learner's answer and solution()
// shows after its prefix, so an edit here changes both. A base run draws only items 0 to 7; the
// keys from 8 on are reached in a Plus run. Each sentence must use the word of the same index:
// "kulcs" at 11 goes with "A kulccsal nyitom ki."
constexpr const char16_t* ex2KeyTexts[] = {
    u"Vonattal utazunk.",                 // 0
    u"A barátainkkal megyünk.",           // 1
    u"Galuskával kérem.",                 // 2
    u"Rizzsel eszem.",                    // 3
    u"A gyerekeinkkel megyünk.",          // 4
    u"Péterrel és Viktorral bérel.",      // 5
    u"Szerkesztőkkel találkozik.",        // 6
    u"Az ismerőseimmel utazom.",          // 7
    u"Villamossal megyek.",               // 8
    u"A színészekkel beszélgetünk.",      // 9
    u"Zsuzsával táncolok.",               // 10
    u"A kulccsal nyitom ki.",             // 11
    u"A labdával játszunk.",              // 12
    u"Az újságírókkal tárgyal.",          // 13
    u"Krumplival kérjük.",                // 14
    u"Tollal vagy ceruzával írok.",       // 15
    u"Viktorral sakkozik.",               // 16
    u"A szüleikkel játszanak.",           // 17
    u"Lacival jár.",                      // 18
    u"A külföldi vendéggel vacsorázunk.", // 19
    u"Autóbusszal megyünk tovább.",       // 20
    u"A barátaival sétál.",               // 21
};

// The trailing space matters because rightanswer() joins beginning, stripped answer and ending
// without adding one: "Melyik süteményt " + "kéri" + "?" gives "Melyik süteményt kéri?". Equal
// texts are allowed, as at 9 and 14, since an item is known by its index. Items 6 and 7 name their
// subject, which has to agree with the person basePicture() gives them.
constexpr const char16_t* ex3StartTexts[] = {
    u"Melyik süteményt ",     // 0
    u"Milyen szendvicset ",   // 1
    u"Hány zsemlét ",         // 2
    u"Mennyi cukrot ",        // 3
    u"Melyik ételt ",         // 4
    u"Milyen levest ",        // 5
    u"Ti melyik gyümölcsöt ", // 6
    u"Önök milyen bort ",     // 7
    u"Milyen süteményt ",     // 8
    u"Melyik éttermet ",      // 9
    u"Milyen lakást ",        // 10
    u"Mennyi sört ",          // 11
    u"Mennyi levelet ",       // 12
    u"Milyen főzeléket ",     // 13
    u"Melyik éttermet ",      // 14
    u"Melyik múzeumot ",      // 15
    u"Milyen teát ",          // 16
    u"Milyen nyelvet ",       // 17
    u"Hány nyelvet ",         // 18
    u"Milyen italt ",         // 19
    u"Milyen künyveket ",     // 20
    u"Hányas autóbuszt ",     // 21
    u"Milyen ruhát ",         // 22
    u"Hány bőröndöt ",        // 23
    u"Mennyi pénzt ",         // 24
    u"Mennyi borravalót ",    // 25
    u"Milyen autót ",         // 26
    u"Hányadik leckét ",      // 27
    u"Hány hetet ",           // 28
    u"Hány asztalt ",         // 29
    u"Milyen zenét ",         // 30
    u"Hány pulóvert ",        // 31
    u"Melyik autót ",         // 32
    u"Mennyi bort ",          // 33
    u"Hányadik palacsintát ", // 34
    u"Hányadik pohár bort ",  // 35
    u"Milyen szállodát ",     // 36
    u"Melyik számot ",        // 37
    u"Milyen zenét ",         // 38
    u"Melyik virágot ",       // 39
    u"Hány csomagot ",        // 40
    u"Milyen autót ",         // 41
    u"Hányadik gyakorlatot ", // 42
    u"Hányadik kávét ",       // 43
    u"Milyen nyelveket ",     // 44
    u"Melyik levelet ",       // 45
    u"Hányas termet ",        // 46
    u"Melyik rádiót ",        // 47
    u"Hány virágot ",         // 48
    u"Melyik vendéget ",      // 49
};

// An entry must never be an empty string. The bank filled from here marks the finished items by
// blank cells, so an empty verb would count as done from the first draw and never be shown.
// Repeated verbs such as "kér" at 0, 2 and 13 do no harm, because clearing one cell leaves the
// others.
constexpr const char16_t* ex3VerbTexts[] = {
    u"kér",     // 0
    u"eszik",   // 1
    u"kér",     // 2
    u"tesz",    // 3
    u"választ", // 4
    u"főz",     // 5
    u"szeret",  // 6
    u"vesz",    // 7
    u"süt",     // 8
    u"ajánl",   // 9
    u"keres",   // 10
    u"vesz",    // 11
    u"kap",     // 12
    u"kér",     // 13
    u"szeret",  // 14
    u"ismer",   // 15
    u"készít",  // 16
    u"tanít",   // 17
    u"beszél",  // 18
    u"rendel",  // 19
    u"olvas",   // 20
    u"vár",     // 21
    u"hoz",     // 22
    u"visz",    // 23
    u"hagy",    // 24
    u"ad",      // 25
    u"vásárol", // 26
    u"kezd",    // 27
    u"tölt",    // 28
    u"foglal",  // 29
    u"hallgat", // 30
    u"köt",     // 31
    u"lát",     // 32
    u"iszik",   // 33
    u"süt",     // 34
    u"iszik",   // 35
    u"választ", // 36
    u"játszik", // 37
    u"játszik", // 38
    u"tesz",    // 39
    u"küld",    // 40
    u"bérel",   // 41
    u"csinál",  // 42
    u"főz",     // 43
    u"tanul",   // 44
    u"gépel",   // 45
    u"keres",   // 46
    u"visz",    // 47
    u"rajzol",  // 48
    u"vezet",   // 49
};

// An ending with words starts with a space, and a bare "?" does not, so that the joined sentence
// is spaced correctly: "Mennyi cukrot " + "teszel" + " a kávédba?" at item 3.
constexpr const char16_t* ex3EndTexts[] = {
    u"?",                // 0
    u"?",                // 1
    u"?",                // 2
    u" a kávédba?",      // 3
    u"?",                // 4
    u"?",                // 5
    u"?",                // 6
    u"?",                // 7
    u" vasárnap?",       // 8
    u"?",                // 9
    u"?",                // 10
    u"?",                // 11
    u" külföldről?",     // 12
    u" a húshoz?",       // 13
    u"?",                // 14
    u" Budapesten?",     // 15
    u" a vendégeknek?",  // 16
    u"?",                // 17
    u"?",                // 18
    u" a vacsorához?",   // 19
    u"?",                // 20
    u"?",                // 21
    u"?",                // 22
    u"?",                // 23
    u" az asztalon?",    // 24
    u" a pincérnek?",    // 25
    u"?",                // 26
    u"?",                // 27
    u" Magyarországon?", // 28
    u" az étteremben?",  // 29
    u" este?",           // 30
    u"?",                // 31
    u" a ház előtt?",    // 32
    u" ma este?",        // 33
    u"?",                // 34
    u"?",                // 35
    u"?",                // 36
    u"?",                // 37
    u" a klubban?",      // 38
    u" az asztalra?",    // 39
    u" haza?",           // 40
    u"?",                // 41
    u"?",                // 42
    u"?",                // 43
    u" az egyetemen?",   // 44
    u"?",                // 45
    u"?",                // 46
    u"?",                // 47
    u"?",                // 48
    u" az asztalhoz?",   // 49
};

// Each form must be in the person that basePicture() in run.cpp shows for the same item: "esztek"
// at 1 goes with secondPlural, "választjuk" at 4 with firstPlural. Change the two together. Items
// from 10 on come up only in a Plus run, where plusAnswer() and control() take the place of this
// table.
constexpr const char16_t* ex3KeyTexts[] = {
    u"kéri",       // 0
    u"esztek",     // 1
    u"kérsz",      // 2
    u"teszel",     // 3
    u"választjuk", // 4
    u"főzöl",      // 5
    u"szeretitek", // 6
    u"vesznek",    // 7
    u"sütsz",      // 8
    u"ajánljátok", // 9
};

// Nouns stand without their article, and the learner has to supply it: "sofőr" becomes "A sofőr"
// in the key, "orvos" becomes "Az orvos". Names such as "Gábor" take none there. showItem() adds
// the colon, so none belongs here.
constexpr const char16_t* ex4SubjectTexts[] = {
    u"Éva",         // 0
    u"sofőr",       // 1
    u"pincér",      // 2
    u"gyerekek",    // 3
    u"Paul Braun",  // 4
    u"Marika",      // 5
    u"Gábor",       // 6
    u"vendégek",    // 7
    u"háziasszony", // 8
    u"vendég",      // 9
    u"tolmács",     // 10
    u"eladó",       // 11
    u"orvos",       // 12
    u"beteg",       // 13
    u"színésznő",   // 14
    u"igazgató",    // 15
    u"öcsém",       // 16
    u"újságíró",    // 17
    u"sógornőm",    // 18
};

// As with the verbs of exercise 3, no entry may be empty, because a blank cell means the item is
// done. The key inflects the verb to suit the subject of the same index: "mond" gives "mondja" for
// item 2 but "mondják" for the children of item 3.
constexpr const char16_t* ex4VerbTexts[] = {
    u"mond",   // 0
    u"mond",   // 1
    u"mond",   // 2
    u"mond",   // 3
    u"gondol", // 4
    u"kérdez", // 5
    u"felel",  // 6
    u"mond",   // 7
    u"gondol", // 8
    u"kérdez", // 9
    u"felel",  // 10
    u"mond",   // 11
    u"mond",   // 12
    u"mond",   // 13
    u"gondol", // 14
    u"gondol", // 15
    u"felel",  // 16
    u"kérdez", // 17
    u"ír",     // 18
};

// Each sentence is spoken by the subject of the same index, so the key shifts its person: "Nagyon
// fáj a fejem." at 13 turns into "nagyon fáj a feje". Where the speaker addresses the listener,
// the shift goes the other way, as with "színésze" and "színészem" at 17.
constexpr const char16_t* ex4SentenceTexts[] = {
    u"Én nem ehetek süteményt.",                     // 0
    u"Nem ismerem ezt az utcát.",                    // 1
    u"Ajánlom önöknek az erőlevest.",                // 2
    u"Nagyon szeretjük a palacsintát.",              // 3
    u"Szükségem van egy kis pihenésre.",             // 4
    u"Milyen bort kérünk?",                          // 5
    u"A szürkebarátot ajánlom.",                     // 6
    u"Valami desszertet is választunk.",             // 7
    u"Valamilyen süteményt is sütök a vendégeknek.", // 8
    u"Mikor indul a vonat?",                         // 9
    u"A vonat öt órakor indul.",                     // 10
    u"Szép gyümölcsünk van.",                        // 11
    u"Azonnal indulok.",                             // 12
    u"Nagyon fáj a fejem.",                          // 13
    u"Nagyon szép vagyok.",                          // 14
    u"Nagyon okos vagyok.",                          // 15
    u"Nincs kedvem iskolába menni.",                 // 16
    u"Ki a kedvenc színésze?",                       // 17
    u"Új autót akarunk venni.",                      // 18
};

// Every key has the form subject, "azt", verb, "hogy" and the reported clause, built from the
// other three tables at the same index. When one of those texts changes, its key must follow. Only
// this one wording is stored for each item. A base run uses items 0 to 8.
constexpr const char16_t* ex4KeyTexts[] = {
    u"Éva azt mondja, hogy ő nem ehet süteményt.",                                  // 0
    u"A sofőr azt mondja, hogy nem ismeri ezt az utcát.",                           // 1
    u"A pincér azt mondja, hogy ajánlja nekünk az erőlevest.",                      // 2
    u"A gyerekek azt mondják, hogy nagyon szeretik a palacsintát.",                 // 3
    u"Paul Braun azt gondolja, hogy szüksége van egy kis pihenésre.",               // 4
    u"Marika azt kérdezi, hogy milyen bort kérnek.",                                // 5
    u"Gábor azt feleli, hogy a szürkebarátot ajánlja.",                             // 6
    u"A vendégek azt mondják, hogy valami desszertet is választanak.",              // 7
    u"A háziasszony azt gondolja, hogy valamilyen süteményt is süt a vendégeknek.", // 8
    u"A vendég azt kérdezi, hogy mikor indul a vonat.",                             // 9
    u"A tolmács azt feleli, hogy a vonat öt órakor indul.",                         // 10
    u"Az eladó azt mondja, hogy szép gyümölcsük van.",                              // 11
    u"Az orvos azt mondja, hogy azonnal indul.",                                    // 12
    u"A beteg azt mondja, hogy nagyon fáj a feje.",                                 // 13
    u"A színésznő azt gondolja, hogy nagyon szép.",                                 // 14
    u"Az igazgató azt gondolja, hogy nagyon okos.",                                 // 15
    u"Az öcsém azt feleli, hogy nincs kedve iskolába menni.",                       // 16
    u"Az újságíró azt kérdezi, hogy ki a kedvenc színészem.",                       // 17
    u"A sógornőm azt írja, hogy új autót akarnak venni.",                           // 18
};

// The tables take their length from their entries, so these checks stop the build when a text is
// added or dropped without changing the constant in banks.h. They compare lengths only: two
// swapped entries still compile and would pair a question with the wrong key.
static_assert(std::size(ex2QuestionTexts) == ex2Cells);
static_assert(std::size(ex2WordTexts) == ex2Cells);
static_assert(std::size(ex2KeyTexts) == ex2Cells);
static_assert(std::size(ex3StartTexts) == ex3Cells);
static_assert(std::size(ex3VerbTexts) == ex3Cells);
static_assert(std::size(ex3EndTexts) == ex3Cells);
// Measured against 10, not the 50 cells of the bank, because only the base items have a fixed key.
static_assert(std::size(ex3KeyTexts) == ex3KeyedItems);
static_assert(std::size(ex4SubjectTexts) == ex4Cells);
static_assert(std::size(ex4VerbTexts) == ex4Cells);
static_assert(std::size(ex4SentenceTexts) == ex4Cells);
static_assert(std::size(ex4KeyTexts) == ex4Cells);

// Copies the texts into the first cells of the bank; cells beyond the texts are left alone. The
// texts are made once for each table, and every Start shares them.
template <const auto& texts, std::size_t Cells>
void fill(std::array<QString, Cells>& bank)
{
    // The table is a reference template parameter, so it keeps its array type and its length is
    // known at compile time.
    constexpr std::size_t count = std::size(texts);
    // A longer table would make the copy below write past the end of the bank.
    static_assert(count <= Cells);
    // Built on the first call for this table; later calls only copy. QString shares its data until
    // one side is modified, so clearing a bank cell during a run leaves the string here intact for
    // the next Start.
    static const std::array<QString, count> made = [] {
        std::array<QString, count> strings;
        // No length is passed, so the conversion reads each text up to its terminating null.
        for (std::size_t i = 0; i < count; ++i)
            strings[i] = QString::fromUtf16(texts[i]);
        return strings;
    }();
    // With the 10 keys of exercise 3 this writes cells 0 to 9 of 50 and does not touch 10 to 49.
    std::copy(made.begin(), made.end(), bank.begin());
}

} // namespace

// Refilling the questions also unmarks the finished items, so start() has to call this before it
// draws.
void kerdlista(Ex2Bank& ex2questions)
{
    // The three tables of exercise 2 have the same size, so naming the wrong one here would still
    // compile.
    fill<ex2QuestionTexts>(ex2questions);
}

// Switching exercises does not fill the banks, so until the first Start of exercise 2 its key
// cells are blank, and next() matches no answer to a blank key.
void kulcslista(Ex2Bank& ex2keys)
{
    fill<ex2KeyTexts>(ex2keys);
}

// A run never blanks these cells, which lets next() still show the last item's word once the run
// is complete.
void felel(Ex2Bank& ex2words)
{
    fill<ex2WordTexts>(ex2words);
}

// In a Plus run showItem() hands this bank and the endings to plusReword() before showing them, so
// start() refills both.
void haromalista(Ex3Bank& ex3starts)
{
    fill<ex3StartTexts>(ex3starts);
}

// Takes the same bank type as the beginnings and the verbs, so the compiler does not notice
// swapped arguments.
void haromblista(Ex3Bank& ex3ends)
{
    fill<ex3EndTexts>(ex3ends);
}

// Brings back the verbs that right answers cleared, which makes all the items available to the
// draw again.
void haromiglista(Ex3Bank& ex3verbs)
{
    fill<ex3VerbTexts>(ex3verbs);
}

// The cells it leaves alone are blank in a new bank, and next() never accepts an answer against a
// blank key.
void haromklista(Ex3Bank& ex3keys)
{
    fill<ex3KeyTexts>(ex3keys);
}

// The subjects are only read during a run; the done marker of exercise 4 is in the verbs.
void kilista(Ex4Bank& ex4subjects)
{
    fill<ex4SubjectTexts>(ex4subjects);
}

// Must run before the first draw of a Restart, or the items done earlier would be passed over.
void kerd4lista(Ex4Bank& ex4verbs)
{
    fill<ex4VerbTexts>(ex4verbs);
}

// Fills the sentences that showItem() puts after two spaces in label3.
void mondatlista(Ex4Bank& ex4sentences)
{
    fill<ex4SentenceTexts>(ex4sentences);
}

// Both variants of exercise 4 check against this bank; a Plus run only reaches further into it.
void kulcs4lista(Ex4Bank& ex4keys)
{
    fill<ex4KeyTexts>(ex4keys);
}

} // namespace ex234

/*
 * Builds the catalogue of iron-powder T cores from a grid of AL values by size and mix, and
 * answers lookups by list position or by mix. buildCatalogue walks kGrid row by row and each row's
 * mixes left to right, skipping cells that hold na, so a core's list position is the number of
 * cores placed before it. That position picks the size caption from kSizeTexts, and the mix picks
 * its colour code from kMixColours. The catalogue is built once, on the first call to
 * toroidCatalogue, and every later lookup reads that one vector.
 */
#include "windows/lcr/toroidcatalogue.h"

#include <QCoreApplication>

#include <cstddef>
#include <string>
#include <utility>

namespace zf {

// QT_TRANSLATE_NOOP only marks the text for translation, so the pointer holds the Italian text
// itself; the lines of kMixColours are spaced to sit under its columns.
const char *const kToroidColourHeading =
    QT_TRANSLATE_NOOP("toroidcatalogue", " MISCELA     1° COLORE       2° COLORE       FREQ. MHz");

namespace {

// Mix columns of the AL grid, left to right.
constexpr int kMixes[] = {0, 1, 2, 3, 6, 7, 10, 12, 15, 17, 26};
// Eleven mix columns; every SizeRow's al array has this many entries, so kMixes and the grid's
// columns must change together.
constexpr std::size_t kMixCount = sizeof kMixes / sizeof kMixes[0];

// A core that is not made in that mix; no real core has AL 0.
constexpr double na = 0;

// One core size: its name and its AL in each mix column, with na where that size is not made in
// that mix.
struct SizeRow {
    const char *size;
    double al[kMixCount]; // µH per 100 turns, by kMixes column
};

// Sizes top to bottom; within a size the list takes the mixes left to right, skipping na.
constexpr SizeRow kGrid[] = {
    //              0     1     2     3     6     7    10    12    15    17    26
    {"12",     {    3,   48,   20,   60,   17,   18,   12,  7.5,   50,  7.5,   na}},
    {"16",     {    3,   44,   22,   61,   19,   na,   13,    8,   55,    8,  145}},
    {"20",     {  3.5,   52,   27,   76,   22,   24,   16,   10,   65,   10,  180}},
    {"25",     {  4.5,   70,   34,  100,   27,   29,   19,   12,   85,   12,  235}},
    {"30",     {    6,   85,   43,  140,   36,   37,   25,   16,   93,   16,  325}},
    {"37",     {  4.9,   80,   40,  120,   30,   32,   25,   15,   90,   15,  275}},
    {"44",     {  6.5,  105,   52,  180,   42,   46,   33, 18.5,  160, 18.5,  360}},
    {"50",     {  6.4,  100,   49,  175,   40,   43,   31,   18,  135,   18,  320}},
    {"68",     {  7.5,  115,   57,  195,   47,   52,   32,   21,  180,   21,  420}},
    {"80",     {  8.5,  115,   55,  180,   45,   50,   32,   22,  170,   22,  450}},
    {"94",     { 10.6,  160,   84,  248,   70,   na,   58,   32,  200,   na,  590}},
    {"106",    {   19,  325,  135,  450,  116,  133,   na,   na,  345,   na,  900}},
    {"130",    {   15,  200,  110,  350,   96,  103,   na,   na,  250,   na,  785}},
    {"157",    {   na,  320,  140,  420,  115,   na,   na,   na,  360,   na,  970}},
    {"184",    {   na,  500,  240,  720,  195,   na,   na,   na,   na,   na, 1640}},
    {"200",    {   na,  250,  120,  425,  100,  105,   na,   na,   na,   na,  895}},
    {"200A",   {   na,   na,  218,  460,  180,   na,   na,   na,   na,   na, 1550}},
    {"225",    {   na,   na,  120,  425,  100,   na,   na,   na,   na,   na,  950}},
    {"225A",   {   na,   na,  215,   na,   na,   na,   na,   na,   na,   na, 1600}},
    {"300",    {   na,   na,  114,   na,   na,   na,   na,   na,   na,   na,  800}},
    {"300A",   {   na,   na,  228,   na,   na,   na,   na,   na,   na,   na, 1600}},
    {"400",    {   na,   na,  185,   na,   na,   na,   na,   na,   na,   na, 1300}},
    {"400A",   {   na,   na,  360,   na,   na,   na,   na,   na,   na,   na, 2600}},
    {"520",    {   na,   na,  207,   na,   na,   na,   na,   na,   na,   na, 1460}},
};

// A run of list positions, first to last inclusive, that share one size caption. The runs must
// follow the count of non-na cells per grid row: "12" has 10 cores, so 0 to 9; "16" lacks mix 7,
// so 10 more, 10 to 19; "20" has all 11, so 20 to 30.
struct SizeRange {
    int first;
    int last;
    const char *text;
};

// lbldimensioni is chosen by list position.
constexpr SizeRange kSizeTexts[] = {
    {0, 9, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 3,18 mm - ALTEZZA 1,27 mm")},
    {10, 19, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 4,06 mm - ALTEZZA 1,52 mm")},
    {20, 30, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 5,08 mm - ALTEZZA 1,78 mm")},
    {31, 41, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 6,35 mm - ALTEZZA 2,44 mm")},
    {42, 52, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 7,80 mm - ALTEZZA 3,25 mm")},
    {53, 63, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 9,53 mm - ALTEZZA 3,25 mm")},
    {64, 74, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 11,18 mm - ALTEZZA 4,04 mm")},
    {75, 85, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 12,70 mm - ALTEZZA 4,83 mm")},
    {86, 96, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 17,53 mm - ALTEZZA 4,83 mm")},
    {97, 107, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 20,20 mm - ALTEZZA 6,35 mm")},
    {108, 116, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 23,93 mm - ALTEZZA 7,92 mm")},
    {117, 124, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 26,92 mm - ALTEZZA 11,1 mm")},
    {125, 132, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 33,02 mm - ALTEZZA 11,1 mm")},
    {133, 138, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 39,88 mm - ALTEZZA 14,48 mm")},
    {139, 143, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 46,74 mm - ALTEZZA 18,03 mm")},
    {144, 149, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 50,8 mm - ALTEZZA 13,97 mm")},
    {150, 153, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 50,8 mm - ALTEZZA 25,40 mm")},
    {154, 157, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 57,15 mm - ALTEZZA 13,97 mm")},
    {158, 159, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 57,15 mm - ALTEZZA 25,40 mm")},
    {160, 161, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 76,20 mm - ALTEZZA 12,7 mm")},
    {162, 163, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 76,20 mm - ALTEZZA 25,4 mm")},
    {164, 165, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 101,6 mm - ALTEZZA 16,51 mm")},
    {166, 167, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 101,6 mm - ALTEZZA 25,4 mm")},
    {168, 169, QT_TRANSLATE_NOOP("toroidcatalogue", "DIAMETRO ESTERNO 132,08 mm - ALTEZZA 20,32 mm")},
};

// The colour code shown for one mix number.
struct MixColour {
    int mix;
    const char *text;
};

// The blanks line the columns up under kToroidColourHeading.
constexpr MixColour kMixColours[] = {
    {0, QT_TRANSLATE_NOOP("toroidcatalogue", "              MARRONE          GRIGIO             100 / 300")},
    {1, QT_TRANSLATE_NOOP("toroidcatalogue", "                BLU                   GRIGIO              0.5 / 5")},
    {2, QT_TRANSLATE_NOOP("toroidcatalogue", "               ROSSO              GRIGIO               2 / 30")},
    {3, QT_TRANSLATE_NOOP("toroidcatalogue", "               GRIGIO             GRIGIO             0.05 / 0.5")},
    {6, QT_TRANSLATE_NOOP("toroidcatalogue", "               GIALLO             GRIGIO              10 / 50")},
    {7, QT_TRANSLATE_NOOP("toroidcatalogue", "               BIANCO              GRIGIO              3 / 35")},
    {10, QT_TRANSLATE_NOOP("toroidcatalogue", "                NERO               GRIGIO              30 / 100")},
    {12, QT_TRANSLATE_NOOP("toroidcatalogue", "                VERDE            BIANCO             50 / 200")},
    {15, QT_TRANSLATE_NOOP("toroidcatalogue", "                ROSSO            BIANCO              0.1 / 2")},
    {17, QT_TRANSLATE_NOOP("toroidcatalogue", "                BLU                GIALLO             20 / 200")},
    {26, QT_TRANSLATE_NOOP("toroidcatalogue", "               GIALLO             BIANCO             50 HERTZ")},
};

// Pads a mix below 10 with one blank so the mix always fills the last two characters: size "12"
// with mix 0 gives "T-12/ 0", and mix 26 gives "T-12/26".
std::string entryText(const char *size, int mix)
{
    std::string text = std::string("T-") + size + "/";
    if (mix < 10)
        text += ' ';
    return text + std::to_string(mix);
}

std::vector<ToroidCore> buildCatalogue()
{
    std::vector<ToroidCore> cores;
    // The reserve is only a capacity hint; the grid, not kToroidCount, decides how many cores are
    // built.
    cores.reserve(kToroidCount);
    for (const SizeRow &row : kGrid) {
        for (std::size_t c = 0; c < kMixCount; ++c) {
            // Exact comparison is sound here: na is exactly 0 and no real AL is 0.
            if (row.al[c] == na)
                continue;
            // Taken before push_back, so it equals the index this core gets, and thus the
            // combo-box position used by toroidCore and toroidSizeText.
            const int position = static_cast<int>(cores.size());
            ToroidCore core;
            core.entry = entryText(row.size, kMixes[c]);
            core.size = row.size;
            core.mix = kMixes[c];
            core.al = row.al[c];
            // toroidSizeText returns nullptr past the last range, so sizeText can be null for a
            // core beyond kSizeTexts.
            core.sizeText = toroidSizeText(position);
            core.colourText = toroidMixColourText(core.mix);
            // Every mix in kMixes has a line in kMixColours, so colourText is set here; the line
            // starts with the mix taken from the entry's padded tail, e.g. " 0" or "26".
            core.colourLine = core.entry.substr(core.entry.size() - 2) + core.colourText;
            cores.push_back(std::move(core));
        }
    }
    return cores;
}

} // namespace

const std::vector<ToroidCore> &toroidCatalogue()
{
    // A function-local static is initialised once, on the first call, with thread-safe
    // initialisation; the vector then lives to the end of the program, so pointers from toroidCore
    // stay valid.
    static const std::vector<ToroidCore> cores = buildCatalogue();
    return cores;
}

const ToroidCore *toroidCore(int position)
{
    const std::vector<ToroidCore> &cores = toroidCatalogue();
    // A combo box with nothing chosen reports -1, which lands here and yields nullptr, as does any
    // index past the last core.
    if (position < 0 || position >= static_cast<int>(cores.size()))
        return nullptr;
    return &cores[static_cast<std::size_t>(position)];
}

const char *toroidSizeText(int position)
{
    // The ranges do not overlap, so the first match is the only one; a position in no range falls
    // through to nullptr.
    for (const SizeRange &range : kSizeTexts) {
        if (position >= range.first && position <= range.last)
            return range.text;
    }
    return nullptr;
}

const char *toroidMixColourText(int mix)
{
    // A mix missing from kMixColours falls through to nullptr.
    for (const MixColour &colour : kMixColours) {
        if (colour.mix == mix)
            return colour.text;
    }
    return nullptr;
}

} // namespace zf

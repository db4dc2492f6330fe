/*
 * Checks the toroid catalogue as one fixed table of 170 cores, each reached by its position
 * through toroidCore, or null outside 0..169. Cores of one size sit in a contiguous run of
 * positions, and toroidSizeText maps any position in that run to the size's text.
 * toroidMixColourText maps a mix number to its colour text, or to null for a number with no mix.
 * Each core carries its size text, its colour text and a colour line, which is the entry's two mix
 * characters followed by that colour text.
 */
#include "windows/lcr/toroidcatalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace zf {
namespace {

// One size's inclusive run of positions and the text shown for every position in it; size is the
// part of the entry between "T-" and "/".
struct SizeCase {
    std::string size;
    int first;
    int last;
    const char *text;
};

// Positions of each size in the list and the size text shown for them.
const SizeCase kSizes[] = {
    {"12", 0, 9, "DIAMETRO ESTERNO 3,18 mm - ALTEZZA 1,27 mm"},
    {"16", 10, 19, "DIAMETRO ESTERNO 4,06 mm - ALTEZZA 1,52 mm"},
    {"20", 20, 30, "DIAMETRO ESTERNO 5,08 mm - ALTEZZA 1,78 mm"},
    {"25", 31, 41, "DIAMETRO ESTERNO 6,35 mm - ALTEZZA 2,44 mm"},
    {"30", 42, 52, "DIAMETRO ESTERNO 7,80 mm - ALTEZZA 3,25 mm"},
    {"37", 53, 63, "DIAMETRO ESTERNO 9,53 mm - ALTEZZA 3,25 mm"},
    {"44", 64, 74, "DIAMETRO ESTERNO 11,18 mm - ALTEZZA 4,04 mm"},
    {"50", 75, 85, "DIAMETRO ESTERNO 12,70 mm - ALTEZZA 4,83 mm"},
    {"68", 86, 96, "DIAMETRO ESTERNO 17,53 mm - ALTEZZA 4,83 mm"},
    {"80", 97, 107, "DIAMETRO ESTERNO 20,20 mm - ALTEZZA 6,35 mm"},
    {"94", 108, 116, "DIAMETRO ESTERNO 23,93 mm - ALTEZZA 7,92 mm"},
    {"106", 117, 124, "DIAMETRO ESTERNO 26,92 mm - ALTEZZA 11,1 mm"},
    {"130", 125, 132, "DIAMETRO ESTERNO 33,02 mm - ALTEZZA 11,1 mm"},
    {"157", 133, 138, "DIAMETRO ESTERNO 39,88 mm - ALTEZZA 14,48 mm"},
    {"184", 139, 143, "DIAMETRO ESTERNO 46,74 mm - ALTEZZA 18,03 mm"},
    {"200", 144, 149, "DIAMETRO ESTERNO 50,8 mm - ALTEZZA 13,97 mm"},
    {"200A", 150, 153, "DIAMETRO ESTERNO 50,8 mm - ALTEZZA 25,40 mm"},
    {"225", 154, 157, "DIAMETRO ESTERNO 57,15 mm - ALTEZZA 13,97 mm"},
    {"225A", 158, 159, "DIAMETRO ESTERNO 57,15 mm - ALTEZZA 25,40 mm"},
    {"300", 160, 161, "DIAMETRO ESTERNO 76,20 mm - ALTEZZA 12,7 mm"},
    {"300A", 162, 163, "DIAMETRO ESTERNO 76,20 mm - ALTEZZA 25,4 mm"},
    {"400", 164, 165, "DIAMETRO ESTERNO 101,6 mm - ALTEZZA 16,51 mm"},
    {"400A", 166, 167, "DIAMETRO ESTERNO 101,6 mm - ALTEZZA 25,4 mm"},
    {"520", 168, 169, "DIAMETRO ESTERNO 132,08 mm - ALTEZZA 20,32 mm"},
};

TEST(ToroidCatalogue, HoldsOneHundredSeventyCores)
{
    EXPECT_EQ(kToroidCount, 170);
    EXPECT_EQ(toroidCatalogue().size(), 170u);
    // The address comparisons show that toroidCore hands out the catalogue's own elements, the
    // first at 0 and the last at 169.
    EXPECT_EQ(toroidCore(0), &toroidCatalogue().front());
    EXPECT_EQ(toroidCore(169), &toroidCatalogue().back());
    // Negative and past-the-end positions, both near the range and far from it.
    for (int outside : {-1, 170, 1000})
        EXPECT_EQ(toroidCore(outside), nullptr) << outside;
}

TEST(ToroidCatalogue, EachSizeSpansItsPositions)
{
    const auto &cores = toroidCatalogue();
    for (const SizeCase &c : kSizes) {
        int first = -1;
        int last = -1;
        int count = 0;
        for (int p = 0; p < static_cast<int>(cores.size()); ++p) {
            // Sizes are compared as whole strings, so "200" does not match the cores of "200A".
            if (cores[p].size != c.size)
                continue;
            if (first < 0)
                first = p;
            last = p;
            ++count;
            // rfind at position 0 tests for a prefix; the slash means an entry such as "T-200A/ 2"
            // could not pass as T-200.
            EXPECT_EQ(cores[p].entry.rfind("T-" + c.size + "/", 0), 0u) << cores[p].entry;
        }
        EXPECT_EQ(first, c.first) << "T-" << c.size;
        EXPECT_EQ(last, c.last) << "T-" << c.size;
        // The count equals the span only if no other size sits inside the run; for T-94, 108..116
        // must hold 9 cores.
        EXPECT_EQ(count, c.last - c.first + 1) << "T-" << c.size << " is not contiguous";
    }
}

TEST(ToroidCatalogue, SizeTextFollowsPositionRanges)
{
    const auto &cores = toroidCatalogue();
    for (const SizeCase &c : kSizes) {
        // Both ends of every run must give the size's text through the lookup.
        ASSERT_NE(toroidSizeText(c.first), nullptr) << c.first;
        ASSERT_NE(toroidSizeText(c.last), nullptr) << c.last;
        EXPECT_STREQ(toroidSizeText(c.first), c.text) << c.first;
        EXPECT_STREQ(toroidSizeText(c.last), c.text) << c.last;
        // The sizeText stored on each core must agree with the lookup at every position in the
        // run.
        for (int p = c.first; p <= c.last; ++p)
            EXPECT_STREQ(cores[p].sizeText, c.text) << cores[p].entry;
    }
    // Just outside 0..169 the lookup gives null.
    EXPECT_EQ(toroidSizeText(-1), nullptr);
    EXPECT_EQ(toroidSizeText(170), nullptr);
}

// One sampled core: its position, the exact entry text, its mix number and its AL value.
struct CoreCase {
    int position;
    const char *entry;
    int mix;
    double al;
};

// Every size and every mix at least once, with the cells next to the gaps of the grid.
const CoreCase kCores[] = {
    {0, "T-12/ 0", 0, 3},
    {7, "T-12/12", 12, 7.5},
    {9, "T-12/17", 17, 7.5},
    {14, "T-16/ 6", 6, 19},
    {15, "T-16/10", 10, 13},
    {19, "T-16/26", 26, 145},
    {20, "T-20/ 0", 0, 3.5},
    {36, "T-25/ 7", 7, 29},
    {50, "T-30/15", 15, 93},
    {53, "T-37/ 0", 0, 4.9},
    {71, "T-44/12", 12, 18.5},
    {73, "T-44/17", 17, 18.5},
    {77, "T-50/ 2", 2, 49},
    {83, "T-50/15", 15, 135},
    {86, "T-68/ 0", 0, 7.5},
    {98, "T-80/ 1", 1, 115},
    {100, "T-80/ 3", 3, 180},
    {108, "T-94/ 0", 0, 10.6},
    {113, "T-94/10", 10, 58},
    {115, "T-94/15", 15, 200},
    {116, "T-94/26", 26, 590},
    {122, "T-106/ 7", 7, 133},
    {123, "T-106/15", 15, 345},
    {129, "T-130/ 6", 6, 96},
    {133, "T-157/ 1", 1, 320},
    {142, "T-184/ 6", 6, 195},
    {143, "T-184/26", 26, 1640},
    {148, "T-200/ 7", 7, 105},
    {150, "T-200A/ 2", 2, 218},
    {153, "T-200A/26", 26, 1550},
    {157, "T-225/26", 26, 950},
    {158, "T-225A/ 2", 2, 215},
    {161, "T-300/26", 26, 800},
    {162, "T-300A/ 2", 2, 228},
    {165, "T-400/26", 26, 1300},
    {167, "T-400A/26", 26, 2600},
    {168, "T-520/ 2", 2, 207},
    {169, "T-520/26", 26, 1460},
};

TEST(ToroidCatalogue, SampledCoresHaveTheirTextAndAl)
{
    for (const CoreCase &c : kCores) {
        const ToroidCore *core = toroidCore(c.position);
        ASSERT_NE(core, nullptr) << c.position;
        EXPECT_EQ(core->entry, c.entry) << c.position;
        EXPECT_EQ(core->mix, c.mix) << c.entry;
        // Exact comparison: the decimal AL values must not be rounded.
        EXPECT_EQ(core->al, c.al) << c.entry;
    }
}

struct MixCase {
    int mix;
    const char *text;
};

// The expected texts include their leading and inner spaces, so any change to the padding fails
// the test.
const MixCase kMixes[] = {
    {0, "              MARRONE          GRIGIO             100 / 300"},
    {1, "                BLU                   GRIGIO              0.5 / 5"},
    {2, "               ROSSO              GRIGIO               2 / 30"},
    {3, "               GRIGIO             GRIGIO             0.05 / 0.5"},
    {6, "               GIALLO             GRIGIO              10 / 50"},
    {7, "               BIANCO              GRIGIO              3 / 35"},
    {10, "                NERO               GRIGIO              30 / 100"},
    {12, "                VERDE            BIANCO             50 / 200"},
    {15, "                ROSSO            BIANCO              0.1 / 2"},
    {17, "                BLU                GIALLO             20 / 200"},
    {26, "               GIALLO             BIANCO             50 HERTZ"},
};

TEST(ToroidCatalogue, MixColourTexts)
{
    for (const MixCase &c : kMixes) {
        ASSERT_NE(toroidMixColourText(c.mix), nullptr) << c.mix;
        EXPECT_STREQ(toroidMixColourText(c.mix), c.text) << c.mix;
    }
    // Numbers between the known mixes and on either side of them have no colour text.
    for (int none : {-1, 4, 5, 8, 11, 25, 27})
        EXPECT_EQ(toroidMixColourText(none), nullptr) << none;
    EXPECT_STREQ(kToroidColourHeading,
                 " MISCELA     1° COLORE       2° COLORE       FREQ. MHz");
}

TEST(ToroidCatalogue, ColourLineIsMixDigitsThenColourText)
{
    // Every core has a colour code; the line begins with the entry's two mix characters.
    for (const ToroidCore &core : toroidCatalogue()) {
        // Mixes under 10 get a leading space so the mix is always two characters: 2 becomes " 2"
        // and 26 stays "26", matching entries such as "T-50/ 2".
        const char *pad = core.mix < 10 ? " " : "";
        const std::string mixText = pad + std::to_string(core.mix);
        EXPECT_EQ(core.entry.substr(core.entry.size() - 2), mixText) << core.entry;
        ASSERT_NE(core.colourText, nullptr) << core.entry;
        // A core's stored colour text must match the lookup for its mix.
        EXPECT_STREQ(core.colourText, toroidMixColourText(core.mix)) << core.entry;
        // The colour line is the two mix characters joined directly to the colour text, with no
        // separator.
        EXPECT_EQ(core.colourLine, mixText + core.colourText) << core.entry;
    }
    // Two cores spelled out in full, one with a padded one-digit mix and one with a two-digit mix.
    EXPECT_EQ(toroidCore(77)->colourLine,
              std::string(" 2") + "               ROSSO              GRIGIO               2 / 30");
    EXPECT_EQ(toroidCore(157)->colourLine,
              std::string("26") + "               GIALLO             BIANCO             50 HERTZ");
}

} // namespace
} // namespace zf

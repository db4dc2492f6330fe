#pragma once

#include <string>
#include <vector>

namespace zf {

// One iron-powder core of the T series, as it stands in the toroid lists.
struct ToroidCore {
    std::string entry;      // list text: "T-", size, "/", mix in two characters ("T-12/ 0", "T-200A/26")
    const char *size;       // "12" ... "200A" ... "520"
    int mix;                // powder mix number
    double al;              // µH per 100 turns, one decimal kept (7.5 stays 7.5)
    const char *sizeText;   // caption of lbldimensioni for this core
    const char *colourText; // colour code of the mix, without the mix number
    std::string colourLine; // caption of lblcolore: the entry's last two characters, then colourText
};

// Every list holds the same cores in the same order: positions 0 to 169.
constexpr int kToroidCount = 170;

// Caption of lblcolor above the colour line.
extern const char *const kToroidColourHeading;

// The texts of the catalogue stay Italian here, under the translation context
// "toroidcatalogue"; the windows show them translated.

// The whole catalogue in list order.
const std::vector<ToroidCore> &toroidCatalogue();

// The core at a list position; nullptr when no entry is chosen (position outside 0 to 169).
const ToroidCore *toroidCore(int position);

// Size text by list position; nullptr outside 0 to 169, so the caller keeps its old text.
const char *toroidSizeText(int position);

// Colour code of a mix; nullptr for a mix that has none.
const char *toroidMixColourText(int mix);

} // namespace zf

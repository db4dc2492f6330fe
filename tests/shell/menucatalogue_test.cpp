/*
 * Checks the menu catalogue, a flat table in menu order where each entry carries a depth, a
 * caption, a menu name and, for a leaf, the window it opens and how it opens it. The helpers
 * rebuild each entry's caption path from the depths alone, so every test that looks entries up by
 * path relies on the tree shape that TreeIsWellFormed checks. The other tests fix the table's
 * counts, the order of the top-level menus, the naming rules, which windows several entries share,
 * a sample of exact entries, keyword coverage and UTF-8 text.
 */
#include "shell/menucatalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zf {
namespace {

using Path = std::vector<std::string>;

std::vector<MenuEntry> entries()
{
    // Copies the whole table, from its first entry through menuCatalogueSize() entries, so the
    // tests can use range loops and indexes that match the catalogue's own order.
    return std::vector<MenuEntry>(menuCatalogue(), menuCatalogue() + menuCatalogueSize());
}

// Caption path from the menu bar down to each entry.
std::vector<Path> captionPaths()
{
    std::vector<Path> paths;
    Path stack;
    for (const MenuEntry &e : entries()) {
        // Cutting the stack back to the entry's depth drops the captions of deeper siblings before
        // its own is pushed. For example, after the path Antenne > Verticali > Verticale J > con
        // base in corto, a depth-1 entry keeps only Antenne and appends its caption. If the depth
        // jumped past the stack, resize would pad the path with empty captions.
        stack.resize(static_cast<std::size_t>(e.depth));
        stack.push_back(e.caption);
        paths.push_back(stack);
    }
    return paths;
}

const MenuEntry *find(const Path &path)
{
    // Paths are built in catalogue order, so index i here is also the entry's offset in
    // menuCatalogue(). The first matching path wins, and a path that is not found gives nullptr.
    const std::vector<Path> paths = captionPaths();
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (paths[i] == path)
            return menuCatalogue() + i;
    return nullptr;
}

bool startsWith(const char *s, const char *prefix)
{
    // Compares only the first strlen(prefix) bytes, so an empty prefix matches any string.
    return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

TEST(MenuCatalogue, CountsOfEntriesLeavesAndLevels)
{
    // The counts below only make sense for this exact size, so a mismatch stops the test: 210
    // leaves plus 35 inner entries, and 10 + 128 + 96 + 11 entries by depth, each add up to 245.
    ASSERT_EQ(menuCatalogueSize(), 245u);
    std::size_t leaves = 0;
    std::map<int, std::size_t> perDepth;
    for (const MenuEntry &e : entries()) {
        // An entry that names a window is counted as a leaf, and one without a window as an inner
        // menu.
        if (e.form)
            ++leaves;
        ++perDepth[e.depth];
    }
    EXPECT_EQ(leaves, 210u);
    EXPECT_EQ(menuCatalogueSize() - leaves, 35u);
    const std::map<int, std::size_t> expected{{0, 10}, {1, 128}, {2, 96}, {3, 11}};
    EXPECT_EQ(perDepth, expected);
}

TEST(MenuCatalogue, MenuBarEntriesInOrder)
{
    std::vector<std::string> top;
    for (const MenuEntry &e : entries())
        if (e.depth == 0)
            top.push_back(e.caption);
    const std::vector<std::string> expected{
        "Volt", "Circuiti L C R", "Antenne", "Linee", "Capacità",
        "Resistenze", "Semiconduttori", "Old Radio", "Varie", "Leggimi"};
    EXPECT_EQ(top, expected);
}

TEST(MenuCatalogue, TreeIsWellFormed)
{
    const std::vector<MenuEntry> all = entries();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front().depth, 0);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const MenuEntry &e = all[i];
        SCOPED_TRACE(e.name);
        // The depth after the last entry counts as 0, so the table must close on a leaf. Depth can
        // rise by at most one from one entry to the next.
        const int next = i + 1 < all.size() ? all[i + 1].depth : 0;
        EXPECT_GE(e.depth, 0);
        EXPECT_LE(next, e.depth + 1);
        ASSERT_NE(e.caption, nullptr);
        ASSERT_NE(e.name, nullptr);
        EXPECT_GT(std::strlen(e.caption), 0u);
        if (e.form) {
            // a leaf opens its window and has no submenu
            EXPECT_LE(next, e.depth);
            EXPECT_TRUE(startsWith(e.form, "frm")) << e.form;
        } else {
            // An inner entry must be followed directly by its first child, one level deeper;
            // otherwise it would open an empty submenu.
            EXPECT_EQ(next, e.depth + 1) << "inner entry with an empty submenu";
        }
    }
}

TEST(MenuCatalogue, NamesAreUniqueMenuNames)
{
    std::set<std::string> seen;
    for (const MenuEntry &e : entries()) {
        // insert returns false in .second when the name is already in the set.
        EXPECT_TRUE(seen.insert(e.name).second) << "duplicate " << e.name;
        // two entries keep their historical names
        const std::string name = e.name;
        if (name != "LoopAnt" && name != "MNUBOBINEUHF") {
            EXPECT_TRUE(startsWith(e.name, "mnu")) << e.name;
        }
    }
}

TEST(MenuCatalogue, WindowsReachedFromSeveralEntries)
{
    std::map<std::string, std::vector<Path>> byForm;
    const std::vector<Path> paths = captionPaths();
    const std::vector<MenuEntry> all = entries();
    // Groups the caption paths by window, in catalogue order. Only windows reached from more than
    // one path are kept for the comparison.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].form)
            byForm[all[i].form].push_back(paths[i]);

    std::map<std::string, std::vector<Path>> shared;
    for (const auto &[form, list] : byForm)
        if (list.size() > 1)
            shared[form] = list;

    // The whole map is compared, so adding or removing a path to a shared window fails the test.
    // Captions can differ from one path to another for the same window, such as the double space
    // in "dBm  S-METER in HF".
    const std::map<std::string, std::vector<Path>> expected{
        {"frmsmeterhf",
         {{"Volt", "Decibel", "dBm  S-METER in HF"},
          {"Antenne", "dBm S-METER in HF"},
          {"Varie", "dBm S-METER in HF"}}},
        {"frmsmetervhf", {{"Antenne", "dBm S-METER in VHF"}, {"Varie", "dbm S-METER in VHF"}}},
        {"frmERP", {{"Antenne", "Potenza eff.irradiata"}, {"Linee", "Perdita nella linea"}}},
        {"frmBalunUnUn",
         {{"Antenne", "Balun / Un-Un"}, {"Linee", "Balun e Un-Un", "Balun e UnUn"}}},
        {"frmamidon",
         {{"Circuiti L C R", "Toroidi", "Nuclei/Bobine Toroidali"},
          {"Antenne", "Toroidi", "Nuclei toroidali"}}},
        {"frmadattatoritoroidali",
         {{"Circuiti L C R", "Toroidi", "Adattatori Toroidali"},
          {"Antenne", "Toroidi", "Adattatori toroidali"}}},
        {"frmautorisonanza",
         {{"Circuiti L C R", "AutoRisonanza - SelfCap"}, {"Capacità", "Self Cap e Autorisonanza"}}},
        {"frmdimcirclc",
         {{"Circuiti L C R", "Ottimizza Circuito LC"}, {"Capacità", "Ottimizza Circuito LC"}}},
        {"frmcaricolineare",
         {{"Antenne", "Dipoli", "Carico elementi lineari"},
          {"Antenne", "Verticali", "Carico lineare"}}},
        {"frmduplicatori",
         {{"Volt", "Duplicatori di tensione"}, {"Capacità", "Condens.per duplicatori"}}},
        {"frmimpedenza",
         {{"Linee", "Impedenza linee", "Linea coassiale"},
          {"Capacità", "Capacità di una linea", "Capacità linea coassiale"}}},
        {"frmlineaunifilare",
         {{"Linee", "Induttanza linee", "Induttanza linea unifilare"},
          {"Capacità", "Capacità di una linea", "Capacità linea monofilare"}}},
        {"frmlineabifilare",
         {{"Linee", "Induttanza linee", "Induttanza linea bifilare"},
          {"Capacità", "Capacità di una linea", "Capacità linea bifilare"}}},
        {"frmradianti", {{"Antenne", "Gradi - Radianti"}, {"Varie", "Gradi - Radianti"}}},
        {"frmresistenzarf",
         {{"Resistenze", "Resistenza di un filo in RF"}, {"Varie", "Effetto pelle"}}},
    };
    EXPECT_EQ(shared, expected);
}

// The mode is checked only when form is set; inner entries have no window and so no mode to check.
struct SpotCase {
    Path path;
    const char *name;
    const char *form; // nullptr for an inner entry
    OpenMode mode;
};

TEST(MenuCatalogue, SpotChecksOfExactEntries)
{
    const SpotCase cases[] = {
        {{"Volt", "Volt-Amp-Ohm-Watt"}, "mnuohm", "frmleggediohm", OpenMode::Modal},
        {{"Volt", "Decibel", "dBm  S-METER in HF"}, "mnusmeter", "frmsmeterhf", OpenMode::Modeless},
        {{"Varie", "Resistività"}, "mnuresistività", "frmresistività", OpenMode::Modal},
        {{"Capacità"}, "mnucapacità", nullptr, OpenMode::Modeless},
        {{"Antenne", "Antenna E H "}, "mnuEH", nullptr, OpenMode::Modeless},
        {{"Antenne", "Antenna E H ", "E H  tipo STAR"}, "mnuEHstar", "frmEHstar", OpenMode::Modeless},
        {{"Antenne", "Antenna E H ", "E H  vecchio tipo"}, "mnuEHmultifreq", "frmEH", OpenMode::Modal},
        {{"Circuiti L C R", "Circuiti RLC", "L L  serie e parallelo"}, "mnuLL", "frmLL", OpenMode::Modeless},
        {{"Circuiti L C R", "Circuiti RLC", "R L + Capacità"}, "mnuRLC", "frmRLC", OpenMode::Modeless},
        {{"Circuiti L C R", "Adattatori Imp.  L C - Reti a L"}, "mnuadattatorilc", "frmadattatoriLC",
         OpenMode::Modeless},
        {{"Circuiti L C R", "Costr. Bobine per UHF"}, "MNUBOBINEUHF", "frmbobineuhf", OpenMode::Modal},
        {{"Resistenze", "Res.  serie e parallelo"}, "mnuresistenze", "frmresistenze", OpenMode::Modal},
        {{"Antenne", "LoopAntenna magnetica"}, "LoopAnt", "frmloop", OpenMode::Modal},
        {{"Antenne", "Verticali", "Verticale J", "con base in corto"}, "mnujincorto", "frmantJincorto",
         OpenMode::Modal},
        {{"Semiconduttori", "Stadi a transistor", "Da stadio oscill a amplif"}, "mnuoscillampl",
         "frmoscill_preampl", OpenMode::Modeless},
        {{"Leggimi"}, "mnuinfo", "frmabaut", OpenMode::Modal},
    };
    for (const SpotCase &c : cases) {
        SCOPED_TRACE(c.name);
        const MenuEntry *e = find(c.path);
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->name, c.name);
        // For an inner entry the test only confirms that no window is attached; the expected mode
        // is ignored.
        if (c.form) {
            ASSERT_NE(e->form, nullptr);
            EXPECT_STREQ(e->form, c.form);
            EXPECT_EQ(e->mode, c.mode);
        } else {
            EXPECT_EQ(e->form, nullptr);
        }
    }
}

// The finder looks every window up by its keywords too.
TEST(MenuCatalogue, EveryWindowHasKeywords)
{
    for (const MenuEntry &e : entries())
        if (e.form) {
            // Every leaf's window must have a non-empty keyword string, and an unknown window
            // gives nullptr, as the last check shows.
            const char *keywords = calculatorKeywords(e.form);
            ASSERT_NE(keywords, nullptr) << e.form;
            EXPECT_GT(std::strlen(keywords), 0u) << e.form;
        }
    EXPECT_EQ(calculatorKeywords("frmnessuna"), nullptr);
}

TEST(MenuCatalogue, AccentedTextsAreUtf8)
{
    // Writing the accented text as explicit UTF-8 bytes makes this check hold however the test
    // source itself is encoded, for captions, menu names and window names alike.
    const MenuEntry *e = find({"Varie", "Resistivit\xC3\xA0"});
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->name, "mnuresistivit\xC3\xA0");
    EXPECT_STREQ(e->form, "frmresistivit\xC3\xA0");
    EXPECT_NE(find({"Capacit\xC3\xA0"}), nullptr);
}

} // namespace
} // namespace zf

#pragma once

#include "calc/openmode.h"

#include <QString>

#include <cstddef>

namespace zf {

// One entry of the main window's menu tree, in menu order. An inner entry has
// no form; a leaf names the window that it opens and how.
struct MenuEntry {
    int depth;            // 0 for the menu bar's own entries
    const char *caption;  // UTF-8, exactly as shown
    const char *name;     // the entry's mnu name
    const char *form;     // window opened by a leaf, nullptr for an inner entry
    OpenMode mode;        // meaningful for leaves only
};

// The caption of an entry as shown, in the language in use.
QString shownCaption(const MenuEntry &entry);

// The whole tree, flattened in menu order (depth-first).
const MenuEntry *menuCatalogue();
std::size_t menuCatalogueSize();

// Words a user may look a window up by besides its menu captions and title:
// the English names and abbreviations of what it computes and their Italian
// synonyms, comma separated; nullptr for a form that has none.
const char *calculatorKeywords(const char *form);

} // namespace zf

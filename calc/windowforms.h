#pragma once

namespace zf {

// The forms that the windows library registers, as the build read them from
// its sources, ending with nullptr: the menu knows them without loading it.
extern const char *const kWindowLibraryForms[];

} // namespace zf

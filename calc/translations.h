#pragma once

#include <QString>

namespace zf {

// The program's translation into a language other than its own Italian, one
// file per part, each built into the library that holds the part: the core
// library's texts (the main window's among them) under ":/i18n/<code>/", the
// windows' with the windows library, which loads at the first window. So the
// start installs only the core's, and the windows' come with their code.

// Installs the files of `code` found now, after removing those installed
// before; an empty code only removes them.
void installProgramTranslations(const QString &code);
// Installs those files of the language in use that a library loaded since has
// brought.
void installArrivedTranslations();

} // namespace zf

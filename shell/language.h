#pragma once

#include <QLocale>
#include <QString>

namespace zf {

// The languages the program speaks. Italian is its own: its texts are written
// in it; English comes from a translation built into the program.
enum class Language { Italian, English };

// The desktop's choice: Italian where the user's first preferred language is
// Italian, English otherwise.
Language desktopLanguage(const QLocale &user = QLocale::system());
// "it" or "en" (as on the command line); false for anything else.
bool languageFromCode(const QString &code, Language *language);
QString languageCode(Language language);

// Speaks `language` from now on: the program's translation and Qt's own
// (standard dialogs, the fields' context menu, the buttons of message boxes)
// for it are installed, those of another language removed. Windows opened
// afterwards are in that language; number formats keep following the
// regional settings.
void useLanguage(Language language);
Language languageInUse();

// A text in `language` before the application exists (the command line's
// help, the message that no display is there).
QString translateEarly(Language language, const char *context, const char *source);

} // namespace zf

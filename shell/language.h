#pragma once

#include <QLocale>

namespace zf {

// Loads Qt's own translations (standard dialogs, the fields' context menu,
// the buttons of message boxes) for the first of the user's preferred
// languages that Qt has them for; English needs none. Returns the language
// loaded, or an empty text.
QString loadQtTranslations(const QLocale &user = QLocale::system());

} // namespace zf

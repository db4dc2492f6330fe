#pragma once

#include <QCoreApplication>
#include <QString>

namespace zf {

// The language the program's texts are in now: "it", its own, or the code
// that the translation in use gives ("en"). What is kept per language (the
// help pages' folder, captions read once) is kept under it.
inline QString textsLanguage()
{
    return QCoreApplication::translate("language", "it", "code of the language of the program's texts");
}

} // namespace zf

#include "shell/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zf {

QString loadQtTranslations(const QLocale &user)
{
    static QTranslator *installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &language : user.uiLanguages()) {
        const QLocale preferred(language);
        if (preferred.language() == QLocale::English || preferred.language() == QLocale::C)
            return {};  // Qt's own texts are English
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(preferred, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            installed = translator;
            return QLocale::languageToCode(preferred.language());
        }
        delete translator;
    }
    return {};
}

} // namespace zf

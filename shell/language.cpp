/*
 * Holds the language in use and switches the program's and Qt's translations to match it.
 * useLanguage drops any Qt translator it installed earlier before installing the new one.
 * translateEarly reads the English core catalogue from resources, so texts are available before
 * the application starts.
 */
#include "shell/language.h"

#include "calc/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace zf {

namespace {

// Italian until useLanguage is called.
Language g_language = Language::Italian;

// Qt's own translation, for Italian: English is Qt's language.
std::unique_ptr<QTranslator> &qtTranslator()
{
    // The installed translator must outlive its installation, so ownership stays here until it is
    // removed.
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

Language desktopLanguage(const QLocale &user)
{
    const QStringList preferred = user.uiLanguages();
    // When the preferred list is empty, the locale's own name decides.
    const QLocale first(preferred.isEmpty() ? user.name() : preferred.first());
    return first.language() == QLocale::Italian ? Language::Italian : Language::English;
}

bool languageFromCode(const QString &code, Language *language)
{
    if (code == QLatin1String("it"))
        *language = Language::Italian;
    else if (code == QLatin1String("en"))
        *language = Language::English;
    else
        return false;
    return true;
}

QString languageCode(Language language)
{
    return language == Language::Italian ? QStringLiteral("it") : QStringLiteral("en");
}

void useLanguage(Language language)
{
    if (qtTranslator()) {
        QCoreApplication::removeTranslator(qtTranslator().get());
        qtTranslator().reset();
    }
    g_language = language;
    installProgramTranslations(language == Language::English ? QStringLiteral("en") : QString());
    if (language == Language::English)
        return;  // Qt's own texts are English
    auto qt = std::make_unique<QTranslator>();
    // This asks for Qt's Italian qtbase catalogue in Qt's translations folder. If loading fails,
    // no Qt translator is installed and Qt's texts stay English.
    if (qt->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator() = std::move(qt);
    }
}

Language languageInUse() { return g_language; }

QString translateEarly(Language language, const char *context, const char *source)
{
    if (language == Language::English) {
        // The texts asked for early (the command line's, the menu's) are the
        // core library's, read once.
        static QTranslator core;
        // Loaded once on first use; a failed load is remembered, and the source text is used from
        // then on.
        static const bool loaded = core.load(QStringLiteral(":/i18n/en/core.qm"));
        const QString found = loaded ? core.translate(context, source) : QString();
        // An empty translation falls back to the source, so Italian always gets its own text.
        if (!found.isEmpty())
            return found;
    }
    return QString::fromUtf8(source);
}

} // namespace zf

#include "shell/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace zf {

namespace {

Language g_language = Language::Italian;

std::vector<std::unique_ptr<QTranslator>> &installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// The program's English translation, one file per part of it.
std::vector<std::unique_ptr<QTranslator>> englishTranslators()
{
    std::vector<std::unique_ptr<QTranslator>> loaded;
    const QDir folder(QStringLiteral(":/i18n/en"));
    for (const QString &file : folder.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(folder.filePath(file)))
            loaded.push_back(std::move(translator));
    }
    return loaded;
}

void install(std::unique_ptr<QTranslator> translator)
{
    QCoreApplication::installTranslator(translator.get());
    installed().push_back(std::move(translator));
}

} // namespace

Language desktopLanguage(const QLocale &user)
{
    const QStringList preferred = user.uiLanguages();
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
    for (auto &translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
    g_language = language;
    if (language == Language::English) {
        for (auto &translator : englishTranslators())
            install(std::move(translator));
        return;  // Qt's own texts are English
    }
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(std::move(qt));
}

Language languageInUse() { return g_language; }

QString translateEarly(Language language, const char *context, const char *source)
{
    if (language == Language::English) {
        for (const auto &translator : englishTranslators()) {
            const QString found = translator->translate(context, source);
            if (!found.isEmpty())
                return found;
        }
    }
    return QString::fromUtf8(source);
}

} // namespace zf

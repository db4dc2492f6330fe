/*
 * Keeps one language's installed translators, by file name, in a shared static state.
 * installProgramTranslations removes them all, records the new code and installs what is found
 * now; installArrivedTranslations adds only files not yet installed, so it can run again after a
 * library loads.
 */
#include "calc/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <map>
#include <memory>

namespace zf {

namespace {

struct Installed {
    QString code;
    std::map<QString, std::unique_ptr<QTranslator>> byFile;
};

Installed &installed()
{
    static Installed state;
    return state;
}

} // namespace

void installProgramTranslations(const QString &code)
{
    Installed &state = installed();
    for (auto &[file, translator] : state.byFile)
        QCoreApplication::removeTranslator(translator.get());
    state.byFile.clear();
    state.code = code;
    installArrivedTranslations();
}

void installArrivedTranslations()
{
    Installed &state = installed();
    if (state.code.isEmpty())
        return;
    const QDir folder(QStringLiteral(":/i18n/") + state.code);
    // Told by their ending rather than by a name filter, which would load
    // the regular-expression library at start.
    for (const QString &file : folder.entryList(QDir::Files, QDir::Name)) {
        // Files already installed are skipped, so repeated calls add only new ones.
        if (!file.endsWith(QLatin1String(".qm")) || state.byFile.count(file))
            continue;
        auto translator = std::make_unique<QTranslator>();
        // A file that fails to load is not recorded, so a later call tries it again.
        if (!translator->load(folder.filePath(file)))
            continue;
        QCoreApplication::installTranslator(translator.get());
        state.byFile.emplace(file, std::move(translator));
    }
}

} // namespace zf

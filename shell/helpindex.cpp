/*
 * Builds the help's Markdown index and registers it with the help as soon as this code is loaded.
 * Without a query it walks the flattened menu catalogue and writes each top-level menu as a
 * heading, with each calculator listed under it. With a query it lists only what the finder
 * matches. Each line links to the form's page through a "guida:" link and adds the form's purpose.
 * Purposes and finder entries are cached per language, so switching language builds fresh entries
 * instead of reusing the old language's texts.
 */
#include "shell/helpindex.h"

#include "calc/help.h"
#include "calc/textslanguage.h"
#include "shell/finder.h"
#include "shell/menucatalogue.h"

#include <QHash>
#include <QStringList>

namespace zf {

namespace {

// Looks up the purpose once per language and form, then answers from the cache; the cache is never
// cleared.
QString purpose(const QString &form)
{
    static QHash<QString, QString> known;  // by language and form
    const QString key = textsLanguage() + QLatin1Char('/') + form;
    auto found = known.constFind(key);
    if (found == known.constEnd())
        found = known.insert(key, help::purposeOf(form));
    return *found;
}

QString entryLine(const QString &linkText, const QString &form)
{
    QString text = linkText;
    // Brackets in the caption are escaped so they cannot close the link text early: "Area [m²]"
    // becomes "Area \[m²\]".
    text.replace(QLatin1Char('['), QLatin1String("\\[")).replace(QLatin1Char(']'), QLatin1String("\\]"));
    const QString what = purpose(form);
    // The " — purpose" suffix is added only when the form has a purpose, so a form without one
    // gets a bare link.
    return QStringLiteral("- [%1](guida:%2)%3\n").arg(text, form, what.isEmpty() ? QString() : " — " + what);
}

// The help finds its index here as soon as the program's library is loaded.
const bool kIndexGiven = (help::setIndex(helpIndex), true);

} // namespace

QString helpIndex(const QString &query)
{
    QString index = QCoreApplication::translate("help", "# Indice della guida\n\n"
                                                        "F1 in una finestra di calcolo apre la sua pagina; qui "
                                                        "sotto, ogni calcolo sotto il suo menu. Scrivi nella "
                                                        "casella in alto per cercarne uno.\n\n")
                    + QCoreApplication::translate("help", "Con la sola tastiera: F10 apre il menu, Ctrl+F la ricerca dei "
                                                          "calcoli; in una finestra di calcolo Tab passa per i campi, le "
                                                          "opzioni e i pulsanti, Invio calcola, F6 e Maiusc+F6 vanno al "
                                                          "risultato seguente e al precedente, che un lettore di schermo "
                                                          "legge con la sua etichetta. Tab salta i risultati, perché "
                                                          "riempire una finestra non chieda più tasti dei suoi campi. "
                                                          "ESC nella finestra principale ferma il lampeggio del "
                                                          "titolo.\n\n");
    // The plot, which every calculator with a number field has, is told of
    // where the whole index is shown; a query lists calculators only.
    const QString plotting = QCoreApplication::translate("help", "Ctrl+G in una finestra di calcolo con un campo numerico (o "
                                                          "«Grafico…» nel suo menu contestuale) apre il suo grafico: un "
                                                          "dato fatto variare da un valore a un altro, i risultati scelti "
                                                          "disegnati e messi in tabella, da copiare, salvare in CSV, come "
                                                          "immagine o stampare. Vedi [Il grafico di un calcolo]"
                                                          "(guida:frmgrafico).\n\n");
    // A query of only whitespace counts as none and yields the full index.
    if (!query.trimmed().isEmpty()) {
        // The finder's entries are built once per language and kept for later queries.
        static QHash<QString, std::vector<FinderEntry>> entriesIn;  // by language
        auto entries = entriesIn.find(textsLanguage());
        if (entries == entriesIn.end())
            entries = entriesIn.insert(textsLanguage(), finderEntries());
        const std::vector<const FinderEntry *> found = findEntries(*entries, query);
        // The introduction stays even when nothing matches, but the plotting paragraph is left
        // out.
        if (found.empty())
            return index + QCoreApplication::translate("help", "Nessun calcolo trovato.\n");
        for (const FinderEntry *e : found)
            index += entryLine(e->pathText(), e->form);
        return index;
    }
    index += plotting;
    QStringList path;
    for (std::size_t i = 0; i < menuCatalogueSize(); ++i) {
        const MenuEntry &e = menuCatalogue()[i];
        // The path is cut back to the entry's depth before its caption is added, so the
        // catalogue's depth-first order rebuilds each entry's full path. For example, "Geometria",
        // then "Piane" at depth 1, then "Cerchio" at depth 2 gives [Geometria, Piane, Cerchio].
        path = path.mid(0, e.depth);
        path << shownCaption(e);
        if (e.depth == 0)
            index += QStringLiteral("\n## %1\n\n").arg(path.front());
        if (e.form) {
            // Under its menu's heading, the path below it.
            const QString below = QStringList(path.mid(1)).join(QStringLiteral(" › "));
            index += entryLine(below.isEmpty() ? path.front() : below, QString::fromUtf8(e.form));
        }
    }
    return index;
}

} // namespace zf

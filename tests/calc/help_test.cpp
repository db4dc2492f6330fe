#include "calc/help.h"

#include "calc/windowregistry.h"
#include "shell/helpindex.h"
#include "shell/language.h"
#include "shell/menucatalogue.h"
#include "tests/testwindows.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zf;

namespace {

QWidget *helpWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmguida") && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

// Every window's page, in each language, is compiled in and found by the
// form's name alone.
TEST(HelpPages, EveryRegisteredWindowHasAPageWithTitleAndPurposeInEachLanguage)
{
    loadWindowLibrary();
    const QStringList forms = registeredWindows();
    ASSERT_GT(forms.size(), 190);
    struct Case {
        Language language;
        const char *block, *example;
    };
    for (const Case &c : {Case{Language::Italian, "```esempio", "## Esempio"},
                          Case{Language::English, "```example", "## Example"}}) {
        useLanguage(c.language);
        for (const QString &form : forms) {
            SCOPED_TRACE(form.toStdString() + " " + c.example);
            EXPECT_FALSE(help::pageSource(form).isEmpty());
            EXPECT_FALSE(help::titleOf(form).isEmpty());
            EXPECT_FALSE(help::purposeOf(form).isEmpty());
            // The example's block is for the tests, not for the reader.
            EXPECT_FALSE(help::pageText(form).contains(QLatin1String(c.block)));
            EXPECT_TRUE(help::pageText(form).contains(QLatin1String(c.example)));
        }
    }
    useLanguage(Language::Italian);
    EXPECT_TRUE(help::pageSource(QStringLiteral("frmnessuna")).isEmpty());
    EXPECT_TRUE(help::pageSource(QStringLiteral("frmleggediohm")).startsWith(QLatin1String("# Legge di Ohm")));
}

TEST(HelpPages, ThePurposeIsTheFirstSentence)
{
    EXPECT_EQ(help::purposeOf(QStringLiteral("frmleggediohm")),
              QStringLiteral("Dati due dei quattro valori di un carico resistivo (tensione, corrente, resistenza, "
                             "potenza), calcola gli altri due con la legge di Ohm e la legge della potenza."));
}

TEST(HelpIndex, ListsEveryCalculatorOfTheMenuWithItsPurpose)
{
    loadWindowLibrary();
    const QString index = helpIndex(QString());
    for (std::size_t i = 0; i < menuCatalogueSize(); ++i) {
        const MenuEntry &e = menuCatalogue()[i];
        if (!e.form)
            continue;
        const QString form = QString::fromUtf8(e.form);
        SCOPED_TRACE(form.toStdString());
        EXPECT_TRUE(index.contains(QStringLiteral("](guida:%1) — %2").arg(form, help::purposeOf(form))));
    }
    EXPECT_TRUE(index.contains(QLatin1String("\n## Volt\n")));
}

TEST(HelpIndex, AQueryListsWhatTheFinderFindsBestFirst)
{
    const QString found = helpIndex(QStringLiteral("legge di ohm"));
    const int first = found.indexOf(QLatin1String("(guida:"));
    EXPECT_EQ(found.mid(first, 21), QStringLiteral("(guida:frmleggediohm)"));
    EXPECT_TRUE(helpIndex(QStringLiteral("zzzqqq")).contains(QLatin1String("Nessun calcolo trovato.")));
}

// One help window, which goes with the calculator it was last opened from:
// usable while that one is modal, closed with it.
TEST(HelpWindow, FollowsTheCalculatorItWasOpenedFrom)
{
    testwindows::OpenWindow ohm("frmleggediohm", OpenMode::Modal);
    ASSERT_TRUE(ohm.window);
    help::showPage(ohm.window, QStringLiteral("frmleggediohm"));
    QPointer<QWidget> help = helpWindow();
    ASSERT_TRUE(help);
    EXPECT_EQ(help->parentWidget(), ohm.window);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Guida - ") + help::titleOf(QStringLiteral("frmleggediohm")));
    const auto *page = help->findChild<QTextBrowser *>(QStringLiteral("txtpagina"));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->toPlainText().contains(QLatin1String("A cosa serve")));
    EXPECT_FALSE(page->toPlainText().contains(QLatin1String("expect lblinput")));

    {
        testwindows::OpenWindow db("frmdB");
        ASSERT_TRUE(db.window);
        help::showPage(db.window, QStringLiteral("frmdB"));
        EXPECT_EQ(helpWindow(), help.data());
        EXPECT_EQ(help->parentWidget(), db.window);
        EXPECT_EQ(help->windowTitle(), QStringLiteral("Guida - ") + help::titleOf(QStringLiteral("frmdB")));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(help) << "the help closes with its calculator";
}

// The window's context menu offers the help beside copying and printing.
TEST(HelpWindow, TheContextMenuOpensThePage)
{
    testwindows::OpenWindow ohm("frmleggediohm");
    ASSERT_TRUE(ohm.window);
    QStringList entries;
    QTimer::singleShot(0, [&entries] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction *a : menu->actions())
            entries << a->text();
        QAction *help = menu->actions().last();
        menu->close();
        help->trigger();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), ohm.window->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(ohm.window, &event);
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Copia i risultati"), QStringLiteral("Stampa\u2026"),
                                    QStringLiteral("Grafico\u2026"), QStringLiteral("Guida  (F1)")}));
    ASSERT_TRUE(helpWindow());
    EXPECT_EQ(helpWindow()->parentWidget(), ohm.window);
}

// F1 in any window shows that window's own page.
TEST(HelpWindow, F1InEveryWindowShowsItsPage)
{
    loadWindowLibrary();
    for (const QString &form : registeredWindows()) {
        SCOPED_TRACE(form.toStdString());
        testwindows::OpenWindow open(form.toUtf8().constData());
        ASSERT_TRUE(open.window);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(open.window, &press);
        QWidget *help = helpWindow();
        ASSERT_TRUE(help);
        EXPECT_EQ(help->windowTitle(), QStringLiteral("Guida - ") + help::titleOf(form));
        EXPECT_EQ(help->parentWidget(), open.window);
    }
}

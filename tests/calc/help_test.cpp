#include "calc/help.h"

#include "calc/windowregistry.h"
#include "shell/helpindex.h"
#include "shell/language.h"
#include "shell/menucatalogue.h"
#include "tests/testwindows.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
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

// The help beside its calculator, never over it while the screen has room
// anywhere. Screen 1920×1080 (a second one at x 1920), help wanted 640×700,
// at least 320×200, 8 pixels apart; each place worked by hand from the room
// on each side (right room = screen right − calculator right − 8, …).
TEST(HelpWindow, PlacedBesideItsCalculatorNeverOverIt)
{
    const QRect screen(0, 0, 1920, 1080), second(1920, 0, 1920, 1080);
    const QSize wanted(640, 700), least(320, 200);
    const struct {
        const char *where;
        QRect screen, calculator, expected;
        bool covers;
    } cases[] = {
        // Right room 1919−699−8 = 1212: on its right at 699+1+8, its top 100.
        {"room on the right", screen, {100, 100, 600, 500}, {708, 100, 640, 700}, false},
        // Right room 12, left room 1292: on its left at 1300−8−640 = 652.
        {"near the right edge", screen, {1300, 200, 600, 500}, {652, 200, 640, 700}, false},
        // Its top lowered to 1080−700 = 380, so that the page shows whole.
        {"low on a second screen", second, {3300, 400, 500, 300}, {2652, 380, 640, 700}, false},
        // Rooms 492 (left) and 412 (right): narrower, on the left, at 0.
        {"wide in the middle", screen, {500, 100, 1000, 400}, {0, 100, 492, 700}, false},
        // Side rooms 42; below 1079−599−8 = 472: below at 608, against the right edge.
        {"nearly as wide as the screen", screen, {50, 0, 1820, 600}, {1280, 608, 640, 472}, false},
        // No room at all: on the right edge, over the calculator.
        {"as large as the screen", screen, {0, 0, 1920, 1080}, {1280, 0, 640, 700}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        const QRect place = help::placeBeside(wanted, least, c.calculator, c.screen);
        EXPECT_EQ(place, c.expected);
        EXPECT_TRUE(c.screen.contains(place));
        EXPECT_EQ(place.intersects(c.calculator), c.covers);
    }
}

// The help page as a screen reader reads it: a document whose parts are the
// page's headings, paragraphs, lists and tables, in order, and whose text has
// no private marker characters. The T and π pads' page, as written: its
// title, then "A cosa serve", "Dati" with a table of three columns, "Formule"
// with lists.
TEST(HelpWindow, ThePageReadsAsHeadingsListsAndTables)
{
    testwindows::OpenWindow pads("frmretiaTePgreco");
    ASSERT_TRUE(pads.window);
    help::showPage(pads.window, QStringLiteral("frmretiaTePgreco"));
    QWidget *help = helpWindow();
    ASSERT_TRUE(help);
    auto *page = help->findChild<QTextBrowser *>(QStringLiteral("txtpagina"));
    ASSERT_TRUE(page);
    QAccessibleInterface *document = QAccessible::queryAccessibleInterface(page);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->role(), QAccessible::Document);

    QStringList headings;
    int lists = 0, tables = 0;
    QString firstTable;
    for (int i = 0; i < document->childCount(); ++i) {
        QAccessibleInterface *part = document->child(i);
        ASSERT_TRUE(part);
        EXPECT_EQ(part->parent(), document);
        if (part->role() == QAccessible::Heading)
            headings << part->text(QAccessible::Name);
        lists += part->role() == QAccessible::List;
        if (part->role() == QAccessible::Table && tables++ == 0) {
            ASSERT_GE(part->childCount(), 3);
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(part->child(c)->role(), QAccessible::Cell);
                EXPECT_EQ(part->child(c)->parent(), part);
                firstTable += part->child(c)->text(QAccessible::Name) + QLatin1Char('|');
            }
        }
    }
    ASSERT_GE(headings.size(), 4);
    EXPECT_EQ(headings.mid(0, 4), (QStringList{help::titleOf(QStringLiteral("frmretiaTePgreco")),
                                               QStringLiteral("A cosa serve"), QStringLiteral("Dati"),
                                               QStringLiteral("Formule")}));
    EXPECT_EQ(firstTable, QStringLiteral("Dato|Unità|Valori accettati|"));
    EXPECT_GE(lists, 2);

    QAccessibleTextInterface *text = document->textInterface();
    ASSERT_TRUE(text);
    const QString all = text->text(0, text->characterCount());
    EXPECT_TRUE(all.contains(QStringLiteral("A cosa serve")));
    // What the user copies of the page: the whole page, tables included.
    page->selectAll();
    page->copy();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(QStringLiteral("Valori accettati")));
    for (const QChar marker : {QChar(0xfdd0), QChar(0xfdd1), QChar(QChar::ParagraphSeparator)}) {
        EXPECT_FALSE(all.contains(marker)) << "U+" << QString::number(marker.unicode(), 16).toStdString();
        EXPECT_FALSE(copied.contains(marker)) << "U+" << QString::number(marker.unicode(), 16).toStdString();
    }
    help->close();
}

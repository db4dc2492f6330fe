/*
 * Tests the calculator finder: how text is folded for search, which menu entries a query lists and
 * in what order, and the finder window that Ctrl+F opens. The two helpers build the menu's entries
 * once and turn the ranked result into path texts or form names. The ranking tests use the real
 * menu, except one that builds entries by hand so each rule shows alone. The window tests share a
 * fixture that drops every message and closes what is left open. Tests that switch to English
 * switch back to Italian, because later tests compare Italian captions.
 */
#include "shell/finder.h"

#include "calc/calculatorwindow.h"
#include "calc/messages.h"
#include "calc/windowregistry.h"
#include "driver/input.h"
#include "driver/support.h"
#include "shell/frmzefirante.h"
#include "shell/language.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QSettings>

#include <gtest/gtest.h>

using namespace zf;

namespace {

// Returns each match's path text, best first; the length of the list is the number of matches.
QStringList pathsFound(const QString &query)
{
    // A function-local static is built on the first call only, so the captions are those of the
    // language current at that first call and stay so after any later change of language.
    static const std::vector<FinderEntry> entries = finderEntries();
    QStringList paths;
    for (const FinderEntry *e : findEntries(entries, query))
        paths << e->pathText();
    return paths;
}

// A window can stand under several menus, so each form is kept once, at the rank of its best
// entry.
QStringList formsFound(const QString &query)
{
    static const std::vector<FinderEntry> entries = finderEntries();
    QStringList forms;
    for (const FinderEntry *e : findEntries(entries, query))
        if (!forms.contains(e->form))
            forms << e->form;
    return forms;
}

} // namespace

TEST(Finder, FoldsCaseAccentsAndPunctuation)
{
    // The cases show each rule at work. Letters are lowered and "à" loses its accent while "µ"
    // stays. An apostrophe joins the words around it ("DELL'INDUTTANZA" → "dellinduttanza"). A
    // hyphen parts words ("PI-GRECO" → "pi greco"). Spaces and a trailing colon at either end go.
    const struct { const char *text, *folded; } cases[] = {
        {"R.O.S. - Return Loss", "ros return loss"},
        {"Capacità", "capacita"},
        {"Adattatori Imp a PI-GRECO", "adattatori imp a pi greco"},
        {"DELL'INDUTTANZA", "dellinduttanza"},
        {"Trapp.elementi lineari", "trapp elementi lineari"},
        {"d.d.p. di Contatto", "ddp di contatto"},
        {"Ohm's law", "ohms law"},
        {"  µH :", "µh"},
        // Between digits a sign belongs to the number: a ratio is no fraction,
        // and a decimal comma or point stays one.
        {"balun 1:4", "balun 1:4"},
        {"Balun 1/4 lambda", "balun 1/4 lambda"},
        {"1.5", "1.5"},
        {"1,5 MHz", "1.5 mhz"},
        {"14.2", "14.2"},
        {"7, 14", "7 14"},
    };
    // The original text follows a failure, so the failing case is named.
    for (const auto &c : cases)
        EXPECT_EQ(foldForSearch(QString::fromUtf8(c.text)), QString::fromUtf8(c.folded)) << c.text;
}

// Queries and what they must and must not list, over the windows built so far.
TEST(Finder, ListsTheEntriesThatHoldEveryWord)
{
    // mustList holds forms that must appear; mustNotList holds forms that must not. The empty
    // query and "zzz" list nothing at all. "bobina toroide" keeps frmamidon but drops frmbobine,
    // which lacks "toroide".
    const struct {
        const char *query;
        QStringList mustList, mustNotList;
    } cases[] = {
        {"ohm", {QStringLiteral("frmleggediohm")}, {QStringLiteral("frmamidon")}},
        {"toroide", {QStringLiteral("frmamidon"), QStringLiteral("frmsintoniatoro"), QStringLiteral("frmadattatoritoroidali")},
         {QStringLiteral("frmbobine")}},
        {"bobina toroide", {QStringLiteral("frmamidon")}, {QStringLiteral("frmbobine"), QStringLiteral("frmleggediohm")}},
        {"DECIBEL", {QStringLiteral("frmdB")}, {QStringLiteral("frmawg")}},
        {"awg", {QStringLiteral("frmawg")}, {}},
        {"s meter vhf", {QStringLiteral("frmsmetervhf")}, {QStringLiteral("frmsmeterhf")}},
        {"", {}, {QStringLiteral("frmleggediohm")}},
        {"zzz", {}, {QStringLiteral("frmleggediohm"), QStringLiteral("frmdB")}},
    };
    for (const auto &c : cases) {
        const QStringList found = formsFound(QString::fromUtf8(c.query));
        // A form whose window is not built is never listed (see
        // ListsEveryPathOfAWindowAndNoUnbuiltOne), so its presence is checked only where it is
        // built; absence is checked always.
        for (const QString &form : c.mustList)
            if (isWindowBuilt(form))
                EXPECT_TRUE(found.contains(form)) << c.query << " should list " << form.toStdString();
        for (const QString &form : c.mustNotList)
            EXPECT_FALSE(found.contains(form)) << c.query << " should not list " << form.toStdString();
    }
}

// What users type, in English and in Italian, and the entry that must come first.
TEST(Finder, FirstResultOfWhatUsersType)
{
    // The paths join the menu captions with " › ". Many queries are English words whose only match
    // is through the entries' keywords, since the captions are Italian.
    const struct { const char *query, *first; } cases[] = {
        {"swr", "Linee › R.O.S. - Return Loss"},
        {"ros", "Linee › R.O.S. - Return Loss"},
        {"return loss", "Linee › R.O.S. - Return Loss"},
        {"coil", "Circuiti L C R › Costr. Bobine per HF"},
        {"maidenhead", "Varie › WW Locator"},
        {"locator", "Varie › WW Locator"},
        {"filter", "Circuiti L C R › Filtri › Filtri per R F › Filtri passa alto"},
        {"legge di ohm", "Volt › Volt-Amp-Ohm-Watt"},
        {"ohm's law", "Volt › Volt-Amp-Ohm-Watt"},
        {"attenuator 50 ohm", "Resistenze › Reti adattam./attenuatori › Attenuatore Imp. cost."},
        {"dipolo trappolato", "Antenne › Dipoli › Dipolo multigamma"},
        {"trap dipole", "Antenne › Dipoli › Dipolo multigamma"},
        {"toroid", "Circuiti L C R › Toroidi › Sintonia con Toroidi"},
        {"iron powder toroid", "Circuiti L C R › Toroidi › Nuclei/Bobine Toroidali"},
        {"capacitors in series", "Capacità › Cond. serie e parallelo"},
        {"resistor", "Resistenze › Res.  serie e parallelo"},
        {"notch", "Circuiti L C R › Filtri › Filtri per R F › Filtro notch"},
        {"yagi", "Antenne › Yagi › Yagi 3 elementi"},
        {"quad", "Antenne › Antenna Quad › Quad singolo elemento"},
        {"vertical", "Antenne › Verticali › Verticale accorciata"},
        {"balun", "Antenne › Balun / Un-Un"},
        {"coax cable", "Antenne › Caratteristiche cavi RG"},
        {"verticale j", "Antenne › Verticali › Verticale J › con base aperta"},
        {"dbm", "Volt › Decibel › Watt Ohm Volt dBm"},
        {"regulator", "Semiconduttori › Integrati 78xx"},
        {"transistor bias", "Semiconduttori › Common Emitter"},
        {"wire gauge", "Varie › Conversioni AWG"},
        {"skin effect", "Resistenze › Resistenza di un filo in RF"},
        {"effetto pelle", "Varie › Effetto pelle"},
        {"erp", "Antenne › Potenza eff.irradiata"},
        {"path loss", "Antenne › Attenuazione segnale"},
        {"rosmetro", "Linee › R.O.S. - Return Loss"},
        {"induttanza", "Circuiti L C R › Induttanza filo rettilineo"},
        {"bobina toroide", "Circuiti L C R › Toroidi › Nuclei/Bobine Toroidali"},
    };
    for (const auto &c : cases) {
        const QStringList found = pathsFound(QString::fromUtf8(c.query));
        // ASSERT ends the test at the first query that finds nothing, because front() needs at
        // least one result.
        ASSERT_FALSE(found.isEmpty()) << c.query;
        // The first four paths are printed, to show what outranked the expected one.
        EXPECT_EQ(found.front().toStdString(), c.first) << c.query << ": " << found.mid(0, 4).join(" | ").toStdString();
    }
}

// What a ham types in either language gives the same calculator first,
// under either interface: the menu's captions and the keywords count in both.
TEST(Finder, FirstCalculatorUnderEitherInterface)
{
    const struct { const char *query, *form; } cases[] = {
        {"bandpass", "frmpassabandakcostante"},  // joined spellings of band-pass, low-pass, high-pass
        {"lowpass", "frmpassabasso"},
        {"highpass", "frmpassaalto"},
        {"passabasso", "frmpassabasso"},
        {"dipole", "frmdipoli"},                 // the half-wave dipole, not the sixth of many
        {"dipolo", "frmdipoli"},
        {"risonanza", "frmrisonanza"},
        {"resonance", "frmrisonanza"},
        {"transformer", "frmtrasformatori"},     // the power transformer's design
        {"capacitor reactance", "frmreattanza"},
        {"reattanza condensatore", "frmreattanza"},
        {"balun 1:4", "frmBalunUnUn"},           // the 4:1 toroidal balun, not the 1/4-wave one
        {"balun 4:1", "frmBalunUnUn"},
        {"balun 1/4", "frmbaluncoax1quarto"},
        {"swr", "frmros"},
        {"half wave dipole", "frmdipoli"},
    };
    // The same cases run under both interfaces; the expected form does not change with the
    // language.
    for (const Language language : {Language::Italian, Language::English}) {
        useLanguage(language);
        // Entries are rebuilt for each language here, instead of through the helpers, whose cached
        // static would keep the first language's captions.
        const std::vector<FinderEntry> entries = finderEntries();
        for (const auto &c : cases) {
            const std::vector<const FinderEntry *> found = findEntries(entries, QString::fromUtf8(c.query));
            QStringList firstFew;
            // At most four forms are gathered, for the failure message only.
            for (std::size_t i = 0; i < std::min<std::size_t>(found.size(), 4); ++i)
                firstFew << found[i]->form;
            // "nothing" stands in the comparison when the result is empty, so front() is never
            // called on an empty vector.
            EXPECT_EQ(found.empty() ? "nothing" : found.front()->form.toStdString(), c.form)
                << c.query << " in " << languageCode(language).toStdString() << ": "
                << firstFew.join(" | ").toStdString();
        }
    }
    // Later tests expect Italian texts, such as "Nessun calcolo trovato".
    useLanguage(Language::Italian);
}

// The ranking on entries made for the purpose, so that each rule shows alone.
TEST(Finder, RanksWholeWordsThenWordStartsThenInsideAndTheOwnCaptionFirst)
{
    // Builds an entry under a two-level path "Menu › own", with both texts folded as the finder
    // folds them and split on spaces into words.
    const auto entry = [](const char *own, const char *other) {
        FinderEntry e;
        e.path = QStringList{QStringLiteral("Menu"), QString::fromUtf8(own)};
        e.ownWords = foldForSearch(QString::fromUtf8(own)).split(QLatin1Char(' '));
        e.otherWords = foldForSearch(QString::fromUtf8(other)).split(QLatin1Char(' '));
        return e;
    };
    const struct {
        const char *rule, *query;
        // Listed in menu order, because ties must keep that order.
        std::vector<std::pair<const char *, const char *>> entries;  // own caption, other words; in menu order
        // What findEntries must return, by own caption; an entry missing here must not match at
        // all.
        QStringList order;                                           // own captions, best first
    } cases[] = {
        {"inside < start < whole", "ros",
         {{"Approssimativa", ""}, {"Rosmetro", ""}, {"R.O.S.", ""}},
         {"R.O.S.", "Rosmetro", "Approssimativa"}},
        {"whole word in keywords beats a word start in the caption", "coil",
         {{"Coiling", ""}, {"Bobine", "coil inductor"}},
         {"Bobine", "Coiling"}},
        {"the own caption beats the same match elsewhere", "dipolo",
         {{"Multigamma", "dipolo"}, {"Dipolo", ""}},
         {"Dipolo", "Multigamma"}},
        {"another last vowel is a whole word", "bobina",
         {{"Bobinatrice", ""}, {"Bobine", ""}},
         {"Bobine", "Bobinatrice"}},
        {"so is an added last vowel", "vertical",
         {{"Verticalmente", ""}, {"Verticale", ""}},
         {"Verticale", "Verticalmente"}},
        {"ties keep the menu's order", "loop",
         {{"Delta loop", ""}, {"Loop quadro", ""}, {"Loop", ""}},
         {"Delta loop", "Loop quadro", "Loop"}},
        {"every word must match", "loop delta",
         {{"Loop quadro", ""}, {"Delta loop", ""}},
         {"Delta loop"}},
    };
    // Each case fills its vector completely before searching. findEntries returns pointers into
    // it, and a later push_back could move the elements.
    for (const auto &c : cases) {
        std::vector<FinderEntry> entries;
        for (const auto &[own, other] : c.entries)
            entries.push_back(entry(own, other));
        QStringList order;
        // path.back() is the own caption that the entry lambda put last.
        for (const FinderEntry *e : findEntries(entries, QString::fromUtf8(c.query)))
            order << e->path.back();
        EXPECT_EQ(order, c.order) << c.rule;
    }
}

TEST(Finder, ListsEveryPathOfAWindowAndNoUnbuiltOne)
{
    // Every entry of the real menu must name a built window and carry a caption.
    for (const FinderEntry &e : finderEntries()) {
        EXPECT_TRUE(isWindowBuilt(e.form)) << e.form.toStdString();
        EXPECT_FALSE(e.caption.isEmpty()) << e.form.toStdString();
    }
    // frmamidon stands under two menus.
    const QStringList paths = pathsFound(QStringLiteral("nuclei toroidali"));
    // The same window under two menus yields two entries, so the query lists at least two paths.
    EXPECT_GE(paths.size(), 2) << paths.join(QStringLiteral(", ")).toStdString();
}

class FinderWindow : public ::testing::Test
{
protected:
    // Messages raised during a test are dropped, so no dialog waits for a user.
    void SetUp() override { setMessagePresenter([](QWidget *, const Message &) {}); }
    // Windows are closed and settled before the presenter is removed, so messages raised while
    // closing still go to the silent one.
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        settle();
        setMessagePresenter(nullptr);
    }
};

// Ctrl+F, a query, the arrows and Enter open the window as its menu entry does.
TEST_F(FinderWindow, OpensTheChosenEntryInItsMenuMode)
{
    // One case for each mode: the Ohm's law window opens application-modal and AWG opens
    // non-modal, as their menu entries do.
    const struct { const char *query; const char *form; Qt::WindowModality modality; } cases[] = {
        {"volt amp ohm watt", "frmleggediohm", Qt::ApplicationModal},
        {"awg", "frmawg", Qt::NonModal},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        FRMZEFIRANTE *main = openMainWindow();
        // The main window is made active so that the Ctrl+F key press reaches its shortcut.
        QApplication::setActiveWindow(main);
        settle();
        QTest::keyClick(main, Qt::Key_F, Qt::ControlModifier);
        settle();
        QPointer<frmcerca> finder = dynamic_cast<frmcerca *>(QApplication::activeWindow());
        ASSERT_FALSE(finder.isNull());
        input::replace(finder->field(), QString::fromUtf8(c.query));
        ASSERT_GE(finder->list()->count(), 1);
        // Down and then Up test the arrows from within the field; together they bring the
        // selection back to the top result before Enter.
        QTest::keyClick(finder->field(), Qt::Key_Down);
        QTest::keyClick(finder->field(), Qt::Key_Up);
        QTest::keyClick(finder->field(), Qt::Key_Return);
        settle();
        CalculatorWindow *w = findOpenWindow(QString::fromUtf8(c.form));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowModality(), c.modality);
        EXPECT_TRUE(finder.isNull() || !finder->isVisible());
        // Each case closes its calculator, so the next case opens a fresh one.
        w->close();
        settle();
    }
}

// The text over the list says what it holds.
TEST_F(FinderWindow, SaysWhenNothingMatches)
{
    QPointer<frmcerca> finder = openFinder(openMainWindow());
    settle();
    // An empty status means the label is hidden and the list has rows. "swr xyzzy" fails as a
    // whole, because every word must match.
    const struct { const char *query; const char *status; bool listed; } cases[] = {
        {"xyzzy", "Nessun calcolo trovato", false},
        {"maidenhead", "", true},
        {"swr xyzzy", "Nessun calcolo trovato", false},
    };
    for (const auto &c : cases) {
        input::replace(finder->field(), QString::fromUtf8(c.query));
        EXPECT_EQ(finder->status()->text().toStdString(), c.status) << c.query;
        // *c.status != 0 is true just for a non-empty status text.
        EXPECT_EQ(finder->status()->isVisible(), *c.status != 0) << c.query;
        EXPECT_EQ(finder->list()->count() > 0, c.listed) << c.query;
    }
}

// With no query the finder offers the calculators opened last, newest first,
// as the settings keep them for the next run; the whole catalogue when there are none.
TEST_F(FinderWindow, OffersTheRecentCalculatorsWithNoQuery)
{
    // Starts with no stored recents, so the first opening falls back to the whole catalogue.
    QSettings(QSettings::UserScope, QStringLiteral("zefirante"), QStringLiteral("zefirante")).remove(QStringLiteral("finder/recentEntries"));
    FRMZEFIRANTE *main = openMainWindow();
    QPointer<frmcerca> finder = openFinder(main);
    settle();
    EXPECT_EQ(finder->status()->text(), QStringLiteral("Tutti i calcoli:"));
    // With no recents, every entry is offered, one row each.
    EXPECT_EQ(std::size_t(finder->list()->count()), finderEntries().size());
    finder->close();
    settle();

    const QStringList awg{QStringLiteral("Varie"), QStringLiteral("Conversioni AWG")};
    const QStringList locator{QStringLiteral("Varie"), QStringLiteral("WW Locator")};
    // AWG opened again moves to the front instead of being added twice: the list becomes awg,
    // locator.
    for (const QStringList &path : {awg, locator, awg}) {
        const MenuChoice choice = chooseMenu(path);
        ASSERT_TRUE(choice.ok) << choice.error.toStdString();
        settle();
        choice.opened->close();
        settle();
    }
    // The recents are stored by menu entry name (mnu…), not by form; "WW Locator" is
    // mnucoordinate.
    EXPECT_EQ(recentCalculators(), (QStringList{QStringLiteral("mnuawg"), QStringLiteral("mnucoordinate")}));

    finder = openFinder(main);
    settle();
    EXPECT_EQ(finder->status()->text(), QStringLiteral("Aperti di recente:"));
    ASSERT_EQ(finder->list()->count(), 2);
    // Qt::UserRole holds the full path text, which is independent of how the row's visible text is
    // shortened.
    EXPECT_EQ(finder->list()->item(0)->data(Qt::UserRole).toString(), QStringLiteral("Varie › Conversioni AWG"));
    EXPECT_EQ(finder->list()->item(1)->data(Qt::UserRole).toString(), QStringLiteral("Varie › WW Locator"));
    // Enter opens the newest at once.
    QTest::keyClick(finder->field(), Qt::Key_Return);
    settle();
    ASSERT_NE(findOpenWindow(QStringLiteral("frmawg")), nullptr);
    findOpenWindow(QStringLiteral("frmawg"))->close();
    settle();

    // A change of language keeps them, shown in the new language's words.
    useLanguage(Language::English);
    // The recents are kept by entry name, so under English the same entries show English paths.
    finder = openFinder(main);
    settle();
    ASSERT_EQ(finder->list()->count(), 2);
    EXPECT_EQ(finder->list()->item(0)->data(Qt::UserRole).toString(), QStringLiteral("Miscellany › AWG conversions"));
    finder->close();
    settle();
    useLanguage(Language::Italian);

    // Only the last few are kept, and an entry that the menu no longer has is skipped.
    rememberCalculator(QStringLiteral("mnunessunavoce"));
    const std::vector<FinderEntry> all = finderEntries();
    for (int i = 0; i < kRecentCalculators + 3; ++i)
        rememberCalculator(all[std::size_t(i)].name);
    const QStringList recent = recentCalculators();
    ASSERT_EQ(recent.size(), kRecentCalculators);
    EXPECT_EQ(recent.front(), all[kRecentCalculators + 2].name);
    // The unknown name is now the newest of the N kept. The finder skips it and shows N−1 rows.
    rememberCalculator(QStringLiteral("mnunessunavoce"));
    finder = openFinder(main);
    settle();
    EXPECT_EQ(finder->list()->count(), kRecentCalculators - 1);
}

// Every line shows whole, or shortened in its middle with the whole text in its tool tip.
TEST_F(FinderWindow, NoLineHidesBehindAScrollBar)
{
    QPointer<frmcerca> finder = openFinder(openMainWindow());
    settle();
    input::replace(finder->field(), QStringLiteral("notch"));
    ASSERT_GT(finder->list()->count(), 0);
    EXPECT_FALSE(finder->list()->horizontalScrollBar()->isVisible());
    const QFontMetrics metrics(finder->list()->font());
    // Where the screen leaves room, the finder opens wide enough for every line.
    const bool roomy = finder->width() < finder->screen()->availableGeometry().width() * 9 / 10;
    // The first pass uses the opening width; at 300 px every path is too long and must be
    // shortened.
    for (const int width : {finder->width(), 300}) {
        finder->resize(width, finder->height());
        settle();
        for (int i = 0; i < finder->list()->count(); ++i) {
            const QListWidgetItem *item = finder->list()->item(i);
            EXPECT_LE(metrics.horizontalAdvance(item->text()), finder->list()->viewport()->width()) << width;
            EXPECT_TRUE(item->toolTip().contains(item->data(Qt::UserRole).toString()));
            if (width != 300) {
                if (roomy)
                    EXPECT_EQ(item->text(), item->toolTip());
            } else {
                // U+2026 is the ellipsis that middle elision leaves in place of the cut text.
                EXPECT_TRUE(item->text().contains(QChar(0x2026))) << item->text().toStdString();
            }
        }
    }
}

// Ctrl+F in a calculator that leaves the main window usable opens the finder;
// in a modal one it does not.
TEST_F(FinderWindow, CtrlFFromACalculatorWindow)
{
    // A modeless calculator leaves the main window usable, so Ctrl+F opens the finder; a modal one
    // blocks it.
    const struct { const char *form; OpenMode mode; bool opens; } cases[] = {
        {"frmawg", OpenMode::Modeless, true},
        {"frmleggediohm", OpenMode::Modal, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        openMainWindow();
        CalculatorWindow *w = openWindow(QString::fromUtf8(c.form), c.mode);
        ASSERT_NE(w, nullptr);
        QApplication::setActiveWindow(w);
        settle();
        // The key goes to the focused child where there is one, as a real key press would.
        QWidget *focus = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(focus, Qt::Key_F, Qt::ControlModifier);
        settle();
        // The cast is null when the active window is still the calculator, that is, when no finder
        // opened.
        auto *finder = dynamic_cast<frmcerca *>(QApplication::activeWindow());
        EXPECT_EQ(finder != nullptr, c.opens);
        if (finder)
            finder->close();
        w->close();
        settle();
    }
}

TEST_F(FinderWindow, EscapeClosesIt)
{
    FRMZEFIRANTE *main = openMainWindow();
    QPointer<frmcerca> finder = openFinder(main);
    settle();
    QTest::keyClick(finder->field(), Qt::Key_Escape);
    settle();
    // Escape may either delete the finder or only hide it; both count as closed.
    EXPECT_TRUE(finder.isNull() || !finder->isVisible());
}

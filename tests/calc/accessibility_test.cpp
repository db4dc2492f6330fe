#include "calc/calculatorwindow.h"
#include "calc/drawing.h"
#include "calc/accessibility.h"
#include "calc/help.h"
#include "calc/numbers.h"
#include "calc/windowlibrary.h"
#include "calc/windowregistry.h"

#include "shell/finder.h"
#include "shell/language.h"
#include "shell/frmzefirante.h"
#include "tests/testwindows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

namespace zf {
namespace {

QString nameOf(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

QAccessible::Role roleOf(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->role() : QAccessible::NoRole;
}

// Ohm's law as a screen reader reads it: fields by their prompts, results by
// prompt and value, the window a dialog with its caption.
TEST(Accessibility, OhmsLawReadsAsItsPromptsAndValues)
{
    setRegional(QLocale(QLocale::Italian, QLocale::Italy));
    testwindows::OpenWindow ohm("frmleggediohm");
    ASSERT_NE(ohm.window, nullptr);
    EXPECT_EQ(roleOf(ohm.window), QAccessible::Dialog);
    EXPECT_EQ(nameOf(ohm.window), ohm.window->windowTitle());
    auto *volts = ohm.control<QLineEdit>("txtinput1");
    auto *amperes = ohm.control<QLineEdit>("txtinput2");
    ASSERT_TRUE(volts && amperes);
    EXPECT_FALSE(nameOf(volts).isEmpty());
    EXPECT_NE(nameOf(volts), nameOf(amperes));
    volts->setText(QStringLiteral("12"));
    amperes->setText(QStringLiteral("2"));
    ohm.control<QAbstractButton>("cmdcalcola")->click();
    auto *ohms = ohm.control<QLabel>("lblinput(4)");
    ASSERT_NE(ohms, nullptr);
    auto *prompt = ohm.control<QLabel>("lblinput(2)");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(nameOf(ohms), prompt->text().simplified() + QLatin1Char(' ') + ohms->text());
    EXPECT_EQ(roleOf(ohms), QAccessible::StaticText);
    setRegionalFromSystem();
}

// The copper wire table as a screen reader reads it: a table of 44 rows by
// 10 columns, each column named by its heading, each cell by its figure in the
// regional format (the 1,00 mm row: S = pi / 4 = 0,785 mm2, worked by hand).
TEST(Accessibility, WireTableReadsAsATableWithItsHeadings)
{
    setRegional(QLocale(QLocale::Italian, QLocale::Italy));
    testwindows::OpenWindow wires("frmconduttori");
    ASSERT_NE(wires.window, nullptr);
    auto *table = wires.control<QWidget>("tabella");
    ASSERT_NE(table, nullptr);
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::Table);
    QAccessibleTableInterface *cells = view->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 44);
    EXPECT_EQ(cells->columnCount(), 10);
    QAccessibleInterface *section = cells->cellAt(35, 1);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->text(QAccessible::Name), QStringLiteral("0,785"));
    QAccessibleTableCellInterface *cell = section->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    const QList<QAccessibleInterface *> headings = cell->columnHeaderCells();
    ASSERT_EQ(headings.size(), 1);
    EXPECT_EQ(headings.front()->text(QAccessible::Name), QStringLiteral("Sezione\n\nmm²"));
    // Qt makes a heading's interface anew at each ask and leaves it to the asker.
    for (QAccessibleInterface *heading : headings)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(heading));
    setRegionalFromSystem();
}

// Every window: each control a user reaches has a name and its role; a
// field with a prompt is named by it.
TEST(Accessibility, EveryControlOfEveryWindowHasANameAndItsRole)
{
    loadWindowLibrary();
    ASSERT_TRUE(windowLibraryError().isEmpty()) << windowLibraryError().toStdString();
    setRegional(QLocale(QLocale::Italian, QLocale::Italy));
    for (const QString &form : builtWindows()) {
        testwindows::OpenWindow open(form.toUtf8().constData());
        CalculatorWindow *w = open.window;
        ASSERT_NE(w, nullptr) << form.toStdString();
        EXPECT_EQ(roleOf(w), QAccessible::Dialog) << form.toStdString();
        EXPECT_EQ(nameOf(w), w->windowTitle()) << form.toStdString();
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (!c->isVisibleTo(w) || c->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const std::string where = form.toStdString() + " " + c->objectName().toStdString();
            if (auto *field = qobject_cast<QLineEdit *>(c); field && !qobject_cast<QComboBox *>(c->parentWidget())) {
                EXPECT_EQ(roleOf(c), QAccessible::EditableText) << where;
                EXPECT_FALSE(nameOf(c).isEmpty()) << where;
                for (QLabel *prompt : w->findChildren<QLabel *>())
                    if (prompt->buddy() == c)
                        EXPECT_EQ(nameOf(c).simplified(), prompt->text().simplified()) << where;
            } else if (qobject_cast<QComboBox *>(c)) {
                EXPECT_EQ(roleOf(c), QAccessible::ComboBox) << where;
                EXPECT_FALSE(nameOf(c).isEmpty()) << where;
            } else if (qobject_cast<QRadioButton *>(c)) {
                EXPECT_EQ(roleOf(c), QAccessible::RadioButton) << where;
                EXPECT_FALSE(nameOf(c).isEmpty()) << where;
            } else if (qobject_cast<QAbstractButton *>(c)) {
                EXPECT_FALSE(nameOf(c).isEmpty()) << where;
            } else if (auto *drawing = dynamic_cast<Drawing *>(c)) {
                // A picture the user clicks to choose is a button.
                EXPECT_EQ(roleOf(c), drawing->isClickable() ? QAccessible::Button : QAccessible::Graphic) << where;
                EXPECT_FALSE(nameOf(c).isEmpty()) << where;
            }
        }
    }
    setRegionalFromSystem();
}

// A calculation pressed by CALCOLA (or Enter) says its results, each with
// its prompt, value and unit, in reading order; one that ends with a message
// says nothing more than its message box does. Ohm's law by hand: 12 V / 2 A
// = 6 Ω, 12 V · 2 A = 24 W.
TEST(Accessibility, ACalculationAnnouncesItsResults)
{
    setRegional(QLocale(QLocale::Italian, QLocale::Italy));
    {
        testwindows::OpenWindow ohm("frmleggediohm");
        ASSERT_TRUE(ohm.window);
        ohm.control<QLineEdit>("txtinput1")->setText(QStringLiteral("12"));
        ohm.control<QLineEdit>("txtinput2")->setText(QStringLiteral("2"));
        EXPECT_TRUE(accessibility::lastAnnouncement(ohm.window).isEmpty());
        ohm.control<QAbstractButton>("cmdcalcola")->click();
        const QString said = accessibility::lastAnnouncement(ohm.window);
        EXPECT_TRUE(said.contains(QStringLiteral("OHM: 6"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("WATT: 24"))) << said.toStdString();
        EXPECT_LT(said.indexOf(QStringLiteral("OHM")), said.indexOf(QStringLiteral("WATT"))) << said.toStdString();
        EXPECT_EQ(said, accessibility::resultsSpoken(ohm.window));
    }
    {
        // The T and π pads: the values on drawings with their parts and units.
        testwindows::OpenWindow pads("frmretiaTePgreco");
        ASSERT_TRUE(pads.window);
        for (const auto &[field, value] : {std::pair{"txtZI", "50"}, {"txtZO", "50"}, {"txtLD", "10"}})
            pads.control<QLineEdit>(field)->setText(QString::fromLatin1(value));
        pads.control<QAbstractButton>("cmdcalcola")->click();
        EXPECT_TRUE(accessibility::lastAnnouncement(pads.window).contains(QStringLiteral("R1, ramo serie: 25,97 Ω")))
            << accessibility::lastAnnouncement(pads.window).toStdString();
    }
    {
        // A result written as a sentence says its unit its own way: nothing added.
        testwindows::OpenWindow doubler("frmduplicatori");
        ASSERT_TRUE(doubler.window);
        doubler.control<QLineEdit>("txtvolt")->setText(QStringLiteral("230"));
        doubler.control<QLineEdit>("txtassorbimento")->setText(QStringLiteral("100"));
        doubler.control<QAbstractButton>("cmdcalcola")->click();
        const QString said = accessibility::lastAnnouncement(doubler.window);
        EXPECT_TRUE(said.contains(QStringLiteral("microFARAD"))) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("µF"))) << said.toStdString();
    }
    {
        // A refusal: the message box is the announcement.
        std::vector<QString> shown;
        testwindows::OpenWindow ohm("frmleggediohm");
        setMessagePresenter([&shown](QWidget *, const Message &m) { shown.push_back(m.prompt); });
        ohm.control<QAbstractButton>("cmdcalcola")->click();
        EXPECT_EQ(shown.size(), 1u);
        EXPECT_TRUE(accessibility::lastAnnouncement(ohm.window).isEmpty())
            << accessibility::lastAnnouncement(ohm.window).toStdString();
    }
    setRegionalFromSystem();
}

// Each drawing is named by what it shows, not by its window's caption, and
// each value on it by its part, its arm and its unit. The pads for 50 Ω to
// 50 Ω, 10 dB, by the handbook's matched pads with k = 10^(10/20) = 3,1623:
// T series arms 50 (k − 1)/(k + 1) = 25,97 Ω, shunt 2 · 50 k/(k² − 1) = 35,14 Ω;
// π shunts 50 (k + 1)/(k − 1) = 96,25 Ω, series arm 50 (k² − 1)/(2k) = 71,15 Ω.
TEST(Accessibility, DrawingsAndTheirValuesAreNamedByWhatTheyAre)
{
    setRegional(QLocale(QLocale::Italian, QLocale::Italy));
    const struct { const char *form, *drawing, *name; } drawings[] = {
        {"frmretiaTePgreco", "Picture1", "Rete a T"},
        {"frmretiaTePgreco", "Picture2", "Rete a π"},
        {"frmretiaTePgrecobilanciate", "Picture1", "Rete a T bilanciata"},
        {"frmretiadL", "Picture1", "Rete a L"},
        {"frmretiaTponte", "Picture1", "Rete a T a ponte"},
        {"frmdipoli", "drwvinvertita", "Dipolo a V invertita"},
        {"frmduplicatori", "Picture2", "Duplicatore con il negativo isolato da massa"},
        // Named from the network they draw.
        {"frmRLCserie", "drwcircuito", "R, L e C in serie"},
        {"frmRLCparallelo", "drwcircuito", "R, L e C in parallelo"},
        {"frmRLC", "drwcircuito", "R e L in serie, in parallelo a C"},
    };
    for (const auto &d : drawings) {
        testwindows::OpenWindow open(d.form);
        ASSERT_TRUE(open.window) << d.form;
        auto *drawing = open.control<QWidget>(d.drawing);
        ASSERT_TRUE(drawing) << d.form;
        EXPECT_EQ(nameOf(drawing).toStdString(), d.name) << d.form << " " << d.drawing;
    }

    testwindows::OpenWindow pads("frmretiaTePgreco");
    ASSERT_TRUE(pads.window);
    for (const auto &[field, value] : {std::pair{"txtZI", "50"}, {"txtZO", "50"}, {"txtLD", "10"}})
        pads.control<QLineEdit>(field)->setText(QString::fromLatin1(value));
    auto *r1 = pads.control<QLabel>("lblR1T");
    ASSERT_TRUE(r1);
    EXPECT_EQ(nameOf(r1).toStdString(), "R1") << "a caption before the calculation";
    pads.control<QAbstractButton>("cmdcalcola")->click();
    const struct { const char *legend, *name; } values[] = {
        {"lblR1T", "R1, ramo serie: 25,97 Ω"},
        {"lblR2T", "R2, ramo serie: 25,97 Ω"},
        {"lblR3T", "R3, ramo in derivazione: 35,14 Ω"},
        {"lblR1P", "R1, ramo in derivazione: 96,25 Ω"},
        {"lblR3P", "R3, ramo serie: 71,15 Ω"},
    };
    for (const auto &v : values) {
        auto *legend = pads.control<QLabel>(v.legend);
        ASSERT_TRUE(legend) << v.legend;
        EXPECT_EQ(nameOf(legend).toStdString(), v.name) << v.legend;
    }
    // The drawing's description reads its values the same way.
    const QString described = QAccessible::queryAccessibleInterface(pads.control<QWidget>("Picture1"))
                                  ->text(QAccessible::Description);
    EXPECT_TRUE(described.contains(QStringLiteral("R3, ramo in derivazione: 35,14 Ω"))) << described.toStdString();
    setRegionalFromSystem();
}

// No two drawings of a window read alike: each says what it shows.
TEST(Accessibility, NoTwoDrawingsOfAWindowShareAName)
{
    loadWindowLibrary();
    setRegional(QLocale(QLocale::Italian, QLocale::Italy));
    for (const QString &form : builtWindows()) {
        testwindows::OpenWindow open(form.toUtf8().constData());
        ASSERT_NE(open.window, nullptr) << form.toStdString();
        QStringList names;
        // Drawing has no meta-object of its own: findChildren would take any widget.
        const auto drawingsIn = [](const QWidget *w) {
            std::vector<Drawing *> found;
            for (QWidget *c : w->findChildren<QWidget *>())
                if (auto *d = dynamic_cast<Drawing *>(c))
                    found.push_back(d);
            return found;
        };
        for (Drawing *drawing : drawingsIn(open.window))
            if (!drawing->isClickable() && drawing->isVisibleTo(open.window)
                && drawingsIn(drawing).empty())  // a holder of drawings shows none itself
                names << nameOf(drawing);
        QStringList repeated;
        for (const QString &name : names)
            if (names.count(name) > 1 && !repeated.contains(name))
                repeated << name;
        EXPECT_TRUE(repeated.isEmpty()) << form.toStdString() << ": " << repeated.join(QStringLiteral(" | ")).toStdString();
    }
    setRegionalFromSystem();
}

// The same in English, with English regional settings.
TEST(Accessibility, DrawingsAndTheirValuesAreNamedInEnglish)
{
    useLanguage(Language::English);
    setRegional(QLocale(QLocale::English, QLocale::UnitedStates));
    {
        testwindows::OpenWindow pads("frmretiaTePgreco");
        ASSERT_TRUE(pads.window);
        EXPECT_EQ(nameOf(pads.control<QWidget>("Picture1")).toStdString(), "T network");
        EXPECT_EQ(nameOf(pads.control<QWidget>("Picture2")).toStdString(), "π network");
        for (const auto &[field, value] : {std::pair{"txtZI", "50"}, {"txtZO", "50"}, {"txtLD", "10"}})
            pads.control<QLineEdit>(field)->setText(QString::fromLatin1(value));
        pads.control<QAbstractButton>("cmdcalcola")->click();
        EXPECT_EQ(nameOf(pads.control<QLabel>("lblR1T")).toStdString(), "R1, series arm: 25.97 Ω");
        EXPECT_EQ(nameOf(pads.control<QLabel>("lblR1P")).toStdString(), "R1, shunt arm: 96.25 Ω");
    }
    useLanguage(Language::Italian);
    setRegionalFromSystem();
}

// A caption spaced out for the eye reads as its word; others stay as written.
TEST(Accessibility, SpacedCaptionsReadAsWords)
{
    const struct { const char *caption, *spoken; } cases[] = {
        {"E S C I", "Esci"},
        {"E X I T", "Exit"},
        {"&I N F O", "Info"},
        {"C A L C O L A  T U T T O", "Calcola Tutto"},
        {"=CALCOLA", "=CALCOLA"},
        {"L C", "L C"},           // two letters may be initials
        {"R 1 2", "R 1 2"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(accessibility::spokenCaption(QString::fromUtf8(c.caption)).toStdString(), c.spoken) << c.caption;
}

// Controls that a screen reader named wrongly, as it names them now: spaced
// captions, pictures named by their titles rather than "click me", and
// results and lists by their prompts.
TEST(Accessibility, NamesAsAScreenReaderReadsThem)
{
    setRegional(QLocale(QLocale::Italian, QLocale::Italy));
    const struct { const char *form, *control, *name; } cases[] = {
        {"frmresistenzarf", "cmnesci", "Esci"},
        {"frmfinale_antenna", "cmdesci", "Exit"},
        {"frmloop", "cmdinfo", "Info"},
        {"frmpassaalto", "Image1", "FILTRO a P-GRECO"},
        {"frmpassaalto", "Image2", "FILTRO a T"},
        {"frmcaviRG", "Combo1", "SELEZIONA UN TIPO DI CAVO"},
    };
    for (const auto &c : cases) {
        testwindows::OpenWindow open(c.form);
        ASSERT_NE(open.window, nullptr) << c.form;
        auto *control = open.control<QWidget>(c.control);
        ASSERT_NE(control, nullptr) << c.form << " " << c.control;
        EXPECT_EQ(nameOf(control).toStdString(), c.name) << c.form << " " << c.control;
    }

    // The cable chosen is the list's value, not its name.
    testwindows::OpenWindow cables("frmcaviRG");
    auto *list = cables.control<QComboBox>("Combo1");
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(2);
    EXPECT_EQ(nameOf(list).toStdString(), "SELEZIONA UN TIPO DI CAVO");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Value), list->currentText());

    // The loop's area is named by the shape's title that the calculation shows.
    testwindows::OpenWindow loop("frmloop");
    for (const auto &[field, value] : {std::pair{"txtdiametro", "100"}, {"txtsezione", "22"}, {"txtmhz", "7.05"}, {"txtwatt", "100"}})
        loop.control<QLineEdit>(field)->setText(QString::fromLatin1(value));
    loop.control<QAbstractButton>("cmdcalcola")->click();
    auto *area = loop.control<QLabel>("lblarea");
    ASSERT_FALSE(area->text().isEmpty());
    EXPECT_EQ(nameOf(area), loop.control<QLabel>("lblfantasma")->text().simplified() + QLatin1Char(' ') + area->text());
    setRegionalFromSystem();
}

// A picture exit button shows its focus however the focus came: the
// constant-k filter opens with the focus on it, and Space would close the
// window with nothing on screen saying so.
TEST(Accessibility, APictureExitButtonShowsItsFocus)
{
    testwindows::OpenWindow filter("frmpassaalto");
    auto *exit = filter.control<QPushButton>("cmdesci");
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(exit->text().isEmpty()) << "a picture, not a caption";
    QApplication::setActiveWindow(filter.window);
    exit->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(exit->hasFocus());
    const QImage focused = exit->grab().toImage();
    exit->clearFocus();
    const QImage unfocused = exit->grab().toImage();
    ASSERT_EQ(focused.size(), unfocused.size());
    int differing = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            differing += focused.pixel(x, y) != unfocused.pixel(x, y);
    // A frame round the button, not a stray pixel.
    EXPECT_GE(differing, focused.width() + focused.height());
}

} // namespace
} // namespace zf

namespace zf {

// The finder and the help are dialogs, named by their captions, like the calculators.
TEST(Accessibility, TheFinderAndTheHelpAreDialogs)
{
    testwindows::OpenWindow ohm("frmleggediohm");
    ASSERT_TRUE(ohm.window);
    help::showPage(ohm.window, QStringLiteral("frmleggediohm"));
    FRMZEFIRANTE main;
    frmcerca *finder = openFinder(&main);
    ASSERT_TRUE(finder);
    QWidget *helpWindow = ohm.window->findChild<QWidget *>(QStringLiteral("frmguida"));
    ASSERT_TRUE(helpWindow);
    for (QWidget *w : {static_cast<QWidget *>(finder), helpWindow}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(roleOf(w), QAccessible::Dialog);
        EXPECT_EQ(nameOf(w), w->windowTitle());
    }
    // The finder's field by its prompt, its list by what it holds.
    EXPECT_EQ(nameOf(finder->field()).toStdString(), "Parole da cercare (nel menu o nel titolo della finestra):");
    EXPECT_EQ(nameOf(finder->list()).toStdString(), "Calcoli trovati");
    finder->close();
}

} // namespace zf

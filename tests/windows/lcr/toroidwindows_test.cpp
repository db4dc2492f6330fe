/*
 * Checks the toroid turns formula, the layout of the colour-code table and the three windows that
 * share the core list "cmbnucleo". The window tests open each form through OpenWindow and check
 * four things: the list matches toroidCatalogue() in order with each AL as item data, choosing a
 * core fills the size and colour labels, a second open request brings back the same window, and
 * every core's own AL gives 100 turns. Several tests fix the Italian regional format first, so the
 * shown results use the decimal comma.
 */
#include "calc/calculatorwindow.h"
#include "calc/grouping.h"
#include "calc/messages.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/lcr/toroidcatalogue.h"
#include "windows/lcr/toroidlist.h"
#include "tests/testwindows.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace zf {
namespace {

using testwindows::OpenWindow;

TEST(ToroidTurns, HundredTurnsTimesRootOfInductanceOverAl)
{
    setRegional(QLocale(QLocale::Italian, QLocale::Italy));
    const struct {
        double inductance, al, turns;
    } cases[] = {
        {10, 49, 45.1754},    // T-50/ 2
        {1, 7.5, 36.5148},    // T-12/12: AL 7.5, not 7 or 8
        {9.5, 950, 10},       // T-225/26
        {2600, 2600, 100},
    };
    // Turns are 100·√(L / AL). For example, 10 on AL 49 gives 100·√0.20408 = 45.1754, and an
    // inductance equal to the AL gives exactly 100.
    for (const auto &c : cases)
        EXPECT_NEAR(toroidTurns(c.inductance, c.al), c.turns, 1e-4) << c.inductance << " on " << c.al;
}

TEST(ToroidTurns, ImpossibleWindingsAreFaults)
{
    setRegional(QLocale(QLocale::Italian, QLocale::Italy));
    // Negative or no inductance, no core, and a winding below a twentieth of a turn (shown as 0,0).
    for (auto [inductance, al] : {std::pair{-10.0, 49.0}, {0.0, 49.0}, {10.0, 0.0}, {1e-7, 48.0}, {2.4e-5, 100.0}})
        EXPECT_THROW(toroidTurns(inductance, al), ArithmeticFault) << inductance << " on " << al;
    // 100·√(3e-5 / 100) = 0.0548 rounds to 0,1 and is accepted. 2.4e-5 on 100 gives 0.04899, which
    // rounds to 0,0, so it is among the faults above.
    EXPECT_NEAR(toroidTurns(3e-5, 100), 0.0548, 1e-4);  // shown as 0,1
}

// The colour code is shown as a table: the heading and the line of every mix
// fall into the same four columns at their runs of blanks, the mix first.
TEST(ToroidColourCode, HeadingAndEveryMixLineSplitIntoTheSameColumns)
{
    // The heading and each core's line go through the same splitter, so the columns line up only
    // if both give four cells.
    const QStringList heading = ColumnLabel::cells(QString::fromUtf8(kToroidColourHeading));
    EXPECT_EQ(heading, (QStringList{QStringLiteral("MISCELA"), QStringLiteral("1° COLORE"),
                                    QStringLiteral("2° COLORE"), QStringLiteral("FREQ. MHz")}));
    // Every catalogue line must split into as many cells as the heading, and its first cell must
    // be that core's mix number.
    for (const ToroidCore &core : toroidCatalogue()) {
        const QStringList line = ColumnLabel::cells(QString::fromStdString(core.colourLine));
        ASSERT_EQ(line.size(), heading.size()) << core.entry;
        EXPECT_EQ(line[0], QString::number(core.mix)) << core.entry;
    }
    // The single blanks inside "0.05 / 0.5" do not split it, so it stays one cell.
    EXPECT_EQ(ColumnLabel::cells(QStringLiteral(" 3               GRIGIO             GRIGIO             0.05 / 0.5")),
              (QStringList{QStringLiteral("3"), QStringLiteral("GRIGIO"), QStringLiteral("GRIGIO"),
                           QStringLiteral("0.05 / 0.5")}));
}


// These three forms all carry the same core list and labels, and the window tests loop over them.
const char *const kCatalogueWindows[] = {"frmamidon", "frmsintoniatoro", "frmadattatoritoroidali"};

TEST(ToroidWindows, EveryListHoldsTheWholeCatalogueWithItsAl)
{
    for (const char *form : kCatalogueWindows) {
        OpenWindow w(form);
        ASSERT_NE(w.window, nullptr) << form;
        auto *list = w.control<QComboBox>("cmbnucleo");
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->isEditable()) << form;
        // No core is chosen on opening, so the placeholder "TOROIDI" shows until the user picks
        // one.
        EXPECT_EQ(list->currentIndex(), -1) << form;
        EXPECT_EQ(list->placeholderText(), QStringLiteral("TOROIDI")) << form;
        ASSERT_EQ(list->count(), kToroidCount) << form;
        for (int p = 0; p < kToroidCount; ++p) {
            const ToroidCore &core = toroidCatalogue()[std::size_t(p)];
            EXPECT_EQ(list->itemText(p).toStdString(), core.entry) << form;
            // The AL travels with each item as its data, and EachCoreWindsWithItsOwnAl relies on
            // the calculation reading it from there.
            EXPECT_EQ(list->itemData(p).toDouble(), core.al) << form << " " << core.entry;
        }
    }
}

TEST(ToroidWindows, ChoosingAnyCoreShowsItsSizeAndColourCode)
{
    for (const char *form : kCatalogueWindows) {
        OpenWindow w(form);
        auto *list = w.control<QComboBox>("cmbnucleo");
        auto *size = w.control<QLabel>("lbldimensioni");
        auto *heading = w.control<QLabel>("lblcolor");
        auto *colour = w.control<QLabel>("lblcolore");
        ASSERT_TRUE(list && size && heading && colour);
        for (int p = 0; p < kToroidCount; ++p) {
            const ToroidCore &core = toroidCatalogue()[std::size_t(p)];
            // Only the index is changed here, so the size and colour labels must follow the index
            // change itself.
            list->setCurrentIndex(p);
            EXPECT_EQ(size->text(), QString::fromUtf8(core.sizeText)) << form << " " << core.entry;
            // The colour table's sizes are written with the point, shown in the regional format.
            EXPECT_EQ(colour->text(), inRegionalFormat(QString::fromStdString(core.colourLine), QLatin1Char('.')))
                << form << " " << core.entry;
            // The heading never changes with the core.
            EXPECT_EQ(heading->text(), QString::fromUtf8(kToroidColourHeading)) << form;
        }
    }
}

TEST(ToroidWindows, CursorKeysChooseACore)
{
    OpenWindow w("frmamidon");
    auto *list = w.control<QComboBox>("cmbnucleo");
    ASSERT_NE(list, nullptr);
    // Starting from index -1, the first Down selects entry 0 and the second selects entry 1.
    for (int expected : {0, 1}) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(list, &down);
        EXPECT_EQ(list->currentIndex(), expected);
    }
    // After two presses the labels show entry 1, the second core in the catalogue.
    EXPECT_EQ(w.control<QLabel>("lbldimensioni")->text(), QStringLiteral("DIAMETRO ESTERNO 3,18 mm - ALTEZZA 1,27 mm"));
    EXPECT_EQ(w.control<QLabel>("lblcolore")->text(),
              inRegionalFormat(QString::fromStdString(toroidCore(1)->colourLine), QLatin1Char('.')));
    // The inductance field is visible to the window once a core is chosen by key.
    EXPECT_TRUE(w.control<QLineEdit>("txtinduttanza")->isVisibleTo(w.window));
}

// The menu opens the catalogue modal, the tuning window's toroid button
// modeless: a request in the other mode brings the open one forward as it is.
TEST(ToroidWindows, CatalogueOpenInOneModeComesForwardUnchangedInTheOther)
{
    setRegional(QLocale(QLocale::Italian, QLocale::Italy));
    // Both orders are tried: modeless then modal, and modal then modeless.
    for (auto [first, second] : {std::pair{OpenMode::Modeless, OpenMode::Modal}, {OpenMode::Modal, OpenMode::Modeless}}) {
        OpenWindow w("frmamidon", first);
        ASSERT_NE(w.window, nullptr);
        const Qt::WindowModality modality = w.window->windowModality();
        w.control<QComboBox>("cmbnucleo")->setCurrentIndex(77);
        w.control<QLineEdit>("txtinduttanza")->setText(QStringLiteral("10"));
        w.control<QPushButton>("cmdcalcola")->click();
        // The second request in the other mode must return the same window, keeping its modality,
        // chosen core, input and result.
        EXPECT_EQ(openWindow(QStringLiteral("frmamidon"), second), w.window);
        EXPECT_EQ(w.window->windowModality(), modality);
        EXPECT_EQ(w.control<QComboBox>("cmbnucleo")->currentText(), QStringLiteral("T-50/ 2"));
        EXPECT_EQ(w.control<QLineEdit>("txtinduttanza")->text(), QStringLiteral("10"));
        EXPECT_EQ(w.control<QLabel>("lblspire")->text(), QStringLiteral("OCCORRONO 45,2 SPIRE"));
    }
}

// An inductance equal to the core's AL needs exactly 100 turns: each window
// computes with the AL of the entry chosen.
TEST(ToroidWindows, EachCoreWindsWithItsOwnAl)
{
    setRegional(QLocale(QLocale::Italian, QLocale::Italy));
    struct Case {
        const char *form;
        const char *result;
        QString expected;
        // Each form takes its inputs differently. enter fills them from the chosen core's AL so
        // that the expected result is 100 turns.
        std::function<void(OpenWindow &, double al)> enter;
    };
    const Case cases[] = {
        {"frmamidon", "lblspire", QStringLiteral("OCCORRONO 100,0 SPIRE"),
         [](OpenWindow &w, double al) { w.control<QLineEdit>("txtinduttanza")->setText(QString::number(al, 'g', 15)); }},
        {"frmsintoniatoro", "lblspire", QStringLiteral("OCCORRONO 100,0 SPIRE"),
         [](OpenWindow &w, double al) {
             w.control<QLineEdit>("txtinput1")->setText(QString::number(al, 'g', 15));
             w.control<QLineEdit>("txtinput2")->setText(QStringLiteral("100"));
         }},
        // At 1 MHz an antenna of AL × 6.28 / 5 ohm needs AL µH.
        {"frmadattatoritoroidali", "lblspireprimario", QStringLiteral("OCCORRONO 100,0 SPIRE VERSO L'ANTENNA"),
         [](OpenWindow &w, double al) {
             w.control<QLineEdit>("txtfrequenza")->setText(QStringLiteral("1"));
             // At 1 MHz, AL × 6.28 / 5 ohm gives AL µH. Seventeen significant digits keep the
             // value exact enough for the result to round to 100,0.
             w.control<QLineEdit>("txtimpantenna")->setText(QString::number(al * 6.28 / 5, 'g', 17));
         }},
    };
    for (const Case &c : cases) {
        OpenWindow w(c.form);
        auto *list = w.control<QComboBox>("cmbnucleo");
        auto *calculate = w.control<QPushButton>("cmdcalcola");
        auto *result = w.control<QLabel>(c.result);
        ASSERT_TRUE(list && calculate && result);
        // Not every form has "Option1(0)". It is clicked only where findChild finds it.
        list->setCurrentIndex(0);
        if (auto *option = w.window->findChild<QRadioButton *>(QStringLiteral("Option1(0)")))
            option->click();
        for (int p = 0; p < kToroidCount; ++p) {
            list->setCurrentIndex(p);
            // The inputs are entered after the core is chosen, since they depend on that core's
            // AL.
            c.enter(w, toroidCatalogue()[std::size_t(p)].al);
            calculate->click();
            EXPECT_EQ(result->text(), c.expected) << c.form << " " << toroidCatalogue()[std::size_t(p)].entry;
        }
    }
}

} // namespace
} // namespace zf

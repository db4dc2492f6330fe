#include "calc/calculatorwindow.h"
#include "calc/drawing.h"
#include "calc/accessibility.h"
#include "calc/help.h"
#include "calc/numbers.h"
#include "calc/windowlibrary.h"
#include "calc/windowregistry.h"

#include "shell/finder.h"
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

#include "calc/calculatorwindow.h"
#include "calc/drawing.h"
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
#include <QLineEdit>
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
    finder->close();
}

} // namespace zf

#include "calc/calculatorwindow.h"
#include "calc/messages.h"
#include "calc/numberfield.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "driver/input.h"
#include "tests/testwindows.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zf;

namespace {

using zf::testwindows::OpenWindow;

QLocale italian() { return QLocale(QLocale::Italian, QLocale::Italy); }
QLocale english() { return QLocale(QLocale::English, QLocale::UnitedStates); }

struct Regional {
    explicit Regional(const QLocale &locale) { setRegional(locale); }
    ~Regional() { setRegionalFromSystem(); }
};


QString pastedIn(const QLocale &locale, const char *text)
{
    Regional settings(locale);
    return pastedNumber(QString::fromUtf8(text));
}

// Ohm's law opened as the menu does, with its two fields.
struct OhmsLaw : OpenWindow {
    OhmsLaw() : OpenWindow("frmleggediohm") {}
    QLineEdit *volts = control<QLineEdit>("txtinput1");
    QLineEdit *amperes = control<QLineEdit>("txtinput2");
};

} // namespace

TEST(PastedNumber, ARegionalNumberEntersAsItsPlainValue)
{
    const struct { bool italianSettings; const char *pasted, *entered; } cases[] = {
        {true, "3.360,07", "3360.07"},   {false, "3,360.07", "3360.07"},
        {true, "1,5", "1.5"},            {false, "1,5", "1,5"},  // grouping in English, but not of three digits
        {true, "102.910,73", "102910.73"}, {true, "1.234.567", "1234567"},
        {true, "-1.234,5", "-1234.5"},   {true, " 12,5\n", "12.5"},
        {true, "6,", "6"},               {true, ",5", ".5"},  // a bare separator, as some results end
        {true, "1,5E-05", "1.5E-05"},    {false, "-2,000", "-2000"},
        // Three digits after an Italian point are a group, as results show them;
        // a leading zero is not ("0.005" is no thousand).
        {true, "14.200", "14200"},       {true, "0.005", "0.005"}, {true, "12.5", "12.5"},
        {false, "1.5", "1.5"},           {false, "14.200", "14.200"},
        // Not such a number: entered as it is.
        {true, "12,5 MHz", "12,5 MHz"},  {true, "1.23,4", "1.23,4"}, {true, "0.005,5", "0.005,5"},
        {true, "abc", "abc"},            {true, "", ""},            {false, "1,23", "1,23"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pastedIn(c.italianSettings ? italian() : english(), c.pasted), QString::fromUtf8(c.entered))
            << (c.italianSettings ? "it " : "en ") << c.pasted;
}

// Typed key by key as a user does: under Italian settings the comma is the
// decimal point, under English settings it stays a comma and reads as 1.
TEST(NumberField, ATypedRegionalCommaIsTheDecimalPoint)
{
    for (bool italianSettings : {true, false}) {
        Regional settings(italianSettings ? italian() : english());
        OpenWindow w("frmros");
        auto *swr = w.control<QLineEdit>("txtros");
        ASSERT_NE(swr, nullptr);
        input::type(swr, QStringLiteral("1,5"));
        if (italianSettings) {
            EXPECT_EQ(swr->text(), QStringLiteral("1.5"));
            // gamma = 0.5 / 2.5 = 0.2, -20 log10(0.2) = 13.979
            EXPECT_EQ(w.control<QLabel>("lblreturnloss")->text(), QStringLiteral("RETURN LOSS = 13,98 dB"));
        } else {
            EXPECT_EQ(swr->text(), QStringLiteral("1,5"));
            EXPECT_EQ(w.control<QLabel>("lblreturnloss")->text(), QStringLiteral("RETURN LOSS TENDENTE A INFINITO"));
            EXPECT_EQ(swr->toolTip(), QStringLiteral("letto come 1"));
        }
    }
}

// Every way a text comes in goes through the field's one validator: the
// regional decimal separator becomes the point; a paste or drop from outside
// enters a regional number as its plain value, marked where a text that reads
// whole as it looks gives another value ("1.250" is 1,25 as fields read it,
// 1250 as an Italian number).
TEST(NumberField, EveryWayOfEnteringTextConvertsAndMarksAlike)
{
    enum Way { Types, Pastes, Drops, InputMethod };
    const struct {
        bool italianSettings;
        Way way;
        const char *entered;
        const char *text;
        const char *tip;  // nullptr: not marked, the field's own tip
    } cases[] = {
        {true, Types, "1,5", "1.5", nullptr},          {false, Types, "1,5", "1,5", "letto come 1"},
        {true, Types, "12abc", "12abc", "letto come 12"},
        {true, Pastes, "1.250", "1250", "letto come 1.250"},
        {true, Pastes, "3.360,07", "3360.07", nullptr},  {true, Pastes, "0.005", "0.005", nullptr},
        {true, Pastes, "2,5", "2.5", nullptr},          {true, Pastes, "3,5 MHz", "3,5 MHz", "letto come 3"},
        {false, Pastes, "1,250", "1250", nullptr},      {false, Pastes, "14.200", "14.200", nullptr},
        {true, Drops, "1.250", "1250", "letto come 1.250"}, {true, Drops, "2,5", "2.5", nullptr},
        {false, Drops, "3,360.07", "3360.07", nullptr}, {false, Drops, "7x", "7x", "letto come 7"},
        {true, InputMethod, "2,5", "2.5", nullptr},     {false, InputMethod, "2,5", "2,5", "letto come 2"},
    };
    const char *const ways[] = {"types", "pastes", "drops", "input method"};
    for (const auto &c : cases) {
        Regional settings(c.italianSettings ? italian() : english());
        OpenWindow w("frmros");
        auto *swr = w.control<QLineEdit>("txtros");
        ASSERT_NE(swr, nullptr);
        const QString ownTip = swr->toolTip();
        const QString entered = QString::fromUtf8(c.entered);
        input::focusField(swr);
        switch (c.way) {
        case Types:
            input::type(swr, entered);
            break;
        case Pastes:
            QGuiApplication::clipboard()->setText(entered);
            QTest::keyClick(swr, Qt::Key_V, Qt::ControlModifier);
            QGuiApplication::clipboard()->clear();
            break;
        case Drops: {
            QMimeData dragged;
            dragged.setText(entered);
            // Dragged in first: the drop goes where the drag was taken.
            QDragEnterEvent enter(swr->rect().center(), Qt::CopyAction, &dragged, Qt::LeftButton, {});
            QCoreApplication::sendEvent(swr, &enter);
            QDropEvent drop(swr->rect().center(), Qt::CopyAction, &dragged, Qt::LeftButton, {});
            QCoreApplication::sendEvent(swr, &drop);
            break;
        }
        case InputMethod: {
            QInputMethodEvent commit;
            commit.setCommitString(entered);
            QCoreApplication::sendEvent(swr, &commit);
            break;
        }
        }
        const std::string what = std::string(c.italianSettings ? "it " : "en ") + ways[c.way] + " " + c.entered;
        EXPECT_EQ(swr->text(), QString::fromUtf8(c.text)) << what;
        EXPECT_EQ(qobject_cast<NumberField *>(swr)->isMarked(), c.tip != nullptr) << what;
        EXPECT_EQ(swr->toolTip(), c.tip ? QString::fromUtf8(c.tip) : ownTip) << what;
    }
}

// The mark of a paste that reads otherwise than it looks lasts until the next
// change; the program's write goes in as given and counts as no edit.
TEST(NumberField, APastesMarkLastsUntilTheNextChange)
{
    Regional settings(italian());
    OpenWindow w("frmros");
    auto *swr = w.control<QLineEdit>("txtros");
    ASSERT_NE(swr, nullptr);
    auto *field = qobject_cast<NumberField *>(swr);
    input::focusField(swr);
    QGuiApplication::clipboard()->setText(QStringLiteral("1.250"));
    QTest::keyClick(swr, Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(swr->toolTip(), QStringLiteral("letto come 1.250"));
    QTest::keyClick(swr, Qt::Key_Backspace);
    EXPECT_EQ(swr->text(), QStringLiteral("125"));
    EXPECT_FALSE(field->isMarked());
    int edits = 0;
    QObject::connect(swr, &QLineEdit::textEdited, swr, [&edits] { ++edits; });
    field->write(QStringLiteral("1,6"));  // as the window writes it, read as 1
    EXPECT_EQ(swr->text(), QStringLiteral("1,6"));
    EXPECT_EQ(swr->toolTip(), QStringLiteral("letto come 1"));
    EXPECT_EQ(edits, 0);
}

// A screen reader reads the mark as the field's description while it stands,
// and the field's own description once the text reads whole. (The change
// event that goes with it reaches an update handler only while a platform's
// accessibility is active, which the offscreen platform never is.)
TEST(NumberField, AScreenReaderReadsTheMarkAsTheDescription)
{
    Regional settings(italian());
    OpenWindow w("frmros");
    auto *swr = w.control<QLineEdit>("txtros");
    ASSERT_NE(swr, nullptr);
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(swr);
    ASSERT_NE(field, nullptr);
    const QString own = field->text(QAccessible::Description);
    input::replace(swr, QStringLiteral("12abc"));
    EXPECT_EQ(field->text(QAccessible::Description), QStringLiteral("letto come 12"));
    input::type(swr, QStringLiteral("d"));
    EXPECT_EQ(field->text(QAccessible::Description), QStringLiteral("letto come 12"));
    input::replace(swr, QStringLiteral("13"));
    EXPECT_EQ(field->text(QAccessible::Description), own);
}

TEST(NumberField, EveryWayOfPastingEntersThePlainValue)
{
    const struct { bool italianSettings; const char *copied; } numbers[] = {
        {true, "3.360,07"}, {false, "3,360.07"},
    };
    enum Way { CtrlV, ShiftInsert, MenuEntry, MiddleButton };
    QClipboard *clipboard = QGuiApplication::clipboard();
    for (const auto &n : numbers) {
        for (Way way : {CtrlV, ShiftInsert, MenuEntry, MiddleButton}) {
            if (way == MiddleButton && !clipboard->supportsSelection())
                continue;
            Regional settings(n.italianSettings ? italian() : english());
            OpenWindow w("frmleggediohm");
            auto *volts = w.control<QLineEdit>("txtinput1");
            ASSERT_NE(volts, nullptr);
            input::focusField(volts);
            const QClipboard::Mode mode = way == MiddleButton ? QClipboard::Selection : QClipboard::Clipboard;
            clipboard->setText(QString::fromUtf8(n.copied), mode);
            switch (way) {
            case CtrlV:
                QTest::keyClick(volts, Qt::Key_V, Qt::ControlModifier);
                break;
            case ShiftInsert:
                QTest::keyClick(volts, Qt::Key_Insert, Qt::ShiftModifier);
                break;
            case MenuEntry: {
                QContextMenuEvent event(QContextMenuEvent::Mouse, volts->rect().center(),
                                        volts->mapToGlobal(volts->rect().center()));
                QCoreApplication::sendEvent(volts, &event);
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                ASSERT_NE(menu, nullptr);
                QAction *paste = nullptr;
                for (QAction *a : menu->actions())
                    if (a->shortcut() == QKeySequence(QKeySequence::Paste)
                        || a->text().contains(QCoreApplication::translate("QLineEdit", "&Paste")))
                        paste = a;
                ASSERT_NE(paste, nullptr);
                paste->trigger();
                menu->close();
                break;
            }
            case MiddleButton:
                QTest::mouseClick(volts, Qt::MiddleButton, {}, volts->rect().center());
                break;
            }
            EXPECT_EQ(volts->text(), QStringLiteral("3360.07")) << n.copied << " pasted in way " << way;
            clipboard->clear(mode);
        }
    }
}

// A field's text is written as fields take it: copied out of one field into
// another it keeps its value, though it looks like an Italian grouped number.
TEST(NumberField, AFieldsTextCopiedIntoAnotherKeepsItsValue)
{
    Regional settings(italian());
    OhmsLaw w;
    QLineEdit *volts = w.volts, *amperes = w.amperes;
    ASSERT_TRUE(volts && amperes);
    enum Way { Keys, MenuEntry, Selecting };
    for (Way way : {Keys, MenuEntry, Selecting}) {
        if (way == Selecting && !QGuiApplication::clipboard()->supportsSelection())
            continue;
        volts->setText(QStringLiteral("14.200"));
        amperes->clear();
        volts->selectAll();
        if (way == Selecting) {
            // Selected with the keys, pasted with the middle button.
            input::focusField(volts);
            QTest::keyClick(volts, Qt::Key_Home, Qt::ShiftModifier);
            ASSERT_EQ(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("14.200"));
            QTest::mouseClick(amperes, Qt::MiddleButton, {}, amperes->rect().center());
            EXPECT_EQ(amperes->text(), QStringLiteral("14.200")) << "selected";
            continue;
        }
        if (way == Keys) {
            QTest::keyClick(volts, Qt::Key_C, Qt::ControlModifier);
        } else {
            QContextMenuEvent event(QContextMenuEvent::Mouse, volts->rect().center(),
                                    volts->mapToGlobal(volts->rect().center()));
            QCoreApplication::sendEvent(volts, &event);
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction *a : menu->actions())
                if (a->shortcut() == QKeySequence(QKeySequence::Copy) || a->text().contains(QLatin1String("Copy")))
                    a->trigger();
            menu->close();
        }
        input::focusField(amperes);
        QTest::keyClick(amperes, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(amperes->text(), QStringLiteral("14.200")) << "copied in way " << way;
    }
    // The same text from elsewhere is an Italian number with grouping, even
    // after Ctrl+C in a field with nothing selected.
    QGuiApplication::clipboard()->setText(QStringLiteral("14.200"));
    volts->deselect();
    QTest::keyClick(volts, Qt::Key_C, Qt::ControlModifier);
    amperes->clear();
    QTest::keyClick(amperes, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(amperes->text(), QStringLiteral("14200"));
    QGuiApplication::clipboard()->clear();
}

// Ohm's law with a decimal comma typed: 1,5 V across 2 A is 0,75 ohm and 3 W.
TEST(NumberField, OhmsLawComputesWithTheTypedComma)
{
    Regional settings(italian());
    OhmsLaw w;
    QLineEdit *volts = w.volts, *amperes = w.amperes;
    ASSERT_TRUE(volts && amperes);
    input::type(volts, QStringLiteral("1,5"));
    input::type(amperes, QStringLiteral("2"));
    w.control<QPushButton>("cmdcalcola")->click();
    EXPECT_EQ(volts->text(), QStringLiteral("1.5"));
    EXPECT_EQ(w.control<QLabel>("lblinput(4)")->text(), QStringLiteral("0,75"));
    EXPECT_EQ(w.control<QLabel>("lblinput(5)")->text(), QStringLiteral("3"));
}

// A text read in part is marked and its tool tip names the value used; the
// field's own tool tip comes back once the text reads whole.
TEST(NumberField, ATextReadInPartIsMarkedWithTheValueUsed)
{
    Regional settings(italian());
    OpenWindow w("frmros");
    auto *swr = w.control<QLineEdit>("txtros");
    ASSERT_NE(swr, nullptr);
    auto *field = qobject_cast<NumberField *>(swr);
    ASSERT_NE(field, nullptr);
    const QString ownTip = QStringLiteral("inserisci il ROS");
    ASSERT_EQ(swr->toolTip(), ownTip);
    const struct { const char *text; const char *tip; } cases[] = {
        {"12abc", "letto come 12"}, {"12 ", nullptr},          {" 2.5 ", nullptr},
        {"3,5", "letto come 3"},    {"abc", "letto come 0"},   {"-", "letto come 0"},
        {"1.5x", "letto come 1.5"}, {"2e", "letto come 2"},    {"1e3", nullptr},
        {"12 5", nullptr},          {"", nullptr},             {"   ", nullptr},
        {"-0.001y", "letto come -0.001"},
    };
    for (const auto &c : cases) {
        input::replace(swr, QString::fromUtf8(c.text));  // typed over a selection
        EXPECT_EQ(field->isMarked(), c.tip != nullptr) << c.text;
        EXPECT_EQ(swr->toolTip(), c.tip ? QString::fromUtf8(c.tip) : ownTip) << c.text;
    }
    // Set by the window rather than typed, and corrected key by key.
    swr->setText(QStringLiteral("7 Vx"));
    EXPECT_TRUE(field->isMarked());
    EXPECT_EQ(swr->toolTip(), QStringLiteral("letto come 7"));
    QTest::keyClick(swr, Qt::Key_End);
    QTest::keyClick(swr, Qt::Key_Backspace);
    EXPECT_TRUE(field->isMarked());
    EXPECT_EQ(swr->toolTip(), QStringLiteral("letto come 7"));
    QTest::keyClick(swr, Qt::Key_Backspace);
    EXPECT_FALSE(field->isMarked());
    EXPECT_EQ(swr->toolTip(), ownTip);
}

TEST(NumberField, AToolTipGivenWhileMarkedIsTheOwnOneAfterwards)
{
    NumberField field(QStringLiteral("5x"));
    EXPECT_EQ(field.toolTip(), QStringLiteral("letto come 5"));
    field.setToolTip(QStringLiteral("tensione"));
    EXPECT_EQ(field.toolTip(), QStringLiteral("letto come 5"));
    field.setText(QStringLiteral("5"));
    EXPECT_EQ(field.toolTip(), QStringLiteral("tensione"));
}

// The locator is a text: neither converted nor marked.
TEST(NumberField, TheLocatorFieldHoldsAFreeText)
{
    Regional settings(italian());
    OpenWindow w("frmcoordinate");
    auto *locator = w.control<QLineEdit>("txtwwl");
    ASSERT_NE(locator, nullptr);
    input::type(locator, QStringLiteral("JN45,"));
    EXPECT_EQ(locator->text(), QStringLiteral("JN45,"));
    EXPECT_FALSE(qobject_cast<NumberField *>(locator)->isMarked());
    EXPECT_TRUE(locator->toolTip().isEmpty());
    if (QWidget *companion = findOpenWindow(QStringLiteral("frmwwl")))
        companion->close();
}

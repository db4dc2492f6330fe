/*
 * Checks how Enter in a calculator window chooses the calculate button. It presses the one
 * calculate button meant for the focused field, or nothing when none or several could be meant,
 * and widgets that own Enter keep it. After the missing-data message the field gets the keyboard
 * back with its cursor at the end. Every on-demand window in the library has a calculate button
 * for each usable field. ButtonsFixture builds a small window whose buttons log their indexes in
 * the order pressed, and activate makes it receive keys before any are sent.
 */
#include "calc/calculatorwindow.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowlibrary.h"
#include "calc/windowregistry.h"
#include "driver/input.h"
#include "tests/testwindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace zf;

namespace {

// A field, an editable list and the buttons a case gives, each counting its
// presses; a caption written "=CALCOLA" is a calculate command's.
class ButtonsFixture : public CalculatorWindow
{
public:
    // A caption starting with '=' becomes a calculate command, captioned without the '=', and any
    // other caption becomes a plain button. So {"E S C I", "=CALCOLA"} gives cmd0 as a plain
    // button and cmd1 as the calculate command captioned "CALCOLA".
    explicit ButtonsFixture(const QStringList &captions)
        : CalculatorWindow(Kind::OnDemand, QStringLiteral("BUTTONS"), {3000, 2000})
    {
        setFormName(QStringLiteral("frmbuttons"));
        txt = field("txt");
        other = field("other");
        cmb = list("cmb");
        cmb->setEditable(true);
        QList<QWidget *> bar;
        for (const QString &caption : captions) {
            // The name is taken before the append, so buttons are named cmd0, cmd1, … in caption
            // order.
            const Id name(QStringLiteral("cmd%1").arg(buttons.size()));
            QPushButton *b = caption.startsWith(QLatin1Char('=')) ? calculateCommand(name, caption.mid(1))
                                                                  : button(name, caption);
            // The index is captured by value, so each click handler logs its own position, and
            // presses holds the order of clicks.
            const int index = int(buttons.size());
            onClick(b, [this, index] { presses << index; });
            buttons << b;
        }
        // QList::value gives nullptr past the end, so fewer than three captions still fill the
        // three slots of the row; only the first three buttons are laid out.
        setBody(column({txt, other, cmb, row({buttons.value(0), buttons.value(1), buttons.value(2)})}));
    }
    using CalculatorWindow::setCalculateButton;
    QLineEdit *txt, *other;
    QComboBox *cmb;
    QList<QPushButton *> buttons;
    QList<int> presses;
};

// The window is shown and made active, and events are processed, so that setFocus and the
// simulated keys reach the intended widget.
void activate(QWidget &w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
}

using FocusPolicyTest = zf::testwindows::ItalianWithMessages;

} // namespace

// The calculate button is known by its role, whatever its caption, only where
// one button can be meant; Enter in a field presses it and nothing else.
TEST_F(FocusPolicyTest, EnterInAFieldPressesTheOneCalculateButton)
{
    // pressed lists the button indexes the two Enters press. {1, 1} means button 1 pressed once by
    // Return and once by keypad Enter; an empty list means neither pressed anything.
    const struct {
        const char *what;
        QStringList captions;
        std::function<void(ButtonsFixture &)> prepare;
        QList<int> pressed;  // by Enter, then by keypad Enter
    } cases[] = {
        {"the calculate command", {"E S C I", "=CALCOLA"}, {}, {1, 1}},
        {"a caption alone calculates nothing", {"CALCOLA", "C A L C O L A"}, {}, {}},
        {"another caption", {"=C A L C O L A", "COSTRUZIONE BOBINE"}, {}, {0, 0}},
        {"in English", {"=CALCULATE", "CALCOLA"}, {}, {0, 0}},
        {"two that calculate", {"=CALCOLA IMPEDENZA RICHIESTA", "=CALCOLA IMPEDENZA OTTENUTA"}, {}, {}},
        {"none that calculates", {"STAMPA", "E S C I"}, {}, {}},
        {"hidden", {"=CALCOLA"}, [](ButtonsFixture &w) { w.buttons[0]->hide(); }, {}},
        {"disabled", {"=CALCOLA"}, [](ButtonsFixture &w) { w.buttons[0]->setEnabled(false); }, {}},
        {"one of two hidden", {"=CALCOLA", "=C A L C O L A"}, [](ButtonsFixture &w) { w.buttons[0]->hide(); }, {1, 1}},
        {"named by the window", {"CALCOLA A", "CALCOLA B"},
         [](ButtonsFixture &w) { w.setCalculateButton(w.buttons[1]); }, {1, 1}},
        {"named, with another caption", {"CALCOLA", "ESEGUI"},
         [](ButtonsFixture &w) { w.setCalculateButton(w.buttons[1]); }, {1, 1}},
        {"named for the field", {"CALCOLA A", "CALCOLA B"},
         [](ButtonsFixture &w) {
             // Each button is tied to a different field; with txt focused, only button 1 is
             // expected.
             w.setCalculateButton(w.buttons[0], {w.other});
             w.setCalculateButton(w.buttons[1], {w.txt});
         },
         {1, 1}},
        {"named for another field only", {"CALCOLA"},
         [](ButtonsFixture &w) { w.setCalculateButton(w.buttons[0], {w.other}); }, {}},
        {"named, and hidden", {"CALCOLA", "C A L C O L A"},
         [](ButtonsFixture &w) {
             // A named button that is hidden gives no press, and no other button is chosen by its
             // caption instead.
             w.setCalculateButton(w.buttons[1]);
             w.buttons[1]->hide();
         },
         {}},
    };
    // Each case builds its own window, so presses and named buttons never carry over between
    // cases.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ButtonsFixture w(c.captions);
        if (c.prepare)
            c.prepare(w);
        activate(w);
        w.txt->setFocus();
        input::key(&w, Qt::Key_Return);
        // Keypad Enter needs KeypadModifier to be the numeric pad's key rather than a second
        // Return.
        input::key(&w, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(w.presses, c.pressed);
        // Enter must neither move focus nor close the window.
        EXPECT_EQ(QApplication::focusWidget(), w.txt);  // the field keeps the keyboard
        EXPECT_TRUE(w.isVisible());
    }
}

// One window serves all three checks; presses is emptied after the first check, so the later
// checks see only their own presses.
TEST_F(FocusPolicyTest, EnterElsewhereKeepsItsOwnMeaning)
{
    ButtonsFixture w({"CALCOLA", "COSTRUZIONE BOBINE"});
    activate(w);
    {
        SCOPED_TRACE("a focused button is the one pressed");
        w.buttons[1]->setFocus(Qt::TabFocusReason);
        input::key(&w, Qt::Key_Return);
        EXPECT_EQ(w.presses, QList<int>({1}));
    }
    {
        SCOPED_TRACE("the text of an editable list is the list's");
        w.presses.clear();
        w.cmb->setFocus(Qt::TabFocusReason);
        input::key(&w, Qt::Key_Return);
        // An editable combo box takes Return for its own text, so no button may be pressed.
        EXPECT_TRUE(w.presses.isEmpty());
    }
    {
        SCOPED_TRACE("Enter with Ctrl is no Enter");
        w.txt->setFocus();
        input::key(&w, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_TRUE(w.presses.isEmpty());
    }
}

// After the message the user goes on typing where the input stopped: the next
// key is added to the field, not put in place of its text.
TEST_F(FocusPolicyTest, AfterAMessageTheFieldKeepsItsTextWithTheCursorAtTheEnd)
{
    CalculatorWindow *w = openWindow(QStringLiteral("frmleggediohm"), OpenMode::Modeless);
    ASSERT_NE(w, nullptr);
    activate(*w);
    auto *txtinput1 = w->findChild<QLineEdit *>(QStringLiteral("txtinput1"));
    auto *txtinput2 = w->findChild<QLineEdit *>(QStringLiteral("txtinput2"));
    auto *cmdcalcola = w->findChild<QPushButton *>(QStringLiteral("cmdcalcola"));
    ASSERT_TRUE(txtinput1 && txtinput2 && cmdcalcola);
    // cmdcalcola is the button Enter presses from txtinput2, which the second way depends on.
    EXPECT_EQ(w->calculateButton(txtinput2), cmdcalcola);
    const struct {
        const char *what;
        std::function<void()> act;
    } ways[] = {
        {"a click on the button", [&] { input::click(cmdcalcola); }},
        {"Enter in the other field", [&] {
             txtinput2->setFocus();
             input::key(w, Qt::Key_Return);
         }},
        {"Enter in the field itself, its text selected", [&] {
             txtinput1->setFocus();
             txtinput1->selectAll();
             input::key(w, Qt::Key_Return);
         }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.what);
        messages.clear();
        // The text is reset before each way; with two characters the cursor is expected at 2.
        txtinput1->setText(QStringLiteral("12"));
        // With txtinput2 empty the window is expected to show "MANCANO DATI" and give focus back
        // to txtinput1.
        txtinput2->clear();  // the product is zero: the missing-data message
        way.act();
        EXPECT_EQ(messages, QStringList({"MANCANO DATI"}));
        EXPECT_EQ(QApplication::focusWidget(), txtinput1);
        EXPECT_FALSE(txtinput1->hasSelectedText());
        EXPECT_EQ(txtinput1->cursorPosition(), 2);
        // With no selection and the cursor at 2, typing 5 appends and gives "125"; a selection
        // left in place would have turned the text into "5".
        input::key(w, Qt::Key_5, {}, QStringLiteral("5"));
        EXPECT_EQ(txtinput1->text(), QStringLiteral("125"));
    }
    w->close();
    // Runs the deletions that closing queued, so the window is gone before the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every calculate-on-demand window has a button that Enter in each of its
// fields presses, once the fields can be used (some show them after a choice).
TEST_F(FocusPolicyTest, EveryFieldOfACalculateOnDemandWindowHasItsCalculateButton)
{
    loadWindowLibrary();
    // Stops at once with the library's own error text if loading failed.
    ASSERT_TRUE(windowLibraryError().isEmpty()) << windowLibraryError().toStdString();
    for (const QString &form : builtWindows()) {
        CalculatorWindow *w = openWindow(form, OpenMode::Modeless);
        ASSERT_NE(w, nullptr) << form.toStdString();
        if (w->kind() == CalculatorWindow::Kind::OnDemand) {
            for (const QLineEdit *field : w->findChildren<QLineEdit *>()) {
                // isVisibleTo skips fields shown only after a choice, and a line edit whose parent
                // is a QComboBox belongs to an editable list, which keeps its own Enter.
                if (field->isVisibleTo(w) && !qobject_cast<QComboBox *>(field->parentWidget()))
                    EXPECT_NE(w->calculateButton(field), nullptr)
                        << form.toStdString() << " " << field->objectName().toStdString();
            }
        }
        w->close();
        // Deletions queued by close are run before the next form opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

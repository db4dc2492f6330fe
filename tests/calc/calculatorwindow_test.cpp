/*
 * Tests of the CalculatorWindow conventions, each run under the Conventions fixture, whose
 * messages list collects the prompt of every message shown. Small windows are built in their
 * constructors with the base class's builders: fields, option groups, results, buttons, setBody,
 * the results declarations, and the onChange and onClick handlers. The tests then act as a user
 * would, through the input helpers, key events and clicks. They check the handlers' log, the
 * messages, the focus and the labels' text. Together they cover focus and tab order, Change versus
 * program writes, missing-data and fault handling, the open-window registry, printing, layout,
 * copying and result declarations.
 */
#include "calc/calculatorwindow.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numberfield.h"
#include "calc/numbers.h"
#include "calc/printing.h"
#include "calc/windowregistry.h"
#include "driver/input.h"
#include "tests/testwindows.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace zf;

namespace {

// A small window with every convention in use: an option group first in the
// tab order, two fields, a result, a calculate and a print button.
class Fixture : public CalculatorWindow
{
public:
    // kind decides whether txta's Change recomputes (Live) or only clears. With optionsFirst
    // false, a field is created ahead of the group. With preselected at 0 or above, an option is
    // chosen at construction, so opening runs no click.
    explicit Fixture(Kind kind = Kind::OnDemand, bool optionsFirst = true, int preselected = -1)
        : CalculatorWindow(kind, QStringLiteral("FIXTURE"), {3000, 2000})
    {
        setFormName(QStringLiteral("frmfixture"));
        // Created before the group, txtfirst comes before the options in tab order, which is how
        // AFieldFirstTakesTheFocus and the tab tests get a field ahead of the group.
        if (!optionsFirst)
            first = field("txtfirst");
        // The click handler logs, empties txta through the program's write, and logs again. The
        // tests compare log exactly, so a Change set off by that write would show up as a stray
        // "change a" between the two entries.
        group = &options("Option1", {QStringLiteral("A"), QStringLiteral("B")}, nullptr,
                         [this](int i) {
                             log << QStringLiteral("click %1").arg(i);
                             write(txta, {});  // the program's write: no Change
                             log << QStringLiteral("after clear");
                         });
        // preselect only marks the option. APreselectedOptionTakesTheFocusWithoutItsClick expects
        // the log to stay empty after opening.
        if (preselected >= 0)
            group->preselect(preselected);
        txta = field("txta");
        txtb = field("txtb");
        // A numeric result declared with an empty Unit. Under strict results it must be written
        // with a value, as compute's put does.
        lblresult = result("lblresult", Unit());
        cmdcalcola = calculateCommand("cmdcalcola", QStringLiteral("CALCOLA"));
        cmdstampa = button("cmdstampa", QStringLiteral("STAMPA"));
        setBody(column({(*group)[0], (*group)[1], txta, txtb, lblresult}), {nullptr, {cmdcalcola, cmdstampa}});
        // Restore leaves a result at the text it was declared with, as the kept label in
        // ResultsAreDeclaredOnceAndFollowTheirFields shows. lblresult is declared empty, so
        // editing txtb alone leaves it empty, which AWindowsOwnFaultReactionReplacesTheDefault
        // relies on.
        results({lblresult}, {txta, txtb}, OnEdit::Restore);
        // Runs only for user edits of txta. It logs, clears the result and, in a Live window,
        // recomputes. That is how the Live fixture gets its result without any click.
        onChange(txta, [this] {
            log << QStringLiteral("change a");
            lblresult->clear();
            if (this->kind() == Kind::Live)
                compute();
        });
        onClick(cmdcalcola, [this] { compute(); });
        onClick(cmdstampa, [this] { printImage({cmdcalcola, cmdstampa}); });
    }

    // compute gives log(a·b)/log(b), the logarithm of a·b in base b. For a = 8, b = 2: log 16 /
    // log 2 = 4, shown as "4,00" in the Italian format. For b = 1 the divisor log 1 is 0, and the
    // tests expect that to count as an arithmetic fault.
    void compute()
    {
        const double a = read(txta), b = read(txtb);
        // With both fields empty, a click here yields "MANCANO DATI" and leaves the focus on txtb,
        // the field named as the third argument.
        if (!dataPresent({a, b}, rule, txtb))
            return;
        const double x = std::log(a * b) / std::log(b);
        put(lblresult, x, formatFixed(x, 2));  // b = 1 divides by zero
    }

    using CalculatorWindow::dataPresent;
    using CalculatorWindow::openCompanion;
    using CalculatorWindow::onChange;
    // Public so that MissingDataRules can pass each rule to dataPresent directly. compute always
    // reads it.
    MissingRule rule = MissingRule::NonPositive;
    // first stays null unless the window was built with optionsFirst false.
    QLineEdit *first = nullptr, *txta, *txtb;
    OptionGroup *group;
    QLabel *lblresult;
    QPushButton *cmdcalcola, *cmdstampa;
    // log records, in order, every option click and txta Change, so a test can tell the user's
    // edits from the program's writes.
    QStringList log;
};

using Conventions = zf::testwindows::ItalianWithMessages;

} // namespace

// The options come first in the tab order and none is chosen, so opening selects option 0 and runs
// its click.
TEST_F(Conventions, AnUnselectedFirstOptionIsSelectedAndRunsItsClickAtOpening)
{
    Fixture w;
    w.show();
    // The tests call takeInitialFocus themselves after show. The opening selection and focus are
    // decided there.
    w.takeInitialFocus();
    EXPECT_EQ(w.group->selected(), 0);
    EXPECT_EQ(w.focusWidget(), (*w.group)[0]);
    EXPECT_EQ(w.log, QStringList({"click 0", "after clear"}));  // txta was already empty: no Change
}

TEST_F(Conventions, APreselectedOptionTakesTheFocusWithoutItsClick)
{
    Fixture w(CalculatorWindow::Kind::OnDemand, true, 1);
    w.show();
    w.takeInitialFocus();
    EXPECT_EQ(w.group->selected(), 1);
    EXPECT_EQ(w.focusWidget(), (*w.group)[1]);
    EXPECT_TRUE(w.log.isEmpty());
}

TEST_F(Conventions, AFieldFirstTakesTheFocusAndNoOptionIsSelected)
{
    Fixture w(CalculatorWindow::Kind::OnDemand, false);
    w.show();
    w.takeInitialFocus();
    EXPECT_EQ(w.focusWidget(), w.first);
    EXPECT_EQ(w.group->selected(), -1);
    EXPECT_TRUE(w.log.isEmpty());
}

// The first replace changes txta from empty to "5" and logs one Change. The second writes the same
// text and must log nothing.
TEST_F(Conventions, ChangeRunsOnTheUsersEditsAndNotOnTheProgramsWrites)
{
    Fixture w;
    w.show();
    input::replace(w.txta, QStringLiteral("5"));
    input::replace(w.txta, QStringLiteral("5"));  // the same text: no Change
    EXPECT_EQ(w.log, QStringList({"change a"}));
    w.log.clear();
    (*w.group)[1]->click();
    EXPECT_EQ(w.log, QStringList({"click 1", "after clear"}));
    EXPECT_EQ(w.txta->text(), QString());
    w.log.clear();
    (*w.group)[1]->click();  // already selected: nothing runs
    EXPECT_TRUE(w.log.isEmpty());
    // Every way a user edits is an edit: a key, a cut, an undo.
    w.txta->setFocus();
    // txta was emptied by the option's write. The key makes it "7", the cut empties it, and Ctrl+Z
    // brings "7" back: three user edits, three Change entries.
    QTest::keyClick(w.txta, Qt::Key_7);
    w.txta->selectAll();
    QTest::keyClick(w.txta, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(w.txta, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.log, QStringList({"change a", "change a", "change a"}));
}

// A handler writes a field (a value corrected to its limit) and a result in
// either order: both stay, and the user's next edit of the field empties the result.
TEST_F(Conventions, AHandlerWritesFieldsAndResultsInEitherOrder)
{
    // The handler writes a field and a result in both orders. The program's write of txtf must not
    // empty lblf, even when it comes after the put.
    struct Correcting : CalculatorWindow {
        Correcting() : CalculatorWindow(Kind::OnDemand, QStringLiteral("C"), {2000, 1000})
        {
            txtf = field("txtf");
            lblf = result("lblf", Unit("MHz"));
            fieldFirst = button("fieldFirst", QStringLiteral("A"));
            resultFirst = button("resultFirst", QStringLiteral("B"));
            setBody(column({txtf, lblf}), {nullptr, {fieldFirst, resultFirst}});
            results({lblf}, {txtf});
            onClick(fieldFirst, [this] {
                write(txtf, QStringLiteral("80"));
                put(lblf, 80, QStringLiteral("80 MHz"));
            });
            onClick(resultFirst, [this] {
                put(lblf, 80, QStringLiteral("80 MHz"));
                write(txtf, QStringLiteral("80"));
            });
        }
        QLineEdit *txtf;
        QLabel *lblf;
        QPushButton *fieldFirst, *resultFirst;
    };
    for (const char *order : {"fieldFirst", "resultFirst"}) {
        Correcting w;
        w.show();
        // The user first types 120, so that the handler's write of 80 really changes the field's
        // text.
        input::replace(w.txtf, QStringLiteral("120"));
        input::click(w.findChild<QPushButton *>(QString::fromLatin1(order)));
        EXPECT_EQ(w.txtf->text(), QStringLiteral("80")) << order;
        EXPECT_EQ(w.lblf->text(), QStringLiteral("80 MHz")) << order;
        // Appending "0" turns the field into "800", a user edit, and the default declaration
        // empties lblf.
        input::type(w.txtf, QStringLiteral("0"));
        EXPECT_EQ(w.lblf->text(), QString()) << order;
    }
}

// The group is a single tab stop: the selected option, or option 0 when none is chosen. Focusing
// it the way a tab does selects it.
TEST_F(Conventions, AnOptionGroupIsOneTabStopAndTabbingIntoItSelects)
{
    Fixture w(CalculatorWindow::Kind::OnDemand, false);
    w.show();
    w.takeInitialFocus();
    QWidget *next = w.nextTabStop(w.first);
    EXPECT_EQ(next, (*w.group)[0]);
    w.focusControl(next);
    EXPECT_EQ(w.group->selected(), 0);
    // With option 0 selected, the stop after it is txta. Option 1 is skipped.
    EXPECT_EQ(w.nextTabStop(next), w.txta);  // the second option is no tab stop
    (*w.group)[1]->click();
    // Once option 1 is selected, it becomes the group's tab stop.
    EXPECT_EQ(w.nextTabStop(w.first), (*w.group)[1]);
}

// The table, case by case: under Zero, a zero product asks for data, a negative product stops
// without a message, and two negatives pass. Under NonPositive, any product at or below zero asks
// for data. 1e-200 · 1e-200 passes, so a tiny value is not treated as missing.
TEST_F(Conventions, MissingDataRules)
{
    Fixture w;
    w.show();
    const struct { MissingRule rule; double a, b; bool goesOn; bool message; } cases[] = {
        {MissingRule::Zero, 2, 3, true, false},
        {MissingRule::Zero, 0, 3, false, true},
        {MissingRule::Zero, -2, 3, false, false},   // a negative product stops silently
        {MissingRule::Zero, -2, -3, true, false},   // two negatives pass
        {MissingRule::NonPositive, -2, 3, false, true},
        {MissingRule::NonPositive, 0, -3, false, true},
        {MissingRule::NonPositive, -2, -3, true, false},
        {MissingRule::NonPositive, 1e-200, 1e-200, true, false},  // tiny is not missing
    };
    for (const auto &c : cases) {
        messages.clear();
        // The focus is put on txta before each call. It moves to txtb only when a message is
        // shown, which tells the silent stops from the messages.
        w.txta->setFocus();
        EXPECT_EQ(w.dataPresent({c.a, c.b}, c.rule, w.txtb), c.goesOn) << c.a << " " << c.b;
        EXPECT_EQ(messages, c.message ? QStringList({"MANCANO DATI"}) : QStringList()) << c.a << " " << c.b;
        EXPECT_EQ(w.focusWidget(), c.message ? w.txtb : w.txta) << c.a << " " << c.b;
    }
}

// OnDemand: 8 and 2 give 4,00. With b = 1 the click faults, the result is emptied and "DATI NON
// CONGRUI" is shown.
TEST_F(Conventions, AnArithmeticFaultLeavesTheResultsEmpty)
{
    Fixture onDemand;
    replaceAsTyped(onDemand.txta, QStringLiteral("8"));
    replaceAsTyped(onDemand.txtb, QStringLiteral("2"));
    onDemand.cmdcalcola->click();
    EXPECT_EQ(onDemand.lblresult->text(), QStringLiteral("4,00"));
    replaceAsTyped(onDemand.txtb, QStringLiteral("1"));
    onDemand.cmdcalcola->click();
    EXPECT_EQ(onDemand.lblresult->text(), QString());
    EXPECT_EQ(messages, QStringList({"DATI NON CONGRUI"}));

    messages.clear();
    Fixture live(CalculatorWindow::Kind::Live);
    // Only txta has a Change handler that computes, so txtb is set first and txta's edit then
    // triggers the calculation.
    replaceAsTyped(live.txtb, QStringLiteral("2"));
    replaceAsTyped(live.txta, QStringLiteral("8"));
    EXPECT_EQ(live.lblresult->text(), QStringLiteral("4,00"));
    replaceAsTyped(live.txtb, QStringLiteral("1"));
    // txta = 9 with b = 1 computes log 9 / log 1. The fault in a Live Change empties the result
    // without a message.
    replaceAsTyped(live.txta, QStringLiteral("9"));
    EXPECT_EQ(live.lblresult->text(), QString());
    EXPECT_TRUE(messages.isEmpty());  // a live window empties its results silently
}

// A window whose design answers a fault its own way: its reaction replaces the
// default one (results emptied, the invalid-data message), in a click and in a
// Change alike, and the next calculation writes as usual.
TEST_F(Conventions, AWindowsOwnFaultReactionReplacesTheDefault)
{
    // onArithmeticFault is registered in the constructor. Its reaction counts calls and shows its
    // own invalid-data message, focusing txta.
    struct OwnReaction : Fixture {
        OwnReaction()
        {
            onArithmeticFault([this] {
                ++reactions;
                message(invalidDataMessage(QStringLiteral("RAPPORTO IMPOSSIBILE")), txta);
            });
        }
        int reactions = 0;
    } w;
    w.show();
    replaceAsTyped(w.txta, QStringLiteral("8"));
    replaceAsTyped(w.txtb, QStringLiteral("2"));
    w.cmdcalcola->click();
    ASSERT_EQ(w.lblresult->text(), QStringLiteral("4,00"));
    // No Change handler is on txtb yet, so the result is emptied by the Restore declaration, not
    // by a calculation.
    replaceAsTyped(w.txtb, QStringLiteral("1"));
    EXPECT_EQ(w.lblresult->text(), QString()) << "the edit empties the result";
    // The label is set by hand, so that an emptying done by the default reaction would be visible.
    // After the faulting click it must still read "segno".
    w.lblresult->setText(QStringLiteral("segno"));  // a mark the window set outside any handler
    w.cmdcalcola->click();
    EXPECT_EQ(w.reactions, 1);
    EXPECT_EQ(w.lblresult->text(), QStringLiteral("segno"));  // the reaction did not empty it
    EXPECT_EQ(messages, QStringList({"RAPPORTO IMPOSSIBILE"}));
    EXPECT_EQ(w.focusWidget(), w.txta);

    messages.clear();
    // onChange is exposed by the Fixture's using declaration and is added after construction. txtb
    // = 2 computes log 16 / log 2 = 4,00, then txtb = 1 faults inside a Change.
    w.onChange(w.txtb, [&w] { w.compute(); });
    replaceAsTyped(w.txtb, QStringLiteral("2"));
    EXPECT_EQ(w.lblresult->text(), QStringLiteral("4,00"));
    replaceAsTyped(w.txtb, QStringLiteral("1"));  // a Change meets the fault too
    // Unlike the default silent Change fault, the window's own reaction runs here too and shows
    // its message.
    EXPECT_EQ(w.reactions, 2);
    EXPECT_EQ(messages, QStringList({"RAPPORTO IMPOSSIBILE"}));
}

// openWindow keeps one instance per form while it is open. A second call returns the same window
// with the user's text intact, and also brings back a minimized one.
TEST_F(Conventions, OneInstancePerWindowUntilItCloses)
{
    const QString form = QStringLiteral("frmleggediohm");
    CalculatorWindow *first = openWindow(form, OpenMode::Modeless);
    ASSERT_NE(first, nullptr);
    auto *typed = first->findChild<QLineEdit *>(QStringLiteral("txtinput1"));
    typed->setText(QStringLiteral("7"));
    EXPECT_EQ(openWindow(form, OpenMode::Modeless), first);
    EXPECT_EQ(typed->text(), QStringLiteral("7"));
    first->showMinimized();  // coming to the front includes leaving the task bar
    EXPECT_EQ(openWindow(form, OpenMode::Modeless), first);
    EXPECT_FALSE(first->isMinimized());
    EXPECT_EQ(typed->text(), QStringLiteral("7"));
    first->close();
    // Closing schedules the deletion. Posted DeferredDelete events are flushed before
    // findOpenWindow is asked, so the deletion has run by then.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findOpenWindow(form), nullptr);
    // After the close, a new open builds a fresh window with empty fields. Modal opens
    // ApplicationModal and becomes the active modal widget.
    CalculatorWindow *second = openWindow(form, OpenMode::Modal);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->findChild<QLineEdit *>(QStringLiteral("txtinput1"))->text(), QString());
    EXPECT_EQ(second->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), second);
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A form name the registry was not built with gives nullptr.
    EXPECT_EQ(openWindow(QStringLiteral("frmnotbuilt"), OpenMode::Modal), nullptr);
}

TEST_F(Conventions, PositionsInTwipsReadBackExactly)
{
    Fixture w;
    w.show();
    // Each position set in twips must read back unchanged, whatever pixel rounding lies between
    // moveTwips and positionTwips.
    for (QPoint at : {QPoint(180, 180), QPoint(4100, 3000), QPoint(4100, 2800), QPoint(8000, 6250)}) {
        w.moveTwips(at.x(), at.y());
        EXPECT_EQ(w.positionTwips(), at);
    }
}

TEST_F(Conventions, PrintingHidesTheButtonsMeanwhileAndWritesThePage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    // setPrintToFile sends printing to a PDF at that path. The empty string set after the click
    // turns this off, so later tests print normally.
    setPrintToFile(pdf);
    Fixture w;
    w.show();
    w.cmdstampa->click();
    setPrintToFile(QString());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    // The print button hides the calculate and print buttons while printing. Both must be visible
    // again afterwards.
    EXPECT_TRUE(w.cmdstampa->isVisible());
    EXPECT_TRUE(w.cmdcalcola->isVisible());
}

TEST_F(Conventions, ArrowKeysMoveInsideTheGroupAndSelect)
{
    Fixture w;
    w.show();
    QApplication::setActiveWindow(&w);  // keys reach the focus of the active window only
    w.takeInitialFocus();
    w.log.clear();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // Down on option 0 moves to option 1, selects it and runs its click, so the log holds that
    // click and the write after it.
    QApplication::sendEvent((*w.group)[0], &down);
    EXPECT_EQ(w.group->selected(), 1);
    EXPECT_EQ(w.log, QStringList({"click 1", "after clear"}));
}

TEST_F(Conventions, TheTabKeyIntoAGroupSelectsItsOptionOnce)
{
    Fixture w(CalculatorWindow::Kind::OnDemand, false);
    w.show();
    QApplication::setActiveWindow(&w);
    w.takeInitialFocus();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // A real Tab from the first field enters the group. It selects option 0 and runs its click
    // once.
    QApplication::sendEvent(w.first, &tab);
    EXPECT_EQ(QApplication::focusWidget(), (*w.group)[0]);
    EXPECT_EQ(w.group->selected(), 0);
    EXPECT_EQ(w.log, QStringList({"click 0", "after clear"}));
    QApplication::sendEvent((*w.group)[0], &tab);
    EXPECT_EQ(QApplication::focusWidget(), w.txta);  // the other option is skipped
}

// The real message box: once answered, the window is active again, so the
// named field really holds the keyboard.
TEST_F(Conventions, AfterAMessageBoxTheNamedFieldHoldsTheKeyboard)
{
    // With no presenter, the real QMessageBox is shown instead of being collected into messages.
    setMessagePresenter(nullptr);
    Fixture w;
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    w.takeInitialFocus();
    ASSERT_EQ(QApplication::activeWindow(), &w);
    // The zero-delay timer fires inside the message box's own event loop. It accepts the box, so
    // click returns.
    QTimer::singleShot(0, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
    });
    w.cmdcalcola->click();  // both fields empty: the missing-data message
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &w);
    // txtb is the field that compute passes to dataPresent. It must hold the keyboard once the
    // window is active again.
    EXPECT_EQ(QApplication::focusWidget(), w.txtb);
}

// ---- faults that real input, real frames and real failures bring out ----

namespace {

// A field, a button and an option group after them in the tab order.
class FocusFixture : public CalculatorWindow
{
public:
    // Here the group comes after a field and a button in tab order. The click handler only records
    // indices, so any unwanted selection shows in clicks.
    FocusFixture() : CalculatorWindow(Kind::OnDemand, QStringLiteral("FOCUS"), {3000, 2000})
    {
        setFormName(QStringLiteral("frmfocus"));
        txt = field("txt");
        cmd = calculateCommand("cmd", QStringLiteral("CALCOLA"));
        group = &options("Option1", {QStringLiteral("A"), QStringLiteral("B")}, nullptr,
                         [this](int i) { clicks << i; });
        setBody(column({txt, cmd, (*group)[0], (*group)[1]}));
    }
    QLineEdit *txt;
    QPushButton *cmd;
    OptionGroup *group;
    QList<int> clicks;
};

// Shows the window, makes it active and delivers the pending events, so that focus changes and
// keys sent afterwards reach it.
void activate(QWidget &w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
}

} // namespace

TEST_F(Conventions, OnlyTheKeyboardSelectsAnOptionByFocus)
{
    {
        SCOPED_TRACE("press on an option, release off it, leave the window and come back");
        FocusFixture w;
        activate(w);
        w.txt->setFocus();
        // A press on option 1 released over txt is no click. The window then loses and regains
        // activation, and restoring the focus must not select anything.
        input::pressAndReleaseElsewhere((*w.group)[1], w.txt);
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
        EXPECT_EQ(w.group->selected(), -1);
        EXPECT_TRUE(w.clicks.isEmpty());
    }
    const struct {
        const char *what;
        std::function<void(FocusFixture &)> act;
    } movesOff[] = {
        {"hiding the focused button", [](FocusFixture &w) { w.cmd->hide(); }},
        {"disabling the focused button", [](FocusFixture &w) { w.cmd->setEnabled(false); }},
    };
    for (const auto &c : movesOff) {
        SCOPED_TRACE(c.what);
        FocusFixture w;
        activate(w);
        w.cmd->setFocus(Qt::TabFocusReason);
        // Hiding or disabling the focused button moves the focus on, past cmd. That move is not
        // the keyboard's, so the group must stay unselected.
        c.act(w);
        EXPECT_EQ(w.group->selected(), -1);
        EXPECT_TRUE(w.clicks.isEmpty());
        EXPECT_NE(QApplication::focusWidget(), w.cmd);
    }
    {
        SCOPED_TRACE("a real Tab still selects");
        FocusFixture w;
        activate(w);
        w.cmd->setFocus(Qt::TabFocusReason);
        // A real Tab from the calculate button reaches option 0, selects it and records one click.
        input::tab(&w);
        EXPECT_EQ(w.group->selected(), 0);
        EXPECT_EQ(w.clicks, QList<int>({0}));
    }
}

TEST_F(Conventions, EnterPressesTheFocusedButtonAndEscapeCloses)
{
    Fixture w;
    activate(w);
    w.txta->setFocus();
    // Return in a field presses the calculate button. Both fields are empty, so the click asks for
    // data.
    input::key(&w, Qt::Key_Return);  // in a field: the calculate button
    EXPECT_EQ(messages, QStringList({"MANCANO DATI"}));
    for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        messages.clear();
        w.cmdcalcola->setFocus(Qt::TabFocusReason);
        input::key(&w, enter);
        EXPECT_EQ(messages, QStringList({"MANCANO DATI"})) << enter;
    }
    // Escape closes the window, so it is no longer visible.
    input::key(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Conventions, NoFaultLeavesAHandlerOrEndsTheProgram)
{
    Fixture w;
    w.show();
    replaceAsTyped(w.txta, QStringLiteral("8"));
    replaceAsTyped(w.txtb, QStringLiteral("2"));
    w.cmdcalcola->click();
    ASSERT_EQ(w.lblresult->text(), QStringLiteral("4,00"));

    // Anything but an arithmetic fault: the internal-error message, no result.
    w.onChange(w.txtb, [&w] {
        if (w.txtb->text() == QLatin1String("x"))
            (void)(*w.group)[7];  // an index out of range throws
    });
    replaceAsTyped(w.txtb, QStringLiteral("x"));
    EXPECT_EQ(messages, QStringList({internalErrorMessage().prompt}));
    messages.clear();

    // Later handlers still write and fault as usual.
    replaceAsTyped(w.txtb, QStringLiteral("2"));
    w.cmdcalcola->click();
    EXPECT_EQ(w.lblresult->text(), QStringLiteral("4,00"));
    replaceAsTyped(w.txtb, QStringLiteral("1"));
    w.cmdcalcola->click();
    EXPECT_EQ(w.lblresult->text(), QString());
    EXPECT_EQ(messages, QStringList({"DATI NON CONGRUI"}));
    messages.clear();

    // A fault in a Change handler empties its results silently, even here.
    replaceAsTyped(w.txtb, QStringLiteral("2"));
    w.cmdcalcola->click();
    // txta's Change now computes. txtb = 1 followed by txta = 9 faults inside that Change, which
    // empties the result with no message even in an OnDemand window.
    w.onChange(w.txta, [&w] { w.compute(); });
    replaceAsTyped(w.txtb, QStringLiteral("1"));
    replaceAsTyped(w.txta, QStringLiteral("9"));
    EXPECT_EQ(w.lblresult->text(), QString());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Conventions, PaintAndConstructionFaultsAreContained)
{
    // A Reference window with two drawings whose paint functions throw: d1 an ArithmeticFault, d2
    // a std::runtime_error.
    struct Painting : CalculatorWindow {
        Painting() : CalculatorWindow(Kind::Reference, QStringLiteral("P"), {1000, 1000})
        {
            setFormName(QStringLiteral("frmpainting"));
            setBody(column({drawing("d1", {500, 500}, [](QPainter &) { throw ArithmeticFault{}; }),
                            drawing("d2", {500, 500}, [](QPainter &) { throw std::runtime_error("paint"); })}));
        }
    };
    // A drawing that fails is no reason to end the program, but it is never
    // passed over in silence: the sanitizer build stops on it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
#ifdef ZF_SANITIZE
    // In the sanitizer build, painting must end the child process with a message naming d1 or d2
    // and frmpainting.
    EXPECT_DEATH(
        {
            Painting painting;
            painting.show();
            (void)painting.grab();
        },
        "painting d[12] in frmpainting stopped");
#else
    // Static because the handler is a lambda without captures, the only kind that converts to the
    // QtMessageHandler function pointer.
    static QStringList warnings;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg)
                warnings << text;
        });
    {
        Painting painting;
        painting.show();
        // grab paints both drawings. A non-null image shows that painting went on past their
        // exceptions.
        EXPECT_FALSE(painting.grab().isNull());
    }
    // The previous handler is put back before the checks, so later output is handled as usual
    // again.
    qInstallMessageHandler(previous);
    // The warning carries the drawing's name, the form and the exception's text: "arithmetic
    // fault" for the ArithmeticFault, what() for the runtime_error.
    EXPECT_TRUE(warnings.contains(QStringLiteral("zefirante: painting d1 in frmpainting stopped: arithmetic fault")))
        << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings.contains(QStringLiteral("zefirante: painting d2 in frmpainting stopped: paint")));
#endif

    struct Failing : CalculatorWindow {
        Failing() : CalculatorWindow(Kind::OnDemand, QStringLiteral("F"), {1000, 1000})
        {
            // Throws from the constructor, so that openWindow meets a failure while building the
            // window.
            throw std::length_error("construction");
        }
    };
    // Registered in a child process, so that the program's registry stays as built.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit code 0 means openWindow returned nullptr and exactly the internal-error message was
    // shown.
    EXPECT_EXIT(
        {
            registerWindow(QStringLiteral("frmfailing"), [] { return new Failing; });
            const bool contained = openWindow(QStringLiteral("frmfailing"), OpenMode::Modeless) == nullptr
                                   && messages == QStringList({internalErrorMessage().prompt});
            std::exit(contained ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(Conventions, ACompanionOfAModalWindowOpensModal)
{
    Fixture w;
    w.setWindowModality(Qt::ApplicationModal);
    w.show();
    // openCompanion asks for Modeless. Because the window opening it is ApplicationModal, the
    // companion must come up ApplicationModal too.
    CalculatorWindow *companion = w.openCompanion(QStringLiteral("frmleggediohm"), OpenMode::Modeless);
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->windowModality(), Qt::ApplicationModal);
    companion->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Conventions, AFailedPrintSaysSoAndTheDialogComesBeforeAnythingHides)
{
    // A folder that does not exist makes the write fail. The click must report printFailedMessage
    // and leave the buttons shown.
    setPrintToFile(QStringLiteral("/nonexistent-folder/page.pdf"));
    Fixture w;
    w.show();
    w.cmdstampa->click();
    setPrintToFile(QString());
    EXPECT_EQ(messages, QStringList({printFailedMessage().prompt}));
    EXPECT_TRUE(w.cmdstampa->isVisible());

    // The print dialog, cancelled: while it is open the window is as it was.
    bool buttonsShownUnderTheDialog = false;
    bool sawDialog = false;
    QTimer watch;
    watch.setInterval(10);
    // The timer fires inside the print dialog's event loop. It records whether both buttons are
    // still visible under the dialog, then rejects it.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(top); d && d->isVisible()) {
                sawDialog = true;
                buttonsShownUnderTheDialog = w.cmdstampa->isVisible() && w.cmdcalcola->isVisible();
                d->reject();
            }
    });
    watch.start();
    w.cmdstampa->click();
    watch.stop();
    // Without a print file, a platform with no print dialog never opens one, so the check is
    // skipped.
    if (!sawDialog)
        GTEST_SKIP() << "no print dialog on this platform";
    EXPECT_TRUE(buttonsShownUnderTheDialog);
}

TEST_F(Conventions, ResultsAreDeclaredOnceAndFollowTheirFields)
{
    struct Declared : CalculatorWindow {
        // Three results with declared texts "1", "2" and "3". The default declaration empties on
        // an edit, Hide hides, and Restore keeps the declared text.
        Declared() : CalculatorWindow(Kind::OnDemand, QStringLiteral("D"), {1000, 1000})
        {
            f = field("f");
            g = field("g");
            cleared = result("cleared", QStringLiteral("1"));
            hidden = result("hidden", QStringLiteral("2"));
            kept = result("kept", QStringLiteral("3"));
            setBody(column({f, g, cleared, hidden, kept}));
            results({cleared}, {f, g});
            results({hidden}, {f}, OnEdit::Hide);
            results({kept}, {g}, OnEdit::Restore);
        }
        QLineEdit *f, *g;
        QLabel *cleared, *hidden, *kept;
    } w;
    w.show();
    // g feeds only cleared and kept. cleared is emptied, hidden stays visible because it depends
    // on f alone, and kept keeps "3".
    input::replace(w.g, QStringLiteral("1"));
    EXPECT_EQ(w.cleared->text(), QString());
    EXPECT_TRUE(w.hidden->isVisible());
    EXPECT_EQ(w.kept->text(), QStringLiteral("3"));
    // Editing f hides hidden. kept does not depend on f and keeps its text.
    input::replace(w.f, QStringLiteral("1"));
    EXPECT_FALSE(w.hidden->isVisible());
    EXPECT_EQ(w.kept->text(), QStringLiteral("3"));
}

TEST_F(Conventions, TheLayoutHoldsStillAndTheWindowCannotBeResized)
{
    struct Shifting : CalculatorWindow {
        // reserve sizes prompt and cmd for the longest of the texts they will show, so that later
        // changes of text do not move anything.
        Shifting() : CalculatorWindow(Kind::OnDemand, QStringLiteral("S"), {1000, 1000})
        {
            prompt = label("prompt", QStringLiteral("A"));
            reserve(prompt, {QStringLiteral("A"), QStringLiteral("A MUCH LONGER PROMPT THAN THE FIRST")});
            txt = field("txt");
            value = result("value");
            note = label("note", QStringLiteral("shown later"));
            cmd = button("cmd", QStringLiteral("OK"));
            reserve(cmd, {QStringLiteral("OK"), QStringLiteral("A LONGER CAPTION")});
            setBody(column({row({prompt, txt, nullptr}), note, row({value, nullptr})}), {nullptr, {cmd}});
            hide({note});
        }
        QLabel *prompt, *value, *note;
        QLineEdit *txt;
        QPushButton *cmd;
    } w;
    w.settleLayout();
    w.show();
    QApplication::processEvents();
    const QRect field = w.txt->geometry(), button = w.cmd->geometry();
    const QSize size = w.size();
    w.prompt->setText(QStringLiteral("A MUCH LONGER PROMPT THAN THE FIRST"));
    // A 300-digit value was not reserved for. The field's and the button's geometry must still not
    // move.
    w.value->setText(QString(300, QLatin1Char('9')));
    w.note->show();
    w.cmd->setText(QStringLiteral("A LONGER CAPTION"));
    // Doubling the size must leave the window's size as it was, since the window cannot be
    // resized.
    w.resize(size * 2);
    QApplication::processEvents();
    EXPECT_EQ(w.txt->geometry(), field);
    EXPECT_EQ(w.cmd->geometry(), button);
    EXPECT_EQ(w.size(), size);
    // The field must be wide enough for twelve digits in its own font.
    EXPECT_GE(w.txt->width(), w.txt->fontMetrics().horizontalAdvance(QStringLiteral("000000000000")));
}

TEST_F(Conventions, ResultsCopyAsTheTextShown)
{
    Fixture w;
    QLabel *prompt = new QLabel(QStringLiteral("RISULTATO :"), &w);
    // lblresult is taken out of the layout before being added again beside its prompt, in a row
    // appended to the layout inside the window's first item.
    w.layout()->removeWidget(w.lblresult);
    static_cast<QBoxLayout *>(w.layout()->itemAt(0)->layout())->addLayout(row({prompt, w.lblresult}));
    activate(w);
    replaceAsTyped(w.txta, QStringLiteral("8"));
    replaceAsTyped(w.txtb, QStringLiteral("2"));
    w.cmdcalcola->click();
    QApplication::processEvents();
    // The caption, the inputs (these have no prompt), then the result.
    const QString all = QStringLiteral("FIXTURE\n8\n2\nRISULTATO : 4,00");
    EXPECT_EQ(w.resultsAsText(), all);
    w.copyResults();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), all);

    // One value selected with the mouse and copied with Ctrl+C; the Tab order
    // does not stop at it.
    QGuiApplication::clipboard()->clear();
    input::click(w.lblresult);
    // The whole text is selected, the same selection a mouse drag makes, so Ctrl+C copies 4,00.
    w.lblresult->setSelection(0, int(w.lblresult->text().size()));
    QTest::keyClick(w.lblresult, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("4,00"));
    // A result can be selected, yet it takes no Tab focus.
    EXPECT_FALSE(w.lblresult->focusPolicy() & Qt::TabFocus);

    // Part of it selected with the keyboard; with nothing selected Ctrl+C
    // copies the whole value.
    w.lblresult->setSelection(0, 0);
    input::click(w.lblresult);
    QTest::keyClick(w.lblresult, Qt::Key_Home);
    // Home, then Shift+Right selects one character, "4".
    QTest::keyClick(w.lblresult, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(w.lblresult, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("4"));
    w.lblresult->setSelection(0, 0);
    // With the selection cleared, Ctrl+C copies the whole value.
    QTest::keyClick(w.lblresult, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("4,00"));
}

TEST_F(Conventions, AWindowOpensCentredUnlessItAsksForTheSystemsPlace)
{
    struct Sheet : CalculatorWindow {
        explicit Sheet(bool systemPlace) : CalculatorWindow(Kind::Reference, QStringLiteral("S"), {1000, 1000})
        {
            setBody(column({label("lbl", QStringLiteral("A sheet"))}));
            if (systemPlace)
                openWhereTheSystemPlaces();
        }
    };
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    Sheet centred(false), placed(true);
    // Taken before show: if the position stays the same, showing did not move a window that asked
    // for the system's place.
    const QPoint before = placed.pos();
    for (Sheet *w : {&centred, &placed}) {
        w->settleLayout();
        w->show();
    }
    // A distance of up to 2 pixels leaves room for rounding in the centring.
    EXPECT_LE((centred.frameGeometry().center() - centre).manhattanLength(), 2);
    EXPECT_EQ(placed.pos(), before);
}

TEST_F(Conventions, ControlsShownOnlyWhileThePageIsDrawn)
{
    struct Stamped : CalculatorWindow {
        Stamped() : CalculatorWindow(Kind::Reference, QStringLiteral("S"), {1000, 1000})
        {
            stamp = label("lbldata", QStringLiteral("13/12/2026"));
            cmd = button("cmdstampa", QStringLiteral("STAMPA"));
            // The paint function records whether stamp and cmd are visible while the drawing is
            // painted, as "1 0" or similar.
            setBody(column({stamp, drawing("d", {500, 500}, [this](QPainter &) {
                                seen << QStringLiteral("%1 %2").arg(stamp->isVisible()).arg(cmd->isVisible());
                            })}),
                    {nullptr, {cmd}});
            hide({stamp});
        }
        using CalculatorWindow::printImage;
        QLabel *stamp;
        QPushButton *cmd;
        QStringList seen;
    } w;
    QTemporaryDir dir;
    w.settleLayout();
    w.show();
    QApplication::processEvents();
    // seen is cleared after the window has been shown, so only the paint done for the page is
    // checked.
    w.seen.clear();
    setPrintToFile(dir.filePath(QStringLiteral("page.pdf")));
    // The first list is hidden and the second shown while the page is drawn. After printing, each
    // goes back to how it was.
    w.printImage({w.cmd}, {w.stamp});
    setPrintToFile(QString());
    EXPECT_EQ(w.seen, QStringList({"1 0"}));  // on the page: the date, no button
    EXPECT_FALSE(w.stamp->isVisible());
    EXPECT_TRUE(w.cmd->isVisible());
}

namespace {

// A window with a list, a result the declarations do not name, and a result
// that a field's own Change writes.
class Choosing : public CalculatorWindow
{
public:
    // A list, a field with no handler or declaration (txta), and a field whose own Change writes
    // lblecho. lblundeclared is written by the click but is in no declaration.
    explicit Choosing(Kind kind) : CalculatorWindow(kind, QStringLiteral("CHOOSING"), {3000, 2000})
    {
        setFormName(QStringLiteral("frmchoosing"));
        cmb = list("cmb");
        cmb->addItems({QStringLiteral("uno"), QStringLiteral("due")});
        txta = field("txta");
        txtecho = field("txtecho");
        lblundeclared = result("lblundeclared", Unit());
        lblecho = result("lblecho", Unit::text());
        cmdcalcola = calculateCommand("cmdcalcola", QStringLiteral("CALCOLA"));
        setBody(column({cmb, txta, txtecho, lblundeclared, lblecho}), {nullptr, {cmdcalcola}});
        results({lblecho}, {txtecho}, OnEdit::Recompute);
        onChange(txtecho, [this] { put(lblecho, txtecho->text()); });
        onChoose(cmb, [this](int i) { chosen << i; });
        onClick(cmdcalcola, [this] { put(lblundeclared, 42, QStringLiteral("42")); });
    }
    QComboBox *cmb;
    QLineEdit *txta, *txtecho;
    QLabel *lblundeclared, *lblecho;
    QPushButton *cmdcalcola;
    QList<int> chosen;
};

} // namespace

TEST_F(Conventions, AnEditEmptiesTheUndeclaredResultsOfAWindowThatCalculatesOnDemand)
{
    for (const auto kind : {CalculatorWindow::Kind::OnDemand, CalculatorWindow::Kind::Live}) {
        Choosing w(kind);
        w.show();
        input::click(w.cmdcalcola);
        input::replace(w.txtecho, QStringLiteral("eco"));
        input::replace(w.txta, QStringLiteral("7"));
        const bool live = kind == CalculatorWindow::Kind::Live;
        // An edit of any field empties undeclared results in an OnDemand window. A Live window
        // keeps 42.
        EXPECT_EQ(w.lblundeclared->text(), live ? QStringLiteral("42") : QString()) << "live " << live;
        EXPECT_EQ(w.lblecho->text(), QStringLiteral("eco")) << "a field's own Change writes it";
    }
}

TEST_F(Conventions, AChoiceEmptiesTheResultsBeforeItsClickAndRunsForTheEntryShownToo)
{
    Choosing w(CalculatorWindow::Kind::OnDemand);
    w.settleLayout();
    w.show();
    input::choose(w.cmb, 1);
    input::replace(w.txtecho, QStringLiteral("eco"));
    input::click(w.cmdcalcola);
    ASSERT_EQ(w.lblundeclared->text(), QStringLiteral("42"));
    // Choosing the entry already shown still runs onChoose and empties the undeclared result.
    // lblecho depends only on txtecho, so it keeps "eco".
    input::choose(w.cmb, 1);  // the entry already shown
    EXPECT_EQ(w.chosen, (QList<int>{1, 1}));
    EXPECT_EQ(w.lblundeclared->text(), QString());
    EXPECT_EQ(w.lblecho->text(), QStringLiteral("eco"));
    input::choose(w.cmb, 0);
    EXPECT_EQ(w.chosen, (QList<int>{1, 1, 0})) << "another entry runs once";
}

TEST_F(Conventions, AClickOnAWindowThatAModalWindowBlocksIsIgnored)
{
    Fixture w;
    w.show();
    input::replace(w.txta, QStringLiteral("8"));
    input::replace(w.txtb, QStringLiteral("2"));
    QWidget modal(nullptr, Qt::Dialog);
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    // While an ApplicationModal widget is open, the click on the blocked window must run nothing.
    // After it closes, the same click computes 8, 2 to 4,00.
    input::click(w.cmdcalcola);
    EXPECT_EQ(w.lblresult->text(), QString());
    modal.close();
    input::click(w.cmdcalcola);
    EXPECT_EQ(w.lblresult->text(), QStringLiteral("4,00"));
}

// A result is written as it is declared: a number with its value, a text
// alone. A write that breaks its declaration stops a strict run, as the
// sanitizer build always is, so that no window shows a number nothing can read.
TEST(ResultDeclarations, AWriteThatBreaksItsDeclarationStopsAStrictRun)
{
    struct Writer : CalculatorWindow {
        Writer() : CalculatorWindow(Kind::OnDemand, QStringLiteral("WRITER"), {3000, 2000})
        {
            // number is declared with a unit, so every write needs a value. words is declared as
            // text, so it takes a text alone. plain has no declaration for a value.
            number = result("number", Unit("µH"));
            words = result("words", Unit::text());
            plain = result("plain");
            setBody(column({number, words, plain}));
        }
        using CalculatorWindow::put;
        QLabel *number, *words, *plain;
    };
    // Set before the window exists and cleared at the end, so that later tests do not run strict.
    qputenv("ZF_STRICT_RESULTS", "1");
    Writer w;
    w.put(w.number, 1.5, QStringLiteral("1,5 µH"));
    w.put(w.words, QStringLiteral("VK 200"));
    // valueShown gives back the number written with the text shown. A text result gives none.
    EXPECT_EQ(w.quantities().valueShown(w.number), 1.5);
    EXPECT_FALSE(w.quantities().valueShown(w.words));
    // Each broken declaration ends a death-test child, whose output must contain "not declared".
    // The window in this process keeps its state.
    EXPECT_DEATH(w.put(w.number, QStringLiteral("1,5")), "not declared");
    EXPECT_DEATH(w.put(w.words, 3, QStringLiteral("3")), "not declared");
    EXPECT_DEATH(w.put(w.plain, 3, QStringLiteral("3")), "not declared");
    // Once the label shows something else, the value written with it is gone.
    w.number->clear();
    // After clear the label no longer shows the written text, so no value is reported for it.
    EXPECT_FALSE(w.quantities().valueShown(w.number));
    qunsetenv("ZF_STRICT_RESULTS");
}

#include "calc/calculatorwindow.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/printing.h"
#include "calc/windowregistry.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace zf;

namespace {

// A small window with every convention in use: an option group first in the
// tab order, two fields, a result, a calculate and a print button.
class Fixture : public CalculatorWindow
{
public:
    explicit Fixture(Kind kind = Kind::OnDemand, bool optionsFirst = true, int preselected = -1)
        : CalculatorWindow(QStringLiteral("frmfixture"), kind, QStringLiteral("FIXTURE"), {3000, 2000})
    {
        if (!optionsFirst)
            first = field(QStringLiteral("txtfirst"));
        group = &options(QStringLiteral("Option1"), {QStringLiteral("A"), QStringLiteral("B")}, nullptr,
                         [this](int i) {
                             log << QStringLiteral("click %1").arg(i);
                             txta->clear();  // runs txta's Change before the next step
                             log << QStringLiteral("after clear");
                         });
        if (preselected >= 0)
            group->preselect(preselected);
        txta = field(QStringLiteral("txta"));
        txtb = field(QStringLiteral("txtb"));
        lblresult = label(QStringLiteral("lblresult"));
        cmdcalcola = button(QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"));
        cmdstampa = button(QStringLiteral("cmdstampa"), QStringLiteral("STAMPA"));
        setBody(column({(*group)[0], (*group)[1], txta, txtb, lblresult, cmdcalcola, cmdstampa}));
        onChange(txta, [this] {
            log << QStringLiteral("change a");
            lblresult->clear();
            if (this->kind() == Kind::Live)
                compute();
        });
        onClick(cmdcalcola, [this] { compute(); });
        onClick(cmdstampa, [this] { printImage({cmdcalcola, cmdstampa}); });
    }

    void compute()
    {
        const double a = read(txta), b = read(txtb);
        if (!dataPresent({a, b}, rule, txtb))
            return;
        results({lblresult});
        put(lblresult, formatFixed(std::log(a * b) / std::log(b), 2));  // b = 1 divides by zero
    }

    using CalculatorWindow::dataPresent;
    MissingRule rule = MissingRule::NonPositive;
    QLineEdit *first = nullptr, *txta, *txtb;
    OptionGroup *group;
    QLabel *lblresult;
    QPushButton *cmdcalcola, *cmdstampa;
    QStringList log;
};

class Conventions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setRegional(QLocale(QLocale::Italian, QLocale::Italy));
        setMessagePresenter([this](QWidget *, const Message &m) { messages << m.prompt; });
    }
    void TearDown() override
    {
        setMessagePresenter(nullptr);
        setRegionalFromSystem();
    }
    QStringList messages;
};

} // namespace

TEST_F(Conventions, AnUnselectedFirstOptionIsSelectedAndRunsItsClickAtOpening)
{
    Fixture w;
    w.show();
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

TEST_F(Conventions, ChangeRunsOnEveryChangeByCodeAndCascadesBeforeTheNextStep)
{
    Fixture w;
    w.txta->setText(QStringLiteral("5"));
    w.txta->setText(QStringLiteral("5"));  // the same text: no Change
    EXPECT_EQ(w.log, QStringList({"change a"}));
    w.log.clear();
    (*w.group)[1]->click();
    EXPECT_EQ(w.log, QStringList({"click 1", "change a", "after clear"}));
    w.log.clear();
    (*w.group)[1]->click();  // already selected: nothing runs
    EXPECT_TRUE(w.log.isEmpty());
}

TEST_F(Conventions, AnOptionGroupIsOneTabStopAndTabbingIntoItSelects)
{
    Fixture w(CalculatorWindow::Kind::OnDemand, false);
    w.show();
    w.takeInitialFocus();
    QWidget *next = w.nextTabStop(w.first);
    EXPECT_EQ(next, (*w.group)[0]);
    w.focusControl(next);
    EXPECT_EQ(w.group->selected(), 0);
    EXPECT_EQ(w.nextTabStop(next), w.txta);  // the second option is no tab stop
    (*w.group)[1]->click();
    EXPECT_EQ(w.nextTabStop(w.first), (*w.group)[1]);
}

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
        w.txta->setFocus();
        EXPECT_EQ(w.dataPresent({c.a, c.b}, c.rule, w.txtb), c.goesOn) << c.a << " " << c.b;
        EXPECT_EQ(messages, c.message ? QStringList({"MANCANO DATI"}) : QStringList()) << c.a << " " << c.b;
        EXPECT_EQ(w.focusWidget(), c.message ? w.txtb : w.txta) << c.a << " " << c.b;
    }
}

TEST_F(Conventions, AnArithmeticFaultLeavesTheResultsEmpty)
{
    Fixture onDemand;
    onDemand.txta->setText(QStringLiteral("8"));
    onDemand.txtb->setText(QStringLiteral("2"));
    onDemand.cmdcalcola->click();
    EXPECT_EQ(onDemand.lblresult->text(), QStringLiteral("4,00"));
    onDemand.txtb->setText(QStringLiteral("1"));
    onDemand.cmdcalcola->click();
    EXPECT_EQ(onDemand.lblresult->text(), QString());
    EXPECT_EQ(messages, QStringList({"DATI NON CONGRUI"}));

    messages.clear();
    Fixture live(CalculatorWindow::Kind::Live);
    live.txtb->setText(QStringLiteral("2"));
    live.txta->setText(QStringLiteral("8"));
    EXPECT_EQ(live.lblresult->text(), QStringLiteral("4,00"));
    live.txtb->setText(QStringLiteral("1"));
    live.txta->setText(QStringLiteral("9"));
    EXPECT_EQ(live.lblresult->text(), QString());
    EXPECT_TRUE(messages.isEmpty());  // a live window empties its results silently
}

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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findOpenWindow(form), nullptr);
    CalculatorWindow *second = openWindow(form, OpenMode::Modal);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->findChild<QLineEdit *>(QStringLiteral("txtinput1"))->text(), QString());
    EXPECT_EQ(second->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), second);
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openWindow(QStringLiteral("frmnotbuilt"), OpenMode::Modal), nullptr);
}

TEST_F(Conventions, PositionsInTwipsReadBackExactly)
{
    Fixture w;
    w.show();
    for (QPoint at : {QPoint(180, 180), QPoint(4100, 3000), QPoint(4100, 2800), QPoint(8000, 6250)}) {
        w.moveTwips(at.x(), at.y());
        EXPECT_EQ(w.positionTwips(), at);
    }
}

TEST_F(Conventions, PrintingHidesTheButtonsMeanwhileAndWritesThePage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    setPrintToFile(pdf);
    Fixture w;
    w.show();
    w.cmdstampa->click();
    setPrintToFile(QString());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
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
    setMessagePresenter(nullptr);
    Fixture w;
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    w.takeInitialFocus();
    ASSERT_EQ(QApplication::activeWindow(), &w);
    QTimer::singleShot(0, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
    });
    w.cmdcalcola->click();  // both fields empty: the missing-data message
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &w);
    EXPECT_EQ(QApplication::focusWidget(), w.txtb);
}

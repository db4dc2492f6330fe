#include "windows/lcr/frmnotchbf.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

namespace sc = schematic;

// Both sections in twips, between the upper line and the return line: the
// series arms are parallel resonators (coil above, capacitor below), the
// shunt arms series resonators (coil above, capacitor below).
const QSize kSection(6000, 3400);
const double kTop = 900, kBottom = 3200, kInput = 150, kOutput = 5850;
const double kTankCoil = 600, kTankCapacitor = 1200, kShuntCoil = 1300, kShuntMiddle = 2500;
// The arms of the T: two resonators in series, one shunt between them.
const double kTLeft[2] = {600, 2000}, kTRight[2] = {4000, 5400}, kTShunt = 3000;
// The arms of the pi: one resonator in series, one shunt at each end.
const double kPiTank[2] = {2300, 3700}, kPiShunt[2] = {1000, 5000};

void tank(QPainter &p, double from, double to)
{
    for (double x : {from, to}) {
        sc::wire(p, {QPointF(x, kTankCoil), QPointF(x, kTankCapacitor)});
        sc::dot(p, QPointF(x, kTop));
    }
    sc::coil(p, QPointF(from, kTankCoil), QPointF(to, kTankCoil));
    sc::capacitor(p, QPointF(from, kTankCapacitor), QPointF(to, kTankCapacitor));
}

void shunt(QPainter &p, double x)
{
    sc::wire(p, {QPointF(x, kTop), QPointF(x, kShuntCoil)});
    sc::coil(p, QPointF(x, kShuntCoil), QPointF(x, kShuntMiddle));
    sc::capacitor(p, QPointF(x, kShuntMiddle), QPointF(x, kBottom));
    sc::dot(p, QPointF(x, kTop));
    sc::dot(p, QPointF(x, kBottom));
}

void ends(QPainter &p)
{
    sc::wire(p, {QPointF(kInput, kBottom), QPointF(kOutput, kBottom)});
    for (double x : {kInput, kOutput})
        for (double y : {kTop, kBottom})
            sc::terminal(p, QPointF(x, y));
}

void paintT(QPainter &p)
{
    sc::wire(p, {QPointF(kInput, kTop), QPointF(kTLeft[0], kTop)});
    tank(p, kTLeft[0], kTLeft[1]);
    sc::wire(p, {QPointF(kTLeft[1], kTop), QPointF(kTRight[0], kTop)});
    tank(p, kTRight[0], kTRight[1]);
    sc::wire(p, {QPointF(kTRight[1], kTop), QPointF(kOutput, kTop)});
    shunt(p, kTShunt);
    ends(p);
}

void paintPi(QPainter &p)
{
    sc::wire(p, {QPointF(kInput, kTop), QPointF(kPiTank[0], kTop)});
    tank(p, kPiTank[0], kPiTank[1]);
    sc::wire(p, {QPointF(kPiTank[1], kTop), QPointF(kOutput, kTop)});
    for (double x : kPiShunt)
        shunt(p, x);
    ends(p);
}

// Where the legends go: above a tank's coil, below its capacitor, beside a
// shunt arm's coil or capacitor.
QRect aboveCoil(const double (&tank)[2])
{
    return QRect(int(tank[0] + tank[1]) / 2 - 1200, int(kTankCoil) - 450, 2400, 300);
}
QRect belowCapacitor(const double (&tank)[2])
{
    return QRect(int(tank[0] + tank[1]) / 2 - 900, int(kTankCapacitor) + 220, 1800, 300);
}
QRect besideCoil(double x) { return QRect(int(x) + 280, int(kShuntCoil + kShuntMiddle) / 2 - 150, 2000, 300); }
QRect besideCapacitor(double x) { return QRect(int(x) + 280, int(kShuntMiddle + kBottom) / 2 - 150, 2000, 300); }

const QString kMicroH = QStringLiteral(" µH"), kMicroF = QStringLiteral(" µF");

} // namespace

frmnotchbf::frmnotchbf()
    : CalculatorWindow(Kind::OnDemand,
                       QStringLiteral("FILTRO NOTCH PASSIVO PER BASSA FREQUENZA            TIPICAMENTE PER FREQUENZE AUDIO"),
                       {12800, 6200})
{
    QLabel *lblr = label("lblr", QStringLiteral("IMPEDENZA FILTRO IN OHMS"));
    txtr = field("txtr", Text(QStringLiteral("50")));
    QLabel *lblf1 = label("lblf1", QStringLiteral("FREQUENZA MINORE IN HERTZ"));
    txtf1 = field("txtf1");
    QLabel *lblf2 = label("lblf2", QStringLiteral("FREQUENZA MAGGIORE IN HERTZ"));
    txtf2 = field("txtf2");

    QLabel *lbltipoT = label("lbltipoT", QStringLiteral("FILTRO NOTCH TIPO T"));
    Drawing *drwT = drawing("drwT", kSection, paintT);
    QLabel *lbltipopi = label("lbltipopi", QStringLiteral("FILTRO NOTCH TIPO PI GRECO"));
    Drawing *drwpi = drawing("drwpi", kSection, paintPi);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    lbltl1 = result("lbltl1", {}, {}, drwT);
    drwT->place(lbltl1, aboveCoil(kTLeft));
    lbltc1[0] = result("lbltc1(0)", {}, {}, drwT);
    drwT->place(lbltc1[0], belowCapacitor(kTLeft));
    lbltc1[1] = result("lbltc1(1)", {}, {}, drwT);
    drwT->place(lbltc1[1], belowCapacitor(kTRight));
    lbltl2 = result("lbltl2", {}, {}, drwT);
    drwT->place(lbltl2, besideCoil(kTShunt), left);
    lbltc2 = result("lbltc2", {}, {}, drwT);
    drwT->place(lbltc2, besideCapacitor(kTShunt), left);
    lblpl1 = result("lblpl1", {}, {}, drwpi);
    drwpi->place(lblpl1, aboveCoil(kPiTank));
    lblpc1 = result("lblpc1", {}, {}, drwpi);
    drwpi->place(lblpc1, belowCapacitor(kPiTank));
    lblpl2 = result("lblpl2", {}, {}, drwpi);
    drwpi->place(lblpl2, besideCoil(kPiShunt[0]), left);
    lblpc2 = result("lblpc2", {}, {}, drwpi);
    drwpi->place(lblpc2, besideCapacitor(kPiShunt[0]), left);
    for (QLabel *title : {lbltipoT, lbltipopi})
        setBold(title);

    cmdcalcola = button("cmdcalcola", QStringLiteral("C A L C O L A"));
    cmdchiamabobine = button("cmdchiamabobine", QStringLiteral("COSTRUZIONE BOBINE"));
    cmdchiudi = button("cmdchiudi", QStringLiteral("C H I U D I"));

    QGridLayout *sections = grid({{lbltipoT, lbltipopi}, {drwT, drwpi}});
    for (QLabel *title : {lbltipoT, lbltipopi})
        sections->setAlignment(title, Qt::AlignHCenter);
    sections->setHorizontalSpacing(30);  // one section's output terminals clear of the next one's input
    setBody(column({row({grid({{lblr, txtr}, {lblf1, txtf1}, {lblf2, txtf2}}), nullptr}), sections}),
            {nullptr, {cmdcalcola, cmdchiamabobine, cmdchiudi}});

    // No field clears them: the values stay until the next calculation.
    results({lbltl1, lbltc1[0], lbltc1[1], lbltl2, lbltc2, lblpl1, lblpc1, lblpl2, lblpc2}, {txtr, txtf1, txtf2},
            OnEdit::Keep);
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdchiamabobine, [this] {
        openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless, QPoint(180, 250), QPoint(8000, 6250));
    });
    exitButton(cmdchiudi);
}

void frmnotchbf::calculate()
{
    const double R = read(txtr), f1 = read(txtf1), f2 = read(txtf2);
    if (!dataPresent({f2, f1, R}, MissingRule::NonPositive, txtf1))
        return;
    if (f1 >= f2) {
        message(invalidDataMessage(QStringLiteral("FREQUENZE INVERTITE")), txtf1);
        return;
    }
    const double D = f2 - f1;
    // A negative impedance with one negative frequency passes both checks, and
    // some elements would come out negative: none is shown then.
    const double L1 = positive(1e6 * R * D / (3.14 * f1 * f2));     // µH
    const double L2 = positive(1000 * R / (12.56 * D));              // mH
    const double C1 = positive(1e6 / (R * D * 12.56));               // µF
    const double C2 = positive(1e12 * D / (3.14 * R * f1 * f2));     // pF

    put(lbltl1, formatFixed(L1 / 2, 2) + kMicroH + QStringLiteral("  x 2"));
    put(lbltl2, formatFixed(L2, 2) + QStringLiteral(" mH"));
    for (QLabel *c : lbltc1)
        put(c, formatFixed(C1 * 2, 2) + kMicroF);
    put(lbltc2, formatFixed(C2, 2) + QStringLiteral(" pF"));

    put(lblpl1, formatFixed(L1, 1) + kMicroH);
    put(lblpl2, formatFixed(L2 * 2, 2) + QStringLiteral(" mH x 2"));
    put(lblpc1, formatFixed(C1, 2) + kMicroF);
    put(lblpc2, formatFixed(C2 / 2, 1) + QStringLiteral(" pF x 2"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmnotchbf)

#include "windows/lcr/rlcresonance.h"

#include "calc/drawing.h"
#include "windows/lcr/resonantcircuit.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/schematic.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <cmath>

namespace zf {

RlcResonance rlcResonance(double R, double L, double C)
{
    RlcResonance r{};
    r.R = R;
    r.L = L;
    r.C = C;
    r.f = 159.155 / std::sqrt(L * C);
    r.XL = L * r.f * 6.28;
    r.Qs = r.XL / R;
    r.BWs = 1000 * r.f / r.Qs;
    // R is the coil's loss resistance, in series with L inside the tank (as in
    // Zp = L / (R·C)): the tank's Q is that of the coil.
    r.Qp = r.XL / R;
    r.BWp = 1000 * r.f / r.Qp;
    r.Zs = R;
    r.Zp = 1e6 * L / (R * C);
    return r;
}

namespace {

// Both drawings, in twips: the circuit above, its name along the bottom.
const QSize kCircuitSize(3600, 1500);
const QRect kName(0, 1130, 3600, 330);

// R, L and C in a row between two terminals.
void paintSeries(QPainter &p)
{
    namespace s = schematic;
    const double y = 650;
    const QPointF in(150, y), r(1150, y), l(2350, y), out(3350, y);
    s::resistor(p, in, r);
    s::coil(p, r, l);
    s::capacitor(p, l, out);
    s::terminal(p, in);
    s::terminal(p, out);
}

// The tank: C across the two rails that start at the terminals, and beside
// it the coil L with its loss resistance R in series, R on the top rail.
const double kTop = 250, kBottom = 1000;
const double kCapacitorX = 1300, kResistorFrom = 1650, kResistorTo = 2550, kCoilX = 2950;

void paintParallel(QPainter &p)
{
    namespace s = schematic;
    const double left = 150;
    s::wire(p, {QPointF(left, kTop), QPointF(kResistorFrom, kTop)});
    s::resistor(p, QPointF(kResistorFrom, kTop), QPointF(kResistorTo, kTop));
    s::wire(p, {QPointF(kResistorTo, kTop), QPointF(kCoilX, kTop)});
    s::coil(p, QPointF(kCoilX, kTop), QPointF(kCoilX, kBottom));
    s::wire(p, {QPointF(left, kBottom), QPointF(kCoilX, kBottom)});
    s::capacitor(p, QPointF(kCapacitorX, kTop), QPointF(kCapacitorX, kBottom));
    s::dot(p, QPointF(kCapacitorX, kTop));
    s::dot(p, QPointF(kCapacitorX, kBottom));
    s::terminal(p, QPointF(left, kTop));
    s::terminal(p, QPointF(left, kBottom));
}

} // namespace

QLayout *RlcResonanceWindow::declareInputs(const QString &r)
{
    QLabel *promptC = label({}, QCoreApplication::translate("rlcresonance", "CAPACITA'  IN picoFARAD"));
    txtC = field("txtC");
    QLabel *promptL = label({}, QCoreApplication::translate("rlcresonance", "INDUTTANZA IN microHENRY"));
    txtL = field("txtL");
    QLabel *promptR = label({}, QCoreApplication::translate("rlcresonance", "RESISTENZA IN OHM"));
    txtR = field("txtR", Text(r));
    input(txtC, promptC, Unit("pF"), {0, HUGE_VAL});
    input(txtL, promptL, Unit("µH"), {0, HUGE_VAL});
    input(txtR, promptR, Unit("Ω"), {0.05, HUGE_VAL});
    // Settled controls do not grow: the stretch keeps them to the left.
    return row({grid({{promptC, txtC}, {promptL, txtL}, {promptR, txtR}}), nullptr});
}

QLayout *RlcResonanceWindow::declareCircuits()
{
    Drawing *series = drawing("drwserie", kCircuitSize, paintSeries);
    Drawing *parallel = drawing("drwparallelo", kCircuitSize, paintParallel);
    series->setShows(QCoreApplication::translate("rlcresonance", "Circuito RLC in serie"));
    parallel->setShows(QCoreApplication::translate("rlcresonance", "Circuito RLC in parallelo"));
    const Legends onSeries(this, series, &RlcResonanceWindow::label);
    const Legends onParallel(this, parallel, &RlcResonanceWindow::label);
    const Qt::Alignment beside = Qt::AlignLeft | Qt::AlignVCenter;
    onSeries({}, QStringLiteral("R"), QRect(500, 150, 300, 300));
    onSeries({}, QStringLiteral("L"), QRect(1600, 150, 300, 300));
    onSeries({}, QStringLiteral("C"), QRect(2700, 150, 300, 300));
    const int resistorMiddle = int(kResistorFrom + kResistorTo) / 2;
    onParallel({}, QStringLiteral("R"), QRect(resistorMiddle - 150, 400, 300, 300));
    onParallel({}, QStringLiteral("L"), QRect(int(kCoilX) + 150, 475, 300, 300), beside);
    onParallel({}, QStringLiteral("C"), QRect(int(kCapacitorX) + 230, 475, 300, 300), beside);
    onSeries({}, QCoreApplication::translate("rlcresonance", "risonanza serie"), kName);
    onParallel({}, QCoreApplication::translate("rlcresonance", "risonanza parallelo"), kName);
    return column({series, parallel});
}

std::optional<RlcResonance> RlcResonanceWindow::readResonance()
{
    const double R = read(txtR), L = read(txtL), C = read(txtC);
    if (!dataPresent({C, L, R}, MissingRule::Zero, txtC))
        return std::nullopt;
    if (R < 0.05) {
        message(noticeMessage(QCoreApplication::translate("rlcresonance", "RESISTENZA TROPPO PICCOLA")), txtR);
        return std::nullopt;
    }
    // A negative L and C pass the check together, but neither can exist.
    if (L < 0 || C < 0) {
        message(invalidDataMessage(), txtC);
        return std::nullopt;
    }
    return rlcResonance(R, L, C);
}

std::vector<NamedCircuit> RlcResonanceWindow::namedCircuits() const
{
    // In series: from the input 1 through R, L and C to the output 2. The
    // tank: C from the ground to the line 1, and R and L from 1 through 2 to
    // the ground, as the drawing has them.
    const auto series = resonant::seriesRlcGiven(this, txtR, txtL, txtC, lblfrequenza);
    const std::optional<double> tankImpedance = quantities().valueShown(lblzparallelo);
    if (!series || !tankImpedance || !(*tankImpedance > 0))
        return {};
    const CircuitPart &R = (*series)[0], &L = (*series)[1], &C = (*series)[2];
    CircuitPart tankR = R, tankL = L, tankC = C;
    tankC.from = 0;
    tankC.to = tankR.from = 1;
    tankR.to = tankL.from = 2;
    tankL.to = 0;
    const double f0 = resonant::frequency(L.value, C.value);
    return {{QStringLiteral("SERIE"), resonant::inSeries(*series, f0, f0)},
            {QStringLiteral("PARALLELO"), resonant::looselyCoupled({tankC, tankR, tankL}, *tankImpedance,
                                                                   resonant::Coupling::ImpedanceAtResonance, f0, f0)}};
}

} // namespace zf

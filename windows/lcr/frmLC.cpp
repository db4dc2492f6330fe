#include "windows/lcr/frmLC.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/lcr/resonantcircuit.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace zf {

frmLC::frmLC()
    : ImpedancePairWindow(tr("IMPEDENZA di :  CAPACITA'  +  INDUTTANZA"), {6690, 4590})
{
    declareControls({NetworkPart::Coil, QStringLiteral("L"), NetworkPart::Capacitor, QStringLiteral("C")},
                    {"txtC", tr("CAPACITA' in pF"), txtC},
                    {"txtl", tr("INDUTTANZA in uH"), txtl},
                    {{"lblrisonanza", lblrisonanza}, {"lblreattanza", lblreattanza}}, QPoint(180, 180));
    // The shared controls name their prompts Label1 to Label3, in the order of the fields.
    input(txtC, findChild<QLabel *>(QStringLiteral("Label1")), Unit("pF"), {0, HUGE_VAL});
    input(txtl, findChild<QLabel *>(QStringLiteral("Label2")), Unit("µH"), {0, HUGE_VAL});
    input(txtf, findChild<QLabel *>(QStringLiteral("Label3")), Unit("MHz"), {0, HUGE_VAL});
    for (QLabel *impedance : {lblimpserie, lblimpparallelo})
        quantity(impedance, Unit("Ω"));
    for (QLabel *phase : {lblfases, lblfasep})
        quantity(phase, Unit("°"));
    quantity(lblrisonanza, Unit("MHz"));
    quantity(lblreattanza, Unit("Ω"));  // Xc, the first of the two reactances shown
}

void frmLC::calculate()
{
    const double C = read(txtC), L = read(txtl), f = read(txtf);
    if (!dataPresent({C, L, f}, MissingRule::Zero, txtC))
        return;
    const double Xl = L * f * 6.2831852, Xc = 159154.976 / (C * f);
    const double Zs = std::fabs(Xl - Xc);
    const double phaseSeries = Xl > Xc ? 90 : Xl == Xc ? 0 : -90;
    // An ideal L and C in parallel are purely reactive, j·Xl·Xc / (Xc − Xl):
    // inductive (+90) below resonance, capacitive (−90) above it.
    const double phaseParallel = Xl == Xc ? 0 : Xl * Xc * (Xc - Xl) > 0 ? 90 : -90;
    // At exact resonance the parallel impedance has no finite value: that
    // result stays empty. Reactances of opposite signs (two negative inputs)
    // would give a negative one, which cannot exist.
    QString parallel;
    double Zp = HUGE_VAL;
    if (Xl != Xc) {
        Zp = nonNegative(Xl * Xc / Zs);
        parallel = tr("IMPEDENZA PARALLELO ") + formatFixedDigits(Zp, 1) + tr(" Ohm");
    }
    const double resonant = 159.154976 / std::sqrt(L * C);
    const QString resonance = formatFixedDigits(resonant, 3);

    put(lblimpserie, Zs, tr("IMPEDENZA SERIE ") + formatFixedDigits(Zs, 1) + tr(" Ohm"));
    put(lblimpparallelo, Zp, parallel);
    put(lblfases, phaseSeries, tr("ANGOLO DI FASE SERIE  ") + formatGeneral(phaseSeries) + tr("  GRADI"));
    put(lblfasep, phaseParallel, tr("ANGOLO DI FASE PARALLELO ") + formatFixed(phaseParallel, 1)
                      + tr("  GRADI"));
    put(lblrisonanza, resonant, tr("LA RISONANZA E' A MHz: ") + resonance);
    put(lblreattanza, Xc, tr("Xc = ") + formatFixedDigits(Xc, 1) + tr("   Xl = ") + formatFixedDigits(Xl, 1)
                          + tr(" Ohm"));
}

std::vector<NamedCircuit> frmLC::namedCircuits() const
{
    using Kind = CircuitPart::Kind;
    const auto given = [this](Kind kind, const char *name, QLineEdit *field, int from, int to) {
        return partGiven(this, kind, QString::fromLatin1(name), field, lblrisonanza, from, to);
    };
    const double f = valueGiven(this, txtf).value_or(0);
    const auto seriesL = given(Kind::Inductor, "L", txtl, 1, 3), seriesC = given(Kind::Capacitor, "C", txtC, 3, 2);
    if (!seriesL || !seriesC || !(f > 0))
        return {};
    const double L = seriesL->value, C = seriesC->value, f0 = resonant::frequency(L, C);
    // The tank from the ground to the line, so that each part has an end off the ground.
    CircuitPart tankL = *seriesL, tankC = *seriesC;
    tankL.from = tankC.from = 0;
    tankL.to = tankC.to = 1;
    return {{QStringLiteral("SERIE"), resonant::inSeries({*seriesL, *seriesC}, f0, f)},
            {QStringLiteral("PARALLELO"), resonant::looselyCoupled({tankL, tankC}, std::sqrt(L / C),
                                                                   resonant::Coupling::ReactanceAtResonance, f0, f)}};
}

} // namespace zf

ZF_REGISTER_WINDOW(frmLC)

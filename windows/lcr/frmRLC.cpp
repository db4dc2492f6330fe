#include "windows/lcr/frmRLC.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/lcr/resonantcircuit.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace zf {

frmRLC::frmRLC() : RlcWindow(Kind::OnDemand, tr("IMPEDENZA di :  R + L + C  "), {6690, 5415})
{
    declareInputs();
    cmdchiamabobine = button("cmdchiamabobine", tr("Costruzione bobine"));
    lblimp = result("lblimp", Unit("Ω"));
    lblfi = result("lblfi", Unit("°"));
    lblreattanza = result("lblreattanza", Unit("Ω"));
    lblq = result("lblq", Unit());
    reserve(lblimp, {tr("L' IMPEDENZA E'  999.999.999,9 Ohm")});
    reserve(lblfi, {tr("ANGOLO DI FASE   -89,99  GRADI")});
    reserve(lblreattanza, {tr("XC = 9.999.999,9 Ohm   -   XL = 9.999.999,9 Ohm")});
    reserve(lblq, {tr("IL Q DEL CIRCUITO E'  999.999,9")});
    layOut(networkDrawing("drwcircuito", {{NetworkPart::Resistor, NetworkPart::Coil}, {NetworkPart::Capacitor}}),
           {lblimp, lblfi, lblreattanza, lblq}, {cmdcalcola, cmdchiamabobine, cmdchiudi});
    tabOrder({cmdcalcola, cmdchiamabobine, cmdchiudi});

    results({lblimp, lblfi, lblreattanza, lblq}, {txtr, txtl, txtC, txtf});
    onClick(cmdcalcola, [this] { calculate(); });
    coilDesignerButton(cmdchiamabobine, QPoint(400, 300));
}

void frmRLC::calculate()
{
    Values v;
    if (!readValues(MissingRule::NonPositive, v))
        return;
    const double R = v.R, Xl = v.Xl, Xc = v.Xc;
    // |R + jXl|, kept apart from its square so that large values do not overflow.
    const double coil = std::hypot(R, Xl);
    // Two negative inputs can pass the check; an impedance or a Q below zero cannot exist.
    const double Z = nonNegative(Xc * coil / std::hypot(R, Xl - Xc));
    const double G = R / coil / coil, B = Xl / coil / coil - 1 / Xc;
    const double fi = roundedPattern(degrees(std::atan(B / G)), QStringLiteral("#,##0.##"));
    const double Q = nonNegative(Xl / R);
    put(lblimp, Z, tr("L' IMPEDENZA E'  ") + formatPatternDigits(Z, QStringLiteral("#,##0.#")) + tr(" Ohm"));
    put(lblfi, fi, tr("ANGOLO DI FASE   ") + formatGeneral(fi) + tr("  GRADI"));
    put(lblreattanza, Xc, QStringLiteral("XC = ") + formatFixedDigits(Xc, 1) + tr(" Ohm   -   XL = ")
                          + formatFixedDigits(Xl, 1) + tr(" Ohm"));
    put(lblq, Q, tr("IL Q DEL CIRCUITO E'  ") + formatFixedDigits(Q, 1));
}

std::optional<Circuit> frmRLC::circuit() const
{
    // C from the ground to the line 1, R and L from 1 through 2 to the ground,
    // as the drawing has them; at resonance the tank is L / (R·C).
    const std::optional<std::vector<CircuitPart>> parts = partsGiven(lblimp, {1, 2}, {2, 0}, {0, 1});
    if (!parts || !(frequencyGiven() > 0))
        return std::nullopt;
    const double R = (*parts)[0].value, L = (*parts)[1].value, C = (*parts)[2].value;
    return resonant::looselyCoupled({(*parts)[2], (*parts)[0], (*parts)[1]}, L / (R * C),
                                    resonant::Coupling::ImpedanceAtResonance, frequencyGiven(),
                                    resonant::frequency(L, C));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmRLC)

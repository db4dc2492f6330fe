#include "windows/lcr/frmRLCparallelo.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/lcr/resonantcircuit.h"

#include <QLabel>

#include <cmath>

namespace zf {

frmRLCparallelo::frmRLCparallelo()
    : RlcWindow(Kind::OnDemand, tr("IMPEDENZA di :  R + L + C  parallelo"), {6690, 4605})
{
    declareInputs();
    lblimp = result("lblimp", Unit("Ω"));
    lblfi = result("lblfi", Unit("°"));
    lblreattanza = result("lblreattanza", Unit("Ω"));
    reserve(lblimp, {tr("L' IMPEDENZA E'  999.999.999,9 Ohm")});
    reserve(lblfi, {tr("L' ANGOLO DI FASE E'   -89,99  GRADI")});
    reserve(lblreattanza, {tr("XL = 9999999 Ohm   -   XC = 9999999 Ohm")});
    layOut(networkDrawing("drwcircuito", {{NetworkPart::Resistor}, {NetworkPart::Coil}, {NetworkPart::Capacitor}}),
           {lblimp, lblfi, lblreattanza}, {cmdcalcola, cmdchiudi});

    results({lblimp, lblfi, lblreattanza}, {txtr, txtl, txtC, txtf});
    onClick(cmdcalcola, [this] { calculate(); });
}

void frmRLCparallelo::calculate()
{
    Values v;
    if (!readValues(MissingRule::Zero, v))
        return;
    const double R = v.R, Xl = v.Xl, Xc = v.Xc;
    // Two negative inputs can pass the check; an impedance below zero cannot exist.
    const double Z = nonNegative(R * Xl * Xc / std::hypot(R * (Xl - Xc), Xl * Xc));
    // Below resonance the coil carries more current than the capacitor and
    // the circuit is inductive: a positive angle.
    const double fi = roundedPattern(degrees(std::atan(R * (Xc - Xl) / (Xl * Xc))), QStringLiteral("#,##0.##"));
    // The reactances in whole ohms, rounded, with decimals where a small one
    // needs them to keep three digits.
    put(lblreattanza, Xl, QStringLiteral("XL = ") + formatFixedDigits(Xl, 0) + tr(" Ohm   -   XC = ")
                          + formatFixedDigits(Xc, 0) + tr(" Ohm"));
    put(lblimp, Z, tr("L' IMPEDENZA E'  ") + formatPatternDigits(Z, QStringLiteral("#,##0.#")) + tr(" Ohm"));
    put(lblfi, fi, tr("L' ANGOLO DI FASE E'   ") + formatGeneral(fi) + tr("  GRADI"));
}

std::optional<Circuit> frmRLCparallelo::circuit() const
{
    // Each from the ground to the line 1; R is the tank's impedance at resonance.
    const std::optional<std::vector<CircuitPart>> parts = partsGiven(lblimp, {0, 1}, {0, 1}, {0, 1});
    if (!parts || !(frequencyGiven() > 0))
        return std::nullopt;
    const double R = (*parts)[0].value, L = (*parts)[1].value, C = (*parts)[2].value;
    return resonant::looselyCoupled(*parts, R, resonant::Coupling::ImpedanceAtResonance, frequencyGiven(),
                                    resonant::frequency(L, C));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmRLCparallelo)

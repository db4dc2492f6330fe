/*
 * Finds the impedance and phase of R, L and C in series. The shared base reads the four inputs
 * into R, Xl and Xc; calculate writes the two results, and circuit turns the same parts into a
 * series Circuit.
 */
#include "windows/lcr/frmRLCserie.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/lcr/resonantcircuit.h"

#include <QLabel>

#include <cmath>

namespace zf {

frmRLCserie::frmRLCserie()
    : RlcWindow(Kind::OnDemand, tr("IMPEDENZA di :  R + L + C  serie"), {6690, 4350})
{
    declareInputs();
    lblimp = result("lblimp", Unit("Ω"));
    lblfi = result("lblfi", Unit("°"));
    reserve(lblimp, {tr("L' IMPEDENZA E'  999.999.999,9 Ohm")});
    reserve(lblfi, {tr("ANGOLO DI FASE   -89,99  GRADI")});
    layOut(networkDrawing("drwcircuito", {{NetworkPart::Resistor, NetworkPart::Coil, NetworkPart::Capacitor}}), {lblimp, lblfi},
           {cmdcalcola, cmdchiudi});

    results({lblimp, lblfi}, {txtr, txtl, txtC, txtf});
    onClick(cmdcalcola, [this] { calculate(); });
}

void frmRLCserie::calculate()
{
    Values v;
    if (!readValues(MissingRule::Zero, v))
        return;
    // The net reactance is positive when the coil dominates: R = 50, Xl = 100 and Xc = 50 Ω give X
    // = 50, Z ≈ 70.7 Ω and a phase of 45°.
    const double X = v.Xl - v.Xc;
    const double Z = std::hypot(X, v.R);
    const double fi = roundedPattern(degrees(std::atan(X / v.R)), QStringLiteral("#,##0.##"));
    put(lblimp, Z, tr("L' IMPEDENZA E'  ") + formatPatternDigits(Z, QStringLiteral("#,##0.#")) + tr(" Ohm"));
    put(lblfi, fi, tr("ANGOLO DI FASE   ") + formatGeneral(fi) + tr("  GRADI"));
}

std::optional<Circuit> frmRLCserie::circuit() const
{
    // From the input 1 through R, L and C to the output 2.
    const std::optional<std::vector<CircuitPart>> parts = partsGiven(lblimp, {1, 3}, {3, 4}, {4, 2});
    // Writing !(f > 0) also rejects a frequency that is not a number.
    if (!parts || !(frequencyGiven() > 0))
        return std::nullopt;
    const double L = (*parts)[1].value, C = (*parts)[2].value;
    return resonant::inSeries(*parts, frequencyGiven(), resonant::frequency(L, C));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmRLCserie)

/*
 * Finds the impedance and phase of a resistor and a capacitor in series and in parallel at one
 * frequency. The base window builds the controls, and calculate turns R in Ω, C in pF and f in MHz
 * into the four results.
 */
#include "windows/lcr/frmRC.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace zf {

frmRC::frmRC()
    : ImpedancePairWindow(tr("IMPEDENZA di :  RESISTENZA  +  CAPACITA'"), {6690, 4350})
{
    declareControls({NetworkPart::Resistor, QStringLiteral("R"), NetworkPart::Capacitor, QStringLiteral("C")},
                    {"txtr", tr("RESISTENZA  in Ohm"), txtr},
                    {"txtC", tr("CAPACITA '   in pF"), txtC});
    declareQuantities(Unit("Ω"), {0, HUGE_VAL}, Unit("pF"), {0, HUGE_VAL});
}

void frmRC::calculate()
{
    const double R = read(txtr), C = read(txtC), f = read(txtf);
    if (!dataPresent({R, C, f}, MissingRule::Zero, txtr))
        return;
    // This is 1/(2πfC) with C in pF and f in MHz, its constant rounded to 159000: C = 100 pF at 10
    // MHz gives Xc = 159 Ω.
    const double Xc = 159000 / (C * f);
    const double modulus = std::sqrt(Xc * Xc + R * R);
    const double Zs = modulus, Zp = Xc * R / modulus;
    auto degrees = [](double radians) { return radians * 180 / 3.1415; };
    const QString pattern = QStringLiteral("#,##0.#");
    // The angles are shown as they are rounded, the current leading.
    const double phaseSeries = readBack(formatPattern(degrees(std::atan(Xc / R)), pattern));
    const double phaseParallel = readBack(formatPattern(degrees(std::atan(R / Xc)), pattern));
    put(lblimpserie, Zs, tr("IMPEDENZA SERIE ") + formatPatternDigits(Zs, pattern) + tr(" Ohm"));
    put(lblimpparallelo, Zp, tr("IMPEDENZA PARALLELO ") + formatPatternDigits(Zp, pattern) + tr(" Ohm"));
    // Both angles are negated so that the capacitive shift shows as negative.
    put(lblfases, -phaseSeries, tr("ANGOLO DI FASE SERIE  ") + formatGeneral(-phaseSeries) + tr("  GRADI"));
    put(lblfasep, -phaseParallel, tr("ANGOLO DI FASE PARALLELO ") + formatGeneral(-phaseParallel)
                      + tr("  GRADI"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmRC)

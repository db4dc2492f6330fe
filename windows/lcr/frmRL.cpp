/*
 * Finds the impedance and phase of a resistor and a coil in series and in parallel at one
 * frequency, from R in Ω, L in µH and f in MHz. The base window supplies the shared controls.
 */
#include "windows/lcr/frmRL.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace zf {

frmRL::frmRL()
    : ImpedancePairWindow(tr("IMPEDENZA di :  RESISTENZA  +  INDUTTANZA"), {6690, 4350})
{
    declareControls({NetworkPart::Resistor, QStringLiteral("R"), NetworkPart::Coil, QStringLiteral("L")},
                    {"txtr", tr("RESISTENZA  in Ohm"), txtr},
                    {"txtl", tr("INDUTTANZA in uH"), txtl},
                    {}, QPoint(400, 300));
    declareQuantities(Unit("Ω"), {0, HUGE_VAL}, Unit("µH"), {0, HUGE_VAL});
}

void frmRL::calculate()
{
    const double R = read(txtr), L = read(txtl), f = read(txtf);
    if (!dataPresent({R, L, f}, MissingRule::Zero, txtr))
        return;
    // This is 2πfL, with µH times MHz giving ohms: 10 µH at 1 MHz gives Xl ≈ 62.8 Ω.
    const double Xl = L * f * 6.283;
    const double modulus = std::sqrt(Xl * Xl + R * R);
    auto degrees = [](double radians) { return radians * 180 / 3.1415; };
    const QString pattern = QStringLiteral("#,##0.#");
    // Rounded to a tenth and read back, so the label holds the same value its text shows.
    const double Zp = readBack(formatPatternDigits(R * Xl / modulus, pattern));
    // Both angles are positive, since the pair is inductive, and they add up to about 90°.
    const double phaseSeries = degrees(std::atan(Xl / R)), phaseParallel = degrees(std::atan(R / Xl));
    put(lblimpserie, modulus, tr("IMPEDENZA SERIE ") + formatPatternDigits(modulus, pattern) + tr(" Ohm"));
    put(lblimpparallelo, Zp, tr("IMPEDENZA PARALLELO ") + formatGeneral(Zp) + tr(" Ohm"));
    put(lblfases, phaseSeries, tr("ANGOLO DI FASE SERIE  ") + formatPatternDigits(phaseSeries, pattern)
                      + tr("  GRADI"));
    put(lblfasep, phaseParallel, tr("ANGOLO DI FASE PARALLELO ") + formatPatternDigits(phaseParallel, pattern)
                      + tr("  GRADI"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmRL)

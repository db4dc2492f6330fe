/*
 * Analyses a coil with a series loss resistance in parallel with a capacitor at a given frequency.
 * LossCircuitWindow supplies the inputs, the labels and the shared steps from the settings passed
 * to it. calculate takes the reactances, the loss and the power from commonSteps. It then writes
 * the impedance, the phase, the resonance, the voltage and the coil and capacitor currents.
 */
#include "windows/lcr/frmimpcapparallelo.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>

#include <cmath>

namespace zf {

frmimpcapparallelo::frmimpcapparallelo()
    : LossCircuitWindow({tr("CONDENSATORE E INDUTTANZA IN PARALLELO"),
                         {8475, 7440},
                         Circuit::Parallel,
                         tr("FREQUENZA in Mhz"),
                         tr("INDUTTANZA in microH"),
                         tr("CAPACITA' in pF"),
                         tr("RESISTENZA di PERDITA in Ohm :"),
                         tr("POTENZA  APPARENTE in Watt"),
                         tr("dato facoltativo"),
                         tr("Costruzione bobine"),
                         6.2831852,
                         {tr("REATTANZA IND.VA : "), tr("REATTANZA CAP.VA : "), tr("L'IMPEDENZA TOTALE E' DI "),
                          tr("LA RISONANZA E' A MHz : "), tr("CORRENTE SULLA BOBINA : "), tr("LA TENSIONE E' ")}})
{
    // The legends show the element currents; the first line the coil's current, the second the voltage.
    for (QLabel *current : {lblvc, lblvl, lbltensione})
        quantity(current, Unit("A"));
    quantity(lblcorrente, Unit("V"));
}

void frmimpcapparallelo::calculate()
{
    Common c;
    if (!commonSteps(c))
        return;
    const double Xl = c.Xl, Xc = c.Xc, r = c.r;
    // This is the magnitude of (r + jXl) in parallel with -jXc. With Xl = Xc = 100 and r = 10 it
    // is 100 · √(10100/100) ≈ 1005 Ω.
    const double Z = checkFinite(Xc * std::sqrt((Xl * Xl + r * r) / ((Xl - Xc) * (Xl - Xc) + r * r)));
    // The angle is in degrees. With Xl 50, Xc 200 and r 10, the atan argument is 260 · (50/2600 -
    // 1/200) ≈ 3.7, about 74.9°, so the current lags.
    const double phi =
        std::atan(((Xl * Xl + r * r) / r) * (Xl / (Xl * Xl + r * r) - 1 / Xc)) * 180 / 3.14159265358979;
    const QString phiText = formatPatternDigits(std::fabs(phi), QStringLiteral("##0.##"));
    // The current lags when the angle is positive and leads when it is
    // negative (the word tells which, the angle shows without a sign): in parallel a larger capacitive reactance makes the circuit
    // inductive, not capacitive as in series.
    if (Xl == Xc)
        put(lblanticipo, kNoNumber, tr("LE REATTANZE SONO UGUALI E CONTRAPPOSTE"));
    else if (phi < 0)
        put(lblanticipo, std::fabs(phi), tr("LA CORRENTE E' IN ANTICIPO SULLA TENSIONE DI GRADI : ") + phiText);
    else
        put(lblanticipo, std::fabs(phi), tr("LA CORRENTE E' IN RITARDO SULLA TENSIONE DI GRADI : ") + phiText);
    put(lblrisonanza, c.resonance, tr("LA RISONANZA E' A MHz : ") + c.fr
                          + tr(" -  PER VERIFICARE IL COMPORTAMENTO DEL CIRCUITO IN CONDIZIONI DI "
                                           "RISONANZA INTRODURRE QUESTO DATO NEL CAMPO FREQUENZA"));

    // The power is taken as dissipated across Z, so V = √(W·Z): 10 W into 1005 Ω gives about
    // 100.25 V.
    const double V = std::sqrt(c.W * Z);
    const double I = V / Z;
    // The coil current goes through the three-decimal pattern and back, so the stored value equals
    // the text shown.
    const double IL = readBack(formatPatternDigits(V / Xl, QStringLiteral("#0.###")));
    const double capacitorCurrent = V / Xc;
    const QString IC = formatPatternDigits(capacitorCurrent, QStringLiteral("#0.###"));
    const QString ILText = formatGeneral(IL);
    put(lblimpedenza, Z, tr("L'IMPEDENZA TOTALE E' DI ") + formatPatternDigits(Z, QStringLiteral("##,##0.##"))
                          + tr(" Ohm "));
    // With no power the voltage and the currents are zero, so a message takes the place of the
    // voltage and coil-current lines.
    if (c.W <= 0) {
        put(lbltensione, kNoNumber, tr("NON E '  STATA APPLICATA NESSUNA POTENZA"));
        put(lblcorrente, kNoNumber, QString());
    } else {
        put(lbltensione, IL, tr("CORRENTE SULLA BOBINA : ") + ILText + tr(" Amp, IN OPPOSIZIONE AI ")
                             + IC + tr(" Amp SUL CONDENSATORE"));
        const QString pattern = QStringLiteral("##,##0.###");
        put(lblcorrente, V, tr("LA TENSIONE E' ") + formatPatternDigits(V, pattern)
                             + tr(" Volt,   LA CORRENTE REATTIVA E' DI ") + formatPatternDigits(I, pattern)
                             + tr(" Ampere"));
    }
    put(lblxc, Xc, tr("REATTANZA CAP.VA : ") + formatPatternDigits(Xc, QStringLiteral("##0.##")));
    put(lblxl, Xl, tr("REATTANZA IND.VA : ") + formatPatternDigits(Xl, QStringLiteral("##0.##")));
    put(lblvc, capacitorCurrent, IC + tr(" A."));
    put(lblvl, IL, ILText + tr(" A."));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmimpcapparallelo)

#include "windows/lcr/frmimpcapserie.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>

#include <cmath>

namespace zf {

frmimpcapserie::frmimpcapserie()
    : LossCircuitWindow({tr("CONDENSATORE E INDUTTANZA IN SERIE"),
                         {8610, 7695},
                         Circuit::Series,
                         tr("FREQUENZA in Mhz :"),
                         tr("INDUTTANZA in microH :"),
                         tr("CAPACITA' in pF :"),
                         tr("RESISTENZA di PERDITA in Ohm"),
                         tr("POTENZA  APPLICATA in WATT :"),
                         {},
                         tr("Costruzione Bobine"),
                         6.2832852,
                         {tr("REATTANZA IND.VA.: "), tr("REATTANZA CAP.VA.: "), tr("L'IMPEDENZA TOTALE E' DI "),
                          tr("LA RISONANZA E' A Mhz "), tr("TENSIONE SULLA BOBINA : "), tr("LA TENSIONE TOT. E' ")}})
{
    // The legends and the first line show the element voltages; the second line the total voltage.
    for (QLabel *voltage : {lblvc, lblvl, lbltensione, lblcorrente})
        quantity(voltage, Unit("V"));
}

void frmimpcapserie::calculate()
{
    Common c;
    if (!commonSteps(c))
        return;
    const double Xl = c.Xl, Xc = c.Xc;
    // hypot: a tiny loss squared would vanish and leave no impedance at resonance.
    const double Z = checkFinite(std::hypot(Xl - Xc, c.r));
    // Ohms with two decimals as the reactances, volts with one as the elements' voltages.
    const QString ZText = formatFixedDigits(Z, 2);
    const double phi = std::atan((Xl - Xc) / c.r) * 180 / 3.1415;
    // The word says which way the current is shifted: the angle shows without a sign.
    const QString phiText = formatPatternDigits(std::fabs(phi), QStringLiteral("#0.##"));
    put(lblimpedenza, Z, tr("L'IMPEDENZA TOTALE E' DI ") + ZText + tr(" Ohm "));
    if (Xc > Xl)
        put(lblanticipo, std::fabs(phi), tr("LA CORRENTE E' IN ANTICIPO SULLA TENSIONE DI GRADI : ") + phiText);
    else if (Xc == Xl)
        put(lblanticipo, kNoNumber, tr("LE REATTANZE SONO UGUALI E CONTRAPPOSTE"));
    else
        put(lblanticipo, std::fabs(phi), tr("LA CORRENTE E' IN RITARDO SULLA TENSIONE DI GRADI : ") + phiText);
    put(lblrisonanza, c.resonance, tr("LA RISONANZA E' A Mhz ") + c.fr
                          + tr("  - INTRODURRE QUESTO DATO NEL CAMPO FREQUENZA PER VERIFICARE IL "
                                           "COMPORTAMENTO DEL CIRCUITO  IN CONDIZIONE DI RISONANZA"));

    // The impedance as shown feeds the rest, unless it shows as 0 (a tiny loss
    // at resonance): then the impedance itself, not a division by zero.
    const double shownZ = readBack(ZText);
    const double usedZ = shownZ != 0 ? shownZ : Z;
    const double V = std::sqrt(c.W * usedZ);
    const double I = V / usedZ;
    const double coilVoltage = Xl * I, capacitorVoltage = Xc * I;
    const QString VL = formatFixedDigits(coilVoltage, 1);
    const QString VC = formatFixedDigits(capacitorVoltage, 1);
    put(lbltensione, coilVoltage, tr("TENSIONE SULLA BOBINA : ") + VL + tr(" Volt, IN OPPOSIZIONE AI ") + VC
                         + tr(" Volt SUL CONDENSATORE"));
    // Its first number repeats the frequency typed: the value is the voltage found.
    put(lblcorrente, V, tr("A ") + formatGeneral(c.f) + tr(" Mhz LA TENSIONE TOT. E' ")
                         + formatFixedDigits(V, 1) + tr(" Volt,    LA CORRENTE E'  ") + formatFixedDigits(I, 3)
                         + tr(" Ampere"));
    put(lblxc, Xc, tr("REATTANZA CAP.VA.: ") + formatFixedDigits(Xc, 2));
    put(lblxl, Xl, tr("REATTANZA IND.VA.: ") + formatFixedDigits(Xl, 2));
    put(lblvc, capacitorVoltage, VC + tr(" V."));
    put(lblvl, coilVoltage, VL + tr(" V."));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmimpcapserie)

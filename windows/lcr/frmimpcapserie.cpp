#include "windows/lcr/frmimpcapserie.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>

#include <cmath>

namespace zf {

frmimpcapserie::frmimpcapserie()
    : LossCircuitWindow({QStringLiteral("CONDENSATORE E INDUTTANZA IN SERIE"),
                         {8610, 7695},
                         Circuit::Series,
                         QStringLiteral("FREQUENZA in Mhz :"),
                         QStringLiteral("INDUTTANZA in microH :"),
                         QStringLiteral("CAPACITA' in pF :"),
                         QStringLiteral("RESISTENZA di PERDITA in Ohm"),
                         QStringLiteral("POTENZA  APPLICATA in WATT :"),
                         {},
                         QStringLiteral("Costruzione Bobine"),
                         6.2832852})
{
}

void frmimpcapserie::calculate()
{
    Common c;
    if (!commonSteps(c))
        return;
    const double Xl = c.Xl, Xc = c.Xc;
    // hypot: a tiny loss squared would vanish and leave no impedance at resonance.
    const double Z = checkFinite(std::hypot(Xl - Xc, c.r));
    const QString ZText = formatPattern(Z, QStringLiteral("##,##0.##"));
    const double phi = std::atan((Xl - Xc) / c.r) * 180 / 3.1415;
    const QString phiText = formatPattern(phi, QStringLiteral("#0.##"));
    put(lblimpedenza, QStringLiteral("L'IMPEDENZA TOTALE E' DI ") + ZText + QStringLiteral(" Ohm "));
    if (Xc > Xl)
        put(lblanticipo, QStringLiteral("LA CORRENTE E' IN ANTICIPO SULLA TENSIONE DI GRADI : ") + phiText);
    else if (Xc == Xl)
        put(lblanticipo, QStringLiteral("LE REATTANZE SONO UGUALI E CONTRAPPOSTE"));
    else
        put(lblanticipo, QStringLiteral("LA CORRENTE E' IN RITARDO SULLA TENSIONE DI GRADI : ") + phiText);
    put(lblrisonanza, QStringLiteral("LA RISONANZA E' A Mhz ") + c.fr
                          + QStringLiteral("  - INTRODURRE QUESTO DATO NEL CAMPO FREQUENZA PER VERIFICARE IL "
                                           "COMPORTAMENTO DEL CIRCUITO  IN CONDIZIONE DI RISONANZA"));

    // The impedance as shown feeds the rest, unless it shows as 0 (a tiny loss
    // at resonance): then the impedance itself, not a division by zero.
    const double shownZ = readBack(ZText);
    const double usedZ = shownZ != 0 ? shownZ : Z;
    const double V = std::sqrt(c.W * usedZ);
    const double I = V / usedZ;
    const QString VL = formatFixed(Xl * I, 1);
    const QString VC = formatGeneral(roundedFixed(Xc * I, 1));
    put(lbltensione, QStringLiteral("TENSIONE SULLA BOBINA : ") + VL + QStringLiteral(" Volt, IN OPPOSIZIONE AI ") + VC
                         + QStringLiteral(" Volt SUL CONDENSATORE"));
    put(lblcorrente, QStringLiteral("A ") + formatGeneral(c.f) + QStringLiteral(" Mhz LA TENSIONE TOT. E' ")
                         + formatFixed(V, 3) + QStringLiteral(" Volt,    LA CORRENTE E'  ") + formatFixed(I, 3)
                         + QStringLiteral(" Ampere"));
    put(lblxc, QStringLiteral("REATTANZA CAP.VA.: ") + formatFixed(Xc, 2));
    put(lblxl, QStringLiteral("REATTANZA IND.VA.: ") + formatFixed(Xl, 2));
    put(lblvc, VC + QStringLiteral(" V."));
    put(lblvl, VL + QStringLiteral(" V."));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmimpcapserie)

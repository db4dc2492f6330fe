#include "windows/lcr/frmimpcapparallelo.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>

#include <cmath>

namespace zf {

frmimpcapparallelo::frmimpcapparallelo()
    : LossCircuitWindow({QStringLiteral("CONDENSATORE E INDUTTANZA IN PARALLELO"),
                         {8475, 7440},
                         Circuit::Parallel,
                         QStringLiteral("FREQUENZA in Mhz"),
                         QStringLiteral("INDUTTANZA in microH"),
                         QStringLiteral("CAPACITA' in pF"),
                         QStringLiteral("RESISTENZA di PERDITA in Ohm :"),
                         QStringLiteral("POTENZA  APPARENTE in Watt"),
                         QStringLiteral("dato facoltativo"),
                         QStringLiteral("Costruzione bobine"),
                         6.2831852})
{
}

void frmimpcapparallelo::calculate()
{
    Common c;
    if (!commonSteps(c))
        return;
    const double Xl = c.Xl, Xc = c.Xc, r = c.r;
    const double Z = checkFinite(Xc * std::sqrt((Xl * Xl + r * r) / ((Xl - Xc) * (Xl - Xc) + r * r)));
    const double phi =
        std::atan(((Xl * Xl + r * r) / r) * (Xl / (Xl * Xl + r * r) - 1 / Xc)) * 180 / 3.14159265358979;
    const QString phiText = formatPattern(phi, QStringLiteral("##0.##"));
    // The current lags when the angle is positive and leads when it is
    // negative: in parallel a larger capacitive reactance makes the circuit
    // inductive, not capacitive as in series.
    if (Xl == Xc)
        put(lblanticipo, QStringLiteral("LE REATTANZE SONO UGUALI E CONTRAPPOSTE"));
    else if (phi < 0)
        put(lblanticipo, QStringLiteral("LA CORRENTE E' IN ANTICIPO SULLA TENSIONE DI GRADI : ") + phiText);
    else
        put(lblanticipo, QStringLiteral("LA CORRENTE E' IN RITARDO SULLA TENSIONE DI GRADI : ") + phiText);
    put(lblrisonanza, QStringLiteral("LA RISONANZA E' A MHz : ") + c.fr
                          + QStringLiteral(" -  PER VERIFICARE IL COMPORTAMENTO DEL CIRCUITO IN CONDIZIONI DI "
                                           "RISONANZA INTRODURRE QUESTO DATO NEL CAMPO FREQUENZA"));

    const double V = std::sqrt(c.W * Z);
    const double I = V / Z;
    const double IL = readBack(formatPattern(V / Xl, QStringLiteral("#0.###")));
    const QString IC = formatPattern(V / Xc, QStringLiteral("#0.###"));
    const QString ILText = formatGeneral(IL);
    put(lblimpedenza, QStringLiteral("L'IMPEDENZA TOTALE E' DI ") + formatPattern(Z, QStringLiteral("##,##0.##"))
                          + QStringLiteral(" Ohm "));
    if (c.W <= 0) {
        put(lbltensione, QStringLiteral("NON E '  STATA APPLICATA NESSUNA POTENZA"));
        put(lblcorrente, {});
    } else {
        put(lbltensione, QStringLiteral("CORRENTE SULLA BOBINA : ") + ILText + QStringLiteral(" Amp, IN OPPOSIZIONE AI ")
                             + IC + QStringLiteral(" Amp SUL CONDENSATORE"));
        const QString pattern = QStringLiteral("##,##0.###");
        put(lblcorrente, QStringLiteral("LA TENSIONE E' ") + formatPattern(V, pattern)
                             + QStringLiteral(" Volt,   LA CORRENTE REATTIVA E' DI ") + formatPattern(I, pattern)
                             + QStringLiteral(" Ampere"));
    }
    put(lblxc, QStringLiteral("REATTANZA CAP.VA : ") + formatPattern(Xc, QStringLiteral("##0.##")));
    put(lblxl, QStringLiteral("REATTANZA IND.VA : ") + formatPattern(Xl, QStringLiteral("##0.##")));
    put(lblvc, IC + QStringLiteral(" A."));
    put(lblvl, ILText + QStringLiteral(" A."));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmimpcapparallelo)

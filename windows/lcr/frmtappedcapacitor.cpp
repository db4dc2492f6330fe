/*
 * Supplies TappedWindow with the capacitor-divider variant: showElements splits the tank's
 * capacitance into C1 and C2 and shows them with the inductance, using a ratio rule when Qp is at
 * least 10 and a tapQ-based formula otherwise.
 */
#include "windows/lcr/frmtappedcapacitor.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>

namespace zf {

frmtappedcapacitor::frmtappedcapacitor()
    : TappedWindow({tr("ADATTAMENTO D'IMPEDENZA TRAMITE CIRCUITO TIPO TAPPING-CAPACITOR"),
                    tr("FATTORE DI MERITO  \"Q\" >= 10"), Divider::Capacitors, "lblinduttanza", "lblc1",
                    "lblc2"})
{
}

void frmtappedcapacitor::showElements(const Tank &t)
{
    double C1, C2;
    // For Qp ≥ 10 the split follows N alone. For example, N = 4 and Ct = 100 give C2 = 400 and C1
    // = 133.3, whose series value is 100 again.
    if (t.Qp >= 10) {
        C2 = t.N * t.Ct;
        C1 = C2 / (t.N - 1);
    } else {
        // Below Qp 10 the simple ratio no longer holds, so C2 is set from tapQ and Rout. C1 is
        // then whatever, in series with Ceq, leaves Ct.
        const double q = tapQ(t);
        C2 = q / (t.Rout * t.f * 6.28);
        const double Ceq = C2 * (1 + q * q) / (q * q);
        C1 = t.Ct * Ceq / (Ceq - t.Ct);
    }
    // Two decimals (one for the picofarads), more where a small value needs
    // them for three digits.
    const double L = roundHalfEven(t.Lt, decimalsForDigits(t.Lt, 2));
    // The 1e6 factor converts to picofarads before rounding, so the decimals are counted on the
    // shown figure. Rounding is half-even.
    C1 = roundHalfEven(positive(C1) * 1e6, decimalsForDigits(C1 * 1e6, 1));
    C2 = roundHalfEven(positive(C2) * 1e6, decimalsForDigits(C2 * 1e6, 1));
    put(tankLegend, L, tr("L'INDUTTANZA E' uH %1").arg(formatGeneral(L)));
    put(upperLegend, C1, formatGeneral(C1) + QStringLiteral(" pF"));
    put(lowerLegend, C2, formatGeneral(C2) + QStringLiteral(" pF"));
}

} // namespace zf

// Registers the window so it can be opened by name.
ZF_REGISTER_WINDOW(frmtappedcapacitor)

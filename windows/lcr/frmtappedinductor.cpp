/*
 * Supplies TappedWindow with the coil-divider variant: showElements splits the tank's inductance
 * into L1 and L2 and shows them with the capacitance, using a ratio rule when Qp is at least 10
 * and a tapQ-based formula otherwise.
 */
#include "windows/lcr/frmtappedinductor.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>

namespace zf {

frmtappedinductor::frmtappedinductor()
    : TappedWindow({tr("ADATTAMENTO D'IMPEDENZA TRAMITE CIRCUITO TIPO TAPPED - INDUCTOR"),
                    tr("FATTORE DI MERITO  \"Q\">=10"), Divider::Coils, "lblcap", "lbll1", "lbll2"})
{
}

void frmtappedinductor::showElements(const Tank &t)
{
    double L1, L2;
    // For Qp ≥ 10 the tap takes one N-th of Lt. For example, Lt = 2 and N = 4 give L2 = 0.5 and L1
    // = 1.5.
    if (t.Qp >= 10) {
        L2 = t.Lt / t.N;
        L1 = t.Lt - L2;
    } else {
        // Below Qp 10, L2 is set from tapQ and Rout. L1 is what is left of Lt once its equivalent
        // Leq is taken away.
        const double q = tapQ(t);
        L2 = t.Rout / (q * t.f * 6.28);
        const double Leq = q * q * L2 / (1 + q * q);
        L1 = t.Lt - Leq;
    }
    // Two decimals, more where a small value needs them for three digits
    // (0,0512 µH at 28 MHz).
    const double C = roundHalfEven(t.Ct * 1e6, decimalsForDigits(t.Ct * 1e6, 2));
    // A negative part fails the positive() check before rounding. Rounding is half-even.
    L1 = roundHalfEven(positive(L1), decimalsForDigits(L1, 2));
    L2 = roundHalfEven(positive(L2), decimalsForDigits(L2, 2));
    put(tankLegend, C, tr("pF %1").arg(formatGeneral(C)));
    put(upperLegend, L1, formatGeneral(L1) + tr(" uH"));
    put(lowerLegend, L2, formatGeneral(L2) + tr(" uH"));
}

} // namespace zf

// Registers the window so it can be opened by name.
ZF_REGISTER_WINDOW(frmtappedinductor)

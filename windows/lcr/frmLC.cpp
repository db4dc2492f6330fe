#include "windows/lcr/frmLC.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace zf {

frmLC::frmLC()
    : ImpedancePairWindow(tr("IMPEDENZA di :  CAPACITA'  +  INDUTTANZA"), {6690, 4590})
{
    declareControls({NetworkPart::Coil, QStringLiteral("L"), NetworkPart::Capacitor, QStringLiteral("C")},
                    {"txtC", tr("CAPACITA' in pF"), txtC},
                    {"txtl", tr("INDUTTANZA in uH"), txtl},
                    {{"lblrisonanza", lblrisonanza}, {"lblreattanza", lblreattanza}}, QPoint(180, 180));
}

void frmLC::calculate()
{
    const double C = read(txtC), L = read(txtl), f = read(txtf);
    if (!dataPresent({C, L, f}, MissingRule::Zero, txtC))
        return;
    const double Xl = L * f * 6.2831852, Xc = 159154.976 / (C * f);
    const double Zs = std::fabs(Xl - Xc);
    const double phaseSeries = Xl > Xc ? 90 : Xl == Xc ? 0 : -90;
    // An ideal L and C in parallel are purely reactive, j·Xl·Xc / (Xc − Xl):
    // inductive (+90) below resonance, capacitive (−90) above it.
    const double phaseParallel = Xl == Xc ? 0 : Xl * Xc * (Xc - Xl) > 0 ? 90 : -90;
    // At exact resonance the parallel impedance has no finite value: that
    // result stays empty. Reactances of opposite signs (two negative inputs)
    // would give a negative one, which cannot exist.
    QString parallel;
    if (Xl != Xc)
        parallel = tr("IMPEDENZA PARALLELO ") + formatFixed(nonNegative(Xl * Xc / Zs), 1)
                   + tr(" Ohm");
    const QString resonance = formatFixed(159.154976 / std::sqrt(L * C), 3);

    put(lblimpserie, tr("IMPEDENZA SERIE ") + formatFixed(Zs, 1) + tr(" Ohm"));
    put(lblimpparallelo, parallel);
    put(lblfases, tr("ANGOLO DI FASE SERIE  ") + formatGeneral(phaseSeries) + tr("  GRADI"));
    put(lblfasep, tr("ANGOLO DI FASE PARALLELO ") + formatFixed(phaseParallel, 1)
                      + tr("  GRADI"));
    put(lblrisonanza, tr("LA RISONANZA E' A MHz: ") + resonance);
    put(lblreattanza, tr("Xc = ") + formatFixed(Xc, 1) + tr("   Xl = ") + formatFixed(Xl, 1)
                          + tr(" Ohm"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmLC)

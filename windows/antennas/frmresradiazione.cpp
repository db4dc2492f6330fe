/*
 * Shows the approximate radiation resistance of a dipole shorter than half a wave, on the
 * short-radiator form whose base reads the length and frequency and shows the results; calculate
 * supplies the dipole's figures.
 */
#include "windows/antennas/frmresradiazione.h"

#include "calc/drawing.h"
#include "calc/numbers.h"
#include "calc/radiator.h"
#include "calc/windowregistry.h"

namespace zf {

frmresradiazione::frmresradiazione()
    : ShortRadiatorWindow(tr("RESISTENZA DI RADIAZIONE APPROSSIMATIVA DI UN DIPOLO PIU' CORTO DI 1/2 LAMBDA"),
                          tr("LUNGHEZZA DEL DIPOLO in mt.  :"), tr("max 1/4 lambda"),
                          shortradiator::paintDipole, shortradiator::dipoleLegend())
{
    findChild<Drawing *>(QStringLiteral("Picture1"))->setShows(tr("Dipolo corto"));
}

void frmresradiazione::calculate()
{
    double length = 0, f = 0;
    if (!readInputs(length, f))
        return;
    // 1.2 is 360°/300, the degrees per metre per MHz, so a 5 m dipole at 14 MHz is 84°.
    const double degrees = 1.2 * length * f;
    const double lambda = 300 / f;
    const double rr = checkFinite(radiator::dipoleRadiationResistance(length, f));
    showResults(rr, {length / 2, formatGeneral(length / 2) + tr(" mt")}, {lambda / 2, formatFixedDigits(lambda / 2, 1)},
                {degrees, formatGeneral(degrees)});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmresradiazione)

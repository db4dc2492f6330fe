/*
 * Shows the approximate radiation resistance of a whip of up to a quarter wave on the shared
 * short-radiator form. calculate reads the length and frequency through the base and refuses whips
 * longer than λ/4. It then hands the resistance, the length, the quarter wave and the electrical
 * length to showResults.
 */
#include "windows/antennas/frmresradiazionestilo.h"

#include "calc/messages.h"
#include "calc/drawing.h"
#include "calc/numbers.h"
#include "calc/radiator.h"
#include "calc/windowregistry.h"

namespace zf {

frmresradiazionestilo::frmresradiazionestilo()
    : ShortRadiatorWindow(tr("RESISTENZA DI RADIAZIONE APPROSSIMATA DI UNO STILO "),
                          tr("LUNGHEZZA DELLO STILO in mt.  :"),
                          tr("FINO AD UN MASSIMO DI 1/4 LAMBDA"), shortradiator::paintWhip,
                          shortradiator::whipLegend())
{
    findChild<Drawing *>(QStringLiteral("Picture1"))->setShows(tr("Stilo corto"));
}

void frmresradiazionestilo::calculate()
{
    double length = 0, f = 0;
    if (!readInputs(length, f))
        return;
    // At 7 MHz λ is about 42.86 m, so whips up to about 10.71 m pass; a 5 m whip is 1.2·5·7 = 42°.
    const double lambda = 300 / f;
    // A whip of exactly a quarter wave is still within the range the note promises.
    if (length > lambda / 4) {
        message(invalidDataMessage(tr("FINO A 1/4 LAMBDA")), txtlunghezza);
        return;
    }
    const double degrees = 1.2 * length * f;
    const double rr = radiator::monopoleRadiationResistance(length, f);
    showResults(rr, {length, formatGeneral(length) + tr(" mt")}, {lambda / 4, formatFixed(lambda / 4, 2)},
                {degrees, formatFixed(degrees, 2)});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmresradiazionestilo)

#include "windows/capacitors/frmcostantetemporc.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"

namespace zf {

namespace {

const QString R = QStringLiteral("RESISTENZA :"), C = QStringLiteral("CAPACITA' :"), T = QStringLiteral("TEMPO :");
const QString ohm = QStringLiteral(" megaOhm"), farad = QStringLiteral(" microFarad"), s = QStringLiteral(" secondi");

} // namespace

frmcostantetemporc::frmcostantetemporc()
    : TimeConstantWindow(
          QStringLiteral("Calcolo costante di tempo in un circuito con  Resistenza e Capacità"),
          QStringLiteral("LA COSTANTE DI TEMPO RAPPRESENTA IL TEMPO IMPIEGATO DA UN CONDENSATORE A CARICARSI AL 63 %  "
                         "ATTRAVERSO UNA RESISTENZA"),
          false,
          {{{QStringLiteral("RESISTENZA e CAPACITA'"), {R, C, T}, {ohm, farad, s}},
            {QStringLiteral("TEMPO e RESISTENZA"), {T, R, C}, {s, ohm, farad}},
            {QStringLiteral("TEMPO e CAPACITA'"), {T, C, R}, {s, farad, ohm}}}})
{
}

// Megaohm times microfarad is seconds.
TimeConstantWindow::Solution frmcostantetemporc::solve(int option, double x1, double x2) const
{
    switch (option) {
    case 0: return {formatFixed(x1 * x2, 4), formatGeneral(x1), formatGeneral(x2)};
    case 1: {
        const QString c = formatFixed(x1 / x2, 4);
        return {c, formatGeneral(x2), c};
    }
    default: {
        const QString r = formatFixed(x1 / x2, 4);
        return {r, r, formatGeneral(x2)};
    }
    }
}

} // namespace zf

ZF_REGISTER_WINDOW(frmcostantetemporc)

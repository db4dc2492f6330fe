#include "windows/capacitors/frmcostantetemporl.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"

namespace zf {

namespace {

const QString R = QStringLiteral("RESISTENZA :"), L = QStringLiteral("INDUTTANZA :"), T = QStringLiteral("TEMPO :");
const QString ohm = QStringLiteral(" Ohm"), henry = QStringLiteral(" microHenry"), s = QStringLiteral(" microsec");

} // namespace

frmcostantetemporl::frmcostantetemporl()
    : TimeConstantWindow(
          QStringLiteral("Calcolo costante di tempo in un circuito con  Resistenza e Induttanza"),
          QStringLiteral("LA COSTANTE DI TEMPO RAPPRESENTA IL TEMPO IMPIEGATO DALLA CORRENTE A RAGGIUNGERE IL 63 %  "
                         "DEL VALORE MASSIMO"),
          true,
          {{{QStringLiteral("RESISTENZA e INDUTTANZA"), {R, L, T}, {ohm, henry, s}},
            {QStringLiteral("TEMPO e RESISTENZA"), {T, R, L}, {s, ohm, henry}},
            {QStringLiteral("TEMPO e INDUTTANZA"), {T, L, R}, {s, henry, ohm}}}})
{
}

// Microhenry over ohm is microseconds.
TimeConstantWindow::Solution frmcostantetemporl::solve(int option, double x1, double x2) const
{
    switch (option) {
    case 0: return {formatFixed(x2 / x1, 4), formatGeneral(x1), formatGeneral(x2)};
    case 1: {
        const QString l = formatFixed(x1 * x2, 6);
        return {l, formatGeneral(x2), l};
    }
    default: {
        const QString r = formatFixed(x2 / x1, 4);
        return {r, r, formatGeneral(x2)};
    }
    }
}

} // namespace zf

ZF_REGISTER_WINDOW(frmcostantetemporl)

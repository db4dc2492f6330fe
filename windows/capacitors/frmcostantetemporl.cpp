#include "windows/capacitors/frmcostantetemporl.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"

namespace zf {

namespace {

const char *const R = QT_TRANSLATE_NOOP("frmcostantetemporl", "RESISTENZA :"),
                 *const L = QT_TRANSLATE_NOOP("frmcostantetemporl", "INDUTTANZA :"),
                 *const T = QT_TRANSLATE_NOOP("frmcostantetemporl", "TEMPO :");
const char *const ohm = QT_TRANSLATE_NOOP("frmcostantetemporl", " Ohm"),
                 *const henry = QT_TRANSLATE_NOOP("frmcostantetemporl", " microHenry"),
                 *const s = QT_TRANSLATE_NOOP("frmcostantetemporl", " microsec");

} // namespace

frmcostantetemporl::frmcostantetemporl()
    : TimeConstantWindow(
          tr("Calcolo costante di tempo in un circuito con  Resistenza e Induttanza"),
          tr("LA COSTANTE DI TEMPO RAPPRESENTA IL TEMPO IMPIEGATO DALLA CORRENTE A RAGGIUNGERE IL 63 %  "
             "DEL VALORE MASSIMO"),
          true,
          {{{tr("RESISTENZA e INDUTTANZA"), {tr(R), tr(L), tr(T)}, {tr(ohm), tr(henry), tr(s)}},
            {tr("TEMPO e RESISTENZA"), {tr(T), tr(R), tr(L)}, {tr(s), tr(ohm), tr(henry)}},
            {tr("TEMPO e INDUTTANZA"), {tr(T), tr(L), tr(R)}, {tr(s), tr(henry), tr(ohm)}}}})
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

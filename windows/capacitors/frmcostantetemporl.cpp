/*
 * Sets up the RL time-constant window by giving TimeConstantWindow three options in ohms,
 * microhenries and microseconds. Each option lists the caption and, in input order, the labels,
 * text suffixes and units of the two inputs and then of the answer. solve() computes the answer
 * for the chosen option.
 */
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
          {{{tr("RESISTENZA e INDUTTANZA"), {tr(R), tr(L), tr(T)}, {tr(ohm), tr(henry), tr(s)},
             {Unit("Ω"), Unit("µH"), Unit("µs")}},
            {tr("TEMPO e RESISTENZA"), {tr(T), tr(R), tr(L)}, {tr(s), tr(ohm), tr(henry)},
             {Unit("µs"), Unit("Ω"), Unit("µH")}},
            {tr("TEMPO e INDUTTANZA"), {tr(T), tr(L), tr(R)}, {tr(s), tr(henry), tr(ohm)},
             {Unit("µs"), Unit("µH"), Unit("Ω")}}}})
{
}

// Microhenry over ohm is microseconds.
TimeConstantWindow::Solution frmcostantetemporl::solve(int option, double x1, double x2) const
{
    // In every option the Solution's second and third texts hold the resistance and the
    // inductance, and the last two numbers mirror them, so an inductance or resistance answer
    // fills its own slot too.
    switch (option) {
    case 0: {
        // x1 is the resistance and x2 the inductance: 100 µH over 10 Ω gives 10 µs, shown with
        // four decimals.
        const double microseconds = x2 / x1;
        return {formatFixed(microseconds, 4), formatGeneral(x1), formatGeneral(x2), microseconds, x1, x2};
    }
    case 1: {
        // x1 is the time and x2 the resistance: 10 µs times 10 Ω gives 100 µH, shown with six
        // decimals.
        const double microhenry = x1 * x2;
        const QString l = formatFixed(microhenry, 6);
        return {l, formatGeneral(x2), l, microhenry, x2, microhenry};
    }
    default: {
        // x1 is the time and x2 the inductance: 100 µH over 10 µs gives 10 Ω.
        const double ohms = x2 / x1;
        const QString r = formatFixed(ohms, 4);
        return {r, r, formatGeneral(x2), ohms, ohms, x2};
    }
    }
}

} // namespace zf

ZF_REGISTER_WINDOW(frmcostantetemporl)

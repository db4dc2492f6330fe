/*
 * Sets up the RC time-constant window by giving TimeConstantWindow three options. Each option has
 * its caption and, in input order, the labels, text suffixes and units of the two inputs and then
 * of the answer. solve() computes the answer for whichever option is chosen.
 */
#include "windows/capacitors/frmcostantetemporc.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"

namespace zf {

namespace {

// Only marked for translation; tr() translates them where the options are built.
const char *const R = QT_TRANSLATE_NOOP("frmcostantetemporc", "RESISTENZA :"),
                 *const C = QT_TRANSLATE_NOOP("frmcostantetemporc", "CAPACITA' :"),
                 *const T = QT_TRANSLATE_NOOP("frmcostantetemporc", "TEMPO :");
const char *const ohm = QT_TRANSLATE_NOOP("frmcostantetemporc", " megaOhm"),
                 *const farad = QT_TRANSLATE_NOOP("frmcostantetemporc", " microFarad"),
                 *const s = QT_TRANSLATE_NOOP("frmcostantetemporc", " secondi");

} // namespace

frmcostantetemporc::frmcostantetemporc()
    : TimeConstantWindow(
          tr("Calcolo costante di tempo in un circuito con  Resistenza e Capacità"),
          tr("LA COSTANTE DI TEMPO RAPPRESENTA IL TEMPO IMPIEGATO DA UN CONDENSATORE A CARICARSI AL 63 %  "
             "ATTRAVERSO UNA RESISTENZA"),
          false,
          {{{tr("RESISTENZA e CAPACITA'"), {tr(R), tr(C), tr(T)}, {tr(ohm), tr(farad), tr(s)},
             {Unit("MΩ"), Unit("µF"), Unit("s")}},
            {tr("TEMPO e RESISTENZA"), {tr(T), tr(R), tr(C)}, {tr(s), tr(ohm), tr(farad)},
             {Unit("s"), Unit("MΩ"), Unit("µF")}},
            {tr("TEMPO e CAPACITA'"), {tr(T), tr(C), tr(R)}, {tr(s), tr(farad), tr(ohm)},
             {Unit("s"), Unit("µF"), Unit("MΩ")}}}})
{
}

// Megaohm times microfarad is seconds.
TimeConstantWindow::Solution frmcostantetemporc::solve(int option, double x1, double x2) const
{
    // In every option the Solution's second and third texts hold the resistance and the
    // capacitance, and its last two numbers mirror them. An answer that is one of those two
    // quantities is therefore written in its own slot as well.
    switch (option) {
    case 0: {
        // x1 is the resistance and x2 the capacitance: 2 MΩ and 10 µF give 20 s.
        const double seconds = x1 * x2;
        return {formatFixedDigits(seconds, 4), formatGeneral(x1), formatGeneral(x2), seconds, x1, x2};
    }
    case 1: {
        // x1 is the time and x2 the resistance: 20 s over 2 MΩ gives 10 µF.
        const double microfarad = x1 / x2;
        const QString c = formatFixedDigits(microfarad, 4);
        return {c, formatGeneral(x2), c, microfarad, x2, microfarad};
    }
    default: {
        // x1 is the time and x2 the capacitance: 20 s over 10 µF gives 2 MΩ.
        const double megaohm = x1 / x2;
        const QString r = formatFixedDigits(megaohm, 4);
        return {r, r, formatGeneral(x2), megaohm, megaohm, x2};
    }
    }
}

} // namespace zf

ZF_REGISTER_WINDOW(frmcostantetemporc)

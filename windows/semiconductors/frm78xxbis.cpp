/*
 * Registers a taller 78xx regulator window built with 0.015 and a notice that its formulas draw
 * less current from the M terminal.
 */
#include "windows/semiconductors/frm78xxbis.h"

#include "calc/windowregistry.h"

namespace zf {

frm78xxbis::frm78xxbis()
    : Regulator78xxWindow({11565, 8670}, 0.015,
                          tr("SONO STATE USATE FORMULE  DIVERSE, CHE PREVEDONO MINORE CORRENTE SUL "
                                         "TERMINALE M, RISPETTO A QUELLE PROPOSTE NELLA MASCHERA PRECEDENTE  E "
                                         "PERTANTO ANCHE I VALORI OTTENUTI RISULTANO DIVERSI"))
{
}

} // namespace zf

ZF_REGISTER_WINDOW(frm78xxbis)

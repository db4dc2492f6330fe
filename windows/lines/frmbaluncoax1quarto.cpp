/*
 * Registers the two-quarter-wave coax balun, giving CoaxBalunWindow its caption, its remark and
 * Sections::TwoQuarters, which picks the drawing and the single length.
 */
#include "windows/lines/frmbaluncoax1quarto.h"

#include "calc/windowregistry.h"

namespace zf {

frmbaluncoax1quarto::frmbaluncoax1quarto()
    : CoaxBalunWindow(tr("BALUN FORMATO DA DUE SPEZZONI DI CAVO COASSIALE DA 1/4 LAMBDA"),
                      tr("SIMMETRIZZATORE RAPPORTO 1 : 1    CAVO DI DISCESA E ANTENNA DEVONO AVERE LA "
                                     "STESSA IMPEDENZA"),
                      Sections::TwoQuarters)
{
}

} // namespace zf

ZF_REGISTER_WINDOW(frmbaluncoax1quarto)

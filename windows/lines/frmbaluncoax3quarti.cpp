/*
 * Registers the quarter and three-quarter coax balun, giving CoaxBalunWindow
 * Sections::QuarterAndThreeQuarters, which selects the looped drawing and a second length three
 * times the first.
 */
#include "windows/lines/frmbaluncoax3quarti.h"

#include "calc/windowregistry.h"

namespace zf {

frmbaluncoax3quarti::frmbaluncoax3quarti()
    : CoaxBalunWindow(tr("BALUN FORMATO DA SPEZZONI DI CAVO COASSIALE DA 1/4 E DA 3/4 LAMBDA"),
                      tr("SIMMETRIZZATORE RAPPORTO 1 : 1   CAVO DI DISCESA E ANTENNA DEVONO AVERE LA "
                                     "STESSA IMPEDENZAI"),
                      Sections::QuarterAndThreeQuarters)
{
}

} // namespace zf

ZF_REGISTER_WINDOW(frmbaluncoax3quarti)

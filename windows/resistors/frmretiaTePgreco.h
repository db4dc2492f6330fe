#pragma once

#include "windows/resistors/tpipadwindow.h"

namespace zf {

// The T and π pads for a wanted loss between two impedances.
class frmretiaTePgreco : public TPiPadWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmretiaTePgreco)

public:
    frmretiaTePgreco()
        : TPiPadWindow(tr("ATTENUATORI  E  ADATTATORI RESISTIVI"),
                       tr("DETERMINATI RAPPORTI DI IMPEDENZE DIVERSE POSSONO NON CONSENTIRE L'ATTENUAZIONE IMPOSTATA"), false)
    {
    }
};

} // namespace zf

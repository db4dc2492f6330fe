#pragma once

#include "windows/resistors/tpipadwindow.h"

namespace zf {

// The T and π pads for a wanted loss between two impedances.
class frmretiaTePgreco : public TPiPadWindow
{
public:
    frmretiaTePgreco()
        : TPiPadWindow(QStringLiteral("ATTENUATORI  E  ADATTATORI RESISTIVI"),
                       QStringLiteral("DETERMINATI RAPPORTI DI IMPEDENZE DIVERSE POSSONO NON CONSENTIRE L'ATTENUAZIONE IMPOSTATA"), false)
    {
    }
};

} // namespace zf

#pragma once

#include "windows/resistors/tpipadwindow.h"

namespace zf {

// The T and π pads for balanced lines: the series arms halved, one half in each line.
class frmretiaTePgrecobilanciate : public TPiPadWindow
{
public:
    frmretiaTePgrecobilanciate()
        : TPiPadWindow(QStringLiteral("ATTENUATORI  E  ADATTATORI  RESISTIVI  BILANCIATI"),
                       QStringLiteral("Quando le impedenze sono diverse, determinati valori di attenuazione non consentono il calcolo"), true)
    {
    }
};

} // namespace zf

#pragma once

#include "windows/resistors/tpipadwindow.h"

namespace zf {

// The T and π pads for balanced lines: the series arms halved, one half in each line.
class frmretiaTePgrecobilanciate : public TPiPadWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmretiaTePgrecobilanciate)

public:
    frmretiaTePgrecobilanciate()
        : TPiPadWindow(tr("ATTENUATORI  E  ADATTATORI  RESISTIVI  BILANCIATI"),
                       tr("Quando le impedenze sono diverse, determinati valori di attenuazione non consentono il calcolo"), true)
    {
    }
};

} // namespace zf

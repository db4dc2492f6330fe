#pragma once

#include "windows/resistors/lpadwindow.h"

namespace zf {

// The minimum-loss L pad between two impedances.
class frmretiadL : public LPadWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmretiadL)

public:
    frmretiadL() : LPadWindow(tr("RETI AD ELLE"), false) {}
};

} // namespace zf

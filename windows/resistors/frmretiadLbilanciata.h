#pragma once

#include "windows/resistors/lpadwindow.h"

namespace zf {

// The minimum-loss L pad for balanced lines: the series arm in halves, one in each line.
class frmretiadLbilanciata : public LPadWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmretiadLbilanciata)

public:
    frmretiadLbilanciata() : LPadWindow(tr("RETI AD ELLE   BILANCIATE"), true) {}
};

} // namespace zf

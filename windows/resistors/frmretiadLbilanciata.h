#pragma once

#include "windows/resistors/lpadwindow.h"

namespace zf {

// The minimum-loss L pad for balanced lines: the series arm in halves, one in each line.
class frmretiadLbilanciata : public LPadWindow
{
public:
    frmretiadLbilanciata() : LPadWindow(QStringLiteral("RETI AD ELLE   BILANCIATE"), true) {}
};

} // namespace zf

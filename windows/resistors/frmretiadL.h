#pragma once

#include "windows/resistors/lpadwindow.h"

namespace zf {

// The minimum-loss L pad between two impedances.
class frmretiadL : public LPadWindow
{
public:
    frmretiadL() : LPadWindow(QStringLiteral("RETI AD ELLE"), false) {}
};

} // namespace zf

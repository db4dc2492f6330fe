#pragma once

#include "windows/antennas/yagiwindow.h"

namespace zf {

// The 3-element Yagi: element lengths and spacings from the frequency.
class frmyagi3 : public YagiWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmyagi3)

public:
    frmyagi3();
};

} // namespace zf

#pragma once

#include "windows/antennas/yagiwindow.h"

namespace zf {

// The 3-element Yagi: element lengths and spacings from the frequency.
class frmyagi3 : public YagiWindow
{
public:
    frmyagi3();
};

} // namespace zf

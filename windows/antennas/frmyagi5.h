#pragma once

#include "windows/antennas/yagiwindow.h"

namespace zf {

// The 5-element Yagi: element lengths and spacings from the frequency.
class frmyagi5 : public YagiWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmyagi5)

public:
    frmyagi5();
};

} // namespace zf

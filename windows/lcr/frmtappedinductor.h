#pragma once

#include "windows/lcr/matchingtapped.h"

namespace zf {

// A parallel tank whose coil is tapped: the tap steps a resistance down.
class frmtappedinductor : public TappedWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmtappedinductor)

public:
    frmtappedinductor();

private:
    void showElements(const Tank &t) override;
};

} // namespace zf

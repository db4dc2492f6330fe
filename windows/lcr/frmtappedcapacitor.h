#pragma once

#include "windows/lcr/matchingtapped.h"

namespace zf {

// A parallel tank whose capacitor is split in two: the tap between them
// steps a resistance down.
class frmtappedcapacitor : public TappedWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmtappedcapacitor)

public:
    frmtappedcapacitor();

private:
    void showElements(const Tank &t) override;
};

} // namespace zf

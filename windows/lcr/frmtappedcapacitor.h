#pragma once

#include "windows/lcr/matchingtapped.h"

namespace zf {

// A parallel tank whose capacitor is split in two: the tap between them
// steps a resistance down.
class frmtappedcapacitor : public TappedWindow
{
public:
    frmtappedcapacitor();

private:
    void showElements(const Tank &t) override;
};

} // namespace zf

#pragma once

#include "windows/lcr/notchfilter.h"

namespace zf {

// The constant-k band-stop for intermediate frequencies, in T and pi form,
// with its values on both drawings.
class frmnotchaf : public NotchFilterWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmnotchaf)

public:
    frmnotchaf();

private:
    void calculate() override;
};

} // namespace zf

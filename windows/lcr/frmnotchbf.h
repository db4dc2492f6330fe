#pragma once

#include "windows/lcr/notchfilter.h"

namespace zf {

// The constant-k LC band-stop for audio frequencies, in T and in pi form,
// between a lower and an upper frequency in hertz.
class frmnotchbf : public NotchFilterWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmnotchbf)

public:
    frmnotchbf();

private:
    void calculate() override;
};

} // namespace zf

#pragma once

#include "windows/antennas/shortradiator.h"

namespace zf {

// The approximate radiation resistance of a dipole shorter than half a wave.
class frmresradiazione : public ShortRadiatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmresradiazione)

public:
    frmresradiazione();

private:
    void calculate() override;
};

} // namespace zf

#pragma once

#include "windows/antennas/shortradiator.h"

namespace zf {

// The approximate radiation resistance of a whip up to a quarter wave.
class frmresradiazionestilo : public ShortRadiatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmresradiazionestilo)

public:
    frmresradiazionestilo();

private:
    void calculate() override;
};

} // namespace zf

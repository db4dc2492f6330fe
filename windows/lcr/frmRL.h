#pragma once

#include "windows/lcr/seriesparallel.h"

namespace zf {

// A resistor and a coil in series and in parallel at one frequency: both
// impedances and phase angles.
class frmRL : public ImpedancePairWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmRL)

public:
    frmRL();

private:
    void calculate() override;

    QLineEdit *txtr, *txtl;
};

} // namespace zf

#pragma once

#include "windows/lcr/seriesparallel.h"

namespace zf {

// A resistor and a capacitor in series and in parallel at one frequency:
// both impedances and phase angles.
class frmRC : public ImpedancePairWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmRC)

public:
    frmRC();

private:
    void calculate() override;

    QLineEdit *txtr, *txtC;
};

} // namespace zf

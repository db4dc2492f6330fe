#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The 5/8-wave vertical for three bands: radiator, radials and base coil as
// built, band by band.
class frmantenna58 : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmantenna58)

public:
    frmantenna58();

private:
    void optionClick(int index);

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLabel *lblaltezza, *lblradiale, *lblcarico;
    QLabel *lblradiatore, *lblradiali, *lblbobina;
    QPushButton *cmdesci;
};

} // namespace zf

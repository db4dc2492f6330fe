#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Gain and beamwidth of a dish from its diameter and the frequency.
class frmparaboliche : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmparaboliche)

public:
    frmparaboliche();

private:
    void calculate();

    QLineEdit *txtfrequenza, *txtdiametro;
    QLabel *lblguadagno, *lblgradi;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf

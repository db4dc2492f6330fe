#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The focal distance of a circular dish from its diameter and depth.
class frmfuoco : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmfuoco)

public:
    frmfuoco();

private:
    void calculate();

    QLineEdit *txtdiametro, *txtprofondita;
    QLabel *lblf, *lblfuoco;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf

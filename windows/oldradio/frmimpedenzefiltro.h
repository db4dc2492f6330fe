#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Smoothing choke of a valve power supply from its inductance, current and air gap.
class frmimpedenzefiltro : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmimpedenzefiltro)

public:
    frmimpedenzefiltro();

private:
    void calculate();

    QLineEdit *txthenry, *txtcorrente, *txttraferro;
    QLabel *lbld, *lblsezione, *lbln, *lblsa;
    QPushButton *cmdcalcola, *cmdchiamatabella, *cdmesci;
};

} // namespace zf

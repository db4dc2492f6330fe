#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Wavelength, frequency, angular frequency and period of an alternating
// quantity: one of them known gives the other three.
class frmcorralternata : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmcorralternata)

public:
    frmcorralternata();

private:
    void optionClick(int index);
    void calculate();

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLabel *lblselezione;
    QLineEdit *txtinput;
    QLabel *lbloutput1, *lbloutput2, *lbloutput3;
    QPushButton *cmdcalcola, *cdmesci;
};

} // namespace zf

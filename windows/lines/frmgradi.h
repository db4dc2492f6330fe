#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A physical length of antenna to electrical degrees (and radians), and back.
class frmgradi : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmgradi)

public:
    frmgradi();

private:
    void optionClick(int index);
    void calculate();

    OptionGroup *Option1;
    QLabel *lblinput;
    QLineEdit *txtinput, *txtfrequenza;
    QGroupBox *Frame2;
    QLabel *lbloutput, *lblradianti;
};

} // namespace zf

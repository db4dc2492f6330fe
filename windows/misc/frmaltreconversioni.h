#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Imperial winding and wire quantities to metric ones, while the user types.
class frmaltreconversioni : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmaltreconversioni)

public:
    frmaltreconversioni();

private:
    void optionClick();
    void recompute();

    OptionGroup *Option1;
    QLabel *lblinput, *lbloutput, *lblrisultato;
    QLineEdit *txtinput;
    QPushButton *cmdesci;
    double m_factor = 0;
};

} // namespace zf

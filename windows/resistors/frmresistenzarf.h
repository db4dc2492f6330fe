#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Skin depth and RF resistance of a straight copper or aluminium conductor.
class frmresistenzarf : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmresistenzarf)

public:
    frmresistenzarf();

private:
    void calculate();

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLineEdit *txtdiametro, *txtlunghezza, *txtfrequenza;
    QLabel *lblohm, *lbldelta;
    QPushButton *cmdcalcola, *cmnesci;
};

} // namespace zf

#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

class Drawing;

// The capacitance to ground of a vertical, standing on the ground or raised.
class frmcapantvert : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmcapantvert)

public:
    frmcapantvert();

private:
    void optionClick(int index);
    void calculate();

    OptionGroup *Option1;
    QLineEdit *txtlunghezza, *txtdiametro, *txtdistanza;
    QLabel *lbldistanza, *lblcapacita;
    Drawing *drwantenna;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf

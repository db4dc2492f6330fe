#pragma once

#include "calc/calculatorwindow.h"

class QGroupBox;

namespace zf {

// How much to lengthen or shorten a finished antenna that resonates on
// another frequency than the one wanted.
class frmridimensiona : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmridimensiona)

public:
    frmridimensiona();

private:
    void optionClick(int index);
    void calculate();

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLabel *Label1, *Label2;
    QLineEdit *txtoldlunghezza, *txtoldf, *txtnewf;
    QLabel *lblnewlunghezza, *lblridimensiona;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf

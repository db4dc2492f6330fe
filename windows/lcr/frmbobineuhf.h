#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A straight conductor parallel to a ground plane and tied to it at one end,
// the inductor of VHF and UHF circuits.
class frmbobineuhf : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmbobineuhf)

public:
    frmbobineuhf();

private:
    void calculate();

    QGroupBox *Frame1;
    QLineEdit *txtdiametro, *txtlunghezza, *txtdistanza;
    QLabel *lbllunghezza, *lbldistanza, *lblinduttanza;
    QPushButton *ccmdcalcola, *cmdesci;
};

} // namespace zf

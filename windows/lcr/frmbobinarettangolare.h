#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The inductance and the wire of a multilayer coil wound on a rectangular core.
class frmbobinarettangolare : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmbobinarettangolare)

public:
    frmbobinarettangolare();

private:
    void calculate();

    QLineEdit *txtspire, *txtaltezza, *txtlarghezza, *txtspessore, *txtlunghezza;
    Drawing *drwnucleo;
    QGroupBox *Frame1;
    QLabel *lblinduttanza, *lblsezionefilo, *lbllunghezzafilo, *lblresistenza, *lblspirestrato, *lblnrstrati;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf

#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Energy stored in a charged electrolytic capacitor, with a warning when it is dangerous.
class frmenergiapotenziale : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmenergiapotenziale)

public:
    frmenergiapotenziale();

private:
    void calculate();

    QLineEdit *txttensione, *txtcapacita;
    QLabel *lbloutput, *lblavviso;
};

} // namespace zf

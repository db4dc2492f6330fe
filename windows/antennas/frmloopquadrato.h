#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A single-element quad: side, perimeter and the quarter-wave 75 Ohm section
// that matches it to a 50 Ohm line.
class frmloopquadrato : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmloopquadrato)

public:
    frmloopquadrato();

private:
    void recompute();

    QLineEdit *txtfrequenza;
    QLabel *lbllato, *lblperimetro, *lblout066, *lblout08, *Label2, *Label3, *Label4;
    QPushButton *cmdadattatori, *cmdesci;
};

} // namespace zf

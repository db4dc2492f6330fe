#pragma once

#include "calc/calculatorwindow.h"

class QGroupBox;

namespace zf {

// The constant-k band-pass between two cut-off frequencies, in pi and T form
// with its values on both drawings, its centre, bandwidth and Q; the sheet
// can be printed.
class frmpassabandakcostante : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmpassabandakcostante)

public:
    frmpassabandakcostante();

private:
    void calculate();

    QLineEdit *txtimpedenza, *txtf1, *txtf2;
    // Pi form.
    QLabel *lblzin, *lblzout, *lblc1, *lbll1, *lblc2a, *lblc2b, *lbll2a;
    // T form.
    QLabel *lblzin2, *lblzout2, *lblc1a, *lblc1b, *lbll1a, *lblc2, *lbll2;
    QGroupBox *Frame1;
    QLabel *lblfc, *lblbw, *lblq, *lblfattoreq;
    QPushButton *cmdcalcola, *cmdchiamabobine, *Command1, *cmdchiudi;
};

} // namespace zf

#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Line-of-sight range in VHF and UHF from the antenna's height, while the user types.
class frmondadiretta : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmondadiretta)

public:
    frmondadiretta();

private:
    void recompute();

    QLineEdit *txtaltezza;
    QLabel *lbldistanza;
    QPushButton *cmdesci;
};

} // namespace zf

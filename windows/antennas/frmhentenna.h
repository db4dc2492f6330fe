#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The HEN loop: an upright rectangle fed on a horizontal bar that slides to tune it.
class frmhentenna : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmhentenna)

public:
    frmhentenna();

private:
    void recompute();

    QLineEdit *txtfrequenza;
    QLabel *lbllarghezza, *lblaltezza, *lblaccordo;
    QPushButton *cmdchiudi;
};

} // namespace zf

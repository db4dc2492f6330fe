#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Output voltage and minimum capacitors of a voltage doubler.
class frmduplicatori : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmduplicatori)

public:
    frmduplicatori();

private:
    void calculate();

    QLineEdit *txtvolt, *txtassorbimento, *txtfrequenza;
    QLabel *lblvcc, *lblcap;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf

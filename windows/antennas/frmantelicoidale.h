#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// An axial-mode helical antenna: its reflector, coil and spacing for a
// number of turns, with beamwidth and gain.
class frmantelicoidale : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmantelicoidale)

public:
    frmantelicoidale();

private:
    void calculate();

    QLineEdit *txtfrequenza, *txtspire;
    QLabel *lbllambda, *lbldd, *lblds, *lblsp, *lbllobo, *lblguadagno;
    QLabel *lbldd1, *lblds1, *lblsp1, *lbl1;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf

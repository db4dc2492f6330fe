#pragma once

#include "calc/calculatorwindow.h"

class QGroupBox;

namespace zf {

// A two-element quad fed by a gamma match: the sides, the spacing and the
// gamma's rod, capacitor and reflector stub.
class frmquad2elementi : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmquad2elementi)

public:
    frmquad2elementi();

private:
    void recompute();

    QLineEdit *txtfrequenza;
    QLabel *lbllradiatore, *lbllriflettore, *lbls;
    QGroupBox *Frame1;
    QLabel *lbllunghezza, *lbldistanza, *lblpf, *lblcavo, *lbldiametri, *lblstub;
    QPushButton *cmdesci;
};

} // namespace zf

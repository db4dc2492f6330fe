#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A can feed for a dish: the can's size and where its probe stands.
class frmbarattolo : public CalculatorWindow
{
public:
    frmbarattolo();

private:
    void calculate();

    QLineEdit *txtfrequenza;
    QLabel *lbldiametro, *lblprofondita, *lbls, *lblh;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf

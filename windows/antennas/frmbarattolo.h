#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A can feed for a dish: the can's size and where its probe stands.
class frmbarattolo : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmbarattolo)

public:
    frmbarattolo();

private:
    void calculate();

    QLineEdit *txtfrequenza;
    QLabel *lbldiametro, *lblprofondita, *lbls, *lblh;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf

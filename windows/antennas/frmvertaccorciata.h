#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A vertical shortened by a loading coil part way up: the coil's inductance,
// the length in degrees and the radiation resistance.
class frmvertaccorciata : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmvertaccorciata)

public:
    frmvertaccorciata();

private:
    void compute();
    void reject();

    QLineEdit *txtlunghezza, *txtdistanza, *txtdiametro, *txtfrequenza;
    QLabel *lblinduttanza, *lblgradi, *lblRR;
    QLabel *lblind, *lbldist, *lbllung, *lblradiali;
    QPushButton *cmdcalcola, *cmdchiamabobine, *cmdesci;
};

} // namespace zf

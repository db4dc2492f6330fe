#pragma once

#include "windows/lcr/coilwindow.h"

namespace zf {

// The self-capacitance of a single-layer air-core coil by Medhurst's formula,
// its inductance by Wheeler's, and its self-resonance as a helical line.
class frmautorisonanza : public CoilWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmautorisonanza)

public:
    frmautorisonanza();

private:
    void calculate();

    QLineEdit *txtnr, *txtdiametro, *txtlunghezza;
    QGroupBox *Frame1;
    QLabel *lblinduttanza, *lbllunghezzafilo, *lblcp, *lblf;
    QLabel *lbll, *lbld;
    QPushButton *cmdcalcola, *cmdesci, *cmdchiamaawg;
    CoilLoss m_loss;
};

} // namespace zf

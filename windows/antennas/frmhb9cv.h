#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The HB9CV two-element phased beam: element lengths, their distance, the
// points where the phasing line is tapped, and the feed capacitor, while the
// user types the frequency.
class frmhb9cv : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmhb9cv)

public:
    frmhb9cv();

private:
    void recompute();

    QLineEdit *txtfrequenza;
    QLabel *lblriflettore, *lblradiatore, *lbldistanza, *lblfeedpoint, *lblphasingpoint, *lblc;
    QPushButton *cmdesci;
};

} // namespace zf

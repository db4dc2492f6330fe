#pragma once

#include "calc/calculatorwindow.h"

class QGroupBox;

namespace zf {

// A monoband rectangular loop, a wavelength round, fed in the middle of a
// long side through a quarter wave of 75 Ohm cable.
class frmlooprettangolare : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmlooprettangolare)

public:
    frmlooprettangolare();

private:
    void optionClick(int index);
    void recompute();

    OptionGroup *Option1;
    QLineEdit *txtfrequenza;
    QLabel *lblper, *lbll, *lblh, *lbladatt, *lblimp;
    QPushButton *cmdesci;
    double m_velocity = 0.66;
};

} // namespace zf

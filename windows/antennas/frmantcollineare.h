#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A vertical collinear of coaxial cable sections: the lengths in air and of
// cable from the frequency and the cable's velocity factor.
class frmantcollineare : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmantcollineare)

public:
    frmantcollineare();

private:
    void optionClick(int index);
    void recompute();

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLineEdit *txtfrequenza;
    QLabel *lbla, *lblb, *lblc, *lbld, *lble, *lbldiscesa, *lblhelp;
    QPushButton *cmdesci;

    float m_velocity = 0;  // single precision
};

} // namespace zf

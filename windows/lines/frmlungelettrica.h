#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The electrical half-wave lengths of a coaxial cable at a frequency, where
// an SWR meter reads as at the antenna's feed point.
class frmlungelettrica : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmlungelettrica)

public:
    frmlungelettrica();

private:
    void optionClick();
    void recompute();

    OptionGroup *Option1;
    QLineEdit *txtinput;
    QGroupBox *Frame2;
    QLabel *lbllungmetri, *lbllungelettrici, *lbltrattidilinea, *lbltrattidilinea1, *lbltrattidilinea2;
};

} // namespace zf

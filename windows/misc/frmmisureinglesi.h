#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Lengths between metric and imperial units, while the user types.
class frmmisureinglesi : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmmisureinglesi)

public:
    frmmisureinglesi();

private:
    void fromClick(int index);
    void toClick();
    void recompute();

    OptionGroup *Option1, *Option2;
    QLabel *lblinput, *lbloutput;
    QLineEdit *txtinput;
    QPushButton *cmdaltreconversioni, *cmdesci;
};

} // namespace zf

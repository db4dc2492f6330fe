#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// A 78xx regulator raised above its nominal voltage by a divider on its
// common pin; the two windows differ only in the current they assume through R1.
class Regulator78xxWindow : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(Regulator78xxWindow)

protected:
    // `dividerCurrent` through R1 in ampere.
    Regulator78xxWindow(QSize clientTwips, double dividerCurrent, const QString &extraNote = {});

private:
    void optionClick(int index);
    void calculate();

    double m_dividerCurrent;
    float m_Vn = 0;  // nominal voltage, single precision
    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLineEdit *txtvu;
    QLabel *lbl78xx, *lblr1, *lblr2, *lblvin, *lblvout, *Label7;
    QPushButton *cmdcalcola, *cmdesci;
};

} // namespace zf

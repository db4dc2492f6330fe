#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// Decibels to voltage and power ratios and back, with a worked example.
class frmdB : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmdB)

public:
    frmdB();

private:
    void optionClick(int index);
    void inputEdited();
    void calculate();
    void example();

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLabel *lblinput1, *lblinput2, *lbloutput1, *lblout1, *lbloutput2, *lblout2, *lblvariazione;
    QLineEdit *txtinput1, *txtinput2;
    QPushButton *cmdcalcola, *cmdesci;
    QWidget *exampleArea;
    QLabel *lbldbesempio, *Label9, *Label10;
    QLineEdit *txtvoltesempio;
    // The voltage ratio as shown by the last dB calculation; empty when none
    // belongs to the inputs on screen.
    QString m_ratio;
};

} // namespace zf

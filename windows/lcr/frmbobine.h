#pragma once

#include "windows/lcr/coilwindow.h"

namespace zf {

// Single-layer air-core HF coils by Wheeler's formula: turns from the
// inductance, or the inductance from the turns, on a given former.
class frmbobine : public CoilWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmbobine)

public:
    frmbobine();

private:
    void optionClick(int index);
    void calculate();

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLabel *lblinput, *lbldiametro, *lbllunghezza;
    QLineEdit *txtinput, *txtdiametro, *txtlunghezza;
    QPushButton *cmdcalcola, *cmdesci, *cmdchiamaawg, *cmdaprevhf;
    QLabel *lbloutput, *lbllunghezzafilo, *lblautorisonanza;
    QLabel *lbll, *lbld;
    CoilLoss m_loss;
};

} // namespace zf

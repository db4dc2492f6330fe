#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

class Drawing;

// The small transmitting loop: from its shape and size, the conductor, the
// frequency and the power, its resistances, efficiency, tuning, Q and bandwidth.
class frmloop : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmloop)

public:
    frmloop();

private:
    void calculate();
    void print();
    void paintLoop(QPainter &p) const;

    QGroupBox *fraInserimento, *fraforma;
    OptionGroup *Option1;
    QLineEdit *txtdiametro, *txtsezione, *txtmhz, *txtwatt;
    QLabel *lbldiametro;
    QLabel *lbllunghezza, *lblRR, *lblRL, *lblE, *lblL, *lblXL, *lblCT, *lblCC, *lblQ, *lblDF, *lblVC, *lblVCpicco, *lblDB, *lblCD;
    QLabel *lblfantasma, *lblarea, *lblpiedi, *Label3, *lblpollici, *Label5, *lbldata;
    Drawing *drwloop;
    QPushButton *cmdcalcola, *cmdinfo, *cmdcondensatore, *cmdstampa, *cmdExit;
};

} // namespace zf

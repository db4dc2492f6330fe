#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

class Drawing;

// The EH antenna in its STAR version: the cylinders, the tuning and phasing
// coils and the efficiency, from the cylinders' size and the tuning coil's wire.
class frmEHstar : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmEHstar)

public:
    frmEHstar();

private:
    void calculate();

    QLineEdit *txtfrequenza, *txtdiametro, *txtratio, *txtsezfilo, *txtspaziatura, *txtdiametrobobina;
    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5;
    QLabel *lbllunghezza, *lbldistanza, *lblxc, *lblc, *lblctot;
    QLabel *lbluHtuning, *lblspiretuning, *lbllungbobina, *lbllungfilo, *lblresperdita;
    QLabel *lblphasingcoil, *lblefficienza, *lbllarghbanda;
    QLabel *lbll, *lbll2, *lbld, *lbldd;
    QLabel *lblfantasma, *Label5, *Label11;
    QPushButton *cmdcalcola, *cmdstampa, *cmdawg, *cmdesci;
};

} // namespace zf

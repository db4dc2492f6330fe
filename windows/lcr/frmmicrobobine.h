#pragma once

#include "windows/lcr/coilwindow.h"

#include <QFont>
#include <QPalette>

namespace zf {

// Small spaced single-layer air-core coils for VHF: turns from the inductance,
// or the inductance from the turns, as a current sheet corrected for round wire.
class frmmicrobobine : public CoilWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmmicrobobine)

public:
    frmmicrobobine();

private:
    void optionClick(int index);
    void resetLegends();
    void calculate();

    QGroupBox *Frame1;
    OptionGroup *Option1;
    QLabel *lblinput, *lbldiametro, *lbllunghezza, *lblspazio;
    QLineEdit *txtinput, *txtdiametrobobina, *txtdiametrofilo, *txtspazio;
    QPushButton *cmdcalcola, *cmdesci, *cmdchiamaawg, *cmdaprebobineHF;
    QLabel *lbloutput, *lbllungbobina, *lbllunghezzafilo, *lblresistenza, *lblautorisonanza;
    QLabel *lbls, *lbld;
    // The legends' own look, which they take back with their letters.
    QFont m_legendFont;
    QPalette m_legendPalette;
    // The wire's share of the pitch, as drawn.
    double m_wireShare = 0.5;
    // The turns drawn: those of the coil, as many as the drawing can show.
    int m_turnsDrawn = 5;
    CoilLoss m_loss;
};

} // namespace zf

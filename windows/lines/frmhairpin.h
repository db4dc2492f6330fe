#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// The hairpin match of a driven element insulated from the boom: the
// reactance the hairpin needs, its impedance and its length.
class frmhairpin : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(frmhairpin)

public:
    frmhairpin();
    std::optional<Circuit> circuit() const override;

private:
    void calculate();
    // Inputs that give no hairpin: no result stays, the drawing names its parts again.
    void invalidData(QWidget *focus);

    // The dipole's resistance and the cable's (Ω) and the frequency (MHz) of the hairpin shown.
    double m_dipoleOhm = 0, m_cableOhm = 0, m_frequency = 0;
    QLineEdit *txtfrequenza, *txtRA, *txtRS, *txtdistanza, *txtdiametro;
    QLabel *lbld, *lbls, *lbllung;
    QGroupBox *Frame1;
    QLabel *lblxl, *lblz, *lbllunghezza;
};

} // namespace zf

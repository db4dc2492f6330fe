#pragma once

#include "calc/calculatorwindow.h"

namespace zf {

// What the tapped-capacitor and tapped-inductor windows share: one layout,
// the tank drawn with the divider that is tapped, the checks and the tank
// found from Q, the frequency and the input resistance.
class TappedWindow : public CalculatorWindow
{
public:
    std::optional<Circuit> circuit() const override;

protected:
    enum class Divider { Capacitors, Coils };
    struct Design {
        QString caption;
        QString promptQ;
        Divider divider;
        // The legends that the elements' values overwrite: the tank element,
        // then the upper and lower halves of the divider.
        Id tank, upper, lower;
    };
    explicit TappedWindow(const Design &design);

    // The inputs and what both windows find from them first.
    struct Tank {
        double Rin, Rout, f, Q;
        double B;   // bandwidth, MHz
        double Ct;  // µF
        double Lt;  // µH
        double N, Qp;
    };
    // The loaded Q seen from the tap when Qp is below 10; a ratio Rin / Rout
    // too large for Q leaves no such network, which is a fault.
    static double tapQ(const Tank &t);

    QLabel *lblz1, *lblz2;
    QLabel *tankLegend, *upperLegend, *lowerLegend;

private:
    bool m_coilsTapped = false;
    double m_frequency = 0;  // MHz, of the circuit shown
    void calculate();
    // Writes the element legends from the tank; a fault leaves them empty.
    virtual void showElements(const Tank &t) = 0;

    QLineEdit *txtq, *txtfrequenza, *txtin, *txtout;
    QPushButton *cmdcalcola, *cmdesci, *cmdchiamabobine;
};

} // namespace zf

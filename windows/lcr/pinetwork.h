#pragma once

#include "calc/calculatorwindow.h"

#include <optional>

namespace zf {

namespace pinetwork {

// The lowest loaded Q at which a π network matches Rin down to Rout (Rin > Rout);
// a fault where there is none (a negative resistance).
double minimumQ(double Rin, double Rout);

// The reactances of a π network matching Rin down to Rout with loaded Q above
// the minimum: the input and output capacitors' and the coil's, in ohms.
struct Reactances {
    double input, output, coil;
};
Reactances reactances(double Rin, double Rout, double Q);

// A π network as the windows give it: what it is asked for (the resistances in
// ohms, the loaded Q, the frequency in MHz) and its parts, the input and
// output capacitors C1 and C2 in pF and the coil L in µH.
struct Network {
    double Rin, Rout, Q, f;
    double C1, C2, L;
};
Network design(double Rin, double Rout, double Q, double f);

} // namespace pinetwork

// What the π network windows share: the four inputs read, checked and turned
// into the network.
class PiNetworkWindow : public CalculatorWindow
{
protected:
    using CalculatorWindow::CalculatorWindow;

    // Reads the input and output resistances, the loaded Q and the frequency
    // and designs the network; nothing, after the message and with the focus
    // on the field at fault, when they give none.
    std::optional<pinetwork::Network> readNetwork(QLineEdit *input, QLineEdit *output, QLineEdit *q,
                                                  QLineEdit *frequency);
};

} // namespace zf

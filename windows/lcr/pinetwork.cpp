/*
 * Designs a π matching network from Rin, Rout, loaded Q and frequency. minimumQ bounds Q,
 * reactances gives the three reactances in ohms, and design turns them into C1 and C2 in pF and L
 * in µH; readNetwork reads and checks the four fields before calling design.
 */
#include "windows/lcr/pinetwork.h"

#include "calc/numbers.h"

#include <QCoreApplication>
#include <cmath>

namespace zf {

namespace pinetwork {

double minimumQ(double Rin, double Rout) { return std::sqrt(positive(Rin / Rout - 1)); }

Reactances reactances(double Rin, double Rout, double Q)
{
    Reactances x;
    x.input = Rin / Q;
    x.output = Rout / std::sqrt(positive((Q * Q + 1) * Rout / Rin - 1));
    // Example: Rin 200, Rout 50 and Q 2 give an input of 100, an output of 50/√0.25 = 100 and a
    // coil of (2 + 0.5)·200/5 = 100 Ω.
    x.coil = (Q + Rout / x.output) * Rin / (Q * Q + 1);
    return x;
}

Network design(double Rin, double Rout, double Q, double f)
{
    const Reactances x = reactances(Rin, Rout, Q);
    // 159000/(X·f) approximates 1/(2πfX) in pF for f in MHz, and X/(2πf) is in µH. At 10 MHz the
    // 100 Ω example gives 159 pF for each capacitor and L ≈ 1.59 µH.
    return {Rin, Rout, Q, f, 159000 / (x.input * f), 159000 / (x.output * f), x.coil / (6.28318 * f)};
}

} // namespace pinetwork

std::optional<pinetwork::Network> PiNetworkWindow::readNetwork(QLineEdit *input, QLineEdit *output, QLineEdit *q,
                                                               QLineEdit *frequency)
{
    const double Rin = read(input), Rout = read(output), Q = read(q), f = read(frequency);
    if (!dataPresent({f, Q, Rout, Rin}, MissingRule::NonPositive, input))
        return std::nullopt;
    if (Rin <= Rout) {
        message(invalidDataMessage(
            QCoreApplication::translate("pinetwork", "IMPEDENZA INPUT SEMPRE > IMPEDENZA OUT")), input);
        return std::nullopt;
    }
    // At the minimum Q itself the output capacitor's reactance has no finite value.
    if (Q <= pinetwork::minimumQ(Rin, Rout)) {
        message(invalidDataMessage(QCoreApplication::translate("pinetwork", "FATTORE DI MERITO Q TROPPO BASSO")), q);
        return std::nullopt;
    }
    return pinetwork::design(Rin, Rout, Q, f);
}

} // namespace zf

#include "windows/lcr/pinetwork.h"

#include "calc/numbers.h"

#include <cmath>

namespace zf::pinetwork {

double minimumQ(double Rin, double Rout) { return std::sqrt(positive(Rin / Rout - 1)); }

Reactances reactances(double Rin, double Rout, double Q)
{
    Reactances x;
    x.input = Rin / Q;
    x.output = Rout / std::sqrt(positive((Q * Q + 1) * Rout / Rin - 1));
    x.coil = (Q + Rout / x.output) * Rin / (Q * Q + 1);
    return x;
}

} // namespace zf::pinetwork

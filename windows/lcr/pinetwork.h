#pragma once

namespace zf::pinetwork {

// The lowest loaded Q at which a π network matches Rin down to Rout (Rin > Rout);
// a fault where there is none (a negative resistance).
double minimumQ(double Rin, double Rout);

// The reactances of a π network matching Rin down to Rout with loaded Q above
// the minimum: the input and output capacitors' and the coil's, in ohms.
struct Reactances {
    double input, output, coil;
};
Reactances reactances(double Rin, double Rout, double Q);

} // namespace zf::pinetwork

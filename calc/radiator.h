#pragma once

namespace zf::radiator {

// Physics of thin straight radiators, shared by the antenna and capacitor windows.

// The capacitance in pF of a vertical conductor `metres` long to the earth
// below it: 24.2 pF per metre (2πε0 per decade) over the decimal logarithm of
// `logArgument`, the ratio of its length to its thickness that each window
// gives for its own position of the conductor.
double verticalCapacitance(double metres, double logArgument);

// The radiation resistance in Ohm of a thin monopole `heightMetres` high over
// a perfect ground at `mhz`, with a sinusoidal current along it, referred to
// the current at its base (where the feed is). Infinite where the base is a
// current node (a half wave and its multiples). A fault for a height that is
// not positive or longer than a thousand wavelengths.
double monopoleRadiationResistance(double heightMetres, double mhz);

// The same for a centre-fed dipole `lengthMetres` long: twice the monopole of
// half its length.
double dipoleRadiationResistance(double lengthMetres, double mhz);

} // namespace zf::radiator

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

// The radiation resistance in Ohm of a monopole `heightMetres` high over a
// perfect ground at `mhz`, short against a quarter wave and loaded by a coil
// `coilMetres` above its base: the current is taken as uniform from the base to
// the coil and falling linearly to zero above it, so the radiator's effective
// height is (height + coil) / 2 and R = 160 π² (effective height / λ)². From
// 40 π² (h / λ)², the coil at the base, to 160 π² (h / λ)², the coil at the top.
// A fault for a height that is not positive or a coil outside the radiator.
double loadedMonopoleRadiationResistance(double heightMetres, double coilMetres, double mhz);

// The same for a centre-fed dipole `lengthMetres` long: twice the monopole of
// half its length.
double dipoleRadiationResistance(double lengthMetres, double mhz);

} // namespace zf::radiator

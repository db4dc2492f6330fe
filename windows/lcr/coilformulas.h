#pragma once

namespace zf::coil {

// Nagaoka's coefficient of a current sheet of `diameter` and `length` (any one
// unit): the factor by which its end effects lower the long-solenoid inductance.
double nagaokaCoefficient(double diameter, double length);

// Rosa's mutual-inductance correction H of a coil of round wire, for `turns`
// of one or more (none below one turn, where no other turn couples).
double rosaMutualCorrection(double turns);

// A single-layer coil of round wire in µH: the current sheet of the turns'
// length (turns × pitch) less Rosa's correction for round wire (the wire's own
// correction G = 5/4 − ln(2 pitch / wire) and H). Lengths in millimetres;
// `meanDiameter` is measured at the wire centres.
double singleLayerInductance(double turns, double meanDiameter, double pitch, double wire);
// The same coil solved for the turns that give `microhenry`; a fault where no
// number of turns gives it.
double singleLayerTurnsFor(double microhenry, double meanDiameter, double pitch, double wire);

// A square planar spiral of `turns` between its inner and outer sides (mm),
// in µH: the current-sheet expression of Mohan, del Mar Hershenson, Boyd and
// Lee (IEEE J. Solid-State Circuits, 1999).
double squareSpiralInductance(double turns, double innerSide, double outerSide);

// A straight round wire of `length` and `radius` at `height` above a ground
// plane that carries the return current, in nH (lengths in mm): the wire's
// partial self-inductance less its mutual inductance with its image. At VHF
// and UHF the current flows on the wire's surface, so the wire counts as a
// thin tube, with no internal inductance: its self-inductance is the mutual
// inductance of two filaments one radius apart.
double wireOverGroundInductance(double length, double radius, double height);

// The radius of the circle whose area is that of the mean turn of a winding
// `thickness` deep on a rectangular core of sides `side1` and `side2`; the
// turn runs straight along the sides and round the corners.
double meanTurnEqualAreaRadius(double side1, double side2, double thickness);

// The first self-resonance of a free-standing single-layer coil, in MHz
// (lengths in mm, `meanDiameter` at the wire centres, `length` the winding's
// length, turns × pitch). The coil is a helical transmission line open at both
// ends, resonant where it is half a wavelength long. Along the axis the wave
// travels as on a sheath helix (Pierce's dispersion relation, with modified
// Bessel functions): slower than light by about the pitch over the turn's
// circumference, but faster where the turns are close to each other beside
// the wavelength. At each open end the field spreads beyond the winding, which
// lengthens the line by 0.65 over the radial decay constant plus a fifth of
// the radius in all: a correction fitted to NEC-2 runs of free helices of
// length 0.4 to 2.5 diameters, which it meets within 3 %.
double selfResonantFrequency(double turns, double meanDiameter, double length);

// Pierce's sheath-helix relation, (γa)² I0K0 / (I1K1) = (k a cot ψ)²: its
// left side at x = γa, which grows with x from zero (2x²(−ln(x/2) − 0.5772)
// near zero, x² far out), with its slope d ln/d ln x; and the x where it meets
// a right side, which must be positive and, as the functions overflow past
// x = 700, below about 4.9e5 (an arithmetic fault otherwise).
struct SheathHelixSide {
    double value, slope;
};
SheathHelixSide sheathHelixLeftSide(double x);
double sheathHelixRadialDecay(double rightSide);

// A straight round wire far from other conductors, in µH (lengths in mm):
// with the current spread evenly through the wire (direct current and low
// frequencies), 0.2 l (ln(2l/r) − 3/4) µH per metre; with the current on its
// surface (radio frequencies, where the skin depth is well below the radius),
// ln(2l/r) − 1.
double straightWireInductance(double length, double diameter);
double straightWireInductanceAtRadioFrequency(double length, double diameter);
// The frequency above which a copper wire of `diameter` (mm) carries its
// current within a tenth of its radius from the surface, in Hz: there the
// radio-frequency inductance holds.
double copperSurfaceCurrentFrequency(double diameter);

// The depth below a copper surface at which a current of `hertz` falls to 1/e
// of its value there, in mm: √(ρ / (π f µ0)), with annealed copper at 20 °C
// (1,7241e-8 Ω m), 0,0661 mm at 1 MHz.
double copperSkinDepth(double hertz);
// The resistance of a copper wire of `length` and `diameter` (mm) to direct
// current, in Ω.
double copperDcResistance(double length, double diameter);
// How many times its resistance to direct current a straight round copper
// wire of `diameter` (mm) has at `hertz`: the exact solution of the current
// in a round wire (Bessel functions of a complex argument), 1 at low
// frequencies, r / 2δ + 1/4 where the skin depth δ is well below the radius r.
double roundWireResistanceRatio(double diameter, double hertz);
// Medhurst's measured proximity factor of a single-layer solenoid: how many
// times the resistance of its wire, straightened out, at the same (high)
// frequency the coil's resistance is, from his table by the coil's length
// over its diameter (0 to 10; beyond them the nearest edge) and the pitch
// over the wire's diameter (1 for close turns, to 5, and 1 far apart);
// between the table's rows and columns, linearly in each. A pitch below the
// wire's diameter is a fault.
double medhurstProximityFactor(double lengthOverDiameter, double pitchOverWire);
// The series loss resistance of a single-layer coil of round copper wire at
// `hertz`, in Ω (lengths in mm, `meanDiameter` at the wire centres): the
// wire along the helix, with its skin effect, times Medhurst's proximity
// factor, by the winding's length from the outside of the first turn to the
// outside of the last, (turns − 1) × pitch + wire. His factors were measured with the current in a thin skin, so a
// wire only a few skin depths thick comes out somewhat too lossy.
double singleLayerLossResistance(double turns, double meanDiameter, double pitch, double wire, double hertz);

} // namespace zf::coil

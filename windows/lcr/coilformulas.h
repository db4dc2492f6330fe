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

} // namespace zf::coil

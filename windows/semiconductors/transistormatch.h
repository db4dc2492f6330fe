#pragma once

#include <optional>

namespace zf {

namespace transistormatch {

// The L network between a transistor and a line: the transistor side is a
// resistance R (ohm) in parallel with its capacitance Cx (pF), at F (MHz).
// The coil in series on the transistor side cancels Cx and, with the
// capacitor across the line, raises the resistance to the line's Z0, so that
// the line sees Z0 and the transistor sees R with its capacitance tuned out.
// The loaded Q is the one the ratio of the resistances sets, the lowest a
// network from the transistor to the line can have.
struct LMatch {
    double Rs, Xs;  // series equivalent of the transistor side, ohm (Xs < 0: capacitive)
    double Q;       // loaded Q
    double L;       // series coil, µH
    double Cline;   // capacitor across the line, pF
};

// Nothing when the transistor side's series resistance is not between zero
// and Z0: the L network that turns it up to Z0 does not exist.
std::optional<LMatch> design(double R, double Cx, double F, double Z0 = 50);

} // namespace transistormatch

} // namespace zf

#pragma once

namespace zf {

// The tuned circuit of the tuning windows: the capacitance in pF that tunes an
// inductance in µH to a frequency in MHz, or the other way round, by the
// tuning constant 25300 that these windows share.
double tuningPartner(double frequencyMHz, double known);

} // namespace zf

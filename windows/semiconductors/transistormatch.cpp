#include "windows/semiconductors/transistormatch.h"

#include <cmath>

namespace zf {

namespace transistormatch {

std::optional<LMatch> design(double R, double Cx, double F, double Z0)
{
    if (!(R > 0 && Cx >= 0 && F > 0 && Z0 > 0))
        return std::nullopt;
    const double omega = 2 * M_PI * F * 1e6;
    // R in parallel with Cx, as its series equivalent: R / (1 + jωCxR).
    const double RomegaC = R * omega * Cx * 1e-12;
    LMatch m;
    m.Rs = R / (1 + RomegaC * RomegaC);
    m.Xs = -m.Rs * RomegaC;
    if (!(m.Rs < Z0) || !std::isfinite(m.Rs))
        return std::nullopt;
    m.Q = std::sqrt(Z0 / m.Rs - 1);
    // The coil's reactance: Q · Rs to raise the resistance, plus what cancels Xs.
    const double XL = m.Q * m.Rs - m.Xs;
    const double Xline = Z0 / m.Q;
    m.L = XL / omega * 1e6;
    m.Cline = 1e12 / (omega * Xline);
    return m;
}

} // namespace transistormatch

} // namespace zf

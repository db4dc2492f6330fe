#pragma once

namespace zf {

// The time a wave takes along `metres` of a cable whose velocity factor is
// `velocityFactor`, in seconds: the delay of a section as a circuit's line.
inline double cableDelay(double metres, double velocityFactor)
{
    constexpr double kSpeedOfLight = 299792458;  // m/s
    return metres / (velocityFactor * kSpeedOfLight);
}

} // namespace zf

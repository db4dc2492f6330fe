#pragma once

#include <QString>

#include <array>

namespace zf {

// An output valve for a single-ended stage: its list entry (leading blank
// included), the optimum anode load in Ohm and the output power in W.
struct OutputValve {
    const char *name;
    int anodeLoad;
    double power;
};

inline constexpr int kOutputValveCount = 24;
const std::array<OutputValve, kOutputValveCount> &outputValves();

// The valve whose entry is exactly `name`; none for any other text.
const OutputValve *outputValve(const QString &name);

} // namespace zf

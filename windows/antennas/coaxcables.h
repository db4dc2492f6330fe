#pragma once

#include <QString>

#include <array>

namespace zf {

// One cable of the RG/U data sheet: its list entry and the eight texts shown
// for it, in the order of the sheet's value labels: impedance (Ohm),
// capacitance (pF/m), outer diameter (mm), loss at 100 and at 400 MHz
// (dB/100 m), maximum voltage (kV), maximum power at 100 MHz (W), velocity
// factor. They are texts as printed in the sheet, written with the decimal
// comma and shown in the regional format (inRegionalFormat); "ignota" marks an
// unknown value and " ?" an uncertain velocity factor.
struct CoaxCable {
    const char *entry;
    std::array<const char *, 8> values;
};

inline constexpr int kCoaxCableCount = 78;
const std::array<CoaxCable, kCoaxCableCount> &coaxCables();

// The cable whose entry is exactly `entry`; none for any other text.
const CoaxCable *coaxCable(const QString &entry);

} // namespace zf

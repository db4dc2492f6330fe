#pragma once

namespace zf {

namespace biasdivider {

// The base-emitter voltage of a silicon transistor conducting, volt: the one
// value of it both the base voltage shown and the divider use.
constexpr double kBaseEmitterVoltage = 0.7;

// The upper resistor of the base divider (ohm), from the supply Vcc to the
// base at Vbase (volt): it carries the current down the lower resistor R2
// (ohm) and the base current Ib (ampere).
double upperResistor(double Vcc, double Vbase, double R2, double Ib);

} // namespace biasdivider

} // namespace zf

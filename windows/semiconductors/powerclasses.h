#pragma once

#include <optional>
#include <vector>

namespace zf {

// A class of transistors by maximum power: the resistance and capacitance
// that a stage of that power is assumed to show at its collector.
struct PowerClass {
    double from, to;  // watt, both included
    double R;         // ohm
    double Cx;        // pF
};

// Listed from the highest power down, as the tables are written.
const std::vector<PowerClass> &oscillatorClasses();  // oscillator to preamplifier
const std::vector<PowerClass> &linearClasses();      // exciter to linear amplifier
const std::vector<PowerClass> &finalClasses();       // final stage to the cable (R unused)

// The class of power W: the first row from the top that holds it; a power
// between two rows takes the class above it; none outside the table.
std::optional<PowerClass> powerClassOf(const std::vector<PowerClass> &table, double W);

} // namespace zf

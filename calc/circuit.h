#pragma once

// A linear circuit between a source and a load, as a window that designs one
// knows it: its nodes, its parts with their values (taken from the window's
// results), the source and load impedances and the frequency or band it is
// designed for. The description is shared by the response (a small-signal AC
// analysis), the standard-parts choice, the resistors' dissipation and the
// SPICE netlist; it draws nothing.

#include <QString>

#include <complex>
#include <vector>

namespace zf {

struct CircuitPart {
    enum class Kind {
        Resistor,   // value in Ω
        Inductor,   // value in H
        Capacitor,  // value in F
        Line,       // a lossless line: value is its characteristic impedance in Ω, `delay` its delay in s
    };
    Kind kind = Kind::Resistor;
    QString name;   // as the window's results or drawing call it ("R1", "L2", "C3")
    int from = 0;   // nodes; 0 is the ground
    int to = 0;
    double value = 0;
    double delay = 0;       // a line's
    QString result;         // the object name of the result it comes from, if any
    double quality = 0;     // a coil's or capacitor's Q at `qualityFrequency`; 0 is lossless
    double qualityFrequency = 0;  // Hz; 0 for a coil's Q that holds at every frequency (a series ωL/Q)
    // A designed coil's: its loss resistance, that of its Q at `qualityFrequency`,
    // grows as the root of the frequency, as the skin effect makes it.
    bool lossGrowsWithSkinEffect = false;
};

struct Circuit {
    std::vector<CircuitPart> parts;
    // The source drives `input` against `inputReturn`; the load hangs between
    // `output` and `outputReturn` (both returns are the ground in an unbalanced circuit).
    int input = 1;
    int inputReturn = 0;
    int output = 2;
    int outputReturn = 0;
    std::complex<double> sourceImpedance{50, 0};  // Ω
    std::complex<double> loadImpedance{50, 0};    // Ω
    double designFrequency = 0;  // Hz; 0 for a circuit of resistors alone
    double bandFrom = 0;         // Hz; 0 and 0 for a decade each side of the design frequency
    bool isBandPass = false;     // a band-pass's band is [bandFrom, bandTo]
    double bandTo = 0;
    // The source and load a window chooses for a circuit that has none of its
    // own ("between a 50 Ω source and a 50 Ω load"); the netlist's title says it.
    QString assumed;
};

} // namespace zf

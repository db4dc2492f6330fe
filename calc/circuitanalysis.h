#pragma once

// The response of a circuit (circuit.h) by a small-signal AC analysis, and
// the power its resistors dissipate. The analysis itself lives in a module
// of its own (circuitmodule/), loaded at the first call, so that the program
// starts and opens its calculators without the linear algebra.

#include "calc/circuit.h"

#include <QString>

#include <complex>
#include <stdexcept>
#include <vector>

namespace zf {

// A source or load impedance at `frequency`: its resistance, with the
// reactance it has at the design frequency taken as that of a coil (positive)
// or a capacitor (negative), as the netlist writes it.
inline std::complex<double> impedanceAt(std::complex<double> atDesign, double designFrequency, double frequency)
{
    const double x = atDesign.imag();
    if (x == 0 || designFrequency <= 0)
        return atDesign;
    return {atDesign.real(), x > 0 ? x * frequency / designFrequency : x * designFrequency / frequency};
}

// The module cannot be loaded; what() gives the loader's reason with its path.
class CircuitModuleMissing : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct ResponsePoint {
    double frequency = 0;   // Hz
    std::complex<double> s21;  // transmission, power waves referred to the source and load impedances
    std::complex<double> s11;  // the input's reflection against the source impedance
    // What the arithmetic cannot tell from an exact value is that value: a
    // |S11| within 1e-12 of none is a perfect match (an infinite return loss,
    // an SWR of 1), an |S21| within 1e-12 of one is 0 dB, and an S21 whose
    // imaginary part is within 1e-12 of its size has a phase of 0 or 180°.
    double s21dB() const;      // 20·log10 |S21|
    double phaseDegrees() const;  // of S21, −180 … 180
    double returnLossDB() const;  // −20·log10 |S11|
    double swr() const;           // (1 + |S11|) / (1 − |S11|); infinite for a total reflection
};

// The response at each frequency (Hz).
std::vector<ResponsePoint> circuitResponse(const Circuit &circuit, const std::vector<double> &frequencies);

// The power (W) each part dissipates when the source offers `availablePower`
// (W), the power a matched load would take from it, at `frequency` (Hz; the
// design frequency where 0, or 1 kHz for a circuit of resistors alone), in
// the order of the circuit's parts; 0 for coils, capacitors and lines.
std::vector<double> partDissipation(const Circuit &circuit, double availablePower, double frequency = 0);

// The circuit with every coil that has no Q of its own given `quality`, the
// same at every frequency: a series resistance ωL/Q. A coil with its own Q
// keeps it; a quality that is not positive leaves the coils lossless.
Circuit withCoilQuality(Circuit circuit, double quality);

// `points` frequencies from `from` to `to` (both included), evenly spaced on
// a logarithmic scale, as a SPICE `.ac dec` sweep spaces them.
std::vector<double> logarithmicSweep(double from, double to, int points);

// The band a circuit's response is shown over: a band-pass's band, a decade
// each side of the design frequency, or 1 kHz to 1 GHz for a circuit of
// resistors alone.
std::pair<double, double> responseBand(const Circuit &circuit);

} // namespace zf

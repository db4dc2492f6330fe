#pragma once

// What the circuit module offers the program, which loads it as a plugin at
// the first response or dissipation asked for (calc/circuitanalysis.cpp), so
// that neither the start nor a calculator's opening loads the linear algebra.

#include "calc/circuit.h"

#include <QtPlugin>

#include <complex>
#include <vector>

namespace zf {

class CircuitModule
{
public:
    virtual ~CircuitModule() = default;
    // The node voltages (index 0 the ground, always 0) at each frequency (Hz)
    // for a source of 1 V (RMS) behind the source impedance; a balanced
    // source is two halves against the ground, as is a balanced load. NaN
    // where the circuit has no single solution.
    virtual std::vector<std::vector<std::complex<double>>> nodeVoltages(const Circuit &circuit,
                                                                        const std::vector<double> &frequencies) const = 0;
};

} // namespace zf

#define ZF_CIRCUIT_MODULE_IID "io.github.zefirante.CircuitModule/1"
Q_DECLARE_INTERFACE(zf::CircuitModule, ZF_CIRCUIT_MODULE_IID)

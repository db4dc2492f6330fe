#pragma once

#include "calc/calculatorwindow.h"
#include "calc/circuitdesign.h"

#include <optional>

namespace zf {

// An R-L-C circuit at resonance, R in ohm, L in µH, C in pF.
struct RlcResonance {
    double R, L, C;
    double f;         // MHz
    double XL;        // ohm
    double Qs, BWs;   // series: Q and bandwidth in kHz
    double Qp, BWp;   // parallel: Q and bandwidth in kHz
    double Zs, Zp;    // ohm
};
RlcResonance rlcResonance(double R, double L, double C);

// What the two windows on a resonant R-L-C circuit share: the three inputs,
// the series and parallel circuits drawn beside them, and the checks.
class RlcResonanceWindow : public CalculatorWindow, public DesignsSeveralCircuits
{
public:
    std::optional<Circuit> circuit() const override { return firstCircuit(); }
    // The series circuit between 50 Ω and the tank loosely coupled, at the
    // resonance shown.
    std::vector<NamedCircuit> namedCircuits() const override;

protected:
    using CalculatorWindow::CalculatorWindow;

    // txtC, txtL, txtR with their prompts, in this tab order; `r` is R's text at start.
    QLayout *declareInputs(const QString &r = {});
    // The series and the parallel circuit, with their names and legends.
    QLayout *declareCircuits();
    // Reads the inputs and checks them; nothing when a check stopped the calculation.
    std::optional<RlcResonance> readResonance();

    QLineEdit *txtC = nullptr, *txtL = nullptr, *txtR = nullptr;
    // The resonant frequency and the tank's impedance at resonance, as both windows show them.
    QLabel *lblfrequenza = nullptr, *lblzparallelo = nullptr;
};

} // namespace zf

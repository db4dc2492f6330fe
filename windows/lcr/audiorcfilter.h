#pragma once

#include "calc/calculatorwindow.h"

#include <initializer_list>

namespace zf {

// The RC cells for audio frequencies: the capacitor comes from a ladder of
// standard values by frequency band, the resistor matches its reactance.
namespace audiorc {

// The frequencies the ladder covers, in Hz.
inline constexpr double kLowest = 10, kHighest = 100000;

// The ladder's capacitor for a frequency within kLowest..kHighest, in pF.
double ladderPicofarad(double hertz);
// The resistance whose reactance equals that of `nanofarad` at `hertz`, in kΩ.
double resistanceKiloohm(double nanofarad, double hertz);

} // namespace audiorc

// The windows that size RC cells from the ladder for one frequency typed in
// `txtfrequenza`; every cell of a window gets the same R and C.
class AudioRcWindow : public CalculatorWindow
{
protected:
    using CalculatorWindow::CalculatorWindow;

    // Reads the frequency, brings it within the ladder (writing the limit back
    // into the field) and writes R and C into the element legends; a twin T
    // also names the legends of its shunt arms, which take R/2 and 2C.
    void calculateCells(QLineEdit *txtfrequenza, std::initializer_list<QLabel *> resistors,
                        std::initializer_list<QLabel *> capacitors, QLabel *halfResistor = nullptr,
                        QLabel *doubleCapacitor = nullptr);
};

} // namespace zf

#pragma once

#include "calc/calculatorwindow.h"
#include "calc/circuitdesign.h"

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

    // The cells between what they are meant to sit between: a source far
    // lower than R and a load far higher, taken as R/100 and 100·R, R the
    // resistance `resistor` shows, at the frequency worked out; its parts
    // still to add; none while it shows no value.
    std::optional<Circuit> drivenCircuit(const QLabel *resistor) const;

private:
    double m_frequency = 0;  // Hz, of the cells shown
};

} // namespace zf

/*
 * Picks a standard capacitor for the typed frequency from a ladder of bands and the resistor whose
 * reactance matches it, then writes both into a window's cell legends. calculateCells also keeps
 * the frequency it worked out in m_frequency, and drivenCircuit refuses to build a circuit until
 * that is above zero, so it only yields one after a calculation has run.
 */
#include "windows/lcr/audiorcfilter.h"

#include "calc/numbers.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace zf {

namespace audiorc {

double ladderPicofarad(double hertz)
{
    struct Step {
        double from, picofarad;
    };
    // Ordered from the highest band down, so the first step whose lower edge the frequency reaches
    // wins: 2000 Hz passes 50000, 10000 and 5000 and stops at 1000, giving 4700 pF; anything below
    // 100 Hz falls through to 220000 pF.
    static const Step kLadder[] = {
        {50000, 660}, {10000, 800}, {5000, 1500}, {1000, 4700}, {500, 15000}, {100, 56000},
    };
    for (const Step &s : kLadder)
        if (hertz >= s.from)
            return s.picofarad;
    return 220000;
}

double resistanceKiloohm(double nanofarad, double hertz)
{
    // R = 1/(2πfC), with 6.28 for 2π: C in nF and R in kΩ fold the 1e-9 and 1e-3 into 1e6. At 2000
    // Hz with 4.7 nF, 1e6 / (4.7 · 2000 · 6.28) ≈ 16.9 kΩ.
    return 1e6 / (nanofarad * hertz * 6.28);
}

} // namespace audiorc

void AudioRcWindow::calculateCells(QLineEdit *txtfrequenza, std::initializer_list<QLabel *> resistors,
                                   std::initializer_list<QLabel *> capacitors, QLabel *halfResistor,
                                   QLabel *doubleCapacitor)
{
    double f = read(txtfrequenza);
    // The limit replaces the text: the field shows the frequency worked out.
    if (f > audiorc::kHighest) {
        write(txtfrequenza, QStringLiteral("100000"));
        f = audiorc::kHighest;
    } else if (f < audiorc::kLowest) {
        write(txtfrequenza, QStringLiteral("10"));
        f = audiorc::kLowest;
    }
    m_frequency = f;
    // The ladder gives picofarads; the formula and the legends work in nanofarads.
    const double nanofarad = audiorc::ladderPicofarad(f) / 1000;
    const double kiloohm = audiorc::resistanceKiloohm(nanofarad, f);
    auto resistance = [](double kohm) {
        return formatPatternDigits(kohm, QStringLiteral("#,##0.#")) + QCoreApplication::translate("audiorcfilter", " Kohm");
    };
    auto capacitance = [](double nF) {
        return formatGeneral(nF) + QCoreApplication::translate("audiorcfilter", " nF");
    };
    for (QLabel *l : resistors)
        put(l, kiloohm, resistance(kiloohm));
    for (QLabel *l : capacitors)
        put(l, nanofarad, capacitance(nanofarad));
    if (halfResistor)
        put(halfResistor, kiloohm / 2, resistance(kiloohm / 2));
    if (doubleCapacitor)
        put(doubleCapacitor, 2 * nanofarad, capacitance(2 * nanofarad));
}

std::optional<Circuit> AudioRcWindow::drivenCircuit(const QLabel *resistor) const
{
    const std::optional<double> kiloohm = quantities().valueShown(resistor);
    if (!kiloohm || !(*kiloohm > 0) || !(m_frequency > 0))
        return std::nullopt;
    // The shown value is in the label's own unit; its SI factor turns it into ohms before the
    // source and load are scaled from it.
    const double ohm = *kiloohm * quantities().result(resistor)->unit.siFactor();
    Circuit c;
    c.sourceImpedance = ohm / 100;
    c.loadImpedance = ohm * 100;
    c.designFrequency = m_frequency;
    c.assumed = QCoreApplication::translate("audiorcfilter",
                                            "tra una sorgente di R / 100 e un carico di 100 R, R la resistenza mostrata");
    return c;
}

} // namespace zf

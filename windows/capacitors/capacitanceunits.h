#pragma once

#include "calc/quantity.h"

#include <QString>

namespace zf {

// A capacitance in pF brought to the unit it is shown in: below 1001 pF in
// picofarad, below 1000001 pF in nanofarad, above in microfarad (where the
// window has that step). The limits are one above the round numbers, so
// 1000 pF stays in picofarad and 1000000 pF shows as 1000 nanofarad.
struct ShownCapacitance {
    double value;
    QString unit;  // "picoF", "nanoF" or "microF", untranslated
    bool picofarad() const { return unit == QLatin1String("picoF"); }
    // The unit as the window shows it, in the program's language.
    QString shownUnit() const;
    // The unit as a quantity: "pF", "nF" or "µF".
    Unit quantityUnit() const;
};

ShownCapacitance showCapacitance(double picofarad, bool withMicro = true);

} // namespace zf

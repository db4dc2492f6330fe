/*
 * Picks the unit a capacitance is shown in and scales the value to it. The unit is held by its
 * untranslated name, so picofarad() and quantityUnit compare it independently of the language, and
 * only shownUnit translates it.
 */
#include "windows/capacitors/capacitanceunits.h"

#include <QCoreApplication>

namespace zf {

namespace {

// The units, kept untranslated in the struct and translated where shown.
const char *const kUnits[] = {QT_TRANSLATE_NOOP("capacitanceunits", "picoF"),
                                               QT_TRANSLATE_NOOP("capacitanceunits", "nanoF"),
                                               QT_TRANSLATE_NOOP("capacitanceunits", "microF")};

} // namespace

QString ShownCapacitance::shownUnit() const
{
    return QCoreApplication::translate("capacitanceunits", unit.toUtf8().constData());
}

Unit ShownCapacitance::quantityUnit() const
{
    if (picofarad())
        return Unit("pF");
    // Any unit other than picoF and nanoF is taken as microF.
    return Unit(unit == QLatin1String("nanoF") ? "nF" : "µF");
}

ShownCapacitance showCapacitance(double picofarad, bool withMicro)
{
    if (picofarad < 1001)
        return {picofarad, QString::fromLatin1(kUnits[0])};
    // Without the microfarad step, everything from 1001 pF up stays in nanofarad: 4,700,000 pF
    // shows as 4700 nanoF.
    if (picofarad < 1000001 || !withMicro)
        return {picofarad / 1000, QString::fromLatin1(kUnits[1])};
    return {picofarad / 1000000, QString::fromLatin1(kUnits[2])};
}

} // namespace zf

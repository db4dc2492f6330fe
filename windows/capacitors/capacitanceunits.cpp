#include "windows/capacitors/capacitanceunits.h"

namespace zf {

ShownCapacitance showCapacitance(double picofarad, bool withMicro)
{
    if (picofarad < 1001)
        return {picofarad, QStringLiteral("picoF")};
    if (picofarad < 1000001 || !withMicro)
        return {picofarad / 1000, QStringLiteral("nanoF")};
    return {picofarad / 1000000, QStringLiteral("microF")};
}

} // namespace zf

/*
 * Works out the upper base-divider resistor as the voltage across it over the current through it.
 */
#include "windows/semiconductors/biasdivider.h"

#include "calc/numbers.h"

namespace zf {

namespace biasdivider {

double upperResistor(double Vcc, double Vbase, double R2, double Ib)
{
    return checkFinite((Vcc - Vbase) / (Vbase / R2 + Ib));
}

} // namespace biasdivider

} // namespace zf

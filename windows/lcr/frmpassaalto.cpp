/*
 * Sets up the shared constant-k filter window as a high-pass section and registers it. The class
 * adds nothing of its own beyond this configuration.
 */
#include "windows/lcr/frmpassaalto.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"

namespace zf {

// The arms come in the reverse order of the low-pass window's, a capacitor then a coil. Capacitors
// are rounded to the decimals that decimalsForDigits gives for one digit.
frmpassaalto::frmpassaalto()
    : ConstantKFilterWindow({
          tr("FILTRI PASSA ALTO"),
          tr("FILTRO a P-GRECO"),
          tr("FILTRO a T"),
          tr("FREQUENZA DI TAGLIO IN MHz"),
          tr("IMPEDENZA (di solito = 50 Ohm)"),
          tr("L'attenuazione teorica è di 18 db x ottava. Qualora l'attenuazione di una singola cella non "
                         "fosse sufficiente, occorrerà collegare in serie due o più celle."),
          QString(),
          ladder::Arm::Capacitor,
          ladder::Arm::Coil,
          0.159, 79600, 0.0796, 159000,
          [](double L) { return formatFixedDigits(L); },
          [](double C) { return roundedFixed(C, decimalsForDigits(C, 1)); },
      })
{
}

} // namespace zf

ZF_REGISTER_WINDOW(frmpassaalto)

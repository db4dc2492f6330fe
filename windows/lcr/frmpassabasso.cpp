/*
 * Configures the shared constant-k filter window as a low-pass section, pi or T, and registers it.
 * The class adds nothing beyond this configuration.
 */
#include "windows/lcr/frmpassabasso.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"

namespace zf {

// Coils are shown by the pattern with up to two decimals. The capacitor formatter returns a number
// rather than text: the value read back from its one-decimal pattern text, so the capacitor is
// used as rounded there.
frmpassabasso::frmpassabasso()
    : ConstantKFilterWindow({
          tr("FILTRI PASSA BASSO"),
          tr("FILTRO a P-GRECO"),
          tr("FILTRO a T"),
          tr("FREQUENZA DI TAGLIO IN MHz :"),
          tr("IMPEDENZA (di solito = 50 ohm)"),
          tr("L'attenuazione teorica è di 18 dB x ottava.Qualora l'attenuazione di una singola cella non "
                         "fosse sufficiente, occorrerà collegare in serie due o più celle."),
          QString(),  // a picture button, as in the high-pass window
          ladder::Arm::Coil,
          ladder::Arm::Capacitor,
          0.318, 159000, 0.159, 318000,
          [](double L) { return formatPatternDigits(L, QStringLiteral("#,##0.##")); },
          [](double C) { return readBack(formatPatternDigits(C, QStringLiteral("#,##0.#"))); },
      })
{
}

} // namespace zf

ZF_REGISTER_WINDOW(frmpassabasso)

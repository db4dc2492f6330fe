/*
 * Converts millimetres to mils and mils to millimetres as a TwoWayConverter; the lambda picks the
 * formula by direction.
 */
#include "windows/misc/frmmils.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"

namespace zf {

frmmils::frmmils()
    : TwoWayConverter(
          tr("CONVERSIONE DA MILLIMETRI IN MILS E DA MILS IN MILLIMETRI"), {9210, 5385},
          {{{tr("DA MILLIMETRI A MILS"), tr("INSERIRE MILLIMETRI"), Unit("mm"), Unit("mil")},
            {tr("DA MILS A MILLIMETRI"), tr("INSERIRE MILS"), Unit("mil"), Unit("mm")}}},
          tr("UN MIL CORRISPONDE A UN MILLESIMO DI POLLICE"),
          // Fifteen significant digits each, as many as a result can show.
          {tr("CORRISPONDENTE A MILS : 486050,314464859"),
           tr("CORRISPONDENTI A mm : 313,580221212345   PARI A 313580,221212345 microMETRI")},
          [](int direction, double x) -> Converted {
              // Direction 0 multiplies by mils per millimetre, for example 10 mm gives 393,700787
              // mils.
              if (direction == 0)
                  return {39.3700787 * x, tr("CORRISPONDENTE A MILS : ") + formatGeneral(39.3700787 * x)};
              // The other direction multiplies by 0,0254, for example 100 mils give 2,54 mm, shown
              // also as 2540 micrometres.
              const double mm = 0.0254 * x;
              return {mm, tr("CORRISPONDENTI A mm : ") + formatGeneral(mm) + tr("   PARI A ") +
                              formatGeneral(mm * 1000) + tr(" microMETRI")};
          })
{
}

} // namespace zf

ZF_REGISTER_WINDOW(frmmils)

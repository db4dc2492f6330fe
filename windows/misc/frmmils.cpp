#include "windows/misc/frmmils.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"

namespace zf {

frmmils::frmmils()
    : TwoWayConverter(
          QStringLiteral("CONVERSIONE DA MILLIMETRI IN MILS E DA MILS IN MILLIMETRI"), {9210, 5385},
          {{{QStringLiteral("DA MILLIMETRI A MILS"), QStringLiteral("INSERIRE MILLIMETRI")},
            {QStringLiteral("DA MILS A MILLIMETRI"), QStringLiteral("INSERIRE MILS")}}},
          QStringLiteral("UN MIL CORRISPONDE A UN MILLESIMO DI POLLICE"),
          // Fifteen significant digits each, as many as a result can show.
          {QStringLiteral("CORRISPONDENTE A MILS : 486050,314464859"),
           QStringLiteral("CORRISPONDENTI A mm : 313,580221212345   PARI A 313580,221212345 microMETRI")},
          [](int direction, double x) -> QString {
              if (direction == 0)
                  return QStringLiteral("CORRISPONDENTE A MILS : ") + formatGeneral(39.3700787 * x);
              const double mm = 0.0254 * x;
              return QStringLiteral("CORRISPONDENTI A mm : ") + formatGeneral(mm) + QStringLiteral("   PARI A ") +
                     formatGeneral(mm * 1000) + QStringLiteral(" microMETRI");
          })
{
}

} // namespace zf

ZF_REGISTER_WINDOW(frmmils)

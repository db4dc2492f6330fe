#include "windows/misc/frmshunt.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"

namespace zf {

frmshunt::frmshunt()
    : MeterExtension(
          tr("Resistenza di shunt per amperometro"), {5055, 3510}, Circuit::Shunt,
          {"txtrm", "cmdcalcola", "lblrs"},
          tr("Viene calcolato il valore della resistenza che, posta in parallelo ad un amperometro, "
                         "consente di estenderne la portata di \" n \" volte."),
          {tr("resistenza SHUNT in Ohm  =  1234567,89")},
          [](double rm, double n) -> Found {
              // A range extended by no more than once: taken as 1.1, a shunt of ten times the meter's resistance.
              if (n <= 1)
                  n = 1.1;
              // Two negative inputs pass the check, but no shunt has a negative resistance.
              const double rs = nonNegative(rm / (n - 1));
              return {rs, tr("resistenza SHUNT in Ohm  =  ") +
                              formatGeneral(toSingle(roundedPattern(rs, QStringLiteral("#,##0.##"))))};
          })
{
}

} // namespace zf

ZF_REGISTER_WINDOW(frmshunt)

/*
 * Finds the shunt resistor that, in parallel with an ammeter of resistance rm, extends its range n
 * times.
 */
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
              // For example, rm = 100 Ω and n = 5 give 100 / 4 = 25 Ω. The text is rounded through
              // the #,##0.## pattern and narrowed to Single.
              const double rs = rm / (n - 1);
              return {rs, tr("resistenza SHUNT in Ohm  =  ") +
                              formatGeneral(toSingle(roundedPattern(rs, QStringLiteral("#,##0.##"))))};
          })
{
}

} // namespace zf

ZF_REGISTER_WINDOW(frmshunt)

/*
 * Finds the series resistor that extends a voltmeter of resistance rm n times, built as a
 * MeterExtension.
 */
#include "windows/misc/frmvoltmetro.h"

#include "calc/checked.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

namespace zf {

frmvoltmetro::frmvoltmetro()
    : MeterExtension(
          tr("Resistenza in serie per voltmetro"), {4890, 3510}, Circuit::Series,
          {"txtRM", "cdmcalcola", "lbloutput"},
          tr("Viene calcolato il valore della resistenza che, posta in serie ad un voltmetro, "
                         "consente di estenderne la portata di \" n \" volte ."),
          {tr("resistenza in Ohm da inserire in serie allo strumento =  1234567")},
          [](double rm, double n) -> Found {
              // For example, rm = 1000 Ω and n = 10 give 9 × 1000 = 9000 Ω. The result is held as
              // Single, so the value returned and the text shown come from the same number.
              const Single rv = Single((n - 1) * rm);
              return {double(rv.value()), tr("resistenza in Ohm da inserire in serie allo strumento =  ") +
                                                 formatGeneral(rv.value())};
          })
{
}

} // namespace zf

ZF_REGISTER_WINDOW(frmvoltmetro)

#include "windows/misc/frmfrequenzametri.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/misc/designsize.h"

namespace zf {

frmfrequenzametri::frmfrequenzametri()
    : TwoWayConverter(tr("RELAZIONI TRA  FREQUENZA E LUNGHEZZA D'ONDA"), {7110, 3840},
                      {{{tr("DA FREQUENZA A METRI"), tr("FREQUENZA in MHz:"), Unit("MHz"), Unit("m")},
                        {tr("DA METRI A FREQUENZA"), tr("METRI : "), Unit("m"), Unit("MHz")}}},
                      {},
                      // Three decimals after as many digits as a result shows.
                      {tr(" CORRISPONDENTE A METRI : 428571428571,429"),
                       tr(" CORRISPONDENTI A MHz : 428571428571,429")},
                      [](int direction, double x) -> Converted {
                          // One formula serves both ways: metres from MHz and MHz from metres.
                          const double y = roundedFixed(300 / x, 3);
                          return {300 / x, (direction == 0 ? tr(" CORRISPONDENTE A METRI : ")
                                                           : tr(" CORRISPONDENTI A MHz : ")) +
                                               formatGeneral(y)};
                      })
{
    keepDesignSize(this, {7110, 3840});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmfrequenzametri)

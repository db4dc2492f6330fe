#include "windows/antennas/frmparaboliche.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

frmparaboliche::frmparaboliche()
    : CalculatorWindow(Kind::OnDemand, tr("GUADAGNO E ANGOLO DI ANTENNE PARABOLICHE"), {6800, 3600})
{
    QLabel *Label1 = note("Label1", tr("IL GUADAGNO DI UNA ANTENNA PARABOLICA E'  DIRETTAMENTE PROPORZIONALE ALLE "
                                       "DIMENSIONI E ALLA FREQUENZA DI LAVORO"));
    QLabel *Label2 = label("Label2", tr("FREQUENZA in MHz :"));
    txtfrequenza = field("txtfrequenza");
    QLabel *Label3 = label("Label3", tr("DIAMETRO in metri :"));
    txtdiametro = field("txtdiametro");
    lblguadagno = result("lblguadagno");
    reserve(lblguadagno, {tr("IL GUADAGNO DELLA PARABOLA E'  999,99 dB")});
    lblgradi = result("lblgradi");
    reserve(lblgradi, {tr("L'ANGOLO D'IRRADIAZIONE E'  99.999,9 GRADI")});
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("C H I U D I"));

    setBody(column({Label1, row({grid({{Label2, txtfrequenza}, {Label3, txtdiametro}}), nullptr}), lblguadagno, lblgradi}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lblguadagno, lblgradi}, {txtfrequenza, txtdiametro});
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmparaboliche::calculate()
{
    const double f = read(txtfrequenza), diameter = read(txtdiametro);
    if (!dataPresent({diameter, f}, MissingRule::NonPositive, txtfrequenza))
        return;
    if (f < 1000) {
        message({tr("FREQUENZA TROPPO BASSA"), tr("AVVERTIMENTO")}, txtfrequenza);
        return;
    }
    const double lambda = 300 / f;  // m
    const double ratio = diameter / lambda;
    put(lblguadagno, tr("IL GUADAGNO DELLA PARABOLA E'  ") + formatFixed(10 * std::log10(5.428 * ratio * ratio), 2)
                         + tr(" dB"));
    put(lblgradi, tr("L'ANGOLO D'IRRADIAZIONE E'  ") + formatFixed(70.7 * lambda / diameter, 1)
                      + tr(" GRADI"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmparaboliche)

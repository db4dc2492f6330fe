/*
 * Works out a parabolic dish's gain and beamwidth from the frequency and the diameter when the
 * calculate command is used. The constructor lays out the two fields, the two result labels and
 * the buttons. calculate checks both values, derives the wavelength in metres, and writes the gain
 * in dB and the angle in degrees.
 */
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
    input(txtfrequenza, Label2, Unit("MHz"), {1000, HUGE_VAL});
    QLabel *Label3 = label("Label3", tr("DIAMETRO in metri :"));
    txtdiametro = field("txtdiametro");
    input(txtdiametro, Label3, Unit("m"), {0, HUGE_VAL});
    lblguadagno = result("lblguadagno", Unit("dB"));
    reserve(lblguadagno, {tr("IL GUADAGNO DELLA PARABOLA E'  999,99 dB")});
    lblgradi = result("lblgradi", Unit("°"));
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
    // A zero or negative value in either field counts as missing, which also keeps the diameter
    // from dividing by zero below.
    if (!dataPresent({diameter, f}, MissingRule::NonPositive, txtfrequenza))
        return;
    // The field's range names 1000 MHz, but this check is what stops the calculation.
    if (f < 1000) {
        message({tr("FREQUENZA TROPPO BASSA"), tr("AVVERTIMENTO")}, txtfrequenza);
        return;
    }
    const double lambda = 300 / f;  // m
    const double ratio = diameter / lambda;
    // At 10000 MHz λ is 0.03 m, so a 1 m dish has a ratio of 33.3, a gain of 10·log10(6031) ≈ 37.8
    // dB and a beamwidth of 70.7·0.03 ≈ 2.12°.
    const double gain = 10 * std::log10(5.428 * ratio * ratio), beamwidth = 70.7 * lambda / diameter;
    put(lblguadagno, gain, tr("IL GUADAGNO DELLA PARABOLA E'  ") + formatFixed(gain, 2) + tr(" dB"));
    put(lblgradi, beamwidth, tr("L'ANGOLO D'IRRADIAZIONE E'  ") + formatFixedDigits(beamwidth, 1) + tr(" GRADI"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmparaboliche)

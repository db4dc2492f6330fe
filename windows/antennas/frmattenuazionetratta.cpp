/*
 * Computes the attenuation of a signal over a distance from the working frequency, when the
 * calculate command runs. usable rejects a zero or negative input with a message before either
 * value reaches a logarithm. A result line then shows the typed distance and the attenuation in
 * dB.
 */
#include "windows/antennas/frmattenuazionetratta.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

frmattenuazionetratta::frmattenuazionetratta()
    : CalculatorWindow(Kind::OnDemand, tr("CALCOLO ATTENUAZIONE DEL SEGNALE IN RELAZIONE ALLA DISTANZA"),
                       {7800, 3000})
{
    QLabel *lblfrequenza = label("lblfrequenza", tr("FREQUENZA DI LAVORO IN MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, lblfrequenza, Unit("MHz"), {0, HUGE_VAL});
    QLabel *lbldistanza = label("lbldistanza", tr("DISTANZA IN KM"));
    txtdistanza = field("txtdistanza");
    input(txtdistanza, lbldistanza, Unit("km"), {0, HUGE_VAL});
    lblattenuazione = result("lblattenuazione", Unit("dB"));
    reserve(lblattenuazione, {tr("L'ATTENUAZIONE ALLA DISTANZA DI 9999999,99999 KM é 9999,99 dB")});
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("C H I U D I"));

    // The fields beside their prompts, however long the result's line.
    setBody(column({row({grid({{lblfrequenza, txtfrequenza}, {lbldistanza, txtdistanza}}), nullptr}), lblattenuazione,
                    nullptr}),
            {nullptr, {cmdcalcola, cmdesci}});
    results({lblattenuazione}, {txtfrequenza, txtdistanza}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

bool frmattenuazionetratta::usable(double value, QLineEdit *field)
{
    // A zero counts as missing data; dataPresent gives the message and decides the result.
    if (value == 0)
        return dataPresent({value}, MissingRule::NonPositive, field);
    if (value < 0) {
        message(invalidDataMessage(), field);
        return false;
    }
    return true;
}

void frmattenuazionetratta::calculate()
{
    const double f = read(txtfrequenza), d = read(txtdistanza);
    // Both go into a logarithm, the frequency also into a division.
    if (!usable(f, txtfrequenza) || !usable(d, txtdistanza))
        return;
    // lambda is in metres from f in MHz, and the distance is converted to metres so both
    // logarithms use the same unit.
    const double lambda = 300 / f, metres = 1000 * d;
    // For example, 300 MHz over 1 km gives lambda = 1 and 20 · (3 + 1.099 − 0) = 81.98 dB.
    // Doubling the distance or the frequency adds 20 · log10 2 ≈ 6.02 dB.
    const double attenuation = roundedFixed(20 * (std::log10(metres) + 1.099 - std::log10(lambda)), 2);
    // The distance is the one typed; the attenuation is the result.
    put(lblattenuazione, attenuation, tr("L'ATTENUAZIONE ALLA DISTANZA DI ") + formatGeneral(metres / 1000) +
                             tr(" KM é ") + formatGeneral(attenuation) + tr(" dB"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmattenuazionetratta)

/*
 * Computes the power and voltage that a receiving half-wave dipole gets from a transmitting one,
 * from the transmitted power, the distance and the frequency. The shared SignalWindow supplies the
 * fields, the computation and the display. This window adds its notes and passes the dipole's gain
 * for both ends.
 */
#include "windows/antennas/frmsegnalidipolo.h"

#include "calc/windowregistry.h"

#include <QLabel>

namespace zf {

namespace {
constexpr double kDipoleGain = 1.64;
}

frmsegnalidipolo::frmsegnalidipolo()
    : SignalWindow(tr("INTESITA' DEI SEGNALI D'ANTENNA"), false, tr("E S C I"))
{
    QLabel *Label1 = note("Label1", tr("FLUSSO TEORICO DI POTENZA IRRADIATO DA UN DIPOLO A 1/2 ONDA "
                                       "AD UNA DATA DISTANZA"));
    QLabel *Label5 = note("Label5", tr("ENTRAMBE LE STAZIONI USANO DIPOLI A 1/2 ONDA; "
                                       "NON SI TIENE CONTO DELLE VARIAZIONI DI PROPAGAZIONE"));
    layOut({Label1, Label5});
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmsegnalidipolo::calculate()
{
    const double p = read(txtwatt), d = read(txtdistanza), f = read(txtfrequenza);
    if (!inputsUsable({f, d, p}))
        return;
    showSignal(receivedSignal(p, d, f, kDipoleGain, kDipoleGain), false,
               tr("POTENZA GENERATA NEL DIPOLO RICEVENTE : "), tr("TENSIONE NEL DIPOLO RICEVENTE : "));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmsegnalidipolo)

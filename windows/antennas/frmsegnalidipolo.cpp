#include "windows/antennas/frmsegnalidipolo.h"

#include "calc/windowregistry.h"

#include <QLabel>

namespace zf {

namespace {
constexpr double kDipoleGain = 1.64;
}

frmsegnalidipolo::frmsegnalidipolo()
    : SignalWindow(QStringLiteral("INTESITA' DEI SEGNALI D'ANTENNA"), false, QStringLiteral("E S C I"))
{
    QLabel *Label1 = note("Label1", QStringLiteral("FLUSSO TEORICO DI POTENZA IRRADIATO DA UN DIPOLO A 1/2 ONDA "
                                                   "AD UNA DATA DISTANZA"));
    QLabel *Label5 = note("Label5", QStringLiteral("ENTRAMBE LE STAZIONI USANO DIPOLI A 1/2 ONDA; "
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
               QStringLiteral("POTENZA GENERATA NEL DIPOLO RICEVENTE : "), QStringLiteral("TENSIONE NEL DIPOLO RICEVENTE : "));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmsegnalidipolo)

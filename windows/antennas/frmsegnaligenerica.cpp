/*
 * Computes the power and voltage that a receiving antenna gets from a transmitting one of given
 * gains, from power, distance and frequency. Unlike the dipole window, both gains are read from
 * fields and checked with the other inputs before the shared computation.
 */
#include "windows/antennas/frmsegnaligenerica.h"

#include "calc/windowregistry.h"

#include <QLabel>

namespace zf {

frmsegnaligenerica::frmsegnaligenerica()
    : SignalWindow(tr("INTENSITA'  DEI SEGNALI D' ANTENNA"), true, tr("C H I U D I"))
{
    QLabel *Label7 = note("Label7", tr("SENZA TENERE CONTO DELLE VARIAZIONI DI PROPAGAZIONE"));
    layOut({Label7});
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmsegnaligenerica::calculate()
{
    const double p = read(txtwatt), d = read(txtdistanza), f = read(txtfrequenza), gt = read(txtgt),
                 gr = read(txtgr);
    if (!inputsUsable({gt, gr, f, d, p}))
        return;
    showSignal(receivedSignal(p, d, f, gt, gr), true, tr("POTENZA GENERATA NELL'ANTENNA RICEVENTE : "),
               tr("TENSIONE NELL'ANTENNA RICEVENTE : "));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmsegnaligenerica)

/*
 * Returns two fixed notes, the regulator's ratings and the reminder to reverse the diodes and
 * electrolytics for the LM 337, each translated under the shared "lm317notes" context so every
 * caller gets the same translation.
 */
#include "windows/semiconductors/lm317notes.h"

#include <QCoreApplication>

namespace zf {

QString lm317Ratings()
{
    return QCoreApplication::translate("lm317notes", "MASSIMA DIFFERENZA DI TENSIONE TRA ENTRATA/USCITA : 40 Volt MINIMA TENSIONE STABILIZZABILE IN USCITA : 1,25 Volt          MASSIMA CORRENTE PRELEVABILE IN USCITA  : 1,3 Amp             MASSIMA POTENZA DISSIPABILE CON RADIATORE : 15 Watt ");
}

QString lm337Polarity()
{
    return QCoreApplication::translate("lm317notes", "UTILIZZANDO L' INTEGRATO LM 337,    -  PER  TENSIONI NEGATIVE -  SI DOVRA'  INVERTIRE LA POLARITA'  DEI DIODI E DEGLI ELETTROLITICI");
}

} // namespace zf

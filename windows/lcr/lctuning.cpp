#include "windows/lcr/lctuning.h"

#include <QCoreApplication>
#include <QLabel>

namespace zf {

double tuningPartner(double frequencyMHz, double known)
{
    return 25300 / (known * frequencyMHz * frequencyMHz);
}

namespace {

using T = Tuned;
const Tuned kOrder[3][3] = {
    {T::Inductance, T::Capacitance, T::Frequency},
    {T::Frequency, T::Inductance, T::Capacitance},
    {T::Frequency, T::Capacitance, T::Inductance},
};

} // namespace

QStringList tuningOptionCaptions()
{
    return {QCoreApplication::translate("lctuning", "INDUTTANZA e CAPACITA'"),
            QCoreApplication::translate("lctuning", "FREQUENZA e INDUTTANZA"),
            QCoreApplication::translate("lctuning", "FREQUENZA e CAPACITA'")};
}

QStringList tuningNames()
{
    return {QCoreApplication::translate("lctuning", "INDUTTANZA :"),
            QCoreApplication::translate("lctuning", "CAPACITA' :"),
            QCoreApplication::translate("lctuning", "FREQUENZA :")};
}

QString tuningName(Tuned quantity) { return tuningNames()[int(quantity)]; }

QStringList tuningUnits()
{
    return {QCoreApplication::translate("lctuning", " microH"), QCoreApplication::translate("lctuning", " pF"),
            QCoreApplication::translate("lctuning", " MHz")};
}

void showTuningPrompts(int option, QLabel *const names[3], QLabel *const units[3])
{
    const QStringList name = tuningNames(), unit = tuningUnits();
    for (int i = 0; i < 3; ++i) {
        names[i]->setText(name[int(kOrder[option][i])]);
        units[i]->setText(unit[int(kOrder[option][i])]);
    }
}

} // namespace zf

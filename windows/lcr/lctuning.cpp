#include "windows/lcr/lctuning.h"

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
    return {QStringLiteral("INDUTTANZA e CAPACITA'"), QStringLiteral("FREQUENZA e INDUTTANZA"),
            QStringLiteral("FREQUENZA e CAPACITA'")};
}

QStringList tuningNames()
{
    return {QStringLiteral("INDUTTANZA :"), QStringLiteral("CAPACITA' :"), QStringLiteral("FREQUENZA :")};
}

QString tuningName(Tuned quantity) { return tuningNames()[int(quantity)]; }

QStringList tuningUnits() { return {QStringLiteral(" microH"), QStringLiteral(" pF"), QStringLiteral(" MHz")}; }

void showTuningPrompts(int option, QLabel *const names[3], QLabel *const units[3])
{
    const QStringList name = tuningNames(), unit = tuningUnits();
    for (int i = 0; i < 3; ++i) {
        names[i]->setText(name[int(kOrder[option][i])]);
        units[i]->setText(unit[int(kOrder[option][i])]);
    }
}

} // namespace zf

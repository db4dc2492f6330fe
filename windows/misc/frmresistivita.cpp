/*
 * Lists the resistivities of fourteen metals in microhm-centimetres as a ListSheet.
 */
#include "windows/misc/frmresistivita.h"

#include "calc/grouping.h"
#include "calc/windowregistry.h"

namespace zf {

// The list's name holds an accented letter, so it is built through QStringLiteral as Unicode text.
// Steel and bronze are given as ranges, not single values.
frmresistivita::frmresistivita()
    : ListSheet(tr("Resistività di alcuni metalli in microhm-cm"), {4965, 1725}, {},
                Id(QStringLiteral("cboresistività")),
                tr("ACCIAIO = da 10 a 16"),
                {
                    tr("ACCIAIO = da 10 a 16"),
                    tr("ALLUMINIO = 2.65"),
                    tr("ARGENTO = 1.59"),
                    tr("BRONZO = da 10 a 15"),
                    tr("FERRO = 9.7"),
                    tr("MERCURIO = 95.8"),
                    tr("NICHEL = 6.99"),
                    tr("ORO = 2.44"),
                    tr("OTTONE = 8.26"),
                    tr("PIOMBO = 20.8"),
                    tr("PLATINO = 10.6"),
                    tr("RAME = 1.72"),
                    tr("STAGNO = 11.3"),
                    tr("ZINCO = 5.8"),
                },
                QLatin1Char('.'))
{
}

} // namespace zf

// The form's name has a letter that a C++ name cannot.
ZF_REGISTER_WINDOW_AS(frmresistivita, "frmresistività")

#include "windows/misc/frmresistivita.h"

#include "calc/windowregistry.h"

namespace zf {

frmresistivita::frmresistivita()
    : ListSheet(QStringLiteral("Resistività di alcuni metalli in microhm-cm"), {4965, 1725}, {},
                Id(QStringLiteral("cboresistività")),
                QStringLiteral("ACCIAIO = da 10 a 16"),
                {
                    QStringLiteral("ACCIAIO = da 10 a 16"),
                    QStringLiteral("ALLUMINIO = 2.65"),
                    QStringLiteral("ARGENTO = 1.59"),
                    QStringLiteral("BRONZO = 1.79"),
                    QStringLiteral("FERRO = 9.7"),
                    QStringLiteral("MERCURIO = 94"),
                    QStringLiteral("NICHEL = 6.99"),
                    QStringLiteral("ORO = 2.44"),
                    QStringLiteral("OTTONE = 8.26"),
                    QStringLiteral("PIOMBO = 20.8"),
                    QStringLiteral("PLATINO = 10.6"),
                    QStringLiteral("RAME = 1.72"),
                    QStringLiteral("STAGNO = 11.3"),
                    QStringLiteral("ZINCO = 5.8"),
                })
{
}

} // namespace zf

// The form's name has a letter that a C++ name cannot.
ZF_REGISTER_WINDOW_AS(frmresistivita, "frmresistività")

#include "windows/misc/frmddpcontatto.h"

#include "calc/windowregistry.h"

namespace zf {

namespace {
// The blanks between name and value line the values up on screen.
const QStringList kEntries = {
    QStringLiteral("MAGNESIO        + 1,20"),
    QStringLiteral("ALLUMINIO        + 0,95"),
    QStringLiteral("ZINCO                + 0,78"),
    QStringLiteral("PIOMBO             + 0,54"),
    QStringLiteral("STAGNO            + 0,48"),
    QStringLiteral("FERRO               + 0,13"),
    QStringLiteral("MERCURIO        + 0,07"),
    QStringLiteral("RAME                    0,00"),
    QStringLiteral("ARGENTO          - 0,05"),
    QStringLiteral("ORO                    - 0,16"),
    QStringLiteral("PLATINO             - 0,24"),
};
} // namespace

frmddpcontatto::frmddpcontatto()
    : ListSheet(QStringLiteral("d.d.p. di CONTATTO"), {5475, 3705},
                QStringLiteral("VALORI DELLA d.d.p. DI CONTATTO ED IL RELATIVO SEGNO DI ALCUNI MATERIALI RISPETTO "
                               "AL RAME, PRESO COME MATERIALE DI RIFERIMENTO"),
                "cbocontatto",
                QLatin1Char('"') + kEntries.first() + QLatin1Char('"'), kEntries)
{
}

} // namespace zf

ZF_REGISTER_WINDOW(frmddpcontatto)

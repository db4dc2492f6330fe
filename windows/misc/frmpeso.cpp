#include "windows/misc/frmpeso.h"

#include "calc/windowregistry.h"

namespace zf {

frmpeso::frmpeso()
    : ListSheet(QStringLiteral("Peso specifico in Kg./dm3"), {4680, 1635}, {}, "cbopeso",
                QStringLiteral("ALLUMINIO = 2.70"),
                {
                    QStringLiteral("ACCIAIO = 7.70"),
                    QStringLiteral("ALCOOL = 0.80"),
                    QStringLiteral("ALLUMINIO = 2.70"),
                    QStringLiteral("ARGENTO = 10.50"),
                    QStringLiteral("BENZINA = 0.74"),
                    QStringLiteral("CROMO = 7.15"),
                    QStringLiteral("FERRO = 7.86"),
                    QStringLiteral("GLICERINA = 1.26"),
                    QStringLiteral("MERCURIO = 13.60"),
                    QStringLiteral("NICHEL = 8.80"),
                    QStringLiteral("OLIO = 0.90"),
                    QStringLiteral("ORO = 19.30"),
                    QStringLiteral("OTTONE = 8.50"),
                    QStringLiteral("PETROLIO = 0.80"),
                    QStringLiteral("PIOMBO = 11.34"),
                    QStringLiteral("PLATINO = 21.40"),
                    QStringLiteral("RAME = 8.90"),
                    QStringLiteral("STAGNO = 7.28"),
                    QStringLiteral("ZINCO = 7.10"),
                })
{
}

} // namespace zf

ZF_REGISTER_WINDOW(frmpeso)

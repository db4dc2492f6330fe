/*
 * Lists the specific weights of nineteen materials in kilograms per cubic decimetre as a
 * ListSheet.
 */
#include "windows/misc/frmpeso.h"

#include "calc/grouping.h"
#include "calc/windowregistry.h"

namespace zf {

// The preselected text repeats the list's ALLUMINIO entry word for word. The last argument is the
// same decimal mark the entries are written with.
frmpeso::frmpeso()
    : ListSheet(tr("Peso specifico in Kg./dm3"), {4680, 1635}, {}, "cbopeso",
                tr("ALLUMINIO = 2.70"),
                {
                    tr("ACCIAIO = 7.70"),
                    tr("ALCOOL = 0.80"),
                    tr("ALLUMINIO = 2.70"),
                    tr("ARGENTO = 10.50"),
                    tr("BENZINA = 0.74"),
                    tr("CROMO = 7.15"),
                    tr("FERRO = 7.86"),
                    tr("GLICERINA = 1.26"),
                    tr("MERCURIO = 13.60"),
                    tr("NICHEL = 8.80"),
                    tr("OLIO = 0.90"),
                    tr("ORO = 19.30"),
                    tr("OTTONE = 8.50"),
                    tr("PETROLIO = 0.80"),
                    tr("PIOMBO = 11.34"),
                    tr("PLATINO = 21.40"),
                    tr("RAME = 8.90"),
                    tr("STAGNO = 7.28"),
                    tr("ZINCO = 7.10"),
                },
                QLatin1Char('.'))
{
}

} // namespace zf

ZF_REGISTER_WINDOW(frmpeso)

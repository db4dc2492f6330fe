/*
 * Estimates the line-of-sight range in VHF and UHF from an antenna's height above sea level, and
 * recomputes it on every edit of the one field. The constructor builds the prompt, the field
 * limited to 0 to 5000 m and the result label, then connects recompute to the field's changes.
 * recompute checks the height and writes the range as a labelled kilometre value.
 */
#include "windows/antennas/frmondadiretta.h"

#include "calc/layout.h"
#include "calc/messages.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {
// Shared by the width reservation and by each result, so both measure the same text.
const char *const kRangePrefix = QT_TRANSLATE_NOOP("frmondadiretta", "LA POSSIBILE DISTANZA E' DI KM: ");
}

frmondadiretta::frmondadiretta()
    : CalculatorWindow(Kind::Live, tr("DISTANZA DI COLLEGAMENTO PER ONDA DIRETTA"), {6000, 3000})
{
    QLabel *Label1 = note("Label1", tr("DALL' ALTEZZA DELL' ANTENNA SUL LIVELLO DEL MARE SI CALCOLA LA "
                                       "DISTANZA TEORICA DI COLLEGAMENTO PER ONDA DIRETTA IN VHF E UHF"));
    QLabel *Label2 = label("Label2", tr("ALTEZZA IN MT. SUL LIVELLO DEL MARE"));
    txtaltezza = field("txtaltezza");
    input(txtaltezza, Label2, Unit("m"), {0, 5000});
    lbldistanza = result("lbldistanza", Unit("km"));
    reserve(lbldistanza, {tr(kRangePrefix) + formatFixed(99.9, 1)});
    cmdesci = button("cmdesci", tr("C H I U D I"));

    setBody(column({Label1, row({Label2, txtaltezza, nullptr}), lbldistanza}), {nullptr, {cmdesci}});

    // Every keystroke empties the range first: a height of 0, an unreadable or
    // a refused one shows none.
    results({lbldistanza}, {txtaltezza});
    onChange(txtaltezza, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmondadiretta::recompute()
{
    const double h = read(txtaltezza);
    if (h == 0)
        return;
    const QString error = errorTitle();
    // A negative height gets the missing-data notice rather than a range.
    if (h < 0) {
        message({tr("MANCA DATO"), error}, txtaltezza);
        return;
    }
    if (h > 5000) {
        message({tr("ALTEZZA ECCESSIVA"), error}, txtaltezza);
        return;
    }
    // A height of 1 m gives 4.124 km, 100 m gives 41.24 km, and the 5000 m ceiling gives about
    // 291.6 km.
    const double range = 4.124 * std::sqrt(h);
    // Whole kilometres from a hundred up, a tenth or a hundredth below.
    put(lbldistanza, range, tr(kRangePrefix) + formatFixedDigits(range, 0));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmondadiretta)

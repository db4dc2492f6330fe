#include "windows/lcr/frmawg.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

const char *const kPrefix = QT_TRANSLATE_NOOP("frmawg", "IL DIAMETRO DEL FILO CORRISPONDE A ");
const char *const kSuffix = QT_TRANSLATE_NOOP("frmawg", " MILLIMETRI");

} // namespace

frmawg::frmawg()
    : CalculatorWindow(Kind::Live, tr("CONVERSIONE VALORE AMERICAN WIRE GAUGE IN MILLIMETRI"), {9800, 2000})
{
    lblinput = label("lblinput", tr("DIAMETRO DEL FILO ESPRESSO IN  AWG"));
    txtawg = field("txtawg", {}, Tip(tr("VALORI AMMESSI DA 0 a  80")));
    input(txtawg, lblinput, Unit(), {-3, 80});
    lbld = result("lbld", Unit("mm"));
    // Room for the thickest gauges in use; a far larger diameter is cut.
    reserve(lbld, {tr(kPrefix) + QStringLiteral("1.000,000") + tr(kSuffix)});
    lbl2 = note("lbl2", tr("VALORI PARTICOLARI:    AWG  OOOO = 11,684 mm     AWG  OOO = "
                                       "10,45 mm      AWG  OO = 9,266 mm  "));
    hide({lbl2});
    cmdesci = button("cmdesci", tr("CHIUDI"));

    QGridLayout *input = grid({{lblinput, txtawg}});
    // A settled prompt asks for no width of its own: the column keeps its caption's.
    input->setColumnMinimumWidth(0, lblinput->sizeHint().width());
    setBody(column({row({input, nullptr}), lbld, lbl2}), {nullptr, {cmdesci}});

    // A gauge that cannot be read leaves no diameter of the previous one.
    results({lbld}, {txtawg});
    onChange(txtawg, [this] { convert(); });
    exitButton(cmdesci);
}

void frmawg::convert()
{
    double n = read(txtawg);
    if (n > 80) {
        // The thinnest gauge the table has: the field shows the gauge worked out.
        write(txtawg, QStringLiteral("80"));
        n = 80;
    }
    // Negative gauges are 00, 000 ...; one so large that the diameter overflows shows nothing.
    const double diameter = 0.127 * std::pow(92.0, (36 - n) / 39);
    const QString d = formatFixedDigits(diameter, 3);
    put(lbld, diameter, tr(kPrefix) + d + tr(kSuffix));
    show({lbl2});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmawg)

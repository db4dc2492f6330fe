#include "windows/lcr/frmawg.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

frmawg::frmawg()
    : CalculatorWindow(QStringLiteral("frmawg"), Kind::Live,
                       QStringLiteral("CONVERSIONE VALORE AMERICAN WIRE GAUGE IN MILLIMETRI"), {9800, 2000})
{
    lblinput = label(QStringLiteral("lblinput"), QStringLiteral("DIAMETRO DEL FILO ESPRESSO IN  AWG"));
    txtawg = field(QStringLiteral("txtawg"), QStringLiteral("VALORI AMMESSI DA 0 a  80"));
    lbld = label(QStringLiteral("lbld"));
    lbld->setWordWrap(true);
    // A huge gauge below 0 gives a long row of digits: it must not widen the window.
    lbld->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setColor(lbld, QColor(128, 0, 0));
    setBold(lbld);
    lbl2 = label(QStringLiteral("lbl2"), QStringLiteral("VALORI PARTICOLARI:    AWG  OOOO = 11,684 mm     AWG  OOO = "
                                                        "10,45 mm      AWG  OO = 9,266 mm  "));
    lbl2->setWordWrap(true);
    hide({lbl2});
    cmdesci = button(QStringLiteral("cmdesci"), QStringLiteral("CHIUDI"));

    setBody(column({row({lblinput, txtawg}), lbld, lbl2, nullptr, row({nullptr, cmdesci})}));

    onChange(txtawg, [this] { convert(); });
    exitButton(cmdesci);
}

void frmawg::convert()
{
    // Declared first: a gauge that cannot be read leaves no stale diameter.
    results({lbld});
    const double n = read(txtawg);
    if (n > 80) {
        txtawg->setText(QStringLiteral("80"));  // its own Change shows the result for 80
        return;
    }
    // Negative gauges are 00, 000 ...; one so large that the diameter overflows shows nothing.
    const QString d = formatFixed(0.127 * std::pow(92.0, (36 - n) / 39), 3);
    put(lbld, QStringLiteral("IL DIAMETRO DEL FILO CORRISPONDE A ") + d + QStringLiteral(" MILLIMETRI"));
    show({lbl2});
}

} // namespace zf

ZF_REGISTER_WINDOW_AS(zf::frmawg, "frmawg")

#include "windows/lcr/frminduttanzafilodiritto.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/style.h"
#include "calc/windowregistry.h"
#include "windows/lcr/coilformulas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// The hint and the result share one label, each in its own style.
const char *const kHint = QT_TRANSLATE_NOOP("frminduttanzafilodiritto", "SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO");

void styleAsHint(QLabel *label, bool hint)
{
    if (hint)
        style::applyNote(label);
    else
        style::applyResult(label);
    QFont f = label->font();
    f.setBold(!hint);
    f.setItalic(hint);
    label->setFont(f);
}

} // namespace

frminduttanzafilodiritto::frminduttanzafilodiritto()
    : CalculatorWindow(Kind::OnDemand, tr("CALCOLO DELL' INDUTTANZA DI UN CONDUTTORE RETTILINEO"), {7200, 3000})
{
    QLabel *promptl = label({}, tr("LUNGHEZZA DEL CONDUTTORE IN METRI"));
    txtlunghezza = field("txtlunghezza");
    input(txtlunghezza, promptl, Unit("m"), {0, HUGE_VAL});
    QLabel *promptd = label({}, tr("DIAMETRO DEL CONDUTTORE IN MILLIMETRI"));
    txtdiametro = field("txtdiametro");
    input(txtdiametro, promptd, Unit("mm"), {0, HUGE_VAL});
    lblinduttanza = result("lblinduttanza", Unit("µH"));
    reserve(lblinduttanza, {tr("L'INDUTTANZA DEL FILO E' microHenry 999.999,999") + tr(" IN BASSA FREQUENZA")});
    lblinduttanzarf = result("lblinduttanzarf", Unit("µH"));
    reserve(lblinduttanzarf, {tr("IN ALTA FREQUENZA (CORRENTE IN SUPERFICIE, OLTRE %1) E' microHenry %2")
                                  .arg(tr("999,9 kHz"), QStringLiteral("999.999,999"))});
    auto showHint = [this] {
        lblinduttanza->setText(tr(kHint));
        styleAsHint(lblinduttanza, true);
        lblinduttanzarf->clear();
    };
    showHint();
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cdmesci = button("cdmesci", tr("E S C I"));

    setBody(column({row({grid({{promptl, txtlunghezza}, {promptd, txtdiametro}}), nullptr}), lblinduttanza,
                    lblinduttanzarf}),
            {nullptr, {cmdcalcola, cdmesci}});

    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cdmesci);
    // An edit puts the hint back in place of the result. Not a declared result:
    // a fault would empty it, and the hint belongs on screen after one.
    for (QLineEdit *f : {txtlunghezza, txtdiametro})
        onChange(f, showHint);
}

void frminduttanzafilodiritto::calculate()
{
    const double d = read(txtdiametro), l = read(txtlunghezza);
    if (!dataPresent({l, d}, MissingRule::NonPositive, txtlunghezza))
        return;
    // Two negative sizes pass the check; a wire short beside its thickness gives
    // no inductance by this formula.
    positive(l);
    positive(d);
    const double L = nonNegative(coil::straightWireInductance(1000 * l, d));  // µH
    const double rf = nonNegative(coil::straightWireInductanceAtRadioFrequency(1000 * l, d));
    const double surfaceFrom = coil::copperSurfaceCurrentFrequency(d);  // Hz

    styleAsHint(lblinduttanza, false);
    const QString prefix = tr("L'INDUTTANZA DEL FILO E' ");
    // One scale for both values: the smaller decides.
    const bool micro = rf >= 1;
    const double scale = micro ? 1 : 1000;
    const QString unit = micro ? tr("microHenry ") : tr("nanoHenry ");
    const Unit shownUnit(micro ? "µH" : "nH");
    put(lblinduttanza, {scale * L, shownUnit}, prefix + unit + formatFixed(scale * L, 3) + tr(" IN BASSA FREQUENZA"));
    const QString from = surfaceFrom >= 1e6 ? formatFixed(surfaceFrom / 1e6, 2) + tr(" MHz")
                                            : formatFixed(surfaceFrom / 1e3, 1) + tr(" kHz");
    put(lblinduttanzarf, {scale * rf, shownUnit},
        tr("IN ALTA FREQUENZA (CORRENTE IN SUPERFICIE, OLTRE %1) E' ").arg(from) + unit + formatFixed(scale * rf, 3));
}

} // namespace zf

ZF_REGISTER_WINDOW(frminduttanzafilodiritto)

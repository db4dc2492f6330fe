#include "windows/lcr/frmautorisonanza.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/style.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

frmautorisonanza::frmautorisonanza()
    : CoilWindow(Kind::OnDemand,
                 tr("CALCOLO CAPACITA'  PARASSITA E AUTORISONANZA DI UNA BOBINA MONOSTRATO IN ARIA      "
                                "FORMULA DI MEDHURST"),
                 {10000, 6200})
{
    QLabel *promptN = label({}, tr("numero di spire"));
    txtnr = field("txtnr");
    input(txtnr, promptN, Unit(), {0, HUGE_VAL});
    QLabel *promptD = label({}, tr("diametro interno bobina in millimetri"));
    txtdiametro = field("txtdiametro");
    input(txtdiametro, promptD, Unit("mm"), {0, HUGE_VAL});
    QLabel *promptL = label({}, tr("lunghezza bobina  in millimetri"));
    txtlunghezza = field("txtlunghezza");
    input(txtlunghezza, promptL, Unit("mm"), {0, HUGE_VAL});

    const CoilPicture picture = coilPicture();
    lbll = picture.lbll;
    lbld = picture.lbld;
    quantity(lbll, Unit("mm"));
    quantity(lbld, Unit("mm"));

    Frame1 = frame("Frame1");
    lblinduttanza = result("lblinduttanza", Unit("µH"), {}, {}, Frame1);
    lbllunghezzafilo = result("lbllunghezzafilo", Unit("cm"), {}, {}, Frame1);
    lblcp = result("lblcp", Unit("pF"), {}, {}, Frame1);
    lblf = result("lblf", Unit("MHz"), {}, {}, Frame1);
    reserve(lblinduttanza, {tr("l'induttanza è µHenry    9.999.999,99")});
    reserve(lblf, {tr("la frequenza di autorisonanza è MHz  99.999,999999")});
    hide({Frame1});

    QLabel *semiempirical = note({}, tr("TRATTASI DI FORMULE SEMI-EMPIRICHE"));
    QLabel *medhurst = note({}, tr(
        "Nella formula di Medhurst la capacità parassita dipende solo dal rapporto tra la lunghezza e il diametro "
        "della bobina: il numero delle spire serve soltanto per calcolarne l'induttanza."));
    QLabel *decimals = hint({}, tr("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E X I T"));
    cmdchiamaawg = button("cmdchiamaawg", tr("CONVERSIONI AWG"));

    Frame1->setLayout(column({lblinduttanza, lbllunghezzafilo, lblcp, lblf}));
    // The results go under the inputs, beside the coil and its note: no band waits for them.
    setBody(row({column({row({grid({{promptN, txtnr}, {promptD, txtdiametro}, {promptL, txtlunghezza}}), nullptr}),
                         semiempirical,
                         Frame1, nullptr}),
                 column({picture.drawing, medhurst, nullptr})}),
            {decimals, {cmdcalcola, cmdchiamaawg, cmdesci}});

    results({Frame1}, {txtnr, txtdiametro, txtlunghezza}, OnEdit::Hide);
    results({lbll, lbld}, {txtnr, txtdiametro, txtlunghezza}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
    coilShapeFollows(txtlunghezza, txtdiametro);
    wireTableButton(cmdchiamaawg);
}

void frmautorisonanza::calculate()
{
    const double D = read(txtdiametro), Lc = read(txtlunghezza), N = read(txtnr);
    if (!dataPresent({Lc, D, N}, MissingRule::NonPositive, txtnr))
        return;
    if (Lc / D > 50 || Lc / D < 0.1) {
        message({tr("RAPPORTO DIAMETRO LUNGHEZZA ASSURDO"), errorTitle()}, txtnr);
        return;
    }
    const double L = roundedFixed(D * N * N / ((0.45 + Lc / D) * 1000), 2);
    const double wire = intPart(N * 3.14 * D / 10);
    const double H = 0.27 * std::sqrt(D / Lc) + 0.08 + 0.1126 * (Lc / D);
    const double Cp = roundedFixed(D * H / 10, 2);
    // A negative diameter and length pass both checks with a negative L and
    // Cp; either rounded to 0 would put the self-resonance at infinity.
    if (L <= 0 || Cp <= 0) {
        message(invalidDataMessage(), txtnr);
        return;
    }
    const double fr = 159.155 / std::sqrt(L * Cp);

    put(lblinduttanza, L, tr("l'induttanza è µHenry    ") + formatFixed(L, 2));
    put(lbllunghezzafilo, wire, tr("il conduttore è lungo cm.  ") + formatGeneral(wire));
    put(lblcp, Cp, tr("la capacità parassita è pF  ") + formatGeneral(Cp));
    put(lblf, fr, tr("la frequenza di autorisonanza è MHz  ") + formatFixed(fr, 6));
    put(lbll, Lc, formatGeneral(Lc) + tr(" mm"));
    put(lbld, D, formatGeneral(D) + tr(" mm "));
    for (QLabel *l : {lbll, lbld})
        style::applyResult(l);
    show({Frame1});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmautorisonanza)

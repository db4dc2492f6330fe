/*
 * Works out, for a single-layer air coil, the inductance, the wire length, the Medhurst stray
 * capacitance and the self-resonant frequency. Q and resistance at a working frequency come from
 * the coil loss helpers. The constructor sets up the turns, diameter and length inputs, a coil
 * picture whose length and diameter labels show the values used, and a results frame hidden until
 * a calculation succeeds. calculate checks the data, the working frequency and the ratio of length
 * to diameter, then fills the frame and the picture labels. Edits to the three coil inputs hide
 * the frame and the loss results again.
 */
#include "windows/lcr/frmautorisonanza.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/style.h"
#include "calc/windowregistry.h"
#include "windows/lcr/coilformulas.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace zf {

namespace {
const double kPi = 3.14159265358979;
}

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
    // m_loss holds the loss prompt, the frequency field and the result labels; they are laid out
    // here and filled by showLoss.
    m_loss = coilLoss();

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
    reserve(lblf, {tr("la frequenza di autorisonanza è MHz  99.999,9")});
    reserve(lblcp, {tr("la capacità parassita di Medhurst è pF  9.999,99")});
    hide({Frame1});

    QLabel *semiempirical = note({}, tr("TRATTASI DI FORMULE SEMI-EMPIRICHE"));
    QLabel *medhurst = note({}, tr(
        "Nella formula di Medhurst la capacità parassita dipende solo dal rapporto tra la lunghezza e il diametro "
        "della bobina: il numero delle spire serve soltanto per calcolarne l'induttanza."));
    QLabel *definition = note({}, tr(
        "La capacità di Medhurst è quella che, in parallelo all'induttanza, spiega le risonanze della bobina con "
        "condensatori esterni, molto sotto l'autorisonanza. L'autorisonanza si calcola invece trattando la bobina "
        "come una linea elicoidale aperta ai due capi, lunga mezza lunghezza d'onda: di solito è più alta della "
        "frequenza di L con la capacità di Medhurst."));
    QLabel *decimals = hint({}, tr("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E X I T"));
    cmdchiamaawg = button("cmdchiamaawg", tr("CONVERSIONI AWG"));

    Frame1->setLayout(column({lblinduttanza, lbllunghezzafilo, lblcp, lblf, m_loss.quality, m_loss.resistance,
                              m_loss.warning}));
    // The results go under the inputs, beside the coil and its note: no band waits for them.
    setBody(row({column({row({grid({{promptN, txtnr}, {promptD, txtdiametro}, {promptL, txtlunghezza},
                                        {m_loss.prompt, m_loss.frequency}}), nullptr}),
                         semiempirical,
                         Frame1, nullptr}),
                 column({picture.drawing, medhurst, definition, nullptr})}),
            {decimals, {cmdcalcola, cmdchiamaawg, cmdesci}});

    // Only the three coil inputs are listed, so editing the loss frequency leaves the results
    // shown.
    results({Frame1}, {txtnr, txtdiametro, txtlunghezza}, OnEdit::Hide);
    results({m_loss.quality, m_loss.resistance, m_loss.warning}, {txtnr, txtdiametro, txtlunghezza}, OnEdit::Hide);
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
    const std::optional<double> megahertz = workingFrequency(m_loss);
    if (!megahertz)
        return;
    // Length over diameter must lie between 0.1 and 50; a coil 40 mm long and 20 mm across has 2.
    if (Lc / D > 50 || Lc / D < 0.1) {
        message({tr("RAPPORTO DIAMETRO LUNGHEZZA ASSURDO"), errorTitle()}, txtnr);
        return;
    }
    // For 20 turns, 20 mm diameter and 40 mm length, L = 20·400 / (2.45·1000) ≈ 3.265 µH. Each
    // turn of wire is hypot(62.83, 2) ≈ 62.86 mm, so the wire comes to about 125.7 cm.
    const double exactL = D * N * N / ((0.45 + Lc / D) * 1000);
    const double L = roundedFixed(exactL, decimalsForDigits(exactL, 2));
    // Along the helix, turn by turn (cm).
    const double wire = N * std::hypot(kPi * D, Lc / N) / 10;
    // For the same coil, H = 0.27·0.7071 + 0.08 + 0.1126·2 ≈ 0.496, so Cp = 20·0.496/10 ≈ 0.99 pF.
    // Apart from the factor D, Cp depends only on Lc/D, never on N.
    const double H = 0.27 * std::sqrt(D / Lc) + 0.08 + 0.1126 * (Lc / D);
    const double Cp = roundedFixed(D * H / 10, 2);
    // A negative diameter and length pass both checks with a negative L and
    // Cp; either below half a hundredth (of a µH, of a pF) is a coil far
    // smaller than the model holds for, its self-resonance beyond reason.
    if (roundedFixed(L, 2) <= 0 || Cp <= 0) {
        message(invalidDataMessage(), txtnr);
        return;
    }
    const double fr = coil::selfResonantFrequency(N, D, Lc);
    // Four significant digits: the line model holds to a few per cent.
    const int decimals = std::max(1, 3 - int(std::floor(std::log10(fr))));

    put(lblinduttanza, L, tr("l'induttanza è µHenry    ") + formatFixedDigits(L, 2));
    put(lbllunghezzafilo, wire, tr("il conduttore è lungo cm.  ") + formatFixed(wire, 1));
    put(lblcp, Cp, tr("la capacità parassita di Medhurst è pF  ") + formatGeneral(Cp));
    // For fr of 123.4 MHz the log is 2.09, which gives one decimal; for 5.678 MHz it gives three;
    // above 1000 MHz the max still keeps one.
    put(lblf, fr, tr("la frequenza di autorisonanza è MHz  ") + formatFixed(fr, decimals));
    // The picture labels show the length and diameter used and are styled as results; an edit
    // restores them.
    put(lbll, Lc, formatGeneral(Lc) + tr(" mm"));
    put(lbld, D, formatGeneral(D) + tr(" mm "));
    for (QLabel *l : {lbll, lbld})
        style::applyResult(l);
    show({Frame1});
    // The wire of the whole pitch, close-wound, as no wire is given.
    // The Q from the inductance as worked out, not as rounded for showing.
    showLoss(m_loss, *megahertz, exactL, N, D, Lc / N, Lc / N, fr);
}

} // namespace zf

ZF_REGISTER_WINDOW(frmautorisonanza)

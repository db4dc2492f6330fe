/*
 * Sizes a single-layer air-core coil with Wheeler's formula in millimetres: either the turns for
 * an inductance or the inductance of some turns, on a given diameter and length. calculate then
 * adds the wire length, the largest wire the pitch takes, the self-resonance when there is at
 * least one turn, and the loss figures at the working frequency that m_loss reads. The constructor
 * wires up the mode group, the inputs, and the coil picture, whose legends take the length and
 * diameter. It also adds a button that opens the VHF companion window. An input edit hides the
 * results and restores the legends.
 */
#include "windows/lcr/frmbobine.h"

#include "calc/drawing.h"
#include "calc/grouping.h"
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

frmbobine::frmbobine()
    : CoilWindow(Kind::OnDemand, tr("CALCOLO BOBINE  HF  MONOSTRATO IN ARIA      FORMULA DI WHEELER - BENZ"),
                 {10200, 6900})
{
    Frame1 = frame("Frame1");
    Option1 = &modeOptions(Frame1, [this](int i) { optionClick(i); });
    lblinput = modeLabel();
    txtinput = field("txtinput");
    input(txtinput, lblinput, modeUnit(0), {0, HUGE_VAL});
    lbldiametro = label("lbldiametro", tr("diametro interno bobina in millimetri"),
                        Tip(tr("calcolato al centro spira")));
    txtdiametro = field("txtdiametro", {}, Tip(tr("diametro del supporto")));
    input(txtdiametro, lbldiametro, Unit("mm"), {0, HUGE_VAL});
    lbllunghezza = label("lbllunghezza", tr("lunghezza bobina  in millimetri"));
    txtlunghezza = field("txtlunghezza", {}, Tip(tr("digitare un dato compatibile con la sezione del filo")));
    input(txtlunghezza, lbllunghezza, Unit("mm"), {0, HUGE_VAL});
    // m_loss carries the frequency prompt and field and the quality, resistance and warning
    // labels, which the layout and the results below use.
    m_loss = coilLoss();
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E X I T"));
    cmdchiamaawg = button("cmdchiamaawg", tr("CONVERSIONI AWG"));
    cmdaprevhf = button("cmdaprevhf", tr("per bobine VHF clicca qui   \"Costr.Bobine VHF \""));
    lbloutput = result("lbloutput", Unit());
    lbllunghezzafilo = result("lbllunghezzafilo", Unit("cm"));
    lblautorisonanza = result("lblautorisonanza", Unit("MHz"));
    hide({lbloutput, lbllunghezzafilo});

    const CoilPicture picture = coilPicture();
    lbll = picture.lbll;
    lbld = picture.lbld;
    quantity(lbll, Unit("mm"));
    quantity(lbld, Unit("mm"));

    QLabel *decimals = hint({}, tr("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    QLabel *ratio = note({}, tr("ALCUNI AUTORI AFFERMANO CHE IL RAPPORTO OTTIMALE DI \"Q\" SI OTTIENE "
                                            "CON D = 2 L,  ALTRI CON D = L"));
    QLabel *theory = note({}, tr(
        "Le bobine calcolate sono monostrato, non schermate e senza nucleo. I valori ottenuti sono teorici e "
        "si discostano da quelli reali al crescere della frequenza, soprattutto oltre i 30/40 MHz."));
    QLabel *formula = note({}, inRegionalFormat(inRegionalFormat(tr(
        "La formula usata è quella di Wheeler riportata sull'handbook dei radioamatori: è indipendente dal "
        "diametro del filo e dà l'errore minore con bobine non lunghe (L>=0.4d)."), QLatin1Char('.')), QLatin1Char('.')));
    QLabel *length = note({}, tr(
        "La lunghezza della bobina è fissata in partenza, quindi il diametro del filo va scelto in base al "
        "numero di spire trovato. Partire dalla lunghezza della bobina anziché dalla sezione del filo rende "
        "più facile la costruzione di bobine a spire spaziate."));

    setBody(column({row({column({Frame1,
                                 grid({{lblinput, txtinput}, {lbldiametro, txtdiametro}, {lbllunghezza, txtlunghezza},
                                       {m_loss.prompt, m_loss.frequency}}),
                                 nullptr}),
                         column({picture.drawing, ratio})}),
                    hiddenResultRows({lbloutput, lbllunghezzafilo, lblautorisonanza, m_loss.quality, m_loss.resistance,
                                      m_loss.warning}),
                    theory, formula, length}),
            {decimals, {cmdcalcola, cmdchiamaawg, cmdaprevhf, cmdesci}});

    // Two results calls watch the same inputs: this one hides the result rows, and the one at the
    // end restores the picture legends.
    results({lbloutput, lbllunghezzafilo, lblautorisonanza, m_loss.quality, m_loss.resistance, m_loss.warning},
            {txtinput, txtdiametro, txtlunghezza}, OnEdit::Hide);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
    coilShapeFollows(txtlunghezza, txtdiametro);
    wireTableButton(cmdchiamaawg);
    // The VHF window opens modelessly, so this window stays usable beside it.
    onClick(cmdaprevhf, [this] { openCompanion(QStringLiteral("frmmicrobobine"), OpenMode::Modeless); });
    // The legends go back to their letters with the results.
    results({lbll, lbld}, {txtinput, txtdiametro, txtlunghezza}, OnEdit::Restore);
}

void frmbobine::optionClick(int index)
{
    // A mode change hides every result, because the first field now means another quantity.
    hide({lbloutput, lbllunghezzafilo, lblautorisonanza, m_loss.quality, m_loss.resistance, m_loss.warning});
    lblinput->setText(modePrompt(index));
    setUnit(txtinput, modeUnit(index));
}

void frmbobine::calculate()
{
    const double D = read(txtdiametro), Lc = read(txtlunghezza), X = read(txtinput);
    // Any negative value is missing data too, not only a negative product.
    if (D <= 0 || Lc <= 0 || X <= 0) {
        message(missingDataMessage(), txtinput);
        return;
    }
    // Without a working frequency the calculation stops before any result is written.
    const std::optional<double> megahertz = workingFrequency(m_loss);
    if (!megahertz)
        return;
    // microhenry keeps the requested inductance in mode 0 and takes the computed one in mode 1;
    // showLoss uses it either way.
    double N = 0, microhenry = X;
    if (Option1->isSelected(0)) {
        // A tiny inductance can round to 0,0 turns, which leaves no pitch.
        N = positive(roundedFixed(std::sqrt((0.45 + Lc / D) * 1000 * X / D), 1));
        // The pitch Lc/N is the largest close-wound wire diameter: 20 / 8.5 ≈ 2.35 mm.
        const double P = roundedFixed(Lc / N);
        // The turns times the circumference, with π taken as 3.14, converted from mm to cm and
        // truncated: 8.5 · 3.14 · 20 / 10 = 53.38, shown as 53 cm.
        const double W = intPart(N * 3.14 * D / 10);
        put(lbloutput, {N, Unit()}, formatFixed(N, 1) + tr(" spire in aria, filo con diametro massimo di mm. ")
                           + formatGeneral(P));
        put(lbllunghezzafilo, W, tr("lunghezza del conduttore : ") + formatGeneral(W) + tr(" cm."));
    } else {
        N = X;
        // Wheeler's formula forward: D = 20, N = 10 and Lc = 20 give 20 · 100 / 1450 ≈ 1.38 µH.
        const double inductance = D * N * N / ((0.45 + Lc / D) * 1000);
        microhenry = inductance;
        const QString L = formatFixedDigits(inductance, 2);
        const double P = roundedFixed(Lc / N);
        const double W = intPart(N * 3.14 * D / 10);
        put(lbloutput, {inductance, Unit("µH")}, tr("µHenry :   ") + L);
        put(lbllunghezzafilo, W, tr("lunghezza del conduttore ") + formatGeneral(W)
                                  + tr(" cm. con diametro max mm. ") + formatGeneral(P));
    }
    // The picture's legends take the typed length and diameter, styled as results.
    put(lbll, Lc, formatGeneral(Lc) + tr(" mm"));
    put(lbld, D, formatGeneral(D) + tr(" mm "));
    for (QLabel *l : {lbll, lbld})
        style::applyResult(l);
    show({lbloutput, lbllunghezzafilo});
    // A helix of at least one turn resonates as a line; less is no coil.
    double srf = 0;
    if (N >= 1) {
        srf = coil::selfResonantFrequency(N, D, Lc);
        put(lblautorisonanza, srf, tr("autorisonanza della bobina libera : ")
                                       + formatFixed(srf, std::max(1, 3 - int(std::floor(std::log10(srf))))) + tr(" MHz"));
        show({lblautorisonanza});
    }
    // The largest wire the pitch takes, close-wound.
    showLoss(m_loss, *megahertz, microhenry, N, D, Lc / N, Lc / N, srf);
}

} // namespace zf

ZF_REGISTER_WINDOW(frmbobine)

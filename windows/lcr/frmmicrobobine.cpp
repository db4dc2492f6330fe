/*
 * Builds a window for small single-layer air coils, where a mode option decides whether the first
 * field is an inductance, giving the turns, or a turn count, giving the inductance. calculate
 * reads the coil diameter, wire diameter, spacing and loss frequency, then computes the main
 * result, coil length, wire length and DC resistance, plus the self-resonance from one turn
 * upward. It then feeds the drawing through m_wireShare, m_turnsDrawn and setCoilShape and ends
 * with showLoss. An edit or a mode change hides the results, and resetLegends takes the drawing
 * and its two legends back to their unvalued look.
 */
#include "windows/lcr/frmmicrobobine.h"

#include "windows/lcr/coilformulas.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/style.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace zf {

namespace {
const double kPi = 3.14159265358979;
}

namespace {

// The drawing, in twips: a few well spaced turns within their box, the gap
// between the middle two marked above them, the diameter on the right.
const QRectF kWindingBox(700, 900, 2400, 1300);
// This is also the count that resetLegends puts back into m_turnsDrawn.
const int kTurns = 5;  // drawn before a calculation
const double kGapY = 550, kDiameterX = 3450;

} // namespace

frmmicrobobine::frmmicrobobine()
    : CoilWindow(Kind::OnDemand, tr("CALCOLO BOBINE   V H F   DI PICCOLE DIMENSIONI IN ARIA"), {10200, 6600})
{
    Frame1 = frame("Frame1");
    // The option group reports the chosen index to optionClick, which relabels and re-units the
    // first field.
    Option1 = &modeOptions(Frame1, [this](int i) { optionClick(i); });
    lblinput = modeLabel();
    txtinput = field("txtinput");
    input(txtinput, lblinput, Unit("µH"), {0, HUGE_VAL});
    lbldiametro = label("lbldiametro", tr("diametro bobina in millimetri  (D)"),
                        Tip(tr("calcolato al centro spira")));
    txtdiametrobobina = field("txtdiametrobobina", {}, Tip(tr("diametro del supporto")));
    input(txtdiametrobobina, lbldiametro, Unit("mm"), {0, HUGE_VAL});
    lbllunghezza = label("lbllunghezza", tr("diametro filo in millimetri"));
    txtdiametrofilo =
        field("txtdiametrofilo", {}, Tip(tr("digitare un dato compatibile con la sezione del filo")));
    input(txtdiametrofilo, lbllunghezza, Unit("mm"), {0, HUGE_VAL});
    lblspazio = label("lblspazio", tr("spazio spira/spira in millimetri  (Sp)"));
    txtspazio = field("txtspazio");
    input(txtspazio, lblspazio, Unit("mm"), {0, HUGE_VAL});
    // The loss group's prompt, frequency field and quality, resistance and warning labels go into
    // the grid and the result rows below.
    m_loss = coilLoss();
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E X I T"));
    cmdchiamaawg = button("cmdchiamaawg", tr("CONVERSIONI AWG"));
    cmdaprebobineHF = button("cmdaprebobineHF", tr("COSTRUZIONE  BOBINE HF"));
    lbloutput = result("lbloutput", Unit());
    lbllungbobina = result("lbllungbobina", Unit("mm"));
    lbllunghezzafilo = result("lbllunghezzafilo", Unit("cm"));
    lblresistenza = result("lblresistenza", Unit("mΩ"));
    lblautorisonanza = result("lblautorisonanza", Unit("MHz"));
    hide({lbloutput});

    // The painter reads coilLength and coilDiameter, which setCoilShape fixes, so the picture
    // follows the last calculate or resetLegends.
    Drawing *drw = drawing("drwbobina", {4700, 2500}, [this](QPainter &p) {
        // The coil's proportions, and the wire as thick against its pitch as
        // the wire typed against its gap.
        const QRectF winding = windingIn(kWindingBox, coilLength(), coilDiameter());
        // The coil's turns, as many as can be told apart.
        const int turns = std::clamp(std::min(m_turnsDrawn, int(winding.width() / 100)), 2, 9);
        const double pitch = winding.width() / turns;
        // For example, a pitch of 240 twips with a share of 0.5 gives 120, which is capped at 110.
        const double wire = std::min(110.0, pitch * std::clamp(m_wireShare, 0.2, 0.7));
        schematic::solenoid(p, winding, turns, wire);
        const auto turnTop = [&](int i) { return winding.left() + pitch * (i + 0.25); };
        // The gap in the middle of the coil, under its legend.
        const int before = (turns - 1) / 2;
        const double from = turnTop(before) + wire / 2, to = turnTop(before + 1) - wire / 2;
        paintLength(p, from, to, kGapY);
        // The save and restore keep the dotted pen from reaching paintDiameter.
        p.save();
        p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
        for (double x : {from, to})
            p.drawLine(QPointF(x, kGapY - 80), QPointF(x, winding.top() - 60));
        p.restore();
        paintDiameter(p, winding, kDiameterX);
    });
    drw->setShows(tr("Bobina in aria"));
    lbls = label("lbls", tr("Sp"), {}, drw);
    drw->place(lbls, QRect(int(kWindingBox.center().x()) - 700, int(kGapY) - 400, 1400, 300));
    lbld = diameterLegend(drw, kWindingBox, kDiameterX);
    // Values on the drawing, in the result style as on the HF coil's drawing.
    quantity(lbls, Unit("mm"));
    quantity(lbld, Unit("mm"));
    // These are taken after quantity and before any applyResult, so resetLegends can restore the
    // look the legends have before a calculation.
    m_legendFont = lbls->font();
    m_legendPalette = lbls->palette();

    QLabel *decimals = hint({}, tr("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    QLabel *spacing = note({}, tr(
        "In alta frequenza le spire vengono di solito spaziate per ridurre la capacità parassita: la formula "
        "usata tiene conto in particolare dello spazio tra le spire."));
    QLabel *theory = note({}, tr(
        "Le bobine calcolate sono monostrato, non schermate e senza nucleo. I valori ottenuti sono teorici e "
        "ottimizzati per piccole induttanze di pochi microhenry."));
    QLabel *other = note({},
        tr("Per le bande HF può risultare più comodo l'altro programma (\"costr. bobine per HF \")."));

    setBody(column({row({column({Frame1,
                                 grid({{lblinput, txtinput},
                                       {lbldiametro, txtdiametrobobina},
                                       {lbllunghezza, txtdiametrofilo},
                                       {lblspazio, txtspazio},
                                       {m_loss.prompt, m_loss.frequency}}),
                                 nullptr}),
                         drw}),
                    hiddenResultRows({lbloutput, lbllungbobina, lbllunghezzafilo, lblresistenza, lblautorisonanza,
                                      m_loss.quality, m_loss.resistance, m_loss.warning}),
                    spacing, theory, other}),
            {decimals, {cmdcalcola, cmdchiamaawg, cmdaprebobineHF, cmdesci}});

    results({lbloutput, lbllungbobina, lbllunghezzafilo, lblresistenza, lblautorisonanza, m_loss.quality,
             m_loss.resistance, m_loss.warning},
            {txtinput, txtdiametrobobina, txtdiametrofilo, txtspazio},
            OnEdit::Hide);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
    wireTableButton(cmdchiamaawg);
    // The HF coil window opens modeless, so this one stays usable beside it.
    onClick(cmdaprebobineHF, [this] { openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless); });
    // The legends go back to their letters with the results.
    for (QLineEdit *f : {txtinput, txtdiametrobobina, txtdiametrofilo, txtspazio})
        onChange(f, [this] { resetLegends(); });
}

void frmmicrobobine::resetLegends()
{
    lbls->setText(tr("Sp"));
    lbld->setText(QStringLiteral(" D "));
    for (QLabel *l : {lbls, lbld}) {
        l->setFont(m_legendFont);
        l->setPalette(m_legendPalette);
    }
    m_wireShare = 0.5;
    m_turnsDrawn = kTurns;
    // Zeros replace the length and diameter that calculate passes, together with the reset of
    // share and turns above.
    setCoilShape(0, 0);
}

void frmmicrobobine::optionClick(int index)
{
    // Switching mode changes what the first field means, so every result, loss labels included, is
    // hidden.
    hide({lbloutput, lbllunghezzafilo, lbllungbobina, lblresistenza, lblautorisonanza, m_loss.quality,
          m_loss.resistance, m_loss.warning});
    resetLegends();
    lblinput->setText(modePrompt(index));
    // Option 0 takes an inductance in µH; the other takes a bare turn count.
    setUnit(txtinput, index == 0 ? Unit("µH") : Unit());
}

void frmmicrobobine::calculate()
{
    const double D = read(txtdiametrobobina), d = read(txtdiametrofilo), X = read(txtinput), Sp = read(txtspazio);
    if (!dataPresent({Sp, d, D, X}, MissingRule::NonPositive, txtinput))
        return;
    // Without a usable loss frequency nothing is computed or shown.
    const std::optional<double> megahertz = workingFrequency(m_loss);
    if (!megahertz)
        return;
    // The turns' pitch and their diameter at the wire centres.
    const double pitch = Sp + d, diameter = D + d;
    double N = 0, microhenry = X;
    if (Option1->isSelected(0)) {
        // An inductance so small that it rounds to no turns at all is no coil.
        N = positive(roundedFixed(coil::singleLayerTurnsFor(X, diameter, pitch, d), 2));
        put(lbloutput, {N, Unit()}, formatFixedDigits(N, 2) + tr(" spire in aria "));
    } else {
        N = X;
        const double L = positive(roundedFixed(coil::singleLayerInductance(N, diameter, pitch, d), 6));
        microhenry = L;
        // Above 1 µH the value is shown in µH with six decimals; otherwise in nH, so 0.25 µH reads
        // 250 nH.
        if (L > 1)
            put(lbloutput, {L, Unit("µH")}, tr("µHenry :   ") + formatFixed(L, 6));
        else
            put(lbloutput, {L * 1000, Unit("nH")}, tr("nano Henry :   ") + formatGeneral(L * 1000));
    }
    // A pair of negative inputs passes the check but must not give a negative length.
    const double Lb = nonNegative(roundedFixed(N * (Sp + d) - Sp, 1));
    put(lbllungbobina, Lb, tr("lunghezza della bobina : ") + formatGeneral(Lb) + QStringLiteral(" mm"));
    // Along the helix, turn by turn, at the wire centres.
    const double W = nonNegative(N * std::hypot(kPi * diameter, pitch) / 10);
    put(lbllunghezzafilo, W, tr("lunghezza del conduttore : ") + formatFixedDigits(W, 2) + tr(" cm."));
    // Copper at 20 °C, 1,724e-8 Ω m: the wire's resistance to direct current.
    const double milliohm = 1.724e-8 * (W / 100) / (kPi * d * d / 4 * 1e-6) * 1000;
    put(lblresistenza, milliohm, tr("resistenza del filo di rame in corrente continua : ") + formatFixedDigits(milliohm, 1) + tr(" mΩ"));
    double srf = 0;
    // Below one turn srf stays 0, which is what showLoss then receives.
    if (N >= 1) {
        srf = coil::selfResonantFrequency(N, diameter, N * pitch);
        // The decimals shrink as the frequency grows: 250 MHz shows one, 45 MHz two and 5 MHz
        // three.
        put(lblautorisonanza, srf, tr("autorisonanza della bobina libera : ") + formatFixed(srf, std::max(1, 3 - int(std::floor(std::log10(srf)))))
                                       + tr(" MHz"));
    }
    // For example, 0.8 / 1.8 gives 0.44, which the drawing clamps to between 0.2 and 0.7.
    m_wireShare = d / pitch;
    // Capping at 100 before lround keeps the int conversion bounded; the painter narrows the count
    // further.
    m_turnsDrawn = int(std::lround(std::min(N, 100.0)));
    setCoilShape(Lb, diameter);
    put(lbls, Sp, formatGeneral(Sp) + QStringLiteral(" mm"));
    put(lbld, D, formatGeneral(D) + QStringLiteral(" mm "));
    for (QLabel *l : {lbls, lbld})
        style::applyResult(l);
    show({lbloutput, lbllunghezzafilo, lbllungbobina, lblresistenza});
    if (N >= 1)
        show({lblautorisonanza});
    // In turns mode microhenry is the typed inductance, in the other mode the computed one.
    showLoss(m_loss, *megahertz, microhenry, N, diameter, pitch, d, srf);
}

} // namespace zf

ZF_REGISTER_WINDOW(frmmicrobobine)

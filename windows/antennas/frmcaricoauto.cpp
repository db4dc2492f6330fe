/*
 * Computes the turns of a base loading coil that brings a short vertical to resonance and, through
 * a tap, also matches it to a 50 Ω line. The constructor builds six input fields, a schematic with
 * legends beside its two coil sections, two result lines, and a note. The note is shown only after
 * a calculation and is hidden again when any field is edited. calculate() first finds the
 * inductance of the tapped section L1 from the line impedance and the frequency. It then finds the
 * inductance of the whole coil from the radiator's length, radius and frequency. Each inductance
 * becomes a count of air-wound turns for the typed coil diameter and section length.
 */
#include "windows/antennas/frmcaricoauto.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"
#include "windows/antennas/shortvertical.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// In twips: the antenna on top of the coil, L2 above the tap, L1 from the tap
// down to the ground, the line coming in at the tap from the left.
constexpr double kX = 2600, kTop = 250, kL2Top = 1500, kTap = 2700, kL1Bottom = 3500, kGround = 3700;
constexpr double kLineX = 500;
const QSize kPicture(5200, 4300);

// The coil is drawn in two sections: L2 from kL2Top down to the tap, L1 from the tap down to
// kL1Bottom. Both sections and the line meet at kTap.
void paintMatchedCoil(QPainter &p)
{
    namespace s = schematic;
    s::antennaConductor(p, {kX, kTop}, {kX, kL2Top});
    s::dot(p, {kX, kL2Top});
    s::loadingCoil(p, {kX, kL2Top}, {kX, kTap}, 420, 8);
    s::loadingCoil(p, {kX, kTap}, {kX, kL1Bottom}, 420, 5);
    s::wire(p, {{kX, kL1Bottom}, {kX, kGround}});
    s::ground(p, {kX, kGround});
    // The line's inner conductor goes to the tap, its braid to the ground.
    s::coax(p, {kLineX, kTap}, {kX - 700, kTap});
    s::wire(p, {{kX - 700, kTap}, {kX, kTap}});
    s::dot(p, {kX, kTap});
    // The braid's wire starts just below the inner conductor's, runs down to ground level and
    // across to the coil's foot, so L1 lies between the line's two conductors.
    s::wire(p, {{kX - 700, kTap + 70}, {kX - 700, kGround}, {kX, kGround}});
    s::dot(p, {kX, kGround});
    s::terminal(p, {kLineX, kTap});
}

} // namespace

frmcaricoauto::frmcaricoauto()
    : CalculatorWindow(Kind::OnDemand, tr("BOBINA DI CARICO CON ADATTAMENTO DI IMPEDENZA ALLA BASE"),
                       {10000, 7000})
{
    QLabel *lblf = label("lblf", tr("FREQUENZA IN MHz :"));
    txtf = field("txtf");
    input(txtf, lblf, Unit("MHz"), {0, HUGE_VAL});
    QLabel *lbll = label("lbll", tr("LUNGHEZZA ANTENNA in mt. :"));
    txtlungantenna = field("txtlungantenna");
    input(txtlungantenna, lbll, Unit("m"), {0, HUGE_VAL});
    QLabel *lbldiamant = label("lbldiamant", tr("DIAMETRO MEDIO ANTENNA in mm. :"));
    txtdiamant = field("txtdiamant");
    input(txtdiamant, lbldiamant, Unit("mm"), {0, HUGE_VAL});
    QLabel *lbldiambobina = label("lbldiambobina", tr("DIAMETRO INTERNO BOBINA in mm."));
    txtdiambobina = field("txtdiambobina");
    input(txtdiambobina, lbldiambobina, Unit("mm"), {0, HUGE_VAL});
    QLabel *lbllungL1 = label("lbllungL1", tr("LUNGHEZZA TRATTO L1 in mm."));
    txtlungL1 = field("txtlungL1");
    input(txtlungL1, lbllungL1, Unit("mm"), {0, HUGE_VAL});
    QLabel *lbllungL2 = label("lbllungL2", tr("LUNGHEZZA TRATTO L2 in mm."));
    txtlungL2 = field("txtlungL2");
    input(txtlungL2, lbllungL2, Unit("mm"), {0, HUGE_VAL});

    Drawing *drwbobina = drawing("drwbobina", kPicture, paintMatchedCoil);
    drwbobina->setShows(tr("Bobina di carico con la presa d'adattamento"));
    // These are the vertical centres of the two sections, 2100 and 3100 twips. The legends are 280
    // twips high and are centred on them.
    const int l2Middle = int(kL2Top + kTap) / 2, l1Middle = int(kTap + kL1Bottom) / 2;
    // Each legend is made with label(), so it reads as a caption and not as a result.
    const Legends legend(this, drwbobina, &frmcaricoauto::label);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    legend("Label6", tr("Antenna"), QRect(int(kX) + 150, 500, 2000, 280), left);
    legend("Label7", tr("L 2"), QRect(int(kX) - 1200, l2Middle - 140, 900, 280), right);
    legend("Label8", tr("bobina di compens."), QRect(int(kX) + 330, l2Middle - 140, 2300, 280), left);
    legend("Label9", tr("L 1"), QRect(int(kX) - 1200, l1Middle - 140, 900, 280), right);
    legend("Label10", tr("bobina di adattam ."), QRect(int(kX) + 330, l1Middle - 140, 2300, 280), left);
    legend("Label11", tr("linea 50 ohm"), QRect(int(kLineX) - 200, int(kTap) - 470, 2000, 280), left);

    QLabel *Label5 = note("Label5", tr("IN PRATICA L1 ED L2 FORMANO UN' UNICA BOBINA: L' INTERA BOBINA PORTA IL SISTEMA IN RISONANZA, MENTRE IL "
                                       "SOLO TRATTO L1, FUNZIONANDO DA AUTOTRASFORMATORE, ABBASSA L' IMPEDENZA AL VALORE DI QUELLA DEL CAVO "
                                       "COASSIALE. CONVIENE AVVOLGERE L2 CON QUALCHE SPIRA IN PIU' E TROVARE PER TENTATIVI IL PUNTO DI "
                                       "ALIMENTAZIONE"));
    lblspireL1 = result("lblspireL1", Unit());
    reserve(lblspireL1, {tr("LA BOBINA L 1 E' FORMATA DA :   9.999,9 SPIRE IN ARIA")});
    lblspire2 = result("lblspire2", Unit());
    reserve(lblspire2, {tr("LA BOBINA L2  E' FORMATA DA : 9.999,9 SPIRE IN ARIA")});
    lblnotaspire = note("lblnotaspire", tr("IL NUMERO DELLE SPIRE E' SOGGETTO A VARIAZIONI IN RELAZIONE "
                                           "ALLA NATURA DEL SUPPORTO DELLA BOBINA ED ALLA COSTRUZIONE "
                                           "DELLA STESSA"));
    // calculate() shows the note only once both turn counts are out, and the second results() call
    // below hides it again on any edit.
    hide({lblnotaspire});
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdavvertenza = button("cmdavvertenza", tr("Avvertenza"));
    cmdesci = exitPicture("cmdesci");

    setBody(column({row({column({row({grid({{lblf, txtf},
                                            {lbll, txtlungantenna},
                                            {lbldiamant, txtdiamant},
                                            {lbldiambobina, txtdiambobina},
                                            {lbllungL1, txtlungL1},
                                            {lbllungL2, txtlungL2}}),
                                      nullptr}),
                                 Label5, nullptr}),
                         drwbobina}),
                    lblspireL1, lblspire2, lblnotaspire}),
            {nullptr, {cmdcalcola, cmdavvertenza, cmdesci}});

    results({lblspireL1, lblspire2}, {txtf, txtlungantenna, txtdiamant, txtdiambobina, txtlungL1, txtlungL2});
    results({lblnotaspire}, {txtf, txtlungantenna, txtdiamant, txtdiambobina, txtlungL1, txtlungL2}, OnEdit::Hide);
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdavvertenza, [this] { openCompanion(QStringLiteral("frmavvertenza"), OpenMode::Modal); });
    exitButton(cmdesci);
}

void frmcaricoauto::calculate()
{
    const double f = read(txtf), D = read(txtdiambobina), La = read(txtlungantenna);
    // The antenna diameter in millimetres becomes a radius in metres: 20 mm gives 0.01 m.
    const double r = read(txtdiamant) / 2000, l1 = read(txtlungL1), l2 = read(txtlungL2);
    // Every input divides or sits under a logarithm: each must be there and positive.
    for (double x : {f, D, La, r, l1, l2})
        if (x <= 0) {
            // The message is tied to the frequency field whichever value failed, and no result is
            // written.
            message(missingDataMessage(), txtf);
            return;
        }
    namespace v = shortvertical;
    // This is the inductance whose reactance 2πfL equals the 50 Ω line. With f in MHz it is in
    // microhenries: 50 / (6.28 × 7) ≈ 1.14 µH at 7 MHz. It depends on the frequency alone.
    const double L1 = 50 / (6.28 * f);
    // 72/f metres is the limit the other windows take as the quarter wave, 10.29 m at 7 MHz. A
    // radiator that long or longer gets no turn counts.
    if (La >= 72 / f) {
        message(noticeMessage(tr("RADIATORE TROPPO LUNGO")), txtlungantenna);
        return;
    }
    const QString pattern = QStringLiteral("#,##0.#");
    // N1 is rounded to the pattern's one decimal before it is stored, so its value and the rounded
    // number printed by formatGeneral agree.
    const double N1 = roundedPattern(v::turnsMm(L1, l1, D), pattern);
    put(lblspireL1, N1, tr("LA BOBINA L 1 E' FORMATA DA :   ") + formatGeneral(N1)
                        + tr(" SPIRE IN ARIA"));
    const double theta = v::degrees(La, f);
    // A radiator too thick for its length has no impedance.
    const double Z0 = positive(v::impedance(La, r));
    // The reactance for the radiator's angle θ, turned into an inductance at f, is what the whole
    // coil must have. L2's turns are therefore counted for this total, not only for the part above
    // the tap.
    const double total = v::inductance(v::reactance(Z0, theta), f);
    const double N2 = v::turnsMm(total, l2, D);
    // Unlike N1, N2 is stored unrounded; only its text goes through the pattern.
    put(lblspire2, N2, tr("LA BOBINA L2  E' FORMATA DA : ") + formatPattern(N2, pattern)
                       + tr(" SPIRE IN ARIA"));
    // Shown only now, so the note appears together with real turn counts.
    show({lblnotaspire});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmcaricoauto)

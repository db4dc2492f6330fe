/*
 * Sizes a two-band dipole arm whose trap is a linear element with a coaxial capacitor. From the
 * higher and lower frequencies, it computes the two sections, the trap's length and the
 * capacitance. The constructor builds the inputs, a drawing of one arm painted by paintArm with
 * value legends placed from the same coordinates, and the results below it. calculate validates
 * the frequencies, fills both the results and the drawing's legends, and shows them; editing
 * either frequency hides them again.
 */
#include "windows/antennas/frmtrappolalineare.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// One arm, in twips: the feed on the left, the first section, the trap with
// its linear element above the break, the second section.
const QSize kPicture(6500, 2300);
// The legends in the constructor are placed from these coordinates, so moving a part of the
// drawing moves its value with it.
const double kWireY = 1300, kFeedX = 600, kBreakIn = 3000, kBreakOut = 3260, kArmEnd = 5600;
// kSpacing is how far above the wire the linear element runs, kReach is how far the trap extends
// past each side of the break, and kSpacingX is where the spacing is dimensioned.
const double kSpacing = 500, kReach = 400, kSectionsY = 1700, kTrapY = 420, kSpacingX = 4000;

void paintArm(QPainter &p)
{
    namespace s = schematic;
    s::antennaConductor(p, {kFeedX + 110, kWireY}, {kBreakIn, kWireY});
    s::coax(p, s::dipoleFeedPoint(p, {kFeedX - 110, kWireY}, {kFeedX + 110, kWireY}), {kFeedX, kWireY + 1000});
    s::linearTrap(p, {kBreakIn, kWireY}, {kBreakOut, kWireY}, kSpacing, kReach);
    s::antennaConductor(p, {kBreakOut, kWireY}, {kArmEnd, kWireY});
    s::insulatorEnd(p, {kArmEnd, kWireY}, {kArmEnd + 300, kWireY});
    // The trap spans from kReach before the break to kReach after it, that is from 2600 to 3660
    // twips.
    const double trapLeft = kBreakIn - kReach, trapRight = kBreakOut + kReach, hairpinY = kWireY - kSpacing;
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    s::dimension(p, {kFeedX, kSectionsY}, {kBreakIn, kSectionsY});
    s::dimension(p, {kBreakOut, kSectionsY}, {kArmEnd, kSectionsY});
    s::dimension(p, {trapLeft, kTrapY}, {trapRight, kTrapY});
    s::dimension(p, {kSpacingX, hairpinY}, {kSpacingX, kWireY});
    p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
    // Dotted leaders drop from the break and the arm's end to the section dimensions, and rise
    // from the trap's ends to its length dimension.
    for (double x : {kBreakIn, kBreakOut, kArmEnd})
        p.drawLine(QPointF(x, kWireY + 100), QPointF(x, kSectionsY + 80));
    for (double x : {trapLeft, trapRight})
        p.drawLine(QPointF(x, hairpinY - 60), QPointF(x, kTrapY - 80));
    p.drawLine(QPointF(trapRight + 60, hairpinY), QPointF(kSpacingX + 80, hairpinY));
    p.restore();
}

} // namespace

frmtrappolalineare::frmtrappolalineare()
    : DipoleArmWindow(Kind::OnDemand, tr("ANTENNA CON TRAPPOLA AD ELEMENTI LINEARI"), {9000, 6500})
{
    QLabel *lblf1 = label("lblf1", tr("FREQUENZA  PIU'  ALTA in MHz"));
    txtf1 = field("txtf1");
    input(txtf1, lblf1, Unit("MHz"), {0, HUGE_VAL});
    QLabel *lblf2 = label("lblf2", tr("FREQUENZA PIU'  BASSA IN MHz"));
    txtf2 = field("txtf2");
    input(txtf2, lblf2, Unit("MHz"), {0, HUGE_VAL});

    Drawing *drwbraccio = drawing("drwbraccio", kPicture, paintArm);
    drwbraccio->setShows(tr("Braccio con la trappola a elementi lineari"));
    // The computed lengths in the result style; the fixed spacing is a plain caption.
    const Legends legend(this, drwbraccio, &frmtrappolalineare::label),
        value(this, drwbraccio, &frmtrappolalineare::result);
    lbla = value("lbla", {}, {kFeedX, kSectionsY + 20, kBreakIn - kFeedX, 260});
    lblb = value("lblb", {}, {kBreakOut, kSectionsY + 20, kArmEnd - kBreakOut, 260});
    // The trap's legend is 300 twips wider than the trap on each side, so it starts at 2300 and is
    // 1660 wide.
    lblll = value("lblll", {}, {kBreakIn - kReach - 300, kTrapY - 300, kBreakOut - kBreakIn + 2 * kReach + 600, 260});
    quantity(lbla, Unit("m"));
    quantity(lblb, Unit("m"));
    quantity(lblll, Unit("cm"));
    partName(lbla, tr("PRIMO TRATTO"));
    partName(lblb, tr("SECONDO TRATTO"));
    partName(lblll, tr("TRAPPOLA"));
    // The caption is centred on the spacing dimension: 1300 − 250 − 130 = 920 to 1180, around
    // 1050, midway between the element and the wire.
    lbls = legend("lbls", tr("5 cm."), {kSpacingX + 80, kWireY - kSpacing / 2 - 130, 900, 260},
                  Qt::AlignLeft | Qt::AlignVCenter);
    lbldistanza = note("lbldistanza", tr("LA DISTANZA DAL RADIATORE E'  50 mm.   -  LA SEZIONE DELL' "
                                         "ELEMENTO LINEARE E' 2-3 mm-  IL CONDENSATORE  DI TIPO COASSIALE "
                                         "DOVE DEVE POTER SCORRERE PER LA TARATURA"));

    lbllambda1 = result("lbllambda1", Unit("m"));
    reserve(lbllambda1, {tr("IL PRIMO TRATTO E' LUNGO CIRCA mt.  %1").arg(QStringLiteral("9.999,99"))});
    lbllambda2 = result("lbllambda2", Unit("m"));
    reserve(lbllambda2, {tr("IL SECONDO TRATTO E' LUNGO CIRCA mt.  %1").arg(QStringLiteral("9.999,99"))});
    lbll = result("lbll", Unit("cm"));
    reserve(lbll, {tr("LA TRAPPOLA E'  LUNGA CIRCA cm.  %1").arg(QStringLiteral("9.999,9"))});
    lblc = result("lblc", Unit("pF"));
    reserve(lblc, {tr("LA CAPACITA'  COASSIALE E' CIRCA pF %1").arg(QStringLiteral("99999"))});
    QLabel *lblavviso = note("lblavviso", tr("LE RISULTANZE SONO DA INTENDERSI INDICATIVE"));
    QLabel *Label1 = oneArmNote("Label1");
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdavviso = button("cmdavviso", tr("AVVISO"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({row({grid({{lblf1, txtf1}, {lblf2, txtf2}}), nullptr}),
                    row({drwbraccio, column({Label1, lblavviso, nullptr})}), lbldistanza,
                    grid({{lbllambda1, lbll}, {lbllambda2, lblc}}), nullptr}),
            {nullptr, {cmdcalcola, cmdavviso, cmdesci}});
    // The drawing's values and the mounting note stay hidden until a calculation shows them.
    hide({lbla, lblb, lblll, lbls, lbldistanza});

    // Editing either frequency takes the window back to how it opened: the
    // results below empty, the drawing's lengths and spacing and the note hidden.
    results({lbllambda1, lbllambda2, lbll, lblc}, {txtf1, txtf2});
    results({lbla, lblb, lblll, lbls, lbldistanza}, {txtf1, txtf2}, OnEdit::Hide);
    onClick(cmdcalcola, [this] { calculate(); });
    noticeButton(cmdavviso);
    exitButton(cmdesci);
}

void frmtrappolalineare::calculate()
{
    const double f1 = read(txtf1), f2 = read(txtf2);
    if (!dataPresent({f2, f1}, MissingRule::NonPositive, txtf1))
        return;
    if (!bandsApart(f1, f2, txtf1))
        return;
    // Two negative frequencies pass the checks, but give no length.
    positive(f1);
    positive(f2);
    // Example with 14 and 7 MHz: lambda = 21.43, the first section is 72 / 14 = 5.14 and the
    // second is 0.83 × 72 / 7 − 5.14 = 3.40. The trap is 21.43 / 0.28 = 76.5 cm and the
    // capacitance is 21.43 / 0.2 = 107 pF. Each step uses the rounded value before it, so the
    // shown sections are the ones subtracted.
    const double lambda = roundedFixed(300 / f1, 2);
    const double first = roundedFixed(72 / f1, 2);
    const double second = roundedFixed(0.83 * 72 / f2 - first, 2);
    // Bands barely far enough apart leave no second section.
    if (second <= 0) {
        bandsTooClose(txtf1);
        return;
    }
    const QString firstText = formatFixed(first, 2), secondText = formatFixed(second, 2);
    const double trapLength = lambda / 0.28, coaxialCapacitance = lambda / 0.2;
    const QString trap = formatFixed(trapLength, 1);
    const QString capacitance = formatGeneral(roundedFixed(coaxialCapacitance, 0));

    put(lbllambda1, first, tr("IL PRIMO TRATTO E' LUNGO CIRCA mt.  %1").arg(firstText));
    put(lbllambda2, second, tr("IL SECONDO TRATTO E' LUNGO CIRCA mt.  %1").arg(secondText));
    put(lbll, trapLength, tr("LA TRAPPOLA E'  LUNGA CIRCA cm.  %1").arg(trap));
    // The drawing repeats the trap's length under its dimension, as it does for both sections.
    put(lblll, trapLength, trap + tr(" cm."));
    put(lblc, coaxialCapacitance, tr("LA CAPACITA'  COASSIALE E' CIRCA pF %1").arg(capacitance));
    put(lbla, first, firstText + tr(" mt."));
    put(lblb, second, secondText + tr(" mt."));
    show({lbla, lblb, lbllambda1, lbllambda2, lbll, lblll, lblc, lbls, lbldistanza});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmtrappolalineare)

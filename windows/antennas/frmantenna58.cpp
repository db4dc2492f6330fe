/*
 * Builds a reference sheet with no input: three band options each select a row of kBands.
 * optionClick copies that row's stored texts and numbers onto three drawing legends and three text
 * lines. Nothing is calculated; the constructor reserves room in each label for the texts of all
 * three bands.
 */
#include "windows/antennas/frmantenna58.h"
#include "windows/antennas/antennadimension.h"

#include "calc/drawing.h"
#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/legends.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

// Per band: the option's caption, the six texts it shows and the lengths (cm)
// and turns they state.
struct Band {
    // Each text is a translation key marked with QT_TRANSLATE_NOOP under the frmantenna58 context
    // and translated with tr where it is used. The numbers in the texts and the three doubles are
    // kept in step only by hand.
    const char *caption, *radiator, *radial, *radiatorText, *radialsText, *coilText, *coil;
    double radiatorLength, radialLength, turns;
};
// The row order is the option order; optionClick indexes this array with the option's index.
const Band kBands[3] = {
    {QT_TRANSLATE_NOOP("frmantenna58", "50 Mcs"),
     QT_TRANSLATE_NOOP("frmantenna58", "340 cm."),
     QT_TRANSLATE_NOOP("frmantenna58", "143 cm."),
     QT_TRANSLATE_NOOP("frmantenna58", "RADIATORE cm. 340     DIAMETRO 20 mm."),
     QT_TRANSLATE_NOOP("frmantenna58", "N. 4 RADIALI cm. 143     DIAMETRO 5 mm."),
     QT_TRANSLATE_NOOP("frmantenna58", "BOBINA n.9 spire 2 mm. su diametro 3 cm. lunga 3 cm."),
     QT_TRANSLATE_NOOP("frmantenna58", "9 sp."), 340, 143, 9},
    {QT_TRANSLATE_NOOP("frmantenna58", "145 Mcs"),
     QT_TRANSLATE_NOOP("frmantenna58", "120 cm."),
     QT_TRANSLATE_NOOP("frmantenna58", "50 cm."),
     QT_TRANSLATE_NOOP("frmantenna58", "RADIATORE cm. 120     DIAMETRO 10 mm."),
     QT_TRANSLATE_NOOP("frmantenna58", "N. 4 RADIALI cm. 50     DIAMETRO 5 mm."),
     QT_TRANSLATE_NOOP("frmantenna58", "BOBINA n.5 spire 2 mm. su diametro 2 cm. lunga 2 cm."),
     QT_TRANSLATE_NOOP("frmantenna58", "5 sp."), 120, 50, 5},
    {QT_TRANSLATE_NOOP("frmantenna58", "433 Mcs"),
     QT_TRANSLATE_NOOP("frmantenna58", "42 cm."),
     QT_TRANSLATE_NOOP("frmantenna58", "17 cm."),
     QT_TRANSLATE_NOOP("frmantenna58", "RADIATORE cm. 42     DIAMETRO 6 mm."),
     QT_TRANSLATE_NOOP("frmantenna58", "N. 4 RADIALI cm. 17     DIAMETRO 5 mm."),
     QT_TRANSLATE_NOOP("frmantenna58", "BOBINA n.2 spire 2 mm. su diametro 1.5 cm. lunga 2 cm."),
     QT_TRANSLATE_NOOP("frmantenna58", "2 sp."), 42, 17, 2},
};

// The vertical, in twips: the radiator over its base coil, the radials
// leaving the base, the feed line going down from it.
const QSize kVertical(5600, 6300);
// The y values run down the drawing: radiator top 400, coil from 3900 to 4600, radial hub at 4750.
constexpr double kAxis = 2700, kTop = 400, kCoilTop = 3900, kBase = 4600, kHub = 4750;
constexpr double kReach = 2100, kDroop = 450;

void paintVertical(QPainter &p)
{
    namespace s = schematic;
    s::antennaConductor(p, {kAxis, kTop}, {kAxis, kCoilTop});
    p.save();
    p.setPen(QPen(s::kCopper, 30));
    // The coil is always drawn with five turns, whatever the band's turn count.
    s::coil(p, {kAxis, kCoilTop}, {kAxis, kBase}, 5);
    p.restore();
    s::wire(p, {{kAxis, kBase}, {kAxis, kHub}});
    s::radials(p, {kAxis, kHub}, kReach, kDroop);
    s::coax(p, {kAxis, kHub + 100}, {kAxis, 6200});
    // The height dimension covers only the radiator, from kTop to kCoilTop, not the coil below it.
    antennadimension::height(p, kAxis - 600, kTop, kCoilTop, kAxis - 100, kAxis - 100);
}

} // namespace

frmantenna58::frmantenna58()
    : CalculatorWindow(Kind::Reference, tr("  ANTENNA VERTICALE 5/8 LAMBDA"), {8000, 7000})
{
    // The 50 Mcs band comes first in the tab order, so the sheet opens on it.
    Frame1 = frame("Frame1", tr("Banda"));
    QStringList captions, radiators, radials, radiatorTexts, radialsTexts, coilTexts, coils;
    // The lists are filled in band order, so entry i of each list belongs to option i.
    for (const Band &b : kBands) {
        captions << tr(b.caption);
        radiators << tr(b.radiator);
        radials << tr(b.radial);
        radiatorTexts << tr(b.radiatorText);
        radialsTexts << tr(b.radialsText);
        // The coil texts hold decimals written with a point; they get the same regional conversion
        // here as in optionClick, so the reserved text matches what is shown.
        coilTexts << inRegionalFormat(tr(b.coilText), QLatin1Char('.'));
        coils << tr(b.coil);
    }
    Option1 = &options("Option1", captions, Frame1, [this](int i) { optionClick(i); });

    Drawing *drwantenna = drawing("drwantenna", kVertical, paintVertical);
    drwantenna->setShows(tr("Antenna verticale 5/8 lambda"));
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    // The band's lengths on the drawing, in the result style.
    const Legends value(this, drwantenna, &frmantenna58::result);
    // Right aligned in a box ending 720 twips left of the axis, centred on the radiator's midpoint
    // (400 + 3900) / 2 = 2150.
    lblaltezza = value("lblaltezza", tr("radiatore"), QRectF(0, (kTop + kCoilTop) / 2 - 150, kAxis - 720, 300),
                       right);
    lblcarico = value("lblcarico", tr("bobina"), QRectF(kAxis + 300, (kCoilTop + kBase) / 2 - 150, 1800, 300),
                      left);
    lblradiale = value("lblradiale", tr("radiali"),
                       QRectF(kAxis + kReach / 2 - 200, kHub + kDroop / 2 + 250, 1800, 300), left);
    quantity(lblaltezza, Unit("cm"));
    // The coil's figure is a count of turns, so its unit is empty.
    quantity(lblcarico, Unit());
    quantity(lblradiale, Unit("cm"));
    reserve(lblaltezza, radiators);
    reserve(lblradiale, radials);
    reserve(lblcarico, coils);

    lblradiatore = result("lblradiatore", Unit("cm"));
    reserve(lblradiatore, radiatorTexts);
    lblradiali = result("lblradiali", Unit("cm"));
    reserve(lblradiali, radialsTexts);
    lblbobina = result("lblbobina", Unit());
    reserve(lblbobina, coilTexts);
    QLabel *Label1 = note("Label1", tr("IN  FASE  DI  REALIZZAZIONE  AGIRE SULLA LUNGHEZZA DEL RADIATORE PER "
                                       " IL  MIGLIOR  ADATTAMENTO"));
    cmdesci = button("cmdesci", tr("E S C I"));

    // The frame holds the three option buttons in kBands order.
    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1], (*Option1)[2]}));
    // A few lines for a tall antenna: the band and its figures above, the drawing under them.
    setBody(column({Frame1, lblradiatore, lblradiali, lblbobina, Label1, row({nullptr, drwantenna, nullptr}), nullptr}),
            {nullptr, {cmdesci}});
    exitButton(cmdesci);
}

void frmantenna58::optionClick(int index)
{
    // The index is not range-checked; it must be 0, 1 or 2 to stay within kBands.
    const Band &b = kBands[index];
    put(lblaltezza, b.radiatorLength, tr(b.radiator));
    put(lblradiale, b.radialLength, tr(b.radial));
    put(lblcarico, b.turns, tr(b.coil));
    put(lblradiatore, b.radiatorLength, tr(b.radiatorText));
    // The length of each radial, as on the drawing, not their number.
    put(lblradiali, b.radialLength, tr(b.radialsText));
    put(lblbobina, b.turns, inRegionalFormat(tr(b.coilText), QLatin1Char('.')));  // "1.5 cm" as "1,5 cm"
}

} // namespace zf

ZF_REGISTER_WINDOW(frmantenna58)

/*
 * Shows a reference sheet of three DC voltage-divider probes for digital voltmeters, and
 * calculates nothing. kProbes holds each probe's texts and the count of resistors in its series
 * chain. The constructor loops over the table: for each probe it adds a bold title, then a drawing
 * made by paintProbe for that count, with the chain, shunt and meter texts placed as labels inside
 * it. A closing note and a single close button follow.
 */
#include "windows/resistors/frmsondecc.h"

#include "calc/drawing.h"
#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

// The texts are only marked by QT_TRANSLATE_NOOP; tr() looks them up when the labels are made.
struct Probe {
    const char *title, *chain, *shunt, *meter;
    // paintProbe divides the chain's span by this, so it has to be at least 1.
    int resistors;  // in the series chain
};
// Counts match the chain texts: 5 for four 10 M plus one 5 M, 9 for nine 10 M, 6 for four 10 M,
// one 9 M and one 0.5 M.
const Probe kProbes[3] = {
    {QT_TRANSLATE_NOOP("frmsondecc", "SONDA 1 : 10 PER DVM  CON IMPEDENZA 10 Mega Ohm"),
     QT_TRANSLATE_NOOP("frmsondecc", "10 M x 4 + 5 M x 1  per un totale di 45 MEGAohm"), QT_TRANSLATE_NOOP("frmsondecc", "10 M ohm"),
     QT_TRANSLATE_NOOP("frmsondecc", "10 Mohm INTERNA AL  MULTIMETRO"), 5},
    {QT_TRANSLATE_NOOP("frmsondecc", "SONDA 1 : 100 PER DVM  CON IMPEDENZA 10 Mega Ohm"),
     QT_TRANSLATE_NOOP("frmsondecc", "10 M x 9 per un totale di 90 MEGAohm"), QT_TRANSLATE_NOOP("frmsondecc", "1 M ohm"),
     QT_TRANSLATE_NOOP("frmsondecc", "10 Mohm INTERNA AL  MULTIMETRO"), 9},
    {QT_TRANSLATE_NOOP("frmsondecc", "SONDA 1 : 100 PER DVM  CON IMPEDENZA 1 Mega Ohm usabile anche con oscilloscopi "
                                     "limitatamente alla corr. continua"),
     QT_TRANSLATE_NOOP("frmsondecc", "10 M x 4 + 9 M x 1 + 0.5 M x 1 per un totale di 49.5 MEGAohm"),
     QT_TRANSLATE_NOOP("frmsondecc", "1 M ohm"), QT_TRANSLATE_NOOP("frmsondecc", "1 Mohm INTERNA AL  MULTIMETRO"), 6},
};

// One probe, in twips: the tip on the left, the series chain, then the shunt
// and the meter's input resistance side by side down to the common return.
// The multimeter's dashed outline holds its input resistance and the text
// naming it, clear of the shunt's value on its left.
const QSize kProbe(9500, 1800);
constexpr double kLine = 650, kReturn = 1650, kShuntX = 5000, kMeterX = 6800, kChainStart = 1300, kChainEnd = 4700;
// The dashed box starts 400 twips left of the meter's resistor, and its text 150 right of it, so
// the shunt's label between kShuntX and kBoxLeft stays outside the box.
constexpr double kBoxLeft = kMeterX - 400, kBoxRight = 9400, kMeterText = kMeterX + 150;

// As many resistors as the chain's legend counts, each with a short lead on either side.
void paintProbe(QPainter &p, int resistors)
{
    namespace s = schematic;
    p.setPen(QPen(Qt::black, 15));
    s::probeTip(p, {150, kLine}, {1000, kLine});
    s::wire(p, {{150, kLine}, {100, kLine}});
    s::wire(p, {{1000, kLine}, {1300, kLine}});
    // The 3400-twip chain is split into equal slots: with 5 resistors each slot is 680 and each
    // lead 102, leaving 476 for the body; with 9, slots are about 378.
    const double slot = (kChainEnd - kChainStart) / resistors, lead = 0.15 * slot;
    for (int i = 0; i < resistors; ++i) {
        const double from = kChainStart + slot * i, to = from + slot;
        s::wire(p, {{from, kLine}, {from + lead, kLine}});
        s::resistor(p, {from + lead, kLine}, {to - lead, kLine});
        s::wire(p, {{to - lead, kLine}, {to, kLine}});
    }
    // The line continues from the chain's end past the shunt's junction to the meter.
    s::wire(p, {{kChainEnd, kLine}, {kMeterX, kLine}});
    s::dot(p, {kShuntX, kLine});
    s::resistor(p, {kShuntX, kLine}, {kShuntX, kReturn});
    // The meter's input resistance, inside the multimeter's dashed outline.
    s::resistor(p, {kMeterX, kLine}, {kMeterX, kReturn});
    // The return rail starts 900 twips left of the shunt, and the ground terminal is placed 45
    // further left of that end.
    s::wire(p, {{kShuntX - 900, kReturn}, {kMeterX, kReturn}});
    s::dot(p, {kShuntX, kReturn});
    s::terminal(p, {kShuntX - 945, kReturn});
    // Dashed grey for the multimeter's outline, then plain black again for the text.
    p.setPen(QPen(Qt::darkGray, 15, Qt::DashLine));
    p.drawRect(QRectF(kBoxLeft, 400, kBoxRight - kBoxLeft, 1350));
    p.setPen(Qt::black);
    s::text(p, {kMeterX + 150, 570}, QStringLiteral("DVM"), 200);
    s::text(p, {50, 1100}, QCoreApplication::translate("frmsondecc", "PUNTALE"), 180);
}

} // namespace

frmsondecc::frmsondecc() : CalculatorWindow(Kind::Reference, tr("SONDE PER CORRENTE CONTINUA"), {9600, 8500})
{
    openWhereTheSystemPlaces();
    QBoxLayout *sheet = column({});
    // One pass for each of the three kProbes entries.
    for (int i = 0; i < 3; ++i) {
        const Probe &probe = kProbes[i];
        // Ids are indexed, lblsonda(0) to lblsonda(2), so the three probes' widgets get distinct
        // names.
        QLabel *title = label(Id(QStringLiteral("lblsonda(%1)").arg(i)), tr(probe.title));
        title->setWordWrap(true);
        setBold(title);
        Drawing *picture = drawing(Id(QStringLiteral("Picture(%1)").arg(i)), kProbe,
                                   [n = probe.resistors](QPainter &p) { paintProbe(p, n); });
        // The drawing's description reuses the title with its runs of whitespace collapsed.
        picture->setShows(title->text().simplified());
        // The chain text writes decimals with a point, as in 49.5, and inRegionalFormat is told
        // so.
        QLabel *chain = label(Id(QStringLiteral("lblcatena(%1)").arg(i)), inRegionalFormat(tr(probe.chain), QLatin1Char('.')), {}, picture);
        // Rectangles are in the drawing's twips; the chain's text runs across the top, above the
        // resistors.
        picture->place(chain, {1200, 50, 7700, 300}, Qt::AlignLeft | Qt::AlignTop);
        QLabel *shunt = label(Id(QStringLiteral("lblshunt(%1)").arg(i)), tr(probe.shunt), {}, picture);
        // The shunt's label starts 150 right of the shunt and is 1400 - 250 = 1150 wide, ending at
        // 6300, 100 short of the box at 6400.
        picture->place(shunt, {int(kShuntX) + 150, 1000, int(kBoxLeft - kShuntX) - 250, 300},
                       Qt::AlignLeft | Qt::AlignVCenter);
        QLabel *meter = label(Id(QStringLiteral("lblingresso(%1)").arg(i)), tr(probe.meter), {}, picture);
        meter->setWordWrap(true);
        // The meter's text is 9400 - 6950 - 100 = 2350 wide and 800 tall, leaving room to wrap
        // inside the box.
        picture->place(meter, {int(kMeterText), 800, int(kBoxRight - kMeterText) - 100, 800},
                       Qt::AlignLeft | Qt::AlignVCenter);
        // Each title is followed by its own drawing, in table order, before the closing note.
        sheet->addWidget(title);
        sheet->addWidget(picture);
    }
    QLabel *Label1 = note("Label1", tr("Un ramo del partitore della sonda è in parallelo alla resistenza "
                                                   "d'ingresso dello strumento: una sonda costruita per un DVM da 10 "
                                                   "Mohm non può essere usata con uno da 1 Mohm e viceversa. La "
                                                   "precisione dipende dalla selezione delle resistenze."));
    sheet->addWidget(Label1);
    cmdesci = button("cmdesci", tr("C H I U D I"));
    setBody(sheet, {nullptr, {cmdesci}});
    exitButton(cmdesci);
}

} // namespace zf

ZF_REGISTER_WINDOW(frmsondecc)

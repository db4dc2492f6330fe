/*
 * Reference sheet on making a non-polarised electrolytic from two polarised ones. It shows a bold
 * title, notes on the back-to-back connection and its effect on capacitance and working voltage, a
 * drawing of the circuit and an exit button. It takes no input and computes nothing.
 */
#include "windows/capacitors/frmelettrononpolarizzati.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

namespace sc = schematic;

// The two electrolytics joined by their positive plates, with the optional
// fast diodes across them drawn dashed.
void paintBackToBack(QPainter &p)
{
    constexpr double y = 500, yd = 1150, left = 300, mid = 1700, right = 3100;
    p.setPen(QPen(Qt::black, 15));
    sc::terminal(p, {left, y});
    // Both calls start at mid, so the two capacitors are drawn mirrored about the junction.
    sc::electrolytic(p, {mid, y}, {left, y});
    sc::electrolytic(p, {mid, y}, {right, y});
    sc::terminal(p, {right, y});
    sc::dot(p, {mid, y});
    // The diodes are optional, so their links are grey and dashed; the diode symbols themselves
    // are drawn solid.
    p.setPen(QPen(Qt::darkGray, 15, Qt::DashLine));
    sc::wire(p, {{left + 250, y}, {left + 250, yd}});
    sc::wire(p, {{mid, y}, {mid, yd}});
    sc::wire(p, {{right - 250, y}, {right - 250, yd}});
    p.setPen(QPen(Qt::darkGray, 15));
    // Each diode runs from a point 250 inside an outer terminal to the junction, so it lies across
    // one capacitor.
    sc::diode(p, {left + 250, yd}, {mid, yd});
    sc::diode(p, {right - 250, yd}, {mid, yd});
    p.setPen(Qt::black);
    sc::text(p, {(left + mid) / 2 - 120, y - 280}, QStringLiteral("C1"));
    sc::text(p, {(mid + right) / 2 - 120, y - 280}, QStringLiteral("C2"));
}

} // namespace

frmelettrononpolarizzati::frmelettrononpolarizzati()
    : CalculatorWindow(Kind::Reference, tr("CONDENSATORI ELETTROLITICI NON POLARIZZZATI"), {8500, 6500})
{
    QLabel *Label1 = label("Label1", tr("COME REALIZZARE UN CONDENSATORE ELETTROLITICO NON POLARIZZATO"));
    setBold(Label1);
    QLabel *Label2 = note("Label2", tr(
        "IN PRESENZA DI CORRENTI ALTERNATE PUO' ESSERE NECESSARIO UN CONDENSATORE ELETTROLITICO NON POLARIZZATO."));
    QLabel *Label3 = note("Label3", tr(
        "OCCORRONO DUE IDENTICI ELETTROLITICI POLARIZZATI COLLEGATI BACK TO BACK CIOE' IN ANTISERIE"));
    QLabel *Label4 = note("Label4", tr("LA CAPACITA' RISULTANTE E' LA META' DI QUELLA DI UN SOLO CONDENSATORE."));
    QLabel *Label5 = note("Label5", tr(
        "LA TENSIONE DI LAVORO RIMANE QUELLA DI UN SOLO CONDENSATORE E NON RADDOPPIA COME IN UN NORMALE "
        "COLLEGAMENTO IN SERIE."));
    QLabel *Label6 = note("Label6", tr("IN DEFINITIVA LA CAPACITA' SI DIMEZZA E L'INGOMBRO RADDOPPIA."));
    QLabel *Label7 = note("Label7", tr(
        "PER RIDURRE LA TENSIONE INVERSA AI CAPI DEGLI ELETTROLITICI SI POSSONO AGGIUNGERE DUE DIODI VELOCI IN "
        "PARALLELO AGLI STESSI."));
    Drawing *Picture1 = drawing("Picture1", QSize(3400, 1500), paintBackToBack);
    Picture1->setShows(tr("Due elettrolitici in serie, opposti"));
    QPushButton *Command1 = button("Command1", tr("E X I T"));
    exitButton(Command1);

    // The title and the drawing are centred by empty stretches on either side, while the notes run
    // the full width.
    setBody(column({row({nullptr, Label1, nullptr}), Label2, Label3, row({nullptr, Picture1, nullptr}), Label4, Label5,
                    Label6, Label7}),
            {nullptr, {Command1}});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmelettrononpolarizzati)

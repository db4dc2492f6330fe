/*
 * Shows a reference window that explains how to find a moving-coil meter's internal resistance,
 * and calculates nothing. paintCircuit draws the test circuit in twips: the cell, a switch and the
 * 100 kOhm potentiometer in series with the meter, and a second switch bringing the 1 kOhm
 * potentiometer across the meter. The constructor stacks the drawing, a warning against using a
 * multimeter's ohmmeter and the half-scale procedure, with a single close button.
 */
#include "windows/resistors/frmresiststrumento.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

// The 3 V cell, the 100 kOhm potentiometer in series with the meter, and the
// 1 kOhm potentiometer that a contact puts across the meter; a second contact
// closes the circuit.
const QSize kCircuit(6200, 3600);
// Shared coordinates: the cell's column, the top and bottom rails, the meter's column and the
// shunt's column. Parts and wires meet at these values, so moving one means moving every call that
// uses it.
constexpr double kCellX = 600, kTop = 600, kBottom = 3000, kMeterX = 3900, kShuntX = 5400;

void paintCircuit(QPainter &p)
{
    namespace s = schematic;
    // A 15-twip black pen for every part and wire that follows.
    p.setPen(QPen(Qt::black, 15));
    s::battery(p, {kCellX, 1400}, {kCellX, 2200});
    s::wire(p, {{kCellX, 1400}, {kCellX, kTop}, {900, kTop}});
    s::switchContact(p, {900, kTop}, {1500, kTop});
    s::potentiometer(p, {1500, kTop}, {3100, kTop});
    // The top rail runs past the meter's column to the shunt's column, then drops to the second
    // contact.
    s::wire(p, {{3100, kTop}, {kShuntX, kTop}, {kShuntX, 900}});
    // Junction where the meter taps the top rail, between the series potentiometer and the shunt
    // branch.
    s::dot(p, {kMeterX, kTop});
    s::meter(p, {kMeterX, kTop}, {kMeterX, kBottom});
    s::switchContact(p, {kShuntX, 900}, {kShuntX, 1400});
    s::potentiometer(p, {kShuntX, 1400}, {kShuntX, kBottom});
    // The bottom rail returns from the cell's lower end under the meter to the shunt, closing both
    // branches.
    s::wire(p, {{kCellX, 2200}, {kCellX, kBottom}, {kShuntX, kBottom}});
    s::dot(p, {kMeterX, kBottom});
    // Values sit beside their parts: the cell's voltage to its right, the series potentiometer's
    // above the rail, the shunt's to the left of its column.
    s::text(p, {kCellX + 300, 1870}, QCoreApplication::translate("frmresiststrumento", "3 Volt"), 180);
    s::text(p, {1700, kTop - 380}, QCoreApplication::translate("frmresiststrumento", "100 K ohm"), 180);
    s::text(p, {kShuntX - 1150, 2100}, QCoreApplication::translate("frmresiststrumento", "1 K ohm"), 180);
    // The switches are drawn open; an English reader takes "NC" for normally closed.
    const QString open = QCoreApplication::translate("frmresiststrumento", "NC");
    // One label under the series contact, one beside the shunt contact.
    s::text(p, {1000, kTop + 380}, open, 180);
    s::text(p, {kShuntX + 200, 1250}, open, 180);
}

} // namespace

frmresiststrumento::frmresiststrumento()
    : CalculatorWindow(Kind::Reference, tr("INDIVIDUAZIONE DELLA RESISTENZA INTERNA DI UNO STRUMENTO"),
                       {9000, 6000})
{
    Drawing *Picture1 = drawing("Picture1", kCircuit, paintCircuit);
    Picture1->setShows(tr("Circuito di misura dello strumento"));
    QLabel *Label1 = note("Label1", tr("ATTENZIONE: NON MISURARE LA RESISTENZA INTERNA DI STRUMENTI MOLTO "
                                                   "SENSIBILI CON L'OHMMETRO DEL MULTIMETRO: LA CORRENTE DI MISURA "
                                                   "PROVOCHEREBBE UNA VIOLENTA DEVIAZIONE A FONDO SCALA DELL'INDICE "
                                                   "CON IL RISCHIO DI DISTRUGGERE LO STRUMENTO."));
    QLabel *Label2 = note("Label2", tr("Con il potenziometro da 100 K ohm portare l'indice esattamente a "
                                                   "fondo scala. Collegare poi il potenziometro da 1 K ohm e regolarlo "
                                                   "fino a portare l'indice esattamente a metà scala: la resistenza "
                                                   "di quest'ultimo è allora uguale alla resistenza interna dello "
                                                   "strumento."));
    Command1 = button("Command1", tr("C H I U D I"));
    setBody(column({Picture1, Label1, Label2}), {nullptr, {Command1}});
    exitButton(Command1);
}

} // namespace zf

ZF_REGISTER_WINDOW(frmresiststrumento)

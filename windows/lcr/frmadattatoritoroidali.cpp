/*
 * Works out the two windings of a narrow-band transformer on a catalogue toroid: one toward the
 * antenna and one, interleaved with it, toward the cable. The window opens with only the core list
 * and a help note. Choosing a core calls coreChosen, which hides the help, clears old turns and
 * reveals the three inputs and the calculate button. calculate sizes the antenna winding for a
 * reactance drawn from the antenna impedance and frequency, using the chosen core's Al, then
 * scales the cable winding by the square root of the impedance ratio. The drawing repaints with
 * each core chosen.
 */
#include "windows/lcr/frmadattatoritoroidali.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

frmadattatoritoroidali::frmadattatoritoroidali()
    : ToroidWindow(Kind::OnDemand, tr(" ADATTATORI  D'IMPEDENZA A NUCLEI TOROIDALI  PER ANTENNE"),
                   {9600, 7400})
{
    lblhelp1 = label("lblhelp1", tr("CLICCARE SUL TOROIDE SELEZIONATO"));
    declareCoreDisplay();
    lblhelp = note("lblhelp", tr("SELEZIONARE UN TOROIDE IDONEO PER FREQUENZA E DIMENSIONI PER USO "
                                             "RADIANTISTICO SONO CONSIGLIATE LE MISCELE : 2 - 6 - 12"));
    lblfrequenza = label("lblfrequenza", tr("FREQUENZA DI LAVORO DELL'ANTENNA in MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, lblfrequenza, Unit("MHz"), {0, HUGE_VAL});
    lblimpantenna = label("lblimpantenna", tr("IMPEDENZA DELL'ANTENNA in OHM"));
    txtimpantenna = field("txtimpantenna");
    input(txtimpantenna, lblimpantenna, Unit("Ω"), {0, HUGE_VAL});
    lblimpcavo = label("lblimpcavo", tr("IMPEDENZA DEL CAVO in OHM"));
    // The cable impedance field starts at 50 Ω.
    txtimpcavo = field("txtimpcavo", Text(QStringLiteral("50")));
    input(txtimpcavo, lblimpcavo, Unit("Ω"), {0, HUGE_VAL});
    lblspireprimario = result("lblspireprimario", Unit());
    reserve(lblspireprimario, {tr("OCCORRONO 99.999,9 SPIRE VERSO L'ANTENNA")});
    lblspiresecondario = result("lblspiresecondario", Unit());
    reserve(lblspiresecondario, {tr("INTERCALATE CON 99.999,9 SPIRE VERSO IL CAVO")});
    QLabel *broadband = note("lblbanda", tr("DA NON CONFONDERE CON BALUN E UN - UN  A LARGA BANDA"));
    lblpunto = hint("lblpunto", tr("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    // The antenna's winding and, interleaved on the same core, the cable's.
    drwadattatore = drawing("drwadattatore", {3600, 2200}, [this](QPainter &p) {
        const QPointF centre(1800, 1150);
        drawToroidCore(p, centre, 700, 380, core());
        p.save();
        p.setPen(QPen(schematic::kCopper, 30, Qt::SolidLine, Qt::RoundCap));
        // The antenna and cable windings are drawn on the same core with different offsets and
        // turn counts; each call returns the two lead ends of its winding.
        const auto antenna = schematic::toroidWinding(p, centre, 700, 380, 110, 140, 9);
        p.setPen(QPen(QColor(40, 90, 200), 30, Qt::SolidLine, Qt::RoundCap));
        const auto cable = schematic::toroidWinding(p, centre, 700, 380, 290, 140, 5);
        p.restore();
        // Antenna on the left, cable on the right. The two windings' upper
        // leads leave at one height; the cable's rises before it turns, so
        // that no lead seems to run on through the core into the other.
        schematic::wire(p, {antenna.first, QPointF(600, antenna.first.y()), QPointF(600, 700)});
        // The antenna stands at x 600, height 700, on the first lead; the second lead goes to
        // ground at the same x.
        schematic::antenna(p, QPointF(600, 700), 300);
        schematic::wire(p, {antenna.second, QPointF(600, antenna.second.y())});
        schematic::ground(p, QPointF(600, antenna.second.y()));
        const double coaxY = 250;
        schematic::wire(p, {cable.first, QPointF(cable.first.x(), 2000), QPointF(3000, 2000)});
        schematic::wire(p, {cable.second, QPointF(cable.second.x(), coaxY), QPointF(3000, coaxY)});
        schematic::coax(p, QPointF(3000, coaxY), QPointF(3500, coaxY));
        // This wire joins the coax at x 3000 to the lower lead's rail at height 2000.
        schematic::wire(p, {QPointF(3000, coaxY + 70), QPointF(3000, 2000)});
    });
    drwadattatore->setShows(tr("Trasformatore toroidale"));

    // The help gives way to the colour code when a core is chosen: one place for both.
    auto *helpOrColours = new QGridLayout;
    // Frame1, which comes from ToroidWindow, lies over lblhelp in cell 0,0; coreChosen hides the
    // help so the colour frame takes the place.
    helpOrColours->addWidget(lblhelp, 0, 0);
    helpOrColours->addWidget(Frame1, 0, 0);
    // The inputs go under the list, beside the transformer: no band waits for them.
    setBody(column({row({column({lblhelp1, cmbnucleo, lbldimensioni,
                                 row({grid({{lblfrequenza, txtfrequenza}, {lblimpantenna, txtimpantenna},
                                            {lblimpcavo, txtimpcavo}}),
                                      nullptr}),
                                 nullptr}),
                         nullptr, drwadattatore}),
                    helpOrColours, lblspireprimario, lblspiresecondario, broadband}),
            {lblpunto, {cmdcalcola, cmdesci}});
    // Until a core is chosen only the list and the help show; coreChosen reveals all of these.
    hide({txtfrequenza, txtimpantenna, txtimpcavo, lblpunto, cmdcalcola});
    hide({lblfrequenza, lblimpantenna, lblimpcavo});

    results({lblspireprimario, lblspiresecondario}, {txtfrequenza, txtimpantenna, txtimpcavo});
    onChoose(cmbnucleo, [this](int p) { coreChosen(p); });
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

// Old turns are cleared because they belong to the previous core's Al, and the drawing is
// repainted so that it shows the new core.
void frmadattatoritoroidali::coreChosen(int position)
{
    hide({lblhelp});
    show({lblpunto});
    clear({lblspireprimario, lblspiresecondario});
    show({cmdcalcola, lblfrequenza, txtfrequenza, lblimpantenna, txtimpantenna, lblimpcavo, txtimpcavo});
    showCore(position);
    drwadattatore->update();
}

void frmadattatoritoroidali::calculate()
{
    const double f = read(txtfrequenza), za = read(txtimpantenna), zc = read(txtimpcavo);
    if (!dataPresent({zc, za, f}, MissingRule::Zero, txtfrequenza))
        return;
    // A reactance of five times the antenna's impedance.
    const double inductance = positive(5 * za / (6.28 * f));
    const double antennaTurns = toroidTurns(inductance, toroidAl(core()));
    // With a 200 Ω antenna and a 50 Ω cable the ratio is 4, so the cable winding gets half the
    // antenna turns; the ratio goes through positive before the square root.
    const double cableTurns = antennaTurns / std::sqrt(positive(za / zc));
    // The cable turns, rounded to a tenth, go through positive only for its check; the result is
    // not kept.
    positive(roundedFixed(cableTurns, 1));
    // Both turn counts are shown to one decimal.
    put(lblspireprimario, antennaTurns,
        tr("OCCORRONO ") + formatFixed(antennaTurns, 1) + tr(" SPIRE VERSO L'ANTENNA"));
    put(lblspiresecondario, cableTurns,
        tr("INTERCALATE CON ") + formatFixed(cableTurns, 1) + tr(" SPIRE VERSO IL CAVO"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmadattatoritoroidali)

/*
 * Looks up an iron-powder toroid in the catalogue list and works out the turns for an inductance
 * wound on it. Until a core is chosen only the list shows. coreChosen clears any old count,
 * reveals the inductance field, the calculate button and the notes, shows the core and repaints
 * the drawing in its colours. calculate turns the inductance and the chosen core's Al into turns
 * through toroidTurns.
 */
#include "windows/lcr/frmamidon.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

frmamidon::frmamidon()
    : ToroidWindow(Kind::Selection, tr("NUCLEI TOROIDALI IN POLVERE DI FERRO   SERIE T"), {9000, 6600})
{
    lblhelp1 = label("lblhelp1", tr("SELEZIONARE IL TOROIDE"));
    declareCoreDisplay(Tip(tr("CLICCARE E TASTI CURSORE O MOUSE")));
    const QString unit = tr("INDUTTANZA IN microHENRY");
    lblinduttanza = label("lblinduttanza", unit + QStringLiteral(" :"));
    txtinduttanza = field("txtinduttanza", {}, Tip(unit));
    input(txtinduttanza, lblinduttanza, Unit("µH"), {0, HUGE_VAL});
    lblspire = result("lblspire", Unit());
    reserve(lblspire, {tr("INSERIRE INDUTTANZA"), tr("OCCORRONO 99.999,9 SPIRE")});
    lblhelp2 = note("lblhelp2",
                    tr("PER TROVARE IL NUMERO DELLE SPIRE INSERIRE IL VALORE DELL'INDUTTANZA IN "
                                   "microHENRY. IL RISULTATO E' TEORICO IN QUANTO LA PIU' O MENO OMOGENEA "
                                   "DISTRIBUZIONE DELLE SPIRE MODIFICA  L' INDUTTANZA E GLI STESSI  PRODUTTORI "
                                   "DICHIARANO UNA TOLLERANZA DEL 20 % DELLA PERMEABILITA'"));
    lblpunto = hint("lblpunto", tr("GLI EVENTUALI DECIMALI DEVONO ESSERE SEPARATI CON IL PUNTO"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    // A core with a winding, painted in the colour of the chosen mix.
    drwtoroide = drawing("drwtoroide", {2400, 2000}, [this](QPainter &p) {
        const QPointF centre(1200, 1000);
        drawToroidCore(p, centre, 700, 380, core());
        p.save();
        p.setPen(QPen(schematic::kCopper, 30, Qt::SolidLine, Qt::RoundCap));
        const auto [first, last] = schematic::toroidWinding(p, centre, 700, 380, 200, 140, 9);
        schematic::wire(p, {first, QPointF(first.x() - 250, 1950)});
        schematic::wire(p, {last, QPointF(last.x() + 250, 1950)});
        p.restore();
        schematic::terminal(p, QPointF(first.x() - 250, 1950));
        schematic::terminal(p, QPointF(last.x() + 250, 1950));
    });
    drwtoroide->setShows(tr("Toroide"));

    // The inductance and its turns go under the list, beside the core: no band waits for them.
    setBody(column({row({column({lblhelp1, cmbnucleo, lbldimensioni, row({lblinduttanza, txtinduttanza, nullptr}),
                                 lblspire, nullptr}),
                         nullptr, drwtoroide}),
                    Frame1, lblhelp2}),
            {lblpunto, {cmdcalcola, cmdesci}});
    // The inductance's prompt comes and goes with its field.
    hide({txtinduttanza, cmdcalcola, lblhelp2, lblpunto});
    hide({lblinduttanza});

    results({lblspire}, {txtinduttanza});
    onChoose(cmbnucleo, [this](int p) { coreChosen(p); });
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

// A new core makes any earlier count stale, so the count is cleared before the field shows.
void frmamidon::coreChosen(int position)
{
    clear({lblspire});
    show({cmdcalcola, lblinduttanza, txtinduttanza, lblhelp2, lblpunto});
    showCore(position);
    drwtoroide->update();
}

void frmamidon::calculate()
{
    const double inductance = read(txtinduttanza);
    // Only an inductance of exactly zero takes this path; the label then shows the request with
    // NaN as its number, and focus returns to the field.
    if (inductance == 0) {
        // The request for the inductance stands in the result's place: no number.
        put(lblspire, std::numeric_limits<double>::quiet_NaN(), tr("INSERIRE INDUTTANZA"));
        focusControl(txtinduttanza);
        return;
    }
    // The turns come from the entered inductance and the Al of the core chosen last, and are shown
    // to one decimal.
    const double turns = toroidTurns(inductance, toroidAl(core()));
    put(lblspire, turns, tr("OCCORRONO ") + formatFixed(turns, 1) + tr(" SPIRE"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmamidon)

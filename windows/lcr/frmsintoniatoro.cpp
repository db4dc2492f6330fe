/*
 * Tuned-circuit calculator for a coil wound on a chosen toroid. The controls open in a fixed
 * order. Choosing a core reveals the known-data frame and the core's details. Choosing an option
 * then reveals the fields and the calculate button, with units and caption set by option index.
 * calculate derives the third quantity from the two typed ones, then the turns from the inductance
 * and the core's AL value. The drawing reads core() when painted, so each new core choice repaints
 * it.
 */
#include "windows/lcr/frmsintoniatoro.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/optioncolour.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zf {

namespace {

// The units of the two known quantities and of the computed one, option by option.
struct TuningUnits {
    const char *first, *second, *computed;
};
// Indexed by option, in the same order as kCalculate and the cases in calculate. For example,
// option 1 takes MHz and µH and gives pF.
const TuningUnits kTuningUnits[3] = {{"µH", "pF", "MHz"}, {"MHz", "µH", "pF"}, {"MHz", "pF", "µH"}};

// Per option: the caption of the calculate button.
const char *const kCalculate[3] = {QT_TRANSLATE_NOOP("frmsintoniatoro", "CALCOLA LA FREQUENZA E LE SPIRE"),
                                   QT_TRANSLATE_NOOP("frmsintoniatoro", "CALCOLA LA CAPACITA' E LE SPIRE"),
                                   QT_TRANSLATE_NOOP("frmsintoniatoro", "CALCOLA L'INDUTTANZA E LE SPIRE")};

} // namespace

frmsintoniatoro::frmsintoniatoro()
    : TuningWindow(Kind::OnDemand, tr("BOBINE DI SINTONIA CON NUCLEI TOROIDALI "), {9600, 7600})
{
    lblhelp1 = label("lblhelp1", tr("SELEZIONARE IL TOROIDE"));
    declareCoreDisplay();
    Frame2 = frame("Frame2", tr("dati conosciuti"), Tip(tr("EFFETTUARE UNA SCELTA")));
    declareTuningControls(Frame2, [this](int i) { optionClick(i); });
    // Until a choice is made the fields take the first option's units.
    input(txtinput1, lblinput[0], Unit(kTuningUnits[0].first), {0, HUGE_VAL});
    input(txtinput2, lblinput[1], Unit(kTuningUnits[0].second), {0, HUGE_VAL});
    quantity(lblinput[3], Unit(kTuningUnits[0].computed));
    lblspire = result("lblspire", Unit());
    reserve(lblspire, {tr("OCCORRONO 99.999,9 SPIRE")});
    lblhelp2 = note("lblhelp2",
                    tr(" IL RISULTATO E' TEORICO IN QUANTO LA PIU' O MENO OMOGENEA DISTRIBUZIONE DELLE "
                                   "SPIRE MODIFICA    L' INDUTTANZA E GLI STESSI  PRODUTTORI DEI TOROIDI DICHIARANO "
                                   "UNA TOLLERANZA DEL 20 % DELLA PERMEABILITA'"));
    lblpunto = hint("lblpunto", tr("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    // The caption is empty until an option sets it. All three option captions are reserved below,
    // so the button does not change size when the choice changes.
    cmdcalcola = calculateCommand("cmdcalcola", {});
    reserve(cmdcalcola, {tr(kCalculate[0]), tr(kCalculate[1]), tr(kCalculate[2])});
    cmdesci = button("cmdesci", tr("E S C I"));

    // The tuned circuit: the winding on the chosen core across its capacitor.
    drwsintonia = drawing("drwsintonia", {3000, 2000}, [this](QPainter &p) {
        const QPointF centre(1000, 900);
        // The core drawn follows core(), which is why coreChosen calls update on the drawing.
        drawToroidCore(p, centre, 650, 350, core());
        p.save();
        p.setPen(QPen(schematic::kCopper, 30, Qt::SolidLine, Qt::RoundCap));
        // The winding's two ends are wired to the capacitor at x 2500: the first end goes down to
        // the bottom rail and the last end up to the top.
        const auto [first, last] = schematic::toroidWinding(p, centre, 650, 350, 300, 120, 8);
        p.restore();
        const double right = 2500, top = 250, bottom = 1700;
        schematic::wire(p, {first, QPointF(first.x(), bottom), QPointF(right, bottom)});
        schematic::wire(p, {last, QPointF(last.x(), top), QPointF(right, top)});
        schematic::capacitor(p, QPointF(right, top), QPointF(right, bottom));
    });
    drwsintonia->setShows(tr("Bobina di sintonia su toroide"));

    // What a choice reveals sits beside what is there from the start, the
    // colour code beside the list and the known data beside the circuit: no
    // band waits for them.
    setBody(column({row({column({lblhelp1, cmbnucleo, lbldimensioni, nullptr}), Frame1}),
                    row({Frame2, column({tuningGrid(), lblspire, nullptr}), nullptr, drwsintonia}), lblhelp2}),
            {lblpunto, {cmdcalcola, cmdesci}});
    // The hidden controls force the order: core first, then option, then calculation.
    hide({Frame2, txtinput1, txtinput2, cmdcalcola, lblpunto, lblhelp2});

    results({lblinput[3], lblspire}, {txtinput1, txtinput2}, OnEdit::Restore);
    onChoose(cmbnucleo, [this](int p) { coreChosen(p); });
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmsintoniatoro::coreChosen(int position)
{
    // Results from the previous core no longer apply to the new one, so they are cleared.
    clear({lblinput[3], lblspire});
    show({Frame2});
    showCore(position);
    drwsintonia->update();
}

void frmsintoniatoro::optionClick(int index)
{
    // Changing option changes the quantity computed, so the old results are cleared before the
    // fields reappear.
    clear({lblinput[3], lblspire});
    show({txtinput1, txtinput2, cmdcalcola, lblhelp2, lblpunto});
    colourChosenOption(*Option1, index, QColor(0, 0, 255));
    showTuningPrompts(index, lblinput, lblumisura);
    // The fields' units change with the option, following the kTuningUnits row for that index.
    setUnit(txtinput1, Unit(kTuningUnits[index].first));
    setUnit(txtinput2, Unit(kTuningUnits[index].second));
    cmdcalcola->setText(tr(kCalculate[index]));
}

void frmsintoniatoro::calculate()
{
    const double a = read(txtinput1), b = read(txtinput2);
    // A zero, or an empty field, in either input stops with a message. Negative values go on to
    // the positive() checks below.
    if (a == 0 || b == 0) {
        message(missingDataMessage(), txtinput1);
        return;
    }
    // The chosen option tells which two quantities were typed.
    double result = 0, inductance = 0;
    switch (Option1->selected()) {
    // f = 159 / √(L·C) with L in µH and C in pF gives MHz. For example, 10 µH and 100 pF give 159
    // / 31.62 ≈ 5.03 MHz.
    case 0:  // inductance and capacitance
        inductance = positive(a);
        result = 159 / std::sqrt(positive(b) * a);
        break;
    // C = 25300 / (L·f²). For example, 7 MHz and 10 µH give 25300 / 490 ≈ 51.6 pF.
    case 1:  // frequency and inductance
        inductance = positive(b);
        result = positive(25300 / (b * a * a));
        break;
    // L = 25300 / (C·f²). For example, 7 MHz and 100 pF give ≈ 5.16 µH, and this computed
    // inductance is also what the turns are found for.
    case 2:  // frequency and capacitance
        positive(b);
        result = positive(25300 / (b * a * a));
        inductance = result;
        break;
    default:
        // With no option selected nothing is computed or shown.
        return;
    }
    // The unit shown follows the selected option's row in kTuningUnits.
    put(lblinput[3], {result, Unit(kTuningUnits[Option1->selected()].computed)}, formatFixed(result, 3));
    // The turns come from whichever inductance the switch settled on, with the AL value of the
    // chosen core.
    const double turns = toroidTurns(inductance, toroidAl(core()));
    put(lblspire, turns, tr("OCCORRONO ") + formatFixed(turns, 1) + tr(" SPIRE"));
}

} // namespace zf

// Registers the window so it can be opened by name.
ZF_REGISTER_WINDOW(frmsintoniatoro)

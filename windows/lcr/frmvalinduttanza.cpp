#include "windows/lcr/frmvalinduttanza.h"

#include "calc/checked.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// The units of the two known quantities and of the computed one, option by option.
struct TuningUnits {
    const char *first, *second, *computed;
};
const TuningUnits kTuningUnits[3] = {{"µH", "pF", "MHz"}, {"MHz", "µH", "pF"}, {"MHz", "pF", "µH"}};

} // namespace

frmvalinduttanza::frmvalinduttanza()
    : TuningWindow(Kind::OnDemand, tr("Calcolo dei parametri di un circuito con  Induttanza e Capacità"),
                   {8700, 4600})
{
    Frame1 = frame("Frame1", tr("dati conosciuti"));
    declareTuningControls(Frame1, [this](int i) { optionClick(i); });
    // Until a choice is made the fields take the first option's units.
    input(txtinput1, lblinput[0], Unit(kTuningUnits[0].first), {0, HUGE_VAL});
    input(txtinput2, lblinput[1], Unit(kTuningUnits[0].second), {0, HUGE_VAL});
    quantity(lblinput[3], Unit(kTuningUnits[0].computed));
    QLabel *Label1 = hint("Label1", tr("USARE IL PUNTO PER SEPARARE I DECIMALI"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdchiamabobine = button("cmdchiamabobine", tr("DATI PRATICI COSTRUZIONE BOBINE IN ARIA"));
    cmdchiamatoroidi = button("cmdchiamatoroidi", tr("NUCLEI TOROIDALI  AMIDON"));
    cmdesci = button("cmdesci", tr("ESCI"));

    setBody(row({Frame1, column({tuningGrid(), nullptr}), nullptr}),
            {Label1, {cmdcalcola, cmdchiamabobine, cmdchiamatoroidi, cmdesci}});

    // Only another option clears the result: an edit leaves it until the next calculation.
    results({lblinput[3]}, {txtinput1, txtinput2}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdchiamabobine, [this] {
        openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless, QPoint(180, 180), QPoint(4100, 3000));
    });
    onClick(cmdchiamatoroidi,
            [this] { openCompanion(QStringLiteral("frmamidon"), OpenMode::Modeless, QPoint(180, 180)); });
    exitButton(cmdesci);
}

void frmvalinduttanza::optionClick(int index)
{
    clear({lblinput[3]});
    showTuningPrompts(index, lblinput, lblumisura);
    setUnit(txtinput1, Unit(kTuningUnits[index].first));
    setUnit(txtinput2, Unit(kTuningUnits[index].second));
}

void frmvalinduttanza::calculate()
{
    const double a = read(txtinput1);
    const Single b = read(txtinput2);
    if (!dataPresent({a, b}, MissingRule::Zero, txtinput1))
        return;
    // The chosen option tells which two quantities were typed. The second one
    // is always an inductance or a capacitance: two negative inputs pass the
    // check, but neither can be negative.
    const int known = Option1->selected();
    double result = 0;
    if (known == 0)  // inductance and capacitance
        result = 159 / std::sqrt(double(b) * positive(a));
    else if (known == 1 || known == 2)  // the frequency and one of them
        result = tuningPartner(a, positive(b));
    else
        return;
    put(lblinput[3], {result, Unit(kTuningUnits[known].computed)}, formatPattern(result, QStringLiteral("#,##0.###")));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmvalinduttanza)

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

frmvalinduttanza::frmvalinduttanza()
    : TuningWindow(Kind::OnDemand, QStringLiteral("Calcolo dei parametri di un circuito con  Induttanza e Capacità"),
                   {8700, 4600})
{
    Frame1 = frame("Frame1", QStringLiteral("dati conosciuti"));
    declareTuningControls(Frame1, [this](int i) { optionClick(i); });
    QLabel *Label1 = hint("Label1", QStringLiteral("USARE IL PUNTO PER SEPARARE I DECIMALI"));
    cmdcalcola = button("cmdcalcola", QStringLiteral("CALCOLA"));
    cmdchiamabobine = button("cmdchiamabobine", QStringLiteral("DATI PRATICI COSTRUZIONE BOBINE IN ARIA"));
    cmdchiamatoroidi = button("cmdchiamatoroidi", QStringLiteral("NUCLEI TOROIDALI  AMIDON"));
    cmdesci = button("cmdesci", QStringLiteral("ESCI"));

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
}

void frmvalinduttanza::calculate()
{
    const double a = read(txtinput1);
    const Single b = read(txtinput2);
    if (!dataPresent({a, b}, MissingRule::Zero, txtinput1))
        return;
    // The prompts tell which two quantities were typed. The second one is
    // always an inductance or a capacitance: two negative inputs pass the
    // check, but neither can be negative.
    const QString first = lblinput[0]->text(), second = lblinput[1]->text();
    double result = 0;
    if (first == tuningName(Tuned::Inductance) && second == tuningName(Tuned::Capacitance))
        result = 159 / std::sqrt(double(b) * positive(a));
    else if (first == tuningName(Tuned::Frequency) && (second == tuningName(Tuned::Inductance) || second == tuningName(Tuned::Capacitance)))
        result = tuningPartner(a, positive(b));
    else
        return;
    put(lblinput[3], formatPattern(result, QStringLiteral("#,##0.###")));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmvalinduttanza)

/*
 * Lays out the window that works out the divider raising a 78xx regulator above its nominal
 * output, and computes it. The constructor builds six part options, the wanted-voltage field, the
 * shared regulator drawing with its legends and the notes. Picking an option stores that part's
 * nominal voltage in m_Vn and empties the field. calculate then checks the field against m_Vn and
 * uses the divider current the derived window passed in.
 */
#include "windows/semiconductors/regulator78xx.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "windows/semiconductors/regulatorcircuit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

// kParts and kNominal are parallel by index: option i names kParts[i] and sets the nominal voltage
// kNominal[i], e.g. option 2 is a 7812 at 12 V.
const char *const kParts[6] = {"7805", "7808", "7812", "7815", "7818", "7824"};
const float kNominal[6] = {5, 8, 12, 15, 18, 24};
// The quiescent current that flows out of the common pin through R2, in ampere.
const double kQuiescent = 0.005;

} // namespace

Regulator78xxWindow::Regulator78xxWindow(QSize clientTwips, double dividerCurrent, const QString &extraNote)
    : CalculatorWindow(Kind::OnDemand, tr("INTEGRATI STABILIZZATORI DELLA SERIE 78xx"), clientTwips),
      m_dividerCurrent(dividerCurrent)
{
    Frame1 = frame("Frame1", tr("SIGLA "));
    QStringList parts;
    for (const char *part : kParts)
        parts << QString::fromLatin1(part);
    // Clicks reach optionClick with the button's index, which indexes both tables above.
    Option1 = &options("Option1", parts, Frame1, [this](int i) { optionClick(i); });
    QLabel *Label1 = label("Label1", tr("TENSIONE DESIDERATA IN USCITA :"));
    txtvu = field("txtvu");
    // Above the nominal voltage of the part chosen, the least of which is 5 V.
    input(txtvu, Label1, Unit("V"), {5, 35});

    Drawing *circuit = drawing("Picture1", regulatorDrawingTwips(),
                               [](QPainter &p) { paintRegulatorCircuit(p, RegulatorCircuit::Fixed78xx); });
    circuit->setShows(tr("Circuito del regolatore"));
    lbl78xx = label("lbl78xx", QStringLiteral("78xx"), {}, circuit);
    lblr1 = result("lblr1", Unit("Ω"), QStringLiteral("R1"), {}, circuit);
    lblr2 = result("lblr2", Unit("Ω"), QStringLiteral("R2"), {}, circuit);
    lblvin = result("lblvin", Unit("V"), QStringLiteral("V. In"), {}, circuit);
    lblvout = result("lblvout", Unit("V"), QStringLiteral("V. Out"), {}, circuit);
    Label7 = label("Label7", tr("10 microF"), {}, circuit);
    hide({Label7});
    placeRegulatorLegends(circuit, RegulatorCircuit::Fixed78xx,
                          {lbl78xx, lblr1, lblr2, nullptr, lblvin, lblvout, Label7, nullptr});

    QLabel *Label2 = note("Label2", tr(
        "ANCHE SE GLI INTEGRATI STABILIZZATORI DELLA SERIE 78xx SONO PREDISPOSTI PER FORNIRE IN USCITA VALORI "
        "STANDARD DI TENSIONE E' POSSIBILE OTTENERE VALORI  MAGGIORI DI QUELLI PREFISSATI"));
    QLabel *Label12 = note("Label12", tr(
        "IN PRATICA CONVIENE EVITARE VARIAZIONI ECCESSIVAMENTE AMPIE RIMANENDO NELL'AMBITO DI UNA TENSIONE "
        "STANDARD E L'ALTRA. INOLTRE IL VALORE DI R2 NON DOVREBBE SUPERARE QUELLO DI R1"));
    // The third note exists only when the derived window supplies a non-empty extraNote; the null
    // otherwise is checked before it joins the layout.
    QLabel *Label13 = extraNote.isEmpty() ? nullptr : note("Label13", extraNote);
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    QBoxLayout *choice = row({(*Option1)[0], (*Option1)[1], (*Option1)[2], (*Option1)[3], (*Option1)[4], (*Option1)[5]});
    Frame1->setLayout(choice);
    QBoxLayout *notes = column({Label2, Label12});
    if (Label13)
        notes->addWidget(Label13);
    setBody(column({row({Frame1, nullptr}), row({Label1, txtvu, nullptr}), circuit, notes, nullptr}),
            {nullptr, {cmdcalcola, cmdesci}});

    // Edits to txtvu act on the four values by OnEdit::Restore and on the capacitor legend by
    // OnEdit::Hide, tying the results to the voltage they came from.
    results({lblr1, lblr2, lblvin, lblvout}, {txtvu}, OnEdit::Restore);
    results({Label7}, {txtvu}, OnEdit::Hide);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

// A new part invalidates everything: the resistor legends go back to plain R1 and R2, the wanted
// voltage is emptied, and the part label and m_Vn follow the option.
void Regulator78xxWindow::optionClick(int index)
{
    lblr1->setText(QStringLiteral("R1"));
    lblr2->setText(QStringLiteral("R2"));
    write(txtvu, {});
    lbl78xx->setText(QString::fromLatin1(kParts[index]));
    m_Vn = kNominal[index];
}

void Regulator78xxWindow::calculate()
{
    const double Vu = read(txtvu);
    const double Vn = m_Vn;
    // Accepted only strictly above the part's nominal voltage and up to 35 V: a 7812 takes 12.1 V
    // but not 12 V.
    if (Vu > 35 || Vu <= Vn) {
        message(invalidDataMessage(tr("DATO NON CONGRUO")), txtvu);
        return;
    }
    // R1 is formatted to whole ohms and parsed back, so R2 is computed from the R1 that is shown,
    // not from the unrounded quotient.
    const QString R1text = formatFixed(Vn / m_dividerCurrent, 0);
    const double R1 = readBack(R1text);
    // R2 carries what R1 carries and the quiescent current: Vu = Vn + (Vn / R1 + IQ) R2.
    const double R2 = (Vu - Vn) * R1 / (Vn + kQuiescent * R1);
    put(lblr1, R1, R1text + tr(" Ohm"));
    put(lblr2, R2, formatGeneral(roundedFixed(R2, 0)) + tr(" Ohm"));
    put(lblvout, Vu, formatGeneral(Vu) + tr(" Volt Out"));
    // The suggested input is 1.4 times the output: 9 V out asks for 12.6 V in.
    put(lblvin, 1.4 * Vu, formatGeneral(1.4 * Vu) + tr(" Volt Input"));
    // The 10 µF legend appears only once a result exists; the Hide binding removes it again on the
    // next edit.
    show({Label7});
}

} // namespace zf

/*
 * Computes the energy stored in a capacitor, ½·C·V², from a voltage in volts and a capacitance in
 * microfarads, and warns in red when the energy is dangerous. The warning label starts hidden and
 * is hidden again whenever either field is edited. calculate() writes the energy in joules, then
 * shows the warning at 3 J or more, with stronger text from 9 J.
 */
#include "windows/capacitors/frmenergiapotenziale.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

const char *const kPrefix = QT_TRANSLATE_NOOP("frmenergiapotenziale", "L'ENERGIA POTENZIALE O ELETTROSTATICA E'  ");
const char *const kDangerous = QT_TRANSLATE_NOOP("frmenergiapotenziale", "VALORE PERICOLOSO"),
                 *const kVeryDangerous = QT_TRANSLATE_NOOP("frmenergiapotenziale", "VALORE ESTREMAMENTE PERICOLOSO");

} // namespace

frmenergiapotenziale::frmenergiapotenziale()
    : CalculatorWindow(Kind::OnDemand,
                       tr("ENERGIA POTENZIALE O ELETTROSTATICA DEL CONDENSATORE ELETTROLITICO"), {8500, 3800})
{
    QLabel *Label3 = note("Label3", tr("L'ENERGIA ELETTROSTATICA E' L'ENERGIA ACCUMULATA DAL CONDENSATORE "
                                       "AL TERMINE DELLA CARICA E SI ESPRIME IN JOULE"));
    QLabel *Label1 = label("Label1", tr("TENSIONE DI LAVORO in Volt"));
    txttensione = field("txttensione");
    // Either sign: the energy goes with its square.
    input(txttensione, Label1, Unit("V"));
    QLabel *Label2 = label("Label2", tr("CAPACITA' IN microFARAD"));
    txtcapacita = field(Id(QStringLiteral("txtcapacità")));
    input(txtcapacita, Label2, Unit("µF"), {0, HUGE_VAL});
    lbloutput = result("lbloutput", Unit("J"));
    reserve(lbloutput, {tr(kPrefix) + QStringLiteral("999.999.999,99") + tr(" JOULE")});
    lblavviso = label("lblavviso");
    quantity(lblavviso, Unit::text());
    // The label is reserved for both warning texts, so it has room for the longer one whichever is
    // put.
    reserve(lblavviso, {tr(kDangerous), tr(kVeryDangerous)});
    setColor(lblavviso, Qt::red);
    setBold(lblavviso);
    hide({lblavviso});
    QPushButton *cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    QPushButton *cdmesci = button("cdmesci", tr("ESCI"));

    setBody(column({Label3, row({grid({{Label1, txttensione}, {Label2, txtcapacita}}), nullptr}), lbloutput,
                    row({nullptr, lblavviso, nullptr})}),
            {nullptr, {cmdcalcola, cdmesci}});

    results({lbloutput}, {txttensione, txtcapacita});
    // A second link for the warning alone: editing either field hides it, so no warning stays on
    // screen for old values.
    results({lblavviso}, {txttensione, txtcapacita}, OnEdit::Hide);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cdmesci);
}

void frmenergiapotenziale::calculate()
{
    const double V = read(txttensione), C = read(txtcapacita);
    // The Zero rule is used here rather than NonPositive, because the voltage may be negative.
    if (!dataPresent({V, C}, MissingRule::Zero, txttensione))
        return;
    // A voltage keeps its sign, but with a negative capacitance the energy would be negative.
    if (C < 0) {
        message(invalidDataMessage(), txttensione);
        return;
    }
    // Dividing by a million rather than multiplying by its inverse keeps exact values exact.
    const double E = checkFinite(V * V * C / 1e6 / 2);
    put(lbloutput, E, tr(kPrefix) + formatFixedDigits(E, 2) + tr(" JOULE"));
    // From 9 J the stronger warning appears, from 3 J the plain one, and below 3 J the label stays
    // hidden. For example, 100 V on 1000 µF gives 100·100·1000/1e6/2 = 5 J and the plain warning.
    if (E >= 9) {
        put(lblavviso, tr(kVeryDangerous));
        show({lblavviso});
    } else if (E >= 3) {
        put(lblavviso, tr(kDangerous));
        show({lblavviso});
    }
}

} // namespace zf

ZF_REGISTER_WINDOW(frmenergiapotenziale)

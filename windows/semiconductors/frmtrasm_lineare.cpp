/*
 * Designs the L network that couples a coax output to a linear power transistor, from the
 * transistor's maximum power and the frequency. When CALCOLA is clicked, calculate checks the
 * frequency and clamps an out-of-range frequency or power with a message and a value-used note,
 * leaving the fields as typed. It takes R and Cx from the linear power classes and asks
 * transistormatch::design for the coil, the line capacitor and the loaded Q. It then stores R, Cx
 * and F in members, which circuit() reads together with the coil and C1 legends, so circuit()
 * follows the last completed calculation.
 */
#include "windows/semiconductors/frmtrasm_lineare.h"

#include "calc/drawing.h"
#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/semiconductors/powerclasses.h"
#include "windows/semiconductors/transistormatch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zf {

frmtrasm_lineare::frmtrasm_lineare()
    : CouplingStageWindow(Kind::OnDemand, tr("COLLEGAMENTO DI UNA USCITA A 52 OHM CON UN FINALE DI POTENZA"),
                          {10545, 5910})
{
    QLabel *power = label({}, tr("POTENZA MAX DEL TRANSISTOR in WATT"));
    txtwatt = field("txtwatt");
    // The field range is 2.5 to 65 W; calculate clamps values on either side of it.
    input(txtwatt, power, Unit("W"), {2.5, 65});
    QLabel *powerRange = label({}, tr("max 65 Watt"));
    QLabel *frequency = label({}, tr("FREQUENZA IN MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, frequency, Unit("MHz"), {1.6, 80});
    QLabel *frequencyRange = label({}, tr("max 80MHz"));
    lblwattused = result("lblwattused", Unit("W"));
    lblfrequencyused = result("lblfrequencyused", Unit("MHz"));
    // Both the 65 W and the 2.5 W notes are reserved, so either clamp fits without a resize.
    reserve(lblwattused, {valueUsedText(65, QStringLiteral("W")), valueUsedText(2.5, QStringLiteral("W"))});
    reserve(lblfrequencyused, {valueUsedText(80, QStringLiteral("MHz"))});
    lblq = result("lblq", Unit(), tr("Q di carico"));
    // A very low resistance gives a Q in two figures.
    reserve(lblq, {tr("Q di carico ") + formatFixed(99.99, 2)});
    Legends legends;
    Drawing *circuit = stageDrawing(
        StageSide::Coax, StageSide::TransistorInput, {tr("cavo coax 50 ohm")},
        {QStringLiteral("+ Vcc"), tr("JAF"), tr("Transistor dell'ampl. lineare")},
        {tr("bobina"), QStringLiteral("C1"), QStringLiteral("C2"), std::nullopt}, legends);
    circuit->setShows(tr("Rete d'accoppiamento fra il cavo coassiale e il transistor dell'amplificatore lineare"));
    lblbobina = legends.coil;
    lblc1 = legends.c1;
    lblc2 = legends.c2;
    // The transistor's own capacitance takes this capacitor's place: a trimmer, named, with no value.
    quantity(lblc2, Unit::text());
    QLabel *Label8 = note("Label8", tr("SI SUPPONE DI NON CONOSCERE ALCUNA CARATTERISTICA DEL TRANSISTOR ADOTTATO CON ESCLUSIONE DELLA POTENZA MASSIMA. DI CONSEGUENZA I RISULTATI DEI CALCOLI SONO NECESSARIAMENTE INDICATIVI. INOLTRE ALTRI FATTORI COME LE CAPACITA' PARASSITE INFLUENZANO I RISULTATI PRATICI. E' BUONA NORMA UTILIZZARE COMPENSATORI CON CAPACITA' DEL 30 % SUPERIORE ALLE RISULTANZE, ANCHE LA BOBINA POTRA' ESSERE INIZIALMENTE LEGGERMENTE MAGGIORATA QUINDI RIDOTTA IN FASE DI TARATURA"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = exitPicture("cmdesci", Tip(tr("Esci")));
    cmdchiamabobine = coilDesignerButton();

    // The values used beside the fields, above the Q: a column of their own would
    // take the room the prompts need.
    setBody(column({row({grid({{power, txtwatt, powerRange}, {frequency, txtfrequenza, frequencyRange}}),
                         column({lblwattused, lblfrequencyused, lblq}), nullptr}),
                    circuit, Label8, nullptr}),
            {nullptr, {cmdcalcola, cmdchiamabobine, cmdesci}});

    // The notes of values used form a second group, bound to the same two fields.
    results({lblbobina, lblc1, lblc2, lblq}, {txtwatt, txtfrequenza}, OnEdit::Restore);
    results({lblwattused, lblfrequencyused}, {txtwatt, txtfrequenza});
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmtrasm_lineare::calculate()
{
    const double W = read(txtwatt);
    double F = read(txtfrequenza);
    // When outputFrequencyGiven returns false, nothing is computed.
    if (!outputFrequencyGiven(F, txtfrequenza))
        return;
    // Only the upper frequency bound is clamped here, to 80 MHz.
    if (F > 80) {
        message(invalidDataMessage(tr("massima frequenza 80 MHz")), txtfrequenza);
        F = 80;
        showValueUsed(lblfrequencyused, F, QStringLiteral("MHz"));
    }
    double R, Cx;
    // Outside the table, fixed pairs stand in: R = 1.3 and Cx = 1000 above 65 W, and R = 20 and Cx
    // = 200 below 2.5 W.
    if (W > 65) {
        message(invalidDataMessage(tr("massima potenza 65 W")), txtwatt);
        R = 1.3;
        Cx = 1000;
        showValueUsed(lblwattused, 65, QStringLiteral("W"));
    } else if (W < 2.5) {
        message(invalidDataMessage(inRegionalFormat(tr("VALORE MINIMO 2.5 WATT"), QLatin1Char('.'))), txtwatt);
        R = 20;
        Cx = 200;
        showValueUsed(lblwattused, 2.5, QStringLiteral("W"));
    } else {
        // value() relies on the linear classes covering every power from 2.5 to 65 W.
        const PowerClass c = powerClassOf(linearClasses(), W).value();
        R = c.R;
        Cx = c.Cx;
    }
    // C1 across the cable, the coil to the base; the transistor's own
    // capacitance stands where C2 is drawn.
    const transistormatch::LMatch match = transistormatch::design(R, Cx, F).value();
    // The members are set only after design has returned, and they hold the clamped values
    // actually used.
    m_transistorOhm = R;
    m_transistorPicofarad = Cx;
    m_frequency = F;
    // The coil is shown with four decimals, and the line capacitor through picofarad.
    put(lblbobina, match.L, formatFixed(match.L, 4) + tr(" uH"));
    put(lblc1, match.Cline, picofarad(match.Cline));
    put(lblc2, tr("compensatore"));
    put(lblq, match.Q, tr("Q di carico ") + formatFixed(match.Q, 2));
}

// Builds the circuit from the coil and C1 legends and the stored R, Cx and F, naming the two
// capacitors C1 and C2.
std::optional<Circuit> frmtrasm_lineare::circuit() const
{
    return transistorLineCircuit(lblbobina, lblc1, {"C1", "C2"}, m_transistorOhm, m_transistorPicofarad, m_frequency,
                                 false);
}

} // namespace zf

ZF_REGISTER_WINDOW(frmtrasm_lineare)

#include "windows/semiconductors/frmfinale_antenna.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/semiconductors/powerclasses.h"
#include "windows/semiconductors/transistormatch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

frmfinale_antenna::frmfinale_antenna()
    : CouplingStageWindow(Kind::OnDemand,
                          tr("COLLEGAMENTO DI UNO STADIO FINALE DA OLTRE 3 WATT AD UN CAVO COASSIALE"),
                          {10920, 7365})
{
    QLabel *power = label({}, tr("POTENZA MAX DEL TRANSISTOR in WATT"));
    txtwatt = field("txtwatt");
    input(txtwatt, power, Unit("W"), {3, 100});
    QLabel *frequency = label({}, tr("FREQUENZA IN MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, frequency, Unit("MHz"), {1.6, HUGE_VAL});
    lblwattused = result("lblwattused", Unit("W"));
    // Reserves room for the longest notice, the one for 100 W.
    reserve(lblwattused, {valueUsedText(100, QStringLiteral("W"))});
    QLabel *vceo = label({}, tr("VCEO TENS.MAX COLLETTORE-EMETTITORE"));
    txtvceo = field("txtvceo");
    input(txtvceo, vceo, Unit("V"), {0, HUGE_VAL});
    QLabel *current = label({}, tr("MAX CORRENTE CONTINUA DI COLLETTORE"));
    txtcorrente = field("txtcorrente");
    // Any current but zero.
    input(txtcorrente, current, Unit("A"));
    lblq = result("lblq", Unit(), tr("Q di carico"));
    // A very low resistance gives a Q in two figures.
    reserve(lblq, {tr("Q di carico ") + formatFixed(99.99, 2)});
    Legends legends;
    Drawing *circuit = stageDrawing(
        StageSide::TransistorOutput, StageSide::Coax, {QStringLiteral("+ Vcc")}, {tr("coax 50 ohm")},
        {tr("bobina"), tr("C 1"), tr("C 2"), tr("JAF")}, legends);
    circuit->setShows(tr("Rete d'accoppiamento fra il transistor finale e il cavo coassiale"));
    lblbobina = legends.coil;
    lblc1 = legends.c1;
    // The transistor's own capacitance takes this capacitor's place: a trimmer, named, with no value.
    quantity(lblc1, Unit::text());
    lblc2 = legends.c2;
    lbljaf = legends.jaf;
    QLabel *impedance = note({}, tr("L'IMPEDENZA DEL COLLETTORE DEL TRANSISTOR FINALE DEVE ESSERE INFERIORE A 50 OHM"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E X I T"));
    cmdchiamabobine = coilDesignerButton();

    // The power used beside the fields, above the Q: a column of their own would
    // take the room the prompts need.
    setBody(column({row({grid({{power, txtwatt}, {frequency, txtfrequenza}, {vceo, txtvceo}, {current, txtcorrente}}),
                         column({lblwattused, lblq, nullptr}), nullptr}),
                    circuit, impedance, nullptr}),
            {nullptr, {cmdcalcola, cmdchiamabobine, cmdesci}});

    // The drawing's results and the Q go into one group with Restore. The used-power notice is
    // bound to the same four fields in a separate group, with the default edit behaviour.
    results({lblbobina, lblc1, lblc2, lbljaf, lblq}, {txtwatt, txtfrequenza, txtvceo, txtcorrente}, OnEdit::Restore);
    results({lblwattused}, {txtwatt, txtfrequenza, txtvceo, txtcorrente});
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmfinale_antenna::calculate()
{
    const double W = read(txtwatt), V = read(txtvceo), I = read(txtcorrente);
    const double F = read(txtfrequenza);
    // The frequency is checked first, so a missing or too-low frequency stops before any power
    // message.
    if (!outputFrequencyGiven(F, txtfrequenza))
        return;
    double Cx;
    // Out-of-range power is not fatal. After its message the design goes on with the capacitance
    // for the end of the range (900 pF at 100 W, 80 pF at 3 W), and the label states which power
    // was used.
    if (W > 100) {
        message(invalidDataMessage(tr("massima potenza 100 W")), txtwatt);
        Cx = 900;
        showValueUsed(lblwattused, 100, QStringLiteral("W"));
    } else if (W < 3) {
        message(invalidDataMessage(tr("minima potenza 3 WATT")), txtwatt);
        Cx = 80;
        showValueUsed(lblwattused, 3, QStringLiteral("W"));
    } else {
        // Inside 3 to 100 W, the capacitance comes from the final-stage class table.
        Cx = powerClassOf(finalClasses(), W).value().Cx;
    }
    // Without a current the collector has no resistance to match.
    if (I == 0) {
        message(invalidDataMessage(tr("VALORE NON VALIDO")), txtcorrente);
        return;
    }
    // The collector's own capacitance stands where C 1 is drawn; the coil from
    // the collector, C 2 across the cable.
    const auto match = transistormatch::design(V / I, Cx, F);
    if (!match) {
        message(invalidDataMessage(tr("VALORE NON VALIDO")), txtvceo);
        return;
    }
    // Stored only after a successful design, so circuit() always matches the values on the
    // drawing.
    m_transistorOhm = V / I;
    m_transistorPicofarad = Cx;
    m_frequency = F;
    put(lblbobina, match->L, formatFixed(match->L, 4) + tr(" uH"));
    // C1 shows text and no value; this is why circuit() puts the transistor's own capacitance in
    // its place.
    put(lblc1, tr("compensatore"));
    put(lblc2, match->Cline, picofarad(match->Cline));
    put(lbljaf, QStringLiteral("VK 200"));
    put(lblq, match->Q, tr("Q di carico ") + formatFixed(match->Q, 2));
}

std::optional<Circuit> frmfinale_antenna::circuit() const
{
    // The shown C2 is exported as the line capacitor named C2, and the transistor's capacitance as
    // C1. `true` puts the transistor at the input, with the 50 Ω cable as the load.
    return transistorLineCircuit(lblbobina, lblc2, {"C2", "C1"}, m_transistorOhm, m_transistorPicofarad, m_frequency,
                                 true);
}

} // namespace zf

ZF_REGISTER_WINDOW(frmfinale_antenna)

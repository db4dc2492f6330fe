/*
 * Sizes a circular multilayer air-core winding. In mode 0 it finds the turns for an inductance,
 * and in mode 1 the inductance of given turns; in both it then derives the wire length, the wire
 * diameter that fills the winding section, the turns per layer, the layers and the DC resistance.
 * The constructor builds the mode group, the four inputs and a hidden result frame. optionClick
 * relabels the first input for the chosen mode. calculate reads every field, works in centimetres
 * and writes all six results before it shows the frame. An edit to any input hides the results and
 * resets the drawing's legends.
 */
#include "windows/lcr/frmbobinamulticircolare.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"
#include "windows/lcr/multilayerwinding.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

frmbobinamulticircolare::frmbobinamulticircolare()
    : MultilayerCoilWindow(Kind::OnDemand, tr("CALCOLO BOBINE  MULTISTRATO CIRCOLARI  IN  ARIA"), {10200, 7200})
{
    Frame1 = frame("Frame1");
    Option1 = &modeOptions(Frame1, [this](int i) { optionClick(i); });
    lblinput = modeLabel();
    txtinput = field("txtinput");
    // The prompt and unit are those of mode 0 until optionClick changes them.
    input(txtinput, lblinput, modeUnit(0), {0, HUGE_VAL});
    QLabel *promptR = label({}, tr("raggio esterno bobina in mm (R)"));
    txtraggiobobina = field("txtraggiobobina");
    input(txtraggiobobina, promptR, Unit("mm"), {0, HUGE_VAL});
    QLabel *promptr = label({}, tr("raggio interno bobina in mm (r)"));
    txtraggionucleo = field("txtraggionucleo");
    input(txtraggionucleo, promptr, Unit("mm"), {0, HUGE_VAL});
    QLabel *promptb = label({}, tr("larghezza del rocchetto in mm"));
    txtlarghezza = field("txtlarghezza");
    input(txtlarghezza, promptb, Unit("mm"), {0, HUGE_VAL});

    addSection();

    Frame2 = frame("Frame2");
    const QString placeholder = QStringLiteral("Label2");
    lbloutput = result("lbloutput", Unit(), placeholder, {}, Frame2);
    lbllunghezzafilo = result("lbllunghezzafilo", Unit("m"), placeholder, {}, Frame2);
    lbldiametrofilo = result("lbldiametrofilo", Unit("mm"), placeholder, {}, Frame2);
    lblspirestrato = result("lblspirestrato", Unit(), placeholder, {}, Frame2);
    lblstratispire = result("lblstratispire", Unit(), placeholder, {}, Frame2);
    lblresistenza = result("lblresistenza", Unit("Ω"), placeholder, {}, Frame2);
    // Room for values of twelve digits.
    reserve(lbloutput, {tr("il numero delle spire in aria è  99.999.999.999,9"),
                        tr("milli Henry :   999999,999999")});
    reserve(lbllunghezzafilo, {tr("la lunghezza del filo è 9999999999,99 metri circa")});
    reserve(lbldiametrofilo, {tr("il diametro del filo è  9.999.999.999,99 mm")});
    reserve(lblspirestrato, {tr("le spire per strato sono 99.999.999.999,9")});
    reserve(lblstratispire, {tr("gli strati sono 99.999.999.999,9")});
    reserve(lblresistenza, {tr("la resistenza alla DC è Ohm 9.999.999.999,99")});
    hide({Frame2});

    QLabel *empirical = note({}, tr("TRATTANDOSI DI FORMULE EMPIRICHE I RISULTATI SONO INDICATIVI E L'ERRORE "
                                                "E' PROPORZIONALE AL NUMERO DELLE SPIRE"));
    QLabel *decimals = hint({}, tr("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E X I T"));
    cmdchiamaawg = button("cmdchiamaawg", tr("CONVERSIONI AWG"));

    Frame2->setLayout(column({lbloutput, lbllunghezzafilo, lbldiametrofilo, lblspirestrato, lblstratispire, lblresistenza}));
    // The results go under the inputs, beside the section and its note: no band waits for them.
    setBody(row({column({Frame1,
                         row({grid({{lblinput, txtinput},
                                    {promptR, txtraggiobobina},
                                    {promptr, txtraggionucleo},
                                    {promptb, txtlarghezza}}),
                              nullptr}),
                         Frame2, nullptr}),
                 column({drwsezione, empirical, nullptr})}),
            {decimals, {cmdcalcola, cmdchiamaawg, cmdesci}});

    // Editing any of the four inputs hides Frame2, so no result stays beside values it was not
    // computed from.
    results({Frame2}, {txtinput, txtraggiobobina, txtraggionucleo, txtlarghezza}, OnEdit::Hide);
    // The legends go back to their names with the results.
    for (QLineEdit *input : {txtinput, txtraggiobobina, txtraggionucleo, txtlarghezza})
        onChange(input, [this] { resetLegends(); });
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
    wireTableButton(cmdchiamaawg);
}

void frmbobinamulticircolare::optionClick(int index)
{
    // A mode change hides the results and resets the legends, because the first field now means
    // another quantity.
    hide({Frame2});
    resetLegends();
    lblinput->setText(modePrompt(index));
    setUnit(txtinput, modeUnit(index));
}

void frmbobinamulticircolare::calculate()
{
    const double X = read(txtinput);
    // Radii and width are typed in millimetres and divided by 10 because the winding formulas take
    // centimetres: 25 mm becomes 2.5.
    const double R = read(txtraggiobobina) / 10, r = read(txtraggionucleo) / 10, b = read(txtlarghezza) / 10;
    // Missing or non-positive data, as dataPresent judges it, stops the calculation here and puts
    // the focus on txtinput.
    if (!dataPresent({b, R, r, X}, MissingRule::NonPositive, txtinput))
        return;
    // An outer radius not beyond the inner one leaves no room for the winding.
    if (R <= r) {
        message(invalidDataMessage(tr("IL RAGGIO ESTERNO E' SEMPRE MAGGIORE")), txtraggiobobina);
        return;
    }
    // a is the mean radius of the winding and c its radial depth: R = 30 mm and r = 10 mm give a =
    // 2 cm and c = 2 cm.
    const double a = (r + R) / 2, c = R - r;

    // Every text is made before any is shown, so that a value that cannot
    // exist leaves the results hidden.
    double N = X;
    QString output;
    Quantity shown;
    if (Option1->isSelected(0)) {
        const QString turns = formatFixedDigits(positive(multilayer::turnsFor(a, b, c, X)), 1);
        // The turns are read back from their one-decimal text, so the wire length, diameter and
        // layers below use the very figure shown.
        N = readBack(turns);
        output = tr("il numero delle spire in aria è  ") + turns;
        shown = {N, Unit()};
    } else {
        const double exact = positive(multilayer::inductance(a, b, c, N));
        const double L = roundedFixed(exact, decimalsForDigits(exact, 2));
        // Up to 1000 µH the value is shown in µH; above that it is shown in mH after dividing by
        // 1000, so 2500 µH appears as 2.5 mH.
        output = L <= 1000 ? tr("µHenry :   ") + formatFixedDigits(L, 2)
                           : tr("milli Henry :   ") + formatGeneral(L / 1000);
        shown = L <= 1000 ? Quantity{L, Unit("µH")} : Quantity{L / 1000, Unit("mH")};
    }
    // The turns times the mean circumference 2πa, with π taken as 3.14, rounded to whole
    // centimetres: 100 turns at a = 2 cm give 1256 cm, shown as 12.56 m.
    const double lengthCm = roundedFixed(positive(N * 6.28 * a), 0);
    // The diameter in cm at which N square cells of side d fill the c by b section: c = 1, b = 2
    // and N = 200 give d = 0.1 cm, that is 1 mm. They then give 20 turns per layer and 10 layers.
    const double d = positive(std::sqrt(c * b / N));
    const double perLayer = positive(b / d), layers = positive(N / perLayer);
    // Metres of wire times 0.0229, over the square of the diameter in mm: 12.56 m of 1 mm wire
    // give about 0.29 Ω.
    const double resistance = (lengthCm / 100 * 0.0229) / ((10 * d) * (10 * d));

    put(lbloutput, shown, output);
    put(lbllunghezzafilo, lengthCm / 100, tr("la lunghezza del filo è ") + formatGeneral(lengthCm / 100)
                              + tr(" metri circa"));
    put(lbldiametrofilo, 10 * d, tr("il diametro del filo è  ") + formatFixedDigits(10 * d, 2) + tr(" mm"));
    put(lblspirestrato, perLayer, tr("le spire per strato sono ") + formatFixedDigits(perLayer, 1));
    put(lblstratispire, layers, tr("gli strati sono ") + formatFixedDigits(layers, 1));
    put(lblresistenza, resistance, tr("la resistenza alla DC è Ohm ") + formatFixedDigits(resistance, 2));
    // The section drawing's legends get r, R, b and c in centimetres, as computed.
    showLegends(formatGeneral(r), formatGeneral(R), formatGeneral(b), formatGeneral(c));
    show({Frame2});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmbobinamulticircolare)

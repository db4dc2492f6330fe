/*
 * Converts between decibels and voltage or power ratios. One option turns decibels into both
 * ratios; the other two turn input and output voltages or powers into decibels with a gain or
 * attenuation caption. optionClick relabels and shows or hides the second input, second output and
 * caption. For decibels, calculate also keeps the shown voltage ratio as text in m_ratio and opens
 * a worked example, where example() multiplies and divides a typed voltage by it. inputEdited
 * drops m_ratio whenever either main input changes, so the example works only after calculate.
 */
#include "windows/volt/frmdB.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace zf {

namespace {

// Grouped thousands and at most three decimals: 20 dB shows a voltage ratio of 10 and a power
// ratio of 100; 70 dB shows a voltage ratio of 3162.278 before grouping.
const QString kRatioPattern = QStringLiteral("#,##0.###");
// Shared by the input caption of option 0 and the output caption of options 1 and 2.
const char *const kDecibel = QT_TRANSLATE_NOOP("frmdB", "DECIBEL");

// A device between its input and its output.
void paintDevice(QPainter &p)
{
    namespace s = schematic;
    // In the 1900 × 800 twip drawing the leads run at y = 400, the middle of the 500-twip-high box
    // that starts at 150.
    const QRectF body(600, 150, 700, 500);
    p.drawRect(body);
    s::wire(p, {QPointF(100, 400), QPointF(body.left(), 400)});
    s::wire(p, {QPointF(body.right(), 400), QPointF(1800, 400)});
    s::terminal(p, QPointF(100, 400));
    s::terminal(p, QPointF(1800, 400));
    s::text(p, QPointF(790, 470), QStringLiteral("dB"), 200);
}

} // namespace

frmdB::frmdB()
    : CalculatorWindow(Kind::OnDemand, tr("CONVERSIONI TRA DECIBEL E VARIAZIONI DI SEGNALE"), {7890, 4900})
{
    Frame1 = frame("Frame1", tr(" Opzioni di calcolo "));
    Option1 = &options("Option1",
                       {tr("NOTI I DECIBEL TROVARE LA VARIAZIONE IN TENSIONE E IN POTENZA"),
                        tr("NOTE LE TENSIONI DI ENTRATA E USCITA TROVARE I DECIBEL"),
                        tr("NOTE LE POTENZE DI ENTRATA E USCITA TROVARE I DECIBEL")},
                       Frame1, [this](int i) { optionClick(i); });
    lblinput1 = label("lblinput1", QStringLiteral("lblinput1"));
    txtinput1 = field("txtinput1");
    lblinput2 = label("lblinput2", QStringLiteral("lblinput2"));
    txtinput2 = field("txtinput2");
    // Their units follow the option chosen; the range is that of the decibels
    // the window opens on.
    input(txtinput1, lblinput1, Unit("dB"), {0, 70});
    input(txtinput2, lblinput2, Unit("V"), {0, HUGE_VAL});
    lbloutput1 = label("lbloutput1", QStringLiteral("lbloutput1"));
    lblout1 = result("lblout1", Unit());
    lbloutput2 = label("lbloutput2", QStringLiteral("lbloutput2"));
    lblout2 = result("lblout2", Unit());
    lblvariazione = result("lblvariazione", Unit::text());
    reserve(lblinput1, {tr(kDecibel), tr("TENSIONE ENTRATA"), tr("POTENZA ENTRATA")});
    reserve(lblinput2, {tr("TENSIONE USCITA"), tr("POTENZA USCITA")});
    reserve(lbloutput1, {tr(kDecibel), tr("RAPPORTO  in TENSIONE")});
    reserve(lbloutput2, {tr("RAPPORTO in POTENZA")});
    reserve(lblvariazione, {tr("DB di GUADAGNO"), tr("DB di ATTENUAZIONE")});
    QLabel *Label1 = note("Label1", tr("Il decibel (dB) è un'unità di misura logaritmica che indica il "
                                                   "rapporto esistente tra il segnale applicato all'ingresso e il "
                                                   "segnale prelevato all'uscita di un dispositivo. Il Decibel può "
                                                   "esprimere un guadagno o una attenuazione."));
    QLabel *Label2 = hint("Label2", tr("per separare i decimali usare il punto"));
    QLabel *Label11 = label("Label11", tr(" dopo l'inserimento cliccare su CALCOLA  --->"));
    Label11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    // The worked example stays out of view until a dB calculation shows it.
    exampleArea = new QWidget(this);
    QLabel *Label3 = label("Label3", tr("  Facciamo un esempio "), {}, exampleArea);
    QLabel *Label4 = label(
        "Label4", tr("In un dispositivo che presenta un guadagno o una attenuazione di DB :"), {}, exampleArea);
    lbldbesempio = result("lbldbesempio", Unit("dB"), {}, {}, exampleArea);
    QLabel *Label5 = label("Label5", tr("se si applica in ingresso una tensione di  :"), {}, exampleArea);
    txtvoltesempio = field("txtvoltesempio", {}, Tip(tr("IL CALCOLO E'  INDIPENDENTE DALL'UNITA' DI MISURA")),
                           exampleArea);
    // Any unit does; the outputs come in the one typed.
    input(txtvoltesempio, Label5, Unit("V"), {0, HUGE_VAL});
    QLabel *Label6 = label("Label6", tr("si ottengono in uscita :"), {}, exampleArea);
    QLabel *Label7 = label("Label7", tr("in guadagno  : "), {}, exampleArea);
    Label9 = result("Label9", Unit("V"), {}, {}, exampleArea);
    QLabel *Label8 = label("Label8", tr(" in attenuazione  : "), {}, exampleArea);
    Label10 = result("Label10", Unit("V"), {}, {}, exampleArea);
    Drawing *drwdispositivo = drawing("drwdispositivo", {1900, 800}, paintDevice, exampleArea);
    drwdispositivo->setShows(tr("Dispositivo tra ingresso e uscita"));
    setBold(Label3);

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1], (*Option1)[2]}));
    // The example fits the window's width: its first sentence wraps, the
    // drawing sits beside the value and the voltage typed.
    Label4->setWordWrap(true);
    // Rows 0 and 3 hold a null placeholder; Label3 and Label6 are added after, across all three
    // columns.
    QGridLayout *exampleGrid =
        grid({{nullptr}, {Label4, lbldbesempio}, {Label5, txtvoltesempio}, {nullptr}, {Label7}, {Label8}});
    exampleGrid->addWidget(Label3, 0, 0, 1, 3);
    // The drawing takes column 2 across rows 1 and 2, beside the dB value and the typed voltage.
    exampleGrid->addWidget(drwdispositivo, 1, 2, 2, 1);
    exampleGrid->addWidget(Label6, 3, 0, 1, 3);
    // The two outputs span columns 1 and 2, as no drawing sits in those rows.
    exampleGrid->addWidget(Label9, 4, 1, 1, 2);
    exampleGrid->addWidget(Label10, 5, 1, 1, 2);
    exampleGrid->setContentsMargins(0, 0, 0, 0);
    exampleGrid->setVerticalSpacing(3);  // a tighter example fits the height the window grows to
    exampleArea->setLayout(exampleGrid);
    // Columns of labels share the room by stretch, so that none gets less than its text.
    for (int c : {0, 2})
        exampleGrid->setColumnStretch(c, 1);
    // The gain or attenuation takes the place of the second ratio, which is
    // hidden whenever it shows.
    QGridLayout *values = grid({{lblinput1, txtinput1, lbloutput1, lblout1}, {lblinput2, txtinput2, lbloutput2, lblout2}});
    values->addWidget(lblvariazione, 1, 2, 1, 2);
    for (int c : {0, 2, 3})
        values->setColumnStretch(c, 1);
    setBody(column({Frame1, values, Label1, exampleArea, nullptr, Label11}), {Label2, {cmdcalcola, cmdesci}});
    // Hidden only after setBody, so the layout already holds it when calculate shows it.
    exampleArea->hide();

    // Editing either value also empties the example, which belongs to the ratio.
    results({lblout1, lblout2, lblvariazione, lbldbesempio, Label9, Label10}, {txtinput1, txtinput2});
    // Recompute here, together with the onChange below that calls example(), keeps the example
    // outputs following the typed voltage while a ratio is stored.
    results({Label9, Label10}, {txtvoltesempio}, OnEdit::Recompute);
    onChange(txtinput1, [this] { inputEdited(); });
    onChange(txtinput2, [this] { inputEdited(); });
    onChange(txtvoltesempio, [this] { example(); });
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmdB::optionClick(int index)
{
    // Results of another option never stay under the new captions.
    inputEdited();
    // inputEdited has already dropped the stored ratio and the example voltage before these
    // results are emptied.
    clear({lblout1, lblout2, lblvariazione, lbldbesempio, Label9, Label10});
    exampleArea->hide();
    // Back to the constructor's 7890 × 4900 twips in the last two arguments; calculate's option 0
    // passes 6700 instead to make room for the example.
    placeTwips(2100, 2000, 7890, 4900);
    hide({lblvariazione});
    // Option 0 takes one dB value and shows two ratios; options 1 and 2 take two values and show
    // one dB result, with calculate adding the caption in the second output row.
    if (index == 0) {
        hide({lblinput2, txtinput2});
        show({lbloutput2, lblout2});
        lblinput1->setText(tr(kDecibel));
        setUnit(txtinput1, Unit("dB"));
        lbloutput1->setText(tr("RAPPORTO  in TENSIONE"));
        lbloutput2->setText(tr("RAPPORTO in POTENZA"));
    } else {
        show({lblinput2, txtinput2});
        hide({lbloutput2, lblout2});
        // Only the units and captions differ between voltages and powers; calculate picks the
        // factor 20 or 10.
        const bool powers = index == 2;
        lblinput1->setText(powers ? tr("POTENZA ENTRATA") : tr("TENSIONE ENTRATA"));
        lblinput2->setText(powers ? tr("POTENZA USCITA") : tr("TENSIONE USCITA"));
        lbloutput1->setText(tr(kDecibel));
        setUnit(txtinput1, Unit(powers ? "W" : "V"));
        setUnit(txtinput2, Unit(powers ? "W" : "V"));
    }
}

void frmdB::inputEdited()
{
    // Without a stored ratio example() writes nothing, so the example stays empty until calculate
    // succeeds again.
    m_ratio.clear();
    if (write(txtvoltesempio, {}))
        example();  // the emptied example shows what it shows when typed empty
}

void frmdB::calculate()
{
    const double x = read(txtinput1);
    // Checked for every option, before the option is looked at: a negative dB value or first input
    // is rejected.
    if (x < 0) {
        message(invalidDataMessage(tr("SOLO VALORI POSITIVI")), txtinput1);
        return;
    }
    const int option = Option1->selected();
    if (option == 0) {
        // Above 70 dB the ratio is dropped and the outputs emptied, yet the example area below
        // still opens with the dB typed, and example() computes nothing for it.
        if (x > 70) {
            // The example must not go on with the ratio of another value.
            m_ratio.clear();
            clear({lblout1, lblout2, Label9, Label10});
            message(invalidDataMessage(tr("MASSIMO DB CALCOLABILE = 70")), txtinput1);
        } else {
            // The voltage ratio is 10^(dB/20) and the power ratio its square: 6 dB gives 1.99526,
            // kept as "1.995", and a power ratio of 3.981.
            const double rv = std::pow(10.0, x / 20);
            m_ratio = formatPattern(rv, kRatioPattern);
            put(lblout1, {rv, Unit()}, m_ratio);
            put(lblout2, rv * rv, formatPattern(rv * rv, kRatioPattern));
        }
        // The area opens and the window grows to 6700 twips tall whether or not the dB value was
        // accepted.
        exampleArea->show();
        placeTwips(2100, 1000, 7890, 6700);
        put(lbldbesempio, x, formatGeneral(x));
        return;
    }
    // With no option selected, nothing more happens.
    if (option != 1 && option != 2)
        return;
    const double y = read(txtinput2);
    // Signs, not the product, so that two tiny values do not read as zero.
    if (!(x > 0 && y > 0)) {
        message(invalidDataMessage(tr("SOLO VALORI POSITIVI")), txtinput1);
        return;
    }
    // Equal values count as gain at 0 dB. The ratio is larger over smaller in both branches, so
    // the logarithm is never negative and the caption carries the direction.
    const bool gain = x <= y;
    const double ratio = checkFinite(gain ? y / x : x / y);
    const double k = option == 1 ? 20 : 10;
    // Voltages use 20 and powers 10: 1 V in and 10 V out gives 20 dB of gain; 100 W in and 1 W out
    // gives 20 dB of attenuation.
    const double decibels = k * std::log10(ratio);
    // The pattern #0.## keeps at most two decimals.
    put(lblout1, {decibels, Unit("dB")}, formatPattern(decibels, QStringLiteral("#0.##")));
    put(lblvariazione, gain ? tr("DB di GUADAGNO") : tr("DB di ATTENUAZIONE"));
    show({lblvariazione});
}

void frmdB::example()
{
    clear({Label9, Label10});
    // The ratio is read back from the shown text, so 6 dB uses 1.995 rather than 1.99526; an empty
    // m_ratio gives 0 and leaves the outputs empty.
    const double rv = m_ratio.isEmpty() ? 0 : readBack(m_ratio);
    if (rv <= 0)
        return;
    const Single v = read(txtvoltesempio);
    // Gain multiplies and attenuation divides by the same ratio: 2 V at 20 dB gives 20 and 0.2, in
    // whatever unit was typed.
    put(Label9, rv * v.value(), formatPattern(rv * v.value(), kRatioPattern));
    put(Label10, v.value() / rv, formatPatternDigits(v.value() / rv, kRatioPattern));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmdB)

#include "windows/volt/frmdBW.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/optioncolour.h"
#include "calc/windowregistry.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zf {

namespace {

struct OptionTexts {
    const char *input, *output1, *output2, *note;
    const char *inputUnit;
};
const OptionTexts kOptions[3] = {
    {"dBW", "dBm", QT_TRANSLATE_NOOP("frmdBW", "Watt"), QT_TRANSLATE_NOOP("frmdBW", "calcolabili da -30 dBWatt a + 50 dBWatt"), "dBW"},
    {"dBm", "dBW", QT_TRANSLATE_NOOP("frmdBW", "Watt"),
     QT_TRANSLATE_NOOP("frmdBW", "calcolabili da -120 a +80 dBm  (da 1 femtoWatt a 100 kiloWatt)"), "dBm"},
    {QT_TRANSLATE_NOOP("frmdBW", "Watt"), "dBW", "dBm", QT_TRANSLATE_NOOP("frmdBW", "calcolabili da %1 mWatt a %2 Watt"), "W"},
};

// An option's note, its limits in the regional format.
QString noteOf(const OptionTexts &t)
{
    const QString note = QCoreApplication::translate("frmdBW", t.note);
    return note.contains(QLatin1String("%1")) ? note.arg(formatGeneral(0.1), formatGeneral(100000)) : note;
}

// How a dBm value is best read: the scale of the rms voltages and of the power
// with their unit names, by the lowest dBm of each range.
struct DbmRange {
    double from;
    bool inclusive;
    double voltScale;
    const char *volts;
    double powerScale;
    const char *watts;
    const char *voltUnit, *powerUnit;
};
const DbmRange kDbmRanges[] = {
    {30, true, 1, QT_TRANSLATE_NOOP("frmdBW", "Volt"), 1, QT_TRANSLATE_NOOP("frmdBW", "Watt"), "V", "W"},
    {13, false, 1, QT_TRANSLATE_NOOP("frmdBW", "Volt"), 1e3, QT_TRANSLATE_NOOP("frmdBW", "milliWatt"), "V", "mW"},
    {0, true, 1e3, QT_TRANSLATE_NOOP("frmdBW", "milliVolt"), 1e3, QT_TRANSLATE_NOOP("frmdBW", "milliWatt"), "mV", "mW"},
    {-30, true, 1e3, QT_TRANSLATE_NOOP("frmdBW", "milliVolt"), 1e6, QT_TRANSLATE_NOOP("frmdBW", "microWatt"), "mV", "µW"},
    {-60, true, 1e3, QT_TRANSLATE_NOOP("frmdBW", "milliVolt"), 1e9, QT_TRANSLATE_NOOP("frmdBW", "nanoWatt"), "mV", "nW"},
    {-90, true, 1e6, QT_TRANSLATE_NOOP("frmdBW", "microVolt"), 1e12, QT_TRANSLATE_NOOP("frmdBW", "picoWatt"), "µV", "pW"},
    {-HUGE_VAL, false, 1e6, QT_TRANSLATE_NOOP("frmdBW", "microVolt"), 1e15, QT_TRANSLATE_NOOP("frmdBW", "femtoWatt"), "µV", "fW"},
};

const char *const k50 = QT_TRANSLATE_NOOP("frmdBW", " su 50 ohm"), *const k75 = QT_TRANSLATE_NOOP("frmdBW", " su 75 ohm");
const char *const kDbuv = QT_TRANSLATE_NOOP("frmdBW", "dBµV su 50 ohm");

} // namespace

frmdBW::frmdBW()
    : CalculatorWindow(Kind::Live, tr("Conversioni dBWatt - dBmilliWatt in Watt - Volt"), {9480, 7395})
{
    Frame1 = frame("Frame1", tr(" Opzioni "));
    Option1 = &options("Option1",
                       {tr("Da dBW a Watt"), tr("Da dBm a Watt, Volt e dBuV"),
                        tr("Da Watt a dBW")},
                       Frame1, [this](int i) { optionClick(i); });
    Option1->preselect(0);
    QStringList inputs, outputs1, outputs2, notes;
    for (const OptionTexts &t : kOptions) {
        inputs << tr(t.input);
        outputs1 << tr(t.output1);
        outputs2 << tr(t.output2);
        notes << noteOf(t);
    }
    QStringList volts50, volts75;
    for (const DbmRange &r : kDbmRanges) {
        outputs2 << tr(r.watts);
        volts50 << tr(r.volts) + tr(k50);
        volts75 << tr(r.volts) + tr(k75);
    }
    lblinput = label("lblinput", QStringLiteral("dBW"));
    reserve(lblinput, inputs);
    txtinput = field("txtinput", {}, Tip(tr("inserisci il valore")));
    // Its unit follows the option chosen; the range is that of the dBW the window opens on.
    input(txtinput, lblinput, Unit(kOptions[0].inputUnit), {-30, 50});
    lblnota = label("lblnota");
    reserve(lblnota, notes);
    Frameoutput = frame("Frameoutput");
    lbloutput1 = label("lbloutput1", {}, {}, Frameoutput);
    lblout1 = result("lblout1", Unit("dBm"), {}, {}, Frameoutput);
    lbloutput2 = label("lbloutput2", {}, {}, Frameoutput);
    lblout2 = result("lblout2", Unit("W"), {}, {}, Frameoutput);
    lblout50 = label("lblout50", {}, {}, Frameoutput);
    lblvolt50 = result("lblvolt50", Unit("V"), {}, {}, Frameoutput);
    lblout75 = label("lblout75", {}, {}, Frameoutput);
    lblvolt75 = result("lblvolt75", Unit("V"), {}, {}, Frameoutput);
    lbloutdbuv = label("lbloutdbuv", {}, {}, Frameoutput);
    lbldbuv = result("lbldbuv", Unit("dBµV"), {}, {}, Frameoutput);
    reserve(lbloutput1, outputs1);
    reserve(lbloutput2, outputs2);
    reserve(lblout50, volts50);
    reserve(lblout75, volts75);
    reserve(lbloutdbuv, {tr(kDbuv)});
    QLabel *lblpuntovirgola = hint("lblpuntovirgola", tr("SEPARARE I DECIMALI CON IL PUNTO"));
    QLabel *Label3 = note("Label3", tr("IL dBW E' USATO DI SOLITO PER POTENZE SUPERIORI AL WATT     0 dBW = 1 "
                                                   "WATT    IL dBm  E' USATO DI SOLITO PER POTENZE INFERIORI  AL WATT     "
                                                   "0 dBm = 1 milliWatt"));
    QLabel *Label1 = note(
        "Label1",
        tr("Quando si devono trattare entità molto piccole, al posto dei dB e dei uV, conviene usare i dBm "
                       "(dBmilliWatt) o i dBuVolt (dBmicroVolt) che rappresentano un reale valore di potenza o tensione "
                       "in quanto calcolati prendendo come riferimento una reale unità di misura: il milliWatt o il "
                       "microVolt."));
    cmdesci = button("cmdesci", tr("E S C I"));

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1], (*Option1)[2]}));
    QGridLayout *values = grid({{lbloutput1, lblout1},
                                {lbloutput2, lblout2},
                                {lblout50, lblvolt50},
                                {lblout75, lblvolt75},
                                {lbloutdbuv, lbldbuv}});
    // Names and values keep to their own widths: what room is left goes past the values.
    values->setColumnStretch(0, 1);
    values->setColumnStretch(1, 1);
    values->setColumnStretch(2, 1000);
    Frameoutput->setLayout(values);
    QGridLayout *input = grid({{lblinput, txtinput}});
    // The prompt keeps to its own width, the field beside it: what room is
    // left goes past the field.
    input->setColumnStretch(0, 1);
    input->setColumnStretch(2, 1000);
    // The values go under the input, beside the options: no band stands
    // empty before the first value is typed. The notes run the window's
    // whole width, each readable in a few lines.
    setBody(column({row({column({Frame1, nullptr}), column({input, lblnota, Frameoutput, nullptr})}), Label3, Label1}),
            {lblpuntovirgola, {cmdesci}});
    hide({Frameoutput});
    showCaptions(0);

    // Every keystroke empties the values first: a refused input shows none.
    results({lblout1, lblout2, lblvolt50, lblvolt75, lbldbuv}, {txtinput});
    // The option selected in the design opens without its note; an option's
    // Click writes the note, so once clicked the first option shows it.
    keepOnPurpose({lblnota});
    onChange(txtinput, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmdBW::optionClick(int index)
{
    if (write(txtinput, {}))
        recompute();  // the emptied field shows what it shows when typed empty
    hide({Frameoutput});
    // Values of the previous option never show under the captions of this one.
    clear({lblout1, lblout2, lblvolt50, lblvolt75, lbldbuv});
    showCaptions(index);
    const OptionTexts &t = kOptions[index];
    lblinput->setText(tr(t.input));
    setUnit(txtinput, Unit(t.inputUnit));
    lblnota->setText(noteOf(t));
    colourChosenOption(*Option1, index, QColor(0, 0, 192));
}

// The captions of the values as the option sets them: a calculation names
// its own units, so one refused or an emptied field leaves none of an earlier one.
void frmdBW::showCaptions(int index)
{
    const OptionTexts &t = kOptions[index];
    lbloutput1->setText(tr(t.output1));
    lbloutput2->setText(tr(t.output2));
    clear({lblout50, lblout75, lbloutdbuv});
}

void frmdBW::recompute()
{
    const int index = Option1->selected();
    if (index >= 0)
        showCaptions(index);
    // An emptied field shows no values, as before anything was typed.
    if (txtinput->text().trimmed().isEmpty()) {
        hide({Frameoutput});
        return;
    }
    const double x = read(txtinput);
    switch (Option1->selected()) {
    case 0: fromDbw(x); break;
    case 1: fromDbm(x); break;
    case 2: fromWatt(x); break;
    default: break;
    }
    show({Frameoutput});
}

void frmdBW::fromDbw(double x)
{
    if (x < -30 || x > 50) {
        message(noticeMessage(tr("VALORI da:  - 30 a + 50")), txtinput);
        return;
    }
    const QString dbm = formatFixed(x + 30, 3);
    // The power is rounded for display only: below 1 W three decimals of a
    // watt would leave a single significant digit.
    const double p = std::pow(10.0, x / 10);
    put(lblout1, {x + 30, Unit("dBm")}, dbm);
    lbloutput1->setText(QStringLiteral("dBm"));
    lblout50->setText(tr("Volt su 50 ohm"));
    lblout75->setText(tr("Volt su 75 ohm"));
    put(lblvolt50, {std::sqrt(p * 50), Unit("V")}, formatFixedDigits(std::sqrt(p * 50), 2));
    put(lblvolt75, {std::sqrt(p * 75), Unit("V")}, formatFixedDigits(std::sqrt(p * 75), 2));
    if (x >= 0) {
        lbloutput2->setText(tr("Watt"));
        put(lblout2, {p, Unit("W")}, formatFixedDigits(p, 3));
    } else {
        lbloutput2->setText(tr("milliWatt"));
        put(lblout2, {p * 1000, Unit("mW")}, formatFixedDigits(p * 1000, 3));
    }
}

void frmdBW::fromDbm(double x)
{
    if (x < -120 || x > 80) {
        message(noticeMessage(tr("VALORI DA: - 120 a + 80")), txtinput);
        return;
    }
    const QString dbw = formatFixed(x - 30, 2);
    const double p = std::pow(10.0, readBack(dbw) / 10);
    const DbmRange *r = kDbmRanges;
    while (!(r->inclusive ? x >= r->from : x > r->from))
        ++r;
    const QString volts = tr(r->volts);
    lblout50->setText(volts + tr(k50));
    lblout75->setText(volts + tr(k75));
    lbloutput2->setText(tr(r->watts));
    const double volts50 = std::sqrt(p * 50) * r->voltScale, volts75 = std::sqrt(p * 75) * r->voltScale;
    put(lblvolt50, {volts50, Unit(r->voltUnit)}, formatFixedDigits(volts50, 2));
    put(lblvolt75, {volts75, Unit(r->voltUnit)}, formatFixedDigits(volts75, 2));
    put(lblout1, {x - 30, Unit("dBW")}, dbw);
    put(lblout2, {p * r->powerScale, Unit(r->powerUnit)}, formatFixedDigits(p * r->powerScale, 2));
    lbloutdbuv->setText(tr(kDbuv));
    put(lbldbuv, x + 107, formatGeneral(x + 107));
}

void frmdBW::fromWatt(double x)
{
    if (x == 0)
        return;
    if (x < 0) {
        message(invalidDataMessage(tr("NON ESISTONO WATT NEGATIVI")), txtinput);
        return;
    }
    if (x > 100000) {
        message(noticeMessage(tr("VALORE ECCESSIVO")), txtinput);
        return;
    }
    const double decibelWatts = 10 * std::log10(x);
    const QString dbw = formatFixed(decibelWatts, 2);
    put(lblout1, {decibelWatts, Unit("dBW")}, dbw);
    put(lblout2, {readBack(dbw) + 30, Unit("dBm")}, formatFixed(readBack(dbw) + 30, 2));
    lblout50->setText(tr("Volt su 50 ohm"));
    lblout75->setText(tr("Volt su 75 ohm"));
    put(lblvolt50, {std::sqrt(x * 50), Unit("V")}, formatFixedDigits(std::sqrt(x * 50), 2));
    put(lblvolt75, {std::sqrt(x * 75), Unit("V")}, formatFixedDigits(std::sqrt(x * 75), 2));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmdBW)

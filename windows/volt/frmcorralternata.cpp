/*
 * Converts one known quantity of an alternating signal into the other three: wavelength in metres,
 * frequency in kHz, angular frequency in rad/s or period in ms. The option chosen sets the prompt
 * and unit of the single input field through the index-parallel kPrompts and kUnits tables, and
 * clears earlier results. calculate switches on the same option and works through the frequency in
 * kHz, using 300000 / f for metres and 1 / f for milliseconds. The formatting helpers build the
 * translated sentences shown in the three result labels.
 */
#include "windows/volt/frmcorralternata.h"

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

// Indexed by option: 0 metres, 1 kHz, 2 rad/s, 3 ms; the constructor gives the field kUnits[0].
const char *const kUnits[4] = {"m", "kHz", "rad/s", "ms"};
const char *const kPrompts[4] = {QT_TRANSLATE_NOOP("frmcorralternata", "METRI :"),
                                 QT_TRANSLATE_NOOP("frmcorralternata", "FREQUENZA IN KHz :"),
                                 QT_TRANSLATE_NOOP("frmcorralternata", "PULSAZIONE/SECONDO :"),
                                 QT_TRANSLATE_NOOP("frmcorralternata", "PERIODO/millisecondi:")};

// Translates under the same "frmcorralternata" context in which the QT_TRANSLATE_NOOP markings
// register the strings.
QString text(const char *what) { return QCoreApplication::translate("frmcorralternata", what); }

QString frequencyText(double f)
{
    return text(QT_TRANSLATE_NOOP("frmcorralternata", "LA FREQUENZA E'  ")) + formatFixed(f, 2)
           + text(QT_TRANSLATE_NOOP("frmcorralternata", " Khz"));
}
// Takes the number as text so the constructor can size the labels with a sample string, while
// pulsationText passes a computed value.
QString pulsation(const QString &value)
{
    return text(QT_TRANSLATE_NOOP("frmcorralternata", "LA PULSAZIONE E'  ")) + value
           + text(QT_TRANSLATE_NOOP("frmcorralternata", " RADIANTI SECONDO"));
}
QString pulsationText(double w) { return pulsation(formatFixed(w, 2)); }
QString wavelengthText(double m)
{
    return text(QT_TRANSLATE_NOOP("frmcorralternata", "CORRISPONDE A  ")) + formatFixed(m, 2)
           + text(QT_TRANSLATE_NOOP("frmcorralternata", " METRI"));
}
// The period is kept to six decimals and shown as that number.
QString periodText(double t)
{
    // For 3000 kHz the period 1 / 3000 = 0.000333333… ms is kept as 0.000333.
    return text(QT_TRANSLATE_NOOP("frmcorralternata", "IL PERIODO E'  ")) + formatGeneral(roundedFixed(t, 6))
           + text(QT_TRANSLATE_NOOP("frmcorralternata", " MILLISECONDI"));
}

} // namespace

frmcorralternata::frmcorralternata()
    : CalculatorWindow(Kind::OnDemand, tr("CORRENTE ALTERNATA IN FUNZIONE DEL TEMPO"), {9405, 5865})
{
    QLabel *Label1 = note("Label1", tr("PERIODO   FREQUENZA  e  PULSAZIONE  definiscono una grandezza "
                                                   "alternata in funzione del tempo"));
    Frame1 = frame("Frame1", tr("dato conosciuto"));
    Option1 = &options("Option1",
                       {tr("METRI"), tr("FREQUENZA"), tr("PULSAZIONE"),
                        tr("PERIODO")},
                       Frame1, [this](int i) { optionClick(i); });
    lblselezione = label("lblselezione");
    QStringList prompts;
    for (const char *p : kPrompts)
        prompts << tr(p);
    // The label is given every prompt it can show, since optionClick swaps among them.
    reserve(lblselezione, prompts);
    txtinput = field("txtinput");
    // Its unit follows the option chosen.
    input(txtinput, lblselezione, Unit(kUnits[0]), {0, HUGE_VAL});
    lbloutput1 = result("lbloutput1", Unit("kHz"));
    lbloutput2 = result("lbloutput2", Unit("rad/s"));
    lbloutput3 = result("lbloutput3", Unit("ms"));
    // Room for the longest text up to centimetre waves.
    for (QLabel *out : {lbloutput1, lbloutput2, lbloutput3})
        reserve(out, {pulsation(QStringLiteral("000.000.000.000,00"))});
    QLabel *Label2 = hint("Label2", tr("SEPARARE I DECIMALI CON IL PUNTO"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cdmesci = button("cdmesci", tr("CHIUDI"));

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1], (*Option1)[2], (*Option1)[3]}));
    QGridLayout *input = grid({{lblselezione, txtinput}});
    // The prompt keeps to its own width, the field beside it: what room is
    // left goes past the field.
    input->setColumnStretch(0, 1);
    input->setColumnStretch(2, 1000);
    setBody(column({Label1, row({Frame1, column({input, nullptr, lbloutput1, lbloutput2, lbloutput3, nullptr})})}),
            {Label2, {cmdcalcola, cdmesci}});

    results({lbloutput1, lbloutput2, lbloutput3}, {txtinput});
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cdmesci);
}

// Switching the known quantity empties the field and every result before the prompt and unit
// change, so no number is read under the wrong unit.
void frmcorralternata::optionClick(int index)
{
    write(txtinput, {});
    clear({lbloutput1, lbloutput2, lbloutput3});
    lblselezione->setText(tr(kPrompts[index]));
    setUnit(txtinput, Unit(kUnits[index]));
}

void frmcorralternata::calculate()
{
    const double x = read(txtinput);
    // Every case below divides by x or by a value derived from it; this check, under
    // MissingRule::NonPositive, is what stands before those divisions.
    if (!dataPresent({x}, MissingRule::NonPositive, txtinput))
        return;
    // Each row keeps its own constant for 2 pi.
    switch (Option1->selected()) {
    // Metres to kHz by 300000 / x, from 300,000 km/s: 100 m gives 3000 kHz, ω = 1000 · 3000 ·
    // 6.2832 = 18,849,600 rad/s and a period of 1 / 3000 ms.
    case 0: {
        const double f = 300000 / x;
        const double w = 1000 * f * 6.2832;
        put(lbloutput1, {f, Unit("kHz")}, frequencyText(f));
        put(lbloutput2, {w, Unit("rad/s")}, pulsationText(w));
        put(lbloutput3, {1 / f, Unit("ms")}, periodText(1 / f));
        break;
    }
    // The frequency is the input itself: 1 kHz gives 300,000 m, 6283.2 rad/s and 1 ms.
    case 1: {
        const double w = 1000 * x * 6.2832;
        put(lbloutput1, {300000 / x, Unit("m")}, wavelengthText(300000 / x));
        put(lbloutput2, {w, Unit("rad/s")}, pulsationText(w));
        put(lbloutput3, {1 / x, Unit("ms")}, periodText(1 / x));
        break;
    }
    // 6283.2 is 1000 · 6.2832, turning rad/s into kHz: 6283.2 rad/s gives 1 kHz.
    case 2: {
        const double f = x / 6283.2;
        put(lbloutput1, {f, Unit("kHz")}, frequencyText(f));
        put(lbloutput2, {300000 / f, Unit("m")}, wavelengthText(300000 / f));
        put(lbloutput3, {1 / f, Unit("ms")}, periodText(1 / f));
        break;
    }
    // From a period in ms: 1 ms gives ω = 6283 rad/s and f = 6283 / 6283 = 1 kHz, so the frequency
    // comes out as 1 / x whatever the constant.
    case 3: {
        const double w = 6283 / x;
        const double f = w / 6283;
        put(lbloutput1, {f, Unit("kHz")}, frequencyText(f));
        put(lbloutput2, {w, Unit("rad/s")}, pulsationText(w));
        put(lbloutput3, {300000 / f, Unit("m")}, wavelengthText(300000 / f));
        break;
    }
    // With no option reported as selected, nothing is written.
    default:
        break;
    }
}

} // namespace zf

ZF_REGISTER_WINDOW(frmcorralternata)

#include "windows/volt/frmdBmicrovolt.h"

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

const char *const kMicrovolt = QT_TRANSLATE_NOOP("frmdBmicrovolt", "DIGITARE I microvolt"),
                 *const kDbMicrovolt = QT_TRANSLATE_NOOP("frmdBmicrovolt", "DIGITARE I dBmicrovolt");
const char *const kToDb = QT_TRANSLATE_NOOP("frmdBmicrovolt", "CORRISPONDE A dBmicrovolt : "),
                 *const kToMicrovolt = QT_TRANSLATE_NOOP("frmdBmicrovolt", "CORRISPONDE A microvolt");

} // namespace

frmdBmicrovolt::frmdBmicrovolt()
    : CalculatorWindow(Kind::Live, tr("dBmicrovolt RIFERITO AD IMPEDENZE DI 75 Ohm"), {6150, 3840})
{
    Frame1 = frame("Frame1", tr(" Opzioni di calcolo  "));
    Option1 = &options("Option1", {tr("da microvolt a dBmicrovolt"), tr("da dBmicroV a microvolt")},
                       Frame1, [this](int i) { optionClick(i); });
    lblinput = label("lblinput");
    // The prompt also keeps room for the result's name below it, which opens
    // hidden and would otherwise find its column too narrow when it shows.
    reserve(lblinput, {tr(kMicrovolt), tr(kDbMicrovolt), tr(kToDb), tr(kToMicrovolt)});
    txtin = field("txtin");
    // Its unit follows the option chosen.
    input(txtin, lblinput, Unit("µV"), {0, HUGE_VAL});
    lbloutput = label("lbloutput");
    reserve(lbloutput, {tr(kToDb), tr(kToMicrovolt)});
    lblout = result("lblout", Unit("dBµV"));
    QLabel *Label1 = note("Label1", tr("Il dB microvolt E' UNA UNITA' DI MISURA, USATA IN CAMPO TELEVISIVO, "
                                                   "CHE ESPRIME IL GUADAGNO O L' ATTENUAZIONE IN TENSIONE SU DI UN "
                                                   "CARICO DA 75 OHM."));
    QLabel *Label2 = hint("Label2", tr("usare il punto del tastierino numerico per i decimali"));
    cmdesci = button("cmdesci", tr("E S C I"));

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1]}));
    QGridLayout *values = grid({{lblinput, txtin}, {lbloutput, lblout}});
    // Prompts and the result share the room by stretch, so that none gets less than its text.
    values->setColumnStretch(0, 1);
    values->setColumnStretch(1, 1);
    values->setAlignment(txtin, Qt::AlignLeft | Qt::AlignVCenter);
    setBody(column({row({Frame1, column({values, nullptr})}), Label1}), {Label2, {cmdesci}});
    hide({lbloutput});

    // Every keystroke empties the result first: a refused value shows none.
    results({lblout}, {txtin});
    onChange(txtin, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmdBmicrovolt::optionClick(int index)
{
    // A result of the other conversion never shows under the new caption.
    clear({lblout});
    if (write(txtin, {}))
        recompute();  // the emptied field shows what it shows when typed empty
    lblinput->setText(tr(index == 0 ? kMicrovolt : kDbMicrovolt));
    lbloutput->setText(tr(index == 0 ? kToDb : kToMicrovolt));
    setUnit(txtin, Unit(index == 0 ? "µV" : "dBµV"));
}

void frmdBmicrovolt::recompute()
{
    // An emptied field shows no value, as before anything was typed.
    if (txtin->text().trimmed().isEmpty()) {
        hide({lbloutput});
        return;
    }
    double x = read(txtin);
    const Message negative = invalidDataMessage(tr("NON ESISTONO VALORI NEGATIVI"));
    switch (Option1->selected()) {
    case 0:
        if (x < 0) {
            message(negative, txtin);
        } else {
            if (x == 0)
                x = 1;
            const double decibels = 20 * std::log10(x);
            put(lblout, {decibels, Unit("dBµV")}, formatFixedDigits(decibels, 2));
        }
        break;
    case 1:
        if (x > 120) {
            message(invalidDataMessage(tr("dBmicroV max = 120")), txtin);
        } else if (x < 0) {
            message(negative, txtin);
        } else {
            const double microvolts = std::pow(10.0, x / 20);
            // Both directions with two decimals, whole values included, so that
            // a result never reads with fewer digits than another.
            put(lblout, {microvolts, Unit("µV")}, formatFixedDigits(microvolts, 2));
        }
        break;
    default:
        break;
    }
    show({lbloutput});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmdBmicrovolt)

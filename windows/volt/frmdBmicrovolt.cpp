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

frmdBmicrovolt::frmdBmicrovolt()
    : CalculatorWindow(QStringLiteral("frmdBmicrovolt"), Kind::Live,
                       QStringLiteral("dBmicrovolt RIFERITO AD IMPEDENZE DI 75 Ohm"), {6150, 3840})
{
    Frame1 = frame(QStringLiteral("Frame1"), QStringLiteral(" Opzioni di calcolo  "));
    Option1 = &options(QStringLiteral("Option1"),
                       {QStringLiteral("da microvolt a dBmicrovolt"), QStringLiteral("da dBmicroV a microvolt")}, Frame1,
                       [this](int i) { optionClick(i); });
    lblinput = label(QStringLiteral("lblinput"));
    txtin = field(QStringLiteral("txtin"));
    lbloutput = label(QStringLiteral("lbloutput"));
    lblout = label(QStringLiteral("lblout"));
    QLabel *Label1 = label(QStringLiteral("Label1"),
                           QStringLiteral("Il dB microvolt E' UNA UNITA' DI MISURA, USATA IN CAMPO TELEVISIVO, CHE "
                                          "ESPRIME IL GUADAGNO O L' ATTENUAZIONE IN TENSIONE SU DI UN CARICO DA 75 OHM."));
    QLabel *Label2 = label(QStringLiteral("Label2"), QStringLiteral("usare il punto del tastierino numerico per i decimali"));
    cmdesci = button(QStringLiteral("cmdesci"), QStringLiteral("E S C I"));

    Label1->setWordWrap(true);
    setColor(lblout, QColor(128, 0, 0));
    setBold(lblout);

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1]}));
    setBody(column({Frame1, grid({{lblinput, txtin}, {lbloutput, lblout}}), Label1, nullptr,
                    row({Label2, nullptr, cmdesci})}));
    lbloutput->hide();

    onChange(txtin, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmdBmicrovolt::optionClick(int index)
{
    // A result of the other conversion never shows under the new caption.
    clear({lblout});
    txtin->clear();
    if (index == 0) {
        lblinput->setText(QStringLiteral("DIGITARE I microvolt"));
        lbloutput->setText(QStringLiteral("CORRISPONDE A dBmicrovolt : "));
    } else {
        lblinput->setText(QStringLiteral("DIGITARE I dBmicrovolt"));
        lbloutput->setText(QStringLiteral("CORRISPONDE A microvolt"));
    }
}

void frmdBmicrovolt::recompute()
{
    results({lblout});
    double x = read(txtin);
    const Message negative = invalidDataMessage(QStringLiteral("NON ESISTONO VALORI NEGATIVI"));
    // A refused value leaves no result of an earlier one on screen.
    auto refuse = [&](const Message &m) {
        clear({lblout});
        message(m, txtin);
    };
    switch (Option1->selected()) {
    case 0:
        if (x < 0) {
            refuse(negative);
        } else {
            if (x == 0)
                x = 1;
            const float r = toSingle(roundedFixed(20 * std::log10(x), 2));
            put(lblout, formatGeneral(r));
        }
        break;
    case 1:
        if (x > 120) {
            refuse(invalidDataMessage(QStringLiteral("dBmicroV max = 120")));
        } else if (x < 0) {
            refuse(negative);
        } else {
            const float r = toSingle(readBack(formatPattern(std::pow(10.0, x / 20), QStringLiteral("#,##0.##"))));
            put(lblout, formatGeneral(r));
        }
        break;
    default:
        break;
    }
    show({lbloutput});
}

} // namespace zf

ZF_REGISTER_WINDOW_AS(zf::frmdBmicrovolt, "frmdBmicrovolt")

#include "windows/volt/frmdBW.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QApplication>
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
};
const OptionTexts kOptions[3] = {
    {"dBW", "dBm", "Watt", "calcolabili da -30 dBWatt a + 50 dBWatt"},
    {"dBm", "dBW", "Watt", "calcolabili da -120 a +80 dBm  (da 1 femtoWatt a 100 kiloWatt)"},
    {"Watt", "dBW", "dBm", "calcolabili da 0.1 mWatt a 100.000 Watt"},
};

// How a dBm value is best read: the scale of the rms voltages and of the power
// with their unit names, by the lowest dBm of each range.
struct DbmRange {
    double from;
    bool inclusive;
    double voltScale;
    const char *volts;
    double powerScale;
    const char *watts;
};
const DbmRange kDbmRanges[] = {
    {30, true, 1, "Volt", 1, "Watt"},
    {13, false, 1, "Volt", 1e3, "milliWatt"},
    {0, true, 1e3, "milliVolt", 1e3, "milliWatt"},
    {-30, true, 1e3, "milliVolt", 1e6, "microWatt"},
    {-60, true, 1e3, "milliVolt", 1e9, "nanoWatt"},
    {-90, true, 1e6, "microVolt", 1e12, "picoWatt"},
    {-HUGE_VAL, false, 1e6, "microVolt", 1e15, "femtoWatt"},
};

} // namespace

frmdBW::frmdBW()
    : CalculatorWindow(QStringLiteral("frmdBW"), Kind::Live,
                       QStringLiteral("Conversioni dBWatt - dBmilliWatt in Watt - Volt"), {9480, 7395})
{
    Frame1 = frame(QStringLiteral("Frame1"), QStringLiteral(" Opzioni "));
    Option1 = &options(QStringLiteral("Option1"),
                       {QStringLiteral("Da dBW a Watt"), QStringLiteral("Da dBm a Watt, Volt e dBuV"),
                        QStringLiteral("Da Watt a dBW")},
                       Frame1, [this](int i) { optionClick(i); });
    Option1->preselect(0);
    lblinput = label(QStringLiteral("lblinput"), QStringLiteral("dBW"));
    txtinput = field(QStringLiteral("txtinput"), QStringLiteral("inserisci il valore"));
    lblnota = label(QStringLiteral("lblnota"));
    Frameoutput = frame(QStringLiteral("Frameoutput"));
    lbloutput1 = label(QStringLiteral("lbloutput1"), {}, {}, Frameoutput);
    lblout1 = label(QStringLiteral("lblout1"), {}, {}, Frameoutput);
    lbloutput2 = label(QStringLiteral("lbloutput2"), {}, {}, Frameoutput);
    lblout2 = label(QStringLiteral("lblout2"), {}, {}, Frameoutput);
    lblout50 = label(QStringLiteral("lblout50"), {}, {}, Frameoutput);
    lblvolt50 = label(QStringLiteral("lblvolt50"), {}, {}, Frameoutput);
    lblout75 = label(QStringLiteral("lblout75"), {}, {}, Frameoutput);
    lblvolt75 = label(QStringLiteral("lblvolt75"), {}, {}, Frameoutput);
    lbloutdbuv = label(QStringLiteral("lbloutdbuv"), {}, {}, Frameoutput);
    lbldbuv = label(QStringLiteral("lbldbuv"), {}, {}, Frameoutput);
    QLabel *lblpuntovirgola = label(QStringLiteral("lblpuntovirgola"), QStringLiteral("SEPARARE I DECIMALI CON IL PUNTO"));
    QLabel *Label3 = label(QStringLiteral("Label3"),
                           QStringLiteral("IL dBW E' USATO DI SOLITO PER POTENZE SUPERIORI AL WATT     0 dBW = 1 WATT    "
                                          "IL dBm  E' USATO DI SOLITO PER POTENZE INFERIORI  AL WATT     0 dBm = 1 milliWatt"));
    QLabel *Label1 = label(
        QStringLiteral("Label1"),
        QStringLiteral("Quando si devono trattare entità molto piccole, al posto dei dB e dei uV, conviene usare i dBm "
                       "(dBmilliWatt) o i dBuVolt (dBmicroVolt) che rappresentano un reale valore di potenza o tensione "
                       "in quanto calcolati prendendo come riferimento una reale unità di misura: il milliWatt o il "
                       "microVolt."));
    cmdesci = button(QStringLiteral("cmdesci"), QStringLiteral("E S C I"));

    for (QLabel *l : {Label3, Label1})
        l->setWordWrap(true);
    for (QLabel *value : {lblout1, lblout2, lblvolt50, lblvolt75, lbldbuv}) {
        setColor(value, QColor(128, 0, 0));
        setBold(value);
    }
    setBold(lblnota);
    lblnota->setWordWrap(true);
    Frame1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1], (*Option1)[2]}));
    auto *values = grid({{lbloutput1, lblout1},
                         {lbloutput2, lblout2},
                         {lblout50, lblvolt50},
                         {lblout75, lblvolt75},
                         {lbloutdbuv, lbldbuv}});
    values->setColumnStretch(1, 1);
    values->setColumnMinimumWidth(0, 160);
    Frameoutput->setLayout(values);
    setBody(column({row({Frame1, column({row({lblinput, txtinput, nullptr}), lblnota, nullptr})}), Frameoutput,
                    nullptr, Label3, Label1, row({lblpuntovirgola, nullptr, cmdesci})}));
    Frameoutput->hide();

    onChange(txtinput, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmdBW::optionClick(int index)
{
    txtinput->clear();
    hide({Frameoutput});
    // Values of the previous option never show under the captions of this one.
    emptyValues();
    const OptionTexts &t = kOptions[index];
    lblinput->setText(QString::fromUtf8(t.input));
    lbloutput1->setText(QString::fromUtf8(t.output1));
    lbloutput2->setText(QString::fromUtf8(t.output2));
    lblnota->setText(QString::fromUtf8(t.note));
    if (index != 1)
        clear({lbloutdbuv, lbldbuv});
    const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
    for (int i = 0; i < Option1->size(); ++i)
        setColor((*Option1)[i], i == index ? QColor(0, 0, 192) : buttonText);
}

void frmdBW::emptyValues() { clear({lblout1, lblout2, lblvolt50, lblvolt75, lbldbuv}); }

// A message leaves no value on screen that belongs to another input.
void frmdBW::refuse(const Message &m)
{
    emptyValues();
    message(m, txtinput);
}

void frmdBW::recompute()
{
    results({lblout1, lblout2, lblvolt50, lblvolt75, lbldbuv});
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
        refuse(noticeMessage(QStringLiteral("VALORI da:  - 30 a + 50")));
        return;
    }
    const QString dbm = formatFixed(x + 30, 3);
    const QString watt = formatFixed(std::pow(10.0, x / 10), 3);
    const double p = readBack(watt);
    put(lblout1, dbm);
    lbloutput1->setText(QStringLiteral("dBm"));
    lblout50->setText(QStringLiteral("Volt su 50 ohm"));
    lblout75->setText(QStringLiteral("Volt su 75 ohm"));
    put(lblvolt50, formatFixed(std::sqrt(p * 50), 2));
    put(lblvolt75, formatFixed(std::sqrt(p * 75), 2));
    if (x >= 0) {
        lbloutput2->setText(QStringLiteral("Watt"));
        put(lblout2, watt);
    } else {
        lbloutput2->setText(QStringLiteral("milliWatt"));
        put(lblout2, formatGeneral(p * 1000));
    }
}

void frmdBW::fromDbm(double x)
{
    if (x < -120 || x > 80) {
        refuse(noticeMessage(QStringLiteral("VALORI DA: - 120 a + 80")));
        return;
    }
    const QString dbw = formatFixed(x - 30, 2);
    const double p = std::pow(10.0, readBack(dbw) / 10);
    const DbmRange *r = kDbmRanges;
    while (!(r->inclusive ? x >= r->from : x > r->from))
        ++r;
    const QString volts = QString::fromUtf8(r->volts);
    lblout50->setText(volts + QStringLiteral(" su 50 ohm"));
    lblout75->setText(volts + QStringLiteral(" su 75 ohm"));
    lbloutput2->setText(QString::fromUtf8(r->watts));
    put(lblvolt50, formatFixed(std::sqrt(p * 50) * r->voltScale, 2));
    put(lblvolt75, formatFixed(std::sqrt(p * 75) * r->voltScale, 2));
    put(lblout1, dbw);
    put(lblout2, formatFixed(p * r->powerScale, 2));
    lbloutdbuv->setText(QStringLiteral("dBµV su 50 ohm"));
    put(lbldbuv, formatGeneral(x + 107));
}

void frmdBW::fromWatt(double x)
{
    if (x == 0) {
        emptyValues();
        return;
    }
    if (x < 0) {
        refuse(invalidDataMessage(QStringLiteral("NON ESISTONO WATT NEGATIVI")));
        return;
    }
    if (x > 100000) {
        refuse(noticeMessage(QStringLiteral("VALORE ECCESSIVO")));
        return;
    }
    const QString dbw = formatFixed(10 * std::log10(x), 2);
    put(lblout1, dbw);
    put(lblout2, formatFixed(readBack(dbw) + 30, 2));
    lblout50->setText(QStringLiteral("Volt su 50 ohm"));
    lblout75->setText(QStringLiteral("Volt su 75 ohm"));
    put(lblvolt50, formatFixed(std::sqrt(x * 50), 2));
    put(lblvolt75, formatFixed(std::sqrt(x * 75), 2));
}

} // namespace zf

ZF_REGISTER_WINDOW_AS(zf::frmdBW, "frmdBW")

#include "windows/volt/frmleggediohm.h"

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

const QString V = QStringLiteral("VOLT :"), I = QStringLiteral("AMPER :"), R = QStringLiteral("OHM :"),
              W = QStringLiteral("WATT :");

// Per option: its caption, the formulas shown, the prompts of A and B, and the
// names of the two results X and Y.
struct Known {
    const char *caption;
    const char *formulas;
    QString a, b, x, y;
};
const Known kKnown[6] = {
    {"VOLT  e  AMPERE", "R = V : I     W= V x I", V, I, R, W},
    {"VOLT e  OHM", "I = V : R     W = (V x V) : R", V, R, I, W},
    {"VOLT e  WATT", "I = W : V     R = (V x V) : W", V, W, I, R},
    {"AMPERE e OHM", "V = I x R     W = (I x I) x R", I, R, V, W},
    {"AMPERE e  WATT", "V = W : I     R = W : (I x I)", I, W, V, R},
    {"OHM e  WATT", "V = radice(R x W)   I = radice( W : R)", R, W, V, I},
};

} // namespace

frmleggediohm::frmleggediohm()
    : CalculatorWindow(QStringLiteral("frmleggediohm"), Kind::OnDemand,
                       QStringLiteral("POTENZA - TENSIONE - CORRENTE - RESISTENZA"), {8430, 4485})
{
    Frame1 = frame(QStringLiteral("Frame1"), QStringLiteral("dati conosciuti"), QStringLiteral("effettuare una scelta"));
    QStringList captions;
    for (const Known &k : kKnown)
        captions << QString::fromUtf8(k.caption);
    Option1 = &options(QStringLiteral("Option1"), captions, Frame1, [this](int i) { optionClick(i); });
    lblinput[0] = label(QStringLiteral("lblinput(0)"));
    txtinput1 = field(QStringLiteral("txtinput1"), QStringLiteral("immissione dato"));
    lblinput[1] = label(QStringLiteral("lblinput(1)"));
    txtinput2 = field(QStringLiteral("txtinput2"), QStringLiteral("immissione dato"));
    for (int i = 2; i < 6; ++i)
        lblinput[i] = label(QStringLiteral("lblinput(%1)").arg(i));
    hide({lblinput[2], lblinput[3]});
    for (QLabel *value : {lblinput[4], lblinput[5]}) {
        setColor(value, QColor(128, 0, 0));
        setBold(value);
    }
    lblformule = label(QStringLiteral("lblformule"));
    QLabel *Label1 = label(QStringLiteral("Label1"), QStringLiteral("USARE IL PUNTO PER SEPARARE I DECIMALI"));
    cmdcalcola = button(QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), QStringLiteral("abilita il calcolo"));
    cdmesci = button(QStringLiteral("cdmesci"), QStringLiteral("CHIUDI"), QStringLiteral("esce dall'applicazione"));

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1], (*Option1)[2], (*Option1)[3], (*Option1)[4], (*Option1)[5]}));
    setBody(row({Frame1,
                 column({grid({{lblinput[0], txtinput1}, {lblinput[1], txtinput2}}), nullptr,
                         grid({{lblinput[2], lblinput[4]}, {lblinput[3], lblinput[5]}}), nullptr, lblformule, Label1,
                         row({cmdcalcola, cdmesci})})}));

    clearOnEdit({txtinput1, txtinput2}, {lblinput[4], lblinput[5]});
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cdmesci);
}

void frmleggediohm::optionClick(int index)
{
    const Known &k = kKnown[index];
    clear({lblinput[4], lblinput[5]});
    lblformule->setText(QString::fromUtf8(k.formulas));
    lblinput[0]->setText(k.a);
    lblinput[1]->setText(k.b);
    lblinput[2]->setText(k.x);
    lblinput[3]->setText(k.y);
}

void frmleggediohm::calculate()
{
    const double a = read(txtinput1), b = read(txtinput2);
    if (!dataPresent({a, b}, MissingRule::NonPositive, txtinput1))
        return;
    results({lblinput[4], lblinput[5]});
    double x = 0, y = 0, r = 0;  // r: the resistance, typed or found
    switch (Option1->selected()) {
    case 0: x = r = a / b; y = a * b; break;
    case 1: r = b; x = a / b; y = a * a / b; break;
    case 2: x = b / a; y = r = a * a / b; break;
    case 3: r = b; x = a * b; y = a * a * b; break;
    case 4: x = b / a; y = r = b / (a * a); break;
    case 5: r = a; x = std::sqrt(a * b); y = std::sqrt(b / a); break;
    default: return;
    }
    // Two negative inputs pass the check, but a load has no negative resistance
    // (nor, with it, negative power); volts and amperes keep their sign.
    nonNegative(r);
    const QString pattern = QStringLiteral("#,##0.###");
    put(lblinput[4], formatPattern(x, pattern));
    put(lblinput[5], formatPattern(y, pattern));
    show({lblinput[2], lblinput[3]});
}

} // namespace zf

ZF_REGISTER_WINDOW_AS(zf::frmleggediohm, "frmleggediohm")

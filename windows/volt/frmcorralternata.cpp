#include "windows/volt/frmcorralternata.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zf {

namespace {

const char *const kPrompts[4] = {"METRI :", "FREQUENZA IN KHz :", "PULSAZIONE/SECONDO :", "PERIODO/millisecondi:"};

QString frequencyText(double f) { return QStringLiteral("LA FREQUENZA E'  ") + formatFixed(f, 2) + QStringLiteral(" Khz"); }
QString pulsationText(double w)
{
    return QStringLiteral("LA PULSAZIONE E'  ") + formatFixed(w, 2) + QStringLiteral(" RADIANTI SECONDO");
}
QString wavelengthText(double m) { return QStringLiteral("CORRISPONDE A  ") + formatFixed(m, 2) + QStringLiteral(" METRI"); }
// The period is kept to six decimals and shown as that number.
QString periodText(double t)
{
    return QStringLiteral("IL PERIODO E'  ") + formatGeneral(roundedFixed(t, 6)) + QStringLiteral(" MILLISECONDI");
}

} // namespace

frmcorralternata::frmcorralternata()
    : CalculatorWindow(Kind::OnDemand, QStringLiteral("CORRENTE ALTERNATA IN FUNZIONE DEL TEMPO"), {9405, 5865})
{
    QLabel *Label1 = note("Label1", QStringLiteral("PERIODO   FREQUENZA  e  PULSAZIONE  definiscono una grandezza "
                                                   "alternata in funzione del tempo"));
    Frame1 = frame("Frame1", QStringLiteral("dato conosciuto"));
    Option1 = &options("Option1",
                       {QStringLiteral("METRI"), QStringLiteral("FREQUENZA"), QStringLiteral("PULSAZIONE"),
                        QStringLiteral("PERIODO")},
                       Frame1, [this](int i) { optionClick(i); });
    lblselezione = label("lblselezione");
    QStringList prompts;
    for (const char *p : kPrompts)
        prompts << QString::fromUtf8(p);
    reserve(lblselezione, prompts);
    txtinput = field("txtinput");
    lbloutput1 = result("lbloutput1");
    lbloutput2 = result("lbloutput2");
    lbloutput3 = result("lbloutput3");
    // Room for the longest text up to centimetre waves.
    for (QLabel *out : {lbloutput1, lbloutput2, lbloutput3})
        reserve(out, {QStringLiteral("LA PULSAZIONE E'  000.000.000.000,00 RADIANTI SECONDO")});
    QLabel *Label2 = hint("Label2", QStringLiteral("SEPARARE I DECIMALI CON IL PUNTO"));
    cmdcalcola = button("cmdcalcola", QStringLiteral("CALCOLA"));
    cdmesci = button("cdmesci", QStringLiteral("CHIUDI"));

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

void frmcorralternata::optionClick(int index)
{
    txtinput->clear();
    clear({lbloutput1, lbloutput2, lbloutput3});
    lblselezione->setText(QString::fromUtf8(kPrompts[index]));
}

void frmcorralternata::calculate()
{
    const double x = read(txtinput);
    if (!dataPresent({x}, MissingRule::NonPositive, txtinput))
        return;
    // Each row keeps its own constant for 2 pi.
    switch (Option1->selected()) {
    case 0: {
        const double f = 300000 / x;
        put(lbloutput1, frequencyText(f));
        put(lbloutput2, pulsationText(1000 * f * 6.2832));
        put(lbloutput3, periodText(1 / f));
        break;
    }
    case 1:
        put(lbloutput1, wavelengthText(300000 / x));
        put(lbloutput2, pulsationText(1000 * x * 6.2832));
        put(lbloutput3, periodText(1 / x));
        break;
    case 2: {
        const double f = x / 6283.2;
        put(lbloutput1, frequencyText(f));
        put(lbloutput2, wavelengthText(300000 / f));
        put(lbloutput3, periodText(1 / f));
        break;
    }
    case 3: {
        const double w = 6283 / x;
        const double f = w / 6283;
        put(lbloutput1, frequencyText(f));
        put(lbloutput2, pulsationText(w));
        put(lbloutput3, wavelengthText(300000 / f));
        break;
    }
    default:
        break;
    }
}

} // namespace zf

ZF_REGISTER_WINDOW(frmcorralternata)

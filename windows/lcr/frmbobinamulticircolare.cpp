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
    : MultilayerCoilWindow(QStringLiteral("frmbobinamulticircolare"), Kind::OnDemand,
                           QStringLiteral("CALCOLO BOBINE  MULTISTRATO CIRCOLARI  IN  ARIA"), {10200, 7200})
{
    Frame1 = frame(QStringLiteral("Frame1"));
    Option1 = &modeOptions(Frame1, [this](int i) { optionClick(i); });
    lblinput = label(QStringLiteral("lblinput"));
    txtinput = field(QStringLiteral("txtinput"));
    QLabel *promptR = label({}, QStringLiteral("raggio esterno bobina in mm (R)"));
    txtraggiobobina = field(QStringLiteral("txtraggiobobina"));
    QLabel *promptr = label({}, QStringLiteral("raggio interno bobina in mm (r)"));
    txtraggionucleo = field(QStringLiteral("txtraggionucleo"));
    QLabel *promptb = label({}, QStringLiteral("larghezza del rocchetto in mm"));
    txtlarghezza = field(QStringLiteral("txtlarghezza"));

    addSection();

    Frame2 = frame(QStringLiteral("Frame2"));
    const QString placeholder = QStringLiteral("Label2");
    lbloutput = label(QStringLiteral("lbloutput"), placeholder, {}, Frame2);
    lbllunghezzafilo = label(QStringLiteral("lbllunghezzafilo"), placeholder, {}, Frame2);
    lbldiametrofilo = label(QStringLiteral("lbldiametrofilo"), placeholder, {}, Frame2);
    lblspirestrato = label(QStringLiteral("lblspirestrato"), placeholder, {}, Frame2);
    lblstratispire = label(QStringLiteral("lblstratispire"), placeholder, {}, Frame2);
    lblresistenza = label(QStringLiteral("lblresistenza"), placeholder, {}, Frame2);
    for (QLabel *result : {lbloutput, lbllunghezzafilo, lbldiametrofilo, lblspirestrato, lblstratispire, lblresistenza}) {
        setColor(result, QColor(128, 0, 0));
        setBold(result);
    }
    hide({Frame2});

    QLabel *empirical = note(QStringLiteral("TRATTANDOSI DI FORMULE EMPIRICHE I RISULTATI SONO INDICATIVI E L'ERRORE E' "
                                            "PROPORZIONALE AL NUMERO DELLE SPIRE"));
    QLabel *decimals = note(QStringLiteral("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    cmdcalcola = button(QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"));
    cmdesci = button(QStringLiteral("cmdesci"), QStringLiteral("E X I T"));
    cmdchiamaawg = button(QStringLiteral("cmdchiamaawg"), QStringLiteral("CONVERSIONI AWG"));

    Frame2->setLayout(column({lbloutput, lbllunghezzafilo, lbldiametrofilo, lblspirestrato, lblstratispire, lblresistenza}));
    setBody(column({row({column({Frame1,
                                 grid({{lblinput, txtinput},
                                       {promptR, txtraggiobobina},
                                       {promptr, txtraggionucleo},
                                       {promptb, txtlarghezza}}),
                                 decimals, nullptr}),
                         drwsezione}),
                    Frame2, empirical, nullptr, row({cmdcalcola, cmdchiamaawg, nullptr, cmdesci})}));

    for (QLineEdit *input : {txtinput, txtraggiobobina, txtraggionucleo, txtlarghezza})
        onChange(input, [this] { edited(); });
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
    wireTableButton(cmdchiamaawg);
}

void frmbobinamulticircolare::optionClick(int index)
{
    edited();
    lblinput->setText(modePrompt(index));
}

void frmbobinamulticircolare::edited()
{
    hide({Frame2});
    resetLegends();
}

void frmbobinamulticircolare::calculate()
{
    const double X = read(txtinput);
    const double R = read(txtraggiobobina) / 10, r = read(txtraggionucleo) / 10, b = read(txtlarghezza) / 10;
    if (!dataPresent({b, R, r, X}, MissingRule::NonPositive, txtinput))
        return;
    // An outer radius not beyond the inner one leaves no room for the winding.
    if (R <= r) {
        message(invalidDataMessage(QStringLiteral("IL RAGGIO ESTERNO E' SEMPRE MAGGIORE")), txtraggiobobina);
        return;
    }
    const double a = (r + R) / 2, c = R - r;

    // Every text is made before any is shown, so that a value that cannot
    // exist leaves the results hidden.
    double N = X;
    QString output;
    if (Option1->isSelected(0)) {
        const QString turns = formatFixed(positive(multilayer::turnsFor(a, b, c, X)), 1);
        N = readBack(turns);
        output = QStringLiteral("il numero delle spire in aria è  ") + turns;
    } else {
        const double L = roundedFixed(positive(multilayer::inductance(a, b, c, N)), 2);
        output = L <= 1000 ? QStringLiteral("µHenry :   ") + formatFixed(L, 2)
                           : QStringLiteral("milli Henry :   ") + formatGeneral(L / 1000);
    }
    const double lengthCm = roundedFixed(positive(N * 6.28 * a), 0);
    const double d = positive(std::sqrt(c * b / N));
    const double perLayer = positive(b / d), layers = positive(N / perLayer);
    const double resistance = (lengthCm / 100 * 0.0229) / ((10 * d) * (10 * d));

    put(lbloutput, output);
    put(lbllunghezzafilo, QStringLiteral("la lunghezza del filo è ") + formatGeneral(lengthCm / 100)
                              + QStringLiteral(" metri circa"));
    put(lbldiametrofilo, QStringLiteral("il diametro del filo è  ") + formatFixed(10 * d, 2) + QStringLiteral(" mm"));
    put(lblspirestrato, QStringLiteral("le spire per strato sono ") + formatFixed(perLayer, 1));
    put(lblstratispire, QStringLiteral("gli strati sono ") + formatFixed(layers, 1));
    put(lblresistenza, QStringLiteral("la resistenza alla DC è Ohm ") + formatFixed(resistance, 2));
    showLegends(formatGeneral(r), formatGeneral(R), formatGeneral(b), formatGeneral(c));
    show({Frame2});
}

} // namespace zf

ZF_REGISTER_WINDOW_AS(zf::frmbobinamulticircolare, "frmbobinamulticircolare")

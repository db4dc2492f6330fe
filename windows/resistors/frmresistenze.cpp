#include "windows/resistors/frmresistenze.h"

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

#include <cmath>

namespace zf {

namespace {

// The scale a value in Ohm is shown in; the limits are 1001 and 1000001, not the round thousands.
Quantity scaled(double ohm)
{
    if (ohm < 1001)
        return {ohm, Unit("Ω")};
    if (ohm < 1000001)
        return {ohm / 1000, Unit("kΩ")};
    return {ohm / 1000000, Unit("MΩ")};
}

// A value in Ohm with its unit, in the scale `scaled` chooses.
QString withUnit(double ohm)
{
    const Quantity shown = scaled(ohm);
    if (shown.unit == Unit("Ω"))
        return formatFixedDigits(shown.value, 1) + QCoreApplication::translate("frmresistenze", "  Ohm");
    if (shown.unit == Unit("kΩ"))
        return formatFixed(shown.value, 1) + QCoreApplication::translate("frmresistenze", "  KiloOhm");
    return formatFixed(shown.value, 2) + QCoreApplication::translate("frmresistenze", "  MegaOhm");
}

// Three carbon resistors with their colour bands.
void paintResistors(QPainter &p)
{
    namespace s = schematic;
    p.setPen(QPen(Qt::black, 15));
    const QColor brown(120, 70, 20), black(Qt::black), red(200, 0, 0), orange(240, 130, 0), yellow(240, 210, 0),
        violet(130, 50, 170), gold(200, 160, 40);
    s::tubularResistor(p, {200, 300}, {3000, 300}, {yellow, violet, brown, gold});    // 470
    s::tubularResistor(p, {200, 800}, {3000, 800}, {orange, orange, brown, gold});    // 330
    s::tubularResistor(p, {200, 1300}, {3000, 1300}, {brown, black, red, gold});      // 1000
}

} // namespace

frmresistenze::frmresistenze()
    : CalculatorWindow(Kind::OnDemand, tr("RESISTENZE IN SERIE E IN PARALLELO"), {9000, 6500})
{
    QLabel *Label1 = label("Label1", tr("Ohm prima resistenza :"));
    txtR1 = field("txtR1");
    input(txtR1, Label1, Unit("Ω"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("Ohm seconda resistenza :"));
    txtR2 = field("txtR2");
    input(txtR2, Label2, Unit("Ω"), {0, HUGE_VAL});
    lblserie = result("lblserie", Unit("Ω"));
    lblparallelo = result("lblparallelo", Unit("Ω"));
    QLabel *Label3 = label("Label3", tr("RESISTORI TUBOLARI A CARBONE"));
    Drawing *Picture1 = drawing("Picture1", {3200, 1600}, paintResistors);
    Picture1->setShows(tr("Resistenze in serie e in parallelo"));

    QGroupBox *Frame1 = frame("Frame1", tr("OPERAZIONE INVERSA NEL CALCOLO DELLE RESISTENZE IN PARALLELO"));
    QLabel *Label4 = note("Label4",
                          tr("Il valore di due resistenze in parallelo è sempre inferiore a quello della "
                                         "più piccola delle due. Capita spesso di dover ottenere un valore non "
                                         "standard: si calcola qui la resistenza da porre in parallelo a quella a "
                                         "disposizione."),
                          Frame1);
    QLabel *Label5 = label("Label5", tr("VALORE IN OHM DELLA RESISTENZA A DISPOSIZIONE"), {}, Frame1);
    txtra = field("txtra", {}, {}, Frame1);
    input(txtra, Label5, Unit("Ω"), {0, HUGE_VAL});
    // A prompt like the one above it, only long enough to need two lines.
    QLabel *Label6 = label("Label6",
                           tr("OHM DELLA RESISTENZA CHE SI VUOLE OTTENERE    che ovviamente sarà "
                                          "inferiore al valore di quella a disposizione"),
                           {}, Frame1);
    Label6->setWordWrap(true);
    txtrt = field("txtrt", {}, {}, Frame1);
    input(txtrt, Label6, Unit("Ω"), {0, HUGE_VAL});
    // Each calculation has its own button beside its inputs: two buttons
    // both captioned CALCOLA could not be told apart in one bar.
    cmdesegui = calculateCommand("cmdesegui", tr("CALCOLA"), {}, Frame1);
    lblresrichiesta = result("lblresrichiesta", Unit("Ω"), {}, {}, Frame1);
    hide({lblresrichiesta});
    Frame1->setLayout(column({Label4, grid({{Label5, txtra}, {Label6, txtrt}}), row({cmdesegui, nullptr}),
                              lblresrichiesta}));

    const Tip closes(tr("chiude l'applicazione"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"), Tip(tr("abilita il calcolo")));
    // The first exit button shows a picture and no caption.
    cmdesci = exitPicture("cmdesci", closes);
    cmdexit = button("cmdexit", tr("E S C I"), closes);

    // Each CALCOLA stands with the inputs it calculates from; the bar keeps
    // the two exit buttons only.
    setBody(column({row({column({grid({{Label1, txtR1}, {Label2, txtR2}}), row({cmdcalcola, nullptr}), lblserie,
                                 lblparallelo, nullptr}),
                         column({Label3, Picture1, nullptr})}),
                    Frame1}),
            {nullptr, {cmdesci, cmdexit}});
    tabOrder({txtR1, txtR2, cmdcalcola, txtra, txtrt, cmdesegui, cmdesci, cmdexit});

    results({lblserie, lblparallelo}, {txtR1, txtR2}, OnEdit::Restore);
    results({lblresrichiesta}, {txtra, txtrt}, OnEdit::Hide);
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdesegui, [this] { inverse(); });
    exitButton(cmdesci);
    exitButton(cmdexit);
    // Enter presses the button of the calculation a field belongs to.
    setCalculateButton(cmdcalcola, {txtR1, txtR2});
    setCalculateButton(cmdesegui, {txtra, txtrt});
}

void frmresistenze::calculate()
{
    const double r1 = read(txtR1), r2 = read(txtR2);
    if (!dataPresent({r1, r2}, MissingRule::NonPositive, txtR1))
        return;
    // Two negative values pass the check but make no resistor.
    const double series = nonNegative(r1 + r2);
    const double parallel = nonNegative(r1 * r2 / (r1 + r2));
    put(lblserie, scaled(series), tr("OHM SERIE =  ") + withUnit(series));
    put(lblparallelo, scaled(parallel), tr("OHM PARALLELO =  ") + withUnit(parallel));
}

void frmresistenze::inverse()
{
    const double available = read(txtra), wanted = read(txtrt);
    if (!dataPresent({available, wanted}, MissingRule::NonPositive, txtra))
        return;
    if (wanted >= available) {
        message(invalidDataMessage(tr("la resistenza desiderata è sempre inferiore")), txtra);
        return;
    }
    // Whole ohms, and decimals where a small value needs them: 1 ohm wanted
    // down to 0,3 asks for 0,429, not 0.
    const double rx = nonNegative(1 / (1 / wanted - 1 / available));
    put(lblresrichiesta, rx,
        tr("LA RESISTENZA DA PORRE IN PARALLELO E' DI Ohm %1").arg(formatPatternDigits(rx, QStringLiteral("0"))));
    show({lblresrichiesta});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmresistenze)

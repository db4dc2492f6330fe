/*
 * Estimates the anode load resistance of a valve as V / (k·I), with k chosen by the class A, B or
 * C option. Each option click sets m_k and clears the old result. calculate reads volts and
 * milliamps, converts the current to amperes and writes the whole ohms. A second button opens the
 * pi-network matching window next to this one.
 */
#include "windows/lcr/frmimpanodica.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zf {

namespace {

// Indexed by option position, so the order must match the three options: class A 1.3, class B
// 1.57, class C 2.
const double kClassFactor[3] = {1.3, 1.57, 2};
const char *const kPrefix = QT_TRANSLATE_NOOP("frmimpanodica", "L'IMPEDENZA ANODICA DELLA VALVOLA E' ");

} // namespace

frmimpanodica::frmimpanodica()
    : CalculatorWindow(Kind::OnDemand,
                       tr("CALCOLO DELL'IMPEDENZA DEL CIRCUITO ANODICO IN FUNZIONE DELLA CLASSE DI LAVORO"),
                       {7500, 4500})
{
    Frame1 = frame("Frame1", tr("scelta classe di lavoro"));
    Option1 = &options("Option1",
                       {tr("CLASSE \" A \""), tr("CLASSE \" B \""), tr("CLASSE \" C \"")},
                       Frame1, [this](int i) { optionClick(i); });
    QLabel *lblvolt = label("lblvolt", tr("TENSIONE ANODICA in Volt"));
    txtvolt = field("txtvolt");
    input(txtvolt, lblvolt, Unit("V"), {0, HUGE_VAL});
    QLabel *lblamp = label("lblamp", tr("CORRENTE ANODICA in milliAmp"));
    txtamp = field("txtamp");
    input(txtamp, lblamp, Unit("mA"), {0, HUGE_VAL});
    lblza = result("lblza", Unit("Ω"));
    // No 16-bit limit: fifteen digits, as a double shows them.
    reserve(lblza, {tr(kPrefix) + QStringLiteral("999999999999999") + tr(" OHM")});
    QLabel *Label1 = hint("Label1", tr(
        "USARE IL PUNTO PER SEPARARE I DECIMALI    LE FORMULE  USATE SONO SEMI EMPIRICHE"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdchiamapigreco = button("cmdchiamapigreco", tr("CALCOLO PI GRECO COME ADATTATORE D' IMPEDENZA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1], (*Option1)[2]}));
    setBody(column({row({Frame1, column({grid({{lblvolt, txtvolt}, {lblamp, txtamp}}), nullptr}), nullptr}), lblza,
                    nullptr}),
            {Label1, {cmdcalcola, cmdchiamapigreco, cmdesci}});

    results({lblza}, {txtvolt, txtamp});
    onClick(cmdcalcola, [this] { calculate(); });
    onClick(cmdchiamapigreco, [this] {
        // Opened modeless at an offset of 180, 180 so that both windows stay usable.
        openCompanion(QStringLiteral("frmadattimppassabasso"), OpenMode::Modeless, QPoint(180, 180));
    });
    exitButton(cmdesci);
}

void frmimpanodica::optionClick(int index)
{
    // Clearing here keeps a result from standing next to a class it was not computed for.
    clear({lblza});
    m_k = kClassFactor[index];
}

void frmimpanodica::calculate()
{
    const double V = read(txtvolt), I = read(txtamp);
    if (!dataPresent({I, V}, MissingRule::NonPositive, txtvolt))
        return;
    // The whole ohms, however many: a valve's load is not bounded by a 16-bit integer.
    const double Za = intPart(V / (m_k * I / 1000));
    put(lblza, Za, tr(kPrefix) + formatGeneral(Za) + tr(" OHM"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmimpanodica)

/*
 * Gives the minimum and normal diameters of a copper wire for a current typed in amperes, with
 * their cross-sections. Each edit of the field calls recompute(), which fills the four labels
 * inside Frame1, or hides the frame when the current is not positive.
 */
#include "windows/misc/frmsezione.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

frmsezione::frmsezione()
    : CalculatorWindow(Kind::Live, tr("Diametro filo di rame "), {5850, 5040})
{
    QLabel *Label1 = note("Label1", tr("CALCOLO DEL DIAMETRO DI UN FILO DI RAME IN RELAZIONE ALL' "
                                                   "INTENSITA'  DELLA CORRENTE"));
    setBold(Label1);
    QLabel *lblinput = label("lblinput", tr("INTENSITA' DI CORRENTE IN AMPERE"));
    txtinput = field("txtinput");
    input(txtinput, lblinput, Unit("A"), {0, HUGE_VAL});
    Frame1 = frame("Frame1");
    lbloutputmin = result("lbloutputmin", Unit("mm"), {}, {}, Frame1);
    lblmqmin = result("lblmqmin", Unit("mm²"), {}, {}, Frame1);
    lbloutputnorm = result("lbloutputnorm", Unit("mm"), {}, {}, Frame1);
    lblmqnorm = result("lblmqnorm", Unit("mm²"), {}, {}, Frame1);
    reserve(lbloutputmin, {tr("DIAMETRO MINIMO =  1.234,567")});
    reserve(lbloutputnorm, {tr("DIAMETRO NORMALE =  1.234,567")});
    for (QLabel *section : {lblmqmin, lblmqnorm})
        reserve(section, {tr("pari a sezione mmq : 1.234.567,891")});
    cmdesci = button("cmdesci", tr("CHIUDI"));

    Frame1->setLayout(column({lbloutputmin, lblmqmin, lbloutputnorm, lblmqnorm}));
    setBody(column({Label1, row({lblinput, txtinput, nullptr}), Frame1, nullptr}), {nullptr, {cmdesci}});

    // The four results depend on txtinput alone.
    results({lbloutputmin, lbloutputnorm, lblmqmin, lblmqnorm}, {txtinput}, OnEdit::Recompute);
    onChange(txtinput, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmsezione::recompute()
{
    const double current = read(txtinput);
    // A zero or negative current has no wire, so the whole frame of results is hidden and keeps
    // its last texts.
    if (current <= 0) {
        hide({Frame1});
        return;
    }
    constexpr double kPi = 3.141592;
    // Each diameter is held as its rounded text; the sections use it read back.
    const double minimumDiameter = 0.7 * std::sqrt(current);
    const QString minimum = formatFixed(minimumDiameter, 3);
    const double dmin = readBack(minimum);
    // The area uses the rounded diameter and a six-decimal pi. For 1,400 mm: 3,141592 × 0,7 × 0,7
    // = 1,539 mm². For 1,600 mm: 2,011 mm².
    const double minimumArea = kPi * (dmin / 2) * (dmin / 2);
    const QString minimumSection = formatFixed(minimumArea, 3);
    const double normalDiameter = 0.8 * std::sqrt(current);
    const QString normal = formatFixed(normalDiameter, 3);
    const double dnorm = readBack(normal);
    const double normalSection = kPi * (dnorm / 2) * (dnorm / 2);
    show({Frame1});
    put(lbloutputmin, minimumDiameter, tr("DIAMETRO MINIMO =  ") + minimum);
    put(lbloutputnorm, normalDiameter, tr("DIAMETRO NORMALE =  ") + normal);
    put(lblmqmin, minimumArea, tr("pari a sezione mmq : ") + minimumSection);
    // Both sections with the diameters' three decimals, so that they read alike.
    put(lblmqnorm, normalSection, tr("pari a sezione mmq : ") + formatFixed(normalSection, 3));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmsezione)

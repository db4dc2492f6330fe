/*
 * From a wire's diameter and weight, computes its cross-section, length, largest current and total
 * resistance. Until a calculation, two notes fill the place the results will take. calculate()
 * hides the notes and shows the frame of results. Editing either field hides the frame and brings
 * the notes back.
 */
#include "windows/oldradio/frmlunghezzafilo.h"

#include "calc/checked.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

frmlunghezzafilo::frmlunghezzafilo()
    : CalculatorWindow(Kind::OnDemand,
                       tr("RELAZIONE TRA LUNGHEZZA SEZIONE PESO E RESISTENZA DI UN CONDUTTORE"), {9000, 5500})
{
    Label1 = note("Label1", tr("CONOSCENDO LO SPESSORE E IL PESO DI UN CONDUTTORE SI CALCOLA LA "
                               "SEZIONE, LA LUNGHEZZA , LA CORRENTE AMMESSA E LA RESISTENZA"));
    QLabel *lbld = label("lbld", tr("DIAMETRO DEL CONDUTTORE  in mm. :"));
    txtd = field("txtd");
    input(txtd, lbld, Unit("mm"), {0, HUGE_VAL});
    QLabel *lblgrammi = label("lblgrammi", tr("PESO IN GRAMMI"));
    txtgrammi = field("txtgrammi");
    input(txtgrammi, lblgrammi, Unit("g"), {0, HUGE_VAL});
    Label2 = note("Label2", tr(
        "IN PRATICA CONOSCENDO IL PESO E IL DIAMETRO DI UN FILO COSTITUENTE UNA BOBINA O UNA IMPEDENZA CON MOLTE "
        "SPIRE SI RISALE APPROSSIMATIVAMENTE ALLE CARATTERISTICHE DELLA STESSA"));

    Frame1 = frame("Frame1");
    lblsezione = result("lblsezione", Unit("mm²"), {}, {}, Frame1);
    lbllunghezza = result("lbllunghezza", Unit("m"), {}, {}, Frame1);
    lblimax = result("lblimax", Unit("A"), QStringLiteral("imax"), {}, Frame1);
    lblrtot = result("lblrtot", Unit("Ω"), QStringLiteral("rtot"), {}, Frame1);
    // Each sample text gives a result label the room for its longest expected text.
    reserve(lblsezione, {tr("LA SEZIONE DEL FILO E'  ") + QStringLiteral("9.999,999") + tr(" mmq")});
    reserve(lbllunghezza, {tr("LA LUNGHEZZA DEL CONDUTTORE E'  ") + QStringLiteral("999.999.999,99") + tr(" metri")});
    reserve(lblimax, {tr("LA CORRENTE MASSIMA AMMESSA E'  ") + QStringLiteral("99.999,99") + tr(" Amp")});
    reserve(lblrtot, {tr(" LA RESISTENZA TOTALE DEL CONDUTTORE E'  ") + QStringLiteral("99.999.999,999") + tr(" OHM")});
    // Two results a line, so that they need no more height than the notes they replace.
    Frame1->setLayout(grid({{lblsezione, lbllunghezza}, {lblimax, lblrtot}}));

    QLabel *Label3 = hint("Label3", tr("separare i decimali con il punto del tastierino numerico"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    // The two notes stand where the results go while there are none: under the
    // fields, so that the room the results take is never an empty band.
    QGridLayout *resultPlace = grid({{Frame1}});
    // The notes and the frame share one grid cell, so the notes take the same room the results
    // will take, aligned to its top.
    resultPlace->addLayout(column({Label1, Label2}), 0, 0, Qt::AlignTop);
    // The fields stay beside their prompts.
    setBody(column({row({grid({{lbld, txtd}, {lblgrammi, txtgrammi}}), nullptr}), resultPlace}),
            {Label3, {cmdcalcola, cmdesci}});
    // The frame starts hidden, so only the notes show at first.
    hide({Frame1});

    // Editing a field hides the whole frame, and the onChange below shows the notes again, so the
    // two never show together.
    results({Frame1}, {txtd, txtgrammi}, OnEdit::Hide);
    for (QLineEdit *f : {txtd, txtgrammi})
        onChange(f, [this] { show({Label1, Label2}); });
    results({lblsezione, lbllunghezza, lblimax, lblrtot}, {txtd, txtgrammi}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmlunghezzafilo::calculate()
{
    const double d = read(txtd), w = read(txtgrammi);
    if (!dataPresent({d, w}, MissingRule::NonPositive, txtd))
        return;
    // Example with d = 0.5 mm and w = 100 g: π × 0.25² ≈ 0.19635 mm².
    const double section = 3.1415926 * (d / 2) * (d / 2);
    // A negative diameter and weight pass the check but give a negative length.
    const double metres = nonNegative(w / (8.89 * section));
    const QString length = formatFixedDigits(metres, 2);
    const double imax = 2.5 * section;
    // Currents below 1 A get four decimals: 2.5 × 0.19635 gives 0.4909.
    const QString current = formatFixedDigits(imax, imax >= 1 ? 2 : 4);
    // The length is read back from its shown text, so the resistance agrees with the rounded
    // length shown: 57.29 × 0.0176 / 0.19635 ≈ 5.135 Ω.
    const Single resistance = Single(readBack(length) * 0.0176 / section);
    // Only the text is rounded to six decimals; put() gets the unrounded value.
    const Single shownResistance = Single(roundedFixed(double(resistance.value()), 6));

    put(lblsezione, section, tr("LA SEZIONE DEL FILO E'  ") + formatFixedDigits(section, 3) + tr(" mmq"));
    put(lbllunghezza, metres, tr("LA LUNGHEZZA DEL CONDUTTORE E'  ") + length + tr(" metri"));
    put(lblimax, imax, tr("LA CORRENTE MASSIMA AMMESSA E'  ") + current + tr(" Amp"));
    put(lblrtot, double(resistance.value()),
        tr(" LA RESISTENZA TOTALE DEL CONDUTTORE E'  ") + formatGeneral(shownResistance.value()) + tr(" OHM"));
    // The notes are swapped for the frame only after every label has its text.
    hide({Label1, Label2});
    show({Frame1});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmlunghezzafilo)

/*
 * Converts between an antenna's physical length and its electrical length at a given frequency, in
 * the direction chosen by a two-button option group. The option handler empties the input and
 * switches its label and unit; calculate screens both fields and fills the hidden result frame,
 * which any edit hides again. Radians are derived from the degrees figure: the one shown when
 * converting from metres, or the one typed (capped at 360) when converting from degrees.
 */
#include "windows/lines/frmgradi.h"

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

namespace {

// QT_TRANSLATE_NOOP marks these in the "frmgradi" context, which the class's tr() shares, so the
// later tr() calls in the constructor and optionClick find their translations.
const char *const kMetres = QT_TRANSLATE_NOOP("frmgradi", "LUNGHEZZA IN METRI"),
                 *const kDegrees = QT_TRANSLATE_NOOP("frmgradi", "GRADI");

} // namespace

frmgradi::frmgradi()
    : CalculatorWindow(Kind::OnDemand,
                       tr("CONVERSIONE TRA LUNGHEZZA FISICA DELL'ANTENNA E GRADI ELETTRICI"), {7500, 5000})
{
    QGroupBox *Frame1 = frame("Frame1", tr(" CONVERSIONE "));
    Option1 = &options("Option1", {tr("DA METRI A GRADI"), tr("DA GRADI A METRI")}, Frame1,
                       [this](int i) { optionClick(i); });
    lblinput = label("lblinput");
    reserve(lblinput, {tr(kMetres), tr(kDegrees)});
    txtinput = field("txtinput");
    // Metres or degrees, as the option chosen; beyond 360 degrees the window takes 360.
    input(txtinput, lblinput, Unit("m"), {0, HUGE_VAL});
    QLabel *Label1 = label("Label1", tr("FREQUENZA IN MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, Label1, Unit("MHz"), {0, HUGE_VAL});

    Frame2 = frame("Frame2");
    lbloutput = result("lbloutput", Unit("°"), {}, {}, Frame2);
    lblradianti = result("lblradianti", Unit("rad"), {}, {}, Frame2);
    reserve(lbloutput, {tr("CORRISPONDE A METRI  :  ") + QStringLiteral("999.999.999,99")});
    reserve(lblradianti, {tr("CORRISPONDE A RADIANTI : ") + QStringLiteral("9999999")});
    hide({Frame2});

    QLabel *Label2 = note("Label2", tr(
        "IN FASE DI DIMENSIONAMENTO DI UN' ANTENNA ACCORCIATA, PER MANTENERE UNA RESA SODDISFACENTE,  NON E' "
        "CONSIGLIABILE SCENDERE AL DI SOTTO DI 60 GRADI ELETTRICI"));
    QPushButton *cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    QPushButton *cmdchiudi = button("cmdchiudi", tr("C H I U D I"));

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1]}));
    Frame2->setLayout(column({lbloutput, lblradianti}));
    // The result appears beside the inputs: no band waits empty for it.
    setBody(column({row({Frame1, grid({{lblinput, txtinput}, {Label1, txtfrequenza}}), Frame2, nullptr}), Label2}),
            {nullptr, {cmdcalcola, cmdchiudi}});

    // An edit hides the result frame, as at the start.
    results({Frame2}, {txtinput, txtfrequenza}, OnEdit::Hide);
    results({lbloutput, lblradianti}, {txtinput, txtfrequenza}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    // Metres beyond any number shown: no result.
    onArithmeticFault([this] {
        hide({Frame2});
        message(invalidDataMessage(), txtinput);
    });
    exitButton(cmdchiudi);
}

void frmgradi::optionClick(int index)
{
    hide({Frame2});
    // The frequency field is left as typed; only the length-or-degrees field is emptied.
    write(txtinput, {});
    lblinput->setText(tr(index == 0 ? kMetres : kDegrees));
    setUnit(txtinput, Unit(index == 0 ? "m" : "°"));
}

void frmgradi::calculate()
{
    double x = read(txtinput);
    const double f = read(txtfrequenza);
    if (!dataPresent({f, x}, MissingRule::Zero, txtinput))
        return;
    // Two negatives pass the check, but neither a length nor a frequency is negative.
    if (x < 0 && f < 0) {
        hide({Frame2});
        message(invalidDataMessage(), txtinput);
        return;
    }
    double degrees = 0;
    // A wavelength is 300/f metres and holds 360 degrees, so degrees = 360·x·f/300 = 1.2·x·f.
    if (Option1->isSelected(0)) {
        // At 14 MHz the limit is about 21.43 m.
        if (x > 300 / f) {
            // What the frame held belongs to earlier inputs: it stays hidden.
            hide({Frame2});
            message(invalidDataMessage(tr("I METRI ECCEDONO LA LUNGHEZZA D'ONDA")), txtinput);
            return;
        }
        // Example: x = 5 m at f = 14 MHz gives 84 degrees.
        const double exactDegrees = 1.2 * x * f;
        const QString text = formatFixedDigits(exactDegrees, 1);
        put(lbloutput, exactDegrees, tr("CORRISPONDE A GRADI  :  ") + text);
        // Radians are taken from the degree text as displayed, so they match the rounded figure
        // shown.
        degrees = readBack(text);
    } else if (Option1->isSelected(1)) {
        // The field is rewritten so the shown input matches the value used.
        if (x > 360) {
            x = 360;
            write(txtinput, QStringLiteral("360"));
        }
        // Example: 90 degrees at 7 MHz gives 90/8.4 ≈ 10.71 m.
        const double metres = x / (1.2 * f);
        put(lbloutput, {metres, Unit("m")}, tr("CORRISPONDE A METRI  :  ") + formatFixedDigits(metres, 2));
        degrees = x;
    } else {
        return;
    }
    // 3.14159 approximates π; 84 degrees gives about 1.466 rad, which is rounded to
    // decimalsForDigits(…, 2) for the text while put receives the unrounded value.
    const Single exactRadians = 3.14159 * degrees / 180;
    const Single radians = roundedFixed(double(exactRadians.value()), decimalsForDigits(double(exactRadians.value()), 2));
    put(lblradianti, double(exactRadians.value()), tr("CORRISPONDE A RADIANTI : ") + formatGeneral(radians.value()));
    show({Frame2});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmgradi)

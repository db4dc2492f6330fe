/*
 * Shows the minimum working voltage of a transmitter filter's capacitors from the RMS power read
 * on a wattmeter. The window is Kind::Live and the field is wired with onChange, so recompute runs
 * on every edit. There is no calculate button, only an exit. Zero or negative power clears the
 * result instead of showing a message.
 */
#include "windows/capacitors/frmtensmincond.h"

#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

const char *const kPrefix = QT_TRANSLATE_NOOP("frmtensmincond", "LA TENSIONE DI LAVORO MINIMA E' VOLT ");

} // namespace

frmtensmincond::frmtensmincond()
    : CalculatorWindow(Kind::Live, tr("MINIMA TENSIONE DI LAVORO DEI CONDENSATORI"), {7500, 4200})
{
    QLabel *Label2 = note("Label2", tr(
        "IN UN FILTRO DI UN TRASMETTITORE LE TENSIONI IN GIOCO SUPERANO QUELLE PRESENTI ALL'INGRESSO: I CONDENSATORI "
        "DEVONO QUINDI ESSERE IN GRADO DI SOPPORTARLE."));
    QLabel *Label3 = note("Label3", tr(
        "NOTA LA POTENZA EFFICACE LETTA SUL WATTMETRO, SI RICAVA LA MINIMA TENSIONE DI LAVORO DEI CONDENSATORI."));
    QLabel *Label1 = label("Label1", tr("POTENZA eff. IN WATT"));
    txtpotenza = field("txtpotenza");
    input(txtpotenza, Label1, Unit("W"), {0, HUGE_VAL});
    lbltensione = result("lbltensione", Unit("V"));
    // Room for a thirteen-digit voltage after the prefix.
    reserve(lbltensione, {tr(kPrefix) + QStringLiteral("9999999999999")});
    QLabel *Label4 = note("Label4", tr("IN SEDE DI REALIZZAZIONE DOVRANNO ESSERE SOVRADIMENSIONATI"));
    QLabel *Label5 = note("Label5", tr("LA VALIDITA' DEL CALCOLO E' LIMITATA ALLE H.F."));
    QLabel *Label6 = hint("Label6", tr("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    QPushButton *cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({Label2, Label3, row({Label1, txtpotenza, nullptr}), lbltensione, Label4, Label5}),
            {Label6, {cmdesci}});

    // OnEdit::Recompute pairs with the onChange below, which recomputes on every keystroke.
    results({lbltensione}, {txtpotenza}, OnEdit::Recompute);
    onChange(txtpotenza, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmtensmincond::recompute()
{
    const double P = read(txtpotenza);
    // Zero power clears the result instead of showing 0 V.
    if (P == 0) {
        clear({lbltensione});
        return;
    }
    // The power read on a wattmeter is never negative: nothing is shown for
    // it, and nothing interrupts the typing of a number that starts with a sign.
    if (P < 0) {
        clear({lbltensione});
        return;
    }
    // Peak-to-peak voltage of P across 50 ohm.
    const double V = checkFinite(std::sqrt(50 * P) * 2.828);
    // For example, 100 W gives √5000 ≈ 70.71 V RMS, times 2.828 ≈ 200 V peak-to-peak, shown with
    // no decimals.
    put(lbltensione, V, tr(kPrefix) + formatFixedDigits(V, 0));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmtensmincond)

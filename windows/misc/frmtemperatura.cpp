/*
 * Converts degrees Celsius to Fahrenheit, Réaumur and Kelvin as the user types. Each edit of the
 * one field calls recompute(), which writes all three results.
 */
#include "windows/misc/frmtemperatura.h"

#include "calc/checked.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zf {

frmtemperatura::frmtemperatura()
    : CalculatorWindow(Kind::Live, tr("COMPARAZIONI TERMOMETRICHE"), {7140, 4545})
{
    QLabel *Label1 = note("Label1", tr("COMPARAZIONE TRA GRADI CENTIGRADI ED ALTRI SISTEMI DI MISURAZIONE"));
    setBold(Label1);
    txtcentigradi = field("txtcentigradi");
    QLabel *lblgradi = label("lblgradi", tr("GRADI CENTIGRADI"));
    input(txtcentigradi, lblgradi, Unit("°C"));
    lblfahr = result("lblfahr", Unit("°F"));
    QLabel *lblfarenheit = label("lblfarenheit", tr("GRADI FAHRENHEIT"));
    lblreau = result("lblreau", Unit("°Ré"));
    QLabel *lblreaumur = label("lblreaumur", tr("GRADI REAUMUR"));
    lblkelv = result("lblkelv", Unit("K"));
    QLabel *lblkelvin = label("lblkelvin", tr("GRADI KELVIN"));
    cmdesci = button("cmdesci", tr("CHIUDI"));

    setBody(column({Label1,
                    grid({{txtcentigradi, lblgradi}, {lblfahr, lblfarenheit}, {lblreau, lblreaumur},
                          {lblkelv, lblkelvin}}),
                    nullptr}),
            {nullptr, {cmdesci}});

    // All three results depend on the Celsius field alone.
    results({lblfahr, lblreau, lblkelv}, {txtcentigradi}, OnEdit::Recompute);
    onChange(txtcentigradi, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmtemperatura::recompute()
{
    const double c = read(txtcentigradi);
    // The pattern keeps at most two decimals in each shown value.
    const QString pattern = QStringLiteral("#0.##");
    // For example, 100 °C gives 9 × 100 / 5 + 32 = 212 °F and 0,8 × 100 = 80 °Ré.
    const double fahrenheit = 9 * c / 5 + 32, reaumur = 0.8 * c;
    // Kelvin adds a whole 273, so 100 °C gives 373 K. The value is held as Single before it is
    // shown.
    const Single kelvin = Single(c + 273);
    put(lblfahr, fahrenheit, formatPatternDigits(fahrenheit, pattern));
    put(lblreau, reaumur, formatPatternDigits(reaumur, pattern));
    // Read back through the pattern, so the Kelvin value never ends in a bare separator.
    put(lblkelv, double(kelvin.value()), formatGeneral(toSingle(roundedPattern(kelvin.value(), pattern))));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmtemperatura)

#include "windows/lcr/frmRL.h"

#include "calc/numbers.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace zf {

frmRL::frmRL()
    : ImpedancePairWindow(QStringLiteral("IMPEDENZA di :  RESISTENZA  +  INDUTTANZA"), {6690, 4350})
{
    declareControls({NetworkPart::Resistor, QStringLiteral("R"), NetworkPart::Coil, QStringLiteral("L")},
                    {"txtr", QStringLiteral("RESISTENZA  in Ohm"), txtr},
                    {"txtl", QStringLiteral("INDUTTANZA in uH"), txtl},
                    {}, QPoint(400, 300));
}

void frmRL::calculate()
{
    const double R = read(txtr), L = read(txtl), f = read(txtf);
    if (!dataPresent({R, L, f}, MissingRule::Zero, txtr))
        return;
    const double Xl = L * f * 6.283;
    const double modulus = std::sqrt(Xl * Xl + R * R);
    auto degrees = [](double radians) { return radians * 180 / 3.1415; };
    const QString pattern = QStringLiteral("#,##0.#");
    const double Zp = readBack(formatPattern(R * Xl / modulus, pattern));
    put(lblimpserie, QStringLiteral("IMPEDENZA SERIE ") + formatPattern(modulus, pattern) + QStringLiteral(" Ohm"));
    put(lblimpparallelo, QStringLiteral("IMPEDENZA PARALLELO ") + formatGeneral(Zp) + QStringLiteral(" Ohm"));
    put(lblfases, QStringLiteral("ANGOLO DI FASE SERIE  ") + formatPattern(degrees(std::atan(Xl / R)), pattern)
                      + QStringLiteral("  GRADI"));
    put(lblfasep, QStringLiteral("ANGOLO DI FASE PARALLELO ") + formatPattern(degrees(std::atan(R / Xl)), pattern)
                      + QStringLiteral("  GRADI"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmRL)

#pragma once

#include "calc/calculatorwindow.h"

#include <array>
#include <vector>

namespace zf {

// The shape shared by the two S-meter scales: two notes, a table of fixed
// texts (S unit, voltage on 50 ohm, power, dBm), an optional remark, and
// the exit button.
class SMeterSheet : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(SMeterSheet)

protected:
    using Row = std::array<const char *, 4>;
    SMeterSheet(const QString &caption, const QString &nota1, const QString &nota2, const Row &headings,
                const std::vector<Row> &rows, const QString &remark = {});
};

} // namespace zf

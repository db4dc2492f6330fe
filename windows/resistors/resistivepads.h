#pragma once

#include "calc/calculatorwindow.h"

#include <QPolygonF>
#include <QRect>

#include <initializer_list>
#include <vector>

namespace zf {

// A resistive network drawn in twips, with a legend place beside each resistor.
struct PadNetwork {
    enum class Arm { Series, Shunt, Bridge };
    struct Resistor {
        QPointF a, b;
        QRect legend;
        Qt::Alignment alignment;
        Arm arm;
    };
    std::vector<QPolygonF> wires;
    std::vector<Resistor> resistors;
    std::vector<QPointF> terminals, junctions;
    std::vector<std::pair<QPointF, QString>> texts;

    void paint(QPainter &p) const;
    void append(const PadNetwork &other);
};

// The sections of a pad, their top left corner at `at`; the top line runs
// 500 twips below it and the bottom line 1700 below it. The resistors come in
// the order written in each name; `balanced` adds the series arms of the
// bottom line after them.
namespace pad {
inline constexpr double kHeight = 2200;
// L: series arm R1 on the higher-impedance side, shunt R2 on the lower.
PadNetwork lSection(QPointF at, bool balanced);
// T: series arms R1 (input) and R2 (output), shunt R3.
PadNetwork tSection(QPointF at, double width, bool balanced, bool ends = true);
// π: shunts R1 (input) and R2 (output), series arm R3.
PadNetwork piSection(QPointF at, double width, bool balanced, bool ends = true);
// Bridged T: series arms R1 and R1a, bridge R3 across them, shunt R2.
PadNetwork bridgedT(QPointF at);
} // namespace pad

// What every pad window shares: resistor legends on its drawings that a
// calculation overwrites, and the refusal of inputs that give a resistor
// that cannot exist.
class PadWindow : public CalculatorWindow
{
protected:
    using CalculatorWindow::CalculatorWindow;

    // The legends of `network` on `picture`, named in the network's order,
    // each said with its arm ("R3, ramo in derivazione").
    std::vector<QLabel *> legends(Drawing *picture, const PadNetwork &network,
                                  std::initializer_list<std::pair<Id, QString>> names);
    // A resistor or loss that is not a finite, non-negative number.
    static bool impossible(std::initializer_list<double> values);
    // The invalid-data message; as after every other message, the legends
    // and results keep their earlier texts.
    void rejectImpossible(QLineEdit *focus);
};

} // namespace zf

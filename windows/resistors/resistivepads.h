#pragma once

#include "calc/calculatorwindow.h"
#include "calc/circuitdesign.h"

#include <QPolygonF>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

class QFontMetricsF;
class QGridLayout;

namespace zf {

// A resistive network drawn in twips, with a legend place beside each resistor.
struct PadNetwork {
    enum class Arm { Series, Shunt, Bridge };
    struct Resistor {
        QPointF a, b;
        QRect legend;
        Qt::Alignment alignment;
        Arm arm;
        QString name = {};  // written beside it, on the side away from its legend
    };
    std::vector<QPolygonF> wires;
    std::vector<Resistor> resistors;
    std::vector<QPointF> terminals, junctions;
    std::vector<std::pair<QPointF, QString>> texts;

    void paint(QPainter &p) const;
    void append(const PadNetwork &other);
    // Where a resistor's name is written, in twips, for a font `kNameHeight` high.
    static constexpr int kNameHeight = 160;
    static QRectF nameBox(const Resistor &r, const QFontMetricsF &metrics);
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
    Q_DECLARE_TR_FUNCTIONS(PadWindow)

protected:
    using CalculatorWindow::CalculatorWindow;

    // The power the source offers, in W or in dBm (each field follows the
    // other; 1 W at opening): two prompts and their fields, in a grid.
    QLayout *powerInputs();
    // Under `title`, for each resistor named (as the circuit names it, of the
    // circuit `network` of the window's circuits): the power it dissipates
    // and the next standard rating with a margin of two. Declared with no
    // field of their own, they are emptied by an edit of any field.
    // `name` tells the network's values apart where the window shows two ("T", "π").
    QLayout *powerTable(const QString &title, int network, const QString &name,
                        std::initializer_list<const char *> parts);
    // One resistor's dissipation and rating, for a window that places them
    // itself: `part` as the circuit `network` names it, `spoken` as copying and
    // a screen reader name it ("R1 T"). Emptied like the table's.
    std::pair<QLabel *, QLabel *> powerRow(int network, const QString &part, const QString &spoken);
    // The columns of `table` that hold its results keep a result's room.
    void keepRoomForValues(QGridLayout *table, std::initializer_list<int> columns) const;
    // Writes the dissipations of the pad shown; none while the power is not a
    // positive number (the pad's values stand all the same).
    void showPower();

    // The legends of `network` on `picture`, named in the network's order,
    // each said with its arm ("R3, ramo in derivazione").
    std::vector<QLabel *> legends(Drawing *picture, const PadNetwork &network,
                                  std::initializer_list<std::pair<Id, QString>> names);
    // A resistor's value as its legend shows it, with its unit.
    static QString ohms(const QString &value) { return value + QStringLiteral(" Ω"); }
    // A resistor or loss that is not a finite, non-negative number.
    static bool impossible(std::initializer_list<double> values);
    // The invalid-data message; as after every other message, the legends
    // and results keep their earlier texts.
    void rejectImpossible(QLineEdit *focus);

    // A resistor of the pad, whose value its legend shows, between two nodes.
    struct Arm {
        const char *name;
        QLabel *legend;
        int from, to;
    };
    // The pad's circuit with the values its legends show now, between the
    // terminals of `terminals` (its nodes, source and load); none while a
    // legend shows no value.
    std::optional<Circuit> padCircuit(const std::vector<Arm> &arms, Circuit terminals) const;
    // A circuit's source and load impedances, and its nodes where it is balanced:
    // the input and output on the top line, their returns on the bottom one.
    static Circuit terminals(double source, double load, bool balanced, int inputReturn, int outputReturn);

private:
    struct PowerRow {
        int network;
        QString part;
        QLabel *dissipated, *rating;
    };
    QLineEdit *txtpotenzaW = nullptr, *txtpotenzadBm = nullptr;
    std::vector<PowerRow> m_powerRows;
};

} // namespace zf

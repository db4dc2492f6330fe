// The pads' drawings name each resistor, so that its row in the power table
// is found on the drawing: every name stands clear of the resistors, the
// wires, the values' places and the other names, alone and in a chain of
// cells side by side (where a π cell's output shunt faces the next cell's
// input shunt).
#include "windows/resistors/resistivepads.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace zf;

namespace {

// A chain of four cells as the constant-impedance attenuator draws it.
PadNetwork chainOf(bool pi)
{
    const double cell = 3300;
    PadNetwork n;
    for (int i = 0; i < 4; ++i)
        n.append(pi ? pad::piSection({300 + i * cell, 400}, cell, false, false)
                    : pad::tSection({300 + i * cell, 400}, cell, false, false));
    return n;
}

QRectF bodyOf(const PadNetwork::Resistor &r)
{
    // The resistor symbol's body: 500 twips along the arm, 180 across, centred.
    const QPointF middle = (r.a + r.b) / 2;
    return r.a.y() == r.b.y() ? QRectF(middle.x() - 250, middle.y() - 90, 500, 180)
                              : QRectF(middle.x() - 90, middle.y() - 250, 180, 500);
}

bool crossesWire(const QRectF &box, const QPolygonF &wire)
{
    for (int i = 0; i + 1 < wire.size(); ++i) {
        const QRectF segment = QRectF(wire[i], wire[i + 1]).normalized().adjusted(-1, -1, 1, 1);
        if (box.intersects(segment))
            return true;
    }
    return false;
}

} // namespace

TEST(PadDrawing, EveryResistorsNameStandsClear)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(PadNetwork::kNameHeight);
    const QFontMetricsF metrics(font);
    const struct {
        const char *what;
        std::function<PadNetwork()> make;
        std::vector<const char *> names;
    } cases[] = {
        {"L", [] { return pad::lSection({400, 400}, false); }, {"R1", "R2"}},
        {"balanced L", [] { return pad::lSection({400, 400}, true); }, {"R1", "R2", "R1a"}},
        {"T", [] { return pad::tSection({400, 400}, 4400, false); }, {"R1", "R2", "R3"}},
        {"balanced T", [] { return pad::tSection({400, 400}, 4400, true); }, {"R1", "R2", "R3", "R1a", "R2a"}},
        {"π", [] { return pad::piSection({400, 400}, 4400, false); }, {"R1", "R2", "R3"}},
        {"balanced π", [] { return pad::piSection({400, 400}, 4400, true); }, {"R1", "R2", "R3", "R3a"}},
        {"chain of T cells", [] { return chainOf(false); }, {}},
        {"chain of π cells", [] { return chainOf(true); }, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const PadNetwork n = c.make();
        if (!c.names.empty()) {
            ASSERT_EQ(n.resistors.size(), c.names.size());
            for (std::size_t i = 0; i < c.names.size(); ++i)
                EXPECT_EQ(n.resistors[i].name, QString::fromLatin1(c.names[i]));
        }
        std::vector<QRectF> names;
        for (const PadNetwork::Resistor &r : n.resistors) {
            ASSERT_FALSE(r.name.isEmpty());
            const QRectF box = PadNetwork::nameBox(r, metrics);
            SCOPED_TRACE(r.name.toStdString());
            for (const PadNetwork::Resistor &other : n.resistors) {
                EXPECT_FALSE(box.intersects(bodyOf(other)));
                EXPECT_FALSE(box.intersects(QRectF(other.legend)));
            }
            for (const QPolygonF &wire : n.wires)
                EXPECT_FALSE(crossesWire(box, wire));
            for (const QRectF &earlier : names)
                EXPECT_FALSE(box.intersects(earlier));
            names.push_back(box);
        }
    }
}

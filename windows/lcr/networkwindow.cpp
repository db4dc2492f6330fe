/*
 * Draws a network part's symbol chosen by its kind, and wires a button that opens the coil
 * designer modelessly, with this window moved to selfTwips.
 */
#include "windows/lcr/networkwindow.h"

#include "calc/schematic.h"

#include <QPushButton>

namespace zf {

namespace network {

void paintPart(QPainter &p, NetworkPart part, QPointF a, QPointF b)
{
    switch (part) {
    case NetworkPart::Resistor: schematic::resistor(p, a, b); break;
    case NetworkPart::Coil: schematic::coil(p, a, b); break;
    case NetworkPart::Capacitor: schematic::capacitor(p, a, b); break;
    }
}

} // namespace network

void NetworkWindow::coilDesignerButton(QPushButton *button, QPoint selfTwips)
{
    onClick(button, [this, selfTwips] {
        openCompanion(QStringLiteral("frmbobine"), OpenMode::Modeless, selfTwips, QPoint(4100, 2800));
    });
}

} // namespace zf

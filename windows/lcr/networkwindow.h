#pragma once

#include "calc/calculatorwindow.h"

#include <QPoint>
#include <QPointF>

class QPainter;
class QPushButton;

namespace zf {

// The parts of the small R, L, C networks, as drawn.
enum class NetworkPart { Resistor, Coil, Capacitor };

namespace network {

// The symbol of `part` with its leads at a and b.
void paintPart(QPainter &p, NetworkPart part, QPointF a, QPointF b);

} // namespace network

// A window that draws a small network of R, L and C; several of them offer
// the coil designer.
class NetworkWindow : public CalculatorWindow
{
protected:
    using CalculatorWindow::CalculatorWindow;

    // Moves this window to `selfTwips` and opens the coil designer beside it.
    void coilDesignerButton(QPushButton *button, QPoint selfTwips);
};

} // namespace zf

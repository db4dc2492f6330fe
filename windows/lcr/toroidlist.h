#pragma once

#include <QColor>
#include <QPointF>

class QComboBox;
class QGroupBox;
class QLabel;
class QPainter;

namespace zf {

class CalculatorWindow;
struct ToroidCore;

// The controls that every toroid window uses to show the chosen core.
struct ToroidDisplay {
    QComboBox *cmbnucleo;
    QLabel *lbldimensioni;
    QGroupBox *Frame1;
    QLabel *lblcolor;
    QLabel *lblcolore;
};

// Fills the list with the whole catalogue, each entry holding its AL; nothing
// is chosen, so the list shows its placeholder.
void fillToroidList(QComboBox *list);

// Shows the colour code and the size of the core at a list position and
// returns it. With no core chosen (or a mix without a colour code) the focus
// goes back to the list and the old texts stay; nullptr when no core is chosen.
const ToroidCore *showToroidCore(CalculatorWindow &window, const ToroidDisplay &display, int position);

// The AL of a chosen core; 0 while none is, for which toroidTurns faults.
double toroidAl(const ToroidCore *core);

// Turns that give `inductance` µH on a core of `al` µH per 100 turns. An
// inductance that cannot exist, or a winding that would show no turns at one
// decimal, is a fault.
double toroidTurns(double inductance, double al);

// Paint of the core: the first colour of its mix, grey while none is chosen.
QColor toroidPaint(const ToroidCore *core);

// The ring of a core in the paint of its mix.
void drawToroidCore(QPainter &p, QPointF centre, double outer, double inner, const ToroidCore *core);

} // namespace zf

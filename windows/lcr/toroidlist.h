#pragma once

#include "calc/calculatorwindow.h"

#include <QColor>
#include <QLabel>
#include <QPointF>
#include <QStringList>

#include <initializer_list>
#include <vector>

class QComboBox;
class QGroupBox;
class QPainter;

namespace zf {

struct ToroidCore;

// A line of a table whose text has its columns apart by runs of two or more
// blanks: painted in columns at the places that every label given the same
// texts shares, whatever the font does with the blanks. text() stays the text.
class ColumnLabel : public QLabel
{
public:
    // `texts`: every text that any label of the table can show.
    ColumnLabel(QStringList texts, QWidget *parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    static QStringList cells(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<int> columnWidths() const;
    QStringList m_texts;
};


// A window built on the core catalogue: the core list, the size of the chosen
// core and the colour code of its mix, alike in every toroid window.
class ToroidWindow : public CalculatorWindow
{
protected:
    using CalculatorWindow::CalculatorWindow;

    // Declares the list (filled, nothing chosen), the size label and the
    // colour-code frame with its table, hidden.
    void declareCoreDisplay(Tip listTip = {});
    // Shows the colour code and the size of the core at a list position and
    // keeps it. With no core chosen (or a mix without a colour code) the focus
    // goes back to the list and the old texts stay.
    void showCore(int position);
    const ToroidCore *core() const { return m_core; }

    QComboBox *cmbnucleo = nullptr;
    QLabel *lbldimensioni = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *lblcolor = nullptr, *lblcolore = nullptr;

private:
    const ToroidCore *m_core = nullptr;
};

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

#pragma once

#include "calc/calculatorwindow.h"

#include <QRectF>

namespace zf {

// The legends of one drawing: labels declared on it by the window, each put at
// its rectangle in twips with its alignment. The window hands over its own
// declaration, `label` for a fixed caption or `result` for a value:
//
//     const Legends legend(this, drwantenna, &frmgpgamma::label);
//     legend("Label1", QStringLiteral("radiatore"), QRect(0, 1350, 1500, 300), right);
class Legends
{
public:
    using Declaration = QLabel *(CalculatorWindow::*)(Id, Caption, Tip, QWidget *);

    Legends(CalculatorWindow *window, Drawing *on, Declaration declare)
        : m_window(window), m_drawing(on), m_declare(declare)
    {
    }

    // Declares a legend, places it and hands it back. A rectangle in
    // fractional twips is rounded to whole ones.
    QLabel *operator()(Id name, const QString &caption, const QRectF &at,
                       Qt::Alignment alignment = Qt::AlignCenter) const;

private:
    CalculatorWindow *m_window;
    Drawing *m_drawing;
    Declaration m_declare;
};

} // namespace zf

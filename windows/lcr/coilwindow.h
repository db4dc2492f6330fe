#pragma once

#include "calc/calculatorwindow.h"

#include <functional>
#include <initializer_list>

class QLayout;
class QRectF;

namespace zf {

// What the air-core coil windows share: the choice between finding the turns
// and finding the inductance, the link to the wire gauge table, and the coil
// drawn with its dimensions.
class CoilWindow : public CalculatorWindow
{
protected:
    using CalculatorWindow::CalculatorWindow;

    // The two options, laid out in `frame`; `click` receives 0 for the turns,
    // 1 for the inductance.
    OptionGroup &modeOptions(QGroupBox *frame, std::function<void(int)> click);
    // The prompt of the one input that the chosen option asks for.
    static QString modePrompt(int index);
    // The prompt of that input, with room for both captions.
    QLabel *modeLabel();
    // Opens the wire gauge table beside this window.
    void wireTableButton(QPushButton *button);

    // The diameter of a single-layer winding drawn in `winding` (twips),
    // dimensioned on its right at `x`, and the legend `lbld` beside it.
    static void paintDiameter(QPainter &p, const QRectF &winding, double x);
    QLabel *diameterLegend(Drawing *drawing, const QRectF &winding, double x);

    // The single-layer coil with its length dimensioned below it and its
    // diameter on its right, each with its legend: `lbll` "L", `lbld` " D ".
    struct CoilPicture {
        Drawing *drawing;
        QLabel *lbll, *lbld;
    };
    CoilPicture coilPicture();
};

// Results hidden while the window settles its layout, one a row: each row keeps
// its result's height meanwhile, as the settled labels lose their room while
// hidden, so that nothing moves when they show.
QLayout *hiddenResultRows(std::initializer_list<QLabel *> results);

} // namespace zf

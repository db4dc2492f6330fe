#pragma once

#include "calc/calculatorwindow.h"
#include "calc/circuitdesign.h"

#include <QPointer>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QLayout;
class QLineEdit;
class QRectF;

namespace zf {

// What the air-core coil windows share: the choice between finding the turns
// and finding the inductance, the link to the wire gauge table, and the coil
// drawn with its dimensions. Opened from a window that designs a circuit, the
// coil it shows with its Q is that circuit's coil of its inductance, in the
// circuit's response (circuitdesign.h).
class CoilWindow : public CalculatorWindow, public DesignsACoil
{
public:
    std::optional<DesignedCoil> designedCoil() const override;
    const CalculatorWindow *designedFor() const override { return m_opener; }

protected:
    using CalculatorWindow::CalculatorWindow;

    // The two options, laid out in `frame`; `click` receives 0 for the turns,
    // 1 for the inductance.
    OptionGroup &modeOptions(QGroupBox *frame, std::function<void(int)> click);
    // The prompt of the one input that the chosen option asks for.
    static QString modePrompt(int index);
    // The unit of that input: the inductance in µH, or a count of turns.
    static Unit modeUnit(int index);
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
    // The winding takes the proportions of `coilShape` (see below).
    struct CoilPicture {
        Drawing *drawing;
        QLabel *lbll, *lbld;
    };
    CoilPicture coilPicture();

    // The proportions the coil is drawn with: its length and its diameter in
    // any one unit; a value that is not positive draws the coil of the design,
    // twice as long as wide. Repaints the drawings that show the coil.
    void setCoilShape(double length, double diameter);
    // The coil drawn with the length and diameter typed in these fields.
    void coilShapeFollows(QLineEdit *length, QLineEdit *diameter);
    double coilLength() const { return m_coilLength; }
    double coilDiameter() const { return m_coilDiameter; }
    // The winding of `length` by `diameter`, as large as fits `box` and centred
    // in it; beyond a length of a quarter to four diameters it keeps the
    // nearest of those proportions, so that it stays a coil one can see.
    static QRectF windingIn(const QRectF &box, double length, double diameter);
    // A length dimensioned along y from `left` to `right`; too short for its
    // arrows between the ends, the arrows point in from outside.
    static void paintLength(QPainter &p, double left, double right, double y);

    // The working frequency and what the coil loses there: its Q, its series
    // loss resistance (skin effect and Medhurst's proximity factor) and,
    // near its self-resonance, a warning in the warning style. The frequency
    // is optional: with none typed the three stay hidden. Opened from another
    // window, an empty frequency takes the first frequency that window holds.
    struct CoilLoss {
        QLabel *prompt;
        QLineEdit *frequency;  // MHz
        QLabel *quality, *resistance, *warning;
    };
    CoilLoss coilLoss();
    // The frequency in MHz, 0 where none is typed; none, after the
    // invalid-data message on its field, for a frequency not above zero.
    std::optional<double> workingFrequency(const CoilLoss &loss);
    // Writes and shows the coil's Q and loss resistance at `megahertz` (none
    // where it is 0), and the warning where that is above 0,7 of the
    // self-resonance (0 where the window gives none). Lengths in mm, the
    // diameter at the wire centres.
    void showLoss(const CoilLoss &loss, double megahertz, double microhenry, double turns, double meanDiameter,
                  double pitch, double wire, double selfResonance);
    void openedBy(const CalculatorWindow &opener) override;
    static QString warningText();

private:
    double m_coilLength = 0, m_coilDiameter = 0;
    QLineEdit *m_workingFrequency = nullptr;
    QLabel *m_quality = nullptr;
    DesignedCoil m_designed;  // as last shown with its Q
    QPointer<const CalculatorWindow> m_opener;
    std::vector<Drawing *> m_coilDrawings;
};

// Results hidden while the window settles its layout, one a row: each row keeps
// its result's height meanwhile, as the settled labels lose their room while
// hidden, so that nothing moves when they show.
QLayout *hiddenResultRows(std::initializer_list<QLabel *> results);

} // namespace zf

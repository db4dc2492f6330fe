#pragma once

#include "calc/calculatorwindow.h"
#include "calc/circuitdesign.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace zf {

// The coupling network between a transistor stage and what it drives: C1
// across the stage's side, the coil in series, C2 across the far side.
struct CouplingNetwork {
    double Rs = 0, Xs = 0;  // series equivalent of the transistor side, ohm
    double L = 0;           // µH
    double C1 = 0, C2 = 0;  // pF
};

// The transistor side: resistance Rt in parallel with the reactance of Cx
// (pF) at F (MHz), turned into its series equivalent.
CouplingNetwork seriesEquivalent(double Rt, double Cx, double F);
// The coil that tunes out Xs and adds k times Rs.
void addCoil(CouplingNetwork &net, double k, double F);
// C1 and C2 that match Rq down to Rd, with N over the far side's reactance.
// A match that does not exist (Rq below Rd, or Q of 5 and more) is a fault.
void addCapacitors(CouplingNetwork &net, double Rq, double Rd, double N, double F);

// What stands on either side of the network in the drawing.
// TappedTank: the transistor's collector on a tap of the tank coil, fed at
// its cold end from the supply.
enum class StageSide { OscillatorCoil, TransistorOutput, TappedTank, TransistorInput, Coax };

// A coupling window: the drawing of its network with the results on it, and
// the button to the coil designer.
class CouplingStageWindow : public CalculatorWindow
{
    Q_DECLARE_TR_FUNCTIONS(CouplingStageWindow)

protected:
    using CalculatorWindow::CalculatorWindow;

    // The labels on the drawing: `lblbobina`, `lblc1`, `lblc2` and, where
    // its caption is given, `lbljaf`.
    struct Legends {
        QLabel *coil = nullptr, *c1 = nullptr, *c2 = nullptr, *jaf = nullptr;
    };
    struct LegendCaptions {
        QString coil, c1, c2;
        std::optional<QString> jaf;
    };
    // The drawing with `source` on the left and `load` on the right; texts
    // are the fixed legends that name them, drawn on the picture.
    Drawing *stageDrawing(StageSide source, StageSide load, const QStringList &sourceTexts,
                          const QStringList &loadTexts, const LegendCaptions &captions, Legends &legends,
                          const std::vector<std::pair<QPointF, QString>> &notes = {});
    // "Costruzione bobine": the coil designer beside this window, after
    // moving this window to `self` where given.
    QPushButton *coilDesignerButton(std::optional<QPoint> self = std::nullopt);
    // The three results written in the pattern every coupling window uses.
    static QString picofarad(double C);
    // False, after its message and with the focus on `field`, for a frequency
    // the output networks are not worked out for: none (missing data), or
    // one below 1.6 MHz.
    bool outputFrequencyGiven(double F, QLineEdit *field);
    // A value beyond a field's range is worked out at the range's end: that value
    // is shown beside the field (`used`, declared with its unit), never written
    // into what the user typed.
    void showValueUsed(QLabel *used, double value, const QString &unit);
    static QString valueUsedText(double value, const QString &unit);

    // The L network between a transistor and the 50 Ω line, at `megahertz`:
    // the coil `coil` shows in series, the capacitor `lineCapacitor` shows
    // across the line, and across the transistor its own capacitance
    // `transistorPicofarad`, which stands where the trimmer `trimmer` is
    // drawn; the transistor is the resistance `transistorOhm`. The
    // transistor drives the line where `transistorDrives`, else the line
    // drives it. None while the coil or the capacitor shows no value.
    std::optional<Circuit> transistorLineCircuit(const QLabel *coil, const QLabel *lineCapacitor,
                                                 std::pair<const char *, const char *> names, double transistorOhm, double transistorPicofarad, double megahertz,
                                                 bool transistorDrives) const;
};

} // namespace zf

#pragma once

#include "calc/circuit.h"
#include "windows/lcr/networkwindow.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <vector>

namespace zf {

// A network as the R L C windows draw it: a single branch is a series chain
// drawn across between two terminals; several branches stand side by side,
// in parallel between two rails.
using Branch = std::vector<NetworkPart>;
using Network = std::vector<Branch>;

// A window that draws its networks in branches.
class BranchNetworkWindow : public NetworkWindow
{
protected:
    using NetworkWindow::NetworkWindow;

    // The network with the letter of each element beside it.
    Drawing *networkDrawing(Id name, const Network &network);
};

// The three windows of one network of R, L and C with the same constants:
// their four inputs, the reactances and the layout.
class RlcWindow : public BranchNetworkWindow
{
protected:
    using BranchNetworkWindow::BranchNetworkWindow;

    // R, L, C and f with their prompts, in tab order, then CALCOLA and the exit button.
    void declareInputs();
    struct Values {
        double R, L, C, f;
        double Xl, Xc;
    };
    // Reads the four inputs and, when they pass the missing-data check under
    // `rule`, gives them with their reactances.
    bool readValues(MissingRule rule, Values &values);
    // Inputs beside the drawing, the results below, `buttons` in the bar.
    void layOut(Drawing *network, std::initializer_list<QLabel *> resultLabels,
                std::vector<QPushButton *> buttons);
    static double degrees(double radians);
    // R, L and C as given, while `shown` shows the result calculated from
    // them, with the nodes of each; none otherwise.
    struct PartNodes {
        int from, to;
    };
    std::optional<std::vector<CircuitPart>> partsGiven(const QLabel *shown, PartNodes r, PartNodes l,
                                                       PartNodes c) const;
    // The frequency given, in Hz.
    double frequencyGiven() const;

    QLineEdit *txtr = nullptr, *txtl = nullptr, *txtC = nullptr, *txtf = nullptr;
    QPushButton *cmdcalcola = nullptr, *cmdchiudi = nullptr;

private:
    QLabel *m_prompts[4] = {};
};

} // namespace zf

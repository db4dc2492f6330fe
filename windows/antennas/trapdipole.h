#pragma once

#include "windows/antennas/dipolearm.h"

#include <QPointF>

class QGridLayout;
class QPainter;

namespace zf {

// One dipole arm with a trap, in twips: the feed on the left, the trap, the
// outer part, and above them the lengths A (feed to trap) and B (whole arm).
namespace traparm {

inline constexpr double kFeedX = 600, kTrapIn = 3000, kTrapOut = 3640, kArmEnd = 5700;
inline constexpr double kToTrapY = 650, kWholeY = 250;

// The wire at `wireY` and the coax down to `coaxEnd`; `trap` draws the trap
// between its ends, and the line marking A rises from `trapTop`.
void paint(QPainter &p, double wireY, double coaxEnd, double trapTop,
           void (*trap)(QPainter &p, QPointF in, QPointF out));

} // namespace traparm

// The two-band trap dipole windows: the two frequencies, the arm drawn with
// its trap, the two lengths, the trap's reactances, and the note that the
// window grows to show after a calculation.
class TrapDipoleWindow : public DipoleArmWindow
{
    Q_DECLARE_TR_FUNCTIONS(TrapDipoleWindow)

protected:
    using DipoleArmWindow::DipoleArmWindow;

    // The controls both windows have, declared in the order the user meets them.
    void declareFrequencies();
    Drawing *declareArm();
    // `afterResults` comes under the results at each calculation; its room is kept
    // from the opening, so that nothing moves when it comes.
    void declareResults(const QString &advice, const QString &afterResults);
    void declareButtons();
    // The frequency rows, for a grid of inputs.
    QGridLayout *frequencyRows();
    // The note below everything, out of sight until a calculation.
    QWidget *noteArea() const { return m_noteArea; }

    // The reactances of the trap at the higher frequency, from the rounded L
    // (µH) and C (pF) the window shows, as their labels read.
    struct Reactances {
        double inductiveOhm, capacitiveOhm;  // as computed, before the rounding shown
        QString inductive, capacitive;
    };
    static Reactances reactances(double inductance, double capacitance, double higher);
    void showReactances(const Reactances &x);
    // The lengths A (feed to trap) and B (whole arm) in metres, as computed
    // and as shown rounded.
    void showLengths(double a, const QString &aShown, double b, const QString &bShown);
    // The same lengths where only their rounded texts are at hand: the values
    // are read back from them.
    void showLengths(const QString &a, const QString &b);
    // Shows the note in the room kept for it.
    void showNote();

    QLabel *lblf1 = nullptr, *lblf2 = nullptr;
    QLineEdit *txtF1 = nullptr, *txtF2 = nullptr;
    QLabel *lblA = nullptr, *lblB = nullptr, *lblxl = nullptr, *lblxc = nullptr;
    QLabel *lblreattanze = nullptr, *lblnota = nullptr;
    QPushButton *cmdcalcola = nullptr, *cmdchiamabobine = nullptr, *cmdavviso = nullptr, *cmdesci = nullptr;

private:
    QWidget *m_noteArea = nullptr;
    QString m_afterResults;
};

} // namespace zf

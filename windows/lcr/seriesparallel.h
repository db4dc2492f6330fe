#pragma once

#include "calc/circuitdesign.h"
#include "windows/lcr/networkwindow.h"

#include <QPointF>
#include <QRect>
#include <QSizeF>

#include <initializer_list>
#include <optional>
#include <vector>

class QLayout;
class QPainter;

namespace zf {

// The drawings of these networks share one geometry, in twips: a terminal at
// each end of a horizontal axis and, for a parallel connection, two branches
// above and below it joined at two junctions. Parts in a branch share it in
// equal lengths; the `...Centre` functions tell where part `index` of `count`
// sits, so that its letter can be placed above or below it.
namespace network {

void paintSeries(QPainter &p, QSizeF size, const std::vector<NetworkPart> &parts);
void paintParallel(QPainter &p, QSizeF size, const std::vector<NetworkPart> &top,
                   const std::vector<NetworkPart> &bottom);
QPointF seriesCentre(QSizeF size, int index, int count);
QPointF topCentre(QSizeF size, int index, int count);
QPointF bottomCentre(QSizeF size, int index, int count);
// Room for a letter (or a legend `width` twips wide) above or below a part.
QRect above(QPointF centre, int width = 700);
QRect below(QPointF centre, int width = 700);

} // namespace network

// Two parts, each with its letter, connected in series and in parallel.
struct PartPair {
    NetworkPart first;
    QString firstLetter;
    NetworkPart second;
    QString secondLetter;
};

// The windows that compute two parts in series and in parallel: both
// connections drawn side by side under their captions.
class SeriesParallelWindow : public NetworkWindow
{
protected:
    using NetworkWindow::NetworkWindow;

    // The two captioned drawings, the series one on the left.
    QLayout *configurations(const PartPair &pair);
};

// A field of a part's value, with its prompt, and the member that keeps it.
struct PartField {
    Id name;
    Caption prompt;
    QLineEdit *&field;
};
// A result of a window's own, and the member that keeps it.
struct ExtraResult {
    Id name;
    QLabel *&label;
};

// The windows that give, for two parts at one frequency, the impedance and
// the phase angle of both connections. The two-coil window shares only the
// drawings: its prompts, results and exit button are its own.
class ImpedancePairWindow : public SeriesParallelWindow
{
protected:
    ImpedancePairWindow(const QString &caption, QSize clientTwips);

    // The drawings, the two parts' fields and the frequency, the four common
    // results and then `extra`, and the buttons; with `coilDesignerAt`, a
    // button between Calcola and Chiudi moves this window there and opens
    // the coil designer.
    void declareControls(const PartPair &pair, const PartField &first, const PartField &second,
                         std::initializer_list<ExtraResult> extra = {},
                         std::optional<QPoint> coilDesignerAt = std::nullopt);
    // Declares the two parts' fields, the frequency and the four common
    // results as quantities; `extra` results are the window's own to declare.
    void declareQuantities(Unit firstUnit, Range firstRange, Unit secondUnit, Range secondRange);
    virtual void calculate() = 0;
    // The two parts, of these kinds, in series ("SERIE") and in parallel
    // ("PARALLELO"), each in series between 50 Ω at the frequency given;
    // none while the series impedance shows no value.
    std::vector<NamedCircuit> pairInSeriesAndParallel(CircuitPart::Kind first, CircuitPart::Kind second) const;

    QLineEdit *txtf = nullptr;
    QLabel *lblimpserie = nullptr, *lblimpparallelo = nullptr, *lblfases = nullptr, *lblfasep = nullptr;

private:
    QLineEdit *m_firstField = nullptr, *m_secondField = nullptr;
    QLabel *m_prompts[3] = {};
};

} // namespace zf

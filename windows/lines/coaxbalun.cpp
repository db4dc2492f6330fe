#include "windows/lines/coaxbalun.h"

#include "calc/drawing.h"
#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

namespace sc = schematic;

// Both drawings, in twips: the dipole along the top, its arms meeting the
// sections at kLeftFeed and kRightFeed, the sections hanging from kTop.
const QSize kDrawing(7000, 4200);
constexpr double kDipole = 600, kLeftEnd = 500, kRightEnd = 6500, kLeftFeed = 3200, kRightFeed = 3800;
constexpr double kTop = 1100, kBraid = 80;  // the cable's edge, where a strap meets the braid

void paintDipole(QPainter &p)
{
    sc::insulatorEnd(p, {kLeftEnd, kDipole}, {kLeftEnd - 400, kDipole});
    sc::insulatorEnd(p, {kRightEnd, kDipole}, {kRightEnd + 400, kDipole});
    sc::antennaConductor(p, {kLeftEnd, kDipole}, {kLeftFeed, kDipole});
    sc::antennaConductor(p, {kRightFeed, kDipole}, {kRightEnd, kDipole});
    sc::dipoleFeedPoint(p, {kLeftFeed, kDipole}, {kRightFeed, kDipole});
}

// The length dimensioned on the left of a section, from kTop to `bottom`,
// measured from the cable at `x`.
void paintLength(QPainter &p, double x, double dimensionX, double bottom)
{
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    sc::dimension(p, {dimensionX, kTop}, {dimensionX, bottom});
    p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
    for (double y : {kTop, bottom})
        p.drawLine(QPointF(x, y), QPointF(dimensionX - 100, y));
    p.restore();
}

// Two quarter-wave sections side by side: the first carries the downlead's
// signal to the dipole, the second, its braid joined to the first's at the
// bottom, takes the braid's current off the arm fed by the inner conductor.
constexpr double kStub = 2500, kQuarterBottom = 2700;

void paintTwoQuarters(QPainter &p)
{
    p.setPen(QPen(Qt::black, 15));
    paintDipole(p);
    const auto feed = sc::coaxLineCable(p, {{kLeftFeed, kTop}, {kLeftFeed, kQuarterBottom}});
    sc::coaxLineCable(p, {{kStub, kTop}, {kStub, kQuarterBottom}});
    sc::wire(p, {feed.first, {kLeftFeed, kDipole}});
    sc::wire(p, {{kLeftFeed + kBraid, kTop + 80}, {kRightFeed, kTop + 80}, {kRightFeed, kDipole}});
    sc::wire(p, {{kStub - kBraid, kTop + 80}, {kStub - 250, kTop + 80}, {kStub - 250, kDipole}});
    sc::wire(p, {{kStub + kBraid, kQuarterBottom - 80}, {kLeftFeed - kBraid, kQuarterBottom - 80}});
    for (const QPointF &joint : {QPointF(kLeftFeed, kDipole), QPointF(kRightFeed, kDipole), QPointF(kStub - 250, kDipole)})
        sc::dot(p, joint);
    // The downlead, joined to the first section by a barrel connector.
    sc::coaxLineCable(p, {{kLeftFeed, 3050}, {kLeftFeed, kDrawing.height() + 400.0}});
    p.save();
    p.setBrush(QColor(190, 190, 190));
    p.drawRoundedRect(QRectF(kLeftFeed - 120, kQuarterBottom + 20, 240, 320), 30, 30);
    p.restore();
    paintLength(p, kStub - 250, 1800, kQuarterBottom);
}

// A quarter-wave and a three-quarter-wave section from one junction: their
// inner conductors feed the arms half a wave apart in phase.
constexpr double kThreeQuarterRight = 5000, kLoopTop = 1300, kLoopBottom = 2300, kSectionsBottom = 2500;
constexpr double kJunction = 2800, kDownleadTop = 3100, kMiddle = (kLeftFeed + kRightFeed) / 2;

void paintQuarterAndThreeQuarters(QPainter &p)
{
    p.setPen(QPen(Qt::black, 15));
    paintDipole(p);
    const auto quarter = sc::coaxLineCable(p, {{kLeftFeed, kTop}, {kLeftFeed, kSectionsBottom}});
    const auto threeQuarters = sc::coaxLineCable(p, {{kRightFeed, kTop},
                                                     {kRightFeed, kLoopTop},
                                                     {kThreeQuarterRight, kLoopTop},
                                                     {kThreeQuarterRight, kLoopBottom},
                                                     {kRightFeed, kLoopBottom},
                                                     {kRightFeed, kSectionsBottom}});
    const auto downlead = sc::coaxLineCable(p, {{kMiddle, kDownleadTop}, {kMiddle, kDrawing.height() + 400.0}});
    sc::wire(p, {quarter.first, {kLeftFeed, kDipole}});
    sc::wire(p, {threeQuarters.first, {kRightFeed, kDipole}});
    sc::wire(p, {quarter.second, {kLeftFeed, kJunction}, {kRightFeed, kJunction}, threeQuarters.second});
    sc::wire(p, {downlead.first, {kMiddle, kJunction}});
    sc::dot(p, {kMiddle, kJunction});
    // The braids are tied together at both ends, and to the downlead's.
    sc::wire(p, {{kLeftFeed + kBraid, kTop + 80}, {kRightFeed - kBraid, kTop + 80}});
    sc::wire(p, {{kLeftFeed + kBraid, kSectionsBottom - 80}, {kRightFeed - kBraid, kSectionsBottom - 80}});
    sc::wire(p, {{kMiddle - kBraid, kDownleadTop + 80},
                 {kLeftFeed - 300, kDownleadTop + 80},
                 {kLeftFeed - 300, kSectionsBottom - 80},
                 {kLeftFeed - kBraid, kSectionsBottom - 80}});
    paintLength(p, kLeftFeed - 300 - 150, 2600, kSectionsBottom);
}

} // namespace

CoaxBalunWindow::CoaxBalunWindow(const QString &caption, const QString &remark, Sections sections)
    : CalculatorWindow(Kind::Live, caption, {10500, 5500})
{
    QGroupBox *Frame1 = frame("Frame1", QCoreApplication::translate("coaxbalun", " TIPO DI SPEZZONE"));
    Option1 = &options("Option1",
                       {inRegionalFormat(QCoreApplication::translate("coaxbalun", "50 OHM fatt.vel. 0.66"), QLatin1Char('.')),
                        inRegionalFormat(QCoreApplication::translate("coaxbalun", "75 OHM fatt.vel. 0.8"), QLatin1Char('.'))},
                       Frame1, [this](int i) { optionClick(i); });
    QLabel *Label1 = label("Label1", QCoreApplication::translate("coaxbalun", "FREQUENZA in MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, Label1, Unit("MHz"), {0, HUGE_VAL});
    QLabel *Label2 = note("Label2", remark);

    const bool threeQuarters = sections == Sections::QuarterAndThreeQuarters;
    Drawing *Picture1 = drawing("Picture1", kDrawing, threeQuarters ? paintQuarterAndThreeQuarters : paintTwoQuarters);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    auto legend = [&](const QString &text) { return label({}, text, {}, Picture1); };
    Picture1->place(legend(QCoreApplication::translate("coaxbalun", "D I P O L O")), QRect(2300, 120, 2400, 300));
    Picture1->place(legend(QCoreApplication::translate("coaxbalun", "BILANCIATO")), QRect(4000, 780, 2400, 300), left);
    const int downleadX = int(threeQuarters ? kMiddle : kLeftFeed) + 250;
    Picture1->place(legend(QCoreApplication::translate("coaxbalun", "CAVO DISCESA")), QRect(downleadX, 3400, 2600, 300),
                    left);
    Picture1->place(legend(QCoreApplication::translate("coaxbalun", "SBILANCIATO")), QRect(downleadX, 3750, 2600, 300),
                    left);
    // The legends name the sections until a frequency gives their lengths.
    lbllunghezza = result("lbllunghezza", Unit("m"), QCoreApplication::translate("coaxbalun", "1/4 LAMBDA"), {},
                          Picture1);
    const int dimensionX = threeQuarters ? 2600 : 1800, middle = int(kTop + (threeQuarters ? kSectionsBottom : kQuarterBottom)) / 2;
    Picture1->place(lbllunghezza, QRect(0, middle - 150, dimensionX - 120, 300), right);
    if (threeQuarters) {
        lbllunghezza1 = result("lbllunghezza1", Unit("m"), QCoreApplication::translate("coaxbalun", "3/4 LAMBDA"), {},
                               Picture1);
        // Beside the loop, where the section's name and a long length have room.
        Picture1->place(lbllunghezza1, QRect(int(kThreeQuarterRight) + 200, int(kLoopTop + kLoopBottom) / 2 - 150,
                                             kDrawing.width() - int(kThreeQuarterRight) - 200, 300),
                        left);
    }

    QPushButton *cmdchiamacavi = button("cmdchiamacavi", QCoreApplication::translate("coaxbalun", "CAVI COASSIALI"));
    QPushButton *cdmesci = button("cdmesci", QCoreApplication::translate("coaxbalun", "C H I U D I"));

    Frame1->setLayout(column({(*Option1)[0], (*Option1)[1]}));
    setBody(row({column({row({Label1, txtfrequenza, nullptr}), Frame1, Label2, nullptr}), Picture1}),
            {nullptr, {cmdchiamacavi, cdmesci}});

    // Every keystroke puts the sections' names back first: a frequency that
    // cannot be used shows no length, the drawing as it opens.
    if (lbllunghezza1)
        results({lbllunghezza, lbllunghezza1}, {txtfrequenza}, OnEdit::Restore);
    else
        results({lbllunghezza}, {txtfrequenza}, OnEdit::Restore);
    onChange(txtfrequenza, [this] { recompute(); });
    onClick(cmdchiamacavi, [this] { openCompanion(QStringLiteral("frmcaviRG"), OpenMode::Modeless); });
    exitButton(cdmesci);
}

void CoaxBalunWindow::optionClick(int index)
{
    if (write(txtfrequenza, {}))
        recompute();  // the emptied field shows what it shows when typed empty
    m_velocityFactor = index == 0 ? 0.66 : 0.8;
}

void CoaxBalunWindow::recompute()
{
    const double f = read(txtfrequenza);
    if (f <= 0)
        return;
    const double exactQuarter = m_velocityFactor * 75 / f;
    const double quarter = roundedFixed(exactQuarter, decimalsForDigits(exactQuarter, 2));
    put(lbllunghezza, exactQuarter, formatGeneral(quarter) + QCoreApplication::translate("coaxbalun", " mt."));
    show({lbllunghezza});
    if (lbllunghezza1) {
        put(lbllunghezza1, 3 * quarter, formatGeneral(3 * quarter) + QCoreApplication::translate("coaxbalun", " mt."));
        show({lbllunghezza1});
    }
}

} // namespace zf

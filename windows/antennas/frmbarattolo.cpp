#include "windows/antennas/frmbarattolo.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// In twips: the can cut along its axis, closed on the left and open on the
// right towards the dish; the probe rises from the bottom wall, fed from below,
// a third of the way along the can as it is in the can's proportions.
constexpr int kLeft = 900, kRight = 4100, kTop = 900, kBottom = 3100;
constexpr int kProbeX = kLeft + (kRight - kLeft) / 3, kProbeTop = 2090, kCoaxEnd = 4000;
const QSize kPicture(6300, 4300);

void paintCan(QPainter &p)
{
    namespace s = schematic;
    p.save();
    p.setPen(QPen(Qt::darkGray, 70, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolyline(QPolygonF({QPointF(kRight, kTop), QPointF(kLeft, kTop), QPointF(kLeft, kBottom), QPointF(kRight, kBottom)}));
    p.setPen(QPen(Qt::gray, 10, Qt::DashLine));
    p.drawLine(QPointF(kRight, kTop), QPointF(kRight, kBottom));
    p.restore();

    p.save();
    p.setPen(QPen(s::kCopper, 40, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kProbeX, kBottom), QPointF(kProbeX, kProbeTop));
    p.restore();
    p.save();
    p.setBrush(Qt::black);
    s::coaxCable(p, QPointF(kProbeX, kBottom + 150), QPointF(kProbeX, kCoaxEnd), 160, 110);
    p.restore();

    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    s::dimension(p, {kLeft, kTop - 300}, {kRight, kTop - 300});      // depth
    s::dimension(p, {kRight + 300, kTop}, {kRight + 300, kBottom});  // diameter
    s::dimension(p, {kLeft, 1500}, {kProbeX, 1500});                 // probe from the closed end
    s::dimension(p, {kProbeX + 250, kProbeTop}, {kProbeX + 250, kBottom});  // probe length
    p.restore();
}

} // namespace

frmbarattolo::frmbarattolo()
    : CalculatorWindow(Kind::OnDemand, tr("ILLUMINATORE A BARATTOLO PER PARABOLE"), {7000, 5500})
{
    QLabel *Label1 = label("Label1", tr("FREQUENZA IN MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, Label1, Unit("MHz"), {1000, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("(superiore a 1.000 MHz)"));

    Drawing *Picture1 = drawing("Picture1", kPicture, paintCan);
    Picture1->setShows(tr("Illuminatore a barattolo"));
    constexpr int legend = 280;
    lblprofondita = result("lblprofondita", Unit("cm"), {}, {}, Picture1);
    Picture1->place(lblprofondita, QRect(kLeft, kTop - 300 - legend - 30, kRight - kLeft, legend));
    lbldiametro = result("lbldiametro", Unit("cm"), {}, {}, Picture1);
    Picture1->place(lbldiametro, QRect(kRight + 400, (kTop + kBottom - legend) / 2, 1850, legend),
                    Qt::AlignLeft | Qt::AlignVCenter);
    lbls = result("lbls", Unit("cm"), {}, {}, Picture1);
    Picture1->place(lbls, QRect(kLeft + 60, 1500 - legend - 30, kProbeX - kLeft + 400, legend));
    lblh = result("lblh", Unit("cm"), {}, {}, Picture1);
    Picture1->place(lblh, QRect(kProbeX + 330, (kProbeTop + kBottom - legend) / 2, 1500, legend),
                    Qt::AlignLeft | Qt::AlignVCenter);
    QLabel *Label3 = label("Label3", tr("cavo coax"), {}, Picture1);
    Picture1->place(Label3, QRect(kProbeX + 250, kCoaxEnd - legend - 100, 1500, legend), Qt::AlignLeft | Qt::AlignVCenter);
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({row({Label1, txtfrequenza, Label2, nullptr}), row({nullptr, Picture1, nullptr})}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lbls, lblh}, {txtfrequenza}, OnEdit::Restore);
    // The can's size is shown only beside a calculation, as in a fresh window.
    results({lbldiametro, lblprofondita}, {txtfrequenza}, OnEdit::Hide);
    hide({lbldiametro, lblprofondita});
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmbarattolo::calculate()
{
    const double f = read(txtfrequenza);
    if (f < 1000) {
        message(noticeMessage(tr("FREQUENZA TROPPO BASSA")), txtfrequenza);
        return;
    }
    const double w = 28800 / f;  // cm
    const double diameter = 0.7 * w;
    // Inside the can the wave travels in its TE11 mode, cut off at 1.706 times
    // the diameter, with a guide wavelength longer than in free space: the probe
    // stands a quarter of it from the closed end, and the can is three quarters
    // of it deep, so that the wave settles in front of the probe.
    const double lambda = 29979.2458 / f;  // cm
    const double belowCutOff = lambda / (1.706 * diameter);
    const double guide = checkFinite(lambda / std::sqrt(1 - belowCutOff * belowCutOff));
    const QString cm = tr(" cm.circa ");
    const double probeHeight = roundedFixed(0.22 * w, 2);
    put(lblprofondita, 0.75 * guide, formatFixedDigits(0.75 * guide, 1) + cm);
    put(lbldiametro, diameter, formatFixedDigits(diameter, 1) + cm);
    put(lbls, guide / 4, formatFixed(guide / 4, 2) + tr(" cm."));
    put(lblh, probeHeight, formatGeneral(probeHeight) + tr(" cm."));
    show({lbldiametro, lblprofondita});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmbarattolo)

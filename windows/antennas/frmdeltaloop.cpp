#include "windows/antennas/frmdeltaloop.h"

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
#include <utility>

namespace zf {

namespace {

// In twips: the triangle with its apex up, fed on the left side a quarter of
// the perimeter from the apex (three quarters of the side); the 75 Ohm
// section runs left from the feed, the 50 Ohm line down to the transceiver.
// The section is long enough for its value beneath it, clear of the lines.
const QPointF kApex(3900, 400), kLeft(2100, 3500), kRight(5700, 3500);
const QPointF kFeed = kApex + 0.75 * (kLeft - kApex);
constexpr double kGap = 110, kJointX = 300, kRigY = 4700;
const QSize kPicture(6900, 5000);

QPointF along(QPointF from, QPointF to, double twips)
{
    const QPointF d = to - from;
    return from + d * (twips / std::hypot(d.x(), d.y()));
}

void paintDelta(QPainter &p)
{
    namespace s = schematic;
    const QPointF above = along(kFeed, kApex, kGap), below = along(kFeed, kLeft, kGap);
    s::antennaConductor(p, kApex, above);
    s::antennaConductor(p, below, kLeft);
    s::antennaConductor(p, kLeft, kRight);
    s::antennaConductor(p, kRight, kApex);
    s::wire(p, {above, {kFeed.x() - 250, above.y()}});
    s::wire(p, {below, {kFeed.x() - 250, below.y()}});
    const QPointF start(kFeed.x() - 250, kFeed.y());
    s::coax(p, start, {kJointX, kFeed.y()});
    s::coax(p, {kJointX, kFeed.y()}, {kJointX, kRigY});
    s::terminal(p, {kJointX, kRigY});

    // The feed distance measured along the left side from the apex, the side along the right one.
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    const QPointF outLeft(-150, -90), outRight(150, -90);
    s::dimension(p, kApex + outLeft, kFeed + outLeft);
    s::dimension(p, kApex + outRight, kRight + outRight);
    const double reach = 1.6;
    for (const auto &[at, out] : {std::pair{kApex, outLeft}, std::pair{kFeed, outLeft}, std::pair{kApex, outRight},
                                  std::pair{kRight, outRight}})
        p.drawLine(at + 0.3 * out, at + reach * out);
    p.restore();
}

} // namespace

frmdeltaloop::frmdeltaloop() : CalculatorWindow(Kind::Live, tr("ANTENNA  DELTA -  LOOP"), {9000, 7000})
{
    QLabel *Label1 = label("Label1", tr("FREQUENZA DI LAVORO IN MHz:"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, Label1, Unit("MHz"), {0, HUGE_VAL});
    lblper = result("lblper", Unit("m"));
    reserve(lblper, {tr("IL PERIMETRO MISURA 99.999.999,99 mt.")});

    Drawing *drwdelta = drawing("drwdelta", kPicture, paintDelta);
    drwdelta->setShows(tr("Antenna delta loop"));
    constexpr int legend = 280;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    const QPointF sideMiddle = (kApex + kRight) / 2, feedMiddle = (kApex + kFeed) / 2;
    lbll = result("lbll", Unit("m"), {}, {}, drwdelta);
    drwdelta->place(lbll, QRect(int(sideMiddle.x()) + 250, int(sideMiddle.y()) - legend, 1700, legend), left);
    lblalim = result("lblalim", Unit("m"), {}, {}, drwdelta);
    drwdelta->place(lblalim, QRect(int(feedMiddle.x()) - 1950, int(feedMiddle.y()) - legend, 1700, legend), right);
    lbladatt = result("lbladatt", Unit("m"), tr("adattamento"), {}, drwdelta);
    // The section's name above it, its length below, between the line coming down and the triangle.
    const QRect sectionRoom(int(kJointX) + 150, 0, int(kFeed.x() - kJointX) - 500, legend);
    drwdelta->place(lbladatt, sectionRoom.translated(0, int(kFeed.y()) + 120));
    QLabel *Label2 = label("Label2", tr("CAVO 75 OHM"), {}, drwdelta);
    drwdelta->place(Label2, sectionRoom.translated(0, int(kFeed.y()) - 120 - legend));
    QLabel *Label3 = label("Label3", tr("CAVO 50 OHM AL RxTx"), {}, drwdelta);
    drwdelta->place(Label3, QRect(int(kJointX) + 200, int(kRigY) - legend - 40, 2600, legend), left);

    QLabel *Label5 = note("Label5", tr("NELLA FIGURA LA POLARIZZAZIONE E' VERTICALE; CON UN VERTICE DEL TRIANGOLO IN BASSO E L'ALIMENTAZIONE IN "
                                       "QUEL VERTICE DIVENTA ORIZZONTALE"));
    QLabel *Label7 = note("Label7", tr("UNA CARRUCOLA IN OGNI VERTICE LASCIA SCORRERE IL FILO, COSI' DA TROVARE IL PUNTO DI ALIMENTAZIONE MIGLIORE"));
    QLabel *Label4 = hint("Label4", tr("SEPARARE CON IL PUNTO GLI EVENTUALI DECIMALI"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({row({Label1, txtfrequenza, nullptr}), lblper, row({drwdelta, column({nullptr, Label5, Label7, nullptr})})}),
            {Label4, {cmdesci}});

    results({lblper, lbll, lblalim, lbladatt}, {txtfrequenza}, OnEdit::Hide);
    hide({lblper, lbll, lblalim});
    onChange(txtfrequenza, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmdeltaloop::recompute()
{
    const double f = read(txtfrequenza);
    if (f <= 0)
        return;
    const double perimeter = 0.97 * 306 / f;
    const QString mt = tr(" mt.");
    put(lblper, perimeter, tr("IL PERIMETRO MISURA ") + formatFixed(perimeter, 2) + mt);
    put(lbll, perimeter / 3, formatFixed(perimeter / 3, 2) + mt);
    put(lblalim, perimeter / 4, formatFixed(perimeter / 4, 2) + mt);
    // A quarter wave of 75 Ohm cable with velocity factor 0.66.
    const double matchingSection = 0.66 * (306 / f) / 4;
    put(lbladatt, matchingSection, formatFixed(matchingSection, 2) + mt);
    show({lblper, lbll, lblalim, lbladatt});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmdeltaloop)

#include "windows/antennas/frmloopquadrato.h"

#include "calc/drawing.h"
#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"
#include "windows/antennas/quadloop.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// In twips: the loop, the side measured above it, the coaxial section hanging
// from the feed point.
constexpr double kCentreX = 2700, kCentreY = 2300, kSide = 3000, kDimY = 550, kCoaxEnd = 4900;
const QSize kPicture(5400, 5200);

void paintQuad(QPainter &p)
{
    namespace s = schematic;
    const QPointF feed = quadloop::paintSquareLoop(p, {kCentreX, kCentreY}, kSide);
    s::coax(p, feed, {feed.x(), kCoaxEnd});
    s::terminal(p, {feed.x(), kCoaxEnd});
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    s::dimension(p, {kCentreX - kSide / 2, kDimY}, {kCentreX + kSide / 2, kDimY});
    for (double x : {kCentreX - kSide / 2, kCentreX + kSide / 2})
        p.drawLine(QPointF(x, kCentreY - kSide / 2 - 60), QPointF(x, kDimY - 100));
    p.restore();
}

} // namespace

frmloopquadrato::frmloopquadrato()
    : CalculatorWindow(Kind::Live, tr("LOOP QUADRO         DIMENSIONAMENTO"), {9000, 6500})
{
    QLabel *Label1 = label("Label1", tr("FREQUENZA IN MHz"));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, Label1, Unit("MHz"), {0, HUGE_VAL});

    Drawing *drwquad = drawing("drwquad", kPicture, paintQuad);
    drwquad->setShows(tr("Loop quadrato"));
    lbllato = result("lbllato", Unit("m"), {}, {}, drwquad);
    drwquad->place(lbllato, QRect(int(kCentreX) - 1000, int(kDimY) - 330, 2000, 280));
    const int feedY = int(kCentreY + kSide / 2);
    QLabel *lblbalun = label("lblbalun", tr("consigliato balun 1:1"), {}, drwquad);
    // Under the bottom side, left of the line, where neither wire nor spreader runs.
    drwquad->place(lblbalun, QRect(int(kCentreX) - 2600, feedY + 130, 2350, 280), Qt::AlignRight | Qt::AlignVCenter);
    QLabel *lblcoax = label("lblcoax", tr("adattatore coax"), {}, drwquad);
    drwquad->place(lblcoax, QRect(int(kCentreX) + 250, feedY + 500, 2300, 280), Qt::AlignLeft | Qt::AlignVCenter);

    lblperimetro = result("lblperimetro", Unit("m"));
    reserve(lblperimetro, {tr("IL PERIMETRO E' DI 99.999.999,999 mt")});
    Label2 = note("Label2", inRegionalFormat(inRegionalFormat(tr(
        "OCCORRE ADATTARE L'IMPEDENZA DI 50 OHM DEL CAVO CON QUELLA DEL PUNTO DI ALIMENTAZIONE CHE E'  CIRCA 110 - 140 OHM, "
        "UTILIZZANDO UNO SPEZZONE DI CAVO A UN QUARTO D'ONDA A 75 OHM, SE IL FATTORE DI VELOCITA' E' 0.66 LA SUA "
        "LUNGHEZZA E' PARI A METRI:"), QLatin1Char('.')), QLatin1Char('.')));
    lblout066 = result("lblout066", Unit("m"));
    Label4 = note("Label4", inRegionalFormat(tr("SE IL FATTORE DI VELOCITA'  E'  0.8 LA LUNGHEZZA E'  PARI A METRI :"), QLatin1Char('.')));
    lblout08 = result("lblout08", Unit("m"));
    Label3 = note("Label3", tr("PUO' ESSERE UTILIZZATO ANCHE UN ADATTATORE A GAMMA MATCH"));
    cmdadattatori = button("cmdadattatori", tr("ADATTATORI"));
    cmdesci = button("cmdesci", tr("E S C I"));

    // The frequency heads the column beside the loop, the results follow under it:
    // no row of its own above the drawing.
    setBody(row({drwquad, column({row({Label1, txtfrequenza, nullptr}), lblperimetro, Label2, lblout066, Label4, lblout08,
                                  Label3, nullptr})}),
            {nullptr, {cmdadattatori, cmdesci}});

    // The notes belong to the results: hidden with them until a frequency is usable.
    results({lbllato, lblperimetro, lblout066, lblout08, Label2, Label3, Label4}, {txtfrequenza}, OnEdit::Hide);
    hide({lbllato, lblperimetro, lblout066, lblout08, Label2, Label3, Label4});
    onChange(txtfrequenza, [this] { recompute(); });
    onClick(cmdadattatori, [this] {
        openCompanion(QStringLiteral("frmadattatori"), OpenMode::Modeless, QPoint(200, 200));
    });
    exitButton(cmdesci);
}

void frmloopquadrato::recompute()
{
    const double f = read(txtfrequenza);
    if (f <= 0)
        return;
    // The rounded side is what the perimeter and the sections are made from.
    const QString side = formatFixed(76.58 / f, 3);
    const double s = readBack(side);
    // The side and the perimeter made from it keep the side's three decimals,
    // whole metres included, so that the lengths read alike.
    put(lbllato, s, side + tr(" mt"));
    put(lblperimetro, 4 * s, tr("IL PERIMETRO E' DI ") + formatFixed(4 * s, 3) + tr(" mt"));
    put(lblout066, 0.66 * s, formatFixedDigits(0.66 * s, 2));
    put(lblout08, 0.8 * s, formatFixedDigits(0.8 * s, 2));
    show({lbllato, lblperimetro, lblout066, lblout08, Label2, Label3, Label4});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmloopquadrato)

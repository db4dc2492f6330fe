#include "windows/antennas/frmantennagap.h"
#include "windows/antennas/antennadimension.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/legends.h"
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

// The Slim Jim, in twips: the radiator side on the left, continuous; the side
// on the right broken by the gap at the top of the matching line; both joined
// at the top and at the base, and fed at a tap above the base; the whole
// three times the matching line, as three quarters of a wave to the quarter.
// The spacing is dimensioned above the top, where its value has room beyond
// the two sides.
const QSize kSlimJim(5800, 5200);
constexpr double kLeft = 2200, kRight = 3400, kTop = 600, kGap = 3000, kBase = 4200, kTap = 3600;
constexpr double kGapHalf = 80, kSpacingY = 400, kTapHeightX = 2500, kCoax = 3650, kCoaxEnd = 5050;

void paintSlimJim(QPainter &p)
{
    namespace s = schematic;
    namespace d = antennadimension;
    s::antennaConductor(p, {kLeft, kBase}, {kLeft, kTop});
    s::antennaConductor(p, {kLeft, kTop}, {kRight, kTop});
    s::antennaConductor(p, {kRight, kTop}, {kRight, kGap - kGapHalf});
    s::antennaConductor(p, {kRight, kGap + kGapHalf}, {kRight, kBase});
    s::antennaConductor(p, {kRight, kBase}, {kLeft, kBase});
    // The braid to the matching line, the inner conductor across it to the radiator.
    s::coax(p, {kCoax, kCoaxEnd}, {kCoax, kTap + 150});
    s::wire(p, {{kCoax - 70, kTap + 150}, {kRight, kTap + 150}});
    s::wire(p, {{kCoax, kTap + 150}, {kCoax, kTap}, {kLeft, kTap}});
    s::dot(p, {kRight, kTap + 150});
    s::dot(p, {kLeft, kTap});
    d::height(p, 1600, kTop, kBase, kLeft, kLeft);
    d::height(p, 4050, kGap, kBase, kRight, kRight);
    d::height(p, kTapHeightX, kTap, kBase, kLeft, kLeft);
    d::width(p, kSpacingY, kLeft, kRight, kTop);
}

} // namespace

frmantennagap::frmantennagap()
    : JAntennaWindow(Kind::Live,
                     tr("ANTENNA VERTICALE  TIPO GAP   CHIAMATA ANCHE \" SLIM JIM \""), {9000, 7400})
{
    QLabel *lblfrequenza = label("lblfrequenza", tr("FREQUENZA IN MHz."));
    txtfrequenza = field("txtfrequenza");
    input(txtfrequenza, lblfrequenza, Unit("MHz"), {0, HUGE_VAL});

    Drawing *drwantenna = drawing("drwantenna", kSlimJim, paintSlimJim);
    drwantenna->setShows(tr("Antenna Slim Jim"));
    const Legends legend(this, drwantenna, &frmantennagap::result);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    declareLengthLegends(legend, lblaltezza, lbllinea, (kTop + kGap) / 2, (kGap + kBase) / 2);
    lbldist = legend("lbldist", {}, {kLeft - 700, kSpacingY - 370, kRight - kLeft + 1400, 300}, Qt::AlignCenter);
    lblalim = legend("lblalim", tr("alim"), {kTapHeightX + 100, kTap + 150, kRight - kTapHeightX - 150, 300},
                     left);
    lblgap = legend("lblgap", tr("fessura"), {kRight + 150, kGap - 420, 2200, 300}, left);

    lbldiametro = result("lbldiametro", Unit::text());
    for (QLabel *length : {lblaltezza, lbllinea, lbldist, lblalim, lblgap})
        quantity(length, Unit("cm"));
    reserve(lbldiametro, diameterAdvices());
    QLabel *Label5 = note("Label5", tr("ANTENNA PER VHF SIMILE ALLA J, CON UN BASSO ANGOLO DI RADIAZIONE; "
                                       "NON RICHIEDE RADIALI NE' COLLEGAMENTO A TERRA."));
    QLabel *Label6 = note("Label6", tr("LA SPAZIATURA NON E' CRITICA. SPAZIATURA E FESSURA INTERAGISCONO E "
                                       "DETERMINANO IL PUNTO DI ALIMENTAZIONE, DA TROVARE PER TENTATIVI "
                                       "PER IL MINIMO ROS."));
    QLabel *Label1 = note("Label1", tr("COLLEGARE IL CENTRALE DEL CAVO DA 50 OHM AL RADIATORE E LA CALZA "
                                       "ALLO STUB. OCCORRE ATTORNO UNO SPAZIO LIBERO DI ALMENO 1/4 LAMBDA."));
    QLabel *Label2 = hint("Label2", tr("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"));
    cmdesci = button("cmdesci", tr("E S C I"));

    // As the J: the text above, the drawing under it.
    setBody(column({row({lblfrequenza, txtfrequenza, nullptr}), lbldiametro, Label5, Label6, Label1,
                    row({nullptr, drwantenna, nullptr}), nullptr}),
            {Label2, {cmdesci}});

    results({lblaltezza, lbllinea, lbldist, lblalim, lblgap, lbldiametro}, {txtfrequenza}, OnEdit::Recompute);
    emptyOnFault({lblaltezza, lbllinea, lbldist, lblalim, lblgap}, lbldiametro);
    onChange(txtfrequenza, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmantennagap::recompute()
{
    const double f = read(txtfrequenza);
    if (!frequencyGiven(f, {lblaltezza, lbllinea, lbldist, lblalim, lblgap}, lbldiametro))
        return;
    putLength(lblaltezza, 21800 / f, [f] { return antennadimension::centimetres(21800 / f) + tr(" cm."); });
    putLength(lbllinea, 7200 / f, [f] { return antennadimension::centimetres(7200 / f) + tr(" cm."); });
    putLength(lbldist, 650 / f, [f] { return formatFixedDigits(650 / f, 0) + tr(" cm."); });
    putLength(lblalim, 1500 / f, [f] { return formatFixedDigits(1500 / f, 0); });
    putLength(lblgap, 300 / f, [f] { return formatFixedDigits(300 / f, 0) + tr(" cm."); });
    put(lbldiametro, diameterAdvice(f, 27));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmantennagap)

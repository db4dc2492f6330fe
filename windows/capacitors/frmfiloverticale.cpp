#include "windows/capacitors/frmfiloverticale.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/narrowdimension.h"
#include "calc/numbers.h"
#include "calc/radiator.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

namespace sc = schematic;

// The wire standing on an insulator a little above the earth, its length l
// and its diameter d.
constexpr double kX = 1300, kTop = 300, kEarth = 3000, kFoot = 2600;

void paintWire(QPainter &p)
{
    p.setPen(QPen(Qt::black, 15));
    sc::earth(p, {200, kEarth}, {2600, kEarth});
    p.save();
    p.setBrush(QColor(245, 240, 225));
    p.drawRect(QRectF(kX - 70, kFoot, 140, kEarth - kFoot));  // the insulator it stands on
    p.restore();
    sc::antennaConductor(p, {kX, kTop}, {kX, kFoot});

    p.setPen(QPen(Qt::darkBlue, 15));
    sc::dimension(p, {kX + 500, kTop}, {kX + 500, kFoot});
    p.setPen(QPen(Qt::darkBlue, 8, Qt::DotLine));
    p.drawLine(QPointF(kX + 60, kTop), QPointF(kX + 600, kTop));
    p.drawLine(QPointF(kX + 60, kFoot), QPointF(kX + 600, kFoot));
    // The diameter, pointed at from both sides near the top.
    p.setPen(QPen(Qt::darkBlue, 15));
    sc::narrowDimension(p, {kX, 900}, 40, 350);
    p.setPen(Qt::darkBlue);
    sc::text(p, {kX - 650, 960}, QStringLiteral("d"), 220);
    sc::text(p, {kX + 620, (kTop + kFoot) / 2 + 80}, QStringLiteral("l"), 220);
}

const char *const kPrefix = QT_TRANSLATE_NOOP("frmfiloverticale", "LA CAPACITA' DEL CONDUTTORE E'  ");

} // namespace

frmfiloverticale::frmfiloverticale()
    : CalculatorWindow(Kind::OnDemand, tr("CAPACITA' DI UN CONDUTTORE VERTICALE"), {8000, 4500})
{
    QLabel *Label3 = note("Label3", tr("QUANDO LA DISTANZA DALLA TERRA DELL'ESTREMO INFERIORE E'  PICCOLA "
                                       "IN PROPORZIONE ALLA LUNGHEZZA DEL CONDUTTORE  "));
    QLabel *Label1 = label("Label1", tr("DIAMETRO DEL CONDUTTORE IN MILLIMETRI"));
    txtd = field("txtd");
    input(txtd, Label1, Unit("mm"), {0, HUGE_VAL});
    QLabel *Label2 = label("Label2", tr("LUNGHEZZA DEL CONDUTTORE IN METRI"));
    txtl = field("txtl");
    input(txtl, Label2, Unit("m"), {0, HUGE_VAL});
    Drawing *Picture1 = drawing("Picture1", QSize(2800, 3300), paintWire);
    Picture1->setShows(tr("Conduttore verticale sopra la terra"));
    lblc = result("lblc", Unit("pF"));
    reserve(lblc, {tr(kPrefix) + QStringLiteral("99999999999999,9 pF")});
    QPushButton *cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    QPushButton *cmdesci = button("cmdesci", tr("E S C I"));

    setBody(row({column({Label3, grid({{Label1, txtd}, {Label2, txtl}}), lblc, nullptr}), Picture1}),
            {nullptr, {cmdcalcola, cmdesci}});

    results({lblc}, {txtd, txtl});
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmfiloverticale::calculate()
{
    const double d = read(txtd), l = read(txtl) * 1000;
    if (!dataPresent({l, d}, MissingRule::NonPositive, txtd))
        return;
    // A wire no longer than its own width gives an infinite or negative
    // capacitance. Two negative values pass the check and give a negative
    // one, or, mirrored, that same too short wire.
    if (d < 0 || 2 * l <= 1.732051 * d) {
        message(invalidDataMessage(), txtd);
        return;
    }
    const double exactC = checkFinite(radiator::verticalCapacitance(l / 1000, 2 * l / (1.732051 * d)));
    const double C = roundedPattern(exactC, QStringLiteral("##0.##"));
    put(lblc, exactC, tr(kPrefix) + formatGeneral(C) + QStringLiteral(" pF"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmfiloverticale)

/*
 * Builds a live discone calculator: one frequency field drives four results written onto a drawing
 * of the disc, insulator, cone and feed line. The constructor draws the picture with paintDiscone
 * and places each result label from the same twip constants, so moving a constant moves both the
 * shape and its legend. Each edit of the frequency calls recompute. It derives every size from one
 * quarter wavelength in centimetres, q = 7500 / f, and either puts all four results or hides all
 * four.
 */
#include "windows/antennas/frmantdiscone.h"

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

// In twips: the disc on top, the cone below it with its apex under the
// disc's centre, the feed line rising through the cone to the gap.
constexpr int kX = 3500, kDiscY = 900, kDiscHalf = 1300, kApexY = 1250, kBaseY = 3600, kBaseHalf = 1560;
constexpr int kCoaxEnd = 4650;
const QSize kPicture(7000, 4800);

// The cone is drawn first, as a triangle closed by its base ellipse, and the disc ellipse over it.
// Each save/restore pair keeps one group's pen and brush from reaching the next. The dimension
// lines sit 300 twips above the disc and 280 below the base; the constructor places its legends
// against these same offsets.
void paintDiscone(QPainter &p)
{
    namespace s = schematic;
    p.save();
    p.setPen(QPen(Qt::darkGray, 30));
    p.setBrush(QColor(215, 215, 220));
    p.drawPolygon(QPolygonF({QPointF(kX, kApexY), QPointF(kX + kBaseHalf, kBaseY), QPointF(kX - kBaseHalf, kBaseY)}));
    p.drawEllipse(QPointF(kX, kBaseY), kBaseHalf, 160);
    p.setBrush(QColor(190, 190, 200));
    p.drawEllipse(QPointF(kX, kDiscY), kDiscHalf, 110);
    // The insulator between disc and cone.
    p.setBrush(QColor(245, 240, 220));
    // The rectangle runs from 60 twips under the disc centre with height 1250 - 900 - 40 = 310. It
    // ends 20 twips below the apex, so it overlaps the cone's tip.
    p.drawRect(QRectF(kX - 90, kDiscY + 60, 180, kApexY - kDiscY - 40));
    p.restore();

    p.save();
    p.setBrush(Qt::black);
    // The line ends at kApexY + 250, that is 250 twips below the apex, inside the cone.
    s::coaxCable(p, QPointF(kX, kCoaxEnd), QPointF(kX, kApexY + 250), 120, 80);
    p.restore();

    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    s::dimension(p, {kX - kDiscHalf, kDiscY - 300}, {kX + kDiscHalf, kDiscY - 300});
    s::dimension(p, {kX - kBaseHalf, kBaseY + 280}, {kX + kBaseHalf, kBaseY + 280});
    p.restore();
}

} // namespace

frmantdiscone::frmantdiscone()
    : CalculatorWindow(Kind::Live, tr("ANTENNA DISCONE"), {8000, 7000})
{
    QLabel *Label1 = label("Label1", tr("FREQUENZA IN MHz"));
    txtfrequenza = field("txtfrequenza");
    // The upper bound is HUGE_VAL, so the range sets no upper limit on the frequency.
    input(txtfrequenza, Label1, Unit("MHz"), {0, HUGE_VAL});

    Drawing *Picture1 = drawing("Picture1", kPicture, paintDiscone);
    Picture1->setShows(tr("Antenna discone"));
    constexpr int legend = 280;
    lbldisco = result("lbldisco", Unit("cm"), tr("DISCO"), {}, Picture1);
    // The legend sits above the disc's dimension line with 30 twips of clearance: its top is 900 -
    // 300 - 280 - 30 = 290.
    Picture1->place(lbldisco, QRect(kX - kDiscHalf, kDiscY - 300 - legend - 30, 2 * kDiscHalf, legend));
    lblspaziatura = result("lblspaziatura", Unit("cm"), tr("isolante"), {}, Picture1);
    Picture1->place(lblspaziatura, QRect(kX + 160, kDiscY + 130, 1500, legend - 40), Qt::AlignLeft | Qt::AlignVCenter);
    lbllato = result("lbllato", Unit("cm"), tr("LATO CONO"), {}, Picture1);
    Picture1->place(lbllato, QRect(kX + 900, (kApexY + kBaseY) / 2 - legend, 2550, legend), Qt::AlignLeft | Qt::AlignVCenter);
    lblbase = result("lblbase", Unit("cm"), tr("BASE"), {}, Picture1);
    Picture1->place(lblbase, QRect(kX - kBaseHalf, kBaseY + 330, kBaseHalf - 150, legend));  // clear of the feed line
    QLabel *Label2 = label("Label2", tr("coax"), {}, Picture1);
    Picture1->place(Label2, QRect(kX + 200, kCoaxEnd - legend - 20, 1000, legend), Qt::AlignLeft | Qt::AlignVCenter);

    QLabel *Label4 = note("Label4", tr("ANTENNA A BANDA MOLTO LARGA   MA DAL RENDIMENTO INFERIORE AL DIPOLO USATA "
                                       "TIPICAMENTE IN RICEZIONE VHF - UHF"));
    QLabel *Label5 = note("Label5", tr("PER IL MINIMO R.O.S.  AGIRE SULLA DIST. CONO DISCO O SULLA MISURA DELLA BASE"));
    QLabel *Label3 = hint("Label3", tr("USARE IL PUNTO PER SEPARARE EVENTUALI DECIMALI"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(column({row({Label1, txtfrequenza, nullptr}), row({nullptr, Picture1, nullptr}), Label4, Label5}),
            {Label3, {cmdesci}});

    // Recompute on edit lets the values follow the typing instead of being cleared.
    results({lblbase, lbllato, lbldisco, lblspaziatura}, {txtfrequenza}, OnEdit::Recompute);
    onChange(txtfrequenza, [this] { recompute(); });
    exitButton(cmdesci);
}

void frmantdiscone::recompute()
{
    const double f = read(txtfrequenza);
    double base = 0, side = 0, disc = 0, gap = 0;  // cm
    // A zero or negative frequency skips the arithmetic and falls through to hiding the results.
    bool usable = f > 0;
    if (usable) {
        // A frequency so low that the sizes are no longer numbers counts as none.
        try {
            const double q = checkFinite(7500 / f);  // cm
            // Worked case: f = 145 MHz gives q ≈ 51.7 cm, so before rounding the base is 0.84q ≈
            // 43.4, the side ≈ 51.7 and the disc 0.7q ≈ 36.2. The gap is 0.084q ≈ 4.3, the one
            // size kept to a decimal.
            base = intPartOfNearlyWhole(0.84 * q) + 1;
            side = intPartOfNearlyWhole(q) + 1;
            disc = intPartOfNearlyWhole(0.7 * q) + 1;
            gap = roundedFixed(0.084 * q, 1);
        } catch (const ArithmeticFault &) {
            usable = false;
        }
    }
    if (!usable) {
        // All four are hidden together, so no value from an earlier frequency stays on the
        // drawing.
        hide({lblbase, lbllato, lbldisco, lblspaziatura});
        return;
    }
    put(lblbase, base, formatGeneral(base) + tr(" cm"));
    put(lbllato, side, formatGeneral(side) + tr(" cm di lato"));
    put(lbldisco, disc, formatGeneral(disc) + tr(" cm"));
    put(lblspaziatura, gap, formatGeneral(gap) + tr(" cm"));
    show({lblbase, lbllato, lbldisco, lblspaziatura});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmantdiscone)

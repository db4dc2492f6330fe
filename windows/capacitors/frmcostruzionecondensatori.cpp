/*
 * Computes the capacitance of a parallel-plate capacitor from the area of one plate in square
 * centimetres, the spacing in millimetres and the relative permittivity er set by the inherited
 * dielectric frame. The constructor adds the explanatory note, the two fields, the drawing, the
 * result label and both inherited frames. It ties the result to the fields and to the dielectric
 * choice. calculate() checks the inputs, converts the spacing to centimetres and writes the
 * capacitance in picofarads.
 */
#include "windows/capacitors/frmcostruzionecondensatori.h"

#include "calc/checked.h"
#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

namespace sc = schematic;

// Two plates seen a little from above with the dielectric between them: the
// area S of one plate and the spacing t.
constexpr double kTop = 900, kGap = 520, kPlate = 70, kLeft = 800, kWidth = 2000, kDepth = 650;

void paintPlates(QPainter &p)
{
    // Every receding edge follows this offset, 650 to the right and 390 up, which gives the
    // oblique view.
    const QPointF back(kDepth, -kDepth * 0.6);
    // Each plate is drawn as its top face, its front edge kPlate thick and its right side, the
    // edge and side darker than the top.
    auto plate = [&](double y) {
        const QPolygonF top({{kLeft, y}, {kLeft + kWidth, y}, QPointF(kLeft + kWidth, y) + back, QPointF(kLeft, y) + back});
        p.save();
        p.setBrush(QColor(200, 200, 206));
        p.drawPolygon(top);
        p.setBrush(QColor(150, 150, 156));
        p.drawRect(QRectF(kLeft, y, kWidth, kPlate));
        p.drawPolygon(QPolygonF({{kLeft + kWidth, y}, QPointF(kLeft + kWidth, y) + back,
                                 QPointF(kLeft + kWidth, y + kPlate) + back, {kLeft + kWidth, y + kPlate}}));
        p.restore();
    };
    p.setPen(QPen(Qt::black, 15));
    // The order is lower plate, then dielectric, then upper plate: each later shape covers the
    // back of the earlier one, so reordering would show hidden edges.
    plate(kTop + kGap);
    // The dielectric between the plates, drawn over the lower one.
    p.save();
    p.setBrush(QColor(255, 240, 190, 200));
    // The dielectric fills from the underside of the upper plate, y 970, to the top of the lower
    // plate, y 1420.
    const double y0 = kTop + kPlate, y1 = kTop + kGap;
    p.drawRect(QRectF(kLeft, y0, kWidth, y1 - y0));
    p.drawPolygon(QPolygonF({{kLeft + kWidth, y0}, QPointF(kLeft + kWidth, y0) + back, QPointF(kLeft + kWidth, y1) + back,
                             {kLeft + kWidth, y1}}));
    p.restore();
    plate(kTop);

    // The leads, one from each plate.
    const double leadX = kLeft + kWidth + kDepth / 2;
    // The upper lead rises from halfway along the upper plate's right top edge and turns right to
    // its terminal. The lower lead drops 450 from the middle of the lower plate's front underside.
    sc::wire(p, {{leadX, kTop - kDepth * 0.3}, {leadX, 200}, {kLeft + kWidth + kDepth + 250, 200}});
    sc::terminal(p, {kLeft + kWidth + kDepth + 250, 200});
    const double bottom = kTop + kGap + kPlate;
    sc::wire(p, {{kLeft + kWidth / 2, bottom}, {kLeft + kWidth / 2, bottom + 450}});
    sc::terminal(p, {kLeft + kWidth / 2, bottom + 450});

    p.setPen(QPen(Qt::darkBlue, 15));
    // t is dimensioned from the top of the upper plate to the top of the lower one, the distance
    // kGap.
    sc::dimension(p, {kLeft - 250, kTop}, {kLeft - 250, kTop + kGap});
    p.setPen(QPen(Qt::darkBlue, 8, Qt::DotLine));
    p.drawLine(QPointF(kLeft - 350, kTop), QPointF(kLeft - 30, kTop));
    p.drawLine(QPointF(kLeft - 350, kTop + kGap), QPointF(kLeft - 30, kTop + kGap));
    p.setPen(Qt::darkBlue);
    sc::text(p, {kLeft - 560, kTop + kGap / 2 + 80}, QStringLiteral("t"), 220);
    sc::text(p, {kLeft + kWidth / 2 + 150, kTop - kDepth * 0.3 + 80}, QStringLiteral("S"), 220);
}

const char *const kPrefix =
    QT_TRANSLATE_NOOP("frmcostruzionecondensatori", "LA CAPACITA' DEL CONDENSATORE E' CIRCA : ");

} // namespace

frmcostruzionecondensatori::frmcostruzionecondensatori()
    : DielectricWindow(tr("COSTRUZIONE CONDENSATORI"), {9000, 6500},
                       Tip(tr("valore della costante dielettrica")))
{
    QLabel *Label1 = note("Label1", tr(
        "OGGI RARAMENTE CAPITA DI DOVER COSTRUIRE DA SE' UN CONDENSATORE, FISSO O VARIABILE; QUANDO SERVE, LA SUA "
        "CAPACITA' SI RICAVA DALLA SUPERFICIE DELLE ARMATURE E DALLA LORO DISTANZA."));
    QLabel *Label2 = label("Label2", tr("SUPERFICIE DELL'ARMATURA   in cmq (area di una singola piastra)"));
    txtsuperficie = field("txtsuperficie", {}, Tip(tr("in centimetri quadri")));
    input(txtsuperficie, Label2, Unit("cm²"), {0, HUGE_VAL});
    QLabel *Label3 = label("Label3", tr("DISTANZA DELLE ARMATURE, OSSIA SPESSORE DEL DIELETTRICO   in mm"));
    txtdistanza = field("txtdistanza", {}, Tip(tr("in millimetri")));
    input(txtdistanza, Label3, Unit("mm"), {0, HUGE_VAL});
    Drawing *Picture1 = drawing("Picture1", QSize(3800, 2300), paintPlates);
    Picture1->setShows(tr("Armature del condensatore"));
    lblcapacita = result(Id(QStringLiteral("lblcapacità")), Unit("pF"));
    // The reserved text puts the prefix before a value in exponent form, the widest this window
    // writes.
    reserve(lblcapacita, {tr(kPrefix) + QStringLiteral("9,999999E+30  pF")});
    QPushButton *cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    QPushButton *cmdesci = button("cmdesci", tr("E S C I"));

    // The capacitance appears under the inputs, beside the drawing: no band waits empty for it.
    setBody(column({Label1,
                    row({column({grid({{Label2, txtsuperficie}, {Label3, txtdistanza}}), lblcapacita, nullptr}),
                         Picture1}),
                    row({Frame1, Frame2, nullptr})}),
            {nullptr, {cmdcalcola, cmdesci}});

    // The fields have no clearing handler; a change of dielectric empties the result.
    results({lblcapacita}, {txtsuperficie, txtdistanza}, OnEdit::Restore);
    clearedByDielectric(lblcapacita);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmcostruzionecondensatori::calculate()
{
    const double S = read(txtsuperficie), t = read(txtdistanza);
    // The NonPositive rule decides what counts as missing; on failure the focus goes to
    // txtsuperficie.
    if (!dataPresent({S, t}, MissingRule::NonPositive, txtsuperficie))
        return;
    // Two negative values pass the check and give a positive capacitance:
    // nothing impossible is shown, so it is computed as any other.
    const double centimetres = t / 10;
    // 0.0885 is the vacuum permittivity in picofarads per centimetre, so with S in cm² and the
    // spacing in cm the result is in picofarads. For example, S = 100 cm², t = 1 mm and er = 1
    // give 0.0885·100/0.1 = 88.5 pF.
    Single C = 0.0885 * er * S / centimetres;
    // The Single value is read back once as a double and used for both the stored number and the
    // text, so the two agree.
    const double exactC = double(C.value());
    put(lblcapacita, exactC, tr(kPrefix) + formatFixedDigits(exactC, 1) + QStringLiteral("  pF"));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmcostruzionecondensatori)

/*
 * Works out a square printed spiral from its track width, gap and turns. The inner side is the
 * width the winding occupies, the outer side is three times that, and the inductance follows from
 * both. paintSpiral draws that geometry with fixed constants, and the constructor places four
 * legends over the drawing. calculate writes the computed sides and the typed width and gap into
 * those legends, and the inductance below the inputs. Editing an input clears the inductance and
 * puts the legends back.
 */
#include "windows/lcr/frmbobinepiatte.h"

#include "windows/lcr/coilformulas.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/style.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zf {

namespace {

// The drawing, in twips: three turns whose winding is as wide as the hole it
// leaves, so that the outer side is three times the inner one.
constexpr int kLeft = 1800, kTop = 700, kSide = 4200;
// The gap equals the track width (560 − 280), so the winding is 2·560 + 280 = 1400 wide on each
// side: exactly kHole.
constexpr int kTrack = 280, kPitch = 560, kTurns = 3;
constexpr int kRight = kLeft + kSide, kBottom = kTop + kSide;
constexpr int kHole = kSide / 3;  // inner side

void paintSpiral(QPainter &p)
{
    // A board colour reaching 120 beyond the outer side on every edge.
    p.fillRect(QRect(kLeft - 120, kTop - 120, kSide + 240, kSide + 240), QColor(214, 234, 206));

    QPolygonF track;
    // The track starts at the left edge, on the top track's centre line.
    track << QPointF(kLeft, kTop + kTrack / 2);
    for (int i = 0; i < kTurns; ++i) {
        // o is the distance of this turn's centre line from the outer edge: 140, 700 and 1260 for
        // the three turns.
        const double o = kTrack / 2.0 + i * kPitch;
        // Right side down, bottom leftwards, then left side up to one pitch below where the turn
        // began, so the next turn starts inside it.
        track << QPointF(kRight - o, kTop + o) << QPointF(kRight - o, kBottom - o) << QPointF(kLeft + o, kBottom - o)
              << QPointF(kLeft + o, kTop + o + kPitch);
        // The last turn ends on its left side; each earlier turn steps one pitch inward along the
        // top.
        if (i + 1 < kTurns)
            track << QPointF(kLeft + o + kPitch, kTop + o + kPitch);
    }
    // The end of the innermost turn gets a copper pad with a white hole.
    const QPointF inner = track.last();
    const QColor copper = schematic::kCopper;
    // Flat caps and mitre joins keep the track's ends and corners square.
    p.setPen(QPen(copper, kTrack, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolyline(track);
    p.setPen(Qt::NoPen);
    p.setBrush(copper);
    p.drawEllipse(inner, 200, 200);
    p.setBrush(Qt::white);
    p.drawEllipse(inner, 70, 70);
    p.setBrush(Qt::NoBrush);

    // The dimensions in navy, as on the other coil drawings.
    QPen thin(Qt::darkBlue, 12);
    QPen dashed = thin;
    dashed.setStyle(Qt::DashLine);

    // outer side, above the board
    p.setPen(thin);
    p.drawLine(kLeft, kTop - 160, kLeft, kTop - 380);
    p.drawLine(kRight, kTop - 160, kRight, kTop - 380);
    schematic::dimension(p, QPointF(kLeft, kTop - 280), QPointF(kRight, kTop - 280));

    // inner side, carried below the board
    const int holeLeft = kLeft + kHole, holeRight = kRight - kHole;
    p.setPen(dashed);
    // Dashed lines carry the hole's edges down to the inner-side dimension below the board.
    p.drawLine(holeLeft, kBottom - kHole, holeLeft, kBottom + 420);
    p.drawLine(holeRight, kBottom - kHole, holeRight, kBottom + 420);
    p.setPen(thin);
    schematic::dimension(p, QPointF(holeLeft, kBottom + 320), QPointF(holeRight, kBottom + 320));

    // track width and gap, on the outermost top track
    p.setPen(dashed);
    // Extension lines at the track's top edge, its bottom edge and the next track's top edge bound
    // the width and gap dimensions.
    for (int y : {kTop, kTop + kTrack, kTop + kPitch})
        p.drawLine(kLeft - 140, y, kLeft - 400, y);
    p.setPen(thin);
    schematic::dimension(p, QPointF(kLeft - 300, kTop), QPointF(kLeft - 300, kTop + kTrack));
    schematic::dimension(p, QPointF(kLeft - 300, kTop + kTrack), QPointF(kLeft - 300, kTop + kPitch));
}

} // namespace

frmbobinepiatte::frmbobinepiatte()
    : CalculatorWindow(Kind::OnDemand, tr("BOBINE SU CIRCUITO STAMPATO"), {10200, 6200})
{
    QLabel *promptlp = label({}, tr("LARGHEZZA PISTA in mm"));
    txtlp = field("txtlp");
    input(txtlp, promptlp, Unit("mm"), {0, HUGE_VAL});
    QLabel *promptls = label({}, tr("DISTANZA PISTE in mm"));
    txtls = field("txtls");
    input(txtls, promptls, Unit("mm"), {0, HUGE_VAL});
    QLabel *promptn = label({}, tr("NUMERO SPIRE"));
    txtn = field("txtn");
    input(txtn, promptn, Unit(), {0, HUGE_VAL});

    Drawing *drw = drawing("drwspirale", {6200, 5800}, paintSpiral);
    drw->setShows(tr("Bobina a spirale stampata"));
    Label1 = label("Label1", tr("LATO ESTERNO"), {}, drw);
    // The legends are placed with the same constants that paintSpiral uses, so they stay next to
    // their dimensions.
    drw->place(Label1, QRect(kLeft, kTop - 680, kSide, 300));
    Label2 = label("Label2", tr("LATO INTERNO"), {}, drw);
    drw->place(Label2, QRect(kLeft, kBottom + 400, kSide, 300));
    Label3 = label("Label3", tr("LARG. PISTA"), {}, drw);
    drw->place(Label3, QRect(50, kTop - 10, kLeft - 470, 300), Qt::AlignRight | Qt::AlignVCenter);
    Label4 = label("Label4", tr("DIST.PISTA"), {}, drw);
    drw->place(Label4, QRect(50, kTop + 290, kLeft - 470, 300), Qt::AlignRight | Qt::AlignVCenter);

    for (QLabel *legend : {Label1, Label2, Label3, Label4})
        quantity(legend, Unit("mm"));
    lblinduttanza = result("lblinduttanza", Unit("µH"));
    QLabel *about = note({}, tr("IMPOSTATA LA LARGHEZZA E LA DISTANZA DELLE PISTE NONCHE'  IL NR. DELLE SPIRE "
                                            "SI OTTENGONO LE DIMENSIONI DELLA BOBINA E L'INDUTTANZA APPROSSIMATIVA"));
    cmdcalcola = calculateCommand("cmdcalcola", tr("CALCOLA"));
    cmdesci = button("cmdesci", tr("E S C I"));

    setBody(row({column({grid({{promptlp, txtlp}, {promptls, txtls}, {promptn, txtn}}), lblinduttanza, about, nullptr}),
                 drw}),
            {nullptr, {cmdcalcola, cmdesci}});

    // The sides drawn belong to the inputs they came from: an edit puts the
    // legends back with the inductance.
    results({lblinduttanza}, {txtlp, txtls, txtn});
    // Edits also restore the four legends, which calculate overwrites with numbers.
    results({Label1, Label2, Label3, Label4}, {txtlp, txtls, txtn}, OnEdit::Restore);
    onClick(cmdcalcola, [this] { calculate(); });
    exitButton(cmdesci);
}

void frmbobinepiatte::calculate()
{
    const double W = read(txtlp), S = read(txtls), N = read(txtn);
    if (!dataPresent({N, S, W}, MissingRule::NonPositive, txtlp, invalidDataMessage(tr("MANCA DATO"))))
        return;
    // Two negative inputs pass the check, but no track, gap or turn count is negative.
    positive(W);
    positive(S);
    positive(N);
    // The winding's width on one side, N tracks and N − 1 gaps, is taken as the inner side: W = 1,
    // S = 1 and N = 5 give A = 9 mm and B = 27 mm.
    const double A = S * (N - 1) + W * N;  // inner side, mm
    const double B = 3 * A;                // outer side, mm
    const double inductance = coil::squareSpiralInductance(N, A, B);
    // The inductance is rounded to the decimals that decimalsForDigits gives for this value.
    const double L = roundedFixed(inductance, decimalsForDigits(inductance));

    const QString mm = tr(" mm");
    put(Label1, B, formatFixedDigits(B, 1) + mm);
    put(Label2, A, formatFixedDigits(A, 1) + mm);
    // The width and gap legends repeat the typed values.
    put(Label3, W, formatGeneral(W) + mm);
    put(Label4, S, formatGeneral(S) + mm);
    for (QLabel *l : {Label1, Label2, Label3, Label4})
        style::applyResult(l);
    put(lblinduttanza, L, tr("L'INDUTTANZA E' µHENRY ") + formatGeneral(L));
}

} // namespace zf

ZF_REGISTER_WINDOW(frmbobinepiatte)

/*
 * Shows the standard lamination sizes for reference: a drawing of an E-I lamination with dimension
 * lines lettered A to E, and beside it a table whose five columns are those letters and whose rows
 * are the thirteen entries of laminations(). One letters array names both the drawing's labels and
 * the table's headers, so column c of the table is the dimension marked by letter c on the
 * drawing. A single button closes the window.
 */
#include "windows/oldradio/frmuniel.h"
#include "windows/oldradio/laminations.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/numbers.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

namespace s = schematic;

// The lamination, in twips: six units wide and five high, as every standard size.
const double kUnit = 400;
const QSize kSize(3900, 3300);
// The outline spans x 600 to 3000 and y 600 to 2600; its dimension lines run at y 350 above, x 300
// to the left, y 2850 below and x 3300 to the right.
const QRectF kOutline(600, 600, 6 * kUnit, 5 * kUnit);
const double kTopDimension = 350, kLeftDimension = 300, kBottomDimension = 2850, kRightDimension = 3300;

void paintLamination(QPainter &p)
{
    s::eiCore(p, kOutline);
    const double left = kOutline.left(), top = kOutline.top(), right = kOutline.right(), bottom = kOutline.bottom();
    // A: the height; B: the width; C: the centre leg; D: an outer leg; E: the window.
    s::dimension(p, {kLeftDimension, top}, {kLeftDimension, bottom});
    s::dimension(p, {left, kBottomDimension}, {right, kBottomDimension});
    // C spans units 2 to 4 from the left and D the first unit; E runs from one unit below the top
    // to one unit above the bottom.
    s::dimension(p, {left + 2 * kUnit, kTopDimension}, {left + 4 * kUnit, kTopDimension});
    s::dimension(p, {left, kTopDimension}, {left + kUnit, kTopDimension});
    s::dimension(p, {kRightDimension, top + kUnit}, {kRightDimension, bottom - kUnit});
    QPen thin = p.pen();
    thin.setStyle(Qt::DotLine);
    p.save();
    p.setPen(thin);
    // Dotted extension lines join the outline to each dimension line and run 80 twips past it.
    for (double x : {left, left + kUnit, left + 2 * kUnit, left + 4 * kUnit})
        p.drawLine(QPointF(x, kTopDimension - 80), QPointF(x, top));
    for (double x : {left, right})
        p.drawLine(QPointF(x, bottom), QPointF(x, kBottomDimension + 80));
    for (double y : {top, bottom})
        p.drawLine(QPointF(kLeftDimension - 80, y), QPointF(left, y));
    for (double y : {top + kUnit, bottom - kUnit})
        p.drawLine(QPointF(right - kUnit, y), QPointF(kRightDimension + 80, y));
    p.restore();
}

} // namespace

frmuniel::frmuniel()
    : CalculatorWindow(Kind::Reference, tr("   DIMENSIONI LAMIERINI UNIFICATI  -  U N I E L"), {9000, 6500})
{
    openWhereTheSystemPlaces();  // its opener places it

    Drawing *drwlamierino = drawing("drwlamierino", kSize, paintLamination);
    drwlamierino->setShows(tr("Lamierino"));
    const char *const letters[5] = {"A", "B", "C", "D", "E"};
    // Each letter sits beside its dimension line, in the order of letters.
    const QRect where[5] = {
        QRect(0, 1450, 250, 300),
        QRect(1650, 2900, 300, 300),
        QRect(1650, 20, 300, 300),
        QRect(650, 20, 300, 300),
        QRect(3380, 1450, 300, 300),
    };
    for (int i = 0; i < 5; ++i) {
        QLabel *letter = label(Id(QStringLiteral("lbllettera(%1)").arg(i)), QString::fromLatin1(letters[i]), {},
                               drwlamierino);
        setBold(letter);
        drwlamierino->place(letter, where[i]);
    }
    QLabel *lblmisure = label("lblmisure", tr("TUTTE LE MISURE SONO IN  mm"));
    setBold(lblmisure);

    QGridLayout *cells = ruledTable("tabella");
    QWidget *table = cells->parentWidget();
    // Header cells get the button colour and are centred and bold; value cells get the base colour
    // and are right-aligned. Row 0 is the header, so the lamination at index r goes in row r + 1.
    auto addCell = [&](const QString &name, const QString &text, int r, int c) {
        QLabel *cell = label(Id(name), text, {}, table);
        cell->setAutoFillBackground(true);
        QPalette p = cell->palette();
        p.setColor(QPalette::Window, r == 0 ? p.color(QPalette::Button) : p.color(QPalette::Base));
        cell->setPalette(p);
        cell->setAlignment(r == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
        cell->setContentsMargins(12, 2, 12, 2);
        if (r == 0)
            setBold(cell);
        cells->addWidget(cell, r, c);
    };
    for (int c = 0; c < 5; ++c) {
        const QString letter = QString::fromLatin1(letters[c]);
        addCell(QStringLiteral("lbltestata(%1)").arg(c), letter, 0, c);
        for (int r = 0; r < kLaminationCount; ++r) {
            const Lamination &l = laminations()[std::size_t(r)];
            const double values[5] = {l.a, l.b, l.c, l.d, l.e};
            // Cells are named after their column's letter and their row index, as lblC(4) for the
            // C of the fifth size.
            addCell(QStringLiteral("lbl%1(%2)").arg(letter).arg(r), laminationText(values[c]), r + 1, c);
        }
        // Equal stretch gives the five columns the same width.
        cells->setColumnStretch(c, 1);
    }

    QLabel *lblpermeabilita = label("lblpermeabilita", tr("PERMEABILITA'  MAGNETICA"));
    setBold(lblpermeabilita);
    // The three permeabilities pass through formatGeneral, so they are shown in the same regional
    // format as the table.
    QLabel *lblmateriali =
        label("lblmateriali", tr("FERRITE = %1     FERROSILICIO > %2     PERMALLORY = %3")
                                .arg(formatGeneral(2000), formatGeneral(5000), formatGeneral(100000)));

    QPushButton *Command1 = button("Command1", tr("E S C I"));
    exitButton(Command1);
    setBody(column({row({column({drwlamierino, lblmisure, nullptr}), table}), lblpermeabilita, lblmateriali}),
            {nullptr, {Command1}});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmuniel)

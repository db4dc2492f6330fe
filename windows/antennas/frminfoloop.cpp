/*
 * Shows a circular magnetic loop with its coupling loop next to a note on where the loop formulas
 * come from. There is nothing to compute, and the close button is the only control.
 */
#include "windows/antennas/frminfoloop.h"
#include "windows/antennas/magneticloop.h"

#include "calc/drawing.h"
#include "calc/layout.h"
#include "calc/windowregistry.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zf {

namespace {

constexpr QSize kPicture(2600, 2900);
const QPointF kCentre(1300, 1200);
constexpr double kRadius = 1000;

void paintPicture(QPainter &p)
{
    magneticloop::paintLoop(p, magneticloop::Shape::Circle, kCentre, kRadius);
    // The coupling loop and its line run down to 150 twips above the picture's bottom edge.
    magneticloop::paintCouplingLoop(p, kCentre, kRadius, kPicture.height() - 150);
}

} // namespace

frminfoloop::frminfoloop() : CalculatorWindow(Kind::Reference, tr("Informazioni"), {6000, 3400})
{
    Drawing *Image1 = drawing("Image1", kPicture, paintPicture);
    Image1->setShows(tr("Antenna loop magnetica"));
    QLabel *Label1 = note("Label1", tr(
        "I calcoli si basano sugli articoli dedicati all'argomento pubblicati nel corso degli anni "
        "da una rivista per radioamatori."));
    Label1->setMinimumWidth(260);
    QPushButton *cdmchiudi = button("cdmchiudi", tr("Chiudi"));

    setBody(row({Image1, column({nullptr, Label1, nullptr})}), {nullptr, {cdmchiudi}});
    exitButton(cdmchiudi);
}

} // namespace zf

ZF_REGISTER_WINDOW(frminfoloop)

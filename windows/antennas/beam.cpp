/*
 * Draws a beam seen from above: a boom tube 110 twips thick, and element tubes 60 twips thick,
 * each centred on the boom and drawn with a clamp.
 */
#include "windows/antennas/beam.h"

#include "calc/schematic.h"

#include <QPainter>

namespace zf::beam {

void paintBoom(QPainter &p, double left, double right, double boomY)
{
    schematic::tube(p, {left, boomY}, {right, boomY}, 110);
}

void paintElement(QPainter &p, double x, double boomY, double length)
{
    schematic::tube(p, {x, boomY - length / 2}, {x, boomY + length / 2}, 60);
    schematic::boomClamp(p, {x, boomY});
}

} // namespace zf::beam

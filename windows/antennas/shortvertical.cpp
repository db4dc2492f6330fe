/*
 * Gives the formulas for a loaded short vertical, from electrical length to coil turns and
 * radials, and two drawing helpers its pictures share.
 */
#include "windows/antennas/shortvertical.h"

#include "calc/numbers.h"
#include "calc/schematic.h"

#include <QPainter>

#include <cmath>

namespace zf::shortvertical {

// One wavelength is 300 / mhz metres, so 360·metres·mhz/300 = 1.2·metres·mhz; for example, 5 m at
// 7 MHz is 42°.
double degrees(double metres, double mhz) { return 1.2 * metres * mhz; }

double impedance(double length, double radius) { return 60 * (std::log(2 * length / radius) - 1); }

double reactance(double impedance, double angleDegrees)
{
    return impedance / std::tan(3.14159 * angleDegrees / 180);
}

// X = 2πfL; with f in MHz the result is in µH.
double inductance(double reactance, double mhz) { return reactance / (6.283184 * mhz); }

double turnsMm(double microhenry, double length, double diameter)
{
    return std::sqrt(1010 * microhenry * (0.45 + length / diameter) / diameter);
}

// A quarter of the 300 / mhz wavelength.
double radialLength(double mhz) { return 75 / mhz; }

QString radialMetres(double mhz) { return formatFixedDigits(radialLength(mhz), 1); }

void paintHeight(QPainter &p, double x, double top, double bottom, double fromX)
{
    p.save();
    p.setPen(QPen(Qt::darkBlue, 15));
    schematic::dimension(p, {x, top}, {x, bottom});
    p.setPen(QPen(Qt::darkBlue, 10, Qt::DotLine));
    // The leaders run 80 past the dimension line on the side away from the measured points.
    const double reach = fromX < x ? 80 : -80;
    for (double y : {top, bottom})
        p.drawLine(QPointF(fromX, y), QPointF(x + reach, y));
    p.restore();
}

void paintFeed(QPainter &p, QPointF at, QPointF to)
{
    schematic::coax(p, at, to);
    schematic::terminal(p, to);
}

} // namespace zf::shortvertical

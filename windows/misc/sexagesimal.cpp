/*
 * Splits an angle's magnitude into degrees, minutes and seconds by successive flooring. For
 * example, 44.5206 gives 44, then 31.236 minutes, floored to 31, then 14.16 seconds, floored to
 * 14.
 */
#include "windows/misc/sexagesimal.h"

#include "calc/numbers.h"

#include <cmath>

namespace zf {

QString sexagesimalText(double degrees)
{
    const double magnitude = std::fabs(checkFinite(degrees));
    const double d = std::floor(magnitude);
    const double m = 60 * (magnitude - d);
    const double mm = std::floor(m);
    const double s = std::floor(60 * (m - mm));
    const QString sign = degrees < 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(qint64(d)) + QStringLiteral("°  ") + QString::number(qint64(mm)) +
           QStringLiteral("'  ") + QString::number(qint64(s)) + QLatin1Char('"');
}

} // namespace zf

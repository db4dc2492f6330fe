/*
 * Chooses part values that can be bought and the power rating a resistor needs. decade() maps a
 * series to its table of one decade of mantissas, from 1 up to below 10. nearestStandard scales
 * that table to the value's decade and the decade below, then keeps the candidate with the
 * smallest logarithmic distance. withStandardValues applies this to each part that is not a line,
 * after seriesFor has limited the series to what the part's kind is sold in. powerRating walks the
 * fixed ratings and then the 1-2-5 steps of each higher decade.
 */
#include "calc/standardparts.h"

#include <array>
#include <cmath>
#include <iterator>

namespace zf {

namespace {

// IEC 60063, one decade each; E48 is every other value of E96.
constexpr double kE6[] = {1.0, 1.5, 2.2, 3.3, 4.7, 6.8};
constexpr double kE12[] = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
constexpr double kE24[] = {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                           3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
constexpr double kE48[] = {1.00, 1.05, 1.10, 1.15, 1.21, 1.27, 1.33, 1.40, 1.47, 1.54, 1.62, 1.69,
                           1.78, 1.87, 1.96, 2.05, 2.15, 2.26, 2.37, 2.49, 2.61, 2.74, 2.87, 3.01,
                           3.16, 3.32, 3.48, 3.65, 3.83, 4.02, 4.22, 4.42, 4.64, 4.87, 5.11, 5.36,
                           5.62, 5.90, 6.19, 6.49, 6.81, 7.15, 7.50, 7.87, 8.25, 8.66, 9.09, 9.53};
constexpr double kE96[] = {1.00, 1.02, 1.05, 1.07, 1.10, 1.13, 1.15, 1.18, 1.21, 1.24, 1.27, 1.30,
                           1.33, 1.37, 1.40, 1.43, 1.47, 1.50, 1.54, 1.58, 1.62, 1.65, 1.69, 1.74,
                           1.78, 1.82, 1.87, 1.91, 1.96, 2.00, 2.05, 2.10, 2.15, 2.21, 2.26, 2.32,
                           2.37, 2.43, 2.49, 2.55, 2.61, 2.67, 2.74, 2.80, 2.87, 2.94, 3.01, 3.09,
                           3.16, 3.24, 3.32, 3.40, 3.48, 3.57, 3.65, 3.74, 3.83, 3.92, 4.02, 4.12,
                           4.22, 4.32, 4.42, 4.53, 4.64, 4.75, 4.87, 4.99, 5.11, 5.23, 5.36, 5.49,
                           5.62, 5.76, 5.90, 6.04, 6.19, 6.34, 6.49, 6.65, 6.81, 6.98, 7.15, 7.32,
                           7.50, 7.68, 7.87, 8.06, 8.25, 8.45, 8.66, 8.87, 9.09, 9.31, 9.53, 9.76};

// A half-open range over one series table, which nearestStandard walks from its end back to its
// start.
struct Decade {
    const double *begin, *end;
};

// E96 falls through the switch to the final return, so any value not matched by the four cases
// above also gets the E96 table.
Decade decade(ESeries series)
{
    switch (series) {
    case ESeries::E6: return {std::begin(kE6), std::end(kE6)};
    case ESeries::E12: return {std::begin(kE12), std::end(kE12)};
    case ESeries::E24: return {std::begin(kE24), std::end(kE24)};
    case ESeries::E48: return {std::begin(kE48), std::end(kE48)};
    case ESeries::E96: break;
    }
    return {std::begin(kE96), std::end(kE96)};
}

// Kept in ascending order, because powerRating returns the first entry that covers twice the
// power.
constexpr double kRatings[] = {0.125, 0.25, 0.5, 1, 2, 3, 5, 10, 15, 20, 25, 50, 100, 250, 500, 1000};

} // namespace

// Compares against seriesName's text without regard to case, so "e12" gives E12; spaces are not
// trimmed, so " E12" gives none.
std::optional<ESeries> parseSeries(const QString &name)
{
    for (ESeries s : {ESeries::E6, ESeries::E12, ESeries::E24, ESeries::E48, ESeries::E96})
        if (name.compare(seriesName(s), Qt::CaseInsensitive) == 0)
            return s;
    return std::nullopt;
}

QString seriesName(ESeries series)
{
    switch (series) {
    case ESeries::E6: return QStringLiteral("E6");
    case ESeries::E12: return QStringLiteral("E12");
    case ESeries::E24: return QStringLiteral("E24");
    case ESeries::E48: return QStringLiteral("E48");
    case ESeries::E96: break;
    }
    return QStringLiteral("E96");
}

// Relies on the enum's order running from coarse to fine. A capacitor asked for E96 compares
// int(E96)=4 with int(E24)=2 and gets E24; asked for E12 it keeps E12. Every kind other than coil
// and capacitor may go up to E96.
ESeries seriesFor(CircuitPart::Kind kind, ESeries wanted)
{
    const ESeries finest = kind == CircuitPart::Kind::Inductor    ? ESeries::E12
                           : kind == CircuitPart::Kind::Capacitor ? ESeries::E24
                                                                  : ESeries::E96;
    return int(wanted) > int(finest) ? finest : wanted;
}

std::optional<double> nearestStandard(double value, ESeries series)
{
    if (!std::isfinite(value) || value <= 0)
        return std::nullopt;
    const Decade values = decade(series);
    // For 4700, log10 is about 3.67, so exponent is 3 and scale is 1000; the candidates are then
    // mantissa·1000 and mantissa·100.
    const double exponent = std::floor(std::log10(value));
    const double scale = std::pow(10.0, exponent);
    // The decade's values and the next decade's first, compared by their ratio to the value.
    double best = 10 * scale, bestDistance = std::fabs(std::log(10 * scale / value));
    // Starting from 10·scale lets a value just under the next decade round up: 9.9 in E12 is a
    // ratio of 1.01 from 10 but 1.21 from 8.2, so 10 wins.
    for (const double *v = values.end; v != values.begin;) {
        --v;
        // The neighbouring value of the decade below, for a mantissa a rounding error under 1.
        for (double candidate : {*v * scale, *v * scale / 10}) {
            // The distance is |ln(ratio)|, so the boundary between 4.7 and 6.8 falls at their
            // geometric mean of about 5.65; the strict < together with the top-down walk keeps the
            // higher value on a tie.
            const double distance = std::fabs(std::log(candidate / value));
            // From the top down, so that on a boundary the higher value stays.
            if (distance < bestDistance) {
                best = candidate;
                bestDistance = distance;
            }
        }
    }
    return best;
}

Circuit withStandardValues(Circuit circuit, ESeries series)
{
    for (CircuitPart &part : circuit.parts) {
        // Lines carry no value from a series and are copied unchanged.
        if (part.kind == CircuitPart::Kind::Line)
            continue;
        // A value that is zero, negative or not finite gives none, so that part keeps its value as
        // it was.
        if (const std::optional<double> standard = nearestStandard(part.value, seriesFor(part.kind, series)))
            part.value = *standard;
    }
    return circuit;
}

std::optional<double> powerRating(double dissipated)
{
    if (!std::isfinite(dissipated) || dissipated < 0)
        return std::nullopt;
    // For 0.3 W twice the power is 0.6, and the first rating at or above that is 1. For 700 W the
    // table's largest rating of 1000 falls short of 1400, so the loop below returns 2·1000 = 2000.
    for (double rating : kRatings)
        if (rating >= 2 * dissipated)
            return rating;
    // Beyond, the 1-2-5 steps of each decade.
    for (double decade = 1000; decade < 1e15; decade *= 10)
        for (double step : {2.0, 5.0, 10.0})
            if (step * decade >= 2 * dissipated)
                return step * decade;
    // Reached only when twice the power exceeds the last step of 1e15, that is for more than 5e14
    // W.
    return std::nullopt;
}

// The three fractions are exact binary values, so the == tests match the table entries. Any other
// rating prints with up to six significant digits: 2000 gives "2000", 1e7 gives "1e+07".
QString ratingText(double rating)
{
    if (rating == 0.125)
        return QStringLiteral("1/8");
    if (rating == 0.25)
        return QStringLiteral("1/4");
    if (rating == 0.5)
        return QStringLiteral("1/2");
    return QString::number(rating, 'g', 6);
}

} // namespace zf

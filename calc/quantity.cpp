/*
 * Turns a unit symbol into its SI symbol and scale. It first tries the whole symbol as a known
 * unit, then each prefix in table order followed by a known unit, and the first match wins.
 * Symbols that match neither keep a factor of 1 and themselves as the SI symbol. inFittingUnit
 * uses these factors to restate a quantity in a unit where it reads at least 1.
 */
#include "calc/quantity.h"

#include <cmath>

namespace zf {

namespace {

struct Prefix {
    const char16_t *symbol;
    double factor;
};
// "u" is the micro of texts written without µ.
const Prefix kPrefixes[] = {{u"p", 1e-12}, {u"n", 1e-9}, {u"µ", 1e-6}, {u"u", 1e-6}, {u"m", 1e-3}, {u"c", 1e-2},
                            {u"d", 1e-1},  {u"k", 1e3},  {u"M", 1e6},  {u"G", 1e9},  {u"T", 1e12}};

// Units that take a prefix, each with the power its prefix is raised to.
struct Base {
    const char16_t *symbol;
    int power;
};
// The power lets area and volume square or cube their prefix.
const Base kBases[] = {{u"Hz", 1}, {u"H", 1}, {u"F", 1}, {u"Ω", 1}, {u"V", 1}, {u"A", 1}, {u"W", 1},
                       {u"m", 1},  {u"m²", 2}, {u"m³", 3}, {u"s", 1}, {u"S", 1}, {u"g", 1}, {u"J", 1},
                       {u"T", 1},  {u"Wb", 1}, {u"Ω·m", 1}, {u"V/m", 1}, {u"A/m", 1}, {u"H/m", 1}, {u"F/m", 1},
                       {u"Ω/m", 1}, {u"VA", 1}};

bool isBase(const QString &symbol, int *power)
{
    for (const Base &b : kBases)
        if (symbol == QString::fromUtf16(b.symbol)) {
            *power = b.power;
            return true;
        }
    return false;
}

} // namespace

Unit::Unit(const char *symbol) : Unit(QString::fromUtf8(symbol)) {}

Unit::Unit(const QString &symbol) : m_symbol(symbol), m_siSymbol(symbol)
{
    int power = 1;
    // The whole symbol is tried first, so "m" is the metre and "T" the tesla rather than a prefix;
    // "mm", though, is milli plus metre.
    if (isBase(symbol, &power))
        return;
    for (const Prefix &p : kPrefixes) {
        const QString prefix = QString::fromUtf16(p.symbol);
        // The length check stops a bare prefix from matching an empty rest.
        if (symbol.size() > prefix.size() && symbol.startsWith(prefix) && isBase(symbol.mid(prefix.size()), &power)) {
            m_siSymbol = symbol.mid(prefix.size());
            // For "mm²" the factor is (1e-3)² = 1e-6 and the SI symbol is "m²".
            m_siFactor = std::pow(p.factor, power);
            return;
        }
    }
}

Unit Unit::text()
{
    Unit u;
    u.m_text = true;
    return u;
}

Quantity inFittingUnit(const Quantity &q, std::initializer_list<const char *> units)
{
    Quantity fitted = q;
    for (const char *symbol : units) {
        const Unit unit(symbol);
        // Each candidate converts from q itself: 0.0005 A reads 0.0005 in "A", 0.5 in "mA" and 500
        // in "µA". An empty list returns q unchanged.
        fitted = {q.value * q.unit.siFactor() / unit.siFactor(), unit};
        if (std::fabs(fitted.value) >= 1)
            break;
    }
    return fitted;
}

Unit Unit::count(const QString &symbol)
{
    Unit u(symbol);
    // The symbol is still parsed, so a count keeps any SI scale its symbol has.
    u.m_count = true;
    return u;
}

} // namespace zf

#pragma once

// Quantities: what a field holds and what a result shows, as a number with a
// unit, so that a calculation can be run, checked and varied without reading
// the texts on screen.

#include <QString>

#include <initializer_list>
#include <limits>

namespace zf {

// A unit as a window shows it, in the window's own scale ("MHz", "µH", "pF",
// "dBm", "Ω"), and how it scales to the SI unit of its kind ("µH" is 1e-6 H),
// for plots and checks. A pure number has no symbol; a result that is a text
// (a part's name, a warning) has no value at all.
class Unit
{
public:
    Unit() = default;  // a pure number
    // The symbol, UTF-8 ("µH", "Ω", "mm²"); any symbol is taken, and those made
    // of an SI prefix and a known unit know their SI scale.
    explicit Unit(const char *symbol);
    explicit Unit(const QString &symbol);
    static Unit text();
    // A whole number of things (turns, valves, parts): shown without decimals
    // by design, so the digits check leaves it alone.
    static Unit count(const QString &symbol = {});

    const QString &symbol() const { return m_symbol; }
    bool isText() const { return m_text; }
    bool isNumber() const { return !m_text; }
    bool isCount() const { return m_count; }
    // A value in this unit times the factor is the value in `siSymbol()`; 1
    // and the symbol itself where the unit has no known SI scale.
    double siFactor() const { return m_siFactor; }
    const QString &siSymbol() const { return m_siSymbol; }

    bool operator==(const Unit &other) const
    {
        return m_symbol == other.m_symbol && m_text == other.m_text && m_count == other.m_count;
    }
    bool operator!=(const Unit &other) const { return !(*this == other); }

private:
    QString m_symbol;
    QString m_siSymbol;
    double m_siFactor = 1;
    bool m_text = false;
    bool m_count = false;
};

// The range of values a field is meant for: the window's useful range.
struct Range {
    double from = -std::numeric_limits<double>::infinity();
    double to = std::numeric_limits<double>::infinity();
    bool contains(double x) const { return x >= from && x <= to; }
    bool isBounded() const { return from > -std::numeric_limits<double>::infinity() || to < std::numeric_limits<double>::infinity(); }
};

struct Quantity {
    double value = 0;
    Unit unit;
};

// `q` in the first of `units` (of its family, the largest first: "A", "mA",
// "µA") in which it reads at least 1, or else in the last: 0,0005 A is 500 µA.
Quantity inFittingUnit(const Quantity &q, std::initializer_list<const char *> units);

} // namespace zf

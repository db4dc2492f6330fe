#pragma once

#include "calc/numbers.h"

#include <cmath>
#include <limits>

namespace zf {

// A 16-bit integer as the windows store one: made from a double with halves to
// even, and every sum, difference, product or quotient checked, so that a
// value out of range is a fault instead of a silent wrap.
class Int16
{
public:
    Int16() = default;
    Int16(double x) : m_value(toInt16(x)) {}
    operator qint16() const { return m_value; }
    qint16 value() const { return m_value; }

    friend Int16 operator+(Int16 a, Int16 b) { return of(int(a.m_value) + int(b.m_value)); }
    friend Int16 operator-(Int16 a, Int16 b) { return of(int(a.m_value) - int(b.m_value)); }
    friend Int16 operator*(Int16 a, Int16 b) { return of(int(a.m_value) * int(b.m_value)); }
    friend Int16 operator/(Int16 a, Int16 b)  // integer division, as the windows' `\` does
    {
        if (b.m_value == 0)
            throw ArithmeticFault{};
        return of(int(a.m_value) / int(b.m_value));
    }
    Int16 &operator+=(Int16 b) { return *this = *this + b; }
    Int16 &operator-=(Int16 b) { return *this = *this - b; }
    Int16 &operator*=(Int16 b) { return *this = *this * b; }

private:
    static Int16 of(int x)
    {
        if (x < std::numeric_limits<qint16>::min() || x > std::numeric_limits<qint16>::max())
            throw ArithmeticFault{};
        Int16 r;
        r.m_value = qint16(x);
        return r;
    }
    qint16 m_value = 0;
};

// A single-precision value: stored rounded to float, and every operation
// checked, so that a result beyond the float range is a fault, not infinity.
class Single
{
public:
    Single() = default;
    Single(double x) : m_value(toSingle(x)) {}
    operator float() const { return m_value; }
    float value() const { return m_value; }

    friend Single operator+(Single a, Single b) { return Single(double(a.m_value + b.m_value)); }
    friend Single operator-(Single a, Single b) { return Single(double(a.m_value - b.m_value)); }
    friend Single operator*(Single a, Single b) { return Single(double(a.m_value * b.m_value)); }
    friend Single operator/(Single a, Single b)
    {
        if (b.m_value == 0)
            throw ArithmeticFault{};
        return Single(double(a.m_value / b.m_value));
    }

private:
    float m_value = 0;
};

} // namespace zf

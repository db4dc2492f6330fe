#pragma once

// Standard parts: the nearest value of a preferred-number series (IEC 60063)
// that can be bought, and the next power rating of a resistor.

#include "calc/circuit.h"

#include <QString>

#include <optional>

namespace zf {

enum class ESeries { E6, E12, E24, E48, E96 };

// "E12" (or "e12") and the like; none for any other text.
std::optional<ESeries> parseSeries(const QString &name);
QString seriesName(ESeries series);

// The series a part of this kind is sold in, the finest being E96 for
// resistors, E24 for capacitors and E12 for coils: the series asked for, or
// the finest of its kind where that one is finer than its kind is made in.
ESeries seriesFor(CircuitPart::Kind kind, ESeries wanted);

// The value of `series` nearest to `value` (> 0) on a logarithmic scale, the
// neighbouring decades included: between two values the boundary is their
// geometric mean, and a value on it goes to the higher one. None for a value
// that is not finite and positive.
std::optional<double> nearestStandard(double value, ESeries series);

// The circuit with each resistor, coil and capacitor replaced by the nearest
// value of the series its kind is sold in; lines stay as they are.
Circuit withStandardValues(Circuit circuit, ESeries series);

// The smallest standard power rating (1/8, 1/4, 1/2, 1, 2, 3, 5, 10 W, on to
// 1 kW, then 2, 5, 10 kW ...) not below twice `dissipated` (W): a resistor
// run at half its rating. None for a power that is not finite and
// non-negative, or beyond any rating.
std::optional<double> powerRating(double dissipated);
// A rating as it is written on a part: "1/8", "1/4", "1/2", "1", "2", ... (W).
QString ratingText(double rating);

} // namespace zf

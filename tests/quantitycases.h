#pragma once

// A table of results of real windows, each run without its display from the
// inputs given, against a value worked out independently (a handbook
// relation) with the unit its text shows.

#include "calc/evaluation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zf::testwindows {

struct QuantityCase {
    const char *form;
    std::vector<std::pair<const char *, const char *>> inputs;
    const char *result;
    const char *unit;
    double expected;
    double tolerance;  // absolute, in `unit`: the window's own rounding or constants
};

inline void expectQuantities(const std::vector<QuantityCase> &cases)
{
    for (const QuantityCase &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.result);
        Evaluator window(QString::fromUtf8(c.form));
        ASSERT_TRUE(window.error().isEmpty()) << window.error().toStdString();
        for (const auto &[input, value] : c.inputs)
            ASSERT_TRUE(window.set(QString::fromLatin1(input), QString::fromLatin1(value)).isEmpty()) << input;
        const Evaluation evaluation = window.evaluate();
        const EvaluatedResult *found = nullptr;
        for (const EvaluatedResult &r : evaluation.results)
            if (r.name == QLatin1String(c.result))
                found = &r;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->unit.symbol(), QString::fromUtf8(c.unit));
        ASSERT_TRUE(found->value.has_value());
        EXPECT_NEAR(*found->value, c.expected, c.tolerance);
    }
}

} // namespace zf::testwindows

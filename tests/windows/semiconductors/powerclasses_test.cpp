#include "windows/semiconductors/powerclasses.h"

#include <gtest/gtest.h>

namespace zf {
namespace {

struct Lookup {
    const char *table;
    double W;
    bool found;
    double R, Cx;
};

const std::vector<PowerClass> &tableNamed(const std::string &name)
{
    if (name == "oscillator")
        return oscillatorClasses();
    if (name == "linear")
        return linearClasses();
    return finalClasses();
}

TEST(PowerClasses, LookUpByPower)
{
    const Lookup cases[] = {
        // Inside a class and on both its ends.
        {"oscillator", 1, true, 40, 100},
        {"oscillator", 0.4, true, 50, 60},
        {"oscillator", 0.5, true, 50, 60},
        {"oscillator", 3, true, 20, 200},
        {"oscillator", 2.5, true, 30, 150},
        // Between two classes: the class above.
        {"oscillator", 0.505, true, 40, 100},
        {"oscillator", 2.505, true, 20, 200},
        // Outside the table.
        {"oscillator", 0.39, false, 0, 0},
        {"oscillator", 3.01, false, 0, 0},
        {"linear", 65, true, 1.3, 1000},
        {"linear", 55.05, true, 1.3, 1000},
        // 37.5 ends one class and starts the next: the row nearer the top wins.
        {"linear", 37.5, true, 1.6, 850},
        {"linear", 37.55, true, 1.6, 850},
        {"linear", 3.55, true, 15, 250},
        {"linear", 2.5, true, 20, 200},
        {"linear", 3.5, true, 20, 200},
        {"linear", 2.49, false, 0, 0},
        {"linear", 65.01, false, 0, 0},
        {"final", 100, true, 0, 900},
        {"final", 90.5, true, 0, 900},
        {"final", 37.5, true, 0, 450},
        {"final", 3.55, true, 0, 100},
        {"final", 3, true, 0, 80},
        {"final", 2.99, false, 0, 0},
        {"final", 100.5, false, 0, 0},
    };
    for (const Lookup &c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.W));
        const std::optional<PowerClass> found = powerClassOf(tableNamed(c.table), c.W);
        ASSERT_EQ(found.has_value(), c.found);
        if (c.found) {
            EXPECT_EQ(found->R, c.R);
            EXPECT_EQ(found->Cx, c.Cx);
        }
    }
}

// The tables as printed: every class starts at or above where the one below
// it ends, from the highest power down, so no power is counted twice by mistake.
TEST(PowerClasses, RowsRunFromTheTopDown)
{
    for (const auto *table : {&oscillatorClasses(), &linearClasses(), &finalClasses()}) {
        for (std::size_t i = 0; i < table->size(); ++i) {
            EXPECT_LT((*table)[i].from, (*table)[i].to);
            if (i + 1 < table->size())
                EXPECT_GE((*table)[i].from, (*table)[i + 1].to);
        }
    }
    EXPECT_EQ(oscillatorClasses().size(), 4u);
    EXPECT_EQ(linearClasses().size(), 17u);
    EXPECT_EQ(finalClasses().size(), 21u);
}

} // namespace
} // namespace zf

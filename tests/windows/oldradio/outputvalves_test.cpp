#include "windows/oldradio/outputvalves.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zf {
namespace {

// The valve sheet as printed: name, anode load, power; the 6AQ5 is the EL 90
// under its American name and takes its data (valve data books: 5 kohm, 4.5 W).
struct Printed {
    const char *name;
    int ra;
    double p;
};
const Printed kSheet[kOutputValveCount] = {
    {" AL 1", 7000, 3.1},    {" AL 4", 7000, 4.5},   {" ECL 80", 11000, 1}, {" ECL 82", 3800, 3.3},
    {" ECL 86", 5600, 4},    {" EL 3", 7000, 4.5},   {" EL 34", 2500, 12},  {" EL 41", 7000, 3.9},
    {" EL 42", 9000, 2.5},   {" EL 84", 5200, 5},    {" EL 85", 2400, 5},   {" EL 86", 2400, 5.6},
    {" EL 90", 5000, 4.5},   {" EL 95", 10000, 3},   {" UCL 82", 3800, 3},  {" UL 41", 3000, 4},
    {" UL 48", 2400, 5.6},   {" 1A5", 25000, 0.115}, {" 1Q5", 8000, 0.27},  {" 6F6", 7000, 4.5},
    {" 6K6", 7800, 3},       {" 6L6", 5000, 6.5},    {" 6V6", 5000, 4.5},   {" 6AQ5", 5000, 4.5},
};

TEST(OutputValves, MatchTheSheetInItsOrder)
{
    for (int i = 0; i < kOutputValveCount; ++i) {
        const OutputValve &v = outputValves()[std::size_t(i)];
        SCOPED_TRACE(kSheet[i].name);
        EXPECT_STREQ(v.name, kSheet[i].name);
        EXPECT_EQ(v.anodeLoad, kSheet[i].ra);
        EXPECT_DOUBLE_EQ(v.power, kSheet[i].p);
        // Anode loads are stored as 16-bit integers by the window.
        EXPECT_LE(v.anodeLoad, 32767);
    }
}

TEST(OutputValves, LookUpIsExact)
{
    std::set<std::string> names;
    for (const OutputValve &v : outputValves())
        names.insert(v.name);
    EXPECT_EQ(names.size(), std::size_t(kOutputValveCount));

    ASSERT_NE(outputValve(QStringLiteral(" EL 84")), nullptr);
    EXPECT_EQ(outputValve(QStringLiteral(" EL 84"))->anodeLoad, 5200);
    for (const char *other : {"EL 84", " el 84", " EL 84 ", " EL", "", " 6AQ"})
        EXPECT_EQ(outputValve(QString::fromLatin1(other)), nullptr) << other;
}

} // namespace
} // namespace zf

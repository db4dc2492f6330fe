/*
 * Checks the lamination table against the printed sheet, column by column, and against the fixed
 * ratios of its five dimensions to A.
 */
#include "windows/oldradio/laminations.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace zf {
namespace {

// The five columns of the lamination sheet as printed, letter first.
const char *const kColumns[5] = {
    "  A         30  35  40  45  50 55 62,5 70 80 90 100 112,5 125 ",
    "  B         36 42 48 54 60 66 75 84 96 108 120 135 150 ",
    "   C        12 14 16 18 20 22 25 28 32 36 40 45 50 ",
    "   D             6      7      8      9    10  11 12,5 14 16 18 20 22,5 25 ",
    "  E            18  21 24 27 30 33 37,5 42 48 54 60 67,5 75 ",
};

// Maps column 0 to 4 onto a to e in the printed order. The index must stay in 0 to 4.
double column(const Lamination &l, int c)
{
    const double values[5] = {l.a, l.b, l.c, l.d, l.e};
    return values[c];
}

TEST(Laminations, MatchThePrintedColumns)
{
    for (int c = 0; c < 5; ++c) {
        const QStringList words = QString::fromLatin1(kColumns[c]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The first word of each column is its letter, so there is one word more than there are
        // laminations.
        ASSERT_EQ(words.size(), kLaminationCount + 1) << kColumns[c];
        for (int r = 0; r < kLaminationCount; ++r)
            EXPECT_EQ(laminationText(column(laminations()[std::size_t(r)], c)), words[r + 1])
                << "column " << c << " size " << r + 1;
    }
}

TEST(Laminations, KeepTheStandardProportions)
{
    for (const Lamination &l : laminations()) {
        SCOPED_TRACE(l.a);
        // For example, A 30 gives B 36, C 12, D 6 and E 18, the first entries of the printed
        // columns.
        EXPECT_DOUBLE_EQ(l.b, 1.2 * l.a);
        EXPECT_DOUBLE_EQ(l.c, 0.4 * l.a);
        EXPECT_DOUBLE_EQ(l.d, 0.2 * l.a);
        EXPECT_DOUBLE_EQ(l.e, 0.6 * l.a);
    }
}

} // namespace
} // namespace zf

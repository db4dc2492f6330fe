#include "calc/calculatorwindow.h"
#include "calc/drawing.h"
#include "calc/schematic.h"
#include "calc/windowregistry.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zf {
namespace {

// The step-up ratio (1 + ln(2S/d1) / ln(2S/d2))² is that of a folded dipole
// fed in its thin tube d1 (4.9 for a thin upper arm; fed in the thick one the
// same tubes give 3.3): the front view puts the feed point in the upper arm,
// d1, and leaves the lower arm d2 whole.
TEST(FoldedDipoleDrawing, FedInTheThinUpperArm)
{
    CalculatorWindow *window = openWindow(QStringLiteral("frmdipoloripiegato"), OpenMode::Modeless);
    ASSERT_NE(window, nullptr);
    auto *front = window->findChild<Drawing *>(QStringLiteral("drwripiegato"));
    ASSERT_NE(front, nullptr);
    const QImage image = front->grab().toImage();
    // The drawing's twips: 7600 × 2400; the arms at 800 and 1100, the feed in the middle.
    const auto at = [&](double x, double y) {
        return image.pixelColor(int(x * image.width() / 7600), int(y * image.height() / 2400));
    };
    const double feed = (900 + 6700) / 2.0, upper = 800, lower = 1100;
    const QColor terminals(225, 225, 225);
    EXPECT_EQ(at(feed, upper), terminals);
    EXPECT_EQ(at(feed - 1500, upper), schematic::kCopper);
    EXPECT_EQ(at(feed - 250, lower), schematic::kCopper);
    EXPECT_EQ(at(feed + 250, lower), schematic::kCopper);
    window->close();
}

} // namespace
} // namespace zf

// The yardstick of the start-up benchmark: a bare Qt program that shows one
// label. It reports its first paint and its resident memory as zefirante-bench's
// own start-up child does, so that both are measured the same way.
#include "bench/firstpaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("ZEFIRANTE"));
    label.resize(671, 413);
    label.show();
    return zf::bench::reportFirstPaint(app, &label);
}

// The yardstick of the start-up benchmark: a bare Qt program that shows one
// label. It reports its first paint and its resident memory as zefirante-bench's
// own start-up child does, so that both are measured the same way; with
// --stay it only shows the label, for the measure to the window's map.
#include "bench/firstpaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("ZEFIRANTE"));
    label.resize(671, 413);
    label.show();
    if (app.arguments().contains(QStringLiteral("--stay")))
        return app.exec();
    return zf::bench::reportFirstPaint(app, &label);
}

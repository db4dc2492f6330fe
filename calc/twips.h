#pragma once

#include <QPoint>
#include <QSize>

namespace zf {

// Twips (1/1440 inch) to pixels and back, through the screen's logical DPI.
double pixelsPerTwip();
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);
QSize twipsToPixels(QSize twips);
QPoint twipsToPixels(QPoint twips);

} // namespace zf

/*
 * Converts twips to whole pixels and back through the primary screen's logical DPI, rounded to the
 * nearest.
 */
#include "calc/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace zf {

double pixelsPerTwip()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen 96 DPI is assumed: then 1440 twips give 96 pixels.
    return (screen ? screen->logicalDotsPerInchX() : 96.0) / 1440.0;
}

int twipsToPixels(int twips) { return int(std::lround(twips * pixelsPerTwip())); }

int pixelsToTwips(int pixels) { return int(std::lround(pixels / pixelsPerTwip())); }

QSize twipsToPixels(QSize twips) { return {twipsToPixels(twips.width()), twipsToPixels(twips.height())}; }

QPoint twipsToPixels(QPoint twips) { return {twipsToPixels(twips.x()), twipsToPixels(twips.y())}; }

} // namespace zf

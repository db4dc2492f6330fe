#pragma once

#include "calc/declarations.h"

#include <QCoreApplication>
#include <QPointF>
#include <QString>

class QPainter;

namespace zf::wiredipole {

// A text of the half-wave dipole windows, kept untranslated and translated
// where it is shown, after the language has been chosen.
struct Text {
    const char *source;
    QString translated() const { return QCoreApplication::translate("wiredipole", source); }
    operator QString() const { return translated(); }
    operator Caption() const { return translated(); }
};
// Their frequency prompt and notes.
inline constexpr Text kFrequencyPrompt{QT_TRANSLATE_NOOP("wiredipole", "FREQUENZA DI CENTRO BANDA IN MHz  :")};
inline constexpr Text kFrequencyRange{QT_TRANSLATE_NOOP("wiredipole", " FREQUENZE AMMISSIBILI : da 0,1 a 500 MHz")};
inline constexpr Text kDecimalsHint{
    QT_TRANSLATE_NOOP("wiredipole", "separare i decimali con il punto del tastierino numerico")};

// A horizontal wire from `left` to `right` (the ends of its arms, at one
// height), with an egg insulator and a rope to a pole at each end, the poles
// standing on `groundY`, split at `feedX` by the insulator of the feed point.
// Returns where the feed line leaves.
QPointF paintWire(QPainter &p, QPointF left, QPointF right, double feedX, double groundY);

// The ground under the antenna: a line along `groundY`, `width` long.
void paintGround(QPainter &p, double groundY, double width);

// A support (a pole or a mast) standing from `top` down to `foot`.
void paintSupport(QPainter &p, QPointF top, QPointF foot);

// A dimension of a length along `y`, with the thin lines down (or up) to the
// points it measures at heights `fromY` and `toY`.
void paintLength(QPainter &p, double left, double right, double y, double fromY, double toY);

} // namespace zf::wiredipole

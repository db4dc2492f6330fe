#pragma once

#include <QPointF>

class QPainter;

namespace zf::quadloop {

// A square quad loop seen from the front: the wire on the tips of two crossed
// spreaders (drawn as an X from the centre to the corners), `side` twips a
// side around `centre`; when `broken` the wire is cut at the middle of its
// bottom side by the feed insulator and the point below it where the line
// leaves is returned, otherwise the middle of the bottom side.
QPointF paintSquareLoop(QPainter &p, QPointF centre, double side, bool broken = true);

} // namespace zf::quadloop

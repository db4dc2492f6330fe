#pragma once

#include <QPointF>
#include <QRectF>

class QPainter;

namespace zf {

// Where the leads of a drawn iron-core component end.
struct IronCoreLeads {
    QPointF primaryTop, primaryBottom;      // on the left
    QPointF secondaryTop, secondaryBottom;  // on the right
};

// A transformer or choke on an E-I core seen from the front, filling `outline`
// with room for its leads either side. A transformer has its primary wound
// over the upper half of the centre leg and its secondary over the lower half,
// the primary led out on the left and the secondary on the right; a choke
// (no secondary) fills the windows with one winding and has an air gap of
// `gap` twips between the E and the I.
IronCoreLeads paintIronCore(QPainter &p, const QRectF &outline, bool secondary, double gap = 0);

} // namespace zf

/*
 * Draws an E-I core with its windings and wire leads, and returns where the leads end so that
 * callers can wire other parts to them. The core is inset from the outline to leave room for leads
 * on both sides. Both the windings and the lead positions are placed from the windows that the
 * core drawing returns.
 */
#include "windows/oldradio/ironcore.h"

#include "calc/schematic.h"

#include <QPainter>

namespace zf {

namespace s = schematic;

IronCoreLeads paintIronCore(QPainter &p, const QRectF &outline, bool secondary, double gap)
{
    const double leadRoom = 700;
    // 700 twips of lead room on each side: a 4800-wide outline leaves a core 3400 wide.
    const QRectF core = outline.adjusted(leadRoom, 0, -leadRoom, 0);
    const s::CoreWindows windows = s::eiCore(p, core, gap);
    const double wire = windows.left.width() / 5;
    IronCoreLeads leads;
    // Returns the band of a window between fractions from and to of its height, inset by 20 twips
    // on every side.
    auto section = [&](const QRectF &window, double from, double to) {
        return QRectF(window.left() + 20, window.top() + from * window.height() + 20, window.width() - 40,
                      (to - from) * window.height() - 40);
    };
    p.save();
    p.setPen(QPen(s::kCopper, 20));
    if (secondary) {
        for (const QRectF &w : {windows.left, windows.right}) {
            // The primary's upper half is drawn with finer wire than the secondary's lower half.
            s::windingSection(p, section(w, 0, 0.5), 4, wire * 0.8);
            s::windingSection(p, section(w, 0.5, 1), 2, wire * 1.5);
        }
    } else {
        for (const QRectF &w : {windows.left, windows.right})
            s::windingSection(p, section(w, 0, 1), 4, wire);
    }
    p.restore();

    // The leads leave the windings through the windows' outer sides.
    const double left = outline.left() + 150, right = outline.right() - 150;
    const double h = windows.left.height();
    // Primary leads sit at 12 % and 38 % of the window height for a transformer, or at 12 % and 88
    // % for a choke; the secondary's sit at 62 % and 88 %.
    const double pa = windows.left.top() + 0.12 * h, pb = windows.left.top() + (secondary ? 0.38 : 0.88) * h;
    const double sa = windows.left.top() + 0.62 * h, sb = windows.left.top() + 0.88 * h;
    const double inL = windows.left.left() + 60, inR = windows.right.right() - 60;
    p.save();
    p.setPen(QPen(s::kCopper, 25));
    s::wire(p, {{inL, pa}, {left, pa}});
    s::wire(p, {{inL, pb}, {left, pb}});
    if (secondary) {
        s::wire(p, {{inR, sa}, {right, sa}});
        s::wire(p, {{inR, sb}, {right, sb}});
    }
    p.restore();
    s::terminal(p, {left, pa});
    s::terminal(p, {left, pb});
    leads.primaryTop = {left, pa};
    leads.primaryBottom = {left, pb};
    // For a choke the secondary lead points stay default-constructed.
    if (secondary) {
        s::terminal(p, {right, sa});
        s::terminal(p, {right, sb});
        leads.secondaryTop = {right, sa};
        leads.secondaryBottom = {right, sb};
    }
    return leads;
}

} // namespace zf

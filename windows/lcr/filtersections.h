#pragma once

#include "calc/drawing.h"

#include <QRect>
#include <QSize>

#include <functional>

class QPainter;

namespace zf {

// A filter section as a ladder between an input and an output: in the pi form
// a series arm between two shunt arms, in the T form a shunt arm between two
// series arms. Each arm is a capacitor, a coil, or both in series or in parallel.
namespace ladder {

enum class Form { Pi, T };
enum class Arm { Capacitor, Coil, SeriesLC, ParallelLC };
enum class Element { Capacitor, Coil };
enum class Place { Series, Shunt };

struct Section {
    Form form;
    Arm series, shunt;
    // Twips added between the pi form's shunt arms (in the T form, half on
    // each series arm), for values too long for the usual room.
    int widening = 0;
};

// Every section is drawn on this area, in twips, a widened one on a wider one.
inline constexpr QSize kSize(7000, 3300);
inline QSize sizeOf(const Section &section) { return kSize + QSize(section.widening, 0); }

void paint(QPainter &p, const Section &section);
// The element letters "L" and "C" beside each element, for a picture without values.
void paintLetters(QPainter &p, const Section &section);

// Where the legend of an element goes, with its alignment: `index` 0 is the
// arm at the input end (pi shunt arms, T series arms), 1 the one at the output.
struct Legend {
    QRect rect;
    Qt::Alignment alignment;
};
Legend legend(const Section &section, Place place, int index, Element element);
// Below the input and the output terminal.
Legend endLegend(bool output);
Legend endLegend(const Section &section, bool output);
// Puts a label on a section's drawing at a legend's place.
QLabel *place(Drawing *drawing, QLabel *label, const Legend &at);

} // namespace ladder


} // namespace zf

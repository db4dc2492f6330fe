#pragma once

// A sweep: one input of a calculator varied from a value to another, the
// other inputs as they are, and at each point the value of each chosen result
// (in its unit), or why there is none: the window's message where it refuses
// the point. The plot window and `zefirante calc --sweep` tabulate it alike.

#include "calc/evaluation.h"
#include "calc/quantity.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zf {

struct SweepRange {
    QString input;  // a field's object name
    double from = 0;
    double to = 0;
    int points = 101;
    bool logarithmic = false;
};

// The input's values: evenly spaced from `from` to `to`, both ends included,
// or evenly spaced in their logarithm.
std::vector<double> sweepValues(const SweepRange &range);
// What is wrong with a range (fewer than two points, an end not finite, a
// logarithmic scale across or at zero), or an empty text.
QString sweepProblem(const SweepRange &range);
// "INPUT=FROM:TO:POINTS[:log]", the point as decimal separator; an error
// message in `error` where the text is not one.
std::optional<SweepRange> parseSweep(const QString &text, QString *error);
// A logarithmic scale suits a range of one sign that spans more than a decade.
bool spansMoreThanADecade(double from, double to);

// A number as a field takes it: the point as decimal separator, no exponent,
// fifteen significant digits at most.
QString asTypedNumber(double x);

struct SweepColumn {
    QString name;    // the control's object name
    QString prompt;  // what names it on screen
    Unit unit;
};

struct SweepRow {
    double x = 0;
    std::vector<std::optional<double>> values;  // one per result column; none for a gap
    QString reason;                             // why a value is missing: the window's message
};

struct SweepTable {
    SweepColumn input;
    std::vector<SweepColumn> results;
    std::vector<SweepRow> rows;
};

// Sweeps `range.input` of the calculator that `evaluator` holds, with its
// other inputs as given to it. `results` are the object names of the results
// to tabulate; none for every numeric result the window declares.
SweepTable sweep(Evaluator &evaluator, const SweepRange &range, const QStringList &results = {});

// The table as tab-separated text: a header of names with their units in
// brackets, then one row per point, numbers with `decimalSeparator` and
// every digit they need to read back; a gap is an empty cell, its reason in
// a last column.
QString tableAsText(const SweepTable &table, QChar decimalSeparator = QLatin1Char('.'),
                    QChar fieldSeparator = QLatin1Char('\t'));
// A header cell: "R [Ω]", or the name alone for a pure number.
QString columnHeading(const SweepColumn &column);

} // namespace zf

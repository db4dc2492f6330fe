#pragma once

#include <QString>

namespace zf {

// Whole parts of this many digits or more are grouped ("1.234" under Italian
// settings, "1,234" under English ones), by every number conversion
// (formatFixed, formatPattern with or without "," in its pattern,
// formatGeneral): the one grouping rule of every value a window shows, the
// regional one.
int groupedFromDigits();

// A fixed text, its numbers written with one decimal separator (the comma of
// the data sheets, or the point of a few texts) and no grouping ("5,7",
// "1600", "7,2x17", "0,66 ?"), with every number in the regional format
// instead ("5.7", "1,600", "7.2x17", "0.66 ?" under English settings): the
// digits written stay, only the separators change. Digits right after a
// letter belong to a name ("E12", "T-200", "RG8").
QString inRegionalFormat(const QString &fixedText, QChar writtenDecimal = QLatin1Char(','));

} // namespace zf

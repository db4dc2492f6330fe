#pragma once

#include <QStringList>

class QLabel;

namespace zf {

// The tuned circuit of the tuning windows: the capacitance in pF that tunes an
// inductance in µH to a frequency in MHz, or the other way round, by the
// tuning constant 25300 that these windows share.
double tuningPartner(double frequencyMHz, double known);

// Their options: which two of inductance, capacitance and frequency are known
// (0: L and C, 1: f and L, 2: f and C); the third is computed.
QStringList tuningOptionCaptions();
enum class Tuned { Inductance, Capacitance, Frequency };
// The name of a quantity as the prompts show it.
QString tuningName(Tuned quantity);
// Every caption that the name and unit labels take, for the room they keep.
QStringList tuningNames();
QStringList tuningUnits();
// The names and units of the two known quantities and of the computed one.
void showTuningPrompts(int option, QLabel *const names[3], QLabel *const units[3]);

} // namespace zf

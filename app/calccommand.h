#pragma once

#include <QStringList>

namespace zf {

// `zefirante calc FORM [INPUT=VALUE]... [--json]` and `zefirante calc --list`:
// a calculator run without a display (evaluation.h). Needs an application
// object; returns the exit status.
int runCalcCommand(const QStringList &arguments);

} // namespace zf

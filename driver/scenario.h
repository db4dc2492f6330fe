#pragma once

#include <QString>

namespace zf {

// Runs one scenario file; prints each failed step; returns the number of failures.
int runScenarioFile(const QString &path);

} // namespace zf

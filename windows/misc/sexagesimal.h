#pragma once

#include <QString>

namespace zf {

// An angle in degrees as the locator windows write it: degrees, minutes and
// seconds, each truncated, e.g. 44°  31'  14". West and south keep the
// magnitude's parts with the minus sign before the degrees (-73°  22'  30"),
// so that a reader never takes a floored value for the opposite side.
QString sexagesimalText(double degrees);

} // namespace zf

/*
 * Holds the output valves in a static array built on first call, which lives for the rest of the
 * program, so outputValve can return pointers into it. The lookup scans the entries in turn and
 * compares the whole text, leading blank and case included; a partial or trimmed name yields
 * nullptr.
 */
#include "windows/oldradio/outputvalves.h"

namespace zf {

const std::array<OutputValve, kOutputValveCount> &outputValves()
{
    static const std::array<OutputValve, kOutputValveCount> valves = {{
        {" AL 1", 7000, 3.1},   {" AL 4", 7000, 4.5},   {" ECL 80", 11000, 1},  {" ECL 82", 3800, 3.3},
        {" ECL 86", 5600, 4},   {" EL 3", 7000, 4.5},   {" EL 34", 2500, 12},   {" EL 41", 7000, 3.9},
        {" EL 42", 9000, 2.5},  {" EL 84", 5200, 5},    {" EL 85", 2400, 5},    {" EL 86", 2400, 5.6},
        {" EL 90", 5000, 4.5},  {" EL 95", 10000, 3},   {" UCL 82", 3800, 3},   {" UL 41", 3000, 4},
        {" UL 48", 2400, 5.6},  {" 1A5", 25000, 0.115}, {" 1Q5", 8000, 0.27},   {" 6F6", 7000, 4.5},
        {" 6K6", 7800, 3},      {" 6L6", 5000, 6.5},    {" 6V6", 5000, 4.5},    {" 6AQ5", 5000, 4.5},
    }};
    return valves;
}

const OutputValve *outputValve(const QString &name)
{
    for (const OutputValve &v : outputValves())
        if (name == QLatin1String(v.name))
            return &v;
    return nullptr;
}

} // namespace zf

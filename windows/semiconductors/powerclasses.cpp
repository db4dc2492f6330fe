/*
 * Holds three fixed tables of power classes and the lookup that picks a row for a given power.
 * Each table is a function-local static vector built on first call and returned by reference, so
 * all callers share one copy. Rows run from the highest power down, and powerClassOf relies on the
 * last row being the lowest.
 */
#include "windows/semiconductors/powerclasses.h"

namespace zf {

const std::vector<PowerClass> &oscillatorClasses()
{
    static const std::vector<PowerClass> table = {
        {2.51, 3, 20, 200},
        {1.51, 2.5, 30, 150},
        {0.51, 1.5, 40, 100},
        {0.4, 0.5, 50, 60},
    };
    return table;
}

const std::vector<PowerClass> &linearClasses()
{
    static const std::vector<PowerClass> table = {
        {55.1, 65, 1.3, 1000}, {47.6, 55, 1.4, 950}, {42.6, 47.5, 1.5, 900}, {37.5, 42.5, 1.6, 850},
        {32.6, 37.5, 1.7, 800}, {27.6, 32.5, 1.8, 750}, {22.6, 27.5, 2, 700},   {17.6, 22.5, 2.5, 650},
        {12.6, 17.5, 3, 600},   {9.6, 12.5, 4, 550},    {8.6, 9.5, 5, 500},     {7.6, 8.5, 7, 450},
        {6.6, 7.5, 8, 400},     {5.6, 6.5, 9, 350},     {4.6, 5.5, 10, 300},    {3.6, 4.5, 15, 250},
        {2.5, 3.5, 20, 200},
    };
    return table;
}

const std::vector<PowerClass> &finalClasses()
{
    static const std::vector<PowerClass> table = {
        {91, 100, 0, 900},  {85.1, 90, 0, 800},  {75.1, 85, 0, 700},  {65.1, 75, 0, 650},  {55.1, 65, 0, 600},
        {47.6, 55, 0, 550}, {42.6, 47.5, 0, 500}, {37.5, 42.5, 0, 450}, {32.6, 37.5, 0, 400}, {27.6, 32.5, 0, 350},
        {22.6, 27.5, 0, 320}, {17.6, 22.5, 0, 300}, {12.6, 17.5, 0, 280}, {9.6, 12.5, 0, 250}, {8.6, 9.5, 0, 220},
        {7.6, 8.5, 0, 200},  {6.6, 7.5, 0, 180},  {5.6, 6.5, 0, 150},  {4.6, 5.5, 0, 120},  {3.6, 4.5, 0, 100},
        {3, 3.5, 0, 80},
    };
    return table;
}

std::optional<PowerClass> powerClassOf(const std::vector<PowerClass> &table, double W)
{
    for (const PowerClass &c : table)
        if (c.from <= W && W <= c.to)
            return c;
    // Between two rows: the lowest class that starts above W.
    std::optional<PowerClass> above;
    // Example in linearClasses: 3.55 W falls between the 2.5–3.5 and 3.6–4.5 rows, so the 3.6–4.5
    // W row (15 Ω, 250 pF) is taken.
    for (const PowerClass &c : table)
        if (c.from > W && (!above || c.from < above->from))
            above = c;
    // Below the bottom row, e.g. 2 W in linearClasses, a row above exists but W is not past
    // table.back().to = 3.5, so the result is empty; above the top row no row starts higher.
    if (above && W > table.back().to)
        return above;
    return std::nullopt;
}

} // namespace zf

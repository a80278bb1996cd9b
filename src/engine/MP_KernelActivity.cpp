/*
 * Evaluates neutral rules against a parameter block. MP_isNeutral requires every condition of a
 * rule to hold, and holds tests one condition according to its kind; the slider tests read entry 0
 * of each row.
 */
#include "engine/MP_KernelActivity.h"

#include "engine/MP_Params.h"

#include <cmath>

namespace
{

bool near(float value, float target)
{
    return std::fabs(value - target) <= MP_NEUTRAL_EPSILON;
}

bool holds(const SNeutralCondition& c, const MP_Params& params)
{
    switch (c.test)
    {
    case ENeutralTest::AtMost:
    case ENeutralTest::AtLeast:
    case ENeutralTest::Within:
        for (int row = c.first; row <= c.last; ++row)
        {
            const float v = params.p[row][0];
            // Row ranges are inclusive. A NaN slider makes every comparison false, so it keeps the
            // kernel active.
            const bool inside = c.test == ENeutralTest::AtMost    ? v <= c.a
                                : c.test == ENeutralTest::AtLeast ? v >= c.a
                                                                  : v >= c.a && v <= c.b;
            if (!inside) return false;
        }
        return true;
    case ENeutralTest::Near:
        return near(params.p[c.first][0], c.a);
    case ENeutralTest::EntriesNear:
    {
        const float* row = params.p[c.first];
        // EntriesNear stores its entry indices in the float bounds: MP_entriesNear(0, 2, 4)
        // compares entries 2..4 of row 0 pairwise.
        const int first = static_cast<int>(c.a);
        const int last = static_cast<int>(c.b);
        for (int i = first; i <= last; ++i)
            for (int j = i + 1; j <= last; ++j)
                if (!near(row[i], row[j])) return false;
        return true;
    }
    case ENeutralTest::KnotsOnDiagonal:
        for (int i = 0; i < 6; ++i)
            if (!near(params.p[c.first][2 * i], params.p[c.first][2 * i + 1])) return false;
        return true;
    }
    return false;
}

} // namespace

bool MP_isNeutral(const SNeutralRule& rule, const MP_Params& params)
{
    // A rule with count 0 is always neutral.
    for (int i = 0; i < rule.count; ++i)
        if (!holds(rule.conditions[i], params)) return false;
    return true;
}

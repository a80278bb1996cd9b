#pragma once
// Row bands of the series' engine routines: a negative group runs all rows on the
// calling thread in one call; a group of 0..31 cuts the rows into bands (band i of T
// ends at trunc(i x H / T) in 32-bit floats, clamped to H), runs them as band tasks of
// that group and waits for the group. rows(y0, y1) must be safe to call from several
// threads at once for disjoint ranges.

#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"

#include <algorithm>
#include <type_traits>

template <class Rows> void MP_RunRowBands(int group, int height, int bands, const Rows& rows)
{
    if (height <= 0) return;
    if (group < 0 || group >= MP_MT_GROUP_COUNT || bands <= 1)
    {
        rows(0, height);
        return;
    }
    MP_MT_BandArgs args;
    args.job = const_cast<void*>(static_cast<const void*>(&rows));
    const float fh = float(height), ft = float(bands);
    int y0 = 0;
    for (int i = 1; i <= bands; ++i)
    {
        const int y1 = std::min(height, int(float(i) * fh / ft));
        if (y1 <= y0) continue;
        args.y0 = y0;
        args.y1 = y1;
        MP_MT_StartTaskInGroup(
            [](const MP_MT_BandArgs& a) { (*static_cast<const Rows*>(a.job))(a.y0, a.y1); }, args, group);
        y0 = y1;
    }
    MP_MT_WaitTasksInGroup(group);
}

// The same with MP_thread_count bands.
template <class Rows> void MP_RunRowBands(int group, int height, const Rows& rows)
{
    MP_RunRowBands(group, height, std::max(1, MP_thread_count), rows);
}

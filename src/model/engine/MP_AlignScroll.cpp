/*
 * Aligns an RGB48 image to a reference by finding the whole-pixel shift whose thresholded, blurred
 * plane best matches the reference's plane, and applies that shift only when it helps enough.
 * CAlignWork holds plane, scratch and moved, and wraps the thresholding, the congruence and the
 * acceptance rule. MP_AlignScroll thresholds the image once and scores candidate offsets with the
 * sampled ShiftScore. It then shifts the whole image into moved, thresholds that again and copies
 * it back on acceptance. Threshold must run before Congruence or the search, which read plane, and
 * MovedCongruence overwrites plane.
 */
#include "model/engine/MP_Align.h"
#include "model/engine/MP_AlignWork.h"
#include "model/engine/MP_MTB.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// A caller's area must hold width x height bytes for plane, as many again for scratch, then 6
// bytes per pixel for moved, in that order; e.g. 100 x 50 puts scratch at 5000 and moved at 10000,
// 40000 bytes in all. Only allocated blocks are marked as owned, so the destructor leaves a
// caller's area alone.
CAlignWork::CAlignWork(void* workArea, int width, int height) : m_width(width), m_height(height)
{
    const std::uint64_t planeBytes = std::uint64_t(width) * std::uint64_t(height);
    if (workArea != nullptr)
    {
        plane = static_cast<std::uint8_t*>(workArea);
        scratch = plane + planeBytes;
        moved = reinterpret_cast<std::uint16_t*>(scratch + planeBytes);
        return;
    }
    // One block for the two planes, one for the moved image.
    plane = static_cast<std::uint8_t*>(MP_Alloc(planeBytes * 2));
    scratch = plane != nullptr ? plane + planeBytes : nullptr;
    m_ownPlanes = true;
    moved = static_cast<std::uint16_t*>(MP_Alloc(planeBytes * 6));
    m_ownMoved = true;
}

CAlignWork::~CAlignWork()
{
    if (m_ownPlanes) MP_Free(plane);
    if (m_ownMoved) MP_Free(moved);
}

// The rejection tests run before the blur, so a rejected image leaves plane thresholded but
// unblurred.
bool CAlignWork::Threshold(int group, const std::uint16_t* image, bool flatTest)
{
    float low = 0.0f, middle = 0.0f, high = 0.0f;
    MP_CalcMTB(group, image, plane, m_width, m_height, &low, &middle, &high);
    if (high < 0.001f || low > 0.999f) return false;
    if (flatTest && std::fabs(low - middle) < 0.0001f && std::fabs(high - middle) < 0.0001f) return false;
    MP_BlurMTB(group, 2, m_width, m_height, plane, scratch);
    return true;
}

float CAlignWork::Congruence(const std::uint8_t* referencePlane) const
{
    return MP_CalcMTBEqualitySparse(referencePlane, plane, m_width, m_height);
}

// Reuses plane and scratch, so afterwards plane describes moved rather than the original image;
// unlike Threshold, no usability test is made.
float CAlignWork::MovedCongruence(int group, const std::uint8_t* referencePlane)
{
    MP_CalcMTB(group, moved, plane, m_width, m_height);
    MP_BlurMTB(group, 2, m_width, m_height, plane, scratch);
    return Congruence(referencePlane);
}

bool CAlignWork::Accepts(float before, float after)
{
    return after > before + MP_align_minimum_improvement && after >= MP_def_pic_min_equality;
}

void CAlignWork::Apply(int group, std::uint16_t* image) const
{
    MP_MT_CopyRGB48(MP_thread_count, group, m_width, m_height, moved, image);
}

// Unlike CAlignWork::Congruence, this uses the full MP_CalcMTBEquality, not the sparse one; plane
// and scratch are overwritten.
float MP_CalcMTBSimilarity(int group, const std::uint8_t* reference, std::uint8_t* scratch,
                           std::uint8_t* plane, const std::uint16_t* image, int width, int height)
{
    MP_CalcMTB(group, image, plane, width, height);
    MP_BlurMTB(group, 2, width, height, plane, scratch);
    return MP_CalcMTBEquality(reference, plane, width, height);
}

namespace
{
// Sampled congruence of the reference with the plane shifted by (dx, dy); gives up as
// soon as the candidate cannot beat best. Returns the count of equal samples and the
// number of samples.
struct SShiftScore
{
    std::uint32_t equal = 0;
    std::uint32_t total = 0;
};

// Reference sample (x, y) is compared with plane sample (x + dx, y + dy) over the overlap only:
// for width 100, dx = 3 gives x = 0..96 and dx = -3 gives x = 3..99. With no overlap, total stays
// 0 and the caller skips the offset.
SShiftScore ShiftScore(const std::uint8_t* reference, const std::uint8_t* plane, int width, int height,
                       int dx, int dy, int xstep, int ystep, float best)
{
    const int xStart = std::max(0, -dx), xEnd = width - std::max(0, dx);
    const int yStart = std::max(0, -dy), yEnd = height - std::max(0, dy);
    SShiftScore score;
    if (xStart >= xEnd || yStart >= yEnd) return score;
    const std::uint32_t columns = std::uint32_t((xEnd - xStart + xstep - 1) / xstep);
    const std::uint32_t rows = std::uint32_t((yEnd - yStart + ystep - 1) / ystep);
    score.total = columns * rows;
    // need is the floor of total x best. The row loop stops once the equal samples so far plus all
    // unvisited ones fall below it: with total 100 and best 0.8, 20 equal after 50 samples gives
    // 70 < 80. The partial count then stays below total x best, so the caller never takes it as a
    // new best.
    const std::uint32_t need = std::uint32_t(float(score.total) * best);
    std::uint32_t done = 0;
    for (int y = yStart; y < yEnd; y += ystep)
    {
        const std::uint8_t* r = reference + std::size_t(y) * std::size_t(width);
        const std::uint8_t* p = plane + std::size_t(y + dy) * std::size_t(width) + dx;
        std::uint32_t equal = 0;
        for (int x = xStart; x < xEnd; x += xstep)
            equal += r[x] == p[x] ? 1u : 0u;
        score.equal += equal;
        done += columns;
        if (score.equal + (score.total - done) < need) break;
    }
    return score;
}
} // namespace

// rect is set to the whole image before any check, so it is valid on every return; only an
// accepted shift moves it.
int MP_AlignScroll(int group, void* workArea, const std::uint16_t* reference, std::uint16_t* image, int width,
                   int height, float rangeFactor, float* before, float* after, MP_AlignRect* rect,
                   const std::uint8_t* referencePlane)
{
    const double start = MP_TimerStart();
    // Radius from the mean side: 1000 x 600 with radius 0.05 and factor 1 gives 40, so offsets
    // -40..40 on each axis.
    const int range = int(float(width + height) * 0.5f * MP_align_scroll_radius * rangeFactor);
    *rect = {0, 0, width, height};
    if (reference == nullptr || image == nullptr) return MP_ALIGN_NOIMAGE;

    int result = MP_ALIGN_NOGAIN;
    CAlignWork work(workArea, width, height);
    if (!work.ok() || referencePlane == nullptr)
        result = MP_ALIGN_NOBUFFER;
    else if (!work.Threshold(group, image, true))
        result = MP_ALIGN_UNUSABLE;
    else if ((*before = work.Congruence(referencePlane)) >= MP_def_pic_percentil_for_equal)
        result = MP_ALIGN_ALIGNED;
    else
    {
        // Width 1000 at a rate of 50 gives xstep 20; the inner max guards a rate of zero or less,
        // the outer one a rate above the size.
        const int xstep = std::max(1, width / std::max(1, MP_align_scroll_abtastrate));
        const int ystep = std::max(1, height / std::max(1, MP_align_scroll_abtastrate));
        float best = 0.0f;
        int bestDx = 0, bestDy = 0;
        const float enough = MP_def_pic_percentil_for_equal;
        // Three passes over the offsets: zero, the negative ones, the positive ones.
        auto passes = [&](auto&& visit)
        {
            // Pass 0 takes offset 0 alone, pass 1 -1, -2, ..., pass 2 +1, +2, ...; each pass keeps
            // its own stall state, so a stall on one side does not cut off the other. Reaching
            // enough ends all passes.
            for (int pass = 0; pass < 3; ++pass)
            {
                float last = -1.0f;
                int stalled = 0;
                bool stop = false;
                for (int k = 0; k <= 2 * range && !stop && best < enough; ++k)
                {
                    const int o = MP_AlignOffset(k);
                    if ((pass == 0) != (o == 0) || (pass == 1 && o > 0) || (pass == 2 && o < 0)) continue;
                    stop = visit(o, last, stalled);
                }
            }
        };
        // dy is the outer axis; for each dy the full dx search runs again. best is shared, so a dy
        // whose whole dx search gains nothing counts as one outer stall.
        passes(
            [&](int dy, float& lastY, int& stalledY)
            {
                passes(
                    [&](int dx, float& lastX, int& stalledX)
                    {
                        const SShiftScore s =
                            ShiftScore(referencePlane, work.plane, width, height, dx, dy, xstep, ystep, best);
                        // Strict > keeps the earlier offset on a tie, so the zero shift, scored
                        // first, wins any tie.
                        if (s.total > 0 && float(s.equal) > float(s.total) * best)
                        {
                            best = float(s.equal) / float(s.total);
                            bestDx = dx;
                            bestDy = dy;
                        }
                        // Ends the pass after xstall / 2 offsets in a row without gain, e.g. five
                        // for xstall 10. lastX starts at -1, so the first offset of a pass is
                        // never a stall.
                        if (best == lastX) return ++stalledX >= MP_align_scroll_xstall / 2;
                        lastX = best;
                        stalledX = 0;
                        return false;
                    });
                if (best == lastY) return ++stalledY >= MP_align_scroll_ystall / 2;
                lastY = best;
                stalledY = 0;
                return false;
            });
        // A zero offset leaves MP_ALIGN_NOGAIN and the image untouched.
        if (bestDx != 0 || bestDy != 0)
        {
            // Acceptance judges the thresholded full moved image, not the sampled search score.
            MP_MT_ShiftRGB48(group, bestDx, bestDy, width, height, work.moved, image);
            *after = work.MovedCongruence(group, referencePlane);
            if (CAlignWork::Accepts(*before, *after))
            {
                work.Apply(group, image);
                // bestDx = 3 gives x0 = -3 and x1 = width - 3.
                rect->x0 -= bestDx;
                rect->x1 -= bestDx;
                rect->y0 -= bestDy;
                rect->y1 -= bestDy;
                result = MP_ALIGN_OK;
            }
        }
    }
    if (MP_timing_output != 0)
        std::printf("AlignScroll %f -> %f | Time:%9.2f ms \n", double(*before), double(*after),
                    MP_TimerElapsedMs(start));
    return result;
}

/*
 * Holds the shared helpers of the tone drivers: an optional guide image of weights, a progress
 * range that is saved and restored, the final blend of a work image over its source, and writers
 * for parameter rows.
 */
#include "engine/operators/tone/MP_ToneFrame.h"

#include "engine/MP_LUT.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"

#include <cstring>

CToneGuide::CToneGuide(int width, int height, const std::uint16_t* source, bool allocate, bool build,
                       bool panorama)
{
    if (!allocate) return;
    if (!m_buffer.allocate(std::int64_t(MP_toneImageSamples(width, height))))
    {
        // Only a failed request clears m_ok; a guide that was not asked for still counts as fine.
        m_ok = false;
        return;
    }
    if (!build) return;
    // Unset chromaticity bits leave the guide unwritten: start from equal weights.
    const std::int64_t n = std::int64_t(width) * height * 3;
    std::uint16_t* g = m_buffer.get();
    for (std::int64_t i = 0; i < n; ++i)
        g[i] = 10922;
    MP_TMcalcColmap(0.25f, source, g, width, height, 6, 6, panorama);
    m_built = true;
}

CToneProgress::CToneProgress() : m_base(MP_progress_base), m_span(MP_progress_span) {}

CToneProgress::~CToneProgress()
{
    MP_progress_base = m_base;
    MP_progress_span = m_span;
}

void CToneProgress::slice(float from, float to)
{
    // Computed from the saved range, so successive slices do not compound: base 0.2 and span 0.4
    // with slice(0.25, 0.5) give base 0.3 and span 0.1.
    MP_progress_base = m_base + from * m_span;
    MP_progress_span = (to - from) * m_span;
}

void CToneProgress::report(float fraction)
{
    progressSetValue(MP_progress_stage, m_base + fraction * m_span);
}

void MP_toneCompositeFinish(int width, int height, const std::uint16_t* source, const std::uint16_t* work,
                            std::uint16_t* destination, MP_Params* params, int layerRow, int geometryRow)
{
    MP_prepareGeometrySets(width, height, geometryRow, params);
    STonePass pass = MP_toneBeginPass(width, height, source, destination, params, layerRow, geometryRow);
    if (!MP_FrameBlendNeeded(pass.job, params))
    {
        // Twice the sample count gives bytes.
        if (destination != work) std::memmove(destination, work, MP_toneImageSamples(width, height) * 2);
        return;
    }
    // The plain callable is empty because the case without a blend has already returned.
    MP_toneRunPixels(
        pass, params, 0, [](const std::uint16_t*, std::uint16_t*, std::int64_t) {},
        [&](MP_float3, std::int64_t i) { return MP_toneUnitPixel(work + i * 3); });
}

void MP_toneClearRows(MP_Params& params, int from, int to)
{
    // Rows outside the block are skipped, so a range may overrun either end.
    for (int r = std::max(from, 0); r <= to && r < MP_MAX_PARAMETER; ++r)
        std::memset(params.p[r], 0, sizeof(params.p[r]));
}

void MP_toneSetPlainLayer(MP_Params& params, int row)
{
    // Clearing comes first, as it would wipe the opacity.
    MP_toneClearRows(params, row, row);
    params.p[row][1] = 100.0f;
}

void MP_toneSetSpline(MP_Params& params, int row, const float (&x)[6], const float (&y)[6])
{
    for (int k = 0; k < 6; ++k)
    {
        params.p[row][2 * k] = x[k];
        params.p[row][2 * k + 1] = y[k];
    }
}

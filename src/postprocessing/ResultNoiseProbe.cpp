/*
 * Measures the noise a preset's result would have by running its operators on a few cut-outs in
 * place of the whole image. CPresetProbeSession::probe decides whether a selection would compute
 * at all and calls CResultNoiseProbe::measure. That rules out settings that need the whole image,
 * finds the operators' joint reach with a dry run, lets PPPlanCutOuts place the cut-outs, and
 * gathers their cores on a canvas for the estimate. The canvas is kept between calls, and the
 * luminance weights and calculation flags are shared state, so measurements must run one at a
 * time.
 */
#include "postprocessing/ResultNoiseProbe.h"

#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingHost.h"
#include "postprocessing/PostProcessingRun.h"

#include "model/ExposureSeries.h"

#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace
{
MP_PixelBox clipped(const MP_PixelBox& b, int width, int height)
{
    // The x1 and y1 ends are exclusive. A box wholly outside comes out inverted, which empty()
    // catches: x 120..140 in a width of 100 becomes 120..100.
    return MP_PixelBox{std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, width), std::min(b.y1, height)};
}

bool empty(const MP_PixelBox& b)
{
    return b.x1 <= b.x0 || b.y1 <= b.y0;
}

std::int64_t area(const MP_PixelBox& b)
{
    // The cast comes before the multiplication, so the product of two large sides is formed in 64
    // bits.
    return empty(b) ? 0 : std::int64_t(b.x1 - b.x0) * (b.y1 - b.y0);
}

// Copies the box's rows between two images of the given row lengths (in pixels), each
// box given in its own image's coordinates.
void copyRows(const std::uint16_t* from, int fromWidth, int fx, int fy, std::uint16_t* to, int toWidth,
              int tx, int ty, int columns, int rows)
{
    // A pixel is three 16-bit samples, hence the factor 3 for offsets and 6 for bytes. Rows have
    // no padding, and the two images must not overlap because of memcpy.
    for (int j = 0; j < rows; ++j)
        std::memcpy(to + (std::ptrdiff_t(ty + j) * toWidth + tx) * 3,
                    from + (std::ptrdiff_t(fy + j) * fromWidth + fx) * 3, size_t(columns) * 6);
}
} // namespace

std::vector<SPPCutOut> PPPlanCutOuts(int width, int height, const std::vector<MP_PixelBox>& boxes, int margin)
{
    std::vector<SPPCutOut> cutOuts;
    if (width <= 0 || height <= 0) return cutOuts;
    margin = std::max(margin, 0);
    // Bands of rows: a band's cores share the rows it needs, and within a band boxes
    // closer than two margins join, as computing the gap costs less than two margins.
    const int band = std::max(4 * margin, 64);
    struct SRunOfBoxes
    {
        // The order differs from MP_PixelBox, which has x0, y0, x1, y1; the brace initialisers
        // below rely on it.
        int x0, x1, y0, y1;
    };
    std::vector<SRunOfBoxes> runs;
    // Cut-outs of the band before, whose cores end where this band starts.
    std::vector<size_t> open, nextOpen;
    for (int by0 = 0; by0 < height; by0 += band)
    {
        const int by1 = std::min(by0 + band, height);
        runs.clear();
        for (const MP_PixelBox& raw : boxes)
        {
            const MP_PixelBox b = clipped(raw, width, height);
            if (empty(b) || b.y1 <= by0 || b.y0 >= by1) continue;
            // A box crossing several bands adds one run to each, cut to the band's rows.
            runs.push_back({b.x0, b.x1, std::max(b.y0, by0), std::min(b.y1, by1)});
        }
        // With runs in order of x0, comparing a new run with the last merged one is enough, as
        // that one reaches furthest right.
        std::sort(runs.begin(), runs.end(),
                  [](const SRunOfBoxes& a, const SRunOfBoxes& b) { return a.x0 < b.x0; });
        std::vector<SRunOfBoxes> merged;
        for (const SRunOfBoxes& r : runs)
        {
            // With margin 8 a run starting at 116 joins one ending at 100, while 117 starts a new
            // core. Overlapping runs join even at margin 0, which keeps cores in a band from
            // overlapping.
            if (!merged.empty() && r.x0 <= merged.back().x1 + 2 * margin)
            {
                SRunOfBoxes& m = merged.back();
                m.x1 = std::max(m.x1, r.x1);
                m.y0 = std::min(m.y0, r.y0);
                m.y1 = std::max(m.y1, r.y1);
            }
            else
                merged.push_back(r);
        }
        nextOpen.clear();
        for (const SRunOfBoxes& m : merged)
        {
            // The same columns as a core that ends where this one starts: one cut-out.
            auto joined = std::find_if(open.begin(), open.end(),
                                       [&](size_t k)
                                       {
                                           const MP_PixelBox& c = cutOuts[k].core;
                                           // Only identical columns may be continued; otherwise
                                           // the longer core would cover columns it does not need
                                           // or miss some it does.
                                           return c.x0 == m.x0 && c.x1 == m.x1 && c.y1 == m.y0;
                                       });
            if (joined != open.end())
            {
                cutOuts[*joined].core.y1 = m.y1;
                if (m.y1 == by1) nextOpen.push_back(*joined);
                continue;
            }
            cutOuts.push_back({MP_PixelBox{}, MP_PixelBox{m.x0, m.y0, m.x1, m.y1}});
            // Only a core that reaches the end of the band can touch one in the next.
            if (m.y1 == by1) nextOpen.push_back(cutOuts.size() - 1);
        }
        open.swap(nextOpen);
    }
    // Crops are made last because a core can still grow downwards while bands are processed.
    for (SPPCutOut& c : cutOuts)
        c.crop = clipped(
            MP_PixelBox{c.core.x0 - margin, c.core.y0 - margin, c.core.x1 + margin, c.core.y1 + margin},
            width, height);
    return cutOuts;
}

CResultNoiseProbe::CResultNoiseProbe(double maxShare) : m_maxShare(maxShare) {}

CResultNoiseProbe::~CResultNoiseProbe()
{
    std::free(m_canvas);
}

// *noise is written only when the result is Measured; the cheap refusals come first, before memory
// is allocated or an operator computes.
CResultNoiseProbe::EResult CResultNoiseProbe::measure(CPostProcessing& setting, const std::uint16_t* source,
                                                      int width, int height, int fullWidth, int fullHeight,
                                                      const MP_NoiseRects& rects, float* noise)
{
    m_share = 0.0;
    m_margin = 0;
    if (source == nullptr || width <= 0 || height <= 0) return EResult::WholeImage;

    // What a run does beside its kernels, on the whole image: the rectangle display
    // (no operators then), film types, the selection mask's blend.
    const IPostProcessingDock* dock = PostProcessingHost().dock();
    // With a dock its current film type counts, not the one stored in the setting.
    const int filmType = dock != nullptr ? dock->currentFilmType() : setting.m_iFilmType;
    if (MP_UI_GetShowDeNoiseRectangles() != 0 || filmType >= 1 || MP_UI_GetMaskSourceImage() != nullptr)
        return EResult::WholeImage;
    int active = 0;
    for (const SOperator& op : std::as_const(setting.m_vecOperators))
    {
        if (!op.bActive) continue;
        ++active;
        // One such active operator rules out cut-outs for the whole setting; inactive operators
        // are passed over.
        if (op.bReadBWPoint || op.bCalcBW || MP_isMaskKernel(op.strKernel.toLatin1().constData()) != 0)
            return EResult::WholeImage;
    }

    // Taken once from the whole source, so that all cut-outs are processed with the same weights.
    CPostProcessing::setLuminanceWeights(source, width, height);
    // Fills what is the same for the dry run and the cut-outs. It leaves the whole image's size in
    // width and height, so a caller working on a cut-out must set its own size afterwards, as
    // settlePanorama has to see the whole.
    auto prepared = [&](CPostProcessing::SRun& run)
    {
        run.quiet = true;
        run.fullWidth = fullWidth;
        run.fullHeight = fullHeight;
        run.scaleWidth = width;
        run.scaleHeight = height;
        run.active = std::max(active, 1);
        // The panorama switch as Process settles it for the whole image, whatever the cut-out.
        run.width = width;
        run.height = height;
        run.settlePanorama();
    };

    // How far the operators reach together: a run that starts nothing.
    int reach = 0;
    {
        CPostProcessing::SRun dry;
        prepared(dry);
        dry.width = width;
        dry.height = height;
        dry.reach = &reach;
        // `reach` grows from operator to operator and turns negative once a step has no bound,
        // which ends the loop.
        for (int i = 0; i < setting.m_vecOperators.size() && reach >= 0; ++i)
            if (setting.m_vecOperators[i].bActive) setting.runOperator(dry, i);
    }
    if (reach < 0) return EResult::WholeImage;
    m_margin = reach;

    const std::vector<SPPCutOut> plan =
        PPPlanCutOuts(width, height, MP_NoiseMeasurementBoxes(width, height, rects), reach);
    std::int64_t computed = 0, largest = 0;
    for (const SPPCutOut& c : plan)
    {
        // The crops count, not the cores, since margins are computed too. Two crops of 200 x 300
        // in a 1000 x 1000 image give a share of 0.12.
        computed += area(c.crop);
        largest = std::max(largest, area(c.crop));
    }
    m_share = double(computed) / (double(width) * double(height));
    if (m_share > m_maxShare)
    {
        if (MP_UI_GetTimingOutput() != 0)
            std::printf(
                "Result noise: %d cut-outs (margin %d) would cover %.1f %% of the image, more than %.1f %%\n",
                int(plan.size()), reach, 100.0 * m_share, 100.0 * m_maxShare);
        return EResult::NotWorthIt;
    }

    // A canvas of the right size is reused without clearing. Old pixels outside the new cores do
    // no harm, as the cores cover the boxes the estimate reads.
    if (m_canvas == nullptr || m_canvasWidth != width || m_canvasHeight != height)
    {
        std::free(m_canvas);
        // Zeroed pages cost nothing until written; the measure reads only written ones.
        m_canvas = static_cast<std::uint16_t*>(std::calloc(size_t(width) * size_t(height), 6));
        m_canvasWidth = m_canvas != nullptr ? width : 0;
        m_canvasHeight = m_canvas != nullptr ? height : 0;
    }
    // One buffer, sized for the largest crop, serves all cut-outs in turn. With an empty plan it
    // has no elements but is still not null, so the estimate runs all the same.
    std::unique_ptr<std::uint16_t[]> crop(new (std::nothrow) std::uint16_t[size_t(largest) * 3]);
    if (m_canvas == nullptr || !crop) return EResult::OutOfMemory;

    const double timer = MP_TimerStart();
    // Set after the last early return, so that the code below reaches the call that switches it
    // off again, also after a failure.
    MP_UI_SetCalculationActive(1);
    MP_UI_SetCalcAbort(0);
    bool failed = false;
    for (const SPPCutOut& c : plan)
    {
        const int cw = c.crop.x1 - c.crop.x0, ch = c.crop.y1 - c.crop.y0;
        // The crop is packed at the start of the buffer with its own width as row length.
        copyRows(source, width, c.crop.x0, c.crop.y0, crop.get(), cw, 0, 0, cw, ch);
        CPostProcessing::SRun run;
        prepared(run);
        run.image = crop.get();
        run.width = cw;
        run.height = ch;
        for (int i = 0; i < setting.m_vecOperators.size(); ++i)
            if (setting.m_vecOperators[i].bActive) setting.runOperator(run, i);
        if (run.failure.failed())
        {
            // A kernel that fails on a cut-out says nothing of the whole run.
            failed = true;
            break;
        }
        // Pixels near a crop's inner edge lack neighbours, so only the core is kept. A core
        // starting at x 100 with margin 10 lies 10 pixels into its crop; one starting at x 4 lies
        // only 4 in, as the crop stops at the border.
        copyRows(crop.get(), cw, c.core.x0 - c.crop.x0, c.core.y0 - c.crop.y0, m_canvas, width, c.core.x0,
                 c.core.y0, c.core.x1 - c.core.x0, c.core.y1 - c.core.y0);
    }
    if (!failed)
    {
        // The estimate gets a copy, so the caller's rectangles stay unchanged.
        MP_NoiseRects measured = rects;
        *noise = MP_EstimateDeNoiseAll(width, height, m_canvas, 1, measured);
    }
    MP_UI_SetCalculationActive(0);
    if (MP_UI_GetTimingOutput() != 0)
        std::printf("%11.4f ms Result noise on %d cut-outs (margin %d, %.1f %% of the image)\n",
                    MP_TimerElapsedMs(timer), int(plan.size()), reach, 100.0 * m_share);
    return failed ? EResult::OutOfMemory : EResult::Measured;
}

// Hands out a reference to one static value, so an assignment through it holds for later callers
// too.
double& PPCutOutSearchShare()
{
    static double share = 0.6;
    return share;
}

CPresetProbeSession::CPresetProbeSession(const CPostProcessing* current, bool realtime, double maxShare)
    : m_probe(maxShare), m_current(current), m_realtime(realtime)
{
}

// With realtime on and A current, probing A gives 0, then B gives 1 and B again 0; with realtime
// off the second B is measured again.
int CPresetProbeSession::probe(CPostProcessing* setting, const std::uint16_t* plane, int width, int height,
                               CExposureSeries* series, float* noise)
{
    if (setting == nullptr) return 0;
    if (m_realtime && setting == m_current) return 0;
    // Moved on before the measurement can fail: selecting the preset makes it current even when
    // its noise has to come from a full run.
    m_current = setting;
    if (plane == nullptr || series == nullptr) return -1;
    setting->setExposureSeries(series);
    // The reasons for not measuring are not told apart here: -1 covers them all.
    if (m_probe.measure(*setting, plane, width, height, series->m_iWidth, series->m_iHeight,
                        series->m_NoiseRects, noise) != CResultNoiseProbe::EResult::Measured)
        return -1;
    // Once a step paid off the search keeps to cut-outs.
    m_probe.setMaxShare(1.0);
    return 1;
}

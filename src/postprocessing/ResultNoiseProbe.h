#pragma once
// The result noise of a setting without computing the whole image.
//
// The noise measure of a full run (MP_EstimateDeNoiseAll after the operators) reads
// only the pixels in and around the homogeneous rectangles picked on the source, and
// the denoise kernels reach only a few pixels. So the operators run on cut-outs around
// those rectangles, each with the margin the run's kernels reach together, and the
// measure reads the very pixels a whole run would give it: the same value, bit for bit.
// The automatic denoise measures the presets it visits this way and computes only the
// chosen one in full.

#include "engine/denoise/MP_NoiseEstimation.h"

#include <cstdint>
#include <vector>

class CExposureSeries;
class CPostProcessing;

// A cut-out: the pixels a run gets (crop) and those of its result that are kept (core).
// The core lies at least the margin inside the crop wherever the crop does not end at
// the image's border.
struct SPPCutOut
{
    MP_PixelBox crop;
    MP_PixelBox core;
};

// Cut-outs of a width x height image whose cores cover every pixel of `boxes` (cores do
// not overlap), each crop its core grown by `margin` and cut to the image. Boxes may
// overlap and may reach past the image.
std::vector<SPPCutOut> PPPlanCutOuts(int width, int height, const std::vector<MP_PixelBox>& boxes,
                                     int margin);

class CResultNoiseProbe
{
public:
    enum class EResult
    {
        Measured,
        // A step of the run has no bounded reach, or the run depends on the whole image
        // in another way (film type, masks, the rectangle display): only a full run tells.
        WholeImage,
        // The cut-outs would cover more than the allowed share of the image.
        NotWorthIt,
        OutOfMemory,
    };

    // Cut-outs covering more than maxShare of the image are not worth it (1: always probe).
    explicit CResultNoiseProbe(double maxShare = 0.6);
    ~CResultNoiseProbe();
    CResultNoiseProbe(const CResultNoiseProbe&) = delete;
    CResultNoiseProbe& operator=(const CResultNoiseProbe&) = delete;

    // What Process of `setting` on this working image (width x height, from a series of
    // fullWidth x fullHeight) would measure in the series' rectangles `rects`: in *noise
    // the value of MP_EstimateDeNoiseAll before the dock limits it.
    EResult measure(CPostProcessing& setting, const std::uint16_t* source, int width, int height,
                    int fullWidth, int fullHeight, const MP_NoiseRects& rects, float* noise);

    void setMaxShare(double maxShare) { m_maxShare = maxShare; }

    // Share of the image the last measure computed (its cut-outs' crops), and the
    // margin its kernels reach together.
    double lastShare() const { return m_share; }
    int lastMargin() const { return m_margin; }

private:
    double m_maxShare;
    double m_share = 0.0;
    int m_margin = 0;
    // A whole image of which only the kept cores are written: what the measure reads.
    std::uint16_t* m_canvas = nullptr;
    int m_canvasWidth = 0;
    int m_canvasHeight = 0;
};

// The largest share of the image whose cut-outs the main window's automatic searches
// compute instead of whole runs (0.6); 0 computes every step of a search on the whole image.
double& PPCutOutSearchShare();

// The automatic denoise's search on cut-outs, step by step, as selecting each preset
// would compute it: a selection computes unless realtime mode finds its preset current.
class CPresetProbeSession
{
public:
    // `current`: the preset whose result is shown; `realtime`: the main window's mode.
    CPresetProbeSession(const CPostProcessing* current, bool realtime, double maxShare = 0.6);

    // 1 with *noise as the run would measure it when selecting the setting computes, 0
    // when it computes nothing, -1 when it cannot be measured on cut-outs. `plane` is the
    // series image (width x height) the run would start from; the series gives the full
    // size and the depth map.
    int probe(CPostProcessing* setting, const std::uint16_t* plane, int width, int height,
              CExposureSeries* series, float* noise);

private:
    CResultNoiseProbe m_probe;
    const CPostProcessing* m_current;
    bool m_realtime;
};

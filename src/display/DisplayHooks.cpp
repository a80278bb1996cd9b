/*
 * Keeps the process-wide preview host and hands the engine's drawing routines to the image model.
 * ImagePreviewHost returns the installed host or, when none is set, a static default whose
 * virtuals do nothing, so callers never test for null. InstallDisplayRenderers fills one
 * SDisplayRenderers with engine entry points, adapting signatures where the model's types differ,
 * and passes the set on in a single call.
 */
#include "display/DisplayHooks.h"

#include "engine/operators/display/MP_DisplayConvert.h"
#include "engine/operators/display/MP_Graphs.h"
#include "engine/operators/display/MP_ToolViews.h"
#include "model/DisplayRenderers.h"

namespace
{
IImagePreviewHost s_neutralHost;
IImagePreviewHost* s_pHost = nullptr;
} // namespace

IImagePreviewHost& ImagePreviewHost()
{
    // A pointer set back to null falls back to the neutral object.
    return s_pHost != nullptr ? *s_pHost : s_neutralHost;
}

void SetImagePreviewHost(IImagePreviewHost* host)
{
    s_pHost = host;
}

void InstallDisplayRenderers()
{
    SDisplayRenderers renderers;
    renderers.calcPreviewARGB32 = &MP_UI_CalcPreviewARGB32;
    // The model keeps its ghost maps as unsigned words; the renderer reads them signed.
    renderers.calcExposureMapView = [](float dw, float dh, float dstride, float sstride, float sh, float x0,
                                       float y0, float x1, float y1, const uint16_t* weight,
                                       const uint16_t* ghost, uint32_t* dst)
    {
        // The ghost buffer is reinterpreted in place, not converted, so a word above 32767 reads
        // as negative.
        MP_UI_CalcExposureMapView(dw, dh, dstride, sstride, sh, x0, y0, x1, y1, weight,
                                  reinterpret_cast<const int16_t*>(ghost), dst);
    };
    renderers.drawGraph = [](const uint16_t* src, uint32_t* dst, int stride, int sw, int sh, int w, int h,
                             int luminance, int red, int green, int blue, int cumulative, int fullGrid)
    { MP_UI_DrawGraph(src, dst, stride, sw, sh, w, h, luminance, red, green, blue, cumulative, fullGrid); };
    SetDisplayRenderers(renderers);
}

/*
 * Runs the painter's effects in place over a whole pipeline image. They work on a copy of the
 * painter's block pointed at that image, with the series image as the unprocessed image, resampled
 * to the image's size when needed.
 */
#include "engine/operators/painter/MP_PainterPipeline.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Resample.h"
#include "engine/MP_State.h"
#include "engine/operators/painter/MP_PainterCompositor.h"
#include "engine/operators/painter/MP_PainterData.h"

#include <memory>

int MP_SPApplyToImage(const SSePa_PaintData& painterBlock, const std::uint16_t* seriesImage, int seriesWidth,
                      int seriesHeight, std::uint16_t* image, int width, int height)
{
    if (seriesImage == nullptr || image == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1 || seriesWidth < 1 || seriesHeight < 1) return MP_NORESOLUTION;
    // The caller's block is left untouched; only the copy is redirected.
    SSePa_PaintData copy = painterBlock;
    copy.iPosX = -1;
    copy.iPosY = -1;
    copy.iWidth = width;
    copy.iHeight = height;
    copy.pInput = image;
    copy.pOutput = image;
    copy.pOriginal = const_cast<std::uint16_t*>(seriesImage);

    // MP_Free releases the resampled plane on every return, including the compositor's.
    std::unique_ptr<void, void (*)(void*)> resampled(nullptr, &MP_Free);
    if (seriesWidth != width || seriesHeight != height)
    {
        resampled.reset(MP_Alloc(std::uint64_t(width) * std::uint64_t(height) * 6));
        if (!resampled) return MP_OUTOFMEMORY;
        auto* scaled = static_cast<std::uint16_t*>(resampled.get());
        const int result = MP_MT_ResampleRGB16Rect(
            float(width), float(height), float(width), float(seriesWidth), float(seriesHeight), 0.0f, 0.0f,
            float(seriesWidth), float(seriesHeight), seriesImage, scaled);
        // A resampling error is passed on; the image has not been touched yet.
        if (result != MP_SUCCESS) return result;
        copy.pOriginal = scaled;
    }
    return MP_UI_CalcSPEffects(&copy, SEPA_ALL_TYPES);
}

#pragma once
// Exposure fusion: up to three images with their weight and ghost maps blended pixel by
// pixel into a float RGB bitmap, stretched to 0..1 and raised to the engine gamma.

#include "engine/operators/fusion/MP_Fusion.h" // MP_CalcFusionWeightCurve

#include <FreeImage.h>

#include <array>
#include <cstdint>

struct SFusionJob
{
    std::int32_t width = 0;
    std::int32_t height = 0;
    const std::uint16_t* images[3] = {};
    const std::uint16_t* weightMaps[3] = {};
    const std::int16_t* ghostMaps[3] = {};
    // Not read by the fusion.
    float averageLuminance[3] = {};
    const std::uint16_t* master = nullptr;
    // The fusion dock's compression value, 0..1 (CFusionDynamics); 0.5 leaves the
    // weights as they are.
    float curveValue = 0.5f;
    // FIT_RGBF of width x height, rows bottom-up, allocated by the caller.
    FIBITMAP* bitmap = nullptr;
};

// How the fusion dock's compression value (relative 0..1, 0.5 in the middle) shapes the
// weights of the fusion. Above the middle a pixel of an image counts the more, the nearer
// its brightness lies to mid-grey: dark parts of the scene come from the brighter images,
// bright parts from the darker ones, and the result's contrast shrinks. Below the middle
// the pixels far from mid-grey count more and the contrast grows. The factor is
// exp(-25 d ((m - 0.5)^2 - o)) with d = 2 x value - 1, m the pixel's mean brightness
// 0..1 and o = 0.25 below the middle (else 0), so it never exceeds 1 and is exactly 1
// everywhere in the middle, where nothing changes.
class CFusionDynamics
{
public:
    explicit CFusionDynamics(float value);
    bool neutral() const { return m_neutral; }
    // The factor for an RGB48 pixel (looked up by its sample sum in steps of 64).
    float factor(const std::uint16_t* rgb) const
    {
        return m_table[(std::uint32_t(rgb[0]) + rgb[1] + rgb[2]) >> 6];
    }

private:
    bool m_neutral = true;
    std::array<float, (3 * 65535 >> 6) + 1> m_table{};
};

// The weight of a colour (r, g, b in 0..1) by kind; kind 0, and any kind not defined,
// gives 1 - mean.
float MP_FusionWeight(int kind, float r, float g, float b);

// The weight of a slot's pixel from its weight map and ghost map samples: the map value
// lowered or raised by the ghost curve, at least 1/65535.
float MP_FusionPixelWeight(std::uint16_t weight, std::int16_t ghost);

// The weighted mean of the slots' 16-bit RGB images into a 16-bit RGB destination
// (width x height x 3 samples), rounded to the nearest value, with the weights of
// MP_FusionPixelWeight shaped by the job's compression value. Bands of rows on the engine's threads;
// identical for any thread count. False, with nothing written, when no slot is complete or the sizes are
// wrong.
bool MP_CalcExposureMerge(const SFusionJob* job, std::uint16_t* destination);

// Fuses rows [firstRow, endRow) into the job's bitmap, then stretches them so that the
// darkest pixel mean is 0 and the brightest 1 (left out when all means are equal) and
// raises them to the gamma. A slot takes part when its image, weight map and ghost map
// are all set; its weights are shaped by the job's compression value. Fusion parameter 1 blends directly
// (falling back to the weighted mean where no blend weight is left); every other value gives the weighted
// mean. Progress goes to the stage. False, with nothing written, for a missing or mismatched bitmap.
bool MP_CalcExposureFusion(SFusionJob* job, int firstRow, int endRow, int progressStage);

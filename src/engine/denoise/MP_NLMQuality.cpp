/*
 * Maps the quality slider of the non-local-means family to its working values, each by a
 * truncation of the slider value. MP_nlmRadii gives the patch and search radii, and MP_nlmPackSize
 * and MP_nlmPrimeStep derive the pack factor and radius step from the same value. The MP_nlmPack
 * and MP_nlmReach templates read that value from a kernel's parameters. A static table of seven
 * kernels links each kernel name to its quality and channel mode, and it is searched in both
 * directions.
 */
#include "engine/denoise/MP_NLMQuality.h"

#include "engine/MP_Params.h"
#include "engine/denoise/MP_DeNoiseNLMKernels.h"
#include "engine/denoise/MP_DeNoiseSharpenKernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// trunc(v) held inside [lo, hi]; a value that is not a number gives lo.

constexpr int kHDPatch[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};

// Searched front to back. There is no chroma Iter entry, so that pairing has no name.
constexpr MP_NLMDenoiseKernel kDenoiseKernels[] = {
    {MP_Kernel::DeNoiseLumHD, MP_NLMQuality::HD, false},
    {MP_Kernel::DeNoiseLumUHD, MP_NLMQuality::UHD, false},
    {MP_Kernel::DeNoiseLumU2HD, MP_NLMQuality::U2HD, false},
    {MP_Kernel::DeNoiseLumIterHD, MP_NLMQuality::Iter, false},
    {MP_Kernel::DeNoiseHD, MP_NLMQuality::HD, true},
    {MP_Kernel::DeNoiseUHD, MP_NLMQuality::UHD, true},
    {MP_Kernel::DeNoiseU2HD, MP_NLMQuality::U2HD, true},
};
} // namespace

// U2HD: control 0.5 gives trunc(25.501) = 25, so K 2 and L 25. Other qualities: control 0.5 gives
// q = trunc(4.6) = 4, so HD has K = kHDPatch[4] = 2 and L 5, UHD has K 2 and L 15, and Iter has K
// 1 and L 5.
MP_NLMRadii MP_nlmRadii(MP_NLMQuality quality, float control)
{
    if (quality == MP_NLMQuality::U2HD)
    {
        const int u = MP_nlmTruncClamped(control * 49.0f + 1.001f, 1, 50);
        return {2, u, u};
    }
    const int q = MP_nlmTruncClamped(control * 9.0f + 0.1f, 0, 9);
    switch (quality)
    {
    case MP_NLMQuality::HD:
        return {kHDPatch[q], q + 1, q};
    case MP_NLMQuality::UHD:
        return {2, q + 11, q};
    default:
        return {1, q + 1, q};
    }
}

float MP_nlmH(bool chroma, float strength, float previewScaling)
{
    const float n = strength * strength * previewScaling;
    // The 0.000001 term keeps h above 0 when strength or scaling is 0. At s = 1 the factor is 1,
    // so luminance strength 1 gives 0.090001.
    return 0.000001f + (chroma ? 0.27f : 0.09f) * n * (1.0f - std::sqrt(1.0f - previewScaling));
}

int MP_nlmPackSize(MP_NLMQuality quality, float control)
{
    switch (quality)
    {
    case MP_NLMQuality::UHD:
        return 4;
    case MP_NLMQuality::U2HD:
        // Unclamped: u stays below 15 for control under about 0.286.
        return static_cast<int>(control * 49.0f + 1.001f) < 15 ? 16 : 8;
    default:
    {
        // Unclamped, so a negative control gives 64 and one above 1 gives 4; control 0.5 gives a =
        // 4 and pack 16.
        const int a = static_cast<int>(control * 9.0f + 0.1f);
        if (a <= 1) return 64;
        if (a <= 3) return 32;
        if (a <= 5) return 16;
        if (a <= 7) return 8;
        return 4;
    }
    }
}

int MP_nlmPrimeStep(MP_NLMQuality quality, float control)
{
    switch (quality)
    {
    case MP_NLMQuality::HD:
        return int(control * 9.0f + 0.1f) + 1;
    case MP_NLMQuality::UHD:
        return int(control * 9.0f + 0.1f) + 11;
    case MP_NLMQuality::U2HD:
        // Control 0.02 gives trunc(1.08) + 1 = 2 here, while MP_nlmRadii gives L = trunc(1.981) =
        // 1.
        return int(control * 49.0f + 0.1f) + 1;
    case MP_NLMQuality::Iter:
        break;
    }
    return 0;
}

// Every kernel on the patch-similarity filter (the sharpen family's too) holds its quality
// slider in the row of the denoise kernels' declaration.
static_assert(MP_Controls::HDLumSharpen::quality.row == MP_Controls::DeNoiseHD::quality.row &&
              MP_Controls::MaskDeNoiseLumHD::quality.row == MP_Controls::DeNoiseHD::quality.row);
template <MP_NLMQuality Q> int MP_nlmPack(const MP_Params& params)
{
    return MP_nlmPackSize(Q, MP_controlsOf(&params)[MP_Controls::DeNoiseHD::quality]);
}

template <MP_NLMQuality Q> int MP_nlmReach(const MP_Params& params)
{
    const MP_NLMRadii r = MP_nlmRadii(Q, MP_controlsOf(&params)[MP_Controls::DeNoiseHD::quality]);
    // HD at control 1 gives K 2 plus L 10, a reach of 12 rows; U2HD at control 1 reaches 52.
    return r.K + r.L;
}

// The templates are defined only in this file, so these explicit instantiations are the ones other
// files can link against: four qualities for each template.
template int MP_nlmPack<MP_NLMQuality::HD>(const MP_Params&);
template int MP_nlmPack<MP_NLMQuality::UHD>(const MP_Params&);
template int MP_nlmPack<MP_NLMQuality::U2HD>(const MP_Params&);
template int MP_nlmPack<MP_NLMQuality::Iter>(const MP_Params&);
template int MP_nlmReach<MP_NLMQuality::HD>(const MP_Params&);
template int MP_nlmReach<MP_NLMQuality::UHD>(const MP_Params&);
template int MP_nlmReach<MP_NLMQuality::U2HD>(const MP_Params&);
template int MP_nlmReach<MP_NLMQuality::Iter>(const MP_Params&);

const MP_NLMDenoiseKernel* MP_nlmDenoiseKernel(const char* name)
{
    // Needs an exact strcmp match. The pointer returned points into the static table and stays
    // valid for the program's run.
    if (name == nullptr) return nullptr;
    for (const MP_NLMDenoiseKernel& k : kDenoiseKernels)
        if (std::strcmp(name, k.name) == 0) return &k;
    return nullptr;
}

const char* MP_nlmDenoiseKernelName(MP_NLMQuality quality, bool chroma)
{
    for (const MP_NLMDenoiseKernel& k : kDenoiseKernels)
        if (k.quality == quality && k.chroma == chroma) return k.name;
    return nullptr;
}

#pragma once
// The quality mapping of the patch-similarity (non-local-means) family, written once:
// the level of the quality slider, the patch radius K and search radius L it gives,
// the filter parameter h, the OpenCL pack size and the radius step of the pipeline's
// prime rule. The CPU filter (MP_DeNoiseNLM), the kernel descriptors (pack size and
// stripe reach) and the pipeline's denoise passes all take them from here.

struct MP_Params;

// v truncated to an int and kept inside lo..hi (lo also for NaN).
inline int MP_nlmTruncClamped(float v, int lo, int hi)
{
    if (!(v > static_cast<float>(lo))) return lo;
    if (v >= static_cast<float>(hi)) return hi;
    return static_cast<int>(v);
}

// Quality tables: HD (K and L by q = 0..9), UHD (K 2, L 11..20), U2HD (K 2, L 1..50),
// HD iter (K 1, L 1..10, controls one row further down from the third).
enum class MP_NLMQuality
{
    HD,
    UHD,
    U2HD,
    Iter,
};

struct MP_NLMRadii
{
    int K;     // patch radius
    int L;     // search radius
    int level; // q = trunc(control x 9 + 0.1) in 0..9, or u = trunc(control x 49 + 1.001) in 1..50 (U2HD)
};

// K, L and the level of the quality slider value `control`.
MP_NLMRadii MP_nlmRadii(MP_NLMQuality quality, float control);

// The filter parameter of the strength slider at preview scaling s:
// 0.000001 + (0.27 chroma, 0.09 luminance) x strength^2 x s x (1 - sqrt(1 - s)).
float MP_nlmH(bool chroma, float strength, float previewScaling);

// The OpenCL pack factor by the quality slider: HD and HD iter 64, 32,
// 16, 8 or 4 by q; UHD 4; U2HD 16 below u = 15, else 8.
int MP_nlmPackSize(MP_NLMQuality quality, float control);

// The radius step n of the pipeline's prime rule: q + 1 (HD), q + 11
// (UHD) with q = trunc(control x 9 + 0.1) unclamped, trunc(control x 49 + 0.1) + 1
// (U2HD, rounded unlike the filter's level); 0 for HD iter, which the rule skips.
int MP_nlmPrimeStep(MP_NLMQuality quality, float control);

// Descriptor rules of a kernel of quality Q: its pack size, and its reach K + L, the
// rows a stripe must carry beyond the rows it computes.
template <MP_NLMQuality Q> int MP_nlmPack(const MP_Params& params);
template <MP_NLMQuality Q> int MP_nlmReach(const MP_Params& params);

// The seven denoise kernels of the family (not the sharpen kernels built on it).
struct MP_NLMDenoiseKernel
{
    const char* name;
    MP_NLMQuality quality;
    bool chroma; // chroma filter (weights per channel), else luminance
};
// The denoise kernel of exactly this name, null for any other name.
const MP_NLMDenoiseKernel* MP_nlmDenoiseKernel(const char* name);
// The name of the denoise kernel of this quality and channels (null for chroma HD iter).
const char* MP_nlmDenoiseKernelName(MP_NLMQuality quality, bool chroma);

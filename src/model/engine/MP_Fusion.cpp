/*
 * Blends up to three 16-bit RGB exposures pixel by pixel, using weights from each slot's weight
 * map and ghost map, optionally scaled by the brightness curve of CFusionDynamics. Only slots with
 * image, weight map and ghost map all set take part, and rows run in bands of the current task
 * group. MP_CalcExposureMerge writes a rounded 16-bit weighted mean. MP_CalcExposureFusion writes
 * floats into a FreeImage RGBF bitmap in two sweeps: first it fuses rows while collecting the
 * lowest and highest per-pixel channel mean, then it stretches that range towards 0 ... 1 and
 * applies gamma.
 */
#include "model/engine/MP_Fusion.h"

#include "model/engine/MP_SeriesBands.h"

#include "engine/MP_LUT.h"
#include "engine/MP_Math.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"

#include <algorithm>
#include <cmath>
#include <mutex>

float MP_FusionWeight(int /*kind*/, float r, float g, float b)
{
    // kind is not used. Black gives 1 and white about 0.00001 (0.33333 falls just short of a
    // third), so darker exposures get more of the blend.
    return 1.0f - (r + g + b) * 0.33333f;
}

float MP_FusionPixelWeight(std::uint16_t weight, std::int16_t ghost)
{
    // The ghost value is shifted by 32768 into the table's 0 ... 65535 index range. The floor of
    // 1/65535 keeps every weight positive, so a pixel's weight sum is never zero.
    const float raw = (float(weight) + 2.0f * float(g_asSignedCurveLUT[int(ghost) + 32768])) / 65535.0f;
    return std::max(raw, 1.0f / 65535.0f);
}

CFusionDynamics::CFusionDynamics(float value)
{
    // A non-finite value returns before m_neutral is changed, and so does 0.5, which gives d = 0.
    if (!std::isfinite(value)) return;
    const float d = std::clamp(2.0f * value - 1.0f, -1.0f, 1.0f);
    if (d == 0.0f) return;
    m_neutral = false;
    const float offset = d < 0.0f ? 0.25f : 0.0f;
    for (std::size_t i = 0; i < m_table.size(); ++i)
    {
        // m is the centre of the 64-wide bucket i as a fraction of three full-scale samples,
        // capped at 1, minus 0.5, so it runs from -0.5 to 0.5.
        const float m = std::min(1.0f, (float(i) * 64.0f + 32.0f) / (3.0f * 65535.0f)) - 0.5f;
        // With d = 1 the factor is 1 at m = 0 and exp(-6.25) ≈ 0.0019 at m = ±0.5, which favours
        // mid tones. With d = -1 the 0.25 offset reverses this, giving 0.0019 at m = 0 and 1 at
        // the ends.
        m_table[i] = std::min(1.0f, std::exp(-25.0f * d * (m * m - offset)));
    }
}

namespace
{
// The slots that take part: image, weight map and ghost map all set.
int fusionSlots(const SFusionJob& job, int (&taking)[3])
{
    // Slot numbers are kept in order, so taking[k] maps a compact index k back to slot j; n ranges
    // from 0 to 3.
    int n = 0;
    for (int j = 0; j < 3; ++j)
        if (job.images[j] != nullptr && job.weightMaps[j] != nullptr && job.ghostMaps[j] != nullptr)
            taking[n++] = j;
    return n;
}
} // namespace

bool MP_CalcExposureMerge(const SFusionJob* job, std::uint16_t* destination)
{
    if (job == nullptr || destination == nullptr || job->width <= 0 || job->height <= 0) return false;
    int taking[3];
    const int n = fusionSlots(*job, taking);
    // With no complete slot, nothing is written and the function returns false.
    if (n == 0) return false;
    const int width = job->width;
    const CFusionDynamics dynamics(job->curveValue);
    MP_RunRowBands(MP_MT_CurrentGroup(), job->height,
                   [&](int y0, int y1)
                   {
                       for (int y = y0; y < y1; ++y)
                           for (int x = 0; x < width; ++x)
                           {
                               const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
                               float w[3], sum = 0.0f;
                               for (int k = 0; k < n; ++k)
                               {
                                   const int j = taking[k];
                                   w[k] = MP_FusionPixelWeight(job->weightMaps[j][i], job->ghostMaps[j][i]);
                                   if (!dynamics.neutral()) w[k] *= dynamics.factor(job->images[j] + i * 3);
                                   sum += w[k];
                               }
                               for (int c = 0; c < 3; ++c)
                               {
                                   float v = 0.0f;
                                   for (int k = 0; k < n; ++k)
                                       v += w[k] * float(job->images[taking[k]][i * 3 + std::size_t(c)]);
                                   // Adding 0.5 before the clamp and truncation rounds to the
                                   // nearest 16-bit value.
                                   v = v / sum + 0.5f;
                                   destination[i * 3 + std::size_t(c)] =
                                       std::uint16_t(v < 0.0f ? 0.0f : (v > 65535.0f ? 65535.0f : v));
                               }
                           }
                   });
    return true;
}

bool MP_CalcExposureFusion(SFusionJob* job, int firstRow, int endRow, int progressStage)
{
    if (job == nullptr || job->bitmap == nullptr) return false;
    FIBITMAP* bitmap = job->bitmap;
    const int width = job->width, height = job->height;
    // The bitmap must be a float RGB image of exactly the job's size; otherwise nothing is
    // written.
    if (FreeImage_GetImageType(bitmap) != FIT_RGBF || int(FreeImage_GetWidth(bitmap)) != width ||
        int(FreeImage_GetHeight(bitmap)) != height || width <= 0 || height <= 0)
        return false;
    // The rows are clamped so that endRow >= firstRow; an empty range writes nothing and leaves
    // the range unstretched.
    firstRow = std::clamp(firstRow, 0, height);
    endRow = std::clamp(endRow, firstRow, height);
    int taking[3];
    const int n = fusionSlots(*job, taking);
    const float parameter = MP_UI_GetFusionParameter();
    // The blend path is taken only with at least two slots and a fusion parameter of exactly 1;
    // otherwise each pixel is the plain weighted mean.
    const bool direct = n >= 2 && parameter == 1.0f;
    const int kind = MP_UI_GetFusionOption();
    const CFusionDynamics dynamics(job->curveValue);
    const int group = MP_MT_CurrentGroup();
    auto row = [&](int y)
    { return reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bitmap, height - 1 - y)); };

    std::mutex rangeLock;
    // This is the range of per-pixel channel means over the fused rows. Each band tracks its own
    // range and merges it in under the lock.
    float lowest = 100000.0f, highest = 0.0f;
    auto fuseRows = [&](int y0, int y1)
    {
        float low = 100000.0f, high = 0.0f;
        for (int y = y0; y < y1; ++y)
        {
            FIRGBF* out = row(y);
            for (int x = 0; x < width; ++x)
            {
                const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
                float w[3], v[3][3], sum = 0.0f;
                for (int k = 0; k < n; ++k)
                {
                    const int j = taking[k];
                    w[k] = MP_FusionPixelWeight(job->weightMaps[j][i], job->ghostMaps[j][i]);
                    if (!dynamics.neutral()) w[k] *= dynamics.factor(job->images[j] + i * 3);
                    sum += w[k];
                    for (int c = 0; c < 3; ++c)
                        v[k][c] = float(job->images[j][i * 3 + std::size_t(c)]) / 65535.0f;
                }
                float result[3] = {0.0f, 0.0f, 0.0f};
                bool blended = false;
                if (direct)
                {
                    // Dividing by the largest weight (at least 0.001) turns each weight into a
                    // relative one in 0 ... 1, which then scales the preference for dark pixels.
                    float wmax = 0.001f;
                    for (int k = 0; k < n; ++k)
                        wmax = std::max(wmax, w[k]);
                    float S[3], total = 0.0f;
                    for (int k = 0; k < n; ++k)
                    {
                        S[k] = MP_FusionWeight(kind, v[k][0], v[k][1], v[k][2]) * (w[k] / wmax);
                        total += S[k];
                    }
                    // With no blend weight left (white everywhere) the weighted mean stands in.
                    if (total > 0.0f)
                    {
                        for (int c = 0; c < 3; ++c)
                        {
                            float s = 0.0f;
                            for (int k = 0; k < n; ++k)
                                s += S[k] * v[k][c];
                            result[c] = s / total;
                        }
                        blended = true;
                    }
                }
                // With n = 0 the sum is 0, so the pixel stays black.
                if (!blended && sum > 0.0f)
                {
                    const float inverse = 1.0f / sum;
                    for (int k = 0; k < n; ++k)
                        for (int c = 0; c < 3; ++c)
                            result[c] += w[k] * inverse * v[k][c];
                }
                out[x].red = result[0];
                out[x].green = result[1];
                out[x].blue = result[2];
                const float mean = (result[0] + result[1] + result[2]) / 3.0f;
                low = std::min(low, mean);
                high = std::max(high, mean);
            }
        }
        std::lock_guard<std::mutex> lock(rangeLock);
        lowest = std::min(lowest, low);
        highest = std::max(highest, high);
    };
    // Blocks of rows, so the progress moves while the bands work.
    constexpr int kBlock = 512;
    for (int y = firstRow; y < endRow; y += kBlock)
    {
        const int y1 = std::min(endRow, y + kBlock);
        MP_RunRowBands(group, y1 - y, [&](int a, int b) { fuseRows(y + a, y + b); });
        // The first sweep reports 0 ... 0.4 of the stage, measured as rows done out of the full
        // height.
        progressSetValue(progressStage, float(y1) / float(height) * 0.4f);
    }
    progressSetValue(progressStage, 0.25f);

    const float gamma = MP_UI_GetGamma();
    const float range = highest - lowest;
    // A uniform result has nothing to stretch; it keeps its values.
    const bool stretch = range > 0.0f;
    for (int y = firstRow; y < endRow; y += kBlock)
    {
        const int y1 = std::min(endRow, y + kBlock);
        MP_RunRowBands(group, y1 - y,
                       [&](int a, int b)
                       {
                           for (int yy = y + a; yy < y + b; ++yy)
                           {
                               float* p = reinterpret_cast<float*>(row(yy));
                               for (int k = 0; k < width * 3; ++k)
                               {
                                   // The stretch maps lowest to 0 and highest to 1; for example,
                                   // with lowest 0.1 and highest 0.6, a value of 0.35 becomes 0.5.
                                   // Single channels can fall below the lowest mean, so negatives
                                   // are set to 0 before MP_pow; values above 1 are kept.
                                   float v = stretch ? (p[k] - lowest) / range : p[k];
                                   if (v < 0.0f) v = 0.0f;
                                   p[k] = gamma == 1.0f ? v : MP_pow(v, gamma);
                               }
                           }
                       });
        // The second sweep reports 0.4 ... 0.8 of the stage.
        progressSetValue(progressStage, float(y1) / float(height) * 0.4f + 0.4f);
    }
    progressSetValue(progressStage, 0.8f);
    return true;
}

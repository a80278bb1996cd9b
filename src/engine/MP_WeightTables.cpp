/*
 * Builds the spatial and luminance-difference weight tables and hands them out as shared read-only
 * objects. Each getter first brings its parameters into one normal form, makes a key of them and
 * asks its cache, which calls the builder only when no table with that key is kept. Radial tables
 * take their values from g_afExpLUT, so that lookup table must be filled before the first request;
 * the luminance tables are computed directly.
 */
#include "engine/MP_WeightTables.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_State.h"
#include "engine/MP_TableCache.h"
#include "engine/denoise/MP_DeNoiseClassic.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>

namespace
{

struct SRadialWeightKey
{
    int rows = 0;
    int columns = 0;
    std::uint32_t factor = 0;
    bool operator==(const SRadialWeightKey&) const = default;
};

struct SLumDiffWeightKey
{
    std::uint32_t epsilon = 0;
    bool withPower = false;
    std::uint32_t exponent = 0;
    bool operator==(const SLumDiffWeightKey&) const = default;
};

// Radial tables reach 4 MB at radius 500; a few kinds of kernel in turn find theirs kept.
MP_TableCache<SRadialWeightKey, MP_RadialWeights, 6> g_radialWeightCache;
MP_TableCache<SLumDiffWeightKey, MP_LumDiffWeights, 8> g_lumDiffWeightCache;

} // namespace

float MP_radialWeightFactor(int k)
{
    const float kf = static_cast<float>(k);
    return 65535.0f / (kf * (2.0f * kf));
}

std::shared_ptr<const MP_RadialWeights> MP_RadialWeights::build(int rows, int columns, float factor)
{
    // Cut again here because build() can also be called without the getter, and the size and the
    // centre offset below need non-negative counts.
    const int k = std::clamp(rows, 0, MP_RADIAL_REACH);
    const int r = std::clamp(columns, 0, MP_RADIAL_REACH);
    const int stride = 2 * r + 1;
    const std::size_t size = static_cast<std::size_t>(2 * k + 1) * static_cast<std::size_t>(stride);
    std::shared_ptr<MP_RadialWeights> table(new (std::nothrow) MP_RadialWeights);
    if (!table) return nullptr;
    table->m_storage.reset(new (std::nothrow) float[size]);
    if (!table->m_storage) return nullptr;
    table->m_stride = stride;
    table->m_rows = k;
    table->m_columns = r;
    table->m_factor = factor;
    // Points at offset (0, 0), so negative dx and dy index straight into the block. With k = 1 and
    // r = 2 the stride is 5, the size 15 and the centre element 7, and the offsets reach elements
    // 0 to 14.
    float* centre = table->m_storage.get() + static_cast<std::ptrdiff_t>(k) * stride + r;
    table->m_centre = centre;
    for (int dy = -k; dy <= k; ++dy)
    {
        float* row = centre + dy * stride;
        for (int dx = -r; dx <= r; ++dx)
        {
            // Limited as a float: f (dx² + dy²) can exceed the int range for small k.
            row[dx] = g_afExpLUT[MP_sample16(factor * static_cast<float>(dx * dx + dy * dy))];
        }
    }
    return table;
}

std::shared_ptr<const MP_RadialWeights> MP_radialWeights(int rows, int columns, float factor)
{
    // Cut before the key is made, so that requests for 600 and 500 rows share one table.
    const SRadialWeightKey key{std::clamp(rows, 0, MP_RADIAL_REACH), std::clamp(columns, 0, MP_RADIAL_REACH),
                               MP_tableKeyBits(factor)};
    return g_radialWeightCache.get(key,
                                   [&] { return MP_RadialWeights::build(key.rows, key.columns, factor); });
}

std::shared_ptr<const MP_LumDiffWeights> MP_lumDiffWeights(float epsilon, bool withPower, float exponent)
{
    // Without a power curve the exponent shapes nothing; a fixed value keeps it from splitting
    // equal tables over several keys.
    if (!withPower) exponent = 0.0f;
    const SLumDiffWeightKey key{MP_tableKeyBits(epsilon), withPower, MP_tableKeyBits(exponent)};
    return g_lumDiffWeightCache.get(
        key,
        [&]() -> std::shared_ptr<const MP_LumDiffWeights>
        {
            constexpr std::size_t side = 2 * MP_LUMDIFF_SIZE - 1;
            std::shared_ptr<MP_LumDiffWeights> table(new (std::nothrow) MP_LumDiffWeights);
            if (!table) return nullptr;
            // One block holds both curves, each 131071 floats with its zero difference in the
            // middle: weight is centred on element 65535, power on element 196606.
            table->storage.reset(new (std::nothrow) float[withPower ? 2 * side : side]);
            if (!table->storage) return nullptr;
            float* weight = table->storage.get() + (MP_LUMDIFF_SIZE - 1);
            float* power = withPower ? weight + side : nullptr;
            for (int i = 0; i < MP_LUMDIFF_SIZE; ++i)
            {
                const float x = static_cast<float>(static_cast<double>(i) * (1.0 / 65535.0));
                const float w = 1.0f / (x + epsilon);
                // Both signs get the same value, so callers need no absolute value. With epsilon
                // 0.5, weight[0] is 2 and weight[65535] about 0.667.
                weight[i] = w;
                weight[-i] = w;
                if (power)
                {
                    const float p = std::pow(x, exponent);
                    power[i] = p;
                    power[-i] = p;
                }
            }
            table->weight = weight;
            table->power = power;
            return table;
        });
}

void MP_releaseWeightTables()
{
    g_radialWeightCache.clear();
    g_lumDiffWeightCache.clear();
    MP_releaseKeptCurves();
}

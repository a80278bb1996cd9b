// Fire and Smoke: streaks rise from the contrasty parts of a locally flattened copy of the
// picture. Fire's streaks carry a colour towards the flame colour; their glow is normalised,
// softened and laid over the picture. Smoke's deposit a density, stirred by a turbulence
// field that takes hold towards each streak's end, which tints the picture with the smoke
// colour. Both trace in the picture's own layout, so the caller's source is never touched.

#include "engine/operators/glow/MP_Glow.h"

#include "engine/MP_Blur.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_RandomGenerator.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/detail/MP_LocalContrast.h"
#include "engine/operators/glow/MP_GlowFrame.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <vector>

#include <immintrin.h>

namespace
{
// Fire and Smoke share their layer and geometry rows.
constexpr int kFireSmokeLayerRow = MP_Controls::Fire::layer.row;
constexpr int kFireSmokeGeometryRow = MP_Controls::Fire::geometry.row;
// The build fails if Smoke's layer or geometry row ever differs from Fire's, so both operators can
// use the same two constants throughout.
static_assert(MP_Controls::Smoke::layer.row == kFireSmokeLayerRow &&
              MP_Controls::Smoke::geometry.row == kFireSmokeGeometryRow);

// What Fire and Smoke share before their streaks: the flattened copy, the gradient data and
// its smoothing. The copy is freed once the gradient data exists.
int risingGradient(int width, int height, const std::uint16_t* source, std::uint16_t* gradient, int spare1,
                   int spare2, MP_Params* params, const SGlowSettings& settings, CGlowStageTimer& timer)
{
    // The pixel count is a 64-bit value so that width times height, and the sample counts derived
    // from it, cannot overflow an int on large frames.
    const std::int64_t pixels = std::int64_t(width) * height;
    {
        // The flattened copy holds three samples per pixel and lives only inside this block. If
        // the allocation fails, nothing has been written to the gradient buffer yet.
        MP_WorkBuffer<std::uint16_t> flattened(pixels * 3);
        if (!flattened) return MP_OUTOFMEMORY;
        // The local-contrast kernel writes only into the flattened copy, so the caller's source
        // stays as it was.
        MP_glowPrePass(&MP_calcPixelLocalContrast, width, height, source, flattened.get(), spare1, spare2,
                       params, 0.2f, 0.0f, 0);
        timer.end("reduce LocalContrast");
        // One float per pixel, taken from the scratch block and not released here. Fire's velocity
        // pairs and Smoke's turbulence field later reuse this same block once the luminance plane
        // is no longer read.
        auto* luminance = static_cast<float*>(MP_GetBuffer(std::uint64_t(pixels) * 4));
        if (luminance == nullptr) return MP_OUTOFMEMORY;
        MP_glowLuminance(flattened.get(), luminance, width, height, params);
        timer.end("create tables");
        // The gradient data keeps three samples per pixel. Later code reads channels 0 and 2 as
        // horizontal and vertical velocity changes, and channel 1 for the streak length.
        MP_glowGradientData(luminance, gradient, width, height, settings.R, params);
        timer.end("create gradient data");
    }
    // Any failure of the smoothing is reported as out of memory, whatever code it returned.
    if (MP_glowSmoothGradient(gradient, width, height, settings.b) != MP_SUCCESS) return MP_OUTOFMEMORY;
    timer.end("smooth gradient data");
    return MP_SUCCESS;
}

// The geometry fade of a streak starting at (x, y).
float geometryFade(const MP_Params* params, int x, int y, int width, int height)
{
    // When no geometry set is needed, every streak gets the full fade factor 1, and the geometry
    // opacity is never evaluated.
    return params->geometry_needed != 0
               ? MP_calcGeometryMethodOpacity(x, y, width, height, kFireSmokeGeometryRow, params)
               : 1.0f;
}

// What the rising streaks of Fire and Smoke share: their rows' values and the length of a
// streak from a pixel, faded by the geometry sets.
struct SRising
{
    // These are shared per-operator values: decay multiplies a streak's weight at each step,
    // weight is its starting deposit, drift biases its starting horizontal speed, reach and
    // maxSteps bound its length.
    int width = 0, height = 0;
    float decay = 0.99f, weight = 0.001f, drift = 0.0f, reach = 0.0f;
    int maxSteps = 0;
    // The gradient is borrowed from the caller's buffer and is not owned here.
    const std::uint16_t* gradient = nullptr;
    const MP_Params* params = nullptr;

    // A streak's length comes from the middle gradient channel at its start pixel, the threshold,
    // reach, geometry fade and step limit. An n of zero or less means the pixel starts no streak.
    SGlowStreakLength length(int x, int y, float threshold) const
    {
        const std::uint16_t* K = gradient + (std::int64_t(y) * width + x) * 3;
        return MP_glowStreakLength(K[1], threshold, reach, geometryFade(params, x, y, width, height),
                                   maxSteps);
    }
};

struct SFire : SRising
{
    float bend = 0.0f;
    float peak = 0.0f; // the largest glow sum after the normalisation
    // The flame colour is normalised to unit length before tracing.
    float flame[3] = {0.0f, 0.0f, 0.0f};
    // When true, positions and velocities are fixed-point integers scaled by MP_GLOW_FIXED_ONE,
    // and channels 0 and 2 of the gradient have been rescaled beforehand.
    bool fixed = true;
    const std::uint16_t* source = nullptr; // the gradient is rescaled by the bending when fixed

    // Traces one streak from (x, y). Each visited pixel receives the ramp's current colour, then
    // the velocity picks up the gradient at that pixel.
    void streak(int x, int y, CGlowDeposits<3>& glow) const
    {
        const std::int64_t at = std::int64_t(y) * width + x;
        const std::uint16_t* K = gradient + at * 3;
        const SGlowStreakLength length = this->length(x, y, 0.005f);
        if (length.n <= 0) return;
        const int n = length.n;
        // The ramp starts at the source colour of the start pixel and moves towards the flame
        // colour over the streak's steps.
        SGlowColourStreak ramp(source + at * 3, flame, length.steps, weight, decay);
        // The starting horizontal speed is channel 0 centred on zero, plus drift. For example,
        // K[0] = 49151 gives about 0.25, and drift 0 leaves it there. The vertical speed of -0.8
        // points up, towards row 0.
        const float vx = (float(K[0]) / 65535.0f - 0.5f) + drift, vy = -0.8f;
        if (fixed)
        {
            MP_glowTrace(n, std::int64_t(x) * MP_GLOW_FIXED_ONE, std::int64_t(y) * MP_GLOW_FIXED_ONE,
                         MP_glowFixed(vx), MP_glowFixed(vy), width, height,
                         [&](std::int64_t pixel, std::int64_t& ux, std::int64_t& uy)
                         {
                             ramp.deposit(glow, pixel);
                             // On the fixed path the rescaled channel is added to the velocity as
                             // it stands, with no bend factor.
                             ux += int(gradient[pixel * 3]) - MP_GLOW_ZERO;
                             uy += int(gradient[pixel * 3 + 2]) - MP_GLOW_ZERO;
                             ramp.next();
                         });
            return;
        }
        MP_glowTrace(n, float(x), float(y), vx, vy, width, height,
                     [&](std::int64_t pixel, float& ux, float& uy)
                     {
                         ramp.deposit(glow, pixel);
                         // On the float path the centred channel is scaled by bend / 65535 before
                         // it changes the velocity.
                         ux += float(int(gradient[pixel * 3]) - MP_GLOW_ZERO) * bend / 65535.0f;
                         uy += float(int(gradient[pixel * 3 + 2]) - MP_GLOW_ZERO) * bend / 65535.0f;
                         ramp.next();
                     });
    }
};

// Fire's fixed-point streaks, several at a time. The velocity changes by the rescaled
// gradient's first and third channel at the pixel, read from `velocity` with `stride`
// samples per pixel (the gradient data itself, or a copy of just those two channels).
struct SFireTracer
{
    // Per-lane state for the interleaved tracer. It mirrors the locals of SFire::streak's
    // fixed-point path.
    struct State
    {
        SGlowColourStreak ramp;
        std::int64_t px, py, ux, uy;
        int n;
    };
    const SFire& f;
    // These are either the rescaled gradient itself or the two-channel copy; stride and second
    // select between the two layouts.
    const std::uint16_t* velocity;
    int stride;
    int second; // offset of the vertical value
    CGlowDeposits<3>& glow;

    // Sets up a streak exactly as SFire::streak does on its fixed path. Returning false lets the
    // interleaver skip pixels that start no streak.
    bool begin(int x, int y, State& s) const
    {
        const std::int64_t at = std::int64_t(y) * f.width + x;
        const SGlowStreakLength length = f.length(x, y, 0.005f);
        if (length.n <= 0) return false;
        s.n = length.n;
        s.ramp = SGlowColourStreak(f.source + at * 3, f.flame, length.steps, f.weight, f.decay);
        s.px = std::int64_t(x) * MP_GLOW_FIXED_ONE, s.py = std::int64_t(y) * MP_GLOW_FIXED_ONE;
        s.ux = MP_glowFixed((float(f.gradient[at * 3]) / 65535.0f - 0.5f) + f.drift);
        s.uy = MP_glowFixed(-0.8f);
        return true;
    }
    // The order is: deposit at the current pixel, change the velocity, then move. The streak ends
    // when its position leaves the frame.
    bool step(State& s) const
    {
        std::int64_t pixel = 0;
        if (!MP_glowPixel(s.px, s.py, f.width, f.height, pixel)) return false;
        s.ramp.deposit(glow, pixel);
        // With stride 3 and second 2 this reads the gradient's channels 0 and 2. With stride 2 and
        // second 1 it reads the packed pair copy.
        const std::uint16_t* v = velocity + pixel * stride;
        s.ux += int(v[0]) - MP_GLOW_ZERO;
        s.uy += int(v[second]) - MP_GLOW_ZERO;
        s.ramp.next();
        s.px += s.ux, s.py += s.uy;
        // The counter is decremented before the test, so a streak of n steps deposits on at most n
        // pixels.
        return --s.n > 0;
    }
    void end(State&) const {}
};

// Fire's first stretch in the cascade: the levels begin at steps 28, 84, 196, 420 and 868.
constexpr int kFireHead = 28;

// The weight below which a streak of Fire's cascade ends (MP_fireFaintEnd), for a normalised
// peak of 1 or less: three times the weight at which every streak traced step by step ends
// (MP_glowStepLimit); a brighter peak shows a faint step brighter, so the weight falls in
// proportion (from a peak of 3 on, the streaks run to the traced form's end). At the census
// preview (peak 1.03) the faintest steps took 12-16 % of the streaks' time; without them the
// preview lies 49.7 dB from the picture with them (the largest glow sum, which the glow is
// normalised to, falls a little), the 12-megapixel photograph (peak 1.5) 55.0 dB; the faint-end
// test's frames 47.0 dB and more. Twice the weight gave 53.0 and 62.1 dB for about a tenth of
// the time; two and a half times for every peak (50.9 dB at the preview) left a 680 x 560
// photograph at the package settings fading fast 44.1 dB from the picture with the steps, and
// the brightest flames of the cascade test under its 45 dB.
constexpr float kFireFaintEnd = 0.0003f;

// How near two of Fire's streaks must lie to go on as one at each level of the cascade, in
// fixed point: three eighths of the level's block side while they are faint, less while they
// are still bright. A merged streak deposits from its members' mean position, which shifts
// each member's flame by up to that distance; how much the shift shows follows the
// streaks' brightness in the normalised glow, the peak times what the decay has left of
// their start weight at the level's first step. Above kFireFaint the distance shrinks in
// proportion: the brighter a flame still is, the nearer its streaks must have come.
// Against every streak traced on the census photograph, this and the first stretch of 28
// took 1.61 G steps at 12 megapixels (51.8 dB) and 0.40 G at the preview (50.1 dB); a
// quarter of the side and a first stretch of 32 took 2.38 G (49.3 dB) and 0.54 G (53.8 dB):
// the merged streaks' concentrated deposits had raised the largest glow sum, which the
// picture is normalised to, further above the traced one (6.7 % against 2.8 % at 12
// megapixels). Merging sooner still (a stretch of 24: 0.36 G, 47.6 dB at the preview; half
// the side: 47.1 dB at 12 megapixels) comes near the 45 dB the cascade is held to.
constexpr float kFireFaint = 1.0f;
constexpr std::int64_t kFireNearEighths = 3;
struct SFireNearness
{
    std::int64_t distance[SGlowCascade::kLevels + 1];
    std::int64_t velocity[SGlowCascade::kLevels + 1]; // by how much velocities may differ
};
SFireNearness fireNearness(const SFire& f, int head)
{
    const SGlowCascade cascade{1, head};
    SFireNearness table{};
    for (int l = 0; l <= SGlowCascade::kLevels; ++l)
    {
        const std::int64_t near = std::int64_t(cascade.cell(l)) * (MP_GLOW_FIXED_ONE / 8) * kFireNearEighths;
        table.velocity[l] = MP_GLOW_FIXED_ONE / (std::int64_t(head) * cascade.cell(l));
        const float bright = f.peak * std::pow(f.decay, float(cascade.begins(l)));
        table.distance[l] = bright > kFireFaint
                                ? static_cast<std::int64_t>(double(near) * double(kFireFaint / bright))
                                : near;
    }
    return table;
}

// Fire's fixed-point streaks through the cascade. A streak carries its colour times its
// weight and its colour step times its weight, both falling by the decay after every step,
// so a merged streak carries its members' sums of them and deposits their summed glow.
struct SFireCascade
{
    struct State
    {
        std::int64_t px, py, ux, uy;
        float glow[3], step[3];
        int n;
        int starts;
    };
    const SFire& f;
    const std::uint16_t* velocity;
    int stride;
    int second;
    int head;
    // The streaks' own copies of the picture's size and the decay, which a tracer copied
    // for a stretch keeps in registers.
    int width = f.width, height = f.height;
    float decay = f.decay;
    SFireNearness nearness = fireNearness(f, head);
    // The most steps a streak takes: those before its weight falls below kFireFaintEnd.
    int lastStep = MP_fireFaintEnd()
                       ? MP_glowStepLimit(f.weight, f.decay, f.maxSteps, kFireFaintEnd / std::max(1.0f, f.peak))
                       : f.maxSteps;

    bool begin(int x, int y, State& s) const
    {
        const std::int64_t at = std::int64_t(y) * f.width + x;
        const SGlowStreakLength length = f.length(x, y, 0.005f);
        if (length.n <= 0) return false;
        const SGlowColourStreak ramp(f.source + at * 3, f.flame, length.steps, f.weight, f.decay);
        for (int c = 0; c < 3; ++c)
            s.glow[c] = ramp.colour[c] * ramp.weight, s.step[c] = ramp.step[c] * ramp.weight;
        s.n = std::min(length.n, lastStep), s.starts = 1;
        s.px = std::int64_t(x) * MP_GLOW_FIXED_ONE, s.py = std::int64_t(y) * MP_GLOW_FIXED_ONE;
        s.ux = MP_glowFixed((float(f.gradient[at * 3]) / 65535.0f - 0.5f) + f.drift);
        s.uy = MP_glowFixed(-0.8f);
        return true;
    }
    // The streaks from the start pixels x, x + stride, ... (count of them, at most 32) of row y
    // as begin() gives them: bit i of the result is set where the i-th starts one, in states[i].
    // Eight start pixels at a time in AVX2 registers where the processor has them and no
    // geometry fades the streaks: a start took eight divisions one after the other.
    std::uint32_t beginRow(int x, int y, int stride, int count, State* states) const
    {
        if (f.params->geometry_needed == 0 && MP_cpuHasAvx2()) return beginRowEight(x, y, stride, count, states);
        return beginEach(x, y, stride, 0, count, states);
    }
    // begin() for start pixels i0 .. i1 - 1 of the row, into states[i0 .. i1).
    std::uint32_t beginEach(int x, int y, int stride, int i0, int i1, State* states) const
    {
        std::uint32_t started = 0;
        for (int i = i0; i < i1; ++i)
            started |= std::uint32_t(begin(x + i * stride, y, states[i])) << i;
        return started;
    }
    std::uint32_t beginRowEight(int x, int y, int stride, int count, State* states) const;
    bool step(State& s, SGlowDeposit<3>& d) const
    {
        if (!MP_glowPixel(s.px, s.py, width, height, d.pixel)) return false;
        const std::uint16_t* v = velocity + d.pixel * stride;
        s.ux += int(v[0]) - MP_GLOW_ZERO;
        s.uy += int(v[second]) - MP_GLOW_ZERO;
        for (int c = 0; c < 3; ++c)
        {
            d.value[c] = s.glow[c];
            s.glow[c] = (s.glow[c] + s.step[c]) * decay;
            s.step[c] *= decay;
        }
        s.px += s.ux, s.py += s.uy;
        --s.n;
        return true;
    }
    bool traceSideBySide(State* states, std::size_t count, int steps, CGlowDeposits<3>& deposits) const;
    // A band's deposit table holds a pixel in 64 of the picture, from 2^15 to 2^18 pixels (1 to
    // 8 MB). A slot is the pixel's index modulo the table's size, and a band's streaks rise
    // through a strip a few tiles wide and the picture's height, whose rows the smaller table
    // folds onto each other: at 12 megapixels on two threads 98 M sums left the 2^15-slot
    // tables and 40 M the 2^18-slot ones (2^19 gave no fewer), and each costs a miss in the
    // shared sums.
    static std::int64_t depositSlots(std::int64_t pixels)
    {
        return std::clamp<std::int64_t>(pixels / 64, std::int64_t(1) << 15, std::int64_t(1) << 18);
    }
    void traceWide(State* states, std::size_t count, int steps, CGlowDeposits<3>& deposits) const;
    double key(const State& s) const { return double(s.ux); }
    double keySpan(int cell) const { return double(MP_GLOW_FIXED_ONE) / (double(head) * cell); }
    // Alike while their velocities differ so little that they part by at most a pixel over
    // the next stretch, they lie within the level's nearness of each other (at most three
    // eighths of a block's side: fire's streaks gather speed, so only those that have come
    // close go on as one) and their lengths differ by at most an eighth.
    bool alike(const State& a, const State& b, int cell) const
    {
        const int l = std::countr_zero(unsigned(cell));
        const std::int64_t v = nearness.velocity[l], p = nearness.distance[l];
        // Every test, then one branch: which of them fails first follows no pattern.
        return (std::abs(a.ux - b.ux) <= v) & (std::abs(a.uy - b.uy) <= v) & (std::abs(a.px - b.px) <= p) &
               (std::abs(a.py - b.py) <= p) & (8 * std::abs(a.n - b.n) <= std::max(a.n, b.n));
    }
    // Which of a block's streaks are alike with each, as alike() finds them: bit o of masks[m]
    // for every o > m alike with streak m (at most 64 streaks), eight streaks at a time in
    // AVX-512 registers where the processor has them (false elsewhere: found one by one). The
    // tests of one pair took about thirty instructions and a branch.
    // In AVX2 registers, four pairs at a time, where the processor has those only.
    bool alikeMasks(const State* const* live, int count, int cell, std::uint64_t* masks) const
    {
        const int l = std::countr_zero(unsigned(cell));
        if (MP_cpuHasAvx512())
            alikeMasksWide(live, count, nearness.velocity[l], nearness.distance[l], masks);
        else if (MP_cpuHasAvx2())
            alikeMasksEight(live, count, nearness.velocity[l], nearness.distance[l], masks);
        else
            return false;
        return true;
    }
    static void alikeMasksWide(const State* const* live, int count, std::int64_t velocity, std::int64_t distance,
                               std::uint64_t* masks);
    static void alikeMasksEight(const State* const* live, int count, std::int64_t velocity, std::int64_t distance,
                                std::uint64_t* masks);
    void merge(const State* const* members, int count, State& s) const
    {
        s = *members[0];
        if (count == 1) return; // its own mean
        std::int64_t px = s.px * s.starts, py = s.py * s.starts, ux = s.ux * s.starts, uy = s.uy * s.starts;
        for (int i = 1; i < count; ++i)
        {
            const State& m = *members[i];
            px += m.px * m.starts, py += m.py * m.starts, ux += m.ux * m.starts, uy += m.uy * m.starts;
            for (int c = 0; c < 3; ++c)
                s.glow[c] += m.glow[c], s.step[c] += m.step[c];
            s.starts += m.starts;
            s.n = std::max(s.n, m.n);
        }
        s.px = px / s.starts, s.py = py / s.starts, s.ux = ux / s.starts, s.uy = uy / s.starts;
    }
};

// Whether a streak's fixed-point values stay within 32 bits for the rest of its run: positions
// within 2^30, velocities within 2^28 and at most 2^14 steps to go, so that a velocity grows by
// at most 2^29 and a position inside the picture (below 2^30) plus its velocity stays below 2^31.
bool fireFitsLanes(const SFireCascade::State& s)
{
    constexpr std::int64_t position = std::int64_t(1) << 30, velocity = std::int64_t(1) << 28;
    return std::abs(s.px) <= position && std::abs(s.py) <= position && std::abs(s.ux) <= velocity &&
           std::abs(s.uy) <= velocity && s.n <= (1 << 14);
}

// Eight lanes from and to 32-byte aligned memory.
__attribute__((target("avx2"))) inline __m256i risingLoad(const void* p)
{
    return _mm256_load_si256(static_cast<const __m256i*>(p));
}
__attribute__((target("avx2"))) inline void risingStore(void* p, __m256i v)
{
    _mm256_store_si256(static_cast<__m256i*>(p), v);
}
__attribute__((target("avx2"))) inline __m256 risingLoadFloats(const float* p)
{
    return _mm256_load_ps(p);
}
__attribute__((target("avx2"))) inline void risingStoreFloats(float* p, __m256 v)
{
    _mm256_store_ps(p, v);
}

// The eight lanes' 32-bit indices, from one extraction of the vector's four 64-bit halves.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline void risingIndices(__m256i index, std::uint32_t (&i)[8])
{
    const __m128i lo = _mm256_castsi256_si128(index), hi = _mm256_extracti128_si256(index, 1);
    const std::uint64_t a = std::uint64_t(_mm_cvtsi128_si64(lo)), b = std::uint64_t(_mm_extract_epi64(lo, 1)),
                        c = std::uint64_t(_mm_cvtsi128_si64(hi)), d = std::uint64_t(_mm_extract_epi64(hi, 1));
    i[0] = std::uint32_t(a), i[1] = std::uint32_t(a >> 32), i[2] = std::uint32_t(b), i[3] = std::uint32_t(b >> 32);
    i[4] = std::uint32_t(c), i[5] = std::uint32_t(c >> 32), i[6] = std::uint32_t(d), i[7] = std::uint32_t(d >> 32);
}

// Eight lanes of the words word(j), by vector inserts.
template <class Word> [[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i risingInserts(Word&& word)
{
    __m128i x = _mm_cvtsi32_si128(word(0)), y = _mm_cvtsi32_si128(word(4));
    x = _mm_insert_epi32(x, word(1), 1), y = _mm_insert_epi32(y, word(5), 1);
    x = _mm_insert_epi32(x, word(2), 2), y = _mm_insert_epi32(y, word(6), 2);
    x = _mm_insert_epi32(x, word(3), 3), y = _mm_insert_epi32(y, word(7), 3);
    return _mm256_inserti128_si256(_mm256_castsi128_si256(x), y, 1);
}

// The 32-bit words base[index] of eight lanes (indices from 0 to 2^31 - 1) by loads of their
// own: AVX2's gather is microcode on some processors, which holds up every instruction behind
// it while it runs (Zen 2: the two gathers of a step of Fire's lanes took 60 % of their
// samples).
__attribute__((target("avx2"))) inline __m256i risingLoadEight(const int* base, __m256i index)
{
    std::uint32_t i[8];
    risingIndices(index, i);
    return risingInserts([&](int j) { return base[i[j]]; });
}

// The words base[index] and, into `second`, other[(index & mask) x 8] of eight lanes, by loads
// of their own into vector inserts from one extraction of the indices (no store of single words
// that a vector load then would wait for).
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i
risingLoadTwo(const int* base, const int* other, std::uint32_t mask, __m256i index, __m256i& second)
{
    std::uint32_t i[8];
    risingIndices(index, i);
    second = risingInserts([&](int j) { return other[std::size_t(i[j] & mask) * 8]; });
    return risingInserts([&](int j) { return base[i[j]]; });
}

// Fetches the deposit slots and the per-pixel values (`field`) of eight lanes' pixels into the
// cache, each pixel held to 0..last first (a lane whose position has left the picture).
template <class Deposits, class Field>
__attribute__((target("avx2"))) inline void risingFetchAhead(const Deposits& deposits, const Field* field,
                                                             __m256i pixel, __m256i last)
{
    alignas(32) std::int32_t ahead[8];
    risingStore(ahead, _mm256_min_epi32(_mm256_max_epi32(pixel, _mm256_setzero_si256()), last));
    for (int j = 0; j < 8; ++j)
        deposits.prefetch(ahead[j]), __builtin_prefetch(field + ahead[j], 0, 3);
}

// MP_glowSumUnits of eight values into units[0..8) for the lanes of `used`. That is llrint(value
// x 2^32), which for |value| < 2^19 (|value x 2^32| < 2^51) is the double sum with 1.5 x 2^52,
// rounded to nearest as the conversion instruction rounds, less that constant; where a used
// lane lies outside that range (or is not a number), every lane takes the conversion
// instruction itself.
__attribute__((target("avx2"))) inline void risingSumUnits(__m256 value, std::int64_t* units, int used)
{
    const __m256d unit = _mm256_set1_pd(MP_GLOW_SUM_UNIT), magic = _mm256_set1_pd(6755399441055744.0);
    const __m256d half[2] = {_mm256_mul_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(value)), unit),
                             _mm256_mul_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(value, 1)), unit)};
    for (int h = 0; h < 2; ++h)
        _mm256_store_si256(
            reinterpret_cast<__m256i*>(units + 4 * h),
            _mm256_sub_epi64(_mm256_castpd_si256(_mm256_add_pd(half[h], magic)), _mm256_castpd_si256(magic)));
    const int wide = _mm256_movemask_ps(_mm256_cmp_ps(_mm256_andnot_ps(_mm256_set1_ps(-0.0f), value),
                                                      _mm256_set1_ps(524288.0f), _CMP_NLT_UQ));
    if ((wide & used) == 0) return;
    alignas(32) float v[8];
    _mm256_store_ps(v, value);
    for (int j = 0; j < 8; ++j)
        units[j] = MP_glowSumUnits(v[j]);
}

// The streaks of a cascade level eight at a time in the lanes of AVX2 registers: each lane
// takes the tracer's step() in the same operations and order, and a lane whose streak ends
// or has gone `steps` further takes the next streak with steps to go. `Lanes` keeps the
// lanes' values: put(j, state, run) puts a streak into lane j, empty(j) leaves it empty,
// take(j, state) gives its values back, and stretch(deposits, outside) steps every lane with
// steps to go until one ends (the lanes in `outside` because their position lies outside;
// it returns those and the lanes that have gone their run). One group of eight measured
// best: two or four in turn, whose registers no longer fit, cost more.
template <class Lanes, class State, class Deposits>
[[gnu::always_inline]] inline void risingTraceLanesIn(Lanes& lanes, State* states, std::size_t count, int steps,
                                                      Deposits& deposits)
{
    constexpr int N = Lanes::kCount;
    int run[N];        // the steps of the lane's run
    std::size_t of[N]; // the lane's streak
    std::size_t next = 0;
    const auto fill = [&](int j)
    {
        while (next < count && states[next].n <= 0)
            ++next;
        if (next == count)
        {
            of[j] = count, run[j] = 0;
            lanes.empty(j);
            return false;
        }
        of[j] = next, run[j] = std::min(states[next].n, steps);
        lanes.put(j, states[next++], run[j]);
        return true;
    };
    int live = 0;
    for (int j = 0; j < N; ++j)
        live += fill(j) ? 1 : 0;
    while (live > 0)
    {
        int outside = 0;
        for (int m = lanes.stretch(deposits, outside); m != 0; m &= m - 1)
        {
            const int j = std::countr_zero(unsigned(m));
            State& s = states[of[j]];
            lanes.take(j, s);
            s.n = (outside >> j & 1) != 0 ? 0 : s.n - run[j];
            if (!fill(j)) --live;
        }
    }
}

// The same compiled for AVX2, so that the lanes' stretch is compiled into it.
template <class Lanes, class State, class Deposits>
__attribute__((target("avx2"))) void risingTraceLanes(Lanes& lanes, State* states, std::size_t count,
                                                      int steps, Deposits& deposits)
{
    risingTraceLanesIn(lanes, states, count, steps, deposits);
}

// The sum units of four lanes' values (doubles) as risingSumUnits gives them, for values
// below 2^19 in size.
__attribute__((target("avx2"))) inline __m256i risingUnits4(__m256d value)
{
    const __m256d unit = _mm256_set1_pd(MP_GLOW_SUM_UNIT), magic = _mm256_set1_pd(6755399441055744.0);
    return _mm256_sub_epi64(_mm256_castpd_si256(_mm256_add_pd(_mm256_mul_pd(value, unit), magic)),
                            _mm256_castpd_si256(magic));
}

// The values of N lanes of Fire's streaks: positions and velocities in 32 bits
// (fireFitsLanes), and what a stretch deposits. A lane's deposit is laid out as a slot of the
// deposit table adds it (nothing to the pixel, then the three sum units); the sums a stretch
// moves out of the table's slots wait in `gone` and are handed to the table after it, so that
// the steps call nothing and keep their values in registers.
template <int N> struct SFireLaneValues
{
    static constexpr int kCount = N;
    static constexpr int kGone = 64;
    const SFireCascade& t;
    alignas(64) std::int32_t px[N], py[N], ux[N], uy[N], left[N], pixel[N], slot[N];
    alignas(64) float glow[3][N], step[3][N];
    alignas(64) std::int64_t units[N][4];
    alignas(64) std::int64_t gone[kGone][4];

    explicit SFireLaneValues(const SFireCascade& tracer) : t(tracer) {}
    void empty(int j)
    {
        px[j] = py[j] = ux[j] = uy[j] = left[j] = 0;
        for (int c = 0; c < 3; ++c)
            glow[c][j] = step[c][j] = 0.0f;
    }
    void put(int j, const SFireCascade::State& s, int run)
    {
        px[j] = std::int32_t(s.px), py[j] = std::int32_t(s.py), ux[j] = std::int32_t(s.ux),
        uy[j] = std::int32_t(s.uy), left[j] = run;
        for (int c = 0; c < 3; ++c)
            glow[c][j] = s.glow[c], step[c][j] = s.step[c];
    }
    void take(int j, SFireCascade::State& s) const
    {
        s.px = px[j], s.py = py[j], s.ux = ux[j], s.uy = uy[j];
        for (int c = 0; c < 3; ++c)
            s.glow[c] = glow[c][j], s.step[c] = step[c][j];
    }
    // Adds the deposits of the lanes in `stepped` into their pixels' slots; a slot that holds
    // another pixel's sums moves them to `gone` (counted in `moved`) first.
    __attribute__((target("avx2"))) void deposit(CGlowDeposits<3>::SSlot* table, unsigned stepped, int& moved)
    {
        for (unsigned m = stepped; m != 0; m &= m - 1)
        {
            const int j = std::countr_zero(m);
            auto* e = reinterpret_cast<__m256i*>(table + slot[j]);
            __m256i sums = _mm256_load_si256(e);
            const std::int64_t owner = _mm256_extract_epi64(sums, 0);
            if (owner != pixel[j])
            {
                _mm256_store_si256(reinterpret_cast<__m256i*>(gone[moved]), sums);
                moved += owner >= 0 ? 1 : 0;
                sums = _mm256_set_epi64x(0, 0, 0, pixel[j]);
            }
            _mm256_store_si256(e, _mm256_add_epi64(sums, risingLoad(units[j])));
        }
    }
    alignas(64) std::int32_t place[N]; // the lanes' slots' byte offsets
    // The lanes in `lanes`, whose slots held other pixels (or none) when read, move each slot's
    // sums to `gone` and take the slot for their own pixel and units (units(j) in a slot's
    // layout, nothing to the pixel), without a test: a slot that an earlier lane of the step has
    // just taken, even for the same pixel, hands that lane's sums on as well, which reach the
    // same totals.
    template <class Units>
    __attribute__((target("avx2"))) void evict(char* base, unsigned lanes, int& moved, const Units& units)
    {
        for (unsigned m = lanes; m != 0; m &= m - 1)
        {
            const int j = std::countr_zero(m);
            auto* e = reinterpret_cast<__m256i*>(base + place[j]);
            const __m256i sums = _mm256_load_si256(e);
            _mm256_store_si256(reinterpret_cast<__m256i*>(gone[moved]), sums);
            moved += _mm256_extract_epi64(sums, 0) >= 0 ? 1 : 0;
            _mm256_store_si256(e, _mm256_or_si256(units(j), _mm256_zextsi128_si256(_mm_cvtsi64_si128(pixel[j]))));
        }
    }
    // Adds every lane's units (units(j) in a slot's layout) into the slot at its byte offset
    // `place` without a test, one lane after the other: the lanes whose slots hold their pixels
    // give their units, the others zero units.
    template <class Units> __attribute__((target("avx2"))) void addHeld(char* base, const Units& units) const
    {
#pragma GCC unroll 16
        for (int j = 0; j < N; ++j)
        {
            auto* e = reinterpret_cast<__m256i*>(base + place[j]);
            _mm256_store_si256(e, _mm256_add_epi64(_mm256_load_si256(e), units(j)));
        }
    }
    // Hands the sums in `gone` to the table.
    void handOver(CGlowDeposits<3>& deposits, int moved) const
    {
        for (int i = 0; i < moved; ++i)
        {
            CGlowDeposits<3>::SRecord r;
            r.pixel = gone[i][0];
            for (int c = 0; c < 3; ++c)
                r.sum[c] = gone[i][c + 1];
            deposits.leave(r);
        }
    }
};

// Fire's streaks eight at a time in AVX2 registers. Measured and dropped (ARCHITECTURE.md):
// fetching the velocities and slots a few steps ahead (a fifth slower), the deposits listed
// and added after 32 steps, the deposit tables in huge pages, the velocities in 4 x 4-pixel
// tiles; none paid on the census rows. On Zen 2 also: a stretch that ends with its first
// ended lane, whose steps then need no masks (3 % slower: more returns for new streaks), and
// 2^15-slot tables at the preview (4 % slower on one thread, no better on eight).
struct SFireLanes : SFireLaneValues<8>
{
    using SFireLaneValues::SFireLaneValues;
    // The sum units of the lanes' glow (MP_glowSumUnits of each channel) into `units`.
    __attribute__((target("avx2"))) void sumUnits(const __m256 (&value)[3], int used)
    {
        __m256i u[3][2];
        __m256 wide = _mm256_setzero_ps();
        for (int c = 0; c < 3; ++c)
        {
            u[c][0] = risingUnits4(_mm256_cvtps_pd(_mm256_castps256_ps128(value[c])));
            u[c][1] = risingUnits4(_mm256_cvtps_pd(_mm256_extractf128_ps(value[c], 1)));
            wide = _mm256_or_ps(wide, _mm256_cmp_ps(_mm256_andnot_ps(_mm256_set1_ps(-0.0f), value[c]),
                                                    _mm256_set1_ps(524288.0f), _CMP_NLT_UQ));
        }
        if ((_mm256_movemask_ps(wide) & used) != 0)
            for (int c = 0; c < 3; ++c)
            {
                alignas(32) float v[8];
                alignas(32) std::int64_t w[8];
                _mm256_store_ps(v, value[c]);
                for (int j = 0; j < 8; ++j)
                    w[j] = MP_glowSumUnits(v[j]);
                u[c][0] = risingLoad(w), u[c][1] = risingLoad(w + 4);
            }
        // Four lanes' three channels into four slots' layouts.
        const __m256i none = _mm256_setzero_si256();
        for (int h = 0; h < 2; ++h)
        {
            const __m256i a = _mm256_unpacklo_epi64(none, u[0][h]), b = _mm256_unpacklo_epi64(u[1][h], u[2][h]),
                          c = _mm256_unpackhi_epi64(none, u[0][h]), d = _mm256_unpackhi_epi64(u[1][h], u[2][h]);
            risingStore(units[4 * h], _mm256_permute2x128_si256(a, b, 0x20));
            risingStore(units[4 * h + 1], _mm256_permute2x128_si256(c, d, 0x20));
            risingStore(units[4 * h + 2], _mm256_permute2x128_si256(a, b, 0x31));
            risingStore(units[4 * h + 3], _mm256_permute2x128_si256(c, d, 0x31));
        }
    }
    // The units of the lanes' glow as 32-bit words (the glow scaled by 2^32 is exact in single
    // precision and converts to the rounded whole number as MP_glowSumUnits does while it stays
    // below 2^31 in size), four words (0 and the three channels) per lane: lane j's at
    // quads + 8 (j % 4) + 4 (j / 4). False where a lane of `used` lies outside that range (the
    // conversion's 0x80000000), having stored nothing; the lanes outside `used` (within `checked`)
    // get zero units.
    template <bool Checked>
    __attribute__((target("avx2"))) static bool smallUnits(const __m256 (&value)[3], __m256i checked,
                                                           __m256i used, std::int32_t* quads)
    {
        const __m256 unit = _mm256_set1_ps(float(MP_GLOW_SUM_UNIT));
        const __m256i wide = _mm256_set1_epi32(std::numeric_limits<std::int32_t>::min());
        __m256i u[3], out = _mm256_setzero_si256();
        for (int c = 0; c < 3; ++c)
        {
            u[c] = _mm256_cvtps_epi32(_mm256_mul_ps(value[c], unit));
            out = _mm256_or_si256(out, _mm256_cmpeq_epi32(u[c], wide));
        }
        if (Checked && _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_and_si256(out, checked))) != 0) return false;
        for (int c = 0; c < 3; ++c)
            u[c] = _mm256_and_si256(u[c], used);
        const __m256i none = _mm256_setzero_si256();
        const __m256i a = _mm256_unpacklo_epi32(none, u[0]), b = _mm256_unpacklo_epi32(u[1], u[2]),
                      c = _mm256_unpackhi_epi32(none, u[0]), d = _mm256_unpackhi_epi32(u[1], u[2]);
        risingStore(quads, _mm256_unpacklo_epi64(a, b));
        risingStore(quads + 8, _mm256_unpackhi_epi64(a, b));
        risingStore(quads + 16, _mm256_unpacklo_epi64(c, d));
        risingStore(quads + 24, _mm256_unpackhi_epi64(c, d));
        return true;
    }
    // Lane j's units of smallUnits() as a slot's layout (nothing to the pixel, then the sums).
    __attribute__((target("avx2"))) static __m256i quadUnits(const std::int32_t* quads, int j)
    {
        return _mm256_cvtepi32_epi64(_mm_load_si128(reinterpret_cast<const __m128i*>(quads + 8 * (j & 3) + 4 * (j >> 2))));
    }
    // The units of addHeld() and evict() from smallUnits' quads.
    struct SQuads
    {
        const std::int32_t* quads;
        __attribute__((target("avx2"))) __m256i operator()(int j) const { return quadUnits(quads, j); }
    };
    // Where each lane steps next: its pixel (0 where it does not step), and whether it steps
    // (all bits set where so): a lane of `alive` whose position lies inside, up to the last
    // column `lastX` and the last row `lastY`.
    __attribute__((target("avx2"))) static __m256i where(__m256i x, __m256i y, __m256i lastX, __m256i lastY,
                                                         __m256i across, __m256i alive, __m256i& go)
    {
        // The positions' whole pixels, taken without their signs: a position below 0 gives
        // 2^16 or more, beyond any side.
        const __m256i cx = _mm256_srli_epi32(x, 15), cy = _mm256_srli_epi32(y, 15);
        go = _mm256_andnot_si256(_mm256_or_si256(_mm256_cmpgt_epi32(cx, lastX), _mm256_cmpgt_epi32(cy, lastY)),
                                 alive);
        // cy x width + cx in one multiply-add of 16-bit halves, both below 2^15 inside.
        return _mm256_and_si256(_mm256_madd_epi16(_mm256_blend_epi16(cx, _mm256_slli_epi32(cy, 16), 0xaa), across),
                                go);
    }
    // The fewest steps of the lanes' runs in `left` above k (INT_MAX where none is).
    static int runEnd(const std::int32_t* left, int k)
    {
        int end = std::numeric_limits<int>::max();
        for (int j = 0; j < kCount; ++j)
            if (left[j] > k) end = std::min(end, int(left[j]));
        return end;
    }
    // A stretch goes on until this many lanes have ended or left the picture (or none steps
    // any more), those that have waiting with their values held.
    static constexpr int kDone = 2;
    // The steps of every lane with steps to go, until kDone of them have ended or left the
    // picture (`outside` those that left; it returns them and those that have gone their run).
    // Every lane's values move on at every step, and only the deposits are held to the lanes
    // that step: a lane that stops (its run gone, or its next position outside the picture)
    // steps no more, and one that waits for the stretch's end has its values stored as they
    // were when it stopped. Each step reads the lanes' slots' pixels (the low 32 bits of each)
    // and adds the lanes whose slots hold their pixels in straight-line code (the others add
    // zero units); only the others, whose slots held another pixel or none, then move the
    // slot's sums out and take the slot, one after the other. The next step's velocities and
    // slots' pixels are read before a step's deposits, which then do not hold them back (the
    // slots' pixels again after a step that moved some). Where no lane's glow can leave the
    // range of 32-bit units over the stretch (its glow and its run times its glow step below
    // 2^-2 in size, the decay within 0 .. 1: a step's glow is at most the one before plus the
    // step, and every glow step at most the first, up to the roundings), the steps do not
    // test it.
    __attribute__((target("avx2"))) int stretch(CGlowDeposits<3>& deposits, int& outside)
    {
        __m256 bound = _mm256_setzero_ps();
        const __m256 run = _mm256_cvtepi32_ps(risingLoad(left)), sign = _mm256_set1_ps(-0.0f);
        for (int c = 0; c < 3; ++c)
            bound = _mm256_max_ps(bound, _mm256_add_ps(_mm256_andnot_ps(sign, risingLoadFloats(glow[c])),
                                                       _mm256_mul_ps(run, _mm256_andnot_ps(sign, risingLoadFloats(step[c])))));
        const bool small = t.decay >= 0.0f && t.decay <= 1.0f &&
                           _mm256_movemask_ps(_mm256_cmp_ps(bound, _mm256_set1_ps(0.25f), _CMP_LT_OQ)) == 0xff;
        return small ? steps<false>(deposits, outside) : steps<true>(deposits, outside);
    }
    template <bool Checked> __attribute__((target("avx2"))) int steps(CGlowDeposits<3>& deposits, int& outside)
    {
        static_assert(std::endian::native == std::endian::little && sizeof(CGlowDeposits<3>::SSlot) == 32 &&
                      offsetof(CGlowDeposits<3>::SSlot, pixel) == 0);
        const __m256i lastX = _mm256_set1_epi32(t.width - 1), lastY = _mm256_set1_epi32(t.height - 1),
                      across = _mm256_set1_epi32(1 | t.width << 16);
        const __m256i zero = _mm256_set1_epi32(MP_GLOW_ZERO), low = _mm256_set1_epi32(0xffff),
                      none = _mm256_setzero_si256(), mask = _mm256_set1_epi32(static_cast<int>(deposits.mask()));
        const __m256 decay = _mm256_set1_ps(t.decay);
        const auto* field = reinterpret_cast<const int*>(t.velocity);
        CGlowDeposits<3>::SSlot* const table = deposits.table();
        const auto* owners = reinterpret_cast<const int*>(table);
        auto* const base = reinterpret_cast<char*>(table);
        __m256i vpx = risingLoad(px), vpy = risingLoad(py), vux = risingLoad(ux), vuy = risingLoad(uy);
        const __m256i runs = risingLoad(left);
        __m256 vglow[3], vstep[3];
        for (int c = 0; c < 3; ++c)
            vglow[c] = risingLoadFloats(glow[c]), vstep[c] = risingLoadFloats(step[c]);
        // The lanes that stepped into this stretch (those with steps to go), those still
        // stepping, and of those that stopped the ones whose run is gone. After k steps the
        // lanes whose runs (`left`) are k have ended; the next of them ends after `end`.
        const __m256i begins = _mm256_cmpgt_epi32(runs, none);
        const unsigned begun = unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(begins)));
        unsigned running = begun, ended = 0, held = 0;
        int k = 0, end = runEnd(left, 0);
        __m256i go;
        __m256i at = where(vpx, vpy, lastX, lastY, across, begins, go);
        // The low half of the pixel in each lane's slot (-1 where it holds none), read with
        // the lane's velocity, for the test whether the slot already holds the lane's pixel.
        const auto slotMask = static_cast<std::uint32_t>(deposits.mask());
        __m256i seen;
        __m256i v = risingLoadTwo(field, owners, slotMask, at, seen);
        int moved = 0;
        alignas(32) std::int32_t quads[32];
        for (;;)
        {
            const __m256i slots = _mm256_and_si256(at, mask);
            const __m256i own = _mm256_and_si256(go, _mm256_cmpeq_epi32(seen, at));
            risingStore(place, _mm256_slli_epi32(slots, 5));
            vux = _mm256_add_epi32(vux, _mm256_sub_epi32(_mm256_and_si256(v, low), zero));
            vuy = _mm256_add_epi32(vuy, _mm256_sub_epi32(_mm256_srli_epi32(v, 16), zero));
            vpx = _mm256_add_epi32(vpx, vux);
            vpy = _mm256_add_epi32(vpy, vuy);
            __m256i alive = go;
            if (++k == end)
            {
                // The runs that end with this step.
                const __m256i more = _mm256_cmpgt_epi32(runs, _mm256_set1_epi32(k));
                ended |= unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_andnot_si256(more, go))));
                alive = _mm256_and_si256(go, more);
                end = runEnd(left, k);
            }
            __m256i nextGo;
            const __m256i next = where(vpx, vpy, lastX, lastY, across, alive, nextGo);
            __m256i nextSeen;
            const __m256i nextV = risingLoadTwo(field, owners, slotMask, next, nextSeen);
            const int stepped = _mm256_movemask_ps(_mm256_castsi256_ps(go));
            const int slow = stepped & ~_mm256_movemask_ps(_mm256_castsi256_ps(own));
            if (smallUnits<Checked>(vglow, go, own, quads))
            {
                addHeld(base, SQuads{quads});
                if (slow != 0)
                {
                    smallUnits<false>(vglow, go, go, quads);
                    risingStore(pixel, at);
                    evict(base, unsigned(slow), moved, SQuads{quads});
                    nextSeen = seeAgain(owners, slotMask, next);
                }
            }
            else
            {
                // A lane's glow too large for 32-bit units: this step's deposits lane by lane.
                risingStore(pixel, at), risingStore(slot, slots);
                sumUnits(vglow, stepped);
                deposit(table, unsigned(stepped), moved);
                nextSeen = seeAgain(owners, slotMask, next);
            }
            for (int c = 0; c < 3; ++c)
            {
                vglow[c] = _mm256_mul_ps(_mm256_add_ps(vglow[c], vstep[c]), decay);
                vstep[c] = _mm256_mul_ps(vstep[c], decay);
            }
            const unsigned live = unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(nextGo)));
            if (live != running)
            {
                const unsigned stopped = running & ~live;
                running = live;
                const __m256i lanes = MP_laneMask8(stopped);
                if (std::popcount(begun & ~live) >= kDone || live == 0) break;
                // The stopped lanes wait with their values as they are now.
                hold(lanes, vpx, vpy, vux, vuy, vglow, vstep);
                held |= stopped;
            }
            if (moved > kGone - kCount) break;
            at = next, v = nextV, seen = nextSeen, go = nextGo;
        }
        handOver(deposits, moved);
        // The lanes held earlier keep the values stored then.
        const __m256i kept = MP_laneMask8(held);
        store(kept, px, vpx, false), store(kept, py, vpy, false), store(kept, ux, vux, false),
            store(kept, uy, vuy, false);
        risingStore(left, _mm256_sub_epi32(runs, _mm256_set1_epi32(k)));
        for (int c = 0; c < 3; ++c)
            store(kept, glow[c], vglow[c], false), store(kept, step[c], vstep[c], false);
        const unsigned stopped = begun & ~running;
        outside |= int(stopped & ~ended);
        return int(stopped);
    }
    // Stores the values of the lanes in `lanes` (all bits set where so).
    __attribute__((target("avx2"))) void hold(__m256i lanes, __m256i vpx, __m256i vpy, __m256i vux, __m256i vuy,
                                              const __m256 (&vglow)[3], const __m256 (&vstep)[3])
    {
        store(lanes, px, vpx, true), store(lanes, py, vpy, true), store(lanes, ux, vux, true),
            store(lanes, uy, vuy, true);
        for (int c = 0; c < 3; ++c)
            store(lanes, glow[c], vglow[c], true), store(lanes, step[c], vstep[c], true);
    }
    // Stores `now` into `values` in the lanes of `lanes` (`in`) or in the others.
    __attribute__((target("avx2"))) static void store(__m256i lanes, std::int32_t* values, __m256i now, bool in)
    {
        const __m256i before = risingLoad(values);
        risingStore(values, in ? _mm256_blendv_epi8(before, now, lanes) : _mm256_blendv_epi8(now, before, lanes));
    }
    __attribute__((target("avx2"))) static void store(__m256i lanes, float* values, __m256 now, bool in)
    {
        store(lanes, reinterpret_cast<std::int32_t*>(values), _mm256_castps_si256(now), in);
    }
    // The low halves of the pixels in the slots of every lane's pixel, read again.
    __attribute__((target("avx2"))) static __m256i seeAgain(const int* owners, std::uint32_t mask, __m256i pixels)
    {
        const __m256i slots = _mm256_and_si256(pixels, _mm256_set1_epi32(int(mask)));
        return risingLoadEight(owners, _mm256_slli_epi32(slots, 3));
    }
};

// The streaks' values by kind for an alike search of up to 64, in lanes; those past the last
// streak (to a multiple of eight) hold zeros and are left out of every result.
struct SFireAlikeValues
{
    alignas(64) std::int64_t px[64], py[64], ux[64], uy[64];
    alignas(64) std::int32_t n[64];
    SFireAlikeValues(const SFireCascade::State* const* live, int count)
    {
        for (int i = 0; i < count; ++i)
            px[i] = live[i]->px, py[i] = live[i]->py, ux[i] = live[i]->ux, uy[i] = live[i]->uy, n[i] = live[i]->n;
        for (int i = count; i < ((count + 7) & ~7); ++i)
            px[i] = py[i] = ux[i] = uy[i] = 0, n[i] = 0;
    }
};

// Whether four values lie further than `bound` from y: |x - y| > bound (all bits set where so).
__attribute__((target("avx2"))) inline __m256i fireApartEight(const std::int64_t* x, __m256i y, __m256i bound)
{
    const __m256i d = _mm256_sub_epi64(risingLoad(x), y);
    const __m256i sign = _mm256_cmpgt_epi64(_mm256_setzero_si256(), d);
    return _mm256_cmpgt_epi64(_mm256_sub_epi64(_mm256_xor_si256(d, sign), sign), bound);
}

__attribute__((target("avx2"))) void SFireCascade::alikeMasksEight(const State* const* live, int count,
                                                                   std::int64_t velocity, std::int64_t distance,
                                                                   std::uint64_t* masks)
{
    const SFireAlikeValues s(live, count);
    const __m256i v = _mm256_set1_epi64x(velocity), p = _mm256_set1_epi64x(distance);
    const std::uint64_t all = count >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << count) - 1u;
    for (int m = 0; m < count; ++m)
    {
        const __m256i mx = _mm256_set1_epi64x(s.px[m]), my = _mm256_set1_epi64x(s.py[m]),
                      mu = _mm256_set1_epi64x(s.ux[m]), mv = _mm256_set1_epi64x(s.uy[m]);
        const __m256i mn = _mm256_set1_epi32(s.n[m]);
        // The streaks after m.
        const std::uint64_t after = all & ~((std::uint64_t(2) << m) - 1u);
        std::uint64_t apart = 0;
        for (int k = (m + 1) & ~7; k < count; k += 8)
        {
            unsigned far = 0;
            for (int h = 0; h < 2; ++h)
            {
                const int o = k + 4 * h;
                const __m256i a = _mm256_or_si256(
                    _mm256_or_si256(fireApartEight(s.ux + o, mu, v), fireApartEight(s.uy + o, mv, v)),
                    _mm256_or_si256(fireApartEight(s.px + o, mx, p), fireApartEight(s.py + o, my, p)));
                far |= unsigned(_mm256_movemask_pd(_mm256_castsi256_pd(a))) << (4 * h);
            }
            const __m256i on = risingLoad(s.n + k);
            const __m256i steps = _mm256_slli_epi32(_mm256_abs_epi32(_mm256_sub_epi32(on, mn)), 3);
            far |= unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(steps, _mm256_max_epi32(on, mn)))));
            apart |= std::uint64_t(far) << k;
        }
        masks[m] = after & ~apart;
    }
}

// The streaks a row's start pixels i0 + j begin for the lanes j of `go`, from the lanes' values.
template <int L, class Velocity>
void fireStartLanes(int x, int y, int stride, int i0, unsigned go, const float (&glow)[3][L], const float (&step)[3][L],
                    const std::int32_t* runs, const Velocity* ux, SFireCascade::State* states)
{
    for (unsigned bits = go; bits != 0; bits &= bits - 1)
    {
        const int j = std::countr_zero(bits);
        SFireCascade::State& s = states[i0 + j];
        for (int c = 0; c < 3; ++c)
            s.glow[c] = glow[c][j], s.step[c] = step[c][j];
        s.n = runs[j], s.starts = 1;
        s.px = std::int64_t(x + (i0 + j) * stride) * MP_GLOW_FIXED_ONE, s.py = std::int64_t(y) * MP_GLOW_FIXED_ONE;
        s.ux = ux[j], s.uy = MP_glowFixed(-0.8f);
    }
}

// Eight words of 32 bits from base at the 16-bit places at[0], at[0] + step, ... (unaligned).
__attribute__((target("avx2"))) inline __m256i fireRowWords(const std::uint16_t* base, std::int64_t step)
{
    std::uint32_t w[8];
    for (int j = 0; j < 8; ++j)
        std::memcpy(&w[j], base + j * step, sizeof(std::uint32_t));
    return _mm256_setr_epi32(int(w[0]), int(w[1]), int(w[2]), int(w[3]), int(w[4]), int(w[5]), int(w[6]),
                             int(w[7]));
}

__attribute__((target("avx2"))) std::uint32_t SFireCascade::beginRowEight(int x, int y, int stride, int count,
                                                                          State* states) const
{
    // Each start pixel's samples are read two at a time: the gradient's first two, the
    // source's first two and its last two (no read past a pixel's own samples).
    const std::int64_t row = std::int64_t(y) * f.width + x;
    const std::uint16_t* K = f.gradient + row * 3;
    const std::uint16_t* S = f.source + row * 3;
    const std::int64_t step = std::int64_t(stride) * 3;
    const __m256i low = _mm256_set1_epi32(0xffff), zero = _mm256_setzero_si256();
    const __m256 scale = _mm256_set1_ps(65535.0f), half = _mm256_set1_ps(0.5f);
    std::uint32_t started = 0;
    for (int i0 = 0; i0 < count; i0 += 8)
    {
        if (count - i0 < 8)
        {
            started |= beginEach(x, y, stride, i0, count, states);
            break;
        }
        const __m256i k01 = fireRowWords(K + i0 * step, step);
        const __m256i s01 = fireRowWords(S + i0 * step, step);
        const __m256i s12 = fireRowWords(S + i0 * step + 1, step);
        // The length as MP_glowStreakLength gives it (no geometry: the fade is 1).
        const __m256 contrast = _mm256_div_ps(_mm256_cvtepi32_ps(_mm256_srli_epi32(k01, 16)), scale);
        const __m256 dev = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), _mm256_sub_ps(contrast, half));
        const __m256 length = _mm256_mul_ps(
            _mm256_sub_ps(_mm256_mul_ps(_mm256_set1_ps(2.0f), dev), _mm256_set1_ps(0.005f)), _mm256_set1_ps(f.reach));
        const __m256 steps = _mm256_min_ps(_mm256_set1_ps(float(f.maxSteps)), length);
        const __m256i n = _mm256_cvttps_epi32(steps);
        const __m256i start = _mm256_and_si256(_mm256_castps_si256(_mm256_cmp_ps(length, _mm256_set1_ps(1.0f), _CMP_GE_OQ)),
                                               _mm256_cmpgt_epi32(n, zero));
        const unsigned go = unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(start)));
        if (go == 0) continue;
        // The colour ramp times the weight, and the horizontal velocity.
        const __m256 colour[3] = {_mm256_div_ps(_mm256_cvtepi32_ps(_mm256_and_si256(s01, low)), scale),
                                  _mm256_div_ps(_mm256_cvtepi32_ps(_mm256_and_si256(s12, low)), scale),
                                  _mm256_div_ps(_mm256_cvtepi32_ps(_mm256_srli_epi32(s12, 16)), scale)};
        const __m256 weight = _mm256_set1_ps(f.weight);
        alignas(32) float glow[3][8], ramp[3][8];
        for (int c = 0; c < 3; ++c)
        {
            const __m256 r = _mm256_div_ps(_mm256_sub_ps(_mm256_set1_ps(f.flame[c]), colour[c]), steps);
            _mm256_store_ps(glow[c], _mm256_mul_ps(colour[c], weight));
            _mm256_store_ps(ramp[c], _mm256_mul_ps(r, weight));
        }
        __m256 v = _mm256_add_ps(
            _mm256_sub_ps(_mm256_div_ps(_mm256_cvtepi32_ps(_mm256_and_si256(k01, low)), scale), half),
            _mm256_set1_ps(f.drift));
        // std::clamp(v, -1e6, 1e6), then the fixed point as MP_glowFixed truncates it; where a
        // start's value does not fit in 32 bits, begin() takes these eight.
        v = _mm256_blendv_ps(v, _mm256_set1_ps(-1e6f), _mm256_cmp_ps(v, _mm256_set1_ps(-1e6f), _CMP_LT_OQ));
        v = _mm256_blendv_ps(v, _mm256_set1_ps(1e6f), _mm256_cmp_ps(_mm256_set1_ps(1e6f), v, _CMP_LT_OQ));
        const __m256i fixed = _mm256_cvttps_epi32(_mm256_mul_ps(v, _mm256_set1_ps(float(MP_GLOW_FIXED_ONE))));
        if ((unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(
                 _mm256_cmpeq_epi32(fixed, _mm256_set1_epi32(std::numeric_limits<std::int32_t>::min()))))) &
             go) != 0)
        {
            started |= beginEach(x, y, stride, i0, i0 + 8, states);
            continue;
        }
        alignas(32) std::int32_t ux[8], runs[8];
        risingStore(ux, fixed);
        risingStore(runs, _mm256_min_epi32(n, _mm256_set1_epi32(lastStep)));
        fireStartLanes(x, y, stride, i0, go, glow, ramp, runs, ux, states);
        started |= std::uint32_t(go) << i0;
    }
    return started;
}

#define MP_FIRE_WIDE __attribute__((target("avx512f,avx512dq,avx512bw,avx512vl,avx2")))
// The compiler's AVX-512 headers start some results from an undefined register on purpose,
// which its uninitialised-value warning takes for a fault.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// Fire's streaks sixteen at a time in AVX-512 registers: the same operations as SFireLanes
// lane by lane (the sum units by the conversion instruction itself, which rounds as
// MP_glowSumUnits does), with twice the lanes on one chain of dependent steps.
struct SFireWideLanes : SFireLaneValues<16>
{
    using SFireLaneValues::SFireLaneValues;
    // A slot's pixel is read as its low 32 bits at 8 times the slot's index in 32-bit words.
    static_assert(std::endian::native == std::endian::little && sizeof(CGlowDeposits<3>::SSlot) == 32 &&
                  offsetof(CGlowDeposits<3>::SSlot, pixel) == 0);
    // The sum units of the lanes in `lanes` (0 in the others). Scaling by 2^32 is exact in
    // single precision as in double (up to where both conversions give the same out-of-range
    // value), so the single value converts straight to the rounded 64-bit units.
    MP_FIRE_WIDE void sumUnits(const __m512 (&value)[3], __mmask16 lanes)
    {
        const __m512 unit = _mm512_set1_ps(float(MP_GLOW_SUM_UNIT));
        __m512i u[3][2];
        for (int c = 0; c < 3; ++c)
        {
            const __m512 scaled = _mm512_mul_ps(value[c], unit);
            u[c][0] = _mm512_maskz_cvtps_epi64(__mmask8(lanes), _mm512_castps512_ps256(scaled));
            u[c][1] = _mm512_maskz_cvtps_epi64(
                __mmask8(lanes >> 8), _mm256_castpd_ps(_mm512_extractf64x4_pd(_mm512_castps_pd(scaled), 1)));
        }
        // Two lanes' slot layouts (0, u0, u1, u2) per register: lanes 2k and 2k + 1 of a half.
        for (int h = 0; h < 2; ++h)
            for (int k = 0; k < 4; ++k)
            {
                const long long a = 2 * k, b = 2 * k + 1;
                const __m512i pick = _mm512_setr_epi64(0, a, 8 + a, 0, 0, b, 8 + b, 0);
                const __m512i add = _mm512_setr_epi64(0, 1, 2, 8 + a, 0, 5, 6, 8 + b);
                const __m512i first = _mm512_permutex2var_epi64(u[0][h], pick, u[1][h]);
                _mm512_store_si512(units[8 * h + 2 * k],
                                   _mm512_maskz_permutex2var_epi64(0xee, first, add, u[2][h]));
            }
    }
    // The units of addHeld() and evict() from the lanes' slot layouts.
    struct SUnits
    {
        const std::int64_t (&units)[kCount][4];
        __attribute__((target("avx2"))) __m256i operator()(int j) const { return risingLoad(units[j]); }
    };
    // Where each lane steps next: its pixel (0 where it does not step), whether its position
    // lies inside and whether it has steps to go.
    MP_FIRE_WIDE static __m512i where(__m512i x, __m512i y, __m512i left, __m512i width, __m512i height,
                                      __m512i across, __mmask16& inside, __mmask16& active)
    {
        const __m512i cx = _mm512_srai_epi32(x, 15), cy = _mm512_srai_epi32(y, 15);
        // 0 <= c < size as one unsigned comparison.
        inside = _mm512_cmplt_epu32_mask(cx, width) & _mm512_cmplt_epu32_mask(cy, height);
        active = _mm512_cmpgt_epi32_mask(left, _mm512_setzero_si512());
        // cy x width + cx in one multiply-add of 16-bit halves, both below 2^15 inside.
        return _mm512_maskz_madd_epi16(
            inside & active, _mm512_mask_blend_epi16(0xaaaaaaaa, _mm512_srli_epi32(x, 15), _mm512_slli_epi32(y, 1)),
            across);
    }
    // A stretch goes on until this many lanes have ended or left the picture (or none steps
    // any more), those that have waiting with their values held: each return to the caller
    // for new streaks costs about a step, an idle lane a sixteenth of one.
    static constexpr int kDone = 2;
    MP_FIRE_WIDE int stretch(CGlowDeposits<3>& deposits, int& outside)
    {
        const __m512i width = _mm512_set1_epi32(t.width), height = _mm512_set1_epi32(t.height),
                      across = _mm512_set1_epi32(1 | t.width << 16);
        const __m512i zero = _mm512_set1_epi32(MP_GLOW_ZERO), low = _mm512_set1_epi32(0xffff),
                      none = _mm512_setzero_si512(), one = _mm512_set1_epi32(1),
                      mask = _mm512_set1_epi32(static_cast<int>(deposits.mask()));
        const __m512 decay = _mm512_set1_ps(t.decay);
        const auto* field = reinterpret_cast<const int*>(t.velocity);
        CGlowDeposits<3>::SSlot* const table = deposits.table();
        __m512i vpx = _mm512_load_si512(px), vpy = _mm512_load_si512(py), vux = _mm512_load_si512(ux),
                vuy = _mm512_load_si512(uy), vleft = _mm512_load_si512(left);
        __m512 vglow[3], vstep[3];
        for (int c = 0; c < 3; ++c)
            vglow[c] = _mm512_load_ps(glow[c]), vstep[c] = _mm512_load_ps(step[c]);
        __mmask16 inside, active;
        __m512i at = where(vpx, vpy, vleft, width, height, across, inside, active);
        __m512i v = _mm512_i32gather_epi32(at, field, 4);
        int ended = 0, moved = 0;
        for (;;)
        {
            const __mmask16 go = inside & active;
            const __m512i slots = _mm512_and_si512(at, mask);
            // The low half of each slot's pixel (-1 where it holds none), for the test whether
            // the slot already holds the lane's pixel.
            const __m512i owners = _mm512_i32gather_epi32(_mm512_slli_epi32(slots, 3), table, 4);
            const __mmask16 held = _mm512_mask_cmpeq_epi32_mask(go, owners, at);
            _mm512_store_si512(place, _mm512_slli_epi32(slots, 5));
            // Only the lanes that step move on (an ended lane waits as it ended).
            vux = _mm512_mask_add_epi32(vux, go, vux, _mm512_sub_epi32(_mm512_and_si512(v, low), zero));
            vuy = _mm512_mask_add_epi32(vuy, go, vuy, _mm512_sub_epi32(_mm512_srli_epi32(v, 16), zero));
            vpx = _mm512_mask_add_epi32(vpx, go, vpx, vux), vpy = _mm512_mask_add_epi32(vpy, go, vpy, vuy);
            vleft = _mm512_mask_sub_epi32(vleft, go, vleft, one);
            outside |= active & ~inside;
            ended |= go & _mm512_cmpeq_epi32_mask(vleft, none);
            // The next step's velocity read goes out before this step's deposits, which then
            // do not hold it back. (The slots' pixels are read only after the deposits.)
            __mmask16 nextInside, nextActive;
            const __m512i next = where(vpx, vpy, vleft, width, height, across, nextInside, nextActive);
            const __m512i nextV = _mm512_i32gather_epi32(next, field, 4);
            // The lanes whose slots hold their pixels add first, without a test: nothing has
            // changed the slots' pixels since they were read. The others then take the test one
            // by one, since one of them may move a slot's pixel that another lane wants.
            sumUnits(vglow, held);
            addHeld(reinterpret_cast<char*>(table), SUnits{units});
            const __mmask16 slow = go & ~held;
            if (slow != 0)
            {
                _mm512_store_si512(pixel, at);
                sumUnits(vglow, slow);
                evict(reinterpret_cast<char*>(table), slow, moved, SUnits{units});
            }
            for (int c = 0; c < 3; ++c)
            {
                vglow[c] = _mm512_mask_mul_ps(vglow[c], go, _mm512_add_ps(vglow[c], vstep[c]), decay);
                vstep[c] = _mm512_mask_mul_ps(vstep[c], go, vstep[c], decay);
            }
            if (std::popcount(unsigned(ended | outside)) >= kDone || (nextInside & nextActive) == 0 ||
                moved > kGone - kCount)
                break;
            at = next, v = nextV, inside = nextInside, active = nextActive;
        }
        handOver(deposits, moved);
        _mm512_store_si512(px, vpx), _mm512_store_si512(py, vpy), _mm512_store_si512(ux, vux),
            _mm512_store_si512(uy, vuy), _mm512_store_si512(left, vleft);
        for (int c = 0; c < 3; ++c)
            _mm512_store_ps(glow[c], vglow[c]), _mm512_store_ps(step[c], vstep[c]);
        return ended | outside;
    }
};

MP_FIRE_WIDE void SFireCascade::traceWide(State* states, std::size_t count, int steps,
                                          CGlowDeposits<3>& deposits) const
{
    SFireWideLanes lanes(*this);
    risingTraceLanesIn(lanes, states, count, steps, deposits);
}

// How far eight values lie from y.
MP_FIRE_WIDE inline __m512i fireApart(const std::int64_t* x, __m512i y)
{
    return _mm512_abs_epi64(_mm512_sub_epi64(_mm512_load_si512(x), y));
}

MP_FIRE_WIDE void SFireCascade::alikeMasksWide(const State* const* live, int count, std::int64_t velocity,
                                               std::int64_t distance, std::uint64_t* masks)
{
    // The streaks' values by kind, eight to a register.
    const SFireAlikeValues s(live, count);
    const std::int64_t *px = s.px, *py = s.py, *ux = s.ux, *uy = s.uy;
    const std::int32_t* n = s.n;
    const __m512i v = _mm512_set1_epi64(velocity), p = _mm512_set1_epi64(distance);
    const std::uint64_t all = count >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << count) - 1u;
    for (int m = 0; m < count; ++m)
    {
        const __m512i mx = _mm512_set1_epi64(px[m]), my = _mm512_set1_epi64(py[m]),
                      mu = _mm512_set1_epi64(ux[m]), mv = _mm512_set1_epi64(uy[m]);
        const __m256i mn = _mm256_set1_epi32(n[m]);
        // The streaks after m.
        const std::uint64_t after = all & ~((std::uint64_t(2) << m) - 1u);
        std::uint64_t mask = 0;
        for (int k = (m + 1) & ~7; k < count; k += 8)
        {
            __mmask8 a = __mmask8(after >> k);
            a = _mm512_mask_cmple_epi64_mask(a, fireApart(ux + k, mu), v);
            a = _mm512_mask_cmple_epi64_mask(a, fireApart(uy + k, mv), v);
            a = _mm512_mask_cmple_epi64_mask(a, fireApart(px + k, mx), p);
            a = _mm512_mask_cmple_epi64_mask(a, fireApart(py + k, my), p);
            const __m256i on = _mm256_load_si256(reinterpret_cast<const __m256i*>(n + k));
            const __m256i steps = _mm256_slli_epi32(_mm256_abs_epi32(_mm256_sub_epi32(on, mn)), 3);
            a = _mm256_mask_cmple_epi32_mask(a, steps, _mm256_max_epi32(on, mn));
            mask |= std::uint64_t(a) << k;
        }
        masks[m] = mask;
    }
}

#pragma GCC diagnostic pop

bool SFireCascade::traceSideBySide(State* states, std::size_t count, int steps,
                                   CGlowDeposits<3>& deposits) const
{
    if (stride != 2 || second != 1 || !MP_cpuHasAvx2()) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (states[i].n > 0 && !fireFitsLanes(states[i])) return false;
    // Eight lanes or more asked for take sixteen where the processor has them.
    if (MP_glowTracerLanes() >= 8 && MP_cpuHasAvx512())
    {
        traceWide(states, count, steps, deposits);
        return true;
    }
    SFireLanes lanes(*this);
    risingTraceLanes(lanes, states, count, steps, deposits);
    return true;
}

// The fire merge of pixel at (three samples) over base colour s: s + g x q per channel with
// g = glow x mu and q = (1 + sum g) / (1 + sum s).
MP_float3 fireColour(MP_float3 s, const float* glow, float mu)
{
    const float g[3] = {glow[0] * mu, glow[1] * mu, glow[2] * mu};
    const float q = (1.0f + (g[0] + g[1] + g[2])) / (1.0f + (s.r + s.g + s.b));
    return {s.r + g[0] * q, s.g + g[1] * q, s.b + g[2] * q};
}

// MP_FrameWritePixel(out, fireColour(MP_FrameReadPixel(base), glow, mu)) for eight pixels in AVX2
// registers, lane by lane the same operations: the glow's 24 floats split into their channels by
// blends and permutes, the samples written as MP_FrameFloatToSample gives them. The layer
// merge's clamp to 0..1 changes none of them. `base` may be `out`.
__attribute__((target("avx2"))) void fireMerge8(const std::uint16_t* base, const float* glow, std::uint16_t* out,
                                                float mu)
{
    const MP_Rgb8 rgb = MP_splitRgb8(base);
    const __m256 unit = _mm256_set1_ps(1.0f / 65535.0f);
    const __m256 s[3] = {_mm256_mul_ps(rgb.r, unit), _mm256_mul_ps(rgb.g, unit), _mm256_mul_ps(rgb.b, unit)};
    const __m256 a = _mm256_loadu_ps(glow), b = _mm256_loadu_ps(glow + 8), c = _mm256_loadu_ps(glow + 16);
    // Channel k's samples lie at lanes k, k + 3, ... of a, b and c; blended into one register
    // (from a, b and c in turn) and put in pixel order.
    const __m256 mixed[3] = {_mm256_blend_ps(_mm256_blend_ps(a, b, 0x92), c, 0x24),
                             _mm256_blend_ps(_mm256_blend_ps(a, b, 0x24), c, 0x49),
                             _mm256_blend_ps(_mm256_blend_ps(a, b, 0x49), c, 0x92)};
    const __m256i order[3] = {_mm256_setr_epi32(0, 3, 6, 1, 4, 7, 2, 5), _mm256_setr_epi32(1, 4, 7, 2, 5, 0, 3, 6),
                              _mm256_setr_epi32(2, 5, 0, 3, 6, 1, 4, 7)};
    const __m256 share = _mm256_set1_ps(mu), one = _mm256_set1_ps(1.0f);
    __m256 g[3];
    for (int k = 0; k < 3; ++k)
        g[k] = _mm256_mul_ps(_mm256_permutevar8x32_ps(mixed[k], order[k]), share);
    const __m256 q = _mm256_div_ps(_mm256_add_ps(one, _mm256_add_ps(_mm256_add_ps(g[0], g[1]), g[2])),
                                   _mm256_add_ps(one, _mm256_add_ps(_mm256_add_ps(s[0], s[1]), s[2])));
    __m256i samples[3];
    for (int k = 0; k < 3; ++k)
    {
        const __m256 e = _mm256_add_ps(s[k], _mm256_mul_ps(g[k], q));
        // 0 unless above 0 (a NaN too), 65535 from 1 on, else trunc(e x 65535).
        const __m256i t = _mm256_castps_si256(
            _mm256_blendv_ps(_mm256_castsi256_ps(_mm256_cvttps_epi32(_mm256_mul_ps(e, _mm256_set1_ps(65535.0f)))),
                             _mm256_castsi256_ps(_mm256_set1_epi32(65535)), _mm256_cmp_ps(e, one, _CMP_GE_OQ)));
        samples[k] = _mm256_and_si256(t, _mm256_castps_si256(_mm256_cmp_ps(e, _mm256_setzero_ps(), _CMP_GT_OQ)));
    }
    MP_storeRgb8(out, samples);
}
} // namespace

int MP_calcPixelFire(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                     int spare1, int spare2, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::int64_t pixels = std::int64_t(width) * height;
    MP_WorkBuffer<std::uint16_t> gradient(pixels * 3);
    if (!gradient) return MP_OUTOFMEMORY;
    const SGlowSettings settings = MP_glowSettings(params);
    const float root = std::sqrt(settings.scale);
    CGlowStageTimer timer;
    MP_prepareGeometrySets(width, height, kFireSmokeGeometryRow, params);
    if (risingGradient(width, height, source, gradient.get(), spare1, spare2, params, settings, timer) !=
        MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The glow sums only now, when the flattened copy and the pre-pass's planes have been
    // given back: the run holds less at its peak, and the sums' 24 bytes a pixel may take
    // pages those just left instead of pages new to the process.
    MP_WorkBuffer<std::int64_t> sums(pixels * 3);
    if (!sums) return MP_OUTOFMEMORY;

    using Controls = MP_Controls::Fire;
    const auto controls = MP_controlsOf(params);
    SFire f;
    f.width = width, f.height = height;
    f.decay = std::sqrt(controls[Controls::persistence]) * root * 0.01f + 0.989f;
    const float intensity = controls[Controls::intensity];
    f.weight = root > 0.0f ? intensity / root * 2.0f * 0.006f + 0.001f : 0.0f;
    f.peak = 10.0f * intensity * intensity * (1.0f + settings.scale) + 0.25f;
    f.drift = (2.0f * controls[Controls::drift] - 1.0f) * 1.5f;
    f.bend = (controls[Controls::bending] + 0.1f) * 0.1f;
    const float fr = controls[Controls::flame], fg = controls.at(Controls::flame, 1),
                fb = controls.at(Controls::flame, 2);
    const float length = std::sqrt(std::max(fr * fr + fg * fg + fb * fb, 0.001f));
    f.flame[0] = fr / length, f.flame[1] = fg / length, f.flame[2] = fb / length;
    f.maxSteps = MP_glowStepLimit(f.weight, f.decay, width);
    f.reach = std::sqrt(std::sqrt(float(width) * float(height))) * float(width);
    f.fixed = MP_glowFixedPoint(width, height);
    f.source = source;
    f.gradient = gradient.get();
    f.params = params;
    const int lanes = MP_glowTracerLanes();
    const bool interleave = lanes > 1 && f.fixed;
    // The fixed-point streaks read only the two velocity channels: a copy of them in the
    // scratch block, whose luminance plane is no longer needed, keeps more pixels in the caches.
    auto* pairs = f.fixed ? static_cast<std::uint16_t*>(MP_GetBuffer(std::uint64_t(pixels) * 4)) : nullptr;
    // One pass over the rows, band by band: it clears the glow sums (so they are first touched
    // there: 24 bytes a pixel, 288 MB at 12 megapixels) and, for the fixed-point tracers, which
    // add the bending-scaled gradient to their velocity directly, rescales the gradient's first
    // and third channel and copies them out in the same read of the gradient.
    const float scale = std::clamp(f.bend, -16.0f, 16.0f) / 65535.0f * 32767.0f;
    const auto rescaled = [scale](std::uint16_t v)
    {
        return static_cast<std::uint16_t>(std::clamp<std::int64_t>(
            32769 + static_cast<std::int64_t>(float(int(v) - MP_GLOW_ZERO) * scale), 0, 65535));
    };
    MP_glowWideRows(height,
                    [&](int y0, int y1)
                    {
                        const std::int64_t i0 = std::int64_t(y0) * width, i1 = std::int64_t(y1) * width;
                        std::fill(sums.get() + i0 * 3, sums.get() + i1 * 3, 0);
                        if (!f.fixed) return;
                        std::uint16_t* K = gradient.get();
                        if (pairs == nullptr)
                            for (std::int64_t i = i0; i < i1; ++i)
                                K[i * 3] = rescaled(K[i * 3]), K[i * 3 + 2] = rescaled(K[i * 3 + 2]);
                        else
                            for (std::int64_t i = i0; i < i1; ++i)
                                K[i * 3] = pairs[i * 2] = rescaled(K[i * 3]),
                                      K[i * 3 + 2] = pairs[i * 2 + 1] = rescaled(K[i * 3 + 2]);
                    });
    const std::uint16_t* velocity = pairs != nullptr ? pairs : gradient.get();
    const int stride = pairs != nullptr ? 2 : 3, second = pairs != nullptr ? 1 : 2;
    if (f.fixed && MP_glowStreakCascade())
    {
        const SGlowCascade cascade{1, kFireHead};
        MP_glowCascadePasses<3>(SFireCascade{f, velocity, stride, second, cascade.head}, width, height,
                                cascade, sums.get());
    }
    else
        MP_glowDepositPasses<3>(height, width, 8, sums.get(),
                                [&](int y0, int y1, int x0, int x1, CGlowDeposits<3>& deposits)
                                {
                                    if (interleave)
                                    {
                                        MP_glowRounds(SFireTracer{f, velocity, stride, second, deposits}, x0,
                                                      x1, y0, y1, 1, lanes);
                                        return;
                                    }
                                    for (int y = y0; y < y1; ++y)
                                        for (int x = x0; x < x1; ++x)
                                            f.streak(x, y, deposits);
                                });
    timer.end("calc streaks");

    const float v = MP_glowSumValue(MP_glowLargestSum(sums.get(), width, height, 3));
    const float factor = v > 0.0f ? f.peak / v : 1.0f;
    // The glow of pixels [i0, i1): their sums normalised to the peak, into `out` from pixel i0 on.
    const auto normalise = [&](std::int64_t i0, std::int64_t i1, float* out)
    {
        for (std::int64_t i = i0 * 3; i < i1 * 3; ++i)
            out[i - i0 * 3] = MP_glowSumValue(sums.get()[i]) * factor;
    };

    MP_MT_BandJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, kFireSmokeLayerRow);
    const float share = controls[Controls::glow];
    const int soften = static_cast<int>(float(width + height) * 0.2f * root);
    // A plain layer at full opacity only clamps: without the blend modes' call in the loop, its
    // pixels take the vector registers (preview, one core: 26 against 7 ms).
    const bool plain = job.layerType <= 0 && job.layerOpacity >= 1.0f;
    const bool lanes8 = MP_cpuHasAvx2();
    // The glow merged over `base`, row by row: glowRow(y, work) gives row y's glow, where `work`
    // holds `workLength` floats.
    auto layerMerge = [&](const std::uint16_t* base, float mu, std::int64_t workLength, const auto& glowRow)
    {
        MP_glowWideRows(height,
                        [&](int y0, int y1)
                        {
                            std::vector<float> work(static_cast<std::size_t>(workLength));
                            const auto merge = [&](int type, float opacity)
                            {
                                for (int y = y0; y < y1; ++y)
                                {
                                    const float* row = glowRow(y, work.data());
                                    const std::int64_t i0 = std::int64_t(y) * width;
                                    std::int64_t i = i0;
                                    // Without blend mode and at full opacity the layer only clamps.
                                    if (lanes8 && type <= 0 && opacity >= 1.0f)
                                        for (; i + 8 <= i0 + width; i += 8)
                                            fireMerge8(base + i * 3, row + (i - i0) * 3, destination + i * 3, mu);
                                    for (; i < i0 + width; ++i)
                                    {
                                        const MP_float3 s = MP_FrameReadPixel(base + i * 3);
                                        MP_FrameWritePixel(
                                            destination + i * 3,
                                            MP_calcLayerMethodOpacity(s, fireColour(s, row + (i - i0) * 3, mu),
                                                                      type, opacity));
                                    }
                                }
                            };
                            // Constants for the plain layer, so the inlined loop drops the blend modes.
                            if (plain)
                                merge(0, 1.0f);
                            else
                                merge(job.layerType, job.layerOpacity);
                        });
    };
    const std::int64_t rowLength = std::int64_t(width) * 3;
    // The full-size glow, for the passes that keep it whole (no softening, or softening
    // without the reduced copy); taken before the destination is written.
    MP_WorkBuffer<float> glow;
    float* g = nullptr;
    const auto fullRow = [&](int y, float*) -> const float* { return g + y * rowLength; };
    CGlowSoftening softening(width, height, std::max(soften, 0), 5);
    const bool reduced = soften > 0 && softening.reduction() > 1 && softening.allocate();
    if (!reduced)
    {
        if (!glow.allocate(pixels * 3)) return MP_OUTOFMEMORY;
        g = glow.get();
    }
    if (soften <= 0)
    {
        MP_glowWideRows(height, [&](int y0, int y1)
                        { normalise(std::int64_t(y0) * width, std::int64_t(y1) * width, g + y0 * rowLength); });
        timer.endValue("normalize glow - %f", double(factor));
        layerMerge(source, 1.0f - share * 0.5f, 0, fullRow);
        timer.end("merge base");
        return MP_SUCCESS;
    }
    // Row by row, each row's glow normalised and merged over the source while it is still in
    // the cache, instead of a pass for each.
    const float baseShare = 1.0f - share * 0.5f;
    const auto mergeBase = [&](std::int64_t i0, const float* row)
    {
        std::int64_t i = i0;
        if (lanes8)
            for (; i + 8 <= i0 + width; i += 8)
                fireMerge8(source + i * 3, row + (i - i0) * 3, destination + i * 3, baseShare);
        for (; i < i0 + width; ++i)
            MP_FrameWritePixel(destination + i * 3,
                               fireColour(MP_FrameReadPixel(source + i * 3), row + (i - i0) * 3, baseShare));
    };
    if (reduced)
    {
        // The glow reduced as its rows are normalised and merged, and softened there: the
        // full-size glow is never stored.
        MP_glowWideRows(softening.reducedRows(),
                        [&](int j0, int j1)
                        {
                            std::vector<float> work(static_cast<std::size_t>(rowLength * 2));
                            float* const row = work.data() + rowLength;
                            softening.reduce(j0, j1, work.data(),
                                             [&](int y, bool own) -> const float*
                                             {
                                                 const std::int64_t i0 = std::int64_t(y) * width;
                                                 normalise(i0, i0 + width, row);
                                                 if (own) mergeBase(i0, row);
                                                 return row;
                                             });
                        });
        timer.endValue("normalize glow and merge base - %f", double(factor));
        if (softening.soften() != MP_SUCCESS) return MP_SUCCESS; // the base merge stands
        timer.end("soften");
        layerMerge(destination, 2.0f * share, rowLength + softening.reducedRowLength(),
                   [&](int y, float* work) -> const float*
                   {
                       softening.row(y, work + rowLength, work);
                       return work;
                   });
        timer.end("merge");
        return MP_SUCCESS;
    }
    MP_glowWideRows(height,
                    [&](int y0, int y1)
                    {
                        for (int y = y0; y < y1; ++y)
                        {
                            const std::int64_t i0 = std::int64_t(y) * width;
                            normalise(i0, i0 + width, g + y * rowLength);
                            mergeBase(i0, g + y * rowLength);
                        }
                    });
    timer.endValue("normalize glow and merge base - %f", double(factor));
    if (MP_MT_BlurFloatBufferKernelSize(soften, 5, width, height, g, g, 0, 12) != MP_SUCCESS)
        return MP_SUCCESS; // the base merge stands
    timer.end("soften");
    layerMerge(destination, 2.0f * share, 0, fullRow);
    timer.end("merge");
    return MP_SUCCESS;
}

namespace
{
// tx and ty are the gradient pull. ux and uy are the wave part, which a streak applies with weight
// theta to the fourth power.
struct STurbulence
{
    float tx, ty, ux, uy;
};

struct SSmoke : SRising
{
    const STurbulence* field = nullptr;

    // Traces one smoke streak. Each visited pixel gets a density deposit, then the velocity is
    // stirred by the field at that pixel.
    void streak(int x, int y, CGlowDeposits<1>& density) const
    {
        const std::uint16_t* K = gradient + (std::int64_t(y) * width + x) * 3;
        // Smoke's length threshold of 0.001 is lower than Fire's 0.005.
        const SGlowStreakLength length = this->length(x, y, 0.001f);
        if (length.n <= 0) return;
        const int n = length.n;
        const float steps = length.steps;
        float theta = 0.0f, w = weight;
        // Smoke starts at the pixel centre, half a pixel in, while Fire starts at the pixel's
        // corner.
        MP_glowTrace(n, float(x) + 0.5f, float(y) + 0.5f, (float(K[0]) / 65535.0f - 0.5f) + drift, -0.8f,
                     width, height,
                     [&](std::int64_t pixel, float& vx, float& vy)
                     {
                         // Theta starts at 0, so the first pixel receives nothing. The deposit w *
                         // theta grows along the streak while w decays.
                         const std::int64_t units[1] = {MP_glowSumUnits(w * theta)};
                         density.add(pixel, units);
                         const STurbulence& t = field[pixel];
                         const float t2 = theta * theta, t4 = t2 * t2;
                         // Theta to the fourth power keeps the waves weak early on; at theta 0.5
                         // their weight is 0.0625. The factor 0.998 damps the speed a little at
                         // each step.
                         vx = ((vx + t.tx) + t.ux * t4) * 0.998f;
                         // The upward push of 0.008 * (1 - theta^2) is full at the start and fades
                         // to nothing as theta reaches 1.
                         vy = ((vy + t.ty) + t.uy * t4) * 0.998f - 0.008f * (1.0f - t2);
                         w *= decay;
                         // Theta reaches 1 after steps steps. This is what paces both the deposit
                         // ramp and the turbulence weighting.
                         theta += 1.0f / steps;
                     });
    }
};

// Smoke's streaks, several at a time.
struct SSmokeTracer
{
    // Per-lane state that mirrors the locals of SSmoke::streak.
    struct State
    {
        float px, py, vx, vy, theta, w, steps;
        int n;
    };
    const SSmoke& s;
    CGlowDeposits<1>& density;

    // Sets up a streak as SSmoke::streak does. Returning false lets pixels that start no streak be
    // skipped.
    bool begin(int x, int y, State& st) const
    {
        const std::uint16_t* K = s.gradient + (std::int64_t(y) * s.width + x) * 3;
        const SGlowStreakLength length = s.length(x, y, 0.001f);
        if (length.n <= 0) return false;
        st.n = length.n;
        st.steps = length.steps;
        st.theta = 0.0f, st.w = s.weight;
        st.px = float(x) + 0.5f, st.py = float(y) + 0.5f;
        st.vx = (float(K[0]) / 65535.0f - 0.5f) + s.drift, st.vy = -0.8f;
        return true;
    }
    // The order is: deposit, stir the velocity, move. The streak ends when its position leaves the
    // frame or n runs out.
    bool step(State& st) const
    {
        std::int64_t pixel = 0;
        if (!MP_glowPixel(st.px, st.py, s.width, s.height, pixel)) return false;
        const std::int64_t units[1] = {MP_glowSumUnits(st.w * st.theta)};
        density.add(pixel, units);
        const STurbulence& t = s.field[pixel];
        const float t2 = st.theta * st.theta, t4 = t2 * t2;
        st.vx = ((st.vx + t.tx) + t.ux * t4) * 0.998f;
        st.vy = ((st.vy + t.ty) + t.uy * t4) * 0.998f - 0.008f * (1.0f - t2);
        st.w *= s.decay;
        st.theta += 1.0f / st.steps;
        st.px += st.vx, st.py += st.vy;
        return --st.n > 0;
    }
    void end(State&) const {}
};

// The first stretch of Smoke's streaks in the cascade: the levels begin at steps 12, 36, 84,
// 180 and 372.
constexpr int kSmokeHead = 12;

// How near two of Smoke's streaks must lie to go on as one, as a share of the level's block
// side: the whole side at the first two levels (4 and 8 pixels), 7/16 of it from the third on
// (7, 14 and 28 pixels). A merged streak deposits from its members' mean position for the rest
// of its run, and at full size that is most of the density: the third level's blocks join
// blocks whose streaks started 8 pixels apart, which the density's softening (a few pixels)
// does not hide, so they go on as one only once they have come nearer than that.
constexpr int kSmokeWholeSide = 8;
constexpr float kSmokeNearShare = 0.4375f;

// Two of Smoke's streaks go on as one only while their steps left differ by at most this
// share of the longer's (1 / kSmokeLengthParts): a third at the first two levels, half from
// the third on (kSmokeLongParts). A merged streak runs for its members' mean steps left
// (weighted by their start pixels), so the longer members' last deposits fall away about as
// much as the shorter ones run on; running for the longest member's, as before, at a third
// took the preview scale's landscape in the cascade test to 43.8 dB.
constexpr int kSmokeLengthParts = 3;
constexpr int kSmokeLongParts = 2;

// By how much the velocities of two of Smoke's streaks may differ from the third level on:
// half as much again as at the first two, where they part by at most a pixel over the
// level's next stretch. With these bounds and the mean length, the census photograph's
// cascade took 48.0 M steps at the preview (48.9 dB against every streak traced) and 177.6 M
// at 12 megapixels (48.5 dB), where a quarter at every level, the plain velocity bound and
// the longest member's length took 54.6 M (50.2 dB) and 206.8 M (51.1 dB). Half as much
// again at the first two levels as well took the cascade test's denser, drifting photograph
// to 44.2 dB.
constexpr float kSmokeLongVelocity = 1.5f;

// Smoke's streaks through the cascade. A merged streak carries the summed start fractions
// (theta) of its members and their summed steps of it, and turns with their mean.
struct SSmokeCascade
{
    struct State
    {
        float px, py, vx, vy, theta, dtheta, w;
        int n;
        int starts;
    };
    const SSmoke& s;
    int head;
    // Smoke rises nearly straight up in long streaks, which blocks one tile wide and the
    // picture's height keep in their band's deposit table better than square ones: at 12 MP
    // on seven threads 56.5 M sums left the tables against 66.8 M with blocks of 4 x 4 tiles.
    static constexpr bool kCascadeInColumns = true;
    // The streaks' own copies of what every step reads, which a tracer copied for a stretch
    // keeps in registers.
    int width = s.width, height = s.height;
    float decay = s.decay;
    const STurbulence* field = s.field;

    bool begin(int x, int y, State& st) const
    {
        const std::uint16_t* K = s.gradient + (std::int64_t(y) * s.width + x) * 3;
        const SGlowStreakLength length = s.length(x, y, 0.001f);
        if (length.n <= 0) return false;
        st.n = length.n;
        st.dtheta = 1.0f / length.steps;
        st.theta = 0.0f, st.w = s.weight, st.starts = 1;
        st.px = float(x) + 0.5f, st.py = float(y) + 0.5f;
        st.vx = (float(K[0]) / 65535.0f - 0.5f) + s.drift, st.vy = -0.8f;
        return true;
    }
    bool step(State& st, SGlowDeposit<1>& d) const
    {
        if (!MP_glowPixel(st.px, st.py, width, height, d.pixel)) return false;
        d.value[0] = st.w * st.theta;
        const STurbulence& t = field[d.pixel];
        const float theta = st.starts == 1 ? st.theta : st.theta / float(st.starts);
        const float t2 = theta * theta, t4 = t2 * t2;
        st.vx = ((st.vx + t.tx) + t.ux * t4) * 0.998f;
        st.vy = ((st.vy + t.ty) + t.uy * t4) * 0.998f - 0.008f * (1.0f - t2);
        st.w *= decay;
        st.theta += st.dtheta;
        st.px += st.vx, st.py += st.vy;
        --st.n;
        return true;
    }
    bool traceSideBySide(State* states, std::size_t count, int steps, CGlowDeposits<1>& deposits) const;
    double key(const State& st) const { return double(st.vx); }
    // By how much the velocities of alike streaks may differ at a level of `cell` pixels.
    static float velocityTolerance(int head, int cell)
    {
        return (cell > kSmokeWholeSide ? kSmokeLongVelocity : 1.0f) / float(head * cell);
    }
    double keySpan(int cell) const { return double(velocityTolerance(head, cell)); }
    // Alike while their velocities differ so little that they part by at most a pixel over
    // the next stretch (head x 2^L steps; half a pixel more from the third level), they lie
    // within the level's nearness of each other (kSmokeNearShare) and their lengths differ by
    // at most a third, from the third level half (kSmokeLengthParts, kSmokeLongParts).
    bool alike(const State& a, const State& b, int cell) const
    {
        const bool late = cell > kSmokeWholeSide;
        const float v = velocityTolerance(head, cell), p = late ? float(cell) * kSmokeNearShare : float(cell);
        return std::fabs(a.vx - b.vx) <= v && std::fabs(a.vy - b.vy) <= v && std::fabs(a.px - b.px) <= p &&
               std::fabs(a.py - b.py) <= p &&
               (late ? kSmokeLongParts : kSmokeLengthParts) * std::abs(a.n - b.n) <= std::max(a.n, b.n);
    }
    void merge(const State* const* members, int count, State& st) const
    {
        st = *members[0];
        float px = st.px * float(st.starts), py = st.py * float(st.starts), vx = st.vx * float(st.starts),
              vy = st.vy * float(st.starts);
        for (int i = 1; i < count; ++i)
        {
            const State& m = *members[i];
            const float k = float(m.starts);
            px += m.px * k, py += m.py * k, vx += m.vx * k, vy += m.vy * k;
            st.theta += m.theta, st.dtheta += m.dtheta;
            st.starts += m.starts;
        }
        // The members' mean steps left, weighted by their start pixels, to the nearest step.
        std::int64_t steps = 0;
        for (int i = 0; i < count; ++i)
            steps += std::int64_t(members[i]->n) * members[i]->starts;
        st.n = int((steps + st.starts / 2) / st.starts);
        const float k = float(st.starts);
        st.px = px / k, st.py = py / k, st.vx = vx / k, st.vy = vy / k;
    }
};

// The pixels y x width + x of eight lanes' positions (x, y), truncated towards zero.
__attribute__((target("avx2"))) inline __m256i smokePixels(__m256 x, __m256 y, __m256i width)
{
    return _mm256_add_epi32(_mm256_mullo_epi32(_mm256_cvttps_epi32(y), width), _mm256_cvttps_epi32(x));
}

// The eight lanes of Smoke's streaks. A lane divides its summed start fractions by its count
// of members always: for a streak of its own that gives the fraction itself, bit for bit.
struct SSmokeLanes
{
    static constexpr int kCount = 8;
    const SSmokeCascade& t;
    alignas(32) float px[8], py[8], vx[8], vy[8], theta[8], dtheta[8], w[8], starts[8];
    alignas(32) std::int32_t left[8], pixel[8];
    alignas(32) std::int64_t units[8];

    void empty(int j)
    {
        px[j] = py[j] = vx[j] = vy[j] = theta[j] = dtheta[j] = w[j] = 0.0f;
        starts[j] = 1.0f, left[j] = 0;
    }
    void put(int j, const SSmokeCascade::State& s, int run)
    {
        px[j] = s.px, py[j] = s.py, vx[j] = s.vx, vy[j] = s.vy, theta[j] = s.theta, dtheta[j] = s.dtheta,
        w[j] = s.w, starts[j] = float(s.starts), left[j] = run;
    }
    void take(int j, SSmokeCascade::State& s) const
    {
        s.px = px[j], s.py = py[j], s.vx = vx[j], s.vy = vy[j], s.theta = theta[j], s.w = w[j];
    }
    __attribute__((target("avx2"))) int stretch(CGlowDeposits<1>& deposits, int& outside)
    {
        const __m256 right = _mm256_set1_ps(float(t.width)), bottom = _mm256_set1_ps(float(t.height)),
                     origin = _mm256_setzero_ps();
        const __m256i width = _mm256_set1_epi32(t.width), none = _mm256_setzero_si256(),
                      last = _mm256_set1_epi32(t.width * t.height - 1);
        const __m256 decay = _mm256_set1_ps(t.decay), keep = _mm256_set1_ps(0.998f),
                     lift = _mm256_set1_ps(0.008f), one = _mm256_set1_ps(1.0f);
        __m256 vpx = risingLoadFloats(px), vpy = risingLoadFloats(py), vvx = risingLoadFloats(vx),
               vvy = risingLoadFloats(vy), vtheta = risingLoadFloats(theta), vw = risingLoadFloats(w);
        const __m256 vdtheta = risingLoadFloats(dtheta), vstarts = risingLoadFloats(starts);
        __m256i vleft = risingLoad(left);
        // The pixel each lane's position lies on (where it lies inside the picture), carried
        // from one step to the next: the step that moves a position finds its next pixel.
        __m256i at = smokePixels(vpx, vpy, width);
        int ended = 0;
        while ((ended | outside) == 0)
        {
            const __m256i inside = _mm256_castps_si256(_mm256_and_ps(
                _mm256_and_ps(_mm256_cmp_ps(vpx, origin, _CMP_GE_OQ), _mm256_cmp_ps(vpy, origin, _CMP_GE_OQ)),
                _mm256_and_ps(_mm256_cmp_ps(vpx, right, _CMP_LT_OQ),
                              _mm256_cmp_ps(vpy, bottom, _CMP_LT_OQ))));
            const __m256i active = _mm256_cmpgt_epi32(vleft, none);
            const __m256i go = _mm256_and_si256(inside, active);
            // Pixel 0 where the lane does not step.
            risingStore(pixel, _mm256_and_si256(at, go));
            const int stepped = _mm256_movemask_ps(_mm256_castsi256_ps(go));
            risingSumUnits(_mm256_mul_ps(vw, vtheta), units, stepped);
            // Each lane's turbulence (tx, ty, ux, uy): lanes j and j + 4 share a register, one in
            // each half, and a transpose within the halves gives the four values of every lane.
            const STurbulence* const f = t.field;
            const __m256 r0 = _mm256_loadu2_m128(&f[pixel[4]].tx, &f[pixel[0]].tx),
                         r1 = _mm256_loadu2_m128(&f[pixel[5]].tx, &f[pixel[1]].tx),
                         r2 = _mm256_loadu2_m128(&f[pixel[6]].tx, &f[pixel[2]].tx),
                         r3 = _mm256_loadu2_m128(&f[pixel[7]].tx, &f[pixel[3]].tx);
            const __m256 lo01 = _mm256_unpacklo_ps(r0, r1), lo23 = _mm256_unpacklo_ps(r2, r3),
                         hi01 = _mm256_unpackhi_ps(r0, r1), hi23 = _mm256_unpackhi_ps(r2, r3);
            const __m256 tx = _mm256_shuffle_ps(lo01, lo23, 0x44), ty = _mm256_shuffle_ps(lo01, lo23, 0xee),
                         ux = _mm256_shuffle_ps(hi01, hi23, 0x44), uy = _mm256_shuffle_ps(hi01, hi23, 0xee);
            const __m256 th = _mm256_div_ps(vtheta, vstarts);
            const __m256 t2 = _mm256_mul_ps(th, th), t4 = _mm256_mul_ps(t2, t2);
            vvx = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(vvx, tx), _mm256_mul_ps(ux, t4)), keep);
            vvy = _mm256_sub_ps(
                _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(vvy, ty), _mm256_mul_ps(uy, t4)), keep),
                _mm256_mul_ps(lift, _mm256_sub_ps(one, t2)));
            vw = _mm256_mul_ps(vw, decay);
            vtheta = _mm256_add_ps(vtheta, vdtheta);
            vpx = _mm256_add_ps(vpx, vvx), vpy = _mm256_add_ps(vpy, vvy);
            vleft = _mm256_add_epi32(vleft, go); // go is -1 in a lane that stepped
            // The deposit slots and turbulence of the next step, fetched while this step's
            // deposits are added.
            at = smokePixels(vpx, vpy, width);
            risingFetchAhead(deposits, t.field, at, last);
            // Lane by lane, each lane's test on whether it stepped: within a stretch every lane
            // steps but in its last step, so these tests go the same way until then. A loop over
            // the lanes that stepped ended at a count the branch predictor missed once the
            // slots' own tests (a quarter of the steps find another pixel there) came between.
#pragma GCC unroll 8
            for (int j = 0; j < 8; ++j)
                if ((stepped >> j & 1) != 0)
                {
                    const std::int64_t u[1] = {units[j]};
                    deposits.add(pixel[j], u);
                }
            outside = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_andnot_si256(inside, active)));
            ended = _mm256_movemask_ps(
                _mm256_castsi256_ps(_mm256_and_si256(go, _mm256_cmpeq_epi32(vleft, none))));
        }
        risingStoreFloats(px, vpx), risingStoreFloats(py, vpy), risingStoreFloats(vx, vvx),
            risingStoreFloats(vy, vvy), risingStoreFloats(theta, vtheta), risingStoreFloats(w, vw);
        risingStore(left, vleft);
        return ended | outside;
    }
};

bool SSmokeCascade::traceSideBySide(State* states, std::size_t count, int steps,
                                    CGlowDeposits<1>& deposits) const
{
    if (!MP_cpuHasAvx2()) return false;
    SSmokeLanes lanes{*this, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    risingTraceLanes(lanes, states, count, steps, deposits);
    return true;
}

// The turbulence field: the gradient pull and a sum of waves whose frequencies follow from
// the variation's reseeding, the same for the same variation.
void turbulenceField(STurbulence* field, const std::uint16_t* gradient, int width, int height, float gamma,
                     float tau, int rounds)
{
    const float omega = 3.1415927f / float(width + height) * tau;
    MP_RandomGenerator random(0x12345678);
    for (int i = 0; i < rounds; ++i)
    {
        const int r1 = random.next() & 0x7fff;
        const int r2 = random.next() & 0x7fff;
        random.reseed((r1 << 16) + r2);
    }
    const float weights[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
    float f[6];
    for (int k = 0; k < 6; ++k)
        f[k] = (float(random.next() % 32767) / 32767.0f + 1.5f) * weights[k] * omega;
    const int n = width + height;
    std::vector<float> waves(std::size_t(n) * 6);
    for (int i = 0; i < n; ++i)
    {
        float* wv = waves.data() + std::size_t(i) * 6;
        wv[0] = -std::sin(float(i) * f[0]);
        wv[1] = std::cos(float(i) * f[1]);
        wv[2] = std::sin(float(i) * f[2]);
        wv[3] = std::cos(float(i) * f[3]);
        wv[4] = std::sin(float(i) * f[4]);
        wv[5] = std::cos(float(i) * f[5]);
    }
    const float amplitude = tau * 1.4f;
    MP_glowRows(height,
                [&](int y0, int y1)
                {
                    for (int y = y0; y < y1; ++y)
                        for (int x = 0; x < width; ++x)
                        {
                            const std::int64_t at = std::int64_t(y) * width + x;
                            const std::uint16_t* K = gradient + at * 3;
                            const float* a = waves.data() + std::size_t(x + y) * 6;
                            const float* b = waves.data() + std::size_t(x - y + height) * 6;
                            STurbulence& t = field[at];
                            t.tx = (float(K[0]) / 65535.0f - 0.5f) * gamma;
                            t.ty = (float(K[2]) / 65535.0f - 0.5f) * gamma;
                            const float sx = a[0] + b[1] + b[2];
                            const float sy = a[4] + b[3] + a[5];
                            t.ux = sx * 0.333f * amplitude;
                            t.uy = (sy * 0.333f - 0.2f) * amplitude;
                        }
                });
}
// The smoke laid over the pixels begin, begin + 8, ... of the source while eight remain, with
// no blend type and at full opacity: the picture's colour with the smoke colour by alpha =
// max(0, 1 - sqrt(3 rho)), each sample trunc(x 65535) of the value held to 0..1. Gives the
// first pixel it left.
__attribute__((target("avx2"))) std::int64_t smokeMergeLanes(const std::uint16_t* source,
                                                             std::uint16_t* destination, const float* rho,
                                                             std::int64_t begin, std::int64_t end,
                                                             const float (&colour)[3])
{
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f), three = _mm256_set1_ps(3.0f),
                 unit = _mm256_set1_ps(1.0f / 65535.0f), full = _mm256_set1_ps(65535.0f);
    const __m256 smoke[3] = {_mm256_set1_ps(colour[0]), _mm256_set1_ps(colour[1]), _mm256_set1_ps(colour[2])};
    std::int64_t i = begin;
    for (; i + 8 <= end; i += 8)
    {
        const MP_Rgb8 rgb = MP_splitRgb8(source + i * 3);
        const __m256 base[3] = {_mm256_mul_ps(rgb.r, unit), _mm256_mul_ps(rgb.g, unit), _mm256_mul_ps(rgb.b, unit)};
        const __m256 alpha =
            _mm256_max_ps(_mm256_sub_ps(one, _mm256_sqrt_ps(_mm256_mul_ps(three, _mm256_loadu_ps(rho + i)))), zero);
        const __m256 other = _mm256_sub_ps(one, alpha);
        __m256i samples[3];
        for (int c = 0; c < 3; ++c)
        {
            const __m256 e = _mm256_add_ps(_mm256_mul_ps(alpha, base[c]), _mm256_mul_ps(other, smoke[c]));
            // Held to 0..1 and scaled is the same as scaled and held to 0..65535 (a NaN gives 0).
            samples[c] = MP_truncSamples8(_mm256_mul_ps(e, full));
        }
        MP_storeRgb8(destination + i * 3, samples);
    }
    return i;
}
} // namespace

int MP_calcPixelSmoke(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                      int spare1, int spare2, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::int64_t pixels = std::int64_t(width) * height;
    MP_WorkBuffer<std::uint16_t> gradient(pixels * 3);
    if (!gradient) return MP_OUTOFMEMORY;
    const SGlowSettings settings = MP_glowSettings(params);
    const float root = std::sqrt(settings.scale);
    CGlowStageTimer timer;
    MP_prepareGeometrySets(width, height, kFireSmokeGeometryRow, params);
    if (risingGradient(width, height, source, gradient.get(), spare1, spare2, params, settings, timer) !=
        MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The turbulence field replaces the luminance plane in the scratch block; once the streaks
    // are done, the density and its softening's work plane take its place, so that they find
    // their memory faulted in already (a fresh 4 KB page costs a page fault and its clearing).
    void* const scratch = MP_GetBuffer(std::uint64_t(pixels) * sizeof(STurbulence));
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    static_assert(sizeof(STurbulence) >= 2 * sizeof(float));
    auto* field = static_cast<STurbulence*>(scratch);
    // From the streaks on; the pre-pass's planes are given back by now.
    MP_WorkBuffer<std::int64_t> sums(pixels);
    if (!sums) return MP_OUTOFMEMORY;
    using Controls = MP_Controls::Smoke;
    const auto controls = MP_controlsOf(params);
    const float variation = std::clamp(controls[Controls::variation], 0.0f, 100.0f);
    turbulenceField(field, gradient.get(), width, height, (controls[Controls::gradient] + 0.1f) * 0.2f,
                    controls[Controls::turbulence] + 0.1f, static_cast<int>(variation * 100.0f + 9.0f));
    timer.end("create alldata vector field");

    SSmoke s;
    s.width = width, s.height = height;
    s.decay = std::sqrt(0.5f) * root * 0.01f + 0.989f;
    const float dense = 1.2f * controls[Controls::density];
    s.weight = root > 0.0f ? dense * dense / root * 2.0f * 0.006f + 0.001f : 0.0f;
    s.drift = (2.0f * controls[Controls::drift] - 1.0f) * 1.5f;
    s.maxSteps = MP_glowStepLimit(s.weight, s.decay, width);
    s.reach = std::sqrt(std::sqrt(float(width) * float(height))) * float(width);
    s.gradient = gradient.get();
    s.field = field;
    s.params = params;
    std::int64_t* const sum = sums.get();
    MP_glowRows(height,
                [&](int y0, int y1)
                { std::fill(sum + std::int64_t(y0) * width, sum + std::int64_t(y1) * width, 0); });
    // About one pixel in four starts a streak: those with even column and row, whatever the
    // passes and the number of threads.
    const int lanes = MP_glowTracerLanes();
    if (MP_glowStreakCascade())
    {
        const SGlowCascade cascade{2, kSmokeHead};
        MP_glowCascadePasses<1>(SSmokeCascade{s, cascade.head}, width, height, cascade, sums.get());
    }
    else
        MP_glowDepositPasses<1>(
            height, width, 8, sums.get(),
            [&](int y0, int y1, int x0, int x1, CGlowDeposits<1>& deposits)
            {
                if (lanes > 1)
                {
                    MP_glowRounds(SSmokeTracer{s, deposits}, x0 + (x0 & 1), x1, y0 + (y0 & 1), y1, 2, lanes);
                    return;
                }
                for (int y = y0 + (y0 & 1); y < y1; y += 2)
                    for (int x = x0 + (x0 & 1); x < x1; x += 2)
                        s.streak(x, y, deposits);
            });
    timer.end("calc streaks");
    float* const rho = static_cast<float*>(scratch);
    float* const softening = rho + pixels;
    MP_glowRows(height,
                [&](int y0, int y1)
                {
                    for (std::int64_t i = std::int64_t(y0) * width; i < std::int64_t(y1) * width; ++i)
                        rho[i] = MP_glowSumValue(sum[i]);
                });
    if (MP_MT_BlurFloatPlane(2 * settings.b + 6, 3, width, height, rho, rho, softening) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    timer.end("soften");

    MP_MT_BandJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, kFireSmokeLayerRow);
    const float colour[3] = {controls[Controls::colour], controls.at(Controls::colour, 1),
                             controls.at(Controls::colour, 2)};
    // Without a blend type and at full opacity, eight pixels at a time where the processor has
    // AVX2 (the same operations, so the same bytes); the rest one by one.
    const bool lanes8 = job.layerType <= 0 && job.layerOpacity >= 1.0f && MP_cpuHasAvx2();
    MP_glowRows(height,
                [&](int y0, int y1)
                {
                    std::int64_t i = std::int64_t(y0) * width;
                    const std::int64_t end = std::int64_t(y1) * width;
                    if (lanes8) i = smokeMergeLanes(source, destination, rho, i, end, colour);
                    for (; i < end; ++i)
                    {
                        const MP_float3 src = MP_FrameReadPixel(source + i * 3);
                        const float alpha = std::max(0.0f, 1.0f - std::sqrt(3.0f * rho[i]));
                        const MP_float3 e{alpha * src.r + (1.0f - alpha) * colour[0],
                                          alpha * src.g + (1.0f - alpha) * colour[1],
                                          alpha * src.b + (1.0f - alpha) * colour[2]};
                        MP_FrameWritePixel(destination + i * 3, MP_calcLayerMethodOpacity(
                                                                    src, e, job.layerType, job.layerOpacity));
                    }
                });
    timer.end("merge");
    return MP_SUCCESS;
}

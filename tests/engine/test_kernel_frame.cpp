// The operator drivers' frame: the band plans of its passes, its progress values, the
// blend-needed choice, the sample conversions and the radial weight footprint.

#include "engine/MP_Dispatcher.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_State.h"
#include "engine/MP_WeightTables.h"
#include "engine/denoise/MP_DeNoiseEdgeAware.h"
#include "test_state_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
// One counter per row or table entry. The counters are atomic so bands running on different
// threads can add to them without a data race, and they start at zero. Because std::atomic can be
// neither copied nor moved, the vector is sized once in the constructor and never resized.
struct SCoverage
{
    std::vector<std::atomic<int>> hits;
    explicit SCoverage(int n) : hits(std::size_t(n)) {}
};

// Band callback that recovers the SCoverage through the job pointer and counts each row of the
// half-open band [y0, y1). If two bands overlap, a row is counted twice; if there is a gap, a row
// stays at zero.
void countFrameRows(const MP_MT_BandArgs& args)
{
    auto& c = *static_cast<SCoverage*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
        c.hits[std::size_t(y)].fetch_add(1);
}

void expectEachOnce(const SCoverage& c, const char* pass, int height, int threads)
{
    for (std::size_t y = 0; y < c.hits.size(); ++y)
        ASSERT_EQ(c.hits[y].load(), 1) << pass << " height " << height << " threads " << threads << " row " << y;
}

// A round window of the radius: the half widths of its rows in params.lx, and lx_max.
void frameDiscWindow(MP_Params& params, int radius)
{
    for (int dy = -MP_MAX_KERNEL_HEIGHT; dy <= MP_MAX_KERNEL_HEIGHT; ++dy)
        params.lx[MP_MAX_KERNEL_HEIGHT + dy] = static_cast<std::int16_t>(
            std::abs(dy) > radius ? -1 : int(std::sqrt(double(radius * radius - dy * dy))));
    params.lx_max = static_cast<std::int16_t>(radius);
}

// A picture size, window and loop step of the walks' cases.
struct SFrameWalkCase
{
    int width, height, radius, step;
    bool panorama;
};
} // namespace

TEST(KernelFrame, PassesCoverEveryRowAndEntryOnce)
{
    MP_TestRestore<int> jobs(MP_jobs_per_thread, 2);
    struct SCase
    {
        int height, threads;
    };
    for (const SCase s : {SCase{1, 1}, SCase{1, 8}, SCase{5, 8}, SCase{63, 3}, SCase{128, 1}, SCase{4096, 32},
                          SCase{1000, 7}, SCase{3001, 12}})
    {
        MP_TestRestore<int> threads(MP_thread_count, s.threads);
        MP_MT_BandArgs args;
        SCoverage rows(s.height), single(s.height), table(65536);
        args.job = &rows;
        MP_FrameRunRowPasses(countFrameRows, args, s.height, 0);
        expectEachOnce(rows, "row passes", s.height, s.threads);
        SCoverage claimed(s.height);
        args.job = &claimed;
        MP_FrameRunClaimedRowPasses(countFrameRows, args, s.height, 0);
        expectEachOnce(claimed, "claimed row passes", s.height, s.threads);
        args.job = &single;
        MP_FrameRunSinglePass(countFrameRows, args, s.height, MP_FrameBandCount());
        expectEachOnce(single, "single pass", s.height, s.threads);
        args.job = &table;
        MP_FrameRunTablePass(countFrameRows, args);
        expectEachOnce(table, "table pass", 65536, s.threads);
        // Column passes cut the width (any width against the height's pass count).
        for (const int width : {1, 7, s.height + 13})
        {
            SCoverage columns(width);
            MP_FrameRunColumnPassesWith(width, s.height, 0,
                                        [&](int x0, int x1)
                                        {
                                            for (int x = x0; x < x1; ++x)
                                                columns.hits[std::size_t(x)].fetch_add(1);
                                        });
            expectEachOnce(columns, "column passes", width, s.threads);
        }
        SCoverage plane(s.height);
        MP_FrameRunPlanePassWith(s.height,
                                 [&](int y0, int y1)
                                 {
                                     for (int y = y0; y < y1; ++y)
                                         plane.hits[std::size_t(y)].fetch_add(1);
                                 });
        expectEachOnce(plane, "plane pass", s.height, s.threads);
    }
}

// The panorama column table is a true modulo for any reach, also one wider than the image;
// without panorama mode columns pass through unchanged.
TEST(KernelFrame, PanoramaColumnsWrapAnyReach)
{
    for (const int width : {1, 3, 10})
        for (const int reach : {0, 2, 25, 500})
        {
            const CFramePanoramaColumns wrap(true, width, reach);
            ASSERT_TRUE(wrap.ok());
            for (int x = 0; x < width; ++x)
                for (int dx = -reach; dx <= reach; ++dx)
                    ASSERT_EQ(wrap(x + dx), ((x + dx) % width + width) % width) << width << " " << reach;
        }
    // The reach of 20 is twice the width, yet without panorama mode nothing is wrapped and -3
    // comes back as -3.
    const CFramePanoramaColumns flat(false, 10, 20);
    EXPECT_TRUE(flat.ok());
    EXPECT_FALSE(flat.panorama());
    EXPECT_EQ(flat(-3), -3);
}

// A texture family's slot follows the 0..1 choice (with a 0.05 nudge) and stays in the family;
// a slot is read only with the pixel size and dimensions the kernel expects.
TEST(KernelFrame, TextureFamiliesAndSlotChecks)
{
    struct SCase
    {
        float choice;
        int slot;
    };
    // The family spans slot 440 plus up to 31. Both 0.5 and 0.49 land on offset 15, and choices
    // outside 0..1 stay at the first or last slot.
    for (const SCase c : {SCase{0.0f, 440}, SCase{1.0f, 471}, SCase{0.5f, 455}, SCase{0.49f, 455},
                          SCase{-1.0f, 440}, SCase{7.0f, 471}})
        EXPECT_EQ(MP_FrameTextureSlot(440, c.choice, 31), c.slot) << c.choice;

    const int slot = 1279;
    // Space for 4 x 2 pixels of 6 bytes each, matching the width, height and pixel size passed to
    // MP_UI_SetTexture.
    void* block = MP_Alloc(4 * 2 * 6);
    MP_UI_SetTexture(slot, 4, 2, block, 6);
    EXPECT_TRUE(MP_FrameTexture(slot, 6));
    EXPECT_TRUE(MP_FrameTexture(slot, 6, 4, 2));
    EXPECT_FALSE(MP_FrameTexture(slot, 3));
    EXPECT_FALSE(MP_FrameTexture(slot, 6, 4, 4));
    MP_UI_FreeTexture(slot);
    EXPECT_FALSE(MP_FrameTexture(slot, 6));
    EXPECT_FALSE(MP_FrameTexture(-1, 6));
}

TEST(KernelFrame, RowPassesReportByTheirCadence)
{
    MP_TestRestore<int> threads(MP_thread_count, 32);
    MP_TestRestore<int> jobs(MP_jobs_per_thread, 1);
    MP_TestRestore<int> stage(MP_progress_stage, -1);
    MP_TestRestore<float> base(MP_progress_base, 0.2f);
    MP_TestRestore<float> span(MP_progress_span, 0.4f);
    MP_MT_BandArgs args;
    // 4096 rows on 32 threads: two passes, the first ending at row 2048.
    struct SCase
    {
        int cadence;
        float reached;
    };
    // The passes with claimed rows report as the plain ones do.
    for (const auto run : {&MP_FrameRunRowPasses, &MP_FrameRunClaimedRowPasses})
        for (const SCase c : {SCase{8, 0.2f + 0.4f * 0.5f}, SCase{4, 0.4f}, SCase{1, 0.6f}})
        {
            SCoverage rows(4096);
            args.job = &rows;
            MP_UI_ResetGlobalCalculationProgress();
            run(countFrameRows, args, 4096, c.cadence);
            EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), c.reached) << c.cadence;
        }
    MP_UI_ResetGlobalCalculationProgress();
}

TEST(KernelFrame, BlendIsNeededForALayerEffectOrGeometry)
{
    struct SCase
    {
        float type, opacity;
        int geometry;
        bool blend;
    };
    const SCase cases[] = {
        {0.0f, 100.0f, 0, false}, {0.0f, 99.9f, 0, true}, {1.0f, 100.0f, 0, true},
        {0.9f, 100.0f, 0, false}, {0.0f, 100.0f, 1, true}, {-3.0f, 100.0f, 0, false},
    };
    // The rows of a kernel made up for this test: its layer row is where the frame reads.
    constexpr SKernelRows kFrameTestRows{.layer = 3, .geometry = 4};
    for (const SCase& c : cases)
    {
        MP_Params params{};
        params.p[kFrameTestRows.layer][0] = c.type;
        params.p[kFrameTestRows.layer][1] = c.opacity;
        params.geometry_needed = c.geometry;
        MP_MT_BandJob job;
        MP_FrameBeginJob(job, 4, 4, nullptr, nullptr, &params, kFrameTestRows);
        EXPECT_EQ(MP_FrameBlendNeeded(job, &params), c.blend) << c.type << " " << c.opacity << " " << c.geometry;
    }
    // No layer row: never a layer effect.
    MP_Params params{};
    MP_MT_BandJob job;
    MP_FrameBeginJobLayer(job, 4, 4, nullptr, nullptr, &params, -1);
    EXPECT_FALSE(MP_FrameBlendNeeded(job, &params));
}

TEST(KernelFrame, SampleConversionsOfTheFamilies)
{
    // Both conversions may bring a sample back one lower; the two factors differ.
    EXPECT_EQ(MP_FrameSampleToFloat<EFrameSamples::Exact>(40000), 40000.0f * (1.0f / 65535.0f));
    // 65537 / 2^32 lies just below 1 / 65535, because 65535 * 65537 = 2^32 - 1. So the two
    // families give slightly different floats for the same sample.
    EXPECT_EQ(MP_FrameSampleToFloat<EFrameSamples::Fast>(40000), float(40000.0 * 65537.0 / 4294967296.0));
    EXPECT_EQ(MP_FrameFloatToSample(MP_FrameSampleToFloat<EFrameSamples::Fast>(65535)), 65535);
    // Conversion back clamps to 0..65535, and NaN becomes 0 rather than an undefined integer cast.
    EXPECT_EQ(MP_FrameFloatToSample(-0.5f), 0);
    EXPECT_EQ(MP_FrameFloatToSample(7.0f), 65535);
    EXPECT_EQ(MP_FrameFloatToSample(std::nanf("")), 0);
    EXPECT_EQ(MP_FrameWrapColumn(-1, 10), 9);
    // -21 lies more than one width below 0 and still wraps to 9, so the wrap is not a single add
    // of the width.
    EXPECT_EQ(MP_FrameWrapColumn(-21, 10), 9);
    EXPECT_EQ(MP_FrameWrapColumn(10, 10), 0);
}

TEST(KernelFrame, SliderRadiusStaysInsideTheTables)
{
    MP_Params params{};
    params.previewscalingfactor = 1.0f;
    params.unit_kernel_multiplier = 1.0f;
    // With both scale factors at 1, slider 0.5 gives 250, so the full slider would be 500.
    EXPECT_EQ(MP_FrameSliderRadius(0.5f, &params), 250);
    EXPECT_EQ(MP_FrameSliderRadius(0.0f, &params), 0);
    params.unit_kernel_multiplier = 4.0f; // a radius of 1000 px would overrun the offset tables
    // 0.5 * 500 * 4 would be 1000 but is capped at 500. Negative and NaN sliders give 0.
    EXPECT_EQ(MP_FrameSliderRadius(0.5f, &params), 500);
    EXPECT_EQ(MP_FrameSliderRadius(-1.0f, &params), 0);
    EXPECT_EQ(MP_FrameSliderRadius(std::nanf(""), &params), 0);
}

TEST(KernelFrame, RadialWeightsCoverTheWholeFootprint)
{
    // g_afExpLUT must be filled before the table is built and before the loop reads it as the
    // expected value.
    MP_InitLookupTables();
    // The table reaches as far as the kernel shape does, beyond the radius.
    MP_Params params{};
    params.lx_max = 7;
    const int r = 3;
    const float q = MP_radialWeightFactor(r);
    const std::shared_ptr<const MP_RadialWeights> table = MP_FrameRadialWeights(r, q, &params);
    ASSERT_TRUE(table);
    // lx_max of 7, not the radius of 3, sets the table size.
    EXPECT_EQ(table->rows(), 7);
    EXPECT_EQ(table->columns(), 7);
    for (int dy = -7; dy <= 7; ++dy)
        for (int dx = -7; dx <= 7; ++dx)
        {
            // The expected weight indexes the exponential table by q times the squared distance,
            // capped at the last entry. For the corner dx = dy = 7 the index is q * 98.
            const int i = std::min(65535, static_cast<int>(q * float(dx * dx + dy * dy)));
            ASSERT_EQ(table->at(dx, dy), g_afExpLUT[i]) << dx << " " << dy;
        }
}

// Runs of pixels side by side add, for each pixel, the terms the one-pixel walk adds, in its
// order: the float sums are equal to the last bit, on round and square footprints, with loop
// steps, in panorama mode and next to every edge (where the run is turned down).
TEST(KernelFrame, NeighbourhoodLanesAddWhatTheWalkAdds)
{
    MP_InitLookupTables();
    struct SCase
    {
        int width, height, radius, step;
        bool panorama, round;
    };
    const SCase cases[] = {
        {64, 20, 5, 1, false, true},  {64, 20, 5, 1, false, false}, {70, 23, 7, 2, false, true},
        {70, 23, 6, 3, true, true},   {41, 17, 4, 1, true, false},  {30, 12, 9, 2, false, true},
        {16, 9, 20, 1, false, false},
    };
    for (const SCase& c : cases)
    {
        MP_Params params{};
        for (int dy = -MP_MAX_KERNEL_HEIGHT; dy <= MP_MAX_KERNEL_HEIGHT; ++dy)
        {
            const int r2 = c.radius * c.radius - dy * dy;
            const int L = std::abs(dy) > c.radius ? -1 : (c.round ? int(std::sqrt(double(r2))) : c.radius);
            params.lx[MP_MAX_KERNEL_HEIGHT + dy] = static_cast<std::int16_t>(L);
        }
        params.lx_max = c.radius;
        const auto radial = MP_FrameRadialWeights(c.radius, MP_radialWeightFactor(c.radius), &params);
        ASSERT_TRUE(radial);
        std::vector<std::uint16_t> plane(std::size_t(c.width) * c.height);
        std::uint32_t state = 12345u;
        for (std::uint16_t& v : plane)
        {
            state = state * 1664525u + 1013904223u;
            v = static_cast<std::uint16_t>(state >> 16);
        }
        // A weight that falls with the luminance difference, as the kernels' range tables do.
        auto weightOf = [](int d) { return 1.0f / (float(std::abs(d)) / 65535.0f + 0.01f); };
        int runs = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x0 = 0; x0 + MP_FRAME_LANES <= c.width; x0 += MP_FRAME_LANES)
            {
                const std::uint16_t* centre = plane.data() + std::size_t(y) * c.width + x0;
                float sums[2][MP_FRAME_LANES];
                const bool inside = MP_FrameNeighbourhoodLanes<2>(
                    x0, y, c.width, c.height, c.radius, c.step, c.panorama, &params, *radial,
                    [&](int lane, std::int64_t n, float r, float(&s)[2][MP_FRAME_LANES])
                    {
                        const float w = weightOf(plane[std::size_t(n)] - centre[lane]) * r;
                        s[0][lane] += w;
                        s[1][lane] += float(plane[std::size_t(n)]) * w;
                    },
                    sums);
                // A run whose windows fit inside the columns is taken.
                if (x0 >= c.radius && x0 + MP_FRAME_LANES - 1 + c.radius <= c.width - 1)
                {
                    ASSERT_TRUE(inside) << c.width << "x" << c.height << " r " << c.radius << " x0 " << x0;
                }
                if (!inside) continue;
                ++runs;
                for (int lane = 0; lane < MP_FRAME_LANES; ++lane)
                {
                    float weight = 0.0f, sum = 0.0f;
                    MP_FrameVisitNeighbourhood(
                        x0 + lane, y, c.width, c.height, c.radius, c.step, c.panorama, &params,
                        [&](int dx, int dy, int column, int row)
                        {
                            const int yn = plane[std::size_t(row) * c.width + column];
                            const float w = weightOf(yn - centre[lane]) * radial->at(dx, dy);
                            weight += w;
                            sum += float(yn) * w;
                        });
                    ASSERT_EQ(std::bit_cast<std::uint32_t>(sums[0][lane]),
                              std::bit_cast<std::uint32_t>(weight))
                        << c.width << "x" << c.height << " r " << c.radius << " (" << x0 + lane << ", " << y
                        << ")";
                    ASSERT_EQ(std::bit_cast<std::uint32_t>(sums[1][lane]), std::bit_cast<std::uint32_t>(sum))
                        << c.width << "x" << c.height << " r " << c.radius << " (" << x0 + lane << ", " << y
                        << ")";
                }
            }
        // Each picture wide enough for a run inside its columns has taken one.
        EXPECT_EQ(runs > 0, c.width >= MP_FRAME_LANES + 2 * c.radius) << c.width << " r " << c.radius;
    }
}

// The window lanes give the same sums whether they read the range weights from the table or
// compute them, and the samples from the interleaved pixels, from three channel planes or from
// the wide planes (32-bit luminance, float channels): bit for bit, for the epsilons of the
// smoothing kernels and another, with and without the power
// sums, inside the columns, cut at the sides and wrapped around a panorama, on a picture whose
// random samples give luminance differences over the whole range.
TEST(KernelFrame, WindowLanesComputeTheRangeTableAndReadChannelPlanes)
{
    if (!MP_FrameHasAvx2()) GTEST_SKIP() << "no AVX2";
    MP_InitLookupTables();
    const int width = 40, height = 13, radius = 6;
    MP_Params params{};
    frameDiscWindow(params, radius);
    const auto radial = MP_FrameRadialWeights(radius, MP_radialWeightFactor(radius), &params);
    ASSERT_TRUE(radial);
    const std::size_t pixels = std::size_t(width) * height;
    std::vector<std::uint16_t> plane(pixels), rgb(pixels * 3), channels(pixels * 3);
    std::vector<std::int32_t> wideLuminance(pixels);
    std::vector<float> wideChannels(pixels * 3);
    std::uint32_t state = 777u;
    const auto next = [&]()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<std::uint16_t>(state >> 16);
    };
    for (std::size_t i = 0; i < pixels; ++i)
    {
        plane[i] = next();
        for (std::size_t c = 0; c < 3; ++c)
            channels[c * pixels + i] = rgb[i * 3 + c] = next();
    }
    MP_FrameWideLuminance(plane.data(), wideLuminance.data(), width, height);
    MP_FrameFloatChannelPlanes(rgb.data(), wideChannels.data(), width, height);
    for (std::size_t i = 0; i < pixels; ++i)
        ASSERT_EQ(wideLuminance[i], plane[i]) << i;
    struct SCase
    {
        float epsilon;
        EFrameLaneSums kind;
        int step;
    };
    const SCase cases[] = {
        {MP_EPSILON * 50.0f, EFrameLaneSums::ColourPower, 1},
        {MP_EPSILON * 10.0f, EFrameLaneSums::Colour, 1},
        {0.0037f, EFrameLaneSums::ColourPower, 2},
        {0.001f * 10.0f, EFrameLaneSums::ColourDistance, 2},
    };
    for (const SCase& c : cases)
    {
        const auto range = MP_lumDiffWeights(c.epsilon, true, 0.7f);
        ASSERT_TRUE(range);
        for (const bool panorama : {false, true})
            for (int y = 0; y < height; ++y)
                for (int x0 = 0; x0 + MP_FRAME_LANES <= width; x0 += 4)
                {
                    const auto [dy0, dy1] = MP_FrameNeighbourhoodRows(y, height, radius, c.step, panorama);
                    SFrameWindowLanes window;
                    window.width = width;
                    window.firstRow = dy0;
                    window.lastRow = dy1;
                    window.step = c.step;
                    window.halfWidths = params.lx;
                    window.plane = plane.data();
                    window.rgb = rgb.data();
                    window.radial = radial.get();
                    window.range = range->weight;
                    window.power = range->power;
                    const EFrameLaneColumns columns =
                        x0 - radius >= 0 && x0 + MP_FRAME_LANES - 1 + radius <= width - 1
                            ? EFrameLaneColumns::Inside
                            : (panorama ? EFrameLaneColumns::Wrapped : EFrameLaneColumns::Cut);
                    float read[5][MP_FRAME_LANES], computed[5][MP_FRAME_LANES], wide[5][MP_FRAME_LANES];
                    MP_FrameWindowLanesAvx2(c.kind, columns, window, x0, y, read);
                    window.rangeEpsilon = c.epsilon;
                    for (std::size_t k = 0; k < 3; ++k)
                        window.channels[k] = channels.data() + k * pixels;
                    MP_FrameWindowLanesAvx2(c.kind, columns, window, x0, y, computed);
                    // The wide planes alone: the 16-bit ones cleared, so a read of them would show.
                    SFrameWindowLanes widened = window;
                    widened.plane = nullptr;
                    widened.rgb = nullptr;
                    widened.channels[0] = widened.channels[1] = widened.channels[2] = nullptr;
                    widened.wideLuminance = wideLuminance.data();
                    for (std::size_t k = 0; k < 3; ++k)
                        widened.wideChannels[k] = wideChannels.data() + k * pixels;
                    MP_FrameWindowLanesAvx2(c.kind, columns, widened, x0, y, wide);
                    ASSERT_GT(read[0][0], 0.0f);
                    for (int k = 0; k < 5; ++k)
                        for (int lane = 0; lane < MP_FRAME_LANES; ++lane)
                        {
                            ASSERT_EQ(std::bit_cast<std::uint32_t>(computed[k][lane]),
                                      std::bit_cast<std::uint32_t>(read[k][lane]))
                                << "epsilon " << c.epsilon << " panorama " << panorama << " (" << x0 + lane
                                << ", " << y << ") sum " << k;
                            ASSERT_EQ(std::bit_cast<std::uint32_t>(wide[k][lane]),
                                      std::bit_cast<std::uint32_t>(read[k][lane]))
                                << "wide planes, epsilon " << c.epsilon << " panorama " << panorama << " ("
                                << x0 + lane << ", " << y << ") sum " << k;
                        }
                }
    }
}

// The computed range weight is the table's for every luminance difference, -65535 .. 65535: eight
// pixels whose one neighbour (the pixel above) differs from them by eight differences at a time.
TEST(KernelFrame, WindowLanesComputeEveryRangeWeight)
{
    if (!MP_FrameHasAvx2()) GTEST_SKIP() << "no AVX2";
    MP_InitLookupTables();
    constexpr int width = MP_FRAME_LANES;
    MP_Params params{};
    params.lx[MP_MAX_KERNEL_HEIGHT - 1] = 0;
    params.lx_max = 1;
    const auto radial = MP_FrameRadialWeights(1, MP_radialWeightFactor(1), &params);
    ASSERT_TRUE(radial);
    std::vector<std::uint16_t> plane(2 * width);
    for (const float epsilon : {MP_EPSILON * 10.0f, MP_EPSILON * 50.0f, 0.0037f})
    {
        const auto range = MP_lumDiffWeights(epsilon, false, 1.0f);
        ASSERT_TRUE(range);
        SFrameWindowLanes window;
        window.width = width;
        window.firstRow = window.lastRow = -1;
        window.halfWidths = params.lx;
        window.plane = plane.data();
        window.radial = radial.get();
        window.range = range->weight;
        for (int first = -65535; first <= 65535; first += MP_FRAME_LANES)
        {
            for (int lane = 0; lane < MP_FRAME_LANES; ++lane)
            {
                const int d = std::min(first + lane, 65535);
                plane[std::size_t(lane)] = static_cast<std::uint16_t>(d > 0 ? d : 0);
                plane[std::size_t(width + lane)] = static_cast<std::uint16_t>(d > 0 ? 0 : -d);
            }
            float read[5][MP_FRAME_LANES], computed[5][MP_FRAME_LANES];
            window.rangeEpsilon = 0.0f;
            MP_FrameWindowLanesAvx2(EFrameLaneSums::Luminance, EFrameLaneColumns::Inside, window, 0, 1, read);
            window.rangeEpsilon = epsilon;
            MP_FrameWindowLanesAvx2(EFrameLaneSums::Luminance, EFrameLaneColumns::Inside, window, 0, 1,
                                    computed);
            for (int lane = 0; lane < MP_FRAME_LANES; ++lane)
                ASSERT_EQ(std::bit_cast<std::uint32_t>(computed[0][lane]),
                          std::bit_cast<std::uint32_t>(read[0][lane]))
                    << "epsilon " << epsilon << " difference " << std::min(first + lane, 65535);
        }
    }
}

namespace
{
// The computed range weights of the differences first .. first + 7.
__attribute__((target("avx2"))) void frameComputedRangeWeights(int first, float epsilon,
                                                                float (&weights)[MP_FRAME_LANES])
{
    const __m256i d = _mm256_add_epi32(_mm256_set1_epi32(first), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    _mm256_storeu_ps(weights, MP_rangeWeights8(d, _mm256_set1_ps(epsilon)));
}
} // namespace

// The weight the lanes compute in place of reading the table is the table's entry for every
// difference, negative and positive, at the epsilons the kernels take (a float quotient off by
// one unit anywhere would change a sum).
TEST(KernelFrame, ComputedRangeWeightIsTheTableEntryOfEveryDifference)
{
    if (!MP_FrameHasAvx2()) GTEST_SKIP() << "no AVX2";
    for (const float epsilon : {0.01f, 0.001f, 0.05f, 0.25f, MP_EPSILON * 50.0f, MP_EPSILON * 10.0f, 0.001f * 10.0f,
                                0.0037f, 1.0e-6f})
    {
        const auto range = MP_lumDiffWeights(epsilon, false, 0.0f);
        ASSERT_TRUE(range);
        for (int first = -65535; first <= 65535; first += MP_FRAME_LANES)
        {
            float weights[MP_FRAME_LANES];
            frameComputedRangeWeights(first, epsilon, weights);
            for (int lane = 0; lane < MP_FRAME_LANES && first + lane <= 65535; ++lane)
                ASSERT_EQ(std::bit_cast<std::uint32_t>(weights[lane]),
                          std::bit_cast<std::uint32_t>(range->weight[first + lane]))
                    << "epsilon " << epsilon << " difference " << first + lane;
        }
    }
}

namespace
{
// The sixteen-lane reciprocals of the values d[0..15].
__attribute__((target("avx512f"))) void frameReciprocals16(const float (&d)[16], float (&out)[16])
{
    _mm512_storeu_ps(out, MP_reciprocal16(_mm512_loadu_ps(d)));
}
} // namespace

// The reciprocals without the divider are the division's quotients bit for bit for every value a
// caller gives them: Enhance's weight 1 / (i + 65.535) and the artwork enhancer's 1 / (x + 0.001),
// x = i / 65535, for each luminance difference i.
TEST(KernelFrame, ReciprocalsOfSixteenLanesAreTheQuotients)
{
    if (!MP_cpuHasAvx512()) GTEST_SKIP() << "no AVX-512";
    struct SDomain
    {
        const char* name;
        float (*value)(int i);
    };
    const SDomain domains[] = {
        {"Enhance", [](int i) { return float(i) + 65.535f; }},
        {"ArtworkEnhance", [](int i) { return float(i) / 65535.0f + 0.001f; }},
    };
    for (const SDomain& domain : domains)
        for (int first = 0; first <= 65535; first += 16)
        {
            float d[16], lanes[16];
            for (int lane = 0; lane < 16; ++lane)
                d[lane] = domain.value(first + lane);
            frameReciprocals16(d, lanes);
            for (int lane = 0; lane < 16; ++lane)
                ASSERT_EQ(std::bit_cast<std::uint32_t>(lanes[lane]), std::bit_cast<std::uint32_t>(1.0f / d[lane]))
                    << domain.name << " difference " << first + lane;
        }
}

// The local-mean sums of every pixel are those of its own walk, bit for bit, whether they come
// from a run of pixels inside the columns, from a run whose windows leave the picture at a side
// or wrap around a panorama, or from the walk itself (the last columns of a row): round and
// stepped footprints, windows wider than the picture, pixels asked in row order as the kernels
// ask them.
TEST(KernelFrame, LocalMeanSumsOfEveryPixelAreThoseOfItsWalk)
{
    MP_InitLookupTables();
    const SFrameWalkCase cases[] = {
        {43, 14, 5, 1, false}, {43, 14, 5, 1, true},  {37, 11, 7, 2, false},
        {37, 11, 6, 3, true},  {12, 7, 20, 1, false}, {12, 7, 20, 2, true},
    };
    for (const SFrameWalkCase& c : cases)
    {
        MP_Params params{};
        frameDiscWindow(params, c.radius);
        const auto radial = MP_FrameRadialWeights(c.radius, MP_radialWeightFactor(c.radius), &params);
        const auto range = MP_lumDiffWeights(0.01f, false, 0.0f);
        ASSERT_TRUE(radial && range);
        const std::size_t pixels = std::size_t(c.width) * c.height;
        std::vector<std::uint16_t> plane(pixels), rgb(pixels * 3);
        std::uint32_t state = 4242u;
        for (std::uint16_t& v : plane)
            v = static_cast<std::uint16_t>((state = state * 1664525u + 1013904223u) >> 16);
        for (std::uint16_t& v : rgb)
            v = static_cast<std::uint16_t>((state = state * 1664525u + 1013904223u) >> 16);
        MP_MT_BandJob job;
        job.width = c.width;
        job.height = c.height;
        job.lumPlane = plane.data();
        job.source = rgb.data();
        job.radial = radial.get();
        job.range = range->weight;
        std::vector<std::uint16_t> channels(pixels * 3);
        for (std::size_t i = 0; i < pixels; ++i)
            for (std::size_t k = 0; k < 3; ++k)
                channels[k * pixels + i] = rgb[i * 3 + k];
        std::vector<float> units(pixels);
        MP_FrameUnitPlane(plane.data(), units.data(), c.width, c.height);
        // The range table read and the samples interleaved, then the weight computed and the
        // samples read from channel planes, then also the luminance read as scaled floats: the
        // same sums.
        for (const int form : {0, 1, 2})
        {
            const bool computed = form > 0;
            job.rangeEpsilon = computed ? 0.01f : 0.0f;
            job.channels = computed ? channels.data() : nullptr;
            job.lumUnits = form == 2 ? units.data() : nullptr;
            MP_FrameLaneRun<2> luminanceRun;
            MP_FrameLaneRun<4> colourRun;
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                {
                    const int l0 = plane[std::size_t(y) * c.width + x];
                    float weight = 0.0f, sum = 0.0f, channel[3] = {0.0f, 0.0f, 0.0f};
                    MP_FrameVisitNeighbourhood(x, y, c.width, c.height, c.radius, c.step, c.panorama, &params,
                                               [&](int dx, int dy, int column, int row)
                                               {
                                                   const std::size_t n = std::size_t(row) * c.width + column;
                                                   const float w =
                                                       range->weight[plane[n] - l0] * radial->at(dx, dy);
                                                   weight += w;
                                                   sum += float(plane[n]) * w;
                                                   for (std::size_t k = 0; k < 3; ++k)
                                                       channel[k] += float(rgb[n * 3 + k]) * w;
                                               });
                    const SFrameLuminanceSums l =
                        MP_FrameLuminanceSums(job, &params, x, y, c.radius, c.step, c.panorama, luminanceRun);
                    const SFrameColourSums s =
                        MP_FrameColourSums(job, &params, x, y, c.radius, c.step, c.panorama, colourRun);
                    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
                    ASSERT_GT(weight, 0.0f);
                    ASSERT_EQ(bits(l.weight), bits(weight))
                        << c.width << " r " << c.radius << " (" << x << ", " << y << ") form " << form;
                    ASSERT_EQ(bits(l.sum), bits(sum))
                        << c.width << " r " << c.radius << " (" << x << ", " << y << ") form " << form;
                    ASSERT_EQ(bits(s.weight), bits(weight))
                        << c.width << " r " << c.radius << " (" << x << ", " << y << ")";
                    for (int k = 0; k < 3; ++k)
                        ASSERT_EQ(bits(s.sum[k]), bits(channel[k]))
                            << c.width << " r " << c.radius << " (" << x << ", " << y << ") channel " << k
                            << " form " << form;
                }
        }
    }
}

// The quick luminance sums: every pixel's (from the lanes where its run lies in the row, from its
// own walk elsewhere, panorama or not) are the walk's with the weight radial / (|u - u0| + e) and
// the columns of each row counted alternately into two partial sums, bit for bit; and their mean
// is the range table's mean within rounding, their weight the table's times 65536 / 65535. The
// quick colour sums of the three float planes (MP_FrameColourSums with wide channels) are the same
// walks' sums of the samples, bit for bit.
TEST(KernelFrame, QuickLuminanceSumsAreTheAlternatingWalksAndTheTablesMean)
{
    MP_InitLookupTables();
    const SFrameWalkCase cases[] = {
        {43, 14, 5, 1, false}, {43, 14, 5, 1, true}, {37, 11, 7, 2, false}, {37, 11, 6, 3, true},
        {12, 7, 20, 1, false}, {12, 7, 20, 2, true}, {5, 9, 3, 1, false},   {64, 9, 9, 2, false},
    };
    constexpr float epsilon = 0.01f;
    for (const SFrameWalkCase& c : cases)
    {
        MP_Params params{};
        frameDiscWindow(params, c.radius);
        const auto radial = MP_FrameRadialWeights(c.radius, MP_radialWeightFactor(c.radius), &params);
        const auto range = MP_lumDiffWeights(epsilon, false, 0.0f);
        ASSERT_TRUE(radial && range);
        const std::size_t pixels = std::size_t(c.width) * c.height;
        std::vector<std::uint16_t> plane(pixels);
        std::uint32_t state = 977u;
        // Smooth areas, steps and noise, so that near and far differences both weigh.
        for (std::size_t i = 0; i < pixels; ++i)
        {
            state = state * 1664525u + 1013904223u;
            const int x = int(i % std::size_t(c.width));
            plane[i] = static_cast<std::uint16_t>((x < c.width / 2 ? 12000 : 50000) + int(state >> 24) * 40);
        }
        std::vector<float> units(pixels);
        MP_FrameUnitPlane(plane.data(), units.data(), c.width, c.height);
        // Colours that differ from the luminance and from each other.
        std::vector<std::uint16_t> rgb(pixels * 3);
        for (std::size_t i = 0; i < pixels; ++i)
            for (std::size_t k = 0; k < 3; ++k)
                rgb[i * 3 + k] = static_cast<std::uint16_t>((plane[i] * (k + 1) + 7919 * i * k) % 65536);
        std::vector<float> wide(pixels * 3);
        MP_FrameFloatChannelPlanes(rgb.data(), wide.data(), c.width, c.height);
        MP_MT_BandJob job;
        job.width = c.width;
        job.height = c.height;
        job.source = rgb.data();
        job.lumPlane = plane.data();
        job.lumUnits = units.data();
        job.wideChannels = wide.data();
        job.radial = radial.get();
        job.range = range->weight;
        job.rangeEpsilon = epsilon;
        job.quickRange = true;
        const float offset = epsilon * (65535.0f / 65536.0f);
        MP_FrameLaneRun<2> run;
        MP_FrameLaneRun<4> colourRun;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
            {
                const std::size_t centre = std::size_t(y) * c.width + x;
                const float u0 = float(plane[centre]) / 65536.0f;
                float weight[2] = {0.0f, 0.0f}, sum[2] = {0.0f, 0.0f}, channel[2][3] = {};
                double tableWeight = 0.0, tableSum = 0.0;
                MP_FrameVisitNeighbourhood(
                    x, y, c.width, c.height, c.radius, c.step, c.panorama, &params,
                    [&](int dx, int dy, int column, int row)
                    {
                        const std::size_t n = std::size_t(row) * c.width + column;
                        const int half = ((dx + MP_FrameNeighbourhoodColumns(&params, dy)) / c.step) % 2;
                        const float u = float(plane[n]) / 65536.0f;
                        const float w = radial->at(dx, dy) / (std::fabs(u - u0) + offset);
                        weight[half] += w;
                        sum[half] += w * u;
                        for (std::size_t k = 0; k < 3; ++k)
                            channel[half][k] = std::fma(w, float(rgb[n * 3 + k]), channel[half][k]);
                        const double t = double(range->weight[plane[n] - plane[centre]]) * radial->at(dx, dy);
                        tableWeight += t;
                        tableSum += t * plane[n];
                    });
                const SFrameLuminanceSums quick =
                    MP_FrameLuminanceSums(job, &params, x, y, c.radius, c.step, c.panorama, run);
                const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
                const std::string at = std::to_string(c.width) + " r " + std::to_string(c.radius) + " step " +
                                       std::to_string(c.step) + " (" + std::to_string(x) + ", " +
                                       std::to_string(y) + ")";
                ASSERT_EQ(bits(quick.weight), bits(weight[0] + weight[1])) << at;
                ASSERT_EQ(bits(quick.sum), bits((sum[0] + sum[1]) * 65536.0f)) << at;
                const SFrameColourSums colour =
                    MP_FrameColourSums(job, &params, x, y, c.radius, c.step, c.panorama, colourRun);
                ASSERT_EQ(bits(colour.weight), bits(weight[0] + weight[1])) << at;
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(bits(colour.sum[k]), bits(channel[0][k] + channel[1][k])) << at << " channel " << k;
                // Within the float sums' rounding.
                ASSERT_NEAR(quick.weight / (tableWeight * (65536.0 / 65535.0)), 1.0, 2e-5) << at;
                ASSERT_NEAR(quick.sum / quick.weight / (tableSum / tableWeight), 1.0, 1e-4) << at;
            }
    }
}

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Blend.h"
#include "engine/MP_LUT.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_Spline.h"

#include "engine/helpers_testing.h"

#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

using namespace helpers_testing;

namespace
{

class BandCallbacks : public EngineState
{
protected:
    // Odd sizes give a centre pixel at x 10, y 7, which is three or more pixels from every border
    // for the radius 3 used below.
    static constexpr int kW = 21, kH = 15;
    std::unique_ptr<MP_Params> params = newParams();
    // Shared by every callback in a test, so a field set for one call stays set for the calls
    // after it.
    MP_BandCallbackJob job;

    void rows(MP_MT_BandFunc fn, int height = kH)
    {
        MP_MT_BandArgs args;
        args.params = params.get();
        args.job = &job;
        MP_MT_RunSinglePass(fn, args, height);
    }
    void table(MP_MT_BandFunc fn)
    {
        MP_MT_BandArgs args;
        args.params = params.get();
        args.job = &job;
        MP_MT_RunTablePass(fn, args);
    }
};

} // namespace

TEST_F(BandCallbacks, CurveTables)
{
    // Indices up to 65535 are read, so the table is expected to hold at least 65536 entries.
    std::vector<float> curve(MP_CURVE_TABLE_SIZE);
    job.curve = curve.data();
    job.exponent = 1.0f;
    table(MP_calcPowLUT);
    // With exponent 1 the table is the identity ramp i / 65535, so index 32768 holds about
    // 0.500008 and 65535 holds 1.
    for (int i : {0, 1, 32768, 65535})
        EXPECT_FLOAT_EQ(curve[i], i * MP_INV_65535);
    job.exponent = 0.3f;
    table(MP_calcPowLUT);
    EXPECT_EQ(curve[0], 0.0f);
    EXPECT_FLOAT_EQ(curve[65535], std::pow(65535 * MP_INV_65535, 0.3f));

    // Refills the same buffer: quarter index 16384 peaks at 1, three-quarter index 49151 dips to
    // -1 and the last entry returns near 0, so the table spans one full period.
    table(MP_calcSinLUT);
    EXPECT_NEAR(curve[0], 0.0f, 1e-6f);
    EXPECT_NEAR(curve[65535], 0.0f, 1e-4f);
    EXPECT_NEAR(curve[16384], 1.0f, 1e-6f);
    EXPECT_NEAR(curve[49151], -1.0f, 1e-6f);
}

// Kept curves are told apart by their kind and by every value that shapes them: after one is
// kept, a curve that differs from it in a single knot value, in its exponent or only in its kind
// gets its own entries, bit for bit those worked out afresh, both in the band that starts the
// table and in a later band that copies from it, and again when every curve is asked for a
// second time (kept by then), while another thread keeps asking for two curves of its own.
TEST(KeptCurves, EveryShapingValueAndTheKindTellThemApart)
{
    struct SCurve
    {
        std::string what;
        std::function<void(int, int, float*)> fill; // entries first .. last - 1, as a band does
        std::function<float(int)> entry;            // entry i worked out on its own
    };
    std::vector<SCurve> curves;
    const std::array<float, 12> base = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f,
                                        0.1f, 0.3f, 0.2f, 0.8f, 0.7f, 0.95f};
    for (int changed = -1; changed < 12; ++changed)
    {
        std::array<float, 12> k = base;
        if (changed >= 0) k[std::size_t(changed)] += 0.05f;
        curves.push_back({"spline, value " + std::to_string(changed) + " changed",
                          [k](int a, int b, float* t)
                          {
                              MP_calcCubicSplineTable(a, b, t, k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7],
                                                      k[8], k[9], k[10], k[11]);
                          },
                          [k](int i)
                          {
                              return MP_cubicSpline(float(i) * MP_INV_65535, k[0], k[1], k[2], k[3], k[4],
                                                    k[5], k[6], k[7], k[8], k[9], k[10], k[11], 1);
                          }});
    }
    const auto band = [](MP_MT_BandFunc fn, float e)
    {
        return [fn, e](int a, int b, float* t)
        {
            MP_BandCallbackJob job;
            job.curve = t;
            job.exponent = e;
            MP_MT_BandArgs args;
            args.y0 = a;
            args.y1 = b;
            args.job = &job;
            fn(args);
        };
    };
    for (const float e : {0.3f, 0.7f})
    {
        const std::string of = " " + std::to_string(e);
        curves.push_back({"power" + of, band(MP_calcPowLUT, e),
                          [e](int i) { return std::pow(float(i) * MP_INV_65535, e); }});
        curves.push_back({"power by the quotient" + of,
                          [e](int a, int b, float* t) { MP_powQuotientEntries(t, a, b, e); },
                          [e](int i) { return std::pow(float(i) / 65535.0f, e); }});
        curves.push_back({"power gain" + of, band(MP_calcPowGainLUT, e), [e](int i) {
                              return (1.0f + e / 2.0f) * std::pow(float(double(i) / 65535.0), e);
                          }});
        curves.push_back({"power in double precision" + of,
                          [e](int a, int b, float* t) { MP_powDoubleEntries(t, a, b, double(e)); },
                          [e](int i) { return float(std::pow(double(i) / 65535.0, double(e))); }});
    }
    for (const float k : {0.5f, 0.25f})
        curves.push_back({"edge protection " + std::to_string(k),
                          [k](int a, int b, float* t) { MP_fillEdgeProtectLUT(t, a, b, 0.3f, k); },
                          [k](int i) { return 1.0f - k * std::pow(float(i) * MP_INV_65535, 0.3f); }});
    std::atomic<bool> done{false};
    struct SJoin
    {
        std::atomic<bool>& done;
        std::thread thread;
        ~SJoin()
        {
            done = true;
            thread.join();
        }
    } other{done, std::thread(
                      [&done]
                      {
                          std::vector<float> t(MP_CURVE_TABLE_SIZE);
                          for (int n = 0; !done; ++n)
                          {
                              const float y = 0.25f * float(n % 2); // two curves of its own: all stay kept
                              MP_calcCubicSplineTable(0, MP_CURVE_TABLE_SIZE, t.data(), 0.0f, 0.3f, 0.5f,
                                                      0.7f, 0.9f, 1.0f, y, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f);
                              MP_powQuotientEntries(t.data(), 0, MP_CURVE_TABLE_SIZE, 1.0f + y);
                          }
                      })};
    const auto sameBits = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (int round = 0; round < 2; ++round)
        for (const SCurve& c : curves)
        {
            std::vector<float> t(MP_CURVE_TABLE_SIZE, -7.0f);
            c.fill(0, 20000, t.data());
            c.fill(20000, MP_CURVE_TABLE_SIZE, t.data());
            for (int i = 0; i < MP_CURVE_TABLE_SIZE; i += 13)
            {
                const float expected = c.entry(i);
                ASSERT_TRUE(sameBits(t[std::size_t(i)], expected))
                    << c.what << ", round " << round << ", entry " << i << ": " << t[std::size_t(i)]
                    << " against " << expected;
            }
        }
}

TEST_F(BandCallbacks, MaskingTableFromTheGivenRow)
{
    // Two rows of the block, as a kernel would name them: the table follows the row it is given.
    constexpr int kCurveRow = 5, kFlatRow = 2;
    const float curve[12] = {0.0f, 0.0f, 0.2f, 0.1f, 0.4f, 0.5f, 0.6f, 0.6f, 0.8f, 0.95f, 1.0f, 1.0f};
    std::copy(curve, curve + 12, params->p[kCurveRow]);
    for (int i = 0; i < 12; ++i)
        params->p[kFlatRow][i] = 0.7f;
    std::vector<float> masking(MP_CURVE_TABLE_SIZE, -1.0f);
    job.masking = masking.data();
    job.maskingRow = kCurveRow;
    table(MP_buildMaskingLUT);
    std::vector<float> expected(65536);
    MP_calcCubicSplineTable(0, 65536, expected.data(), 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, 0.1f, 0.5f,
                            0.6f, 0.95f, 1.0f);
    EXPECT_EQ(masking, expected);
    job.maskingRow = kFlatRow;
    table(MP_buildMaskingLUT);
    EXPECT_NEAR(masking[12345], 0.7f, 1e-5f);
}

TEST_F(BandCallbacks, LuminancePlanes)
{
    const auto white = uniform16(kW * kH * 3, 65535);
    std::vector<uint16_t> plane(kW * kH);
    std::vector<float> planeF(kW * kH);
    job.width = kW;
    job.source = white.data();
    job.plane16 = plane.data();
    job.planeFloat = planeF.data();
    // The default weights come to 3481 + 11721 + 1181 = 16383 in 14-bit fixed point, one short of
    // 16384, so pure white lands at 65531 rather than 65535.
    rows(MP_MT_lumPlane16);
    // (3481 + 11721 + 1181) x 65535 >> 14
    EXPECT_EQ(plane, uniform16(kW * kH, 65531));
    rows(MP_MT_lumPlaneFloat);
    EXPECT_FLOAT_EQ(planeF[7], 65531 * MP_INV_65535);

    // Weights that sum to more than 1 saturate instead of wrapping around.
    params->lumr = params->lumg = params->lumb = 0.5f;
    // Each weight becomes 8192, and white sums to 1.5 times 65535, so the plane is clamped to
    // 65535.
    rows(MP_MT_lumPlane16);
    EXPECT_EQ(plane[3], 65535);
    rows(MP_MT_lumPlaneFloat);
    EXPECT_FLOAT_EQ(planeF[3], 65535 * MP_INV_65535);
    // Far above 1 (an unnormalised setting) the sum must not overflow either.
    params->lumr = params->lumg = params->lumb = 1.0f;
    // Each weight becomes 16384, so white sums to 3 x 16384 x 65535 = 3221176320, beyond the
    // signed 32-bit range, and the result must still clamp to 65535.
    rows(MP_MT_lumPlane16);
    EXPECT_EQ(plane[3], 65535);
    params->lumr = params->lumg = params->lumb = 0.5f;

    // The guide path needs both a guide and option bits.
    std::vector<uint16_t> guide(kW * kH * 3, 16000);
    job.guide = guide.data();
    // The option bits are not yet set, so this gives the plain saturated value that the block's
    // 0.5 weights produce.
    rows(MP_calcGuidedLuminancePlane);
    EXPECT_EQ(plane[0], 65535);
    MP_UI_SetOptionFlags(0x100);
    rows(MP_calcGuidedLuminancePlane);
    EXPECT_EQ(plane[0], 65535); // weights summing to 48000 / 32768 saturate
    // With the guide and option bits still set, MP_MT_lumPlane16 takes its weights from the guide:
    // three entries of 10922 sum to 32766 on a 15-bit scale, giving (65535 x 32766) >> 15 = 65529
    // instead of saturating.
    std::fill(guide.begin(), guide.end(), 10922);
    rows(MP_MT_lumPlane16);
    EXPECT_EQ(plane[0], (65535 * 32766) >> 15);
}

// The plane from the block's weights is (R wR + G wG + B wB) >> 14 in 14-bit fixed point,
// limited to 0..65535, whatever the weights: the same values from the narrow sums of
// weights that allow them as from the wide ones, on row lengths around the groups of
// eight and from the first pixel of any row on; the float plane holds each value times
// 1 / 65535 in float.
TEST_F(BandCallbacks, LuminancePlaneOfAnyWeightsIsTheFixedPointSum)
{
    struct SCase
    {
        float r, g, b;
    };
    const SCase cases[] = {
        {0.2125f, 0.7154f, 0.0721f}, {1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f},
        {0.0f, 0.0f, 0.0f},          {1.0f, 1.0f, 1.0f},
        {1.5f, 1.5f, 0.99994f},      {1.5f, 1.5f, 1.0f},
        {4.0f, 0.0f, 0.0f},          {-0.25f, 0.9f, 0.35f},
        {7.5f, 2.0f, 0.1f},
    };
    std::uint32_t seed = 99;
    for (int width : {1, 7, 8, 9, 23})
    {
        const int height = 5;
        std::vector<uint16_t> source(std::size_t(width) * height * 3);
        for (auto& v : source)
        {
            seed = seed * 1664525u + 1013904223u;
            v = static_cast<uint16_t>(seed >> 16);
        }
        source[0] = source[1] = source[2] = 65535;
        for (const SCase& c : cases)
        {
            SCOPED_TRACE(testing::Message()
                         << "width " << width << " weights " << c.r << " " << c.g << " " << c.b);
            params->lumr = c.r;
            params->lumg = c.g;
            params->lumb = c.b;
            const std::int64_t wr = static_cast<int>(c.r * 16384.0f), wg = static_cast<int>(c.g * 16384.0f),
                               wb = static_cast<int>(c.b * 16384.0f);
            std::vector<uint16_t> plane(std::size_t(width) * height, 7);
            MP_lumPlane16Rows(source.data(), nullptr, plane.data(), width, 0, 2, params.get());
            MP_lumPlane16Rows(source.data(), nullptr, plane.data(), width, 2, height, params.get());
            std::vector<float> planeFloat(std::size_t(width) * height, 7.0f);
            job.source = source.data();
            job.planeFloat = planeFloat.data();
            job.width = width;
            MP_MT_BandArgs args;
            args.params = params.get();
            args.job = &job;
            for (const auto [y0, y1] : {std::pair{0, 2}, std::pair{2, height}})
            {
                args.y0 = y0, args.y1 = y1;
                MP_MT_lumPlaneFloat(args);
            }
            for (int i = 0; i < width * height; ++i)
            {
                const uint16_t* px = &source[std::size_t(i) * 3];
                const std::int64_t v = (px[0] * wr + px[1] * wg + px[2] * wb) >> 14;
                const std::int64_t held = v > 65535 ? 65535 : (v < 0 ? 0 : v);
                ASSERT_EQ(plane[i], held) << "pixel " << i;
                ASSERT_EQ(planeFloat[i], static_cast<float>(held) * MP_INV_65535) << "pixel " << i;
            }
        }
    }
}

TEST_F(BandCallbacks, GradientStrength)
{
    const int r = 3;
    params->kernel_exponent = 2.0f;
    MP_calcKernelGeometry(r, params.get());
    MP_OffsetWeights weights;
    for (int k = -r; k <= r; ++k)
    {
        // Antisymmetric weights, for example k = 1 gives 1.5, k = -2 gives -1 and k = 3 gives
        // 0.75, so on a uniform plane the signed sum is zero.
        const float a = (k > 0 ? 1.0f : (k < 0 ? -1.0f : 0.0f)) * r / (std::abs(k) + 1);
        weights.signedWeight[MP_OFFSET_TABLE_CENTRE + k] = a;
        weights.absWeight[MP_OFFSET_TABLE_CENTRE + k] = std::fabs(a);
    }
    job.offsetWeights = &weights;
    // A zero gradient indexes entry 0, giving 0.3f x 65535 truncated to 19660. Any other index
    // gives the 0.9 value, 58981.
    std::vector<float> curve(MP_CURVE_TABLE_SIZE, 0.9f);
    curve[0] = 0.3f;
    job.curve = curve.data();

    // A uniform image: inside the border the signed sums cancel.
    const auto flat = uniform16(kW * kH * 3, 30000);
    std::vector<float> planeF(kW * kH);
    std::vector<uint16_t> out(kW * kH);
    job.width = kW;
    job.height = kH;
    job.radius = r;
    job.source = flat.data();
    job.planeFloat = planeF.data();
    job.plane16 = out.data();
    rows(MP_MT_lumPlaneFloat);
    rows(MP_MT_kernelDifferenceSums);
    EXPECT_EQ(out[7 * kW + 10], static_cast<int>(0.3f * 65535.0f));

    // A vertical edge: strong near it, and the threads do not change the plane.
    std::vector<uint16_t> edge(kW * kH * 3, 5000);
    for (int y = 0; y < kH; ++y)
        for (int x = kW / 2; x < kW; ++x)
            edge[(y * kW + x) * 3] = edge[(y * kW + x) * 3 + 1] = edge[(y * kW + x) * 3 + 2] = 60000;
    job.source = edge.data();
    rows(MP_MT_lumPlaneFloat);
    rows(MP_MT_kernelDifferenceSums);
    EXPECT_EQ(out[7 * kW + kW / 2], static_cast<int>(0.9f * 65535.0f));
    const auto threaded = out;
    // Reruns the sums on one thread; the plane must match the multithreaded result exactly.
    MP_thread_count = 1;
    rows(MP_MT_kernelDifferenceSums);
    EXPECT_EQ(out, threaded);
}

TEST_F(BandCallbacks, FinalBlend)
{
    const auto source = uniform16(kW * kH * 3, 10000);
    const auto result = uniform16(kW * kH * 3, 50000);
    std::vector<uint16_t> dst(source.size());
    job.width = kW;
    job.height = kH;
    job.source = source.data();
    job.result = result.data();
    job.destination = dst.data();
    // With opacity 1 the destination is the result, 50000. At 0.5 it is 10000 + 0.5 x (50000 -
    // 10000) = 30000.
    job.blendMode = 0;
    job.opacity = 1.0f;
    job.geometryRow = 7;
    rows(MP_MT_finalBlendPass);
    EXPECT_NEAR(dst[0], 50000, 1);
    job.opacity = 0.5f;
    rows(MP_MT_finalBlendPass);
    EXPECT_NEAR(dst[5], 30000, 1);

    // Geometry sets of row 7: outside them the source stays.
    const float set[8] = {1.0f, 0.15f, 0.15f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::copy(set, set + 8, params->p[7]);
    MP_prepareGeometrySets(kW, kH, 7, params.get());
    job.opacity = 1.0f;
    rows(MP_MT_finalBlendPass);
    EXPECT_NEAR(dst[0], 10000, 1);
    EXPECT_NEAR(dst[(kH / 2 * kW + kW / 2) * 3], 50000, 10);
    MP_freeGeometryTables();

    // One routine for every geometry row of the drivers: the sets of the job's row decide.
    for (int row = 2; row <= 9; ++row)
    {
        SCOPED_TRACE(row);
        for (int r = 2; r <= 9; ++r)
            std::fill(params->p[r], params->p[r] + 8, 0.0f);
        std::copy(set, set + 8, params->p[row]);
        MP_prepareGeometrySets(kW, kH, row, params.get());
        job.geometryRow = row;
        rows(MP_MT_finalBlendPass);
        EXPECT_NEAR(dst[0], 10000, 1);
        EXPECT_NEAR(dst[(kH / 2 * kW + kW / 2) * 3], 50000, 10);
        MP_freeGeometryTables();
    }
}

TEST(LutIndex, FloatIndicesStayInsideTheTable)
{
    struct Case
    {
        float v;
        int index;
    };
    // 0.5 maps to 32767 because 0.5 x 65535 = 32767.5 truncates. Negative values and NaN clamp to
    // 0, and values above 1, up to 1e30, clamp to 65535.
    for (const Case& c :
         {Case{-0.5f, 0}, Case{0.0f, 0}, Case{0.5f, 32767}, Case{1.0f, 65535}, Case{1.7f, 65535},
          Case{std::numeric_limits<float>::quiet_NaN(), 0}, Case{1e30f, 65535}})
        EXPECT_EQ(MP_lutIndex(c.v), c.index) << c.v;
}

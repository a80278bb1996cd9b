// The gradient-strength plane of the edge and gradient kernels: the band callback against a
// plain walk over every pixel's neighbours, on sizes where runs of pixels and single pixels
// meet, and the pictures of the kernels built on it.

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Samplers.h"
#include "helpers_testing.h"
#include "operator_testing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
class GradientSums : public helpers_testing::EngineState
{
};

// The value of pixel (x, y) as the definition reads: for each row of the shape inside the
// picture, each of its columns inside the picture in turn.
std::uint16_t walkedStrength(const MP_BandCallbackJob& job, const MP_Params& p, int x, int y, bool inverted)
{
    const int r = std::min(job.radius, MP_OFFSET_TABLE_CENTRE);
    const float* A = job.offsetWeights->signedWeight + MP_OFFSET_TABLE_CENTRE;
    const float* B = job.offsetWeights->absWeight + MP_OFFSET_TABLE_CENTRE;
    const std::uint16_t* px = job.source + (std::int64_t(y) * job.width + x) * 3;
    const float centre =
        p.lumr * (px[0] * MP_INV_65535) + p.lumg * (px[1] * MP_INV_65535) + p.lumb * (px[2] * MP_INV_65535);
    float along = 0.0f, across = 0.0f, columnWeight = 0.0f, rowWeight = 0.0f;
    for (int dy = std::max(-r, -y); dy <= std::min(r, job.height - 1 - y); ++dy)
    {
        const int half = std::clamp<int>(p.lx[MP_OFFSET_TABLE_CENTRE + dy], 0, MP_OFFSET_TABLE_CENTRE);
        const int first = std::max(-half, -x), last = std::min(half, job.width - 1 - x);
        for (int dx = first; dx <= last; ++dx)
        {
            const float d = centre - job.planeFloat[std::int64_t(y + dy) * job.width + x + dx];
            along += d * A[dy];
            across += d * A[dx];
            columnWeight += B[dx];
        }
        if (last >= first) rowWeight += float(last - first + 1) * B[dy];
    }
    if (columnWeight > 0.0f) along = 5.0f * along / columnWeight;
    if (rowWeight > 0.0f) across = 5.0f * across / rowWeight;
    const float v = std::min(std::fabs(along) + std::fabs(across), 1.0f);
    return std::uint16_t(int(job.curve[MP_lutIndex(inverted ? 1.0f - v : v)] * 65535.0f));
}

// The block a user meets first: the kernel's sliders and colours at their declared defaults.
void declaredDefaults(const char* name, MP_Params& p)
{
    const auto controls = MP_controlsOf(p);
    for (const SKernelControl& c : MP_findKernel(name)->controls)
        if (c.role == EControlRole::Slider)
            controls[c] = c.initial;
        else if (c.role == EControlRole::Colour)
            controls.at(c, 0) = c.low, controls.at(c, 1) = c.high, controls.at(c, 2) = c.initial;
}
} // namespace

// Widths just below, at and past a run of eight plus the window, shapes narrower and wider than
// the radius, both directions of the curve and one and four threads: every pixel as walked.
TEST_F(GradientSums, RunsOfPixelsGiveTheWalkedValues)
{
    struct SShape
    {
        int radius;     // the rows reached
        int shape;      // the kernel geometry's radius (the half widths of the rows)
        float exponent; // the geometry's roundness
    };
    const SShape shapes[] = {{1, 1, 2.0f}, {3, 3, 2.0f}, {5, 9, 1.0f}, {7, 4, 0.5f}, {12, 12, 2.0f}};
    const int widths[] = {1, 7, 8, 17, 18, 19, 33, 41, 64, 75};
    std::vector<float> curve(MP_CURVE_TABLE_SIZE);
    for (int i = 0; i < MP_CURVE_TABLE_SIZE; ++i)
        curve[std::size_t(i)] = std::sqrt(float(i) * MP_INV_65535);
    auto params = helpers_testing::newParams();
    for (const SShape& s : shapes)
    {
        params->kernel_exponent = s.exponent;
        MP_calcKernelGeometry(s.shape, params.get());
        MP_OffsetWeights weights;
        for (int k = -MP_OFFSET_TABLE_CENTRE; k <= MP_OFFSET_TABLE_CENTRE; ++k)
        {
            const float a = float(s.radius) / float(std::abs(k) + 1);
            weights.signedWeight[MP_OFFSET_TABLE_CENTRE + k] = k < 0 ? -a : (k > 0 ? a : 0.0f);
            weights.absWeight[MP_OFFSET_TABLE_CENTRE + k] = k != 0 ? a : 0.0f;
        }
        for (const int width : widths)
        {
            const int height = 2 * s.radius + 3;
            SCOPED_TRACE(testing::Message() << "radius " << s.radius << ", shape " << s.shape << ", " << width
                                            << " x " << height);
            const auto source = helpers_testing::noise16(std::size_t(width) * height * 3, 77u + width);
            std::vector<float> lum(std::size_t(width) * height);
            std::vector<std::uint16_t> plane(lum.size());
            MP_BandCallbackJob job;
            job.width = width;
            job.height = height;
            job.source = source.data();
            job.planeFloat = lum.data();
            job.plane16 = plane.data();
            job.curve = curve.data();
            job.radius = s.radius;
            job.offsetWeights = &weights;
            MP_MT_BandArgs args;
            args.params = params.get();
            args.job = &job;
            MP_MT_RunSinglePass(MP_MT_lumPlaneFloat, args, height);
            for (const bool inverted : {false, true})
                for (const int threads : {1, 4})
                {
                    MP_thread_count = threads;
                    std::fill(plane.begin(), plane.end(), std::uint16_t(1));
                    MP_MT_RunSinglePass(inverted ? MP_MT_gradientMaskInverse : MP_MT_kernelDifferenceSums,
                                        args, height);
                    for (int y = 0; y < height; ++y)
                        for (int x = 0; x < width; ++x)
                            ASSERT_EQ(plane[std::size_t(y) * width + x],
                                      walkedStrength(job, *params, x, y, inverted))
                                << "pixel " << x << ", " << y << (inverted ? ", inverted" : "") << ", "
                                << threads << " threads";
                }
        }
    }
}

// The polygon picture and the two gradient kernels keep the pictures they have always given: at
// their defaults, with a wide window, in panorama mode and on a picture narrower than the window.
TEST_F(GradientSums, KernelsKeepTheirPictures)
{
    struct SPictureCase
    {
        const char* name;
        const char* label;
        int width, height;
        operator_testing::Setup setup;
        bool panorama;
        std::uint64_t landscape;
        std::uint64_t photograph;
    };
    const auto wideEdges = [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Polygonize::radius] = 1.0f; };
    const auto wideGradient = [](MP_Params& p)
    { MP_controlsOf(p)[MP_Controls::GradientHDSharpen::radius] = 1.0f; };
    const SPictureCase cases[] = {
        {MP_Kernel::Polygonize, "defaults", 160, 72, nullptr, false, 0xb4bed49c06db803aull,
         0x62c291dabe171ed6ull},
        {MP_Kernel::Polygonize, "wide window", 160, 72, wideEdges, false, 0x58dbd9e6ad98cc48ull,
         0x2e189179824c4b13ull},
        {MP_Kernel::Polygonize, "panorama", 160, 72, nullptr, true, 0xb4bed49c06db803aull,
         0x62c291dabe171ed6ull},
        {MP_Kernel::Polygonize, "narrower than the window", 9, 40, nullptr, false, 0xe80290981f932ca6ull,
         0x3fda56fc6dd2111cull},
        {MP_Kernel::GradientHDSharpen, "defaults", 160, 72, nullptr, false, 0xdd3b14ee3a795f6full,
         0xe836268bc0e78391ull},
        {MP_Kernel::GradientHDSharpen, "wide window", 160, 72, wideGradient, false, 0x1af40e09205b6c84ull,
         0x4174f3a9c11ee5fcull},
        {MP_Kernel::GradientHDSharpen, "panorama", 160, 72, nullptr, true, 0x076bd347bf1b8772ull,
         0x73a226fb7a5e4841ull},
        {MP_Kernel::GradientHDSharpen, "narrower than the window", 9, 40, nullptr, false,
         0x39d8ba1e02be88d0ull, 0x4437854f3a79789bull},
        {MP_Kernel::GradientSoften, "defaults", 160, 72, nullptr, false, 0x9266a7ec40e148ccull,
         0xcd03adb44bd6faddull},
        {MP_Kernel::GradientSoften, "wide window", 160, 72, wideGradient, false, 0xe55f1de3f117822dull,
         0xb9e02f8b825d4a2cull},
        {MP_Kernel::GradientSoften, "panorama", 160, 72, nullptr, true, 0x35ef9a17d7492764ull,
         0x9500964fc99e85a6ull},
        {MP_Kernel::GradientSoften, "narrower than the window", 9, 40, nullptr, false, 0x7f975cb39678d8d6ull,
         0xa94fde39de43a1ffull},
    };
    for (const SPictureCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.name << ", " << c.label);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        auto block = operator_testing::blockFor(c.name,
                                                [&](MP_Params& p)
                                                {
                                                    declaredDefaults(c.name, p);
                                                    if (c.setup) c.setup(p);
                                                });
        block->panoramamode = c.panorama ? 1 : 0;
        operator_testing::expectPictureChecksums(c.name, c.label, *block, c.width, c.height, c.landscape,
                                                 c.photograph);
    }
}

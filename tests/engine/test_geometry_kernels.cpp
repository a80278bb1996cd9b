// The geometry and distortion kernels and the RAW geometry: every kernel through the
// robustness check, the frame's rows, paths and inside test, the worked examples of each
// kernel on pictures made for them, and the guards (missing texture, luminance weights
// above 1, one-pixel-wide images under auto fit, work memory).

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Samplers.h"
#include "engine/operators/geometry/MP_Geometry.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"
#include "helpers_testing.h"
#include "operator_testing.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

using namespace operator_testing;

namespace
{
// The glass relief in slot 2 once for the whole suite (drawing it takes a moment).
class GeometryKernels : public helpers_testing::EngineState
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(MP_installGeneratedTextures(2, 2), 1); }
    static void TearDownTestSuite() { MP_UI_FreeTexture(2); }
};

// The layer row of a kernel: the row before its geometry row.
int geometryKernelRow(const char* name)
{
    const std::string n = name;
    if (n == MP_Kernel::Offset || n == MP_Kernel::HorMirror || n == MP_Kernel::VerMirror ||
        n == MP_Kernel::AddFrame || n == MP_Kernel::LensCorrection)
        return 3;
    if (n == MP_Kernel::Horizon || n == MP_Kernel::Dissolve || n == MP_Kernel::Airbag ||
        n == MP_Kernel::GlasStruct)
        return 4;
    if (n == MP_Kernel::ChromaticMove) return 6;
    if (n == MP_Kernel::WaveDistort) return 7;
    return 5;
}

void full(MP_Params& p, const char* name)
{
    p.p[geometryKernelRow(name) - 1][1] = 100.0f;
}

void position(MP_Params& p, int row, float x, float y)
{
    p.p[row][0] = x;
    p.p[row][1] = y;
}

// A six-knot curve rising from 0 to 1 in row `row`.
void risingCurve(MP_Params& p, int row)
{
    for (int k = 0; k < 6; ++k)
    {
        p.p[row][2 * k] = 0.2f * float(k);
        p.p[row][2 * k + 1] = 0.2f * float(k);
    }
}

// RAW controls at their neutral values (zoom value 0.5 - 0.5, centre in the middle).
void rawNeutral(MP_Params& p)
{
    using C = MP_Controls::RAWGeometry;
    for (const SKernelControl& c : {C::lens, C::vertical, C::horizontal, C::rotation, C::aspect})
        MP_controlsOf(p)[c] = 0.5f;
    MP_controlsOf(p)[MP_Controls::RAWGeometry::zoom] = 0.0f;
    position(p, MP_Controls::RAWGeometry::scroll.row, 0.5f, 0.5f);
    position(p, MP_Controls::RAWGeometry::centre.row, 0.5f, 0.5f);
    MP_controlsOf(p)[MP_Controls::RAWGeometry::autofit] = 0.0f;
    for (int k = 0; k < 4; ++k)
        MP_controlsOf(p).at(MP_Controls::RAWGeometry::keystone, k) = 0.5f;
}

// Every kernel at settings that visibly change the picture.
const std::vector<SKernelCase>& geometryVisibleCases()
{
    static const std::vector<SKernelCase> cases = {
        {MP_Kernel::Horizon, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Horizon::angle] = 0.8f;
             MP_controlsOf(p)[MP_Controls::Horizon::zoom] = 0.2f;
             position(p, MP_Controls::Horizon::centre.row, 0.5f, 0.5f);
         }},
        {MP_Kernel::Rotate, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Rotate::angle] = 0.6f;
             MP_controlsOf(p)[MP_Controls::Rotate::twist] = 0.45f;
             MP_controlsOf(p)[MP_Controls::Rotate::zoom] = 0.1f;
             position(p, MP_Controls::Rotate::centre.row, 0.4f, 0.6f);
         }},
        {MP_Kernel::Perspective, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Perspective::vertical] = 0.2f;
             MP_controlsOf(p)[MP_Controls::Perspective::horizontal] = 0.7f;
             MP_controlsOf(p)[MP_Controls::Perspective::zoom] = 0.1f;
             position(p, MP_Controls::Perspective::centre.row, 0.5f, 0.5f);
         }},
        {MP_Kernel::Trapez, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Trapez::horizontal] = 0.2f;
             MP_controlsOf(p)[MP_Controls::Trapez::vertical] = 0.7f;
             MP_controlsOf(p)[MP_Controls::Trapez::stretchHorizontal] = 0.4f;
             MP_controlsOf(p)[MP_Controls::Trapez::stretchVertical] = 0.6f;
         }},
        {MP_Kernel::Offset, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Offset::horizontal] = 0.8f;
             MP_controlsOf(p)[MP_Controls::Offset::vertical] = 0.35f;
             full(p, MP_Kernel::Offset);
         }},
        {MP_Kernel::HorMirror, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::HorMirror::cover] = 0.1f;
             position(p, MP_Controls::HorMirror::axis.row, 0.6f, 0.5f);
             full(p, MP_Kernel::HorMirror);
         }},
        {MP_Kernel::VerMirror, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::VerMirror::cover] = 0.85f;
             position(p, MP_Controls::VerMirror::axis.row, 0.5f, 0.4f);
             full(p, MP_Kernel::VerMirror);
         }},
        {MP_Kernel::AddFrame, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::AddFrame::size] = 0.3f;
             position(p, MP_Controls::AddFrame::centre.row, 0.4f, 0.5f);
             full(p, MP_Kernel::AddFrame);
         }},
        {MP_Kernel::Scissor, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Scissor::horizontal] = 0.8f;
             MP_controlsOf(p)[MP_Controls::Scissor::vertical] = 0.4f;
             MP_controlsOf(p)[MP_Controls::Scissor::zoom] = 0.1f;
             position(p, MP_Controls::Scissor::centre.row, 0.5f, 0.5f);
             full(p, MP_Kernel::Scissor);
         }},
        {MP_Kernel::Stretch, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Stretch::horizontal] = 0.2f;
             MP_controlsOf(p)[MP_Controls::Stretch::vertical] = 0.7f;
             MP_controlsOf(p)[MP_Controls::Stretch::zoom] = 0.1f;
             position(p, MP_Controls::Stretch::centre.row, 0.5f, 0.5f);
             full(p, MP_Kernel::Stretch);
         }},
        {MP_Kernel::Magnet, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Magnet::strength] = 1.0f;
             MP_controlsOf(p)[MP_Controls::Magnet::radius] = 0.4f;
             MP_controlsOf(p)[MP_Controls::Magnet::zoom] = 0.05f;
             position(p, MP_Controls::Magnet::centre.row, 0.5f, 0.5f);
             full(p, MP_Kernel::Magnet);
         }},
        {MP_Kernel::LensCorrection, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::LensCorrection::distortion] = 0.85f;
             position(p, MP_Controls::LensCorrection::centre.row, 0.5f, 0.5f);
             full(p, MP_Kernel::LensCorrection);
         }},
        {MP_Kernel::ChromaticMove, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::ChromaticMove::strength] = 0.6f;
             MP_controlsOf(p)[MP_Controls::ChromaticMove::red] = 0.9f;
             MP_controlsOf(p)[MP_Controls::ChromaticMove::green] = 0.5f;
             MP_controlsOf(p)[MP_Controls::ChromaticMove::blue] = 0.1f;
             position(p, MP_Controls::ChromaticMove::centre.row, 0.5f, 0.5f);
             full(p, MP_Kernel::ChromaticMove);
         }},
        {MP_Kernel::Dissolve, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Dissolve::passes] = 0.1f;
             MP_controlsOf(p)[MP_Controls::Dissolve::mixing] = 0.3f;
             MP_controlsOf(p)[MP_Controls::Dissolve::share] = 0.5f;
             full(p, MP_Kernel::Dissolve);
         }},
        {MP_Kernel::Airbag, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Airbag::bulge] = 0.8f;
             MP_controlsOf(p)[MP_Controls::Airbag::size] = 0.3f;
             position(p, MP_Controls::Airbag::centre.row, 0.5f, 0.5f);
             full(p, MP_Kernel::Airbag);
         }},
        {MP_Kernel::GlasStruct, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::GlasStruct::repeat] = 0.6f;
             MP_controlsOf(p)[MP_Controls::GlasStruct::strength] = 0.8f;
             position(p, MP_Controls::GlasStruct::light.row, 0.3f, 0.2f);
             full(p, MP_Kernel::GlasStruct);
         }},
        {MP_Kernel::Twirl, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Twirl::radius] = 0.8f;
             MP_controlsOf(p)[MP_Controls::Twirl::twist] = 0.2f;
             MP_controlsOf(p)[MP_Controls::Twirl::zoom] = 0.1f;
             position(p, MP_Controls::Twirl::centre.row, 0.5f, 0.5f);
             full(p, MP_Kernel::Twirl);
         }},
        {MP_Kernel::WaveDistort, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::WaveDistort::frequencyX] = 0.5f;
             MP_controlsOf(p)[MP_Controls::WaveDistort::frequencyY] = 0.4f;
             MP_controlsOf(p)[MP_Controls::WaveDistort::amplitudeX] = 0.3f;
             MP_controlsOf(p)[MP_Controls::WaveDistort::amplitudeY] = 0.2f;
             MP_controlsOf(p)[MP_Controls::WaveDistort::zoom] = 0.1f;
             risingCurve(p, MP_Controls::WaveDistort::caustics.row);
             p.anim_count = 2.0f;
             full(p, MP_Kernel::WaveDistort);
         }},
        {MP_Kernel::RAWGeometry, nullptr,
         [](MP_Params& p)
         {
             rawNeutral(p);
             MP_controlsOf(p)[MP_Controls::RAWGeometry::lens] = 0.7f;
             MP_controlsOf(p)[MP_Controls::RAWGeometry::vertical] = 0.6f;
             MP_controlsOf(p)[MP_Controls::RAWGeometry::horizontal] = 0.45f;
             MP_controlsOf(p)[MP_Controls::RAWGeometry::rotation] = 0.8f;
             MP_controlsOf(p)[MP_Controls::RAWGeometry::aspect] = 0.6f;
             MP_controlsOf(p)[MP_Controls::RAWGeometry::autofit] = 1.0f; // auto fit
             MP_controlsOf(p)[MP_Controls::RAWGeometry::keystone] = 0.6f;
             MP_controlsOf(p).at(MP_Controls::RAWGeometry::keystone, 2) = 0.4f;
         }},
    };
    return cases;
}

const SKernelCase& geometryCaseOf(const char* name)
{
    for (const SKernelCase& c : geometryVisibleCases())
        if (std::string(c.name) == name) return c;
    throw std::logic_error(name);
}

// A picture that changes by `sx` per column and `sy` per row (bilinear reads of it are
// exact), the same in the three channels but for an offset.
Image geometryRamp(int w, int h, float sx, float sy, float base = 8000.0f)
{
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * w + x) * 3 + c] =
                    static_cast<std::uint16_t>(base + 1000.0f * float(c) + sx * float(x) + sy * float(y));
    return img;
}

std::uint16_t geometryAt(const Image& img, int w, int x, int y, int c = 0)
{
    return img[(std::size_t(y) * w + x) * 3 + c];
}

SRun geometryRunCase(const char* name, const Image& src, int w, int h, const Setup& extra = nullptr,
                     int threads = 3)
{
    const SKernelCase& c = geometryCaseOf(name);
    auto block = blockFor(name,
                          [&](MP_Params& p)
                          {
                              c.setup(p);
                              if (extra) extra(p);
                          });
    return run(name, nullptr, src, w, h, *block, threads, false);
}

bool black(const Image& img, int w, int x, int y)
{
    return geometryAt(img, w, x, y, 0) == 0 && geometryAt(img, w, x, y, 1) == 0 &&
           geometryAt(img, w, x, y, 2) == 0;
}
} // namespace

// In place equals separate buffers, one thread equals five, tiny images: every kernel plain,
// with a blend mode at 70 % and with a geometry set.
TEST_F(GeometryKernels, EveryKernelIsRobust)
{
    for (const SKernelCase& c : geometryVisibleCases())
    {
        if (std::string(c.name) == MP_Kernel::RAWGeometry)
            expectRobust(c); // no layer or geometry rows
        else
            expectRobustWithLayerAndGeometry(c, geometryKernelRow(c.name));
    }
}

// Each kernel changes the landscape, and with a geometry set only inside it: the corners,
// outside the ellipse, keep the source.
TEST_F(GeometryKernels, EveryKernelActsAndKeepsOutsideItsGeometry)
{
    for (const SKernelCase& c : geometryVisibleCases())
        if (std::string(c.name) != MP_Kernel::RAWGeometry)
            expectActsOnlyInsideGeometry(c, geometryKernelRow(c.name), 1000);
    const Image src = picture(48, 40);
    EXPECT_GT(maxDifference(geometryRunCase(MP_Kernel::RAWGeometry, src, 48, 40).image, src), 1000);
}

// Opacity 99 % takes the blending path: the plain result laid over the source at 99 %, to
// one step (the float form of the samples).
TEST_F(GeometryKernels, BlendedPathAgreesWithThePlainOne)
{
    const int w = 40, h = 32;
    const Image src = picture(w, h);
    for (const SKernelCase& c : geometryVisibleCases())
    {
        if (std::string(c.name) == MP_Kernel::RAWGeometry) continue;
        SCOPED_TRACE(c.name);
        const SRun plain = geometryRunCase(c.name, src, w, h);
        const SRun blended = geometryRunCase(
            c.name, src, w, h, [&](MP_Params& p) { p.p[geometryKernelRow(c.name) - 1][1] = 99.0f; });
        ASSERT_EQ(blended.result, MP_SUCCESS);
        int worst = 0;
        for (std::size_t i = 0; i < src.size(); ++i)
        {
            // GlasStruct and WaveDistort hand unclamped colours to the blend: compare where
            // the plain path did not clip.
            if (plain.image[i] == 65535) continue;
            const float expected = 0.99f * float(plain.image[i]) + 0.01f * float(src[i]);
            worst = std::max(worst, int(std::fabs(float(blended.image[i]) - expected) + 0.5f));
        }
        EXPECT_LE(worst, 2);
    }
}

// The frame writes every row of the work image exactly once for any height and thread count.
namespace
{
struct SRowCount
{
    using Job = MP_GeometryJob;
    static constexpr int geometryRow = 3;
    static constexpr bool polar = false;
    static inline std::vector<std::atomic<int>>* rows = nullptr;
    static void plain(const Job& job, int x, int y, std::uint16_t* out)
    {
        if (x == 0) (*rows)[std::size_t(y)].fetch_add(1);
        const std::uint16_t* s = job.source + MP_geometryAt(job.width, x, y);
        std::copy(s, s + 3, out);
    }
    static MP_float3 colour(const Job&, int, int) { return {0.0f, 0.0f, 0.0f}; }
};
} // namespace

TEST_F(GeometryKernels, FrameWritesEveryRowOnce)
{
    struct SCase
    {
        int height, threads, jobs;
    };
    for (const SCase s : {SCase{1, 1, 1}, SCase{1, 8, 2}, SCase{5, 8, 1}, SCase{63, 3, 2}, SCase{130, 1, 1},
                          SCase{700, 7, 2}, SCase{1100, 2, 1}})
    {
        MP_TestRestore<int> threads(MP_thread_count, s.threads);
        MP_TestRestore<int> jobs(MP_jobs_per_thread, s.jobs);
        std::vector<std::atomic<int>> rows(std::size_t(s.height));
        SRowCount::rows = &rows;
        const Image src = picture(3, s.height);
        Image dst(src.size(), 7);
        auto block = defaultBlock();
        block->p[SRowCount::geometryRow - 1][1] = 100.0f; // its layer row, the one before the geometry
        MP_GeometryJob job;
        ASSERT_EQ(MP_geometryRun<SRowCount>(job, 3, s.height, src.data(), dst.data(), block.get()),
                  MP_SUCCESS);
        for (int y = 0; y < s.height; ++y)
            ASSERT_EQ(rows[std::size_t(y)].load(), 1) << s.height << " " << s.threads << " row " << y;
        EXPECT_EQ(dst, src);
    }
}

// A position of exactly the width or height, or any negative one, is outside; 0 is read.
TEST(GeometryFrame, InsideTest)
{
    struct SCase
    {
        float x, y;
        bool inside;
    };
    const SCase cases[] = {{0.0f, 0.0f, true},           {9.999f, 4.999f, true},  {10.0f, 2.0f, false},
                           {2.0f, 5.0f, false},          {-0.0001f, 1.0f, false}, {1.0f, -1e-7f, false},
                           {std::nanf(""), 1.0f, false}, {1.0f, INFINITY, false}};
    for (const SCase& c : cases)
        EXPECT_EQ(MP_geometryInside(c.x, c.y, 10, 5), c.inside) << c.x << "," << c.y;
    // The polar lookup: a quarter turn, a negative angle, an absurd one.
    std::vector<float> sine(65536);
    for (int i = 0; i < 65536; ++i)
        sine[std::size_t(i)] = std::sin(6.2831853f * float(i) / 65535.0f);
    float s, c;
    MP_geometrySinCos(sine.data(), MP_GEOMETRY_PI / 2.0f, s, c);
    EXPECT_NEAR(s, 1.0f, 1e-3f);
    EXPECT_NEAR(c, 0.0f, 1e-3f);
    MP_geometrySinCos(sine.data(), -MP_GEOMETRY_PI / 6.0f, s, c);
    EXPECT_NEAR(s, -0.5f, 1e-3f);
    EXPECT_NEAR(c, 0.866f, 1e-3f);
    MP_geometrySinCos(sine.data(), 1e30f, s, c);
    EXPECT_EQ(s, sine[0]);
}

// The worked examples of the kernels, on ramps whose bilinear reads are exact.
TEST_F(GeometryKernels, CatalogueCorrectionsExamples)
{
    const int w = 60, h = 44;
    const Image src = geometryRamp(w, h, 40.0f, 30.0f);
    const float cx = w / 2.0f, cy = h / 2.0f;
    auto value = [&](float x, float y, int c) { return 8000.0f + 1000.0f * c + 40.0f * x + 30.0f * y; };
    // Horizon and Rotate at their defaults: the source enlarged by 1 / 0.9995 about the centre.
    for (const char* name : {MP_Kernel::Horizon, MP_Kernel::Rotate})
    {
        SCOPED_TRACE(name);
        const SRun r = geometryRunCase(
            name, src, w, h,
            [&](MP_Params& p)
            {
                for (int row = 0; row < 3; ++row)
                    p.p[row][0] =
                        row == 0 || (row == 1 && name == std::string(MP_Kernel::Rotate)) ? 0.5f : 0.0f;
                const int centre = name == std::string(MP_Kernel::Rotate) ? 3 : 2;
                position(p, centre, 0.5f, 0.5f);
            });
        ASSERT_EQ(r.result, MP_SUCCESS);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(geometryAt(r.image, w, x, y, c),
                                value(cx + (x - cx) * 0.9995f, cy + (y - cy) * 0.9995f, c), 2.0)
                        << x << "," << y;
    }
    // Rotate "Winkel" at 1.0: half a turn about the centre.
    const SRun half = geometryRunCase(MP_Kernel::Rotate, src, w, h,
                                      [](MP_Params& p)
                                      {
                                          MP_controlsOf(p)[MP_Controls::Rotate::angle] = 1.0f;
                                          MP_controlsOf(p)[MP_Controls::Rotate::twist] = 0.5f;
                                          MP_controlsOf(p)[MP_Controls::Rotate::zoom] = 0.0f;
                                          position(p, MP_Controls::Rotate::centre.row, 0.5f, 0.5f);
                                      });
    for (int y = 1; y < h; ++y)
        for (int x = 1; x < w; ++x)
            ASSERT_NEAR(geometryAt(half.image, w, x, y, 1),
                        value(cx - (x - cx) * 0.9995f, cy - (y - cy) * 0.9995f, 1), 2.0)
                << x << "," << y;
    // Rotate at 0.75: a quarter turn clockwise, so the corners fall outside and are black.
    const SRun quarter = geometryRunCase(MP_Kernel::Rotate, src, w, h,
                                         [](MP_Params& p)
                                         {
                                             MP_controlsOf(p)[MP_Controls::Rotate::angle] = 0.75f;
                                             MP_controlsOf(p)[MP_Controls::Rotate::twist] = 0.5f;
                                             MP_controlsOf(p)[MP_Controls::Rotate::zoom] = 0.0f;
                                             position(p, MP_Controls::Rotate::centre.row, 0.5f, 0.5f);
                                         });
    EXPECT_TRUE(black(quarter.image, w, 0, 0));
    EXPECT_TRUE(black(quarter.image, w, w - 1, h - 1));
    // Trapez row 0 at 0.0: the top row shows source columns W/4 .. 3W/4 of row 0.
    const SRun trapez = geometryRunCase(MP_Kernel::Trapez, src, w, h,
                                        [](MP_Params& p)
                                        {
                                            MP_controlsOf(p)[MP_Controls::Trapez::horizontal] = 0.0f;
                                            MP_controlsOf(p)[MP_Controls::Trapez::vertical] =
                                                MP_controlsOf(p)[MP_Controls::Trapez::stretchHorizontal] =
                                                    MP_controlsOf(p)[MP_Controls::Trapez::stretchVertical] =
                                                        0.5f;
                                        });
    for (int x = 0; x < w; ++x)
        ASSERT_NEAR(geometryAt(trapez.image, w, x, 0, 2), value(w / 4.0f + x * 0.5f, 0.0f, 2), 2.0) << x;
    // Perspective and Trapez at their defaults return the source.
    const std::pair<const char*, operator_testing::Setup> neutral[] = {
        {MP_Kernel::Perspective,
         [](MP_Params& p)
         {
             using C = MP_Controls::Perspective;
             const auto controls = MP_controlsOf(p);
             controls[C::vertical] = controls[C::horizontal] = 0.5f;
             controls[C::zoom] = 0.0f;
             controls[C::centre] = 0.5f, controls.at(C::centre, 1) = 0.5f;
         }},
        {MP_Kernel::Trapez,
         [](MP_Params& p)
         {
             using C = MP_Controls::Trapez;
             const auto controls = MP_controlsOf(p);
             controls[C::horizontal] = controls[C::vertical] = 0.5f;
             controls[C::stretchHorizontal] = 0.5f;
             controls[C::stretchVertical] = 0.5f, controls.at(C::stretchVertical, 1) = 0.5f;
         }},
    };
    for (const auto& [name, setup] : neutral)
    {
        const SRun r = geometryRunCase(name, src, w, h, setup);
        EXPECT_EQ(r.image, src) << name;
    }
}

TEST_F(GeometryKernels, OffsetMirrorAndStretchExamples)
{
    // Offset (1.0, 0.5) rolls an 8-wide image by 4 columns.
    const Image eight = picture(8, 5);
    const SRun rolled = geometryRunCase(MP_Kernel::Offset, eight, 8, 5,
                                        [](MP_Params& p)
                                        {
                                            MP_controlsOf(p)[MP_Controls::Offset::horizontal] = 1.0f;
                                            MP_controlsOf(p)[MP_Controls::Offset::vertical] = 0.5f;
                                        });
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(geometryAt(rolled.image, 8, x, y, c), geometryAt(eight, 8, (x + 4) % 8, y, c));
    // The mirrors at strength 0.5 return the source.
    const int w = 31, h = 21;
    const Image src = picture(w, h);
    for (const char* name : {MP_Kernel::HorMirror, MP_Kernel::VerMirror})
        EXPECT_EQ(geometryRunCase(name, src, w, h,
                                  [name](MP_Params& p) { setControlByName(p, name, "cover", 0.5f); })
                      .image,
                  src)
            << name;
    // HorMirror at 0.0 about the middle: the left half shows the right half mirrored; the
    // axis column keeps its colour. VerMirror at 1.0: the lower half shows the upper.
    const SRun left = geometryRunCase(MP_Kernel::HorMirror, src, w, h,
                                      [](MP_Params& p)
                                      {
                                          MP_controlsOf(p)[MP_Controls::HorMirror::cover] = 0.0f;
                                          MP_controlsOf(p)[MP_Controls::HorMirror::axis] = 0.5f;
                                      });
    const SRun lower = geometryRunCase(MP_Kernel::VerMirror, src, w, h,
                                       [](MP_Params& p)
                                       {
                                           MP_controlsOf(p)[MP_Controls::VerMirror::cover] = 1.0f;
                                           MP_controlsOf(p).at(MP_Controls::VerMirror::axis, 1) = 0.5f;
                                       });
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int ax = w / 2, ay = h / 2;
            ASSERT_EQ(geometryAt(left.image, w, x, y), geometryAt(src, w, x < ax ? 2 * ax - x : x, y))
                << x << "," << y;
            ASSERT_EQ(geometryAt(lower.image, w, x, y), geometryAt(src, w, x, y > ay ? 2 * ay - y : y))
                << x << "," << y;
        }
    // The axis at 0.75 with a = -1: columns up to 2 ax - W mirror from beyond the border and stay.
    const SRun far = geometryRunCase(MP_Kernel::HorMirror, src, w, h,
                                     [](MP_Params& p)
                                     {
                                         MP_controlsOf(p)[MP_Controls::HorMirror::cover] = 0.0f;
                                         MP_controlsOf(p)[MP_Controls::HorMirror::axis] = 0.75f;
                                     });
    const int ax = int(0.75f * w);
    for (int x = 0; x <= 2 * ax - w; ++x)
        EXPECT_EQ(geometryAt(far.image, w, x, 3), geometryAt(src, w, x, 3));
    EXPECT_EQ(geometryAt(far.image, w, 2 * ax - w + 1, 3), geometryAt(src, w, w - 1, 3));

    // Stretch row 0 at 0.0 squeezes the picture to two thirds of its width: a third black.
    const int sw = 60, sh = 20;
    const Image r = geometryRamp(sw, sh, 40.0f, 30.0f);
    const SRun squeezed = geometryRunCase(MP_Kernel::Stretch, r, sw, sh,
                                          [](MP_Params& p)
                                          {
                                              MP_controlsOf(p)[MP_Controls::Stretch::horizontal] = 0.0f;
                                              MP_controlsOf(p)[MP_Controls::Stretch::vertical] = 0.5f;
                                              MP_controlsOf(p)[MP_Controls::Stretch::zoom] = 0.0f;
                                          });
    int blackColumns = 0;
    for (int x = 0; x < sw; ++x)
        blackColumns += black(squeezed.image, sw, x, 10);
    EXPECT_NEAR(blackColumns, sw / 3, 1);
    EXPECT_NEAR(geometryAt(squeezed.image, sw, 40, 10), 8000.0f + 40.0f * (30.0f + 1.5f * 10.0f) + 300.0f,
                2.0);
    // AddFrame at 0.0: the picture at half size in the middle, the border black.
    const SRun framed = geometryRunCase(MP_Kernel::AddFrame, r, sw, sh,
                                        [](MP_Params& p)
                                        {
                                            MP_controlsOf(p)[MP_Controls::AddFrame::size] = 0.0f,
                                            position(p, MP_Controls::AddFrame::centre.row, 0.5f, 0.5f);
                                        });
    EXPECT_TRUE(black(framed.image, sw, 2, 10));
    EXPECT_FALSE(black(framed.image, sw, 30, 10));
}

TEST_F(GeometryKernels, RadialLensExamples)
{
    // Magnet at full strength with radius 0.5 on 400 x 300: R = 150; a pixel 75 pixels from
    // the centre reads 7.5 pixels closer to it; one 160 pixels away reads itself.
    const int w = 400, h = 300;
    const Image src = geometryRamp(w, h, 40.0f, 0.0f);
    const SRun magnet = geometryRunCase(MP_Kernel::Magnet, src, w, h,
                                        [](MP_Params& p)
                                        {
                                            MP_controlsOf(p)[MP_Controls::Magnet::strength] = 1.0f;
                                            MP_controlsOf(p)[MP_Controls::Magnet::radius] = 0.5f;
                                            MP_controlsOf(p)[MP_Controls::Magnet::zoom] = 0.0f;
                                            position(p, MP_Controls::Magnet::centre.row, 0.5f, 0.5f);
                                        });
    EXPECT_NEAR(geometryAt(magnet.image, w, 275, 150), 8000.0f + 40.0f * 267.5f, 2.0);
    EXPECT_NEAR(geometryAt(magnet.image, w, 125, 150), 8000.0f + 40.0f * 132.5f, 2.0);
    EXPECT_EQ(geometryAt(magnet.image, w, 360, 150), geometryAt(src, w, 360, 150));
    // Strength 0.5 and zoom 0: the identity; radius 0 moves nothing either.
    for (float radius : {0.4f, 0.0f})
        EXPECT_EQ(geometryRunCase(MP_Kernel::Magnet, src, w, h,
                                  [&](MP_Params& p)
                                  {
                                      MP_controlsOf(p)[MP_Controls::Magnet::strength] =
                                          radius == 0.0f ? 1.0f : 0.5f,
                                      MP_controlsOf(p)[MP_Controls::Magnet::radius] = radius,
                                      MP_controlsOf(p)[MP_Controls::Magnet::zoom] = 0.0f;
                                  })
                      .image,
                  src)
            << radius;

    // LensCorrection at 0.5: the identity but for a black last column and row.
    const int lw = 40, lh = 30;
    const Image pic = picture(lw, lh);
    const SRun lens = geometryRunCase(MP_Kernel::LensCorrection, pic, lw, lh,
                                      [](MP_Params& p)
                                      { MP_controlsOf(p)[MP_Controls::LensCorrection::distortion] = 0.5f; });
    for (int y = 0; y < lh; ++y)
        for (int x = 0; x < lw; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(geometryAt(lens.image, lw, x, y, c),
                          x == lw - 1 || y == lh - 1 ? 0 : geometryAt(pic, lw, x, y, c))
                    << x << "," << y;
    // ChromaticMove with equal amounts moves the channels together: an image grey in all
    // three channels stays grey; with red above the others red is drawn in less.
    Image grey = geometryRamp(lw, lh, 500.0f, 300.0f, 2000.0f);
    for (std::size_t i = 0; i < grey.size(); i += 3)
        grey[i + 1] = grey[i + 2] = grey[i];
    const SRun together = geometryRunCase(MP_Kernel::ChromaticMove, grey, lw, lh,
                                          [](MP_Params& p)
                                          {
                                              MP_controlsOf(p)[MP_Controls::ChromaticMove::red] =
                                                  MP_controlsOf(p)[MP_Controls::ChromaticMove::green] =
                                                      MP_controlsOf(p)[MP_Controls::ChromaticMove::blue] =
                                                          0.5f;
                                          });
    for (std::size_t i = 0; i < grey.size(); i += 3)
        ASSERT_TRUE(together.image[i] == together.image[i + 1] && together.image[i] == together.image[i + 2])
            << i;
    const SRun apart = geometryRunCase(MP_Kernel::ChromaticMove, grey, lw, lh,
                                       [](MP_Params& p)
                                       {
                                           MP_controlsOf(p)[MP_Controls::ChromaticMove::red] = 1.0f;
                                           MP_controlsOf(p)[MP_Controls::ChromaticMove::green] =
                                               MP_controlsOf(p)[MP_Controls::ChromaticMove::blue] = 0.0f;
                                       });
    // At the right edge the channel drawn in least reads furthest out: the brightest red.
    EXPECT_GT(geometryAt(apart.image, lw, lw - 1, lh / 2, 0), geometryAt(apart.image, lw, lw - 1, lh / 2, 1));
}

TEST_F(GeometryKernels, DissolveExamples)
{
    auto block = defaultBlock();
    MP_controlsOf(*block)[MP_Controls::ChromaticMove::strength] = 1.0f;
    EXPECT_EQ(MP_dissolvePassCount(block.get()), 50);
    block->previewscalingfactor = 0.25f;
    EXPECT_EQ(MP_dissolvePassCount(block.get()), 13);
    MP_controlsOf(*block)[MP_Controls::ChromaticMove::strength] = 0.0f;
    EXPECT_EQ(MP_dissolvePassCount(block.get()), 1);
    MP_controlsOf(*block)[MP_Controls::ChromaticMove::strength] =
        1e9f; // a preset value far out of range stays at 50 passes
    block->previewscalingfactor = 1.0f;
    EXPECT_EQ(MP_dissolvePassCount(block.get()), 50);

    // 50 passes give the same picture on 1 and 8 threads; another pattern variation gives another.
    const int w = 50, h = 37;
    const Image src = picture(w, h);
    auto setup = [](float variation)
    {
        return [=](MP_Params& p)
        {
            MP_controlsOf(p)[MP_Controls::Dissolve::passes] = 1.0f,
            MP_controlsOf(p)[MP_Controls::Dissolve::mixing] = variation,
            MP_controlsOf(p)[MP_Controls::Dissolve::share] = 0.0f;
        };
    };
    const SRun one = geometryRunCase(MP_Kernel::Dissolve, src, w, h, setup(0.3f), 1);
    const SRun eight = geometryRunCase(MP_Kernel::Dissolve, src, w, h, setup(0.3f), 8);
    EXPECT_EQ(one.image, eight.image);
    EXPECT_NE(geometryRunCase(MP_Kernel::Dissolve, src, w, h, setup(0.31f)).image, one.image);
    // A one-pixel dot in one pass turns into a copy of a neighbour within three pixels:
    // only pixels within three of the dot can be bright.
    Image dot(std::size_t(w) * h * 3, 0);
    std::fill_n(dot.begin() + (std::size_t(18) * w + 25) * 3, 3, 60000);
    const SRun scattered = geometryRunCase(MP_Kernel::Dissolve, dot, w, h,
                                           [](MP_Params& p)
                                           {
                                               MP_controlsOf(p)[MP_Controls::Dissolve::passes] = 0.0f;
                                               MP_controlsOf(p)[MP_Controls::Dissolve::share] = 0.0f;
                                           });
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            if (!black(scattered.image, w, x, y))
            {
                ASSERT_TRUE(std::abs(x - 25) <= 3 && std::abs(y - 18) <= 3) << x << "," << y;
            }
        }
    // No memory for the second image: MP_OUTOFMEMORY and the destination untouched.
    SAllocBudget::left = 1;
    MP_SetAllocHook(&SAllocBudget::alloc);
    const SRun refused = geometryRunCase(MP_Kernel::Dissolve, src, w, h);
    MP_SetAllocHook(nullptr);
    EXPECT_EQ(refused.result, MP_OUTOFMEMORY);
    EXPECT_EQ(refused.image, Image(src.size(), 0xBEEF));
}

TEST_F(GeometryKernels, DistortionExamples)
{
    const int w = 40, h = 30;
    const Image src = picture(w, h);
    // Twirl with no twist and no zoom: the source enlarged by 1 / 0.9995, no pixel black.
    const Image smooth = geometryRamp(w, h, 40.0f, 30.0f);
    const SRun twirl = geometryRunCase(MP_Kernel::Twirl, smooth, w, h,
                                       [](MP_Params& p)
                                       {
                                           MP_controlsOf(p)[MP_Controls::Twirl::twist] = 0.5f;
                                           MP_controlsOf(p)[MP_Controls::Twirl::zoom] = 0.0f;
                                       });
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            ASSERT_FALSE(black(twirl.image, w, x, y));
            ASSERT_NEAR(geometryAt(twirl.image, w, x, y),
                        8000.0f + 40.0f * (20.0f + (x - 20.0f) * 0.9995f) +
                            30.0f * (15.0f + (y - 15.0f) * 0.9995f),
                        2.0);
        }
    // Airbag with exponent and scale 1: the identity away from the centre.
    const SRun airbag = geometryRunCase(MP_Kernel::Airbag, smooth, w, h,
                                        [](MP_Params& p) {
                                            MP_controlsOf(p)[MP_Controls::Airbag::bulge] =
                                                MP_controlsOf(p)[MP_Controls::Airbag::size] = 0.0f;
                                        });
    EXPECT_NEAR(geometryAt(airbag.image, w, 2, 3), geometryAt(smooth, w, 2, 3), 3);
    // GlasStruct at strength 0 neither shifts nor shades: one step at most.
    const SRun flatGlass =
        geometryRunCase(MP_Kernel::GlasStruct, src, w, h,
                        [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::GlasStruct::strength] = 0.0f; });
    EXPECT_LE(maxDifference(flatGlass.image, src), 1);
    // WaveDistort without waves or zoom and a curve at 0 shows the source unmoved, to the three
    // truncations of its float read.
    const SRun still =
        geometryRunCase(MP_Kernel::WaveDistort, smooth, w, h,
                        [](MP_Params& p)
                        {
                            MP_controlsOf(p)[MP_Controls::WaveDistort::amplitudeX] =
                                MP_controlsOf(p)[MP_Controls::WaveDistort::amplitudeY] =
                                    MP_controlsOf(p)[MP_Controls::WaveDistort::zoom] = 0.0f;
                            for (int k = 0; k < 6; ++k)
                                MP_controlsOf(p).at(MP_Controls::WaveDistort::caustics, 2 * k + 1) = 0.0f;
                        });
    EXPECT_LE(maxDifference(still.image, smooth), 3);
    // Luminance weights summing above 1 on a white picture: the curve's last entry, no read
    // past the table; the brightening clips at white.
    const Image white(std::size_t(w) * h * 3, 65535);
    const SRun bright = geometryRunCase(MP_Kernel::WaveDistort, white, w, h,
                                        [](MP_Params& p)
                                        {
                                            p.lumr = p.lumg = p.lumb = 1.0f;
                                            MP_controlsOf(p)[MP_Controls::WaveDistort::zoom] = 0.0f;
                                            MP_controlsOf(p)[MP_Controls::WaveDistort::amplitudeX] =
                                                MP_controlsOf(p)[MP_Controls::WaveDistort::amplitudeY] = 0.0f;
                                        });
    ASSERT_EQ(bright.result, MP_SUCCESS);
    EXPECT_EQ(bright.image, white);
}

// GlasStruct without a 16-bit texture in slot 2: MP_OUTOFMEMORY, the destination untouched.
TEST_F(GeometryKernels, GlasStructNeedsItsTexture)
{
    const int w = 20, h = 10;
    const Image src = picture(w, h);
    const int tw = MP_UI_GetTextureWidth(2);
    EXPECT_EQ(tw, 496); // the 993-pixel relief, halved as the loader halves it
    EXPECT_EQ(MP_UI_GetTextureHeight(2), 496);
    MP_UI_FreeTexture(2);
    const SRun none = geometryRunCase(MP_Kernel::GlasStruct, src, w, h);
    EXPECT_EQ(none.result, MP_OUTOFMEMORY);
    EXPECT_EQ(none.image, Image(src.size(), 0xBEEF));
    // An 8-bit texture is not read either.
    auto* bytes = static_cast<std::uint8_t*>(MP_Alloc(8 * 8 * 3));
    std::fill_n(bytes, 8 * 8 * 3, 128);
    MP_UI_SetTexture(2, 8, 8, bytes, 3);
    EXPECT_EQ(geometryRunCase(MP_Kernel::GlasStruct, src, w, h).result, MP_OUTOFMEMORY);
    MP_UI_FreeTexture(2);
    ASSERT_EQ(MP_installGeneratedTextures(2, 2), 1);
    EXPECT_EQ(geometryRunCase(MP_Kernel::GlasStruct, src, w, h).result, MP_SUCCESS);
}

// The frame's drivers without a work image: MP_OUTOFMEMORY, the destination untouched.
TEST_F(GeometryKernels, NoWorkImageLeavesTheDestination)
{
    const int w = 30, h = 20;
    const Image src = picture(w, h);
    for (const char* name :
         {MP_Kernel::Rotate, MP_Kernel::Offset, MP_Kernel::WaveDistort, MP_Kernel::RAWGeometry})
    {
        SCOPED_TRACE(name);
        MP_ClearBuffer();
        SAllocBudget::left = 0;
        MP_SetAllocHook(&SAllocBudget::alloc);
        const SRun r = geometryRunCase(name, src, w, h);
        MP_SetAllocHook(nullptr);
        EXPECT_EQ(r.result, MP_OUTOFMEMORY);
        EXPECT_EQ(r.image, Image(src.size(), 0xBEEF));
    }
}

TEST_F(GeometryKernels, RawGeometryExamples)
{
    const int w = 48, h = 36;
    const Image smooth = geometryRamp(w, h, 40.0f, 30.0f);
    const float cx = w / 2.0f, cy = h / 2.0f;
    // Neutral controls: the input enlarged by 1 / 0.9995 about the centre (the float read
    // truncates three times).
    const SRun neutral = geometryRunCase(MP_Kernel::RAWGeometry, smooth, w, h, rawNeutral);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_NEAR(geometryAt(neutral.image, w, x, y),
                        8000.0f + 40.0f * (cx + (x - cx) * 0.9995f) + 30.0f * (cy + (y - cy) * 0.9995f), 3.0)
                << x << "," << y;
    // A rotation: black corners without auto fit, none with it.
    const Image pic = picture(w, h);
    auto rotated = [&](float fit)
    {
        return geometryRunCase(MP_Kernel::RAWGeometry, pic, w, h,
                               [&](MP_Params& p)
                               {
                                   rawNeutral(p);
                                   MP_controlsOf(p)[MP_Controls::RAWGeometry::rotation] = 0.8f;
                                   MP_controlsOf(p)[MP_Controls::RAWGeometry::autofit] = fit;
                               })
            .image;
    };
    const Image bare = rotated(0.0f), fitted = rotated(1.0f);
    EXPECT_TRUE(black(bare, w, 0, 0));
    for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
        EXPECT_FALSE(black(fitted, w, x, y)) << x << "," << y;
    // A one-channel mask carried through three channels keeps its values where the image
    // keeps its pixels: the mask made from the green channel comes out as the image's green.
    Image mask = pic;
    for (std::size_t i = 0; i < mask.size(); i += 3)
        mask[i] = mask[i + 2] = mask[i + 1];
    auto strong = [](MP_Params& p)
    {
        rawNeutral(p);
        MP_controlsOf(p)[MP_Controls::RAWGeometry::lens] = 0.2f;
        MP_controlsOf(p)[MP_Controls::RAWGeometry::vertical] = 0.7f;
        MP_controlsOf(p)[MP_Controls::RAWGeometry::rotation] = 0.65f;
        MP_controlsOf(p).at(MP_Controls::RAWGeometry::keystone, 1) = 0.3f;
        MP_controlsOf(p)[MP_Controls::RAWGeometry::scroll] = 0.6f;
    };
    const SRun image = geometryRunCase(MP_Kernel::RAWGeometry, pic, w, h, strong);
    const SRun carried = geometryRunCase(MP_Kernel::RAWGeometry, mask, w, h, strong);
    int blackPixels = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            ASSERT_EQ(geometryAt(carried.image, w, x, y, 0), geometryAt(image.image, w, x, y, 1))
                << x << "," << y;
            blackPixels += black(image.image, w, x, y);
        }
    EXPECT_GT(blackPixels, 0);
    // Auto fit on a one-pixel-wide and a one-pixel-high image ends.
    for (const auto& [iw, ih] : {std::pair{1, 9}, {9, 1}})
        EXPECT_EQ(geometryRunCase(MP_Kernel::RAWGeometry, picture(iw, ih), iw, ih).result, MP_SUCCESS);
}

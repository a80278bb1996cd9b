// The nature kernels: every kernel through the robustness check with the program's own moon,
// snow and fog textures, the settings that leave the picture as it is, the pixel rules that can
// be pinned on a picture made for them (mirror rows, overlapping stars, the exposure balance of
// the daylight), the seeded pictures, the flash's timing lines, the texture and memory guards,
// and the drawn textures themselves.

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_RandomGenerator.h"
#include "engine/built_textures_testing.h"
#include "engine/denoise/MP_ImageStatistics.h"
#include "helpers_testing.h"
#include "operator_testing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace operator_testing;

namespace
{
// The slots of the nature textures: moon, snow-flake atlas, fog.
constexpr std::pair<int, int> kNatureSlots[] = {{1, 1}, {32, 32}, {520, 527}};

class NatureKernels : public helpers_testing::EngineState
{
protected:
    void SetUp() override
    {
        helpers_testing::EngineState::SetUp();
        for (const auto& [first, last] : kNatureSlots)
            ASSERT_EQ(built_textures_testing::InstallBuiltTextures(first, last), last - first + 1);
    }
    void TearDown() override
    {
        for (const auto& [first, last] : kNatureSlots)
            for (int slot = first; slot <= last; ++slot)
                MP_UI_FreeTexture(slot);
        helpers_testing::EngineState::TearDown();
    }
};

int natureGeometryRow(const char* name)
{
    return MP_findKernel(name)->rows.geometry;
}

void natureCurve(MP_Params& p, int row, float level)
{
    for (int k = 0; k < 6; ++k)
        p.p[row][2 * k] = 0.2f * float(k), p.p[row][2 * k + 1] = level;
}

// Each kernel at visible settings, with its layer row at 100 %.
const std::vector<SKernelCase>& natureCases()
{
    static const std::vector<SKernelCase> cases = {
        {MP_Kernel::Daytime, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Daytime::hour] = 0.8f;
             natureCurve(p, MP_Controls::Daytime::masking.row, 1.0f);
             MP_controlsOf(p).at(MP_Controls::Daytime::layer, 1) = 100.0f;
         }},
        {MP_Kernel::Yeartime, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Yeartime::season] = 0.7f;
             MP_controlsOf(p).at(MP_Controls::Yeartime::layer, 1) = 100.0f;
         }},
        {MP_Kernel::Flash, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Flash::thickness] = 0.3f;
             MP_controlsOf(p)[MP_Controls::Flash::brightness] = 1.0f;
             MP_controlsOf(p)[MP_Controls::Flash::branching] = 0.8f;
             MP_controlsOf(p)[MP_Controls::Flash::aura] = 0.3f;
             MP_controlsOf(p)[MP_Controls::Flash::zigzag] = 0.5f;
             MP_controlsOf(p)[MP_Controls::Flash::variation] = 0.01f;
             setRow4(p, MP_Controls::Flash::line.row, 0.4f, 0.0f, 0.6f, 1.0f);
             setColour(p, MP_Controls::Flash::colour.row, 0.8f, 0.8f, 1.0f);
             MP_controlsOf(p).at(MP_Controls::Flash::layer, 1) = 100.0f;
         }},
        {MP_Kernel::Stars, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Stars::density] = 0.5f;
             MP_controlsOf(p)[MP_Controls::Stars::size] = 0.1f;
             MP_controlsOf(p)[MP_Controls::Stars::selectivity] = 0.1f;
             MP_controlsOf(p).at(MP_Controls::Stars::horizon, 1) = 0.7f;
             setColour(p, MP_Controls::Stars::sky.row, 0.4f, 0.55f, 0.8f);
             MP_controlsOf(p).at(MP_Controls::Stars::layer, 1) = 100.0f;
         }},
        {MP_Kernel::Moon, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Moon::size] = 0.4f;
             MP_controlsOf(p)[MP_Controls::Moon::phase] = 0.4f;
             MP_controlsOf(p)[MP_Controls::Moon::brightness] = 1.0f;
             MP_controlsOf(p)[MP_Controls::Moon::tint] = 0.3f;
             MP_controlsOf(p)[MP_Controls::Moon::glow] = 0.3f;
             MP_controlsOf(p)[MP_Controls::Moon::centre] = 0.45f;
             MP_controlsOf(p).at(MP_Controls::Moon::centre, 1) = 0.4f;
             MP_controlsOf(p).at(MP_Controls::Moon::layer, 1) = 100.0f;
         }},
        {MP_Kernel::LensFlare, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::LensFlare::brightness] = 0.6f;
             MP_controlsOf(p)[MP_Controls::LensFlare::size] = 0.4f;
             MP_controlsOf(p)[MP_Controls::LensFlare::shape] = 0.5f;
             MP_controlsOf(p)[MP_Controls::LensFlare::rays] = 0.2f;
             MP_controlsOf(p)[MP_Controls::LensFlare::depth] = 0.5f;
             MP_controlsOf(p)[MP_Controls::LensFlare::light] = 0.3f;
             MP_controlsOf(p).at(MP_Controls::LensFlare::light, 1) = 0.3f;
             setColour(p, MP_Controls::LensFlare::colour.row, 1.0f, 0.9f, 0.7f);
             MP_controlsOf(p).at(MP_Controls::LensFlare::layer, 1) = 100.0f;
         }},
        {MP_Kernel::LensGlow, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::LensGlow::brightness] = 0.6f;
             MP_controlsOf(p)[MP_Controls::LensGlow::size] = 0.2f;
             MP_controlsOf(p)[MP_Controls::LensGlow::shape] = 0.7f;
             MP_controlsOf(p)[MP_Controls::LensGlow::rays] = 0.3f;
             MP_controlsOf(p)[MP_Controls::LensGlow::depth] = 0.5f;
             MP_controlsOf(p)[MP_Controls::LensGlow::light] = 0.5f;
             MP_controlsOf(p).at(MP_Controls::LensGlow::light, 1) = 0.5f;
             setColour(p, MP_Controls::LensGlow::colour.row, 1.0f, 0.9f, 0.7f);
             MP_controlsOf(p).at(MP_Controls::LensGlow::layer, 1) = 100.0f;
         }},
        {MP_Kernel::Rain, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Rain::density] = 0.6f;
             MP_controlsOf(p)[MP_Controls::Rain::length] = 0.5f;
             MP_controlsOf(p)[MP_Controls::Rain::slant] = 0.7f;
             MP_controlsOf(p)[MP_Controls::Rain::transparency] = 0.0f;
             MP_controlsOf(p).at(MP_Controls::Rain::layer, 1) = 100.0f;
         }},
        {MP_Kernel::Snow, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Snow::density] = 0.0f;
             MP_controlsOf(p)[MP_Controls::Snow::size] = 0.7f;
             MP_controlsOf(p)[MP_Controls::Snow::brightness] = 1.0f;
             MP_controlsOf(p).at(MP_Controls::Snow::layer, 1) = 100.0f;
         }},
        {MP_Kernel::Regenbogen, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Regenbogen::strength] = 1.0f;
             MP_controlsOf(p)[MP_Controls::Regenbogen::size] = 0.6f;
             MP_controlsOf(p)[MP_Controls::Regenbogen::width] = 0.5f;
             MP_controlsOf(p)[MP_Controls::Regenbogen::start] = 0.1f;
             MP_controlsOf(p)[MP_Controls::Regenbogen::end] = 0.1f;
             MP_controlsOf(p)[MP_Controls::Regenbogen::centre] = 0.5f;
             MP_controlsOf(p).at(MP_Controls::Regenbogen::centre, 1) = 0.5f;
             MP_controlsOf(p).at(MP_Controls::Regenbogen::layer, 1) = 100.0f;
         }},
        {MP_Kernel::PolarLight, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::PolarLight::intensity] = 0.8f;
             MP_controlsOf(p)[MP_Controls::PolarLight::height] = 0.5f;
             MP_controlsOf(p)[MP_Controls::PolarLight::waves] = 0.6f;
             MP_controlsOf(p)[MP_Controls::PolarLight::variation] = 0.03f;
             setRow4(p, MP_Controls::PolarLight::line.row, 0.05f, 0.5f, 0.95f, 0.4f);
             setColour(p, MP_Controls::PolarLight::colour.row, 0.2f, 1.0f, 0.5f);
             MP_controlsOf(p).at(MP_Controls::PolarLight::layer, 1) = 100.0f;
         }},
        {MP_Kernel::Reflection, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Reflection::strength] = 0.8f;
             MP_controlsOf(p)[MP_Controls::Reflection::stretch] = 0.3f;
             MP_controlsOf(p)[MP_Controls::Reflection::waves] = 0.5f;
             MP_controlsOf(p).at(MP_Controls::Reflection::waterline, 1) = 0.55f;
             MP_controlsOf(p).at(MP_Controls::Reflection::layer, 1) = 100.0f;
         }},
        {MP_Kernel::TiltFog, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::TiltFog::texture] = 0.3f;
             MP_controlsOf(p)[MP_Controls::TiltFog::width] = 0.6f;
             MP_controlsOf(p)[MP_Controls::TiltFog::density] = 0.9f;
             MP_controlsOf(p)[MP_Controls::TiltFog::protection] = 0.3f;
             setRow4(p, MP_Controls::TiltFog::line.row, 0.0f, 0.6f, 1.0f, 0.7f);
             setColour(p, MP_Controls::TiltFog::colour.row, 0.9f, 0.9f, 0.95f);
             MP_controlsOf(p).at(MP_Controls::TiltFog::layer, 1) = 100.0f;
         }},
    };
    return cases;
}

const SKernelCase& natureCase(const char* name)
{
    for (const SKernelCase& c : natureCases())
        if (std::string(c.name) == name) return c;
    throw std::runtime_error(name);
}

// A run of a case with one more change, on the landscape, separate buffers or in place.
SRun natureRun(const char* name, const Setup& change, const Image& src, int w, int h, bool inPlace = false)
{
    const SKernelCase& c = natureCase(name);
    const auto block = blockFor(name,
                                [&](MP_Params& p)
                                {
                                    c.setup(p);
                                    if (change) change(p);
                                });
    return run(name, nullptr, src, w, h, *block, 3, inPlace);
}

// Runs a block with standard output captured; returns what was printed.
std::string printedBy(const std::function<void()>& fn)
{
    testing::internal::CaptureStdout();
    fn();
    return testing::internal::GetCapturedStdout();
}
} // namespace

// In place equals separate buffers, one thread equals five, tiny images, panorama on and off:
// every kernel plain, with a blend mode at 70 % and with a geometry set.
TEST_F(NatureKernels, EveryKernelIsRobust)
{
    printedBy(
        [&]
        {
            for (const SKernelCase& c : natureCases())
                expectRobustWithLayerAndGeometry(c, natureGeometryRow(c.name));
        });
}

// Every kernel changes the landscape, and with a geometry set only inside it. The flash is left
// out: its geometry thins the streaks, while the aura spreads wherever the light reaches.
TEST_F(NatureKernels, EveryKernelActsAndKeepsOutsideItsGeometry)
{
    for (const SKernelCase& c : natureCases())
        if (std::string(c.name) != MP_Kernel::Flash) expectActsOnlyInsideGeometry(c, natureGeometryRow(c.name), 200);
}

// The settings at which a kernel gives the picture back unchanged, in place and into a separate
// destination.
TEST_F(NatureKernels, NeutralSettingsReturnTheSource)
{
    struct SNeutral
    {
        const char* name;
        operator_testing::Setup neutral;
    };
    const SNeutral neutral[] = {
        {MP_Kernel::Flash, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Flash::brightness] = 0.0009f; }},
        {MP_Kernel::Stars, [](MP_Params& p) { MP_controlsOf(p).at(MP_Controls::Stars::horizon, 1) = 0.0f; }},
        {MP_Kernel::Moon, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Moon::phase] = 0.0f; }},
        {MP_Kernel::Moon, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Moon::phase] = 1.0f; }},
        {MP_Kernel::Moon, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Moon::brightness] = 0.0f; }},
        {MP_Kernel::LensFlare, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::LensFlare::size] = 0.0f; }},
        {MP_Kernel::LensGlow, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::LensGlow::size] = 0.0f; }},
        {MP_Kernel::Rain, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Rain::transparency] = 1.0f; }},
        {MP_Kernel::Snow, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Snow::brightness] = 0.0f; }},
        {MP_Kernel::Regenbogen,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Regenbogen::strength] = 0.0f; }},
        {MP_Kernel::PolarLight,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::PolarLight::intensity] = 0.0f; }},
        {MP_Kernel::Reflection,
         [](MP_Params& p) { MP_controlsOf(p).at(MP_Controls::Reflection::waterline, 1) = 1.0f; }},
        {MP_Kernel::TiltFog, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::TiltFog::density] = 0.0f; }},
    };
    const int w = 45, h = 33;
    const Image src = picture(w, h, 5);
    printedBy(
        [&]
        {
            for (const SNeutral& n : neutral)
                for (bool inPlace : {false, true})
                {
                    const SRun r = natureRun(n.name, n.neutral, src, w, h, inPlace);
                    EXPECT_EQ(r.result, MP_SUCCESS) << n.name;
                    EXPECT_EQ(r.image, src) << n.name << (inPlace ? " in place" : " separate");
                }
        });
}

// The kernels that paint into their picture (rain, snow, polar light) leave a separate source
// as it was and write the whole destination, also without a blend.
TEST_F(NatureKernels, PaintingKernelsLeaveTheSourceAndWriteTheDestination)
{
    const int w = 50, h = 40;
    const Image src = picture(w, h, 11);
    for (const char* name : {MP_Kernel::Rain, MP_Kernel::Snow, MP_Kernel::PolarLight})
    {
        SCOPED_TRACE(name);
        const auto block = blockFor(name, natureCase(name).setup);
        const Image before = src;
        // Two destinations filled differently come out alike: every sample is written.
        Image dark(src.size(), 0), light(src.size(), 0xFFFF);
        for (Image* dst : {&dark, &light})
        {
            auto params = std::make_unique<MP_Params>(*block);
            EXPECT_EQ(MP_calcPixelByName(name, w, h, src.data(), dst->data(), 6, 6, params.get(), -1, 0.0f, 0.0f),
                      MP_SUCCESS);
        }
        EXPECT_EQ(src, before);
        EXPECT_EQ(dark, light);
        EXPECT_GT(maxDifference(dark, src), 1000);
    }
}

// The seeded kernels give the same picture on every run.
TEST_F(NatureKernels, SeededKernelsRepeatTheirPicture)
{
    const int w = 64, h = 48;
    const Image src = picture(w, h, 3);
    printedBy(
        [&]
        {
            for (const char* name : {MP_Kernel::Rain, MP_Kernel::Snow, MP_Kernel::Stars, MP_Kernel::Flash, MP_Kernel::PolarLight})
            {
                const SRun a = natureRun(name, nullptr, src, w, h);
                const SRun b = natureRun(name, nullptr, src, w, h);
                EXPECT_NE(a.image, src) << name;
                EXPECT_EQ(a.image, b.image) << name;
            }
        });
}

// The texture kernels answer MP_OUTOFMEMORY and leave the destination untouched when their slot is
// empty, too small or of the other pixel size.
TEST_F(NatureKernels, TextureKernelsRefuseAMissingOrUnfitSlot)
{
    struct STextureFault
    {
        const char* name;
        int slot;
        int width, height, bytesPerPixel; // 0: empty slot
    };
    const STextureFault faults[] = {
        {MP_Kernel::Moon, 1, 0, 0, 0},          {MP_Kernel::Moon, 1, 100, 100, 6},
        {MP_Kernel::Moon, 1, 1, 1, 3},          {MP_Kernel::Snow, 32, 0, 0, 0},
        {MP_Kernel::Snow, 32, 575, 640, 6},     {MP_Kernel::Snow, 32, 576, 639, 6},
        {MP_Kernel::Snow, 32, 576, 640, 3},     {MP_Kernel::TiltFog, 524, 0, 0, 0},
        {MP_Kernel::TiltFog, 524, 256, 256, 6},
    };
    const int w = 30, h = 20;
    const Image src = picture(w, h);
    for (const STextureFault& f : faults)
    {
        SCOPED_TRACE(testing::Message() << f.name << " " << f.width << "x" << f.height << "x" << f.bytesPerPixel);
        MP_UI_FreeTexture(f.slot);
        if (f.bytesPerPixel > 0)
        {
            void* block = MP_Alloc(std::uint64_t(f.width) * f.height * f.bytesPerPixel);
            std::memset(block, 200, std::size_t(f.width) * f.height * f.bytesPerPixel);
            MP_UI_SetTexture(f.slot, f.width, f.height, block, f.bytesPerPixel);
        }
        const SRun r = natureRun(
            f.name,
            [&](MP_Params& p)
            {
                if (f.name == MP_Kernel::TiltFog)
                    MP_controlsOf(p)[MP_Controls::TiltFog::texture] = 4.0f / 7.0f;
            },
            src, w, h);
        EXPECT_EQ(r.result, MP_OUTOFMEMORY);
        EXPECT_EQ(r.image, Image(src.size(), 0xBEEF));
        ASSERT_EQ(MP_installGeneratedTextures(f.slot, f.slot), 1);
    }
}

// Without their work memory the kernels answer MP_OUTOFMEMORY with nothing written, the rain also
// without its drop table and the snow without its flake table.
TEST_F(NatureKernels, WithoutWorkMemoryNothingIsWritten)
{
    const int w = 24, h = 18;
    const Image src = picture(w, h);
    printedBy(
        [&]
        {
            for (const SKernelCase& c : natureCases())
            {
                if (std::string(c.name) == MP_Kernel::TiltFog) continue; // it works without work memory
                const auto block = blockFor(c.name, c.setup);
                expectNothingWrittenWithout(c.name, 0, *block, src, w, h);
                const auto blending = blockFor(c.name,
                                               [&](MP_Params& p)
                                               {
                                                   c.setup(p);
                                                   setBlendLayer(p, natureGeometryRow(c.name) - 1);
                                               });
                expectNothingWrittenWithout(c.name, 0, *blending, src, w, h);
            }
            // The rain's drop table is its second block, the copy for the blend its third.
            const auto rain = blockFor(MP_Kernel::Rain,
                                       [&](MP_Params& p)
                                       {
                                           natureCase(MP_Kernel::Rain).setup(p);
                                           setBlendLayer(p, MP_Controls::Rain::layer.row);
                                       });
            for (int allowed : {1, 2})
                expectNothingWrittenWithout(MP_Kernel::Rain, allowed, *rain, src, w, h);
        });
}

// Flash: four timing lines, and with start and end at one point a finite picture.
TEST_F(NatureKernels, FlashPrintsItsStepsAndSurvivesAZeroLengthStreak)
{
    const int w = 40, h = 30;
    const Image src = picture(w, h);
    SRun r;
    const std::string out = printedBy(
        [&]
        {
            r = natureRun(
                MP_Kernel::Flash,
                [](MP_Params& p) { setRow4(p, MP_Controls::Flash::line.row, 0.5f, 0.5f, 0.5f, 0.5f); }, src,
                w, h);
        });
    EXPECT_EQ(r.result, MP_SUCCESS);
    std::istringstream lines(out);
    std::string text;
    std::vector<std::string> steps;
    while (std::getline(lines, text))
    {
        // "%8.2f ms " and the step: a number of at least eight characters with two decimals.
        const std::size_t ms = text.find(" ms ");
        ASSERT_NE(ms, std::string::npos) << text;
        const std::string number = text.substr(0, ms);
        EXPECT_GE(number.size(), 8u) << text;
        const std::size_t point = number.find('.');
        ASSERT_NE(point, std::string::npos) << text;
        EXPECT_EQ(number.size() - point, 3u) << text;
        char* end = nullptr;
        std::strtod(number.c_str(), &end);
        EXPECT_EQ(*end, '\0') << text;
        steps.push_back(text.substr(ms + 4));
    }
    EXPECT_EQ(out.back(), '\n');
    EXPECT_EQ(out.find('\r'), std::string::npos);
    EXPECT_EQ(steps, (std::vector<std::string>{"Clear Buffer", "Calc Streaks", "Add Streaks to Image", "gauss-soften Aura",
                                               "Add Aura to Image"}));
    // The aura of the first disc alone: at most a faint brightening, nowhere darker.
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_GE(r.image[i], src[i]);
}

// Reflection without waves and at strength 1: below the line row E shows row m - (E - m)(k + 1)
// weighted by 1 - sqrt((E - m) / height); the row at the line mirrors itself.
TEST_F(NatureKernels, ReflectionMirrorsTheRowsAboveTheLine)
{
    const int w = 6, h = 40;
    Image src(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[(std::size_t(y) * w + x) * 3 + c] = std::uint16_t(1000 + 1500 * y + 300 * c);
    for (float stretch : {0.25f, 0.5f}) // k = 0 and k = 0.5
    {
        const SRun r = natureRun(
            MP_Kernel::Reflection,
            [&](MP_Params& p)
            {
                MP_controlsOf(p)[MP_Controls::Reflection::strength] = 1.0f;
                MP_controlsOf(p)[MP_Controls::Reflection::stretch] = stretch;
                MP_controlsOf(p)[MP_Controls::Reflection::waves] = 0.0f;
                MP_controlsOf(p).at(MP_Controls::Reflection::waterline, 1) = 0.75f;
            },
            src, w, h);
        ASSERT_EQ(r.result, MP_SUCCESS);
        const float m = 30.0f, k = 2.0f * stretch - 0.5f;
        for (int y = 0; y < h; ++y)
        {
            const std::size_t at = std::size_t(y) * w * 3 + 3;
            if (y < 30)
            {
                EXPECT_EQ(r.image[at], src[at]) << y;
                continue;
            }
            const float J = std::clamp(m - (float(y) - m) * (k + 1.0f), 0.0f, float(h - 1));
            const float g = 1.0f - std::sqrt((float(y) - m) / float(h));
            const float mirrored = 1000.0f + 1500.0f * J;
            EXPECT_NEAR(r.image[at], mirrored * g, 2.0f) << "row " << y << " stretch " << stretch;
        }
    }
}

// Stars on a black sky under a black sky colour: the top row shows the star layer itself. It
// matches the layer drawn here from the same seed and draws, where overlapping stars keep the
// brighter sample (a sum would exceed it).
TEST_F(NatureKernels, OverlappingStarsKeepTheBrighterSample)
{
    const int w = 16, h = 8;
    const float density = 0.1f, size = 0.2f; // 100 stars of radius up to 8 on 128 pixels
    const Image black(std::size_t(w) * h * 3, 0);
    const SRun r = natureRun(
        MP_Kernel::Stars,
        [&](MP_Params& p)
        {
            MP_controlsOf(p)[MP_Controls::Stars::density] = density;
            MP_controlsOf(p)[MP_Controls::Stars::size] = size;
            MP_controlsOf(p)[MP_Controls::Stars::selectivity] = 0.5f;
            MP_controlsOf(p).at(MP_Controls::Stars::horizon, 1) = 1.0f;
            setColour(p, MP_Controls::Stars::sky.row, 0.0f, 0.0f, 0.0f);
        },
        black, w, h);
    ASSERT_EQ(r.result, MP_SUCCESS);
    std::vector<int> brightest(std::size_t(w) * h * 3, 0), summed(std::size_t(w) * h * 3, 0);
    MP_RandomGenerator random(305419896);
    for (int i = 0; float(i) < density * density * 10000.0f; ++i)
    {
        int rnd[7];
        for (int& v : rnd)
            v = random.next();
        const int x = int(float(w) * float(rnd[0]) / 32767.0f), y = int(float(h) * float(rnd[1]) / 32767.0f);
        const float fx = float(rnd[2]) / 32767.0f, fy = float(rnd[3]) / 32767.0f;
        const float scale = size * 1.0f * 40.0f; // size x preview scale x 40, as the kernel reckons
        const float R = float(rnd[5] & 16383) / 16384.0f * scale + 0.001f;
        const float u = float(rnd[6] & 16383) / 16383.0f * 2.0f;
        const float t = u < 1.0f ? u : 2.0f - u, a = u < 1.0f ? 0.2f : 0.5f, c = u < 1.0f ? 0.5f : 0.2f;
        const float C[3] = {std::min(65535.0f, 131070.0f * (t + a * (1.0f - t))),
                            std::min(65535.0f, 131070.0f * (t + 0.3f * (1.0f - t))),
                            std::min(65535.0f, 131070.0f * (t + c * (1.0f - t)))};
        const int K = int(R + 1.0f);
        for (int dy = -K; dy < K; ++dy)
            for (int dx = -K; dx < K; ++dx)
            {
                const float d2 = (float(dx) + fx) * (float(dx) + fx) + (float(dy) + fy) * (float(dy) + fy);
                if (!(d2 < R * R)) continue;
                const float s = 1.0f - std::sqrt(d2) / R;
                const std::size_t at = (std::size_t(((y + dy) % h + h) % h) * w + ((x + dx) % w + w) % w) * 3;
                for (int ch = 0; ch < 3; ++ch)
                {
                    const int v = int(s * s * s * C[ch]);
                    brightest[at + ch] = std::max(brightest[at + ch], v);
                    summed[at + ch] += v;
                }
            }
    }
    bool overlapSeen = false;
    for (int x = 0; x < w; ++x)
        for (int ch = 0; ch < 3; ++ch)
        {
            const std::size_t at = std::size_t(x) * 3 + ch;
            EXPECT_EQ(r.image[at], brightest[at]) << "column " << x;
            overlapSeen = overlapSeen || summed[at] > brightest[at];
        }
    EXPECT_TRUE(overlapSeen);
}

// Daytime: with the mixing curve at 0 only the exposure balance x^a (a from the picture's mean
// luminance) is written; noon keeps colours about neutral, midnight is dark and bluish.
TEST_F(NatureKernels, DaytimeBalancesTheExposureAndFollowsTheHour)
{
    const int w = 40, h = 32;
    const Image src = picture(w, h, 21);
    const SRun balanced = natureRun(
        MP_Kernel::Daytime, [](MP_Params& p) { natureCurve(p, MP_Controls::Daytime::masking.row, 0.0f); },
        src, w, h);
    ASSERT_EQ(balanced.result, MP_SUCCESS);
    const float a = (MP_UI_GetAverageLuminance(float(w), float(h), src.data()) - 0.5f) * 1.7f + 1.0f;
    for (std::size_t i = 0; i < src.size(); ++i)
    {
        const int c = int(std::pow(float(src[i]) / 65535.0f, a) * 65535.0f);
        ASSERT_NEAR(balanced.image[i], (c * 32767) >> 15, 1) << i;
    }
    auto mean = [&](const Image& img, int ch)
    {
        double s = 0.0;
        for (std::size_t i = ch; i < img.size(); i += 3)
            s += img[i];
        return s / double(img.size() / 3);
    };
    const SRun noon = natureRun(
        MP_Kernel::Daytime, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Daytime::hour] = 0.5f; }, src, w,
        h);
    const SRun night = natureRun(
        MP_Kernel::Daytime, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Daytime::hour] = 0.0f; }, src, w,
        h);
    EXPECT_LT(mean(night.image, 1), 0.3 * mean(noon.image, 1));
    EXPECT_GT(mean(night.image, 2) / mean(night.image, 0), 1.1 * mean(noon.image, 2) / mean(noon.image, 0));
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_NEAR(mean(noon.image, ch) / mean(balanced.image, ch), 1.0, 0.15) << ch;
}

// Yeartime: the year closes on itself (the end of autumn is winter again), and the seasons differ.
TEST_F(NatureKernels, YeartimeClosesTheYear)
{
    const int w = 40, h = 30;
    const Image src = picture(w, h, 8);
    const SRun winter = natureRun(
        MP_Kernel::Yeartime, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Yeartime::season] = 0.0f; },
        src, w, h);
    const SRun end = natureRun(
        MP_Kernel::Yeartime, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Yeartime::season] = 1.0f; },
        src, w, h);
    const SRun summer = natureRun(
        MP_Kernel::Yeartime, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Yeartime::season] = 0.5f; },
        src, w, h);
    ASSERT_EQ(winter.result, MP_SUCCESS);
    EXPECT_LE(maxDifference(winter.image, end.image), 300);
    EXPECT_GT(maxDifference(winter.image, summer.image), 2000);
    EXPECT_GT(maxDifference(winter.image, src), 1000);
}

// The drawn textures: their files, slots and sizes, the moon a lit surface with dark seas and
// craters, the snow atlas with each flake inside the part its size class reads, the fogs seamless
// and different.
TEST(NatureTextures, MoonSnowAndFogAreDrawnForTheirSlots)
{
    struct SSlot
    {
        const char* name;
        int slot, width, height;
        bool halved, eightBit;
    };
    const SSlot textureSlots[] = {{"nat_moon.dat", 1, 1000, 1000, true, true},
                                  {"nat_snow.dat", 32, 576, 640, false, false},
                                  {"nat_fog01.dat", 520, 512, 512, true, true},
                                  {"nat_fog08.dat", 527, 512, 512, true, true}};
    auto indexOfNature = [](const char* name)
    {
        for (int i = 0; i < MP_generatedTextureCount(); ++i)
            if (std::string(MP_generatedTexture(i).fileName) == name) return i;
        return -1;
    };
    auto drawn = [](int index)
    {
        const SGeneratedTexture& t = MP_generatedTexture(index);
        Image rgb(std::size_t(t.width) * t.height * 3);
        MP_drawGeneratedTexture(index, rgb.data());
        return rgb;
    };
    for (const SSlot& s : textureSlots)
    {
        const int i = indexOfNature(s.name);
        ASSERT_GE(i, 0) << s.name;
        const SGeneratedTexture& t = MP_generatedTexture(i);
        EXPECT_EQ(t.slot, s.slot);
        EXPECT_EQ(t.width, s.width);
        EXPECT_EQ(t.height, s.height);
        EXPECT_EQ(t.halved, s.halved);
        EXPECT_EQ(t.eightBit, s.eightBit);
    }
    // Moon: mostly light, with dark seas and crater floors; the whole range of a surface.
    {
        const Image moon = drawn(indexOfNature("nat_moon.dat"));
        int dark = 0, light = 0;
        for (std::size_t p = 1; p < moon.size(); p += 3 * 7)
            dark += moon[p] < 36000, light += moon[p] > 45000;
        const int count = int(moon.size() / (3 * 7));
        EXPECT_GT(dark, count / 20);
        EXPECT_GT(light, count / 3);
    }
    // Snow: every flake lies within the middle that its class shows, bright at its centre.
    {
        const Image atlas = drawn(indexOfNature("nat_snow.dat"));
        auto g = [&](int x, int y) { return int(atlas[(std::size_t(y) * 576 + x) * 3 + 1]); };
        for (int s = 0; s < 10; ++s)
            for (int a = 0; a < 8; ++a)
            {
                const int m = std::min(31, 3 * s);
                EXPECT_GT(g(64 * a + 32, 64 * s + 32), 20000) << s << "," << a;
                for (int v = 0; v < 64; ++v)
                    for (int u = 0; u < 64; ++u)
                    {
                        if (u < m || u > 63 - m || v < m || v > 63 - m)
                        {
                            ASSERT_EQ(g(64 * a + u, 64 * s + v), 0) << s << "," << a << " " << u << "," << v;
                        }
                    }
            }
        for (int s = 0; s < 10; ++s)
            EXPECT_GT(g(512 + 10, 64 * s + 10), 30000) << s; // the texture tiles are light
    }
    // Fog: seamless across its borders and different from texture to texture.
    std::vector<Image> fogs;
    for (int k = 0; k < 8; ++k)
    {
        const std::string name = "nat_fog0" + std::to_string(k + 1) + ".dat";
        fogs.push_back(drawn(indexOfNature(name.c_str())));
        const Image& f = fogs.back();
        auto g = [&](int x, int y) { return int(f[(std::size_t(y) * 512 + x) * 3 + 1]); };
        int seam = 0, inside = 0;
        for (int y = 0; y < 512; ++y)
        {
            seam = std::max(seam, std::abs(g(511, y) - g(0, y)));
            inside = std::max(inside, std::abs(g(256, y) - g(255, y)));
        }
        EXPECT_LE(seam, 2 * inside + 1) << name;
    }
    for (int k = 1; k < 8; ++k)
        EXPECT_NE(fogs[k], fogs[k - 1]);
}

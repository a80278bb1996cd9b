// The local tone-mapping kernels and the iterator's tone-mapping step: robustness by name,
// the gains on pictures whose neighbourhoods are known, the radius-1 block, the settings that
// leave a picture alone, the step against a reference worked out pixel by pixel and the work
// buffers of the step.

#include "engine/MP_KernelFrame.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_LUT.h"
#include "engine/operators/mask/MP_MaskToolbox.h"
#include "engine/operators/tone/MP_ToneFrame.h"
#include "engine/operators/tone/MP_ToneMapping.h"
#include "helpers_testing.h"
#include "operator_testing.h"
#include "tone_testing.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace operator_testing;

namespace
{
class ToneMapping : public helpers_testing::EngineState
{
};

const char* const kTMKernels[] = {MP_Kernel::TMmeandiff,   MP_Kernel::TMmeanlog,      MP_Kernel::TMmeanlin,
                                  MP_Kernel::TMmeanexp,    MP_Kernel::TMfattal,       MP_Kernel::TMintense,
                                  MP_Kernel::TMgradlum,    MP_Kernel::TMconstgradlum, MP_Kernel::TMsigmoid,
                                  MP_Kernel::TMlummeangrad};

// Radius, intensity and light compression; a flat "Maskierung" at 1 and the layer row at 100 %.
void tmRows(MP_Params& p, float radius, float intensity, float light)
{
    tone_testing::setControls(p, {{MP_Controls::TMlummeangrad::radius, radius},
                                  {MP_Controls::TMlummeangrad::intensity, intensity},
                                  {MP_Controls::TMlummeangrad::lightCompression, light},
                                  {MP_Controls::TMlummeangrad::macroDetail, 0.5f},
                                  {MP_Controls::TMlummeangrad::microDetail, 0.0f}});
    tone_testing::spline(p, MP_Controls::TMlummeangrad::masking.row, {1, 1, 1, 1, 1, 1});
    tone_testing::layer(p, MP_Controls::TMlummeangrad::layer.row, 0, 100);
}

// The iterator step on work buffers of its own.
int tmIterStepWithBuffers(int w, int h, const std::uint16_t* s, std::uint16_t* d, int sb, int db,
                          MP_Params* p)
{
    // Fresh vectors are made on each call and live only for the duration of the step: a plane with
    // one value per pixel and a map with three values per pixel.
    std::vector<std::uint16_t> plane(std::size_t(w) * h), map(std::size_t(w) * h * 3);
    // The step's status code is passed through unchanged, so the tests can compare it with
    // MP_SUCCESS.
    return MP_calcTMiterStep(w, h, s, d, sb, db, p, plane.data(), map.data());
}

// Left half dark, right half bright: two flat areas.
Image tmTwoAreas(int w, int h, std::uint16_t dark, std::uint16_t bright)
{
    Image img(std::size_t(w) * h * 3);
    // Columns with x < w / 2 take the dark value. With w = 64, columns 0 to 31 are dark and 32 to
    // 63 are bright; for an odd width, the middle column is bright.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * w + x) * 3 + c] = x < w / 2 ? dark : bright;
    return img;
}

std::uint16_t tmSampleAt(const Image& img, int w, int x, int y)
{
    // Reads channel 1 (green) of interleaved RGB, so the callers check a single channel of one
    // pixel.
    return img[(std::size_t(y) * w + x) * 3 + 1];
}
} // namespace

TEST_F(ToneMapping, EveryKernelIsRobust)
{
    for (const char* name : kTMKernels)
    {
        // A stepped footprint, then the radius-1 block.
        expectRobustWithLayerAndGeometry({name, nullptr, [](MP_Params& p) { tmRows(p, 0.012f, 0.7f, 0.4f); }},
                                         7);
        // A radius of 0 selects the radius-1 block rather than a stepped footprint.
        expectRobust({name, nullptr, [](MP_Params& p) { tmRows(p, 0.0f, 0.7f, 0.4f); }});
    }
    // The iterator step is not run by name alone: it needs tmIterStepWithBuffers as its runner so
    // that its two work buffers exist.
    const operator_testing::Setup step = [](MP_Params& p) { tmRows(p, 0.01f, 0.65f, 0.3f); };
    expectRobustWithLayerAndGeometry({"TMiterStep", &tmIterStepWithBuffers, step}, 7);
    expectRobust({"TMiterStep", &tmIterStepWithBuffers, [](MP_Params& p) { tmRows(p, 0.0f, 0.65f, 0.3f); }});
}

TEST_F(ToneMapping, EightPixelLanesGiveThePixelByPixelPicture)
{
    // 101 columns: blocks whose footprint reaches past a side edge, whole ones between them
    // and a last block of fewer than eight pixels; the radii take steps of 1 and of several.
    // The vector walks of the iterator step and TMmeandiff weigh by a reciprocal estimate: their
    // pictures keep the others' within rounding (98 to 120 dB; a walk that loses a quarter of
    // its offsets, or half of TMmeandiff's, leaves 53 to 74), every other walk gives them bit for
    // bit.
    const int w = 101, h = 37;
    const Image src = picture(w, h);
    struct SLaneCase
    {
        const char* name;
        Driver driver;
        float radius;
        bool edgeProtect;
        bool estimated = false; // the vector walk weighs by a reciprocal estimate
    };
    std::vector<SLaneCase> cases;
    for (const char* name : kTMKernels)
        for (const float radius : {0.012f, 0.06f})
            cases.push_back({name, nullptr, radius, false, name == std::string(MP_Kernel::TMmeandiff)});
    cases.push_back({MP_Kernel::TMmeandiff, nullptr, 0.03f, true, true});
    cases.push_back({MP_Kernel::TMfattal, nullptr, 0.03f, true});
    cases.push_back({"TMiterStep", &tmIterStepWithBuffers, 0.03f, false, true});
    cases.push_back({"TMiterStep", &tmIterStepWithBuffers, 0.03f, true, true});
    cases.push_back({MP_Kernel::TMiterbrillance, nullptr, 0.03f, false, true});
    cases.push_back({MP_Kernel::TMitercontrast, nullptr, 0.1f, false, true});
    for (const SLaneCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(c.radius);
        const auto block = blockFor(c.name,
                                    [&](MP_Params& p)
                                    {
                                        tmRows(p, c.radius, 0.75f, 0.35f);
                                        if (c.edgeProtect)
                                            p.tmedgeprotectexp = 0.5f, p.tmedgeprotectmul = 1.5f;
                                    });
        MP_setToneMappingLanes(ETMLanes::Off);
        const SRun plain = run(c.name, c.driver, src, w, h, *block, 2, false);
        MP_setToneMappingLanes(ETMLanes::Portable);
        const SRun portable = run(c.name, c.driver, src, w, h, *block, 2, false);
        MP_setToneMappingLanes(ETMLanes::Vector);
        const SRun vector = run(c.name, c.driver, src, w, h, *block, 2, true);
        ASSERT_EQ(plain.result, MP_SUCCESS);
        EXPECT_GT(maxDifference(plain.image, src), 100);
        EXPECT_EQ(portable.image, plain.image);
        if (c.estimated)
        {
            EXPECT_GE(psnr16(vector.image, plain.image), 80.0);
        }
        else
        {
            EXPECT_EQ(vector.image, plain.image);
        }
    }
}

TEST_F(ToneMapping, GuideImageAndEdgeProtectionKeepThemRobust)
{
    MP_UI_SetOptionFlags(MP_COLMAP_EXPONENT_MASK & 0x100);
    for (const char* name : {MP_Kernel::TMfattal, MP_Kernel::TMsigmoid, MP_Kernel::TMmeandiff})
        expectRobust({name, nullptr,
                      [](MP_Params& p)
                      {
                          tmRows(p, 0.01f, 0.8f, 0.5f);
                          // Non-zero edge-protection values are set so that the runs also take
                          // that path.
                          p.tmedgeprotectexp = 0.5f;
                          p.tmedgeprotectmul = 1.5f;
                      }});
}

TEST_F(ToneMapping, ConstGradLumOnAUniformPictureFollowsItsGain)
{
    // Spread 0 and mean L: g = s 0.75 / (L + 0.01) + 1 - s, then the chain's damping.
    const int w = 9, h = 7;
    const std::uint16_t grey = 20000;
    const Image src = tone_testing::uniform(w, h, grey, grey, grey);
    // On a uniform picture every local mean equals the pixel itself, so both radii must give the
    // same gain.
    for (const float radius : {0.0f, 0.01f})
    {
        SCOPED_TRACE(radius);
        const SRun r = tone_testing::runWith(MP_Kernel::TMconstgradlum, src, w, h,
                                             [&](MP_Params& p) { tmRows(p, radius, 0.6f, 0.0f); });
        ASSERT_EQ(r.result, MP_SUCCESS);
        auto block = blockFor(MP_Kernel::TMconstgradlum, nullptr);
        // The luminance weights are scaled to 14-bit fixed point and summed, then shifted back. If
        // the weights sum to 1, l16 is close to grey minus truncation, so lum is about 0.305.
        const int l16 = (int(block->lumr * 16384) * grey + int(block->lumg * 16384) * grey +
                         int(block->lumb * 16384) * grey) >>
                        14;
        const float lum = float(l16) / 65535.0f;
        // The factor 65537 / 2^32 is close to 1 / 65535, so c is grey in the 0 to 1 range, about
        // 0.3052.
        const float c = float(grey) * 65537.0f / 4294967296.0f;
        const float s = 0.6f + 0.001f;
        // With s = 0.601 and lum ≈ 0.305, g ≈ 0.45075 / 0.315 + 0.399 ≈ 1.83 before damping.
        const float g = s * 0.75f / (lum + 0.01f) + 1.0f - s;
        // The reference value goes through the same damping call the kernel chain uses, with the
        // same weights and lum and a constant of 0.7.
        const MP_float3 out = MP_calcTMdarkDampBrightness({c, c, c}, {c * g, c * g, c * g}, block->lumr,
                                                          block->lumg, block->lumb, 0.7f, lum);
        // The result is truncated back to 16 bits; the tolerance of 1 below absorbs rounding
        // differences.
        const int expected = int(out.g * 65535.0f);
        // Guards against a trivial pass: if the gain left the picture as it was, matching the
        // source would prove nothing.
        EXPECT_GT(expected, int(grey) + 500) << "the gain brightens";
        for (std::uint16_t v : r.image)
            EXPECT_NEAR(int(v), expected, 1);
    }
}

TEST_F(ToneMapping, ZeroMaskingSplineReturnsTheSource)
{
    const int w = 24, h = 18;
    const Image src = picture(w, h);
    for (const char* name : kTMKernels)
        for (const float radius : {0.0f, 0.012f})
        {
            const SRun r = tone_testing::runWith(name, src, w, h,
                                                 [&](MP_Params& p)
                                                 {
                                                     tmRows(p, radius, 0.9f, 0.8f);
                                                     // The masking curve replaces the flat one from
                                                     // tmRows with heights of 0 at all six knots, even
                                                     // under strong intensity and light settings.
                                                     tone_testing::spline(p, 5, {0, 0, 0, 0, 0, 0});
                                                 });
            ASSERT_EQ(r.result, MP_SUCCESS) << name;
            // Every kernel at both radii must return the source to within 1.
            EXPECT_LE(maxDifference(r.image, src), 1) << name << " radius " << radius;
        }
}

TEST_F(ToneMapping, FattalAtCatalogueDefaultsEvensOutFlatAreas)
{
    const int w = 64, h = 32;
    const Image src = tmTwoAreas(w, h, 6000, 56000);
    auto defaults = [](MP_Params& p)
    {
        tone_testing::setControls(p, {{MP_Controls::TMfattal::radius, 0.5f},
                                      {MP_Controls::TMfattal::intensity, 0.65f},
                                      {MP_Controls::TMfattal::lightCompression, 0.25f},
                                      {MP_Controls::TMfattal::macroDetail, 0.5f},
                                      {MP_Controls::TMfattal::microDetail, 0.0f}});
        tone_testing::spline(p, MP_Controls::TMfattal::masking.row, {1, 1, 1, 1, 1, 1});
        tone_testing::layer(p, MP_Controls::TMfattal::layer.row, 0, 100);
    };
    const SRun r = tone_testing::runWith(MP_Kernel::TMfattal, src, w, h, defaults);
    ASSERT_EQ(r.result, MP_SUCCESS);
    // The dark area's mean lies below the strength 0.651: brightened; the bright one above: darkened.
    EXPECT_GT(tmSampleAt(r.image, w, 4, h / 2), 6000 + 1000);
    EXPECT_LT(tmSampleAt(r.image, w, w - 5, h / 2), 56000 - 1000);

    // The detail sliders are kept but move nothing.
    const Image photo = picture(w, h);
    const SRun plain = tone_testing::runWith(MP_Kernel::TMfattal, photo, w, h, defaults);
    const SRun detailed =
        tone_testing::runWith(MP_Kernel::TMfattal, photo, w, h,
                              [&](MP_Params& p)
                              {
                                  defaults(p);
                                  MP_controlsOf(p)[MP_Controls::TMfattal::macroDetail] = 1.0f;
                                  MP_controlsOf(p)[MP_Controls::TMfattal::microDetail] = 1.0f;
                              });
    EXPECT_EQ(plain.image, detailed.image);
}

TEST_F(ToneMapping, MeanDiffAtIntensityZeroStillChangesThePicture)
{
    const int w = 30, h = 20;
    const Image src = picture(w, h);
    const SRun r = tone_testing::runWith(MP_Kernel::TMmeandiff, src, w, h,
                                         [](MP_Params& p) { tmRows(p, 0.01f, 0.0f, 0.0f); });
    ASSERT_EQ(r.result, MP_SUCCESS);
    // A change larger than 50 shows that an intensity of 0 does not switch this kernel off.
    EXPECT_GT(maxDifference(r.image, src), 50);
}

TEST_F(ToneMapping, OnePixelWideImagesAtRadiusOneEndAndUseThemselvesAsSides)
{
    // The radius-1 block of a single column: its side neighbours are the column itself, so a
    // uniform column stays uniform.
    const Image src = tone_testing::uniform(1, 5, 12000, 15000, 9000);
    for (const char* name : kTMKernels)
        for (int panorama : {0, 1})
        {
            // Panorama mode is set both globally and in the parameters, so both places agree
            // during the run.
            MP_UI_SetPanoramaMode(panorama);
            const SRun r = tone_testing::runWith(name, src, 1, 5,
                                                 [panorama](MP_Params& p)
                                                 {
                                                     tmRows(p, 0.0f, 0.7f, 0.3f);
                                                     p.panoramamode = panorama;
                                                 });
            ASSERT_EQ(r.result, MP_SUCCESS) << name;
            // Rows 1 to 4 must match row 0 exactly in each channel, so the column stays uniform
            // whatever the kernel does to its values.
            for (int y = 1; y < 5; ++y)
                for (int c = 0; c < 3; ++c)
                    EXPECT_EQ(r.image[std::size_t(y) * 3 + c], r.image[c]) << name;
        }
}

TEST_F(ToneMapping, RadiiBeyondTheTablesAreCutTo500)
{
    // A preview factor of 3 asks for 1500 px: the kernel keeps within the ±500 tables.
    const int w = 20, h = 12;
    const Image src = picture(w, h);
    const SRun r = tone_testing::runWith(MP_Kernel::TMfattal, src, w, h,
                                         [](MP_Params& p)
                                         {
                                             tmRows(p, 1.0f, 0.6f, 0.3f);
                                             p.previewscalingfactor = 3.0f;
                                         });
    // Only the status is checked: a radius past the tables must not fail or reach outside them.
    EXPECT_EQ(r.result, MP_SUCCESS);
}

TEST_F(ToneMapping, IterStepGainIsOneWhereTheMeanEqualsTheStrength)
{
    const int w = 12, h = 10;
    const std::uint16_t grey = 26214; // 0.4
    const Image src = tone_testing::uniform(w, h, grey, grey, grey);
    auto block =
        blockFor(MP_Kernel::TMfattal, [](MP_Params& p) { tmRows(p, 0.01f, (0.4f - 0.001f) / 0.999f, 0.0f); });
    const SRun r = run("TMiterStep", &tmIterStepWithBuffers, src, w, h, *block, 3, true);
    ASSERT_EQ(r.result, MP_SUCCESS);
    // Mean and strength are equal, so the gain is 1 and the picture stays within 1 of the source.
    EXPECT_LE(maxDifference(r.image, src), 1);

    // Against a darker surround the same strength brightens.
    const Image dark = tone_testing::uniform(w, h, 8000, 8000, 8000);
    // The same block is reused; the surround of 8000, about 0.122, lies below the strength of 0.4.
    const SRun brighter = run("TMiterStep", &tmIterStepWithBuffers, dark, w, h, *block, 3, false);
    // The picture is uniform, so its first sample stands for all of them.
    EXPECT_GT(brighter.image[0], 8000 + 1000);
}

namespace
{
// The iterator step of one picture worked out pixel by pixel, the neighbours weighed in double
// by the form the step began with, 1 / (d / 65535 + 0.001) x the radial weight, and the gain
// curve (m / s)^(1 / 16) x s^2 / m + 1 - s taken at the weighed mean m: the reference the
// engine's faster walk is held to.
Image tmIterStepReference(const Image& src, int w, int h, const MP_Params& block)
{
    auto params = std::make_unique<MP_Params>(block);
    const auto controls = MP_controlsOf(*params);
    int radius = MP_FrameSliderRadius(controls[MP_Controls::TMfattal::radius], params.get());
    int step = params->loopstep;
    MP_applyLoopstep(&step, &radius, params.get());
    radius = std::clamp(radius, 1, MP_MAX_TM_KERNELSIZE);
    const auto radial = MP_FrameRadialWeights(radius, 1.0f / (float(radius) * float(radius)), params.get());
    std::vector<std::uint16_t> lum(std::size_t(w) * h);
    MP_MT_CalcGrey16Luminance(src.data(), nullptr, lum.data(), w, h, params.get());
    std::vector<float> compression(65536);
    const float light = controls[MP_Controls::TMfattal::lightCompression];
    MP_fillToneCompressionLUT(compression.data(), 0, 65536, light);
    const double s = double(controls[MP_Controls::TMfattal::intensity] * 0.999f + 0.001f);
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const std::size_t at = std::size_t(y) * w + x;
            const MP_float3 c = MP_toneUnitPixel(src.data() + at * 3);
            const float l = c.r * params->lumr + c.g * params->lumg + c.b * params->lumb;
            const int centre = MP_toneIndex(l * 65535.0f);
            double weights = 0.0, sum = 0.0;
            MP_FrameVisitNeighbourhood(x, y, w, h, radius, step, false, params.get(),
                                       [&](int dx, int dy, int column, int row)
                                       {
                                           const int n = lum[std::size_t(row) * w + column];
                                           const double d = std::abs(centre - n);
                                           const double weight =
                                               double(radial->at(dx, dy)) / (d / 65535.0 + 0.001);
                                           weights += weight;
                                           sum += weight * n;
                                       });
            const double mean = weights > 0.0 ? sum / weights / 65535.0 : double(centre) / 65535.0;
            const double gain =
                mean > 0.0 ? std::pow(mean / s, 1.0 / 16.0) * s * s / mean + (1.0 - s) : 1.0 - s;
            const MP_float3 b = MP_calcTMtonecompressionLUT(c, l, light, compression.data());
            const float g = float(gain);
            const MP_float3 e = MP_calcTMdarkDampBrightness(b, {b.r * g, b.g * g, b.b * g}, params->lumr,
                                                            params->lumg, params->lumb, 0.7f, l);
            MP_FrameWritePixel(out.data() + at * 3, e);
        }
    return out;
}
} // namespace

// The step's walk (eight-pixel lanes and pixel by pixel) against the reference: the weighed
// mean of the superquadric footprint on the loop step's grid, cut at the picture's edges,
// with the weights in the step's first form, on a photograph and a landscape at a narrow and
// a wide radius. The walk keeps the reference but for rounding (about 103 dB, far above the
// 45 dB the eye would need): held at 90 dB, since a weight gone wrong (an epsilon three times
// as large) still leaves 47 to 62 dB.
TEST_F(ToneMapping, IterStepKeepsTheWeighedMeanOfItsFootprint)
{
    const int w = 96, h = 72;
    const Image frames[] = {test_support::SyntheticPhotograph(w, h), picture(w, h, 19)};
    for (const float radius : {0.03f, 0.12f})
        for (std::size_t f = 0; f < std::size(frames); ++f)
        {
            const auto block =
                blockFor(MP_Kernel::TMfattal, [&](MP_Params& p) { tmRows(p, radius, 0.65f, 0.3f); });
            const Image reference = tmIterStepReference(frames[f], w, h, *block);
            for (const ETMLanes lanes : {ETMLanes::Off, ETMLanes::Vector})
            {
                MP_setToneMappingLanes(lanes);
                const SRun walked =
                    run("TMiterStep", &tmIterStepWithBuffers, frames[f], w, h, *block, 2, false);
                ASSERT_EQ(walked.result, MP_SUCCESS);
                const double db = psnr16(walked.image, reference);
                SCOPED_TRACE("radius " + std::to_string(radius) + " frame " + std::to_string(f) + " PSNR " +
                             std::to_string(db));
                EXPECT_GT(maxDifference(reference, frames[f]), 2000);
                EXPECT_GE(db, 90.0);
            }
            MP_setToneMappingLanes(ETMLanes::Vector);
        }
}

// The pictures of the iterative tone mappings and TMmeandiff with their vector walks against
// those of the pixel-by-pixel walk, which keeps the weights the kernels began with (the
// iterator step held to the reference above): for the iterative ones four iterations of the
// step and its closing soft detail or soft contrast. On the photograph and the landscape, at a
// radius walked offset by offset and one on a loop step of 4. The vector walks weigh by a
// reciprocal estimate, so the pictures part by rounding only (85 to 119 dB), far above the
// 45 dB the eye would need: held at 75 dB, since a walk that loses a quarter of its offsets (or
// half of TMmeandiff's) still leaves 39 to 70 dB.
TEST_F(ToneMapping, EstimatedWeightsKeepThePixelByPixelPictures)
{
    const int w = 96, h = 72;
    const Image frames[] = {test_support::SyntheticPhotograph(w, h), picture(w, h, 19)};
    for (const char* name : {MP_Kernel::TMitercontrast, MP_Kernel::TMiterbrillance, MP_Kernel::TMmeandiff})
        for (const float radius : {0.03f, 0.12f})
            for (std::size_t f = 0; f < std::size(frames); ++f)
            {
                const auto block = blockFor(name, [&](MP_Params& p) { tmRows(p, radius, 0.65f, 0.0f); });
                MP_setToneMappingLanes(ETMLanes::Off);
                const SRun plain = run(name, nullptr, frames[f], w, h, *block, 2, false);
                MP_setToneMappingLanes(ETMLanes::Vector);
                const SRun vector = run(name, nullptr, frames[f], w, h, *block, 2, false);
                ASSERT_EQ(plain.result, MP_SUCCESS);
                ASSERT_EQ(vector.result, MP_SUCCESS);
                const double db = psnr16(vector.image, plain.image);
                SCOPED_TRACE(std::string(name) + " radius " + std::to_string(radius) + " frame " +
                             std::to_string(f) + " PSNR " + std::to_string(db));
                EXPECT_GT(maxDifference(plain.image, frames[f]), 2000);
                EXPECT_GE(db, 75.0);
            }
}

TEST_F(ToneMapping, IterStepWithoutItsWorkBuffersWritesNothing)
{
    const int w = 8, h = 6;
    const Image src = picture(w, h);
    auto block = blockFor(MP_Kernel::TMfattal, [](MP_Params& p) { tmRows(p, 0.01f, 0.6f, 0.2f); });
    std::vector<std::uint16_t> plane(std::size_t(w) * h), map(std::size_t(w) * h * 3);
    // The destination is filled with 0xBEEF as a marker; it is compared with the marker afterwards
    // to show that no pixel was written.
    Image dst(src.size(), 0xBEEF);
    // Each missing buffer is tried on its own, and either one must give MP_OUTOFMEMORY.
    EXPECT_EQ(MP_calcTMiterStep(w, h, src.data(), dst.data(), 6, 6, block.get(), nullptr, map.data()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_calcTMiterStep(w, h, src.data(), dst.data(), 6, 6, block.get(), plane.data(), nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(dst, Image(src.size(), 0xBEEF));
}

TEST_F(ToneMapping, MissingWorkBuffersWriteNothing)
{
    const int w = 16, h = 12;
    const Image src = picture(w, h);
    for (const char* name : kTMKernels)
    {
        auto block = blockFor(name, [](MP_Params& p) { tmRows(p, 0.01f, 0.6f, 0.2f); });
        // Every kernel is checked with both values of allowed, using a block built once per
        // kernel.
        for (int allowed : {0, 1})
            expectNothingWrittenWithout(name, allowed, *block, src, w, h);
    }
}

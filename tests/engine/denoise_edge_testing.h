#pragma once
// Fixtures of the edge-aware colour kernel tests: engine state, small synthetic
// images and the controls each kernel is run with.

#include "test_denoise_support.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <vector>

namespace denoise_edge_testing
{

// A block as the pipeline fills it before the kernel's controls.
inline MP_Params callerBlock()
{
    return *newKernelParams();
}

// An RGB16 image, rows back to back.
struct EdgeImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint16_t> samples;

    EdgeImage() = default;
    EdgeImage(int w, int h, std::uint16_t fill = 0)
        : width(w), height(h), samples(static_cast<std::size_t>(w) * h * 3, fill)
    {
    }
    std::uint16_t* data() { return samples.data(); }
    const std::uint16_t* data() const { return samples.data(); }
    std::uint16_t& at(int x, int y, int c)
    {
        return samples[(static_cast<std::size_t>(y) * width + x) * 3 + c];
    }
    std::uint16_t at(int x, int y, int c) const
    {
        return samples[(static_cast<std::size_t>(y) * width + x) * 3 + c];
    }
    void set(int x, int y, double r, double g, double b)
    {
        at(x, y, 0) = clampSample(r);
        at(x, y, 1) = clampSample(g);
        at(x, y, 2) = clampSample(b);
    }
    static std::uint16_t clampSample(double v)
    {
        return static_cast<std::uint16_t>(std::clamp(v, 0.0, 65535.0));
    }
};

// Deterministic noise in -1..1.
class Noise
{
public:
    explicit Noise(std::uint32_t seed) : m_state(seed) {}
    double next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<double>(m_state >> 8) / 8388607.5 - 1.0;
    }

private:
    std::uint32_t m_state;
};

// Every channel base + amplitude x noise.
inline EdgeImage noisyPicture(int w, int h, double base, double amplitude, std::uint32_t seed = 7)
{
    EdgeImage img(w, h);
    Noise n(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.set(x, y, base + amplitude * n.next(), base + amplitude * n.next(),
                    base + amplitude * n.next());
    return img;
}

// Luminance in sample units with the start weights (0.3333, 0.3334, 0.3333).
inline double luminance(const EdgeImage& img, int x, int y)
{
    return 0.3333 * img.at(x, y, 0) + 0.3334 * img.at(x, y, 1) + 0.3333 * img.at(x, y, 2);
}

// Largest absolute difference of two images' samples.
inline int maxDifference(const EdgeImage& a, const EdgeImage& b)
{
    int worst = 0;
    for (std::size_t i = 0; i < a.samples.size(); ++i)
        worst = std::max(worst, std::abs(int(a.samples[i]) - int(b.samples[i])));
    return worst;
}

// The denoise fixture with the start-up lookup tables filled; the kernel-size
// multiplier and the scratch buffer are put back afterwards.
class EdgeKernelTest : public DeNoiseKernelTest
{
protected:
    void SetUp() override
    {
        DeNoiseKernelTest::SetUp();
        MP_InitLookupTables();
        m_multiplier = MP_UI_GetUnitKernelMultiplier();
    }
    void TearDown() override
    {
        MP_UI_SetUnitKernelMultiplier(m_multiplier);
        MP_ClearBuffer();
        DeNoiseKernelTest::TearDown();
    }

    // Runs by name with a completed copy of params, so a block can serve several runs.
    static int run(const char* name, const EdgeImage& source, EdgeImage& destination, MP_Params params)
    {
        return MP_TestRunKernel(name, source.width, source.height, source.data(), destination.data(),
                                &params);
    }
    // The result of a run into a fresh destination (a copy of the source).
    static EdgeImage result(const char* name, const EdgeImage& source, const MP_Params& params)
    {
        EdgeImage out = source;
        EXPECT_EQ(run(name, source, out, params), MP_SUCCESS) << name;
        return out;
    }

private:
    float m_multiplier = 0.5f;
};

// One kernel with controls that give it a window of a few pixels on small images.
struct KernelCase
{
    const char* name;
    std::function<void(MP_Params&)> controls;
    int layerRow;          // its layer-effect control
    bool readsDestination; // recover corrects the destination's contents
    int blendTolerance;    // plain against blend variant; -1: compared elsewhere
};

inline void PrintTo(const KernelCase& k, std::ostream* os)
{
    *os << k.name;
}

inline MP_Params blockFor(const KernelCase& k)
{
    MP_Params p = callerBlock();
    k.controls(p);
    return p;
}

// The slider kernels of the family declare one layout: radius, strength, masking curve and
// layer (those of ColorClouds); the two smoothing kernels radius, strength, tone and layer.
using SliderControls = MP_Controls::ColorClouds;
using SmoothControls = MP_Controls::ColorSmooth;
template <class... C>
constexpr bool kSameSliderRows = ((C::radius.row == SliderControls::radius.row &&
                                   C::strength.row == SliderControls::strength.row &&
                                   C::masking.row == SliderControls::masking.row &&
                                   C::layer.row == SliderControls::layer.row) &&
                                  ...);
static_assert(
    kSameSliderRows<MP_Controls::DeNoiseBanding, MP_Controls::DeNoiseColor, MP_Controls::DeNoiseFlatten,
                    MP_Controls::DeNoiseRecover, MP_Controls::DeNoiseVariance>);
static_assert(MP_Controls::SkySmooth::radius.row == SmoothControls::radius.row &&
              MP_Controls::SkySmooth::strength.row == SmoothControls::strength.row &&
              MP_Controls::SkySmooth::tone.row == SmoothControls::tone.row &&
              MP_Controls::SkySmooth::tone.column == SmoothControls::tone.column &&
              MP_Controls::SkySmooth::layer.row == SmoothControls::layer.row);

// The radius and strength of a slider kernel, its masking curve at 1 and a neutral layer.
inline std::function<void(MP_Params&)> sliderControls(float radius, float strength)
{
    return [=](MP_Params& p)
    {
        MP_controlsOf(p)[SliderControls::radius] = radius;
        MP_controlsOf(p)[SliderControls::strength] = strength;
        setFlatSpline(p, SliderControls::masking.row, 1.0f);
        setLayer(p, SliderControls::layer.row, 0, 100.0f);
    };
}

inline std::function<void(MP_Params&)> smoothControls(float radius, float r, float g, float b)
{
    return [=](MP_Params& p)
    {
        MP_controlsOf(p)[SmoothControls::radius] = radius;
        MP_controlsOf(p)[SmoothControls::strength] = 0.5f;
        MP_controlsOf(p)[SmoothControls::tone] = r;
        MP_controlsOf(p).at(SmoothControls::tone, 1) = g;
        MP_controlsOf(p).at(SmoothControls::tone, 2) = b;
        setLayer(p, SmoothControls::layer.row, 0, 100.0f);
    };
}

inline const std::vector<KernelCase>& kernelCases()
{
    static const std::vector<KernelCase> cases = {
        {MP_Kernel::ColorClouds, sliderControls(0.04f, 0.5f), 3, false, -1},
        {MP_Kernel::DeNoiseBanding, sliderControls(0.04f, 0.5f), 3, false, 2},
        {MP_Kernel::DeNoiseColor, sliderControls(1.0f, 0.5f), 3, false, -1},
        {MP_Kernel::DeNoiseFlatten, sliderControls(0.4f, 0.5f), 3, false, 2},
        {MP_Kernel::DeNoiseRecover, sliderControls(0.4f, 1.0f), 3, true, 2},
        {MP_Kernel::ColorSmooth, smoothControls(0.04f, 1.0f, 1.0f, 1.0f), 3, false, 2},
        {MP_Kernel::SkySmooth, smoothControls(0.04f, 0.39f, 0.5f, 0.74f), 3, false, 2},
        {MP_Kernel::DeNoiseVariance, sliderControls(0.2f, 0.5f), 3, false, 2},
        {MP_Kernel::DeNoiseMinMax,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::DeNoiseMinMax::strength] = 0.5f;
             setFlatSpline(p, MP_Controls::DeNoiseMinMax::masking.row, 1.0f);
             setLayer(p, MP_Controls::DeNoiseMinMax::layer.row, 0, 100.0f);
         },
         2, false, 2},
        {MP_Kernel::DeNoiseIterative,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::DeNoiseIterative::radius] = 0.2f;
             MP_controlsOf(p)[MP_Controls::DeNoiseIterative::iterations] = 0.3f;
             MP_controlsOf(p)[MP_Controls::DeNoiseIterative::strength] = 0.5f;
             setFlatSpline(p, MP_Controls::DeNoiseIterative::masking.row, 1.0f);
             setLayer(p, MP_Controls::DeNoiseIterative::layer.row, 0, 100.0f);
         },
         4, false, -1},
    };
    return cases;
}

} // namespace denoise_edge_testing

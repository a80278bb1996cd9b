// The RAW development chain with a recording kernel runner, and once with the engine.
#include "model/ExposureSeries.h"
#include "model/RawDevelopmentChain.h"
#include "raw/RawModuleDescriptors.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/OpenCLManager.h"
#include "engine/operators/painter/MP_PainterData.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
using V = SRawModuleData;

// One recorded kernel call. The values are copied out of the parameter block, so a run stays
// readable after the call has returned and the block has been filled for another pass.
struct SRun
{
    std::string kernel;
    // Columns from 12 on are not kept, so a control stored further right in a row cannot be
    // checked through a recorded run.
    float p[MP_MAX_PARAMETER][12]; // the first columns of the block's rows
    int stage;
    float start, span;
    int panorama;

    // The recorded rows read by the kernel's controls.
    constexpr CControlView<const SRun> controls() const { return CControlView<const SRun>(this); }
};
std::vector<SRun> g_runs;
// What the recorder reports as the result of each call while the engine is not used. A test sets
// it to see how the chain treats a kernel that did not run.
int g_answer = MP_SUCCESS;
bool g_throughEngine = false;
// The engine's own result codes. They are filled only with g_throughEngine set, so outside the
// engine tests this list stays empty while g_runs grows.
std::vector<int> g_codes;

// Stands in for the kernel executor of the chain. It notes the call first and then either answers
// with g_answer, leaving both buffers untouched, or passes the same arguments on to the OpenCL
// manager. Without the engine a test can therefore judge names, controls and progress, but no
// pixels.
int record(const char* name, int width, int height, std::uint16_t* source, std::uint16_t* destination,
           MP_Params* params, int stage, float start, float span, const SKernelRunOptions& options)
{
    SRun run{name, {}, stage, start, span, options.panoramaMode()};
    // The size is that of the recorded row, 12 floats, not that of the row in the block, so the
    // copy cannot run past run.p[r].
    for (int r = 0; r < MP_MAX_PARAMETER; ++r)
        std::memcpy(run.p[r], params->p[r], sizeof(run.p[r]));
    g_runs.push_back(run);
    if (!g_throughEngine) return g_answer;
    const int code = OpenCLManager::getInstance()->executeKernel(
        name, width, height, source, destination, 6, 6, params, stage, start, span, true, true, options);
    g_codes.push_back(code);
    return code;
}

// Fixture for the chain tests. SetUp installs the recorder and builds a source image, Develop runs
// one development from m_Source into m_Result, and the tests then read g_runs, g_codes or the
// pixels.
class RawChainTest : public ::testing::Test
{
protected:
    // The recorder's state lives in globals that outlast a fixture object, so it is put back here.
    // Otherwise runs, a failing answer or the engine switch of one test would carry over into the
    // next.
    void SetUp() override
    {
        g_runs.clear();
        g_codes.clear();
        g_answer = MP_SUCCESS;
        g_throughEngine = false;
        SetRawKernelExecutor(&record);
        m_Neutral = CRawModuleValueContainer().DefaultSet();
        m_Source.resize(size_t(kW) * kH * 3);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c)
                {
                    // Repeatable noise: the unsigned product wraps modulo 2^32, and the shift by
                    // 20 keeps its upper 12 bits, 0 to 4095. The modulo below then limits it to 0
                    // to 3999. No random generator is involved, so the image is the same in each
                    // run.
                    const unsigned noise = (unsigned(x * 7919 + y * 104729 + c * 31337) * 2654435761u) >> 20;
                    // A ramp to the right, steeper per channel, and a weaker one downwards. The
                    // clamp is needed before the cast: at x = 63 the third channel reaches 6000 +
                    // 63 * 700 * 3 = 138300, which would wrap in 16 bits, and becomes 65535
                    // instead.
                    m_Source[(size_t(y) * kW + x) * 3 + c] =
                        std::uint16_t(std::min(65535u, 6000u + unsigned(x) * 700u * (c + 1) + unsigned(y) * 400u +
                                                           (noise % 4000u)));
                }
        m_Result.assign(m_Source.size(), 0);
    }
    // The executor is set outside the fixture, so the recorder is taken out again before the next
    // test.
    void TearDown() override { SetRawKernelExecutor(nullptr); }

    // Develops as stage -1. The defaults give the development the whole progress range, from 0
    // over a span of 1; a series test passes the offset, span and divisor of one exposure instead.
    void Develop(const SRawModuleValues& values, float offset = 0.0f, float span = 1.0f, float divisor = 1.0f)
    {
        m_Series.CalcRAWAdjustOnBuffer(values, kW, kH, m_Source.data(), m_Result.data(), -1, offset, span, divisor);
    }
    // The kernel names in call order, repeats included, so that one comparison checks which passes
    // ran, how often and in what sequence.
    std::vector<std::string> Kernels() const
    {
        std::vector<std::string> names;
        for (const SRun& run : g_runs) names.push_back(run.kernel);
        return names;
    }

    static constexpr int kW = 64, kH = 48;
    CExposureSeries m_Series;
    SRawModuleData m_Neutral;
    std::vector<std::uint16_t> m_Source, m_Result;
};
} // namespace

TEST_F(RawChainTest, NeutralValuesRunNothingAndCopyTheSource)
{
    // A value other than 1 is set first, so that the check for 1.0 below proves the development
    // finished the progress even though no pass ran.
    MP_UI_SetGlobalCalculationProgress(0.3f);
    Develop(m_Neutral);
    EXPECT_TRUE(g_runs.empty());
    EXPECT_EQ(m_Result, m_Source);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 1.0f);
    // A missing buffer leaves the destination alone.
    SRawModuleData noisy = m_Neutral;
    // With this value the chain would have passes to run, so an empty g_runs below comes from the
    // null source and not from neutral values.
    noisy.SetValue(V::eDENOISE_NOISE, 0.5f);
    // m_Result still equals the source from the first development. The marker 7 makes a write to
    // the destination visible.
    std::fill(m_Result.begin(), m_Result.end(), 7);
    m_Series.CalcRAWAdjustOnBuffer(noisy, kW, kH, nullptr, m_Result.data(), -1, 0, 1, 1);
    EXPECT_TRUE(g_runs.empty());
    EXPECT_EQ(m_Result[0], 7);
}

TEST_F(RawChainTest, LuminanceDenoiseRunsTwoWeightedPassesWithTheirCells)
{
    SRawModuleData values = m_Neutral;
    values.SetValue(V::eDENOISE_NOISE, 0.5f);
    const float q = values.Value(V::eDENOISE_QUALITY);
    Develop(values);
    ASSERT_EQ(Kernels(), std::vector<std::string>({"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD"}));
    // About 0.435 for a value of 0.5. The second pass gets a third of it, about 0.145, and half of
    // the quality.
    const float strength = std::pow(0.5f, 1.2f); // preview scaling factor 1
    using CLum = MP_Controls::DeNoiseLumHD;
    EXPECT_FLOAT_EQ(g_runs[0].controls()[CLum::strength], strength);
    EXPECT_FLOAT_EQ(g_runs[0].controls()[CLum::quality], q + 0.001f);
    EXPECT_FLOAT_EQ(g_runs[1].controls()[CLum::strength], strength * 0.33333f);
    EXPECT_FLOAT_EQ(g_runs[1].controls()[CLum::quality], (q + 0.001f) * 0.5f);
    for (const SRun& run : g_runs)
    {
        EXPECT_FLOAT_EQ(run.controls().at(CLum::masking, 1), 1.0f); // flat curve
        EXPECT_FLOAT_EQ(run.controls().at(CLum::masking, 8), 0.8f);
        EXPECT_FLOAT_EQ(run.controls().at(CLum::layer, 1), 100.0f); // plain layer
        EXPECT_EQ(run.stage, -1);
    }
    // 75 % and 25 % of the luminance denoise weight, laid end to end.
    const float total = 0.001f + RawLumDenoiseWeight(q);
    EXPECT_FLOAT_EQ(g_runs[0].start, 0.0f);
    EXPECT_NEAR(g_runs[0].span, 0.75f * RawLumDenoiseWeight(q) / total, 1e-6f);
    EXPECT_NEAR(g_runs[1].span, 0.25f * RawLumDenoiseWeight(q) / total, 1e-6f);
    EXPECT_NEAR(g_runs[1].start, g_runs[0].span, 1e-6f);
    EXPECT_NEAR(g_runs[0].span + g_runs[1].span, 1.0f - 0.001f / total, 1e-6f);
}

// Changes one value at a time and compares the full list of kernels. A pass that starts without
// need, is missing or runs in the wrong place fails its case.
TEST_F(RawChainTest, EachValueWakesItsOwnPasses)
{
    const struct
    {
        V::EValueFloat value;
        // Added to the neutral value, not set in its place. Small steps probe the threshold of a
        // value: a zoom change of 0.0002 must start nothing, one of 0.002 must start the geometry
        // pass, while the lens value already reacts to 0.0002.
        float change;
        // Expected names in call order. An empty list means the change is too small to count.
        std::vector<std::string> kernels;
    } cases[] = {
        {V::eDISTORTION_VIGNETTE, 0.2f, {"MP_calcPixelVignette"}},
        {V::eDISTORTION_LENS, 0.0002f, {"MP_calcPixelRAWGeometry"}},
        {V::eDISTORTION_ZOOM, 0.0002f, {}},
        {V::eDISTORTION_ZOOM, 0.002f, {"MP_calcPixelRAWGeometry"}},
        {V::eEXPOSE_EV, 0.002f, {"MP_calcPixelExposureValue"}},
        {V::eEXPOSE_EV, 0.0005f, {}},
        {V::eEXPOSE_WHITEPOINT, -0.1f, {"MP_calcPixelmanualbwpoint"}},
        {V::eWHITEBALANCE_TEMPERATURE, 0.1f, {"MP_calcPixelColorTemperature"}},
        {V::eWHITEBALANCE_RED, -0.2f, {"MP_calcPixelWhitebalance"}},
        {V::eDENOISE_SMOOTH, 0.5f, {"MP_calcPixelLocalContrast", "MP_calcPixelLocalContrast"}},
        {V::eDETAIL_CLARITY, 0.1f, {"MP_calcPixelLocalContrast"}},
        {V::eCOLORFILTER_CYAN, 0.5f, {"MP_calcPixelColorFilter"}},
        {V::eFX_FRACTALGRAIN, 0.5f,
         {"MP_calcPixelFractalGrain", "MP_calcPixelColorIntensity", "MP_calcPixelBasicTools",
          "MP_calcPixelFractalGrain"}},
        {V::eFX_ND_LEFT, 0.3f, {"MP_calcPixelTiltGamma"}},
        {V::eDENOISE_SHARPEN, 0.4f, {"MP_calcPixelHDLumSharpen"}},
    };
    for (const auto& c : cases)
    {
        // The recorder appends, so without this the runs of the earlier cases would be compared as
        // well.
        g_runs.clear();
        SRawModuleData values = m_Neutral;
        values.SetValue(c.value, values.Value(c.value) + c.change);
        Develop(values);
        EXPECT_EQ(Kernels(), c.kernels) << V::ValueName(c.value).toStdString() << " + " << c.change;
    }
}

// Sets five values in one development and checks the controls that reach the kernels. The passes
// come in the chain's own order, not in that of the SetValue calls: the vignette is set second and
// runs fourth.
TEST_F(RawChainTest, PassCellsFollowTheValues)
{
    SRawModuleData values = m_Neutral;
    values.SetValue(V::eWHITEBALANCE_GREEN, 0.5f);
    values.SetValue(V::eDISTORTION_VIGNETTE, 0.0f);
    values.SetValue(V::eCOLORFILTER_CYAN, 0.5f);
    values.SetValue(V::eFX_ND_LEFT, 0.8f);
    values.SetValue(V::eDETAIL_CLARITY, 0.75f);
    Develop(values);
    // An ASSERT, because the checks below address g_runs by position and would read past its end,
    // or the wrong kernel, if the list differed.
    ASSERT_EQ(Kernels(), std::vector<std::string>({"MP_calcPixelWhitebalance", "MP_calcPixelLocalContrast",
                                                   "MP_calcPixelColorFilter", "MP_calcPixelVignette",
                                                   "MP_calcPixelTiltGamma"}));
    using CWhite = MP_Controls::Whitebalance;
    EXPECT_FLOAT_EQ(g_runs[0].controls().at(CWhite::colour, 0), 1.0f);
    EXPECT_FLOAT_EQ(g_runs[0].controls().at(CWhite::colour, 1), 0.5f);
    EXPECT_FLOAT_EQ(g_runs[0].controls().at(CWhite::colour, 2), 1.0f);
    // Clarity above 0.25 rises steadily: the excess doubled.
    using CClarity = MP_Controls::LocalContrast;
    // For 0.75 the excess over 0.25 is 0.5, doubled 1.0, and 0.25 + 1.0 gives 1.25.
    EXPECT_FLOAT_EQ(g_runs[1].controls()[CClarity::strength], 1.25f);
    EXPECT_FLOAT_EQ(g_runs[1].controls().at(CClarity::masking, 1), 0.5f);          // zone curve: shadows
    EXPECT_FLOAT_EQ(g_runs[1].controls().at(CClarity::masking, 3), 0.5f + 0.125f); // S + M/4
    using CFilter = MP_Controls::ColorFilter;
    EXPECT_FLOAT_EQ(g_runs[2].controls()[CFilter::hue], 0.5f); // cyan hue
    EXPECT_FLOAT_EQ(g_runs[2].controls()[CFilter::intensity], 0.5f * 0.6f);
    using CVignette = MP_Controls::Vignette;
    EXPECT_FLOAT_EQ(g_runs[3].controls()[CVignette::intensity], 0.5f - 0.35f); // d = -1
    EXPECT_FLOAT_EQ(g_runs[3].controls()[CVignette::tint], 1.0f);
    using CTilt = MP_Controls::TiltGamma;
    EXPECT_FLOAT_EQ(g_runs[4].controls()[CTilt::gamma], 0.8f);
    EXPECT_FLOAT_EQ(g_runs[4].controls().at(CTilt::line, 0), 1.0f); // left gradient line
    EXPECT_FLOAT_EQ(g_runs[4].controls().at(CTilt::line, 3), 0.75f);
}

// The development's flag goes with its runs, whatever the user's setting, which stays.
TEST_F(RawChainTest, PanoramaFlagGoesWithTheRunsAndLeavesTheSetting)
{
    const int saved = MP_UI_GetPanoramaMode();
    // The two pairs in which setting and flag differ are the telling ones: a run that took its
    // mode from the setting would fail there, while the equal pairs would still pass.
    for (const int setting : {0, 1})
        for (const bool flag : {false, true})
        {
            MP_UI_SetPanoramaMode(setting);
            g_runs.clear();
            SRawModuleData values = m_Neutral;
            values.SetFlag(V::ePANORAMA_MODE, flag);
            // Neutral values run no kernel, so one pass is switched on to carry the flag.
            values.SetValue(V::eFX_GRAIN, 0.3f);
            Develop(values);
            ASSERT_EQ(g_runs.size(), 1u);
            EXPECT_EQ(g_runs[0].panorama, flag ? 1 : 0) << setting << " " << flag;
            EXPECT_EQ(MP_UI_GetPanoramaMode(), setting) << setting << " " << flag;
        }
    MP_UI_SetPanoramaMode(saved);
}

TEST_F(RawChainTest, SeriesProgressStaysInsideItsShare)
{
    // Exposure 2 of 3 with the geometry step to follow: s = 0.7.
    const float s = 0.7f, n = 3.0f;
    // With these numbers the exposure's share is 0.7 / 3 = 0.2333 long and begins at 0.2333, so
    // its passes must lie between 0.2333 and 0.4667.
    SRawModuleData values = m_Neutral;
    for (int v : {V::eDENOISE_NOISE, V::eDENOISE_COLORCLOUDS, V::eFX_GRAIN, V::eCOLOR_PASTELL}) values.SetValue(v, 0.6f);
    Develop(values, s * 1.0f / n, s / n, n * s);
    // Four values give five runs, since luminance denoise takes two passes.
    ASSERT_EQ(g_runs.size(), 5u);
    float end = s / n;
    for (const SRun& run : g_runs)
    {
        EXPECT_NEAR(run.start, end, 1e-5f); // each pass starts where the one before ended
        end = run.start + run.span;
    }
    // The end may not cross into the next exposure's share, and the next check allows a gap of
    // less than 0.001 before it.
    EXPECT_LE(end, 2.0f * s / n + 1e-6f);
    EXPECT_GT(end, 2.0f * s / n - 1e-3f);
}

TEST_F(RawChainTest, SeriesDevelopmentGivesEachExposureItsShareOfStage22)
{
    // Three exposures; the geometry pass runs, so the development takes s = 0.7 of the stage.
    CExposureSeries series(CExposureSeries::SDetached{});
    for (int i = 0; i < 3; ++i)
    {
        auto* e = new CExposure;
        e->m_iWidth = kW;
        e->m_iHeight = kH;
        e->m_iPreviewWidth = kW / 2;
        // AllocateBuffers takes no arguments and sizes the planes from these members, so all four
        // are set before it. The copy below relies on a full plane of kW * kH * 3 values.
        e->m_iPreviewHeight = kH / 2;
        ASSERT_TRUE(e->AllocateBuffers());
        std::copy(m_Source.begin(), m_Source.end(), e->m_pFullBuffer);
        series.AppendExposure(e);
    }
    SRawModuleData values = m_Neutral;
    values.SetValue(V::eDENOISE_NOISE, 0.6f);
    values.SetValue(V::eDISTORTION_ROTATE, 0.6f);
    ASSERT_TRUE(IsRawAdjustActive(values));
    EXPECT_EQ(series.DevelopRAW(values), 3);
    ASSERT_FALSE(g_runs.empty());
    const float s = 0.7f;
    // Both start at the opposite end of the range, so the first run replaces them, and afterwards
    // they hold the earliest start and the latest end over all exposures.
    float low = 1.0f, high = 0.0f;
    for (const SRun& run : g_runs)
    {
        EXPECT_EQ(run.stage, 22);
        low = std::min(low, run.start);
        high = std::max(high, run.start + run.span);
    }
    EXPECT_NEAR(low, 0.0f, 1e-6f);
    EXPECT_NEAR(high, s, 1e-3f);
    // Exposure k of n starts at s (k - 1) / n, and every exposure was developed in place.
    for (int k : {2, 3})
    {
        bool found = false;
        for (const SRun& run : g_runs)
            found = found || std::abs(run.start - s * float(k - 1) / 3.0f) < 1e-5f;
        EXPECT_TRUE(found) << k;
    }
    // The division drops the remainder, so the product matches the size only if the runs divide
    // evenly by three: 7 runs would give 2 per exposure and 6 in the product.
    const size_t perExposure = g_runs.size() / 3;
    EXPECT_EQ(g_runs.size(), 3 * perExposure);
}

// Lets the recorder answer MP_NOTAVAILABLE for each call and checks the printed report. Fractal
// grain suits this because its kernel is called twice in one development but may be named only
// once.
TEST_F(RawChainTest, KernelsThatDoNotRunAreNamedOncePerRun)
{
    g_answer = MP_NOTAVAILABLE;
    SRawModuleData values = m_Neutral;
    values.SetValue(V::eFX_FRACTALGRAIN, 0.5f);
    testing::internal::CaptureStdout();
    Develop(values);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(g_runs.size(), 4u); // the chain keeps going
    const std::string line = "CExposureSeries::CalcRAWAdjustOnBuffer() -> MP_calcPixelFractalGrain: MP_NOTAVAILABLE\n";
    // An ASSERT, since a line that is missing altogether would also pass the check for a second
    // occurrence below.
    ASSERT_NE(out.find(line), std::string::npos) << out;
    // The second search begins one character after the first hit, so it can only find a repeat.
    EXPECT_EQ(out.find(line, out.find(line) + 1), std::string::npos);
    EXPECT_NE(out.find("MP_calcPixelBasicTools: MP_NOTAVAILABLE"), std::string::npos);
}

// Sends the passes through the real engine, one value per case. A kernel may be unavailable, but
// where all passes of a case ran, the image has to differ from the source.
TEST_F(RawChainTest, WithTheEngineEveryBuiltPassChangesTheImage)
{
    g_throughEngine = true;
    // One value away from neutral per pass.
    const struct
    {
        V::EValueFloat value;
        // The value itself, not a step added to neutral. For some controls it lies below the
        // middle, such as 0.0 for the vignette.
        float to;
    } cases[] = {
        {V::eDENOISE_COLOR, 0.8f},        {V::eDENOISE_NOISE, 0.8f},       {V::eDENOISE_COLORCLOUDS, 0.8f},
        {V::eDENOISE_BANDING, 0.8f},      {V::eDENOISE_SMOOTH, 0.8f},      {V::eDENOISE_HOTPIXEL, 0.8f},
        {V::eWHITEBALANCE_TEMPERATURE, 0.8f}, {V::eWHITEBALANCE_RED, 0.3f}, {V::eCOLOR_CA_RED, 0.9f},
        {V::eCOLOR_ABERRATION, 0.8f},     {V::eCOLORBALANCE_CR, 0.9f},     {V::eCOLORBALANCE_WHITE, 0.1f},
        {V::eEXPOSE_EV, 0.7f},            {V::eEXPOSE_BRILLIANCE, 0.8f},   {V::eFX_HIGHLIGHTS, 0.8f},
        {V::eFX_VEILINGGLARE, 0.8f},      {V::eFX_POLFILTER, 0.8f},        {V::eEXPOSE_CONTRAST, 0.9f},
        {V::eEXPOSE_DYN_BRIGHTNESS, 0.9f}, {V::eEXPOSE_SHADOWS, 0.9f},     {V::eEXPOSE_SOFTCONTRAST, 0.9f},
        {V::eEXPOSE_BALANCE_SHADOWS, 0.8f}, {V::eEXPOSE_BLACKPOINT, 0.3f}, {V::eDETAIL_CLARITY, 0.6f},
        {V::eDETAIL_MICRODETAIL, 0.6f},   {V::eDETAIL_SOFTDETAIL, 0.9f},   {V::eCOLORFILTER_RED, 0.9f},
        {V::eCOLOR_DYNAMIC, 0.9f},        {V::eCOLOR_INTENSITY, 0.9f},     {V::eCOLOR_GAMMA_RED, 0.9f},
        {V::eCOLOR_HUE, 0.8f},            {V::ePALETTE_RED, 0.9f},         {V::eCOLOR_LIGHTS, 0.9f},
        {V::eCOLOR_PASTELL, 0.9f},        {V::eCOLOR_BLEACHBYPASS, 0.9f},  {V::eDISTORTION_VIGNETTE, 0.0f},
        {V::eDISTORTION_ROTATE, 0.6f},    {V::eFX_FOG, 0.9f},              {V::eFX_GAUSS_BLUR, 0.9f},
        {V::eFX_AURA, 0.9f},              {V::eFX_GRAIN, 0.9f},            {V::eFX_FRACTALGRAIN, 0.9f},
        {V::eFX_SEPIA, 0.9f},             {V::eFX_ND_TOP, 0.0f},           {V::eDENOISE_SHARPEN, 0.9f},
    };
    int built = 0;
    // Keeps the reports of unavailable kernels out of the test output; the captured text is
    // dropped after the loop.
    testing::internal::CaptureStdout();
    for (const auto& c : cases)
    {
        g_runs.clear();
        g_codes.clear();
        SRawModuleData values = m_Neutral;
        values.SetValue(c.value, c.to);
        Develop(values);
        ASSERT_FALSE(g_codes.empty()) << V::ValueName(c.value).toStdString();
        bool allRan = true;
        for (int code : g_codes)
        {
            EXPECT_TRUE(code == MP_SUCCESS || code == MP_NOTAVAILABLE) << g_runs[0].kernel << ": " << code;
            allRan = allRan && code == MP_SUCCESS;
        }
        // If one pass of the case did not run, an unchanged image proves nothing, so the case is
        // not judged by its pixels.
        if (!allRan) continue;
        ++built;
        EXPECT_NE(m_Result, m_Source) << g_runs[0].kernel << " left the image unchanged";
    }
    testing::internal::GetCapturedStdout();
    // Skipped cases do not fail by themselves. This lower limit keeps the test from passing when
    // hardly a kernel is available.
    EXPECT_GE(built, 10); // the denoise and detail families are on main
}

namespace
{
// A mask of kW x kH with a painted rectangle.
std::vector<std::uint16_t> rawChainPaintedMask(int x0, int x1, int y0, int y1)
{
    // The size is written out because kW and kH are protected members of the fixture, out of reach
    // for a free function. The two places must agree.
    std::vector<std::uint16_t> mask(size_t(64) * 48, 0);
    // The upper bounds are exclusive. The painted values rise by 600 per column, so a horizontal
    // shift shows inside the rectangle too and not just at its edges. With x at most 59 the
    // largest value is 55400, which fits 16 bits.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            mask[size_t(y) * 64 + x] = std::uint16_t(20000 + 600 * x);
    return mask;
}
} // namespace

// Develops one exposure with painter masks attached, first without geometry, then with a shift,
// then without masks. The exposure shows the standard mask as its picture, so after the shift the
// two can be compared pixel by pixel.
TEST_F(RawChainTest, PainterMasksFollowTheGeometryOfTheImages)
{
    g_throughEngine = true;
    const SSePa_PaintData* painter = nullptr;
    // The lambda holds a reference to painter, so later assignments to it switch the masks on and
    // off without registering a new source.
    SetPainterMaskSource([&painter] { return painter; });
    // One exposure whose picture is the standard mask's pattern in every channel.
    CExposureSeries series(CExposureSeries::SDetached{});
    auto* e = new CExposure;
    e->m_iWidth = kW, e->m_iHeight = kH, e->m_iPreviewWidth = kW / 2, e->m_iPreviewHeight = kH / 2;
    ASSERT_TRUE(e->AllocateBuffers());
    series.AppendExposure(e);
    std::vector<std::uint16_t> standard = rawChainPaintedMask(4, 24, 10, 30);
    std::vector<std::uint16_t> composite = rawChainPaintedMask(30, 60, 0, 20);
    std::vector<std::uint16_t> picture(m_Source); // shared by two composite entries
    // The braces zero the block, so entries not set below hold null pointers.
    SSePa_PaintData block{};
    block.iMaskWidth = kW, block.iMaskHeight = kH;
    block.pStdMask[3] = standard.data();
    block.pComMask[0] = composite.data();
    // Both entries point to the same pixels. Moving the picture once per entry would shift it
    // twice.
    block.pComImage[0] = block.pComImage[1] = picture.data();
    // The block holds raw pointers into the vectors above, so those must not be resized while it
    // is in use.
    painter = &block;

    // Writes the present content of the standard mask into all three channels. It has to run
    // before a development, so that picture and mask start out equal.
    auto reset = [&]
    {
        for (size_t i = 0; i < standard.size(); ++i)
            e->m_pFullBuffer[3 * i] = e->m_pFullBuffer[3 * i + 1] = e->m_pFullBuffer[3 * i + 2] = standard[i];
    };
    const std::vector<std::uint16_t> standardBefore = standard, compositeBefore = composite,
                                     pictureBefore = picture;

    // No geometry (an exposure change only): the masks stay as they are, nothing is said.
    SRawModuleData exposure = m_Neutral;
    exposure.SetValue(V::eEXPOSE_EV, 0.7f);
    reset();
    testing::internal::CaptureStdout();
    series.DevelopRAW(exposure);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("RAWAdjust EffectMask"), std::string::npos) << out;
    EXPECT_EQ(standard, standardBefore);
    EXPECT_EQ(composite, compositeBefore);
    EXPECT_EQ(picture, pictureBefore);

    // Shifted to the right: every mask moves exactly as the picture does, the shared
    // composite picture once.
    SRawModuleData shifted = m_Neutral;
    shifted.SetValue(V::eDISTORTION_SCROLLH, 0.65f);
    ASSERT_TRUE(IsRawGeometryActive(shifted));
    reset();
    g_runs.clear();
    testing::internal::CaptureStdout();
    series.DevelopRAW(shifted);
    out = testing::internal::GetCapturedStdout();
    // g_codes was not cleared since the exposure change, so the last entry is read: the result of
    // the latest kernel call of the shift.
    ASSERT_EQ(g_codes.back(), MP_SUCCESS);
    EXPECT_EQ(g_runs.size(), 4u); // the exposure, two masks, the shared picture
    EXPECT_NE(out.find("RAWAdjust EffectMask: 14\n"), std::string::npos) << out;
    EXPECT_NE(out.find("RAWAdjust CompositeMask: 3\n"), std::string::npos) << out;
    // Without this, a development that moved neither the mask nor the picture would pass the
    // comparison below.
    EXPECT_NE(standard, standardBefore);
    for (size_t i = 0; i < standard.size(); ++i)
        ASSERT_EQ(standard[i], e->m_pFullBuffer[3 * i]) << i;
    // The expected mask comes from one direct geometry call on the saved copy. The last argument
    // is 1 for this plane with one value per pixel and 0 for the picture with three.
    std::vector<std::uint16_t> expected = compositeBefore, scratch(m_Source.size());
    ApplyRawGeometry(series, shifted, kW, kH, expected.data(), scratch.data(), 1);
    EXPECT_EQ(composite, expected);
    // One application to the untouched copy. If the shared picture had been moved for both of its
    // entries, it would differ from this.
    std::vector<std::uint16_t> pictureOnce = pictureBefore;
    ApplyRawGeometry(series, shifted, kW, kH, pictureOnce.data(), pictureOnce.data(), 0);
    EXPECT_EQ(picture, pictureOnce);

    // Without masks the development goes on as before.
    painter = nullptr;
    reset();
    g_runs.clear();
    testing::internal::CaptureStdout();
    EXPECT_EQ(series.DevelopRAW(shifted), 1);
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(g_runs.size(), 1u);
    EXPECT_EQ(out.find("RAWAdjust EffectMask"), std::string::npos) << out;
    // The source refers to the locals painter and block, so it is removed before they go out of
    // scope.
    SetPainterMaskSource(nullptr);
}

namespace
{
// Records the progress titles and the last value of stage 22 of one operation.
class CRawDevelopTitleSink : public IProgressSink
{
public:
    CRawDevelopTitleSink() : m_operation(std::make_unique<CProgressOperation>(1, 0, this)) {}
    // The operation was given a pointer to this sink, so it is ended first, while the sink and its
    // members still exist.
    ~CRawDevelopTitleSink() override { m_operation.reset(); }
    void progressBegin(int) override {}
    void progressMessage(const SMessage& message, float) override
    {
        // Messages of other stages and those with a negative progress are passed over, so
        // lastValue stays -1 if stage 22 never reported.
        if (message.stageId == 22 && message.progress >= 0.0f) lastValue = message.progress;
    }
    void progressTitle(const QString& text) override { titles.append(text); }
    void progressFinish(bool) override {}
    void progressEnd() override {}

    QStringList titles;
    float lastValue = -1.0f;

private:
    // Declared last, so titles and lastValue are already constructed when the operation is made
    // with this sink.
    std::unique_ptr<CProgressOperation> m_operation;
};

// Returns a copy of the working plane, three values per pixel, so a snapshot taken before the
// development does not change with the buffer.
std::vector<std::uint16_t> rawDevelopWorkingPlane(const CExposure* e)
{
    const std::uint16_t* plane = e->GetWorkingBuffer();
    return {plane, plane + size_t(e->GetWorkingWidth()) * size_t(e->GetWorkingHeight()) * 3};
}
} // namespace

// Develops series of mixed kinds and checks three things: the returned count and the progress
// text, that dark and flat frames keep their pixels, and that a synthetic image matches one made
// afresh from the developed master.
TEST_F(RawChainTest, SeriesDevelopmentTakesThePlainImagesOnlyAndRemakesTheSyntheticOnes)
{
    g_throughEngine = true;
    SRawModuleData brighter = m_Neutral;
    brighter.SetValue(V::eEXPOSE_EV, 0.7f);
    enum EKind
    {
        ePlain,
        eMaster,
        eSynthetic,
        eDark,
        eFlat
    };
    const struct
    {
        // The images are built in this order, so a master has to stand before a synthetic image,
        // which is made from it.
        std::vector<EKind> kinds;
        // Each picture announces its title twice, so one picture gives two entries and two
        // pictures give four.
        QStringList titles;
    } cases[] = {
        // A dark and a flat frame are calibration data: one picture to develop.
        {{eDark, eFlat, eMaster}, {"RAW-Entwicklung 1/1", "RAW-Entwicklung 1/1"}},
        // The synthetic image is not developed; it is made again from the developed master.
        {{eMaster, eSynthetic, ePlain},
         {"RAW-Entwicklung 1/2", "RAW-Entwicklung 1/2", "RAW-Entwicklung 2/2", "RAW-Entwicklung 2/2"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.titles.join(", ").toStdString());
        CExposureSeries series(CExposureSeries::SDetached{});
        // The series sorts its images by brightness: each is kept with its kind.
        std::vector<CExposure*> made;
        std::vector<std::vector<std::uint16_t>> before;
        CExposure* master = nullptr;
        for (EKind kind : c.kinds)
        {
            auto* e = new CExposure;
            if (kind == eSynthetic)
            {
                ASSERT_NE(master, nullptr);
                ASSERT_TRUE(e->MakeSynthetic(master, 0.8f));
            }
            else
            {
                e->m_iWidth = kW, e->m_iHeight = kH;
                e->m_iPreviewWidth = kW / 2, e->m_iPreviewHeight = kH / 2;
                ASSERT_TRUE(e->AllocateBuffers());
                std::copy(m_Source.begin(), m_Source.end(), e->m_pFullBuffer);
                // The copy above fills the full plane alone, so the preview planes are made from
                // it before the snapshot is taken.
                e->RebuildPreviewPlanes();
                e->m_bDark = kind == eDark;
                e->m_bFlat = kind == eFlat;
                e->m_bMaster = kind == eMaster;
                if (kind == eMaster) master = e;
            }
            series.AppendExposure(e);
            // made, before and kinds share one index. The checks go by these pointers and not by
            // positions in the series, which may change through sorting.
            made.push_back(e);
            before.push_back(rawDevelopWorkingPlane(e));
        }
        series.m_pMaster = master;
        int plain = 0;
        // Counts plain images and the master: 1 in the first case, 2 in the second. Dark, flat and
        // synthetic images add nothing.
        for (EKind kind : c.kinds)
            plain += kind == ePlain || kind == eMaster ? 1 : 0;

        std::string out;
        QStringList titles;
        float last = -1.0f;
        {
            CRawDevelopTitleSink sink;
            progressRegisterStage(22, 0);
            testing::internal::CaptureStdout();
            EXPECT_EQ(series.DevelopRAW(brighter), plain);
            // Lets queued events run, so that progress calls still waiting in the event loop reach
            // the sink before its titles are copied.
            QCoreApplication::processEvents();
            out = testing::internal::GetCapturedStdout();
            // Copied out because the sink ends with this block.
            titles = sink.titles;
            last = sink.lastValue;
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_NEAR(last, 1.0f, 1e-5f); // no geometry: the images take the whole stage
        for (int k = 1; k <= plain; ++k)
            EXPECT_NE(out.find("RAW-Adjust " + std::to_string(k) + "/" + std::to_string(plain) + ": "),
                      std::string::npos)
                << out;

        CExposure reference;
        // Made after the development, from the developed master and with the same 0.8 as the image
        // in the series. Any other factor would make the comparison meaningless.
        ASSERT_TRUE(reference.MakeSynthetic(master, 0.8f));
        for (size_t i = 0; i < c.kinds.size(); ++i)
        {
            const CExposure* e = made[i];
            const std::vector<std::uint16_t> now = rawDevelopWorkingPlane(e);
            switch (c.kinds[i])
            {
            case eDark:
            case eFlat:
                EXPECT_EQ(now, before[i]) << "calibration frame " << i << " was developed";
                break;
            case eSynthetic:
                // The first check shows that the image was replaced, the second that its new
                // content comes from the master as it is now.
                EXPECT_NE(now, before[i]);
                EXPECT_EQ(now, rawDevelopWorkingPlane(&reference)) << "not made from the developed master";
                break;
            // Plain images and the master, both of which are developed.
            default:
            {
                EXPECT_NE(now, before[i]) << "picture " << i << " was not developed";
                // The preview plane is the developed full plane, resampled.
                std::vector<std::uint16_t> preview(size_t(kW / 2) * (kH / 2) * 3);
                ASSERT_EQ(MP_MT_ResampleRGB16Rect(kW / 2, kH / 2, kW / 2, kW, kH, 0, 0, kW, kH,
                                                  e->m_pFullBuffer, preview.data()),
                          MP_SUCCESS);
                // Compares 32 * 24 * 3 = 2304 values exactly, so the preview has to come from the
                // same resampling of the developed full plane.
                EXPECT_TRUE(std::equal(preview.begin(), preview.end(), e->m_pPreviewBuffer));
            }
            }
        }
    }
}

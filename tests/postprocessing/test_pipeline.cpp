/*
 * Drives CPostProcessing through operators, film types, grain and noise display, and checks which
 * kernels run, in what order, with which controls, and what becomes of the picture. A test puts a
 * picture in with setPostProcessingImage, adds operators or sets the dock's fields, calls Process
 * and then reads the recorded runs, the host's reports or postProcessingImage(). The fixture
 * starts with an executor that only records; tests that need computed pixels replace it with the
 * real kernels, which must be registered first. The recordings are globals that grow with each
 * run, so they have to be cleared before a run that is to be counted alone.
 */
#include "CatalogueTestSupport.h"
#include "postprocessing/AddonPackages.h"
#include "postprocessing/FilmTypes.h"
#include "postprocessing/OperatorCatalogue.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingHost.h"

#include "model/ExposureSeries.h"
#include "model/ModelHost.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/OpenCLManager.h"
#include "engine/denoise/MP_DeNoiseNLM.h"
#include "engine/denoise/MP_NoiseEstimation.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
// One call of the executor, held by value so that a test can still read it after Process has
// returned and its parameter block is gone.
struct SKernelRun
{
    std::string name;
    int stage;
    // Start and span are fractions of the whole Process call: with two operators each gets 0.5, so
    // the second one's first run starts at 0.5.
    float start, span;
    bool upload, readBack;
    // The same shape as the executor's parameter block, one row of four floats for each parameter.
    float p[MP_MAX_PARAMETER][4];
    int panorama; // the switch the runner would give the block
};
// In call order. Nothing is removed between two Process calls, so tests clear it before a second
// one.
std::vector<SKernelRun> g_runs;
// The controls of a recorded run, read through the kernel's declaration.
CControlView<const SKernelRun> runControls(const SKernelRun& run)
{
    // Indexing gives the first value of a control's row, at(control, 1) the second: a layer row of
    // {12, 80} reads as 12 and 80.
    return CControlView<const SKernelRun>(&run);
}
// What the recorded kernels answer, by name; every other kernel succeeds.
std::map<std::string, int> g_answers;

// Has the executor's signature but leaves both image pointers alone, so with it installed a kernel
// run never changes the picture.
int recordKernel(const char* name, int, int, std::uint16_t*, std::uint16_t*, MP_Params* params, int stage,
                 float start, float span, bool upload, bool readBack, const SKernelRunOptions& options)
{
    // The empty braces zero the parameter rows before the loop fills them; the panorama switch is
    // taken from this run's options, not from the global setting.
    SKernelRun run{name, stage, start, span, upload, readBack, {}, options.panoramaMode()};
    for (int r = 0; r < MP_MAX_PARAMETER; ++r)
        std::memcpy(run.p[r], params->p[r], sizeof(run.p[r]));
    // Recorded before the answer is looked up, so a kernel that is told to fail still shows up in
    // the list.
    g_runs.push_back(run);
    const auto answer = g_answers.find(name);
    return answer != g_answers.end() ? answer->second : MP_SUCCESS;
}

// The settings the pipeline asks for, as plain fields the tests write directly. With the defaults
// neither a film type nor grain adds a kernel, so only the preset's operators run.
class CTestDock : public IPostProcessingDock
{
public:
    int currentFilmType() const override { return filmType; }
    float filmIntensity() const override { return intensity; }
    float filmGraining() const override { return graining; }
    const CFilmTypeCatalogue* filmTypes() const override { return &catalogue; }
    float deNoisePrimeFactor() const override { return prime; }
    int deNoiseChannelMode() const override { return channelMode; }
    void showResultNoise(float x) override { resultNoise = x; }
    void clearResultNoise() override { resultCleared = true; }
    bool isKnownKernel(const QString&) const override { return true; }
    QString kernelTitle(const QString& kernel) const override
    {
        // One kernel has a title here and the others get a null string, so both ways of naming a
        // failure can be tested: "Vignette" from the dock, and the bare kernel name when no title
        // exists.
        return kernel == MP_Kernel::Vignette ? QStringLiteral("Vignette") : QString();
    }
    SGrainSettings grainSettings() const override { return grain; }
    SGrainSettings grain;

    int filmType = 0;
    float intensity = 1.0f, graining = 0.0f, prime = 1.0f;
    int channelMode = 0;
    // -1 marks that no result was shown, which keeps it apart from a measured noise of 0 as a flat
    // area gives.
    float resultNoise = -1.0f;
    bool resultCleared = false;
    CFilmTypeCatalogue catalogue;
};

// Collects what the pipeline tells its host, in order. It overrides neither selectivePainterBlock
// nor seriesImage, so the painter step sees the interface's defaults.
class CTestHost : public IPostProcessingHost
{
public:
    IPostProcessingDock* dock() override { return &m_dock; }
    void showCriticalMessage(const QString& title, const QString&) override { messages.push_back(title); }
    // Called for a successful full run too, then with MP_SUCCESS, so a report in the list does not
    // by itself mean a failure.
    void reportRunResult(const SPPKernelFailure& failure) override { reports.push_back(failure); }
    CTestDock m_dock;
    std::vector<QString> messages;
    std::vector<SPPKernelFailure> reports;
};

// Each inner list becomes one parameter, in order. An empty list still adds a parameter with
// default values, which keeps the later ones at their positions. The caller owns the result and
// normally hands it to addOperator.
SOperator* makeOperator(const char* kernel, std::initializer_list<std::initializer_list<float>> rows)
{
    auto* op = new SOperator();
    op->setKernel(kernel);
    for (const auto& values : rows)
    {
        SParameter p;
        // Restarts for each row, so {12.0f, 80.0f} fills pfValues[0] and pfValues[1] and the
        // remaining values keep their defaults.
        int i = 0;
        for (float v : values)
            p.pfValues[i++] = v;
        op->parameters.append(p);
    }
    return op;
}

// Interleaved 16-bit values, three to a pixel, rows without padding. The same seed repeats the
// picture within one build, but std::normal_distribution may differ between standard libraries, so
// tests compare relations or results computed from the same picture, not fixed noisy pixel values.
std::vector<std::uint16_t> noisyPicture(int w, int h, unsigned seed)
{
    std::mt19937 random(seed);
    std::normal_distribution<float> noise(0.0f, 2500.0f);
    std::vector<std::uint16_t> picture(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
            {
                // A ramp from left to right, shifted for each channel: at w = 40 the first column
                // has 12000, 18000 and 24000, the last one's third channel 12000 + 19500 + 12000 =
                // 43500.
                const float base = 12000.0f + 20000.0f * float(x) / float(w) + 6000.0f * float(c);
                // Clamped before the cast, because converting a float outside the range of the
                // integer type is undefined in C++.
                picture[(size_t(y) * w + x) * 3 + c] =
                    std::uint16_t(std::clamp(base + noise(random), 0.0f, 65535.0f));
            }
    return picture;
}

// The real kernel runner, with every run's name and answer noted.
std::vector<std::pair<std::string, int>> g_answered;

// Passes the call on and returns the real code unchanged, so the pipeline reacts as it would
// without the note. Kernel families must be registered before it is used, and g_answered is
// cleared by its users, not by SetUp.
int runAndNote(const char* name, int width, int height, std::uint16_t* source, std::uint16_t* destination,
               MP_Params* params, int stage, float start, float span, bool upload, bool readBack,
               const SKernelRunOptions& run)
{
    const int code = OpenCLManager::getInstance()->executeKernel(
        name, width, height, source, destination, 6, 6, params, stage, start, span, upload, readBack, run);
    g_answered.emplace_back(name, code);
    return code;
}

// Connects a pipeline to the test host and the recording executor. A test that wants real kernels
// calls SetPPKernelExecutor itself after SetUp.
class Pipeline : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The recordings and answers are globals and outlive a fixture; without the clearing a
        // test would see the runs and failures of the one before it.
        g_runs.clear();
        g_answers.clear();
        SetPostProcessingHost(&m_host);
        SetPPKernelExecutor(&recordKernel);
        MP_UI_SetTimingOutput(0);
        m_picture = noisyPicture(40, 30, 1);
        // The last argument picks the image: false sets the one postProcessingImage() returns,
        // true the second one, whose size postProcessingSecondImageSize gives. The two zeros mean
        // no fitting, so the picture keeps its 40 x 30.
        setPostProcessingImage(m_picture.data(), 40, 30, 0, 0, false);
        setPostProcessingImage(m_picture.data(), 40, 30, 0, 0, true);
    }
    // Puts back the global state that would reach the next test. The 3-D mode, the panorama mode
    // and the rectangle display are not among it; a test that changes one of those resets it
    // itself.
    void TearDown() override
    {
        SetPPKernelExecutor(nullptr);
        // The host is a member of the fixture and is destroyed after this, so the global pointer
        // to it must be gone by then.
        SetPostProcessingHost(nullptr);
        SetPPWorkingImageAllocator(nullptr);
        MP_UI_SetTonemappingMultipleMode(0);
        MP_UI_SetTimingOutput(1);
    }
    // Takes ownership of the operator and appends a copy. The object passed in is deleted on
    // return, so names and flags have to be set on it before this call.
    void addOperator(SOperator* op)
    {
        std::unique_ptr<SOperator> owned(op);
        m_pp->m_vecOperators.append(*owned);
    }
    // Each operator alone in a preset at its catalogue defaults runs through the real kernels
    // without a failure.
    // A film type ("Zero", then the one given by its attributes) runs through the pipeline:
    // every kernel answers success, each named kernel ran, and the picture changed.
    void expectFilmTypeRuns(const char* filmTypes, std::initializer_list<const char*> expected)
    {
        // A failed ASSERT leaves only this helper, not the test that called it. Drivers and lookup
        // tables come before the executor is switched to the real kernels.
        ASSERT_EQ(MP_registerKernelFamilies(MP_kernelDrivers()), 0);
        MP_InitLookupTables();
        SetPPKernelExecutor(&runAndNote);
        const int w = 40, h = 30;
        QTemporaryDir dir;
        QFile xml(dir.filePath("f.xml"));
        ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
        xml.write(filmTypes);
        // QFile buffers what is written; the catalogue opens the file by its path, so the text has
        // to be flushed by closing first.
        xml.close();
        m_host.m_dock.catalogue.load(dir.filePath("f.xml"));
        // Film types count from 0, so with "Zero" first in the file the one under test is number
        // 1.
        m_host.m_dock.filmType = 1;
        g_answered.clear();
        m_picture = noisyPicture(w, h, 5);
        const std::vector<std::uint16_t> before = m_picture;
        setPostProcessingImage(m_picture.data(), w, h, 0, 0, false);
        // A pipeline without operators: the kernels noted by this run are those the film type
        // adds.
        m_pp = std::make_unique<CPostProcessing>();
        m_pp->Process(w, h, false);
        m_host.m_dock.filmType = 0;
        std::vector<std::string> kernels;
        for (const auto& [name, code] : g_answered)
        {
            kernels.push_back(name);
            EXPECT_EQ(code, MP_SUCCESS) << name;
        }
        // Asks only that each expected kernel was there. Order, repetitions and further kernels
        // are left open.
        for (const char* kernel : expected)
            EXPECT_NE(std::find(kernels.begin(), kernels.end(), std::string(kernel)), kernels.end()) << kernel;
        const std::uint16_t* out = postProcessingImage();
        // One differing value is enough; this catches a run in which the kernels answer success
        // but leave the picture alone.
        EXPECT_FALSE(std::equal(before.begin(), before.end(), out));
        freePostProcessingImages();
    }

    // Every kernel gets a fresh picture and a fresh pipeline, so none works on another's result.
    // The last kernel's working image is left in place: callers may read it and then free it.
    void expectCatalogueDefaultsRun(std::initializer_list<const char*> kernels)
    {
        ASSERT_EQ(MP_registerKernelFamilies(MP_kernelDrivers()), 0);
        SetPPKernelExecutor(nullptr); // the real kernels
        MP_InitLookupTables();
        COperatorCatalogue catalogue;
        loadOperatorCatalogues(catalogue, CAddonTable(), QString());
        const int w = 48, h = 40;
        for (const char* kernel : kernels)
        {
            SCOPED_TRACE(kernel);
            const int index = catalogue.kernels().indexOf(QLatin1String(kernel));
            // indexOf answers -1 for a name the catalogue does not hold, and that must not reach
            // entry().
            ASSERT_GE(index, 0);
            m_picture = noisyPicture(w, h, 3);
            setPostProcessingImage(m_picture.data(), w, h, 0, 0, false);
            m_pp = std::make_unique<CPostProcessing>();
            m_pp->m_vecOperators.append(catalogueDefaults(catalogue.entry(index)));
            // Without this the loop below would also judge the reports of the kernels tested
            // before this one.
            m_host.reports.clear();
            m_pp->Process(w, h, false);
            EXPECT_EQ(m_pp->lastRunFailure().code, MP_SUCCESS) << m_pp->lastRunFailure().text().toStdString();
            for (const SPPKernelFailure& report : m_host.reports)
                EXPECT_EQ(report.code, MP_SUCCESS) << report.kernel.toStdString();
        }
    }
    // The kernel names in call order, so that a whole sequence can be compared in one expectation.
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const SKernelRun& r : g_runs)
            out.push_back(r.name);
        return out;
    }

    CTestHost m_host;
    std::unique_ptr<CPostProcessing> m_pp = std::make_unique<CPostProcessing>();
    std::vector<std::uint16_t> m_picture;
};

} // namespace

// Two operators share the run equally and each splits its half in two passes, 75 and 25 percent:
// the first operator covers 0 to 0.375 and 0.375 to 0.5, the second begins at 0.5.
TEST_F(Pipeline, LuminanceDenoiseRunsTwoPassesWithTheirSpansAndFlags)
{
    // strength 0.6, quality 0.5, spline, layer type 12 at 80 %, geometry
    addOperator(makeOperator(MP_Kernel::DeNoiseLumHD, {{0.6f}, {0.5f}, {0, 1, 1, 1}, {12.0f, 80.0f}, {}}));
    addOperator(makeOperator(MP_Kernel::DeNoiseLumHD, {{0.2f}, {0.0f}, {}, {40.0f, 100.0f}, {}}));
    // Set by hand, so that finding it false at the end shows that the run itself cleared it.
    m_pp->m_bChanged = true;
    m_pp->Process(40, 30, false);
    // An ASSERT, because the lines below index four entries.
    ASSERT_EQ(g_runs.size(), 4u) << "film type, grain and painter add nothing here";
    const SKernelRun& a = g_runs[0];
    const SKernelRun& b = g_runs[1];
    EXPECT_EQ(a.name, MP_Kernel::DeNoiseLumHD);
    EXPECT_EQ(a.stage, 5);
    EXPECT_FLOAT_EQ(a.start, 0.0f);
    EXPECT_FLOAT_EQ(a.span, 0.75f * 0.5f);
    // The upload is expected only on the first pass and no read-back between the two, so the
    // second pass carries on from the first one's result.
    EXPECT_TRUE(a.upload);
    EXPECT_FALSE(a.readBack);
    EXPECT_EQ(runControls(a)[MP_Controls::DeNoiseLumHD::layer], 0.0f); // layer 12 only on the last pass
    EXPECT_FLOAT_EQ(runControls(a)[MP_Controls::DeNoiseLumHD::strength], 0.6f);
    EXPECT_FLOAT_EQ(b.start, 0.75f * 0.5f);
    EXPECT_FLOAT_EQ(b.span, 0.25f * 0.5f);
    EXPECT_FALSE(b.upload);
    // The second pass has a third of the strength and half the quality: 0.6 becomes about 0.2, and
    // 0.5 becomes 0.25.
    EXPECT_FLOAT_EQ(runControls(b)[MP_Controls::DeNoiseLumHD::strength], 0.6f * 0.33333f);
    EXPECT_FLOAT_EQ(runControls(b)[MP_Controls::DeNoiseLumHD::quality], 0.25f);
    EXPECT_EQ(runControls(b)[MP_Controls::DeNoiseLumHD::layer], 12.0f);
    EXPECT_EQ(runControls(b).at(MP_Controls::DeNoiseLumHD::layer, 1), 80.0f);
    EXPECT_FLOAT_EQ(g_runs[2].start, 0.5f);
    EXPECT_EQ(runControls(g_runs[2])[MP_Controls::DeNoiseLumHD::layer],
              40.0f); // layer types 37..42 stay on every pass
    EXPECT_FALSE(m_pp->m_bChanged);
    EXPECT_TRUE(m_host.m_dock.resultCleared); // preview-size mode shows no result noise

    // A preview run applies no scheme: one run each, silent.
    g_runs.clear();
    m_pp->Process(40, 30, true);
    // One run for each operator instead of two; without the clearing above the count would be six.
    ASSERT_EQ(g_runs.size(), 2u);
    EXPECT_EQ(g_runs[0].stage, -1);
    EXPECT_EQ(g_runs[0].span, 0.0f);
}

// The kernels of a picture under 500 pixels on a side run with the panorama switch off, those
// of a larger one with the user's; the setting itself is never touched.
TEST_F(Pipeline, PanoramaSwitchOfTheRunsFollowsThePictureAndLeavesTheSetting)
{
    struct SCase
    {
        int width, height, setting, expected;
    };
    // The limit is tried on each side alone, 499 x 600 and 600 x 499, and at exactly 500 x 500,
    // where the user's setting counts again. The last case shows that a large picture does not
    // force the switch on.
    const SCase cases[] = {
        {40, 30, 1, 0}, {499, 600, 1, 0}, {600, 499, 1, 0}, {500, 500, 1, 1}, {500, 500, 0, 0}};
    const int saved = MP_UI_GetPanoramaMode();
    for (const SCase& c : cases)
    {
        // Flat content is enough, as the recording executor reads no pixels and only the size
        // decides here.
        std::vector<std::uint16_t> picture(std::size_t(c.width) * std::size_t(c.height) * 3, 20000);
        setPostProcessingImage(picture.data(), c.width, c.height, 0, 0, false);
        m_pp = std::make_unique<CPostProcessing>();
        addOperator(makeOperator(MP_Kernel::DeNoiseLumHD, {{0.6f}, {0.5f}, {}, {0.0f, 100.0f}, {}}));
        MP_UI_SetPanoramaMode(c.setting);
        g_runs.clear();
        m_pp->Process(c.width, c.height, false);
        // With no runs the loop below would check nothing and still pass.
        ASSERT_FALSE(g_runs.empty());
        for (const SKernelRun& run : g_runs)
            EXPECT_EQ(run.panorama, c.expected) << c.width << " x " << c.height << ", " << run.name;
        // The switch travels with each run's options, so the global setting must still hold the
        // value given before Process.
        EXPECT_EQ(MP_UI_GetPanoramaMode(), c.setting) << c.width << " x " << c.height;
        freePostProcessingImages();
    }
    MP_UI_SetPanoramaMode(saved);
}

TEST_F(Pipeline, FirstFailingKernelIsReportedOnceAndTheRunGoesOn)
{
    // A kernel without a driver, a working one, and one that runs out of memory.
    addOperator(makeOperator(MP_Kernel::Vignette, {{0.8f}}));
    addOperator(makeOperator(MP_Kernel::Sharpen, {{0.5f}}));
    SOperator* named = makeOperator(MP_Kernel::ColorSmooth, {{0.5f}});
    named->strName = "Farbglättung";
    addOperator(named);
    // Adds the analogue grain kernel after the three operators, which makes it the fourth run in
    // every case.
    m_host.m_dock.grain.bAnalog = true;
    g_answers = {{MP_Kernel::Vignette, MP_NOTAVAILABLE},
                 {MP_Kernel::ColorSmooth, MP_OUTOFMEMORY},
                 {MP_Kernel::AnalogGrain, MP_NOTAVAILABLE}};

    struct SCase
    {
        // Names separated by spaces. They are searched as text, so each must be spelled exactly
        // like the matching MP_Kernel constant.
        const char* failing; // the kernels that fail in this case
        int code;
        const char* title;
        const char* kernel;
    };
    const SCase cases[] = {
        // The first failure wins; its title is the catalogue's (the dock's) title.
        {"MP_calcPixelVignette MP_calcPixelColorSmooth MP_calcPixelAnalogGrain", MP_NOTAVAILABLE, "Vignette",
         MP_Kernel::Vignette},
        // An operator's own name comes before the catalogue's.
        {"MP_calcPixelColorSmooth MP_calcPixelAnalogGrain", MP_OUTOFMEMORY, "Farbglättung",
         MP_Kernel::ColorSmooth},
        // The grain step is named by its switch.
        {MP_Kernel::AnalogGrain, MP_NOTAVAILABLE, "Natürliches Filmkorn", MP_Kernel::AnalogGrain},
        {"", MP_SUCCESS, "", ""},
    };
    // A copy is needed because every case empties g_answers and fills in only its own failures.
    const std::map<std::string, int> all = g_answers;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.failing);
        g_answers.clear();
        // A kernel fails in this case when its name occurs in the string, which works because none
        // of the three names is part of another.
        for (const auto& [name, code] : all)
            if (std::string(c.failing).find(name) != std::string::npos) g_answers[name] = code;
        g_runs.clear();
        m_host.reports.clear();
        m_pp->Process(40, 30, false);
        // The same four runs in each case: neither a missing driver nor lack of memory stops the
        // kernels that follow.
        EXPECT_EQ(names(), std::vector<std::string>({MP_Kernel::Vignette, MP_Kernel::Sharpen,
                                                     MP_Kernel::ColorSmooth, MP_Kernel::AnalogGrain}));
        ASSERT_EQ(m_host.reports.size(), 1u);
        const SPPKernelFailure& report = m_host.reports[0];
        EXPECT_EQ(report.code, c.code);
        EXPECT_EQ(report.title.toStdString(), c.title);
        EXPECT_EQ(report.kernel.toStdString(), c.kernel);
        EXPECT_EQ(m_pp->lastRunFailure().code, c.code);
    }
    // The last case had no failure, so its report has no text to show.
    EXPECT_EQ(m_host.reports[0].text(), QString());
    SPPKernelFailure failure{MP_NOTAVAILABLE, "Filmkorn", MP_Kernel::AddGrain};
    EXPECT_EQ(failure.text(), "Filmkorn: nicht verfügbar");
    // A missing driver has its own wording; this code gets the general one with the error's name
    // in brackets.
    failure.code = -6;
    EXPECT_EQ(failure.text(), "Filmkorn: Berechnungsfehler (" + QString(MP_ErrorName(-6)) + ")");

    // A preview run reports to no window, but the setting keeps what failed.
    g_answers = all;
    m_host.reports.clear();
    m_pp->Process(40, 30, true);
    EXPECT_TRUE(m_host.reports.empty());
    EXPECT_EQ(m_pp->lastRunFailure().kernel, MP_Kernel::Vignette);

}

TEST_F(Pipeline, PrimeFactorAndIterativeScheme)
{
    // With this factor a pass of another kernel comes first and takes 0.85 of the run instead of
    // the usual 0.75.
    m_host.m_dock.prime = 1.75f;
    addOperator(makeOperator(MP_Kernel::DeNoiseLumHD, {{0.5f}, {0.0f}, {}, {}, {}}));
    m_pp->Process(40, 30, false);
    ASSERT_EQ(g_runs.size(), 2u);
    EXPECT_EQ(g_runs[0].name, MP_Kernel::DeNoiseLumU2HD);
    // The operator's own quality is 0, yet this pass is expected to have about 0.0153; its
    // strength stays just under the operator's, 0.498 for 0.5.
    EXPECT_NEAR(runControls(g_runs[0])[MP_Controls::DeNoiseLumU2HD::quality], 0.75f / 49.0f, 1e-6f);
    EXPECT_NEAR(runControls(g_runs[0])[MP_Controls::DeNoiseLumU2HD::strength], 0.5f * 0.99637f, 1e-4f);
    EXPECT_FLOAT_EQ(g_runs[0].span, 0.85f);
    EXPECT_EQ(g_runs[1].name, MP_Kernel::DeNoiseLumHD);

    // Back to the dock's default, so that the iterative kernel is tested without the prime factor.
    m_host.m_dock.prime = 1.0f;
    struct SCase
    {
        float strength;
        int passes;
    };
    // The number of passes falls far more slowly than the strength: half the strength still takes
    // 180 of 200 passes. Even 0.0005 leaves one.
    for (const SCase& c : {SCase{1.0f, 200}, SCase{0.5f, 180}, SCase{0.1f, 133}, SCase{0.0005f, 1}})
    {
        g_runs.clear();
        m_pp->m_vecOperators.clear();
        addOperator(makeOperator(MP_Kernel::DeNoiseLumIterHD, {{c.strength}, {0.4f}, {1.0f}, {}, {}, {}}));
        m_pp->Process(40, 30, false);
        ASSERT_EQ(int(g_runs.size()), c.passes) << c.strength;
        // Upload belongs to the first pass and read-back to the last. With a single pass both are
        // the same run, which then has to do both.
        EXPECT_TRUE(g_runs.front().upload);
        EXPECT_TRUE(g_runs.back().readBack);
        if (c.passes > 1)
        {
            EXPECT_FALSE(g_runs[1].upload);
            EXPECT_FALSE(g_runs[0].readBack);
            // From the second pass on the check is for half the operator's quality, 0.4 giving
            // 0.2.
            EXPECT_FLOAT_EQ(runControls(g_runs[1])[MP_Controls::DeNoiseLumIterHD::quality], 0.2f);
        }
    }
}

TEST_F(Pipeline, ToneMappingExtraPassesAndSixteenParameters)
{
    // This mode turns one operator into three runs. TearDown sets it back to 0.
    MP_UI_SetTonemappingMultipleMode(2);
    // Sixteen parameters, as a preset may hold: eleven reach the block.
    std::initializer_list<float> row = {0.5f};
    // The eighth row, 0.3, is the geometry and the eleventh, 0.7, the last that fits. The five
    // rows of 9 behind them must be dropped and not written past the block.
    addOperator(
        makeOperator(MP_Kernel::TMfattal,
                     {row, row, row, row, row, row, row, {0.3f}, row, row, {0.7f}, {9}, {9}, {9}, {9}, {9}}));
    m_pp->Process(40, 30, false);
    ASSERT_EQ(g_runs.size(), 3u);
    EXPECT_FALSE(g_runs[0].readBack);
    EXPECT_FALSE(g_runs[1].readBack);
    EXPECT_TRUE(g_runs[2].readBack);
    // The main pass takes 18 of 21 parts, about 0.857, which leaves three parts for the two extra
    // passes.
    EXPECT_FLOAT_EQ(g_runs[0].span, 18.0f / 21.0f);
    // The eleventh parameter fills the block's last row, which the kernel declares no control in.
    EXPECT_EQ(g_runs[0].p[MP_MAX_PARAMETER - 1][0], 0.7f);
    // The extra pass runs with its radius at 0, while the geometry is still handed on to the last
    // pass.
    EXPECT_EQ(runControls(g_runs[1])[MP_Controls::TMfattal::radius], 0.0f);
    EXPECT_FLOAT_EQ(runControls(g_runs[2])[MP_Controls::TMfattal::geometry], 0.3f);
}

TEST_F(Pipeline, FilmTypeRowsFromTheCatalogue)
{
    QTemporaryDir dir;
    QFile xml(dir.filePath("f.xml"));
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    // Five operators, of which three become rows: "Hidden" is not visible, and "Old" with version
    // 201 is left out where 200 is taken. "Soft" lies in a nested group and has to be found there
    // too.
    xml.write(
        "<filmtypes><operator name=\"Zero\" visible=\"1\"/>"
        "<operator name=\"--Separator--\" visible=\"1\"/>"
        "<operator name=\"Hidden\" visible=\"0\" denoisesharp=\"-0.4\"/>"
        "<operator name=\"Old\" visible=\"1\" version=\"201\"/>"
        "<g><operator name=\"Soft\" visible=\"1\" version=\"200\" denoisesharp=\"-0.4\" brightness=\"0.5\""
        " contrast=\"0.5\" saturation=\"0.5\" temperature=\"0.36\" whitepoint=\"1\""
        " pal_red=\"0.5\" pal_ora=\"0.5\" pal_yel=\"0.5\" pal_grn=\"0.5\" pal_cya=\"0.5\" pal_blu=\"0.5\""
        " pal_pur=\"0.5\" pal_mag=\"0.5\" grainsize=\"0.3\"/></g></filmtypes>");
    xml.close();
    CFilmTypeCatalogue& catalogue = m_host.m_dock.catalogue;
    catalogue.load(dir.filePath("f.xml"));
    ASSERT_EQ(catalogue.rows().size(), 3);
    EXPECT_TRUE(catalogue.rows()[1].bSeparator);
    // A separator fills a row but takes no index, so "Soft" is row 2 and film type 1, and the
    // count is 2.
    EXPECT_EQ(catalogue.rows()[2].iIndex, 1);
    EXPECT_EQ(catalogue.count(), 2);

    m_host.m_dock.filmType = 1;
    m_host.m_dock.intensity = 0.5f;
    m_host.m_dock.graining = 0.2f;
    // Grain fails on purpose, to see how a kernel without any title is named in the report.
    g_answers = {{MP_Kernel::AddGrain, MP_NOTAVAILABLE}};
    m_pp->Process(40, 30, false);
    // The attributes at 0.5, the temperature of 0.36 and the white point of 1 are neutral and add
    // no kernel; only the smoothing and the grain are left.
    EXPECT_EQ(names(), (std::vector<std::string>{MP_Kernel::DeNoiseAverage, MP_Kernel::AddGrain}));
    // A film type's kernel without a catalogue title is named by the kernel itself.
    ASSERT_EQ(m_host.reports.size(), 1u);
    EXPECT_EQ(m_host.reports[0].title, MP_Kernel::AddGrain);
    EXPECT_EQ(m_host.reports[0].code, MP_NOTAVAILABLE);
    ASSERT_EQ(g_runs.size(), 2u);
    // The film type's 0.4 times the dock's intensity 0.5. The negative sign in the file selects
    // smoothing; a positive value selects sharpening.
    EXPECT_FLOAT_EQ(runControls(g_runs[0])[MP_Controls::DeNoiseAverage::strength], 0.2f);
    EXPECT_EQ(runControls(g_runs[0]).at(MP_Controls::DeNoiseAverage::layer, 1), 100.0f);
    EXPECT_EQ(g_runs[0].stage, -1);
    // The grain size comes through as written in the file; the intensity of 0.5 does not scale it.
    EXPECT_FLOAT_EQ(runControls(g_runs[1])[MP_Controls::AddGrain::smoothing], 0.3f);

    g_runs.clear();
    m_host.m_dock.filmType = 0;
    // Full graining without a film type: the setting alone must not start the grain kernel.
    m_host.m_dock.graining = 1.0f;
    m_pp->Process(40, 30, false);
    EXPECT_TRUE(g_runs.empty());
}

TEST_F(Pipeline, ChannelDifferenceWithoutTheOriginalAndWorkingImageMemory)
{
    m_host.m_dock.channelMode = 6;
    // A copy of the 3600 values, because Process works on the image behind this pointer.
    const std::vector<std::uint16_t> before(postProcessingImage(), postProcessingImage() + 40 * 30 * 3);
    m_pp->Process(40, 30, false);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), postProcessingImage()));

    // Fitting: never enlarged, aspect kept.
    std::vector<std::uint16_t> big(size_t(400) * 300 * 3, 5);
    // The smaller factor decides: 200/400 = 0.5 against 200/300 = 0.67, so 400 x 300 becomes 200 x
    // 150.
    setPostProcessingImage(big.data(), 400, 300, 200, 200, true);
    int w = 0, h = 0;
    postProcessingSecondImageSize(w, h);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 150);
    // Here the height limits: 100/300 is smaller than 300/400, and the width becomes 400/3, cut to
    // 133.
    setPostProcessingImage(big.data(), 400, 300, 300, 100, true);
    postProcessingSecondImageSize(w, h);
    EXPECT_EQ(w, 133);
    EXPECT_EQ(h, 100);
    postProcessingImageSize(w, h);
    EXPECT_EQ(w, 40); // the first image is untouched

    // Out of memory: the message, no exit, and no computation on a missing image.
    SetPPWorkingImageAllocator([](std::size_t) -> void* { return nullptr; });
    setPostProcessingImage(big.data(), 400, 300, 0, 0, false);
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_EQ(m_host.messages[0], "Kritischer Fehler");
    EXPECT_EQ(postProcessingImage(), nullptr);
    // Without an operator no kernel would run anyway, and the empty list below would prove
    // nothing.
    addOperator(makeOperator(MP_Kernel::DeNoiseLumHD, {{0.5f}, {0.5f}}));
    g_runs.clear();
    m_pp->Process(400, 300, false);
    EXPECT_TRUE(g_runs.empty());
    freePostProcessingImages();
}

TEST_F(Pipeline, PresetWithLuminanceDenoiseLowersTheNoise)
{
    ASSERT_EQ(MP_registerKernelFamilies(MP_kernelDrivers()), 0);
    SetPPKernelExecutor(nullptr); // the real kernels
    const int w = 96, h = 96;
    m_picture = noisyPicture(w, h, 7);
    setPostProcessingImage(m_picture.data(), w, h, 0, 0, false);
    // The measuring rectangles are picked on the source, as opening a photograph does.
    MP_NoiseRects rects = NoiseGridkspread(w, h, postProcessingImage());
    // The same rectangles serve before and after the run, so a difference comes from the pixels
    // and not from another place of measuring.
    const float noiseBefore = MP_EstimateDeNoiseAll(w, h, postProcessingImage(), 1, rects);

    QTemporaryDir dir;
    QFile ini(dir.filePath("denoise.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The doubled backslashes give the single ones QSettings uses between group and key, and its
    // array entries count from 1. Parameter_2 names twelve values but lists no entry 1, which is
    // left to the loader's default.
    ini.write(
        "[General]\nDisplayName=Denoise\n[Operator_000000]\nKernel=MP_calcPixelDeNoiseLumHD\nbActive=true\n"
        "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=800\n"
        "Parameter_1\\eType=0\nParameter_1\\pfValues\\size=1\nParameter_1\\pfValues\\1\\uiValue=300\n"
        "Parameter_2\\eType=2\nParameter_2\\pfValues\\size=12\n"
        "Parameter_2\\pfValues\\2\\uiValue=1000\nParameter_2\\pfValues\\3\\uiValue=200\n"
        "Parameter_2\\pfValues\\4\\uiValue=1000\nParameter_2\\pfValues\\5\\uiValue=400\n"
        "Parameter_2\\pfValues\\6\\uiValue=1000\nParameter_2\\pfValues\\7\\uiValue=600\n"
        "Parameter_2\\pfValues\\8\\uiValue=1000\nParameter_2\\pfValues\\9\\uiValue=800\n"
        "Parameter_2\\pfValues\\10\\uiValue=1000\nParameter_2\\pfValues\\11\\uiValue=1000\n"
        "Parameter_2\\pfValues\\12\\uiValue=1000\n"
        "Parameter_3\\eType=5\nParameter_3\\pfValues\\size=2\nParameter_3\\pfValues\\2\\uiValue=100000\n"
        "Parameter_4\\eType=6\n");
    ini.close();
    m_pp->setFilePath(dir.filePath("denoise.ini"));
    ASSERT_TRUE(m_pp->loadPreset());
    ASSERT_EQ(m_pp->m_vecOperators.size(), 1);
    m_pp->Process(w, h, false);
    const float noiseAfter = MP_EstimateDeNoiseAll(w, h, postProcessingImage(), 1, rects);
    // A relative limit, at least a fifth less noise, since the exact figures depend on the
    // generated picture.
    EXPECT_LT(noiseAfter, noiseBefore * 0.8f) << noiseBefore << " -> " << noiseAfter;
    freePostProcessingImages();
}

// A full run measures its result's noise in the rectangles its own series picked, and
// the rectangle display shows those: pipelines of two series (the batch's beside the
// window's) each take their own, and no run writes into its series' rectangles.
TEST_F(Pipeline, ResultNoiseAndRectangleDisplayTakeTheRunsSeriesRectangles)
{
    // Registers itself as the model host while it lives. The destructor removes it again, also
    // when a failed ASSERT leaves the test early.
    class CFullSizeHost : public IModelHost
    {
    public:
        CFullSizeHost()
        {
            setPreviewMode(false); // the result noise is measured on full-size runs only
            SetModelHost(this);
        }
        ~CFullSizeHost() override { SetModelHost(nullptr); }
    } fullSize;
    // Flat grey on the left half, noise on the right.
    const int w = 120, h = 80;
    m_picture = noisyPicture(w, h, 9);
    // Overwrites the first w / 2 pixels of each row, three values each, and leaves the noise in
    // the other half.
    for (int y = 0; y < h; ++y)
        std::fill_n(m_picture.begin() + std::ptrdiff_t(y) * w * 3, (w / 2) * 3, std::uint16_t(30000));
    // One rectangle, not yet measured (-1), with its edges as fractions of the picture. At a width
    // of 120, 0.1 to 0.4 is columns 12 to 48 in the flat half, and 0.6 to 0.9 is 72 to 108 in the
    // noisy one.
    auto side = [](float x0, float x1)
    {
        MP_NoiseRects rects;
        rects.entries = {MP_NoiseRect{1, x0, x1, 0.2f, 0.8f, -1.0f}};
        rects.minCategory = 1;
        return rects;
    };
    CExposureSeries flatSide{CExposureSeries::SDetached{}};
    CExposureSeries noisySide{CExposureSeries::SDetached{}};
    flatSide.m_NoiseRects = side(0.1f, 0.4f);
    noisySide.m_NoiseRects = side(0.6f, 0.9f);
    // Measured on a copy, so that the series' own entry keeps its -1 and any change seen later
    // comes from a run.
    MP_NoiseRects expected = noisySide.m_NoiseRects;
    const float noisy = MP_EstimateDeNoiseAll(w, h, m_picture.data(), 1, expected);
    // If the noisy side measured 0 as well, the two series could not be told apart below.
    ASSERT_GT(noisy, 0.0f);

    // Puts the source picture in again for each run and resets the shown noise, so a run that
    // shows nothing gives -1 and not the value of the run before.
    auto run = [&](CExposureSeries* series)
    {
        m_pp->setExposureSeries(series);
        setPostProcessingImage(m_picture.data(), w, h, 0, 0, false);
        m_host.m_dock.resultNoise = -1.0f;
        m_pp->Process(w, h, false);
        return m_host.m_dock.resultNoise;
    };
    // The noisy series comes a second time to show that the flat one's rectangles do not stick to
    // the pipeline.
    for (CExposureSeries* series : {&noisySide, &flatSide, &noisySide})
    {
        // Exact equality is meant: the pipeline has no operators here, so it measures unchanged
        // pixels in the same rectangle.
        EXPECT_EQ(run(series), series == &noisySide ? noisy : 0.0f);
        EXPECT_EQ(series->m_NoiseRects.entries[0].noise, -1.0f);
    }

    // Shown: the flat side's rectangle keeps its colour, the rest (the noisy side's
    // rectangle too) turns grey.
    MP_UI_SetShowDeNoiseRectangles(1);
    // The rectangles are drawn into the working image, so they can still be examined after the
    // display is switched off again.
    run(&flatSide);
    MP_UI_SetShowDeNoiseRectangles(0);
    // Both samples lie in row 40: column 30 is a quarter of the width, inside the flat rectangle,
    // and column 90 is three quarters, inside the noisy one.
    const std::uint16_t* inFlat = postProcessingImage() + (std::ptrdiff_t(h / 2) * w + w / 4) * 3;
    const std::uint16_t* inNoisy = postProcessingImage() + (std::ptrdiff_t(h / 2) * w + 3 * w / 4) * 3;
    const std::uint16_t* source = m_picture.data() + (std::ptrdiff_t(h / 2) * w + 3 * w / 4) * 3;
    EXPECT_TRUE(inFlat[0] == 30000 && inFlat[1] == 30000 && inFlat[2] == 30000);
    EXPECT_TRUE(inNoisy[0] == inNoisy[1] && inNoisy[1] == inNoisy[2]);
    // Equal channels alone could be chance; the third one must also differ from the source.
    EXPECT_NE(inNoisy[2], source[2]);
    // The series are locals of this test while the pipeline belongs to the fixture and lives
    // longer, so it must not keep the pointer.
    m_pp->setExposureSeries(nullptr);
    freePostProcessingImages();
}

TEST_F(Pipeline, DetailOperatorsRunAtTheirCatalogueDefaults)
{
    expectCatalogueDefaultsRun({MP_Kernel::LocalContrast, MP_Kernel::MaskLocalContrast, MP_Kernel::manualbwpoint,
                                MP_Kernel::ManualRGBpoint, MP_Kernel::ImageSmooth, MP_Kernel::GaussSmooth,
                                MP_Kernel::GaussAura, MP_Kernel::ChromaticAberration, MP_Kernel::GradientHDSharpen,
                                MP_Kernel::GradientSoften, MP_Kernel::BalanceChroma});
    const int w = 48, h = 40;
    // An operator that asks for the local contrast before and the black and white point
    // after its own kernel runs all three.
    m_picture = noisyPicture(w, h, 4);
    setPostProcessingImage(m_picture.data(), w, h, 0, 0, false);
    m_pp = std::make_unique<CPostProcessing>();
    SOperator* sharpen = makeOperator(MP_Kernel::Sharpen, {{0.5f}, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}, {0, 100}, {}});
    // Both flags have to be set before addOperator, which stores a copy.
    sharpen->bCalcBW = true;
    sharpen->iprecalcSmooth = 1;
    addOperator(sharpen);
    // The helper above left the real kernels installed; the recording executor would return
    // success without stretching anything.
    m_pp->Process(w, h, false);
    EXPECT_EQ(m_pp->lastRunFailure().code, MP_SUCCESS);
    // The black and white point stretched the result over the whole range.
    const std::uint16_t* out = postProcessingImage();
    // Taken over all channels. The source's base values end near 43600, more than six deviations
    // of 2500 below 60000, so a maximum above that needs the stretch.
    const auto [lo, hi] = std::minmax_element(out, out + std::size_t(w) * h * 3);
    EXPECT_LT(*lo, 2000);
    EXPECT_GT(*hi, 60000);
    freePostProcessingImages();
}

// The kernels the pipeline itself adds: the tone mapping's 3-D passes, a film type's
// sharpening, glow and black and white point, an operator's local contrast before and black
// and white point after its kernel. Each runs, none answers "not available".
TEST_F(Pipeline, PassesOfThePipelineRunTheirDetailKernels)
{
    ASSERT_EQ(MP_registerKernelFamilies(MP_kernelDrivers()), 0);
    MP_InitLookupTables();
    SetPPKernelExecutor(&runAndNote);
    const int w = 40, h = 30;
    // Runs one pipeline on a fresh picture and returns the answers by kernel name. The callback
    // comes after the new pipeline is made, because addOperator appends to the current one.
    auto answers = [&](const std::function<void()>& setUp)
    {
        g_answered.clear();
        m_picture = noisyPicture(w, h, 5);
        setPostProcessingImage(m_picture.data(), w, h, 0, 0, false);
        m_pp = std::make_unique<CPostProcessing>();
        setUp();
        m_pp->Process(w, h, false);
        std::map<std::string, int> out;
        for (const auto& [name, code] : g_answered)
            out.emplace(name, code); // the first answer of each kernel
        return out;
    };

    MP_UI_SetTM3dMode(2);
    const auto toneMapping = answers(
        [&]
        {
            std::initializer_list<float> row = {0.5f};
            addOperator(makeOperator(MP_Kernel::TMfattal, {row, row, row, {0.4f}, row, row, row, {}, {}, {}, {}}));
        });
    // Reset before the checks, so that an ASSERT leaving the test cannot carry the 3-D mode into
    // later tests.
    MP_UI_SetTM3dMode(0);
    // Checked first, as at() throws for a kernel that never ran.
    ASSERT_TRUE(toneMapping.count(MP_Kernel::SubSharpen));
    EXPECT_EQ(toneMapping.at(MP_Kernel::SubSharpen), MP_SUCCESS);
    EXPECT_EQ(toneMapping.at(MP_Kernel::SubDeNoiseAverage), MP_SUCCESS);

    QTemporaryDir dir;
    QFile xml(dir.filePath("f.xml"));
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    // Three attributes differ from neutral in effect: the positive denoisesharp brings sharpening,
    // aura the glow, and the black and white points their own kernel.
    xml.write("<filmtypes><operator name=\"Zero\" visible=\"1\"/><operator name=\"Crisp\" visible=\"1\" version=\"200\" denoisesharp=\"0.4\""
              " brightness=\"0.5\" contrast=\"0.5\" saturation=\"0.5\" temperature=\"0.36\" aura=\"0.5\""
              " blackpoint=\"0.05\" whitepoint=\"0.95\" pal_red=\"0.5\" pal_ora=\"0.5\" pal_yel=\"0.5\""
              " pal_grn=\"0.5\" pal_cya=\"0.5\" pal_blu=\"0.5\" pal_pur=\"0.5\" pal_mag=\"0.5\"/></filmtypes>");
    xml.close();
    m_host.m_dock.catalogue.load(dir.filePath("f.xml"));
    m_host.m_dock.filmType = 1;
    const auto film = answers([] {});
    m_host.m_dock.filmType = 0;
    // The returned map is sorted by name and has lost the order, so the sequence is read from
    // g_answered, before the next run clears it.
    std::vector<std::string> filmKernels;
    for (const auto& [name, code] : g_answered)
        filmKernels.push_back(name);
    EXPECT_EQ(filmKernels, (std::vector<std::string>{MP_Kernel::Sharpen, MP_Kernel::GaussAura, MP_Kernel::manualbwpoint}));

    const auto around = answers(
        [&]
        {
            SOperator* op = makeOperator(MP_Kernel::BalanceChroma,
                                         {{0.5f}, {0.49f}, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}, {0, 100}, {}});
            op->bCalcBW = true;
            op->iprecalcSmooth = 1;
            addOperator(op);
        });
    for (const auto* seen : {&film, &around})
        for (const auto& [name, code] : *seen)
            EXPECT_EQ(code, MP_SUCCESS) << name;
    // The operator's flag runs bwpoint, whereas the film type above, which gives both points as
    // numbers, runs manualbwpoint.
    for (const char* kernel : {MP_Kernel::LocalContrast, MP_Kernel::BalanceChroma, MP_Kernel::bwpoint})
        EXPECT_TRUE(around.count(kernel)) << kernel;
    freePostProcessingImages();
}

// The tone, light and colour operators of the catalogue, each alone in a preset at its
// catalogue defaults, run through the pipeline without a failure.
TEST_F(Pipeline, ToneOperatorsRunAtTheirCatalogueDefaults)
{
    expectCatalogueDefaultsRun(
        {MP_Kernel::GradationLagrange, MP_Kernel::LogGradationLagrange, MP_Kernel::AdjustLuminance,
         MP_Kernel::ColorGradation, MP_Kernel::LogColorGradation, MP_Kernel::BasicTools, MP_Kernel::HighlightRecover,
         MP_Kernel::ColorIntensity, MP_Kernel::ColorVibrance, MP_Kernel::ColorFilter, MP_Kernel::LightShadow,
         MP_Kernel::ColorLightShadow, MP_Kernel::ExposureValue, MP_Kernel::BalanceShadowLight,
         MP_Kernel::BalanceRGBShadowLight, MP_Kernel::percentbwpoint, MP_Kernel::Whitebalance, MP_Kernel::RGBTransform,
         MP_Kernel::WeighedBW, MP_Kernel::AutoRGBTransform, MP_Kernel::BWcorrection, MP_Kernel::ToneCalibrate,
         MP_Kernel::HistogramEqualize});
    freePostProcessingImages();
}

// Fattal tone mapping at the catalogue's defaults runs through the tone-mapping pass alone, with
// the multiple mode's extra passes and with the 3-D mode's sharpening and smoothing steps.
TEST_F(Pipeline, ToneMappingRunsAtTheCatalogueDefaultsInEveryMode)
{
    for (const auto& [multiple, d3] : {std::pair{0, 0}, {2, 0}, {0, 2}, {1, 1}})
    {
        SCOPED_TRACE(testing::Message() << "multiple " << multiple << " 3-D " << d3);
        MP_UI_SetTonemappingMultipleMode(multiple);
        MP_UI_SetTM3dMode(d3);
        expectCatalogueDefaultsRun({MP_Kernel::TMfattal});
        // The helper leaves its source in m_picture and its result in the working image, so the
        // two can still be compared here.
        EXPECT_NE(std::vector<std::uint16_t>(postProcessingImage(), postProcessingImage() + m_picture.size()),
                  m_picture);
    }
    MP_UI_SetTonemappingMultipleMode(0);
    // TearDown resets the multiple mode but not this one.
    MP_UI_SetTM3dMode(0);
    freePostProcessingImages();
}

// A film type with a gradation, brightness and contrast and a saturation runs the gradation
// curve, brightness-contrast-gamma and colour intensity kernels, and each computes.
TEST_F(Pipeline, FilmTypeRunsItsToneKernels)
{
    // Gradation, brightness with contrast, and saturation each call for one of the three kernels;
    // the temperature of 0.36 and the palette at 0.5 are neutral.
    expectFilmTypeRuns("<filmtypes><operator name=\"Zero\" visible=\"1\"/><operator name=\"Warm\" visible=\"1\" version=\"200\""
              " gradation=\"0.05\" brightness=\"0.6\" contrast=\"0.6\" saturation=\"0.7\" temperature=\"0.36\" pal_red=\"0.5\" pal_ora=\"0.5\" pal_yel=\"0.5\""
              " pal_grn=\"0.5\" pal_cya=\"0.5\" pal_blu=\"0.5\" pal_pur=\"0.5\" pal_mag=\"0.5\"/></filmtypes>",
                       {MP_Kernel::GradationLagrange, MP_Kernel::BasicTools, MP_Kernel::ColorIntensity});
}

// The colour operators of the catalogue, each alone in a preset at its catalogue defaults,
// run through the pipeline without a failure.
TEST_F(Pipeline, ColourOperatorsRunAtTheirCatalogueDefaults)
{
    expectCatalogueDefaultsRun({MP_Kernel::HSL, MP_Kernel::AdjustHSL, MP_Kernel::HueShift, MP_Kernel::HueExpose,
                                MP_Kernel::SoftContrast, MP_Kernel::LuminanceContrast, MP_Kernel::SoftDetail,
                                MP_Kernel::GammaColor, MP_Kernel::SigmoidColor, MP_Kernel::ColorPalette,
                                MP_Kernel::ColorBalance, MP_Kernel::ColorExchange, MP_Kernel::ChromaticZoom,
                                MP_Kernel::ColorTemperature, MP_Kernel::ReduceFog, MP_Kernel::FlattenLuminance});
    freePostProcessingImages();
}

// A film type with infrared, a palette, colourising and a temperature runs the hue exposure,
// the palette, the colour mix and the temperature, and each computes.
TEST_F(Pipeline, FilmTypeRunsItsColourKernels)
{
    // Here the temperature is away from its neutral 0.36 and three palette colours are away from
    // 0.5, so both kernels have work; infrared brings the hue exposure and the colorize values the
    // mix.
    expectFilmTypeRuns("<filmtypes><operator name=\"Zero\" visible=\"1\"/><operator name=\"Infra\" visible=\"1\" version=\"200\""
              " temperature=\"0.7\" pal_red=\"0.8\" pal_ora=\"0.5\" pal_yel=\"0.5\" pal_grn=\"0.3\" pal_cya=\"0.5\""
              " pal_blu=\"0.6\" pal_pur=\"0.5\" pal_mag=\"0.5\" infrared=\"0.6\" colorize_i=\"0.4\""
              " colorize_r=\"0.9\" colorize_g=\"0.7\" colorize_b=\"0.4\"/></filmtypes>",
                       {MP_Kernel::HueExpose, MP_Kernel::ColorPalette, MP_Kernel::ColorMix, MP_Kernel::ColorTemperature});
}

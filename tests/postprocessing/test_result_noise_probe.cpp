// Measuring presets on cut-outs around the noise rectangles: the plan of the cut-outs,
// and the automatic denoise's search measured that way against the search that computes
// every step in full, with the shipped presets on photographs of full size.
#include "ControlTestSupport.h"
#include "DockTestSupport.h"
#include "GaussianNoise.h"

#include "postprocessing/NoiseIsoProfiles.h"
#include "postprocessing/PostProcessingHost.h"
#include "postprocessing/PresetFiles.h"
#include "postprocessing/ResultNoiseProbe.h"

#include "model/ExposureSeries.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Settings.h"
#include "engine/denoise/MP_NoiseEstimation.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <tuple>

TEST(CutOutPlan, CoresCoverTheBoxesOnceAndCropsCarryTheMargin)
{
    constexpr int W = 400, H = 300;
    auto grid = []
    {
        std::vector<MP_PixelBox> boxes;
        for (int y = 0; y < H; y += 20)
            for (int x = 0; x < W; x += 20)
                boxes.push_back({x, y, x + 20, y + 20});
        return boxes;
    };
    struct SCase
    {
        const char* name;
        std::vector<MP_PixelBox> boxes;
        int margin;
        int cutOuts; // expected count, -1: any
    };
    const SCase cases[] = {
        {"none", {}, 10, 0},
        {"one inside", {{100, 100, 140, 130}}, 10, 1},
        {"one past the border", {{-5, -5, 30, 20}, {390, 290, 420, 330}}, 8, 2},
        {"close ones join", {{100, 100, 140, 130}, {150, 100, 190, 130}}, 10, 1},
        {"far ones stay apart", {{10, 100, 40, 130}, {300, 100, 340, 130}}, 10, 2},
        {"overlapping", {{10, 10, 100, 100}, {50, 50, 150, 150}, {60, 60, 70, 70}}, 3, -1},
        {"everything", grid(), 12, 1},
        {"no margin", {{0, 0, 10, 10}, {200, 200, 210, 290}}, 0, 2},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<SPPCutOut> plan = PPPlanCutOuts(W, H, c.boxes, c.margin);
        if (c.cutOuts >= 0)
        {
            EXPECT_EQ(int(plan.size()), c.cutOuts);
        }
        std::vector<int> cores(size_t(W) * H, 0);
        for (const SPPCutOut& k : plan)
        {
            const MP_PixelBox& a = k.core;
            const MP_PixelBox& b = k.crop;
            ASSERT_TRUE(a.x0 < a.x1 && a.y0 < a.y1);
            EXPECT_EQ(b.x0, std::max(a.x0 - c.margin, 0));
            EXPECT_EQ(b.y0, std::max(a.y0 - c.margin, 0));
            EXPECT_EQ(b.x1, std::min(a.x1 + c.margin, W));
            EXPECT_EQ(b.y1, std::min(a.y1 + c.margin, H));
            for (int y = a.y0; y < a.y1; ++y)
                for (int x = a.x0; x < a.x1; ++x)
                    ++cores[size_t(y) * W + x];
        }
        EXPECT_LE(*std::max_element(cores.begin(), cores.end()), 1) << "cores overlap";
        for (const MP_PixelBox& box : c.boxes)
            for (int y = std::max(box.y0, 0); y < std::min(box.y1, H); ++y)
                for (int x = std::max(box.x0, 0); x < std::min(box.x1, W); ++x)
                    ASSERT_EQ(cores[size_t(y) * W + x], 1) << x << "," << y;
        if (std::string(c.name) == "everything")
        {
            const MP_PixelBox whole{0, 0, W, H};
            EXPECT_EQ(std::memcmp(&plan[0].crop, &whole, sizeof whole), 0);
        }
    }
}

namespace
{
// Photographs of 1100 x 1060 pixels (large enough for the measure's third-size copy)
// with noise of sigma in every channel.
enum class EPhoto
{
    Night,      // black, with a lit window in the middle: few rectangles
    ClippedSky, // the upper part burnt out: the lower part measured
    Plain,      // a ramp everywhere: rectangles nearly everywhere
};

std::vector<std::uint16_t> photograph(EPhoto kind, int w, int h, float sigma)
{
    const float stddev = sigma * 65535.0f;
    std::vector<std::uint16_t> photo(size_t(w) * h * 3);
    const std::vector<float>& noise = test_support::StandardNormalSamples(5, photo.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            float base = 0.2f + 0.4f * float(x) / float(w) + 0.1f * std::sin(9.0f * float(y) / float(h));
            if (kind == EPhoto::Night &&
                (x < 3 * w / 10 || x >= 7 * w / 10 || y < 3 * h / 10 || y >= 7 * h / 10))
                base = -1.0f;
            if (kind == EPhoto::ClippedSky && y < 45 * h / 100) base = 2.0f;
            for (int c = 0; c < 3; ++c)
            {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                photo[i] = std::uint16_t(std::clamp((base + 0.05f * float(c)) * 65535.0f + noise[i] * stddev, 0.0f, 65535.0f));
            }
        }
    return photo;
}

// A photograph as the series opens it: its noise rectangles, measured, and the source noise.
// Drawing the noise takes most of a search's set-up, and the same few photographs open again
// and again, so each one is made once.
struct SOpenedPhoto
{
    std::vector<std::uint16_t> photo;
    MP_NoiseRects rects;
    float source = 0.0f;
};

const SOpenedPhoto& openedPhoto(EPhoto kind, int w, int h, float sigma)
{
    static std::map<std::tuple<EPhoto, int, int, float>, SOpenedPhoto> opened;
    auto [it, isNew] = opened.try_emplace({kind, w, h, sigma});
    SOpenedPhoto& o = it->second;
    if (isNew)
    {
        o.photo = photograph(kind, w, h, sigma);
        o.rects = NoiseGridkspread(w, h, o.photo.data());
        o.source = MP_EstimateDeNoiseAll(w, h, o.photo.data(), 1, o.rects);
    }
    return o;
}

// The presets dock with the shipped "Prozentual ISO n" presets, and the main window's
// rule for a chosen tile: its preset is computed unless realtime mode finds it current.
class CSearchHost : public CDockTestHost
{
public:
    // The tiles and their presets (loaded through the dock's catalogue).
    void load()
    {
        std::vector<int> steps;
        for (int row = 0; row < NOISE_ISO_STEP_COUNT; ++row)
        {
            steps.push_back(NoiseIsoStep(row));
            auto pp = std::make_unique<CPostProcessing>();
            pp->setFilePath(PresetsHost().systemSettingsFolder() +
                            QString::asprintf("nivorelpp_v2_percent_iso%07d.ini", NoiseIsoStep(row)));
            loaded = pp->loadPreset() && loaded;
            presets.push_back(std::move(pp));
        }
        addIsoTiles(QStringLiteral("Prozentual"), steps);
    }

    CSearchHost()
    {
        onSelect = [this](int tile)
        {
            CPostProcessing* pp = presets[size_t(tile)].get();
            if (pp != current || pp->m_bForceUpdate)
            {
                pp->setExposureSeries(&series);
                setPostProcessingImage(photo.data(), width, height, width, height, false);
                pp->Process(width, height, false);
                ++fullRuns;
                computed[NoiseIsoStep(tile)] = g_pPostProcessingDock->resultNoise();
            }
            pp->m_bForceUpdate = false;
            current = pp;
        };
    }

    bool beginPresetProbes() override
    {
        ++searches;
        if (!probing) return false;
        session = std::make_unique<CPresetProbeSession>(current, true, maxShare);
        return true;
    }
    int probePreset(int tile, float* noise) override
    {
        const int result =
            session->probe(presets[size_t(tile)].get(), photo.data(), width, height, &series, noise);
        if (result > 0) probed[NoiseIsoStep(tile)] = std::min(*noise, g_pPostProcessingDock->sourceNoise());
        return result;
    }
    void endPresetProbes() override { session.reset(); }
    void forcePresetComputation(int tile) override { presets[size_t(tile)]->m_bForceUpdate = true; }
    // While `holding`, work waits as it would for a tile preview under way.
    void afterPresetPreviews(std::function<void()> work) override
    {
        if (holding)
            held.push_back(std::move(work));
        else
            work();
    }
    void releaseHeld()
    {
        holding = false;
        std::vector<std::function<void()>> work;
        work.swap(held);
        for (auto& w : work)
            w();
    }
    bool holding = false;
    std::vector<std::function<void()>> held;

    bool loaded = true;
    std::vector<std::unique_ptr<CPostProcessing>> presets;
    const CPostProcessing* current = nullptr;
    std::vector<std::uint16_t> photo;
    int width = 0, height = 0;
    CExposureSeries series;
    bool probing = false;
    double maxShare = 1.0;
    std::unique_ptr<CPresetProbeSession> session;
    int searches = 0;
    int fullRuns = 0;
    std::map<int, float> computed; // step -> result noise of its full run
    std::map<int, float> probed;   // step -> result noise measured on cut-outs
};

struct SOutcome
{
    float chosenIso = 0.0f;
    float resultNoise = 0.0f;
    int highlighted = -1;
    std::map<int, float> visited;
    std::vector<std::uint16_t> image;
    int fullRuns = 0;
    std::vector<SAutoDenoiseStep> steps; // in the search's order
};
} // namespace

class SearchOnCutOuts : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetTimingOutput(0);
        m_host.options["automatics/m_pAutoInfoBoxCheckBox"] = false;
        m_host.load();
        ASSERT_TRUE(m_host.loaded);
    }
    void TearDown() override
    {
        MP_UI_SetTimingOutput(1);
        freePostProcessingImages();
    }

    // Opens the photograph as the series does and runs the automatic denoise for the
    // level button, computing every step or measuring them on cut-outs.
    SOutcome search(EPhoto kind, float sigma, int level, bool probing)
    {
        open(kind, sigma, level, probing);
        m_dock->clickDeNoiseAutoButton();
        return outcome(probing);
    }

    // The outcome of a search on the fixture's own presets, as the first case found it: the
    // cases that start from a search the first one made compare with its outcome instead of
    // searching again.
    SOutcome searchedBefore(EPhoto kind, float sigma, int level, bool probing)
    {
        const auto found = searched().find({kind, sigma, level, probing});
        if (found != searched().end()) return found->second;
        return remember(kind, sigma, level, probing, search(kind, sigma, level, probing));
    }
    static SOutcome remember(EPhoto kind, float sigma, int level, bool probing, const SOutcome& outcome)
    {
        return searched()[{kind, sigma, level, probing}] = outcome;
    }
    static std::map<std::tuple<EPhoto, float, int, bool>, SOutcome>& searched()
    {
        static std::map<std::tuple<EPhoto, float, int, bool>, SOutcome> outcomes;
        return outcomes;
    }

    void open(EPhoto kind, float sigma, int level, bool probing)
    {
        constexpr int w = 1100, h = 1060;
        const SOpenedPhoto& opened = openedPhoto(kind, w, h, sigma);
        m_host.photo = opened.photo;
        m_host.width = m_host.series.m_iWidth = w;
        m_host.height = m_host.series.m_iHeight = h;
        m_host.series.m_NoiseRects = opened.rects;
        m_dock->m_fSourceNoise = opened.source;
        m_dock->m_fDeNoiseBeforeIso = float(NoiseIsoStep(NoiseIsoRow(opened.source)));
        m_dock->m_fResultNoise = 0.0f;
        m_dock->m_bAutoDenoisePending = true;
        m_dock->deNoiseAutoLevelButton(level)->setChecked(true);
        for (int other = 0; other < 5; ++other)
            if (other != level) m_dock->deNoiseAutoLevelButton(other)->setChecked(false);
        m_host.current = nullptr; // a newly opened image has no result yet
        m_host.highlighted = -1;
        m_host.probing = probing;
        m_host.fullRuns = 0;
        m_host.computed.clear();
        m_host.probed.clear();
    }

    SOutcome outcome(bool probing)
    {
        SOutcome out;
        out.chosenIso = m_dock->m_fDeNoiseBeforeIso;
        out.resultNoise = m_dock->m_fResultNoise;
        out.highlighted = m_host.highlighted;
        out.visited = probing && !m_host.probed.empty() ? m_host.probed : m_host.computed;
        int pw = 0, ph = 0;
        postProcessingImageSize(pw, ph);
        out.image.assign(postProcessingImage(), postProcessingImage() + size_t(pw) * ph * 3);
        out.fullRuns = m_host.fullRuns;
        out.steps = m_dock->m_vecAutoDenoiseSteps;
        EXPECT_FALSE(m_dock->m_bAutoDenoisePending);
        EXPECT_EQ(MP_UI_GetDeNoiseAutoMode(), 0);
        return out;
    }

    CSearchHost m_host;
    CModelDockHost m_model;
    CPipelineHost m_pipeline;
    SDockUnderTest m_dock;
};

TEST_F(SearchOnCutOuts, ChoosesMeasuresAndShowsExactlyAsTheFullSearch)
{
    struct SCase
    {
        const char* name;
        EPhoto kind;
        float sigma;
        int level;
    };
    // Searches that go up, down, and one that turns back.
    for (const SCase c :
         {SCase{"night, level 4", EPhoto::Night, 0.02f, 4}, SCase{"night, level 0", EPhoto::Night, 0.01f, 0},
          SCase{"clipped sky, level 4", EPhoto::ClippedSky, 0.02f, 4},
          SCase{"plain, level 2", EPhoto::Plain, 0.08f, 2}})
    {
        SCOPED_TRACE(c.name);
        const SOutcome full = search(c.kind, c.sigma, c.level, false);
        const SOutcome cut = search(c.kind, c.sigma, c.level, true);
        ASSERT_FALSE(m_host.probed.empty()) << "the search did not measure on cut-outs";
        ASSERT_GE(full.visited.size(), 2u);
        EXPECT_EQ(cut.chosenIso, full.chosenIso);
        EXPECT_EQ(cut.visited, full.visited); // every visited step's noise, bit for bit
        EXPECT_EQ(cut.steps, full.steps);
        EXPECT_EQ(cut.steps.size(), full.visited.size());
        EXPECT_EQ(cut.resultNoise, full.resultNoise);
        EXPECT_EQ(cut.highlighted, full.highlighted);
        EXPECT_TRUE(cut.image == full.image) << "the shown results differ";
        EXPECT_EQ(cut.fullRuns, 1);
        remember(c.kind, c.sigma, c.level, false, full);
        remember(c.kind, c.sigma, c.level, true, cut);
    }
}

TEST_F(SearchOnCutOuts, FallsBackToFullRunsWhereCutOutsDoNotServe)
{
    // A plain photograph is measured nearly everywhere: cut-outs are not worth it.
    m_host.maxShare = 0.6;
    const SOutcome full = search(EPhoto::Plain, 0.03f, 2, false);
    const SOutcome fallback = search(EPhoto::Plain, 0.03f, 2, true);
    EXPECT_TRUE(m_host.probed.empty());
    EXPECT_EQ(fallback.chosenIso, full.chosenIso);
    EXPECT_EQ(fallback.visited, full.visited);
    EXPECT_EQ(fallback.fullRuns, full.fullRuns);
    EXPECT_EQ(m_host.searches, 2);
    EXPECT_TRUE(fallback.image == full.image);

    // A step without a bounded reach anywhere in the series: every step computed in full.
    m_host.maxShare = 1.0;
    const SOperator whole = control_testing::averageDenoiseOperator(0.5f);
    for (auto& pp : m_host.presets)
        pp->m_vecOperators.prepend(whole);
    const SOutcome averaged = search(EPhoto::Night, 0.02f, 4, true);
    EXPECT_TRUE(m_host.probed.empty());
    EXPECT_GE(averaged.fullRuns, 2);
    EXPECT_GE(averaged.fullRuns, int(averaged.visited.size()));
}

TEST_F(SearchOnCutOuts, ASearchAskedForDuringATilePreviewWaitsForItAndAClosedImageEndsIt)
{
    const SOutcome direct = searchedBefore(EPhoto::Night, 0.02f, 4, true);
    ASSERT_GE(direct.steps.size(), 2u);

    // Asked for while a tile preview runs: nothing is selected or measured until it
    // returns, then the search runs as it would have at once.
    m_host.holding = true;
    open(EPhoto::Night, 0.02f, 4, true);
    m_dock->clickDeNoiseAutoButton();
    EXPECT_EQ(m_host.held.size(), 1u);
    EXPECT_EQ(m_host.fullRuns, 0);
    EXPECT_TRUE(m_host.probed.empty());
    EXPECT_TRUE(m_dock->m_bAutoDenoisePending);
    m_host.releaseHeld();
    const SOutcome waited = outcome(true);
    EXPECT_EQ(waited.steps, direct.steps);
    EXPECT_EQ(waited.chosenIso, direct.chosenIso);
    EXPECT_EQ(waited.highlighted, direct.highlighted);
    EXPECT_TRUE(waited.image == direct.image);

    // The image closed while the search waits: it does not run, and the next image is
    // still searched.
    for (const bool probing : {true, false})
    {
        SCOPED_TRACE(probing ? "cut-outs" : "full runs");
        m_host.holding = true;
        open(EPhoto::Night, 0.02f, 4, probing);
        const float iso = m_dock->m_fDeNoiseBeforeIso;
        m_dock->clickDeNoiseAutoButton();
        m_dock->resetDeNoiseAnalysis();
        m_host.releaseHeld();
        EXPECT_EQ(m_host.fullRuns, 0);
        EXPECT_TRUE(m_host.probed.empty());
        EXPECT_EQ(m_host.highlighted, -1);
        EXPECT_TRUE(m_dock->m_bAutoDenoisePending);
        EXPECT_EQ(m_dock->m_fDeNoiseBeforeIso, iso);
    }
}

TEST_F(SearchOnCutOuts, AClickDuringTheSearchRunsAfterItNotInsideIt)
{
    const SOutcome direct = searchedBefore(EPhoto::Night, 0.02f, 4, false);
    ASSERT_GE(direct.steps.size(), 2u);

    // A step's progress lets a click on the optimal-preset button through.
    int depth = 0, deepest = 0, clicks = 0;
    const std::function<void(int)> select = m_host.onSelect;
    m_host.onSelect = [&](int tile)
    {
        deepest = std::max(deepest, ++depth);
        if (clicks++ == 0) m_dock->clickDeNoiseAutoButton();
        select(tile);
        --depth;
    };
    open(EPhoto::Night, 0.02f, 4, false);
    m_dock->clickDeNoiseAutoButton();
    m_host.onSelect = select;
    EXPECT_EQ(deepest, 1) << "a search ran inside another";
    const SOutcome clicked = outcome(false);
    EXPECT_EQ(clicked.steps, direct.steps);
    EXPECT_EQ(clicked.chosenIso, direct.chosenIso);
    EXPECT_EQ(clicked.highlighted, direct.highlighted);
    EXPECT_TRUE(clicked.image == direct.image);
    // The click after the search re-selects the chosen preset: nothing computed again.
    EXPECT_EQ(clicked.fullRuns, direct.fullRuns);
}

// The main road through the main window: open a noisy photograph, let the automatic
// denoise choose its "ISO n" preset, save the result as a 16-bit TIFF and a JPEG and read
// both back; a failed save and a broken file leave the open picture as it was.

#include "../project/ProjectTestSupport.h"
#include "AppTestSupport.h"
#include "PictureTestSupport.h"
#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/MainWindowSeams.h"
#include "display/HDRImagePreview.h"
#include "display/PreviewLabel.h"
#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_LargeBlocks.h"
#include "engine/MP_Settings.h"
#include "engine/OpenCLManager.h"
#include "engine/denoise/MP_NoiseEstimation.h"
#include "model/ExposureSeries.h"
#include "model/ImageDecoding.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingHost.h"
#include "postprocessing/ResultNoiseProbe.h"
#include "project/OpenSaveHost.h"
#include "project/ResultSaving.h"

#include <FreeImage.h>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "fuzz/HostileImages.h"

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <vector>

namespace
{
constexpr int kRoadWidth = 600;
constexpr int kRoadHeight = 400;

void writeNoisyPicture(const QString& path)
{
    PictureTest::WriteNoisyPicture(path, kRoadWidth, kRoadHeight);
}

// At night: black but for a lit, noisy window in the middle.
void writeNightPicture(const QString& path, int width, int height)
{
    PictureTest::WritePicture(path, width, height, 1300.0, 5,
                              [=](int x, int y)
                              {
                                  const bool lit = x >= 3 * width / 10 && x < 7 * width / 10 &&
                                                   y >= 3 * height / 10 && y < 7 * height / 10;
                                  return lit ? 15000.0 + 25000.0 * x / width : -100000.0;
                              });
}

// Kernel runs through the manager, counted by kernel and by whether they covered the
// whole working image or a cut-out of it; tile previews are left out.
struct SKernelCounts
{
    int fullWidth = 0;
    QSize tilePreview; // a tile's preview picture: its runs fit in it
    std::map<std::string, int> whole, cutOut;
    std::string colourRuns; // the colour denoise's runs in order: 'W' whole, 'C' cut-out
    // The preview's picture when each whole-image colour denoise starts (its cache key).
    const QLabel* preview = nullptr;
    std::vector<qint64> shownAtWholeRuns;
};
SKernelCounts g_kernelCounts;

int countingExecutor(const char* name, int width, int height, std::uint16_t* source,
                     std::uint16_t* destination, MP_Params* params, int progressStage, float progressStart,
                     float progressSpan, bool upload, bool readBack, const SKernelRunOptions& run)
{
    // Tile previews run on thumbnails fitted into a tile (a loaded picture has at least
    // 500 pixels a side); the cut-outs around the lit middle are larger.
    const bool whole = width == g_kernelCounts.fullWidth;
    const bool tilePreview =
        width <= g_kernelCounts.tilePreview.width() && height <= g_kernelCounts.tilePreview.height();
    const bool cutOut = !whole && !tilePreview;
    if (whole) ++g_kernelCounts.whole[name];
    if (cutOut) ++g_kernelCounts.cutOut[name];
    if (std::string(name) == MP_Kernel::DeNoiseColor && (whole || cutOut))
    {
        g_kernelCounts.colourRuns += whole ? 'W' : 'C';
        if (whole && g_kernelCounts.preview != nullptr)
            g_kernelCounts.shownAtWholeRuns.push_back(g_kernelCounts.preview->pixmap().cacheKey());
    }
    return OpenCLManager::getInstance()->executeKernel(name, width, height, source, destination, 6, 6, params,
                                                       progressStage, progressStart, progressSpan, upload,
                                                       readBack, run);
}

struct SPicture
{
    int width = 0;
    int height = 0;
    std::vector<std::uint16_t> rgb; // RGB48, top row first
};

// Reads a saved file back as RGB48, independently of the program's loader.
SPicture readBack(const QString& path)
{
    SPicture picture;
    const QByteArray name = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
    if (format == FIF_UNKNOWN) return picture;
    FIBITMAP* loaded = FreeImage_Load(format, name.constData(), 0);
    if (loaded == nullptr) return picture;
    FIBITMAP* rgb16 = FreeImage_ConvertToRGB16(loaded);
    FreeImage_Unload(loaded);
    if (rgb16 == nullptr) return picture;
    picture.width = int(FreeImage_GetWidth(rgb16));
    picture.height = int(FreeImage_GetHeight(rgb16));
    picture.rgb.resize(size_t(picture.width) * picture.height * 3);
    for (int y = 0; y < picture.height; ++y)
    {
        const auto* line =
            reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb16, picture.height - 1 - y));
        for (int x = 0; x < picture.width; ++x)
        {
            std::uint16_t* out = &picture.rgb[(size_t(y) * picture.width + x) * 3];
            out[0] = line[x].red;
            out[1] = line[x].green;
            out[2] = line[x].blue;
        }
    }
    FreeImage_Unload(rgb16);
    return picture;
}

float noiseOf(const SPicture& picture)
{
    return MP_EstimateDeNoise(picture.width, picture.height, picture.rgb.data(), 1);
}

using PictureTest::CProgramTranslations;

// The program's start state for the main road: no file command hooks, full-size
// results computed at once.
void startFullSizeRealtime()
{
    FileCommandHooks() = SFileCommandHooks();
    CRuntimeSettings::instance()->bPreviewMode = false;
    CRuntimeSettings::instance()->bRealtimeMode = true;
}

bool hasMessageContaining(CProgressRecorder& progress, const QString& text, int type)
{
    for (const SMessage& m : progress.messages())
        if (m.type == type && m.text.contains(text)) return true;
    return false;
}

// What opening a picture brought: the way its automatic search went (the colour
// denoise's runs, the preview's picture at each whole run), the steps it measured, its
// choice, the result and the picture shown at the end.
struct SMainRoadSearch
{
    std::string colourRuns;
    std::vector<qint64> shownAtWholeRuns;
    std::vector<SAutoDenoiseStep> steps;
    float chosenIso = 0.0f;
    QString chosenTitle;
    float resultNoise = 0.0f;
    std::vector<std::uint16_t> result;
    qint64 shownKey = 0;
    QImage shown;
};

// Opens the picture anew in the window and lets the automatic denoise search for the
// target of level button `level`; cut-outs covering up to `cutOutShare` of it are
// measured instead of whole runs (0: every step of the search runs on the whole picture).
SMainRoadSearch openAndSearchMainRoad(HDRMainWindow& window, const QString& path, int level,
                                      double cutOutShare)
{
    SMainRoadSearch out;
    auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget);
    if (dock == nullptr || window.m_pImagePreview == nullptr || g_pPresetsDock == nullptr ||
        g_pPresetsDock->presetCount() == 0)
        return out;
    MP_UI_SetProjectChanged(0); // the last result is not kept: no save question
    window.resetProject();
    // Closing a picture puts the level buttons back to their start state: the level is
    // chosen for this picture.
    for (int button = 0; button < 5; ++button)
        dock->deNoiseAutoLevelButton(button)->setChecked(button == level);
    const double savedShare = PPCutOutSearchShare();
    PPCutOutSearchShare() = cutOutShare;
    g_kernelCounts = SKernelCounts{};
    g_kernelCounts.tilePreview = g_pPresetsDock->presetBox(0)->previewLabel()->size();
    g_kernelCounts.preview = window.m_pImagePreview->m_pPreviewLabel;
    SetPPKernelExecutor(
        [](const char* name, int width, int height, std::uint16_t* source, std::uint16_t* destination,
           MP_Params* params, int progressStage, float progressStart, float progressSpan, bool upload,
           bool readBack, const SKernelRunOptions& run)
        {
            // The series' width is known once the picture is open, before any run.
            if (g_kernelCounts.fullWidth == 0 && g_pExposureSeries != nullptr)
                g_kernelCounts.fullWidth = g_pExposureSeries->m_iWidth;
            return countingExecutor(name, width, height, source, destination, params, progressStage,
                                    progressStart, progressSpan, upload, readBack, run);
        });
    window.receiveMessage(path);
    SetPPKernelExecutor(nullptr);
    g_kernelCounts.preview = nullptr;
    PPCutOutSearchShare() = savedShare;
    out.colourRuns = g_kernelCounts.colourRuns;
    out.shownAtWholeRuns = g_kernelCounts.shownAtWholeRuns;
    out.steps = dock->m_vecAutoDenoiseSteps;
    out.chosenIso = dock->m_fDeNoiseBeforeIso;
    if (HDRPresetGroupBox* chosen = g_pPresetsDock->activePresetBox()) out.chosenTitle = chosen->title();
    out.resultNoise = dock->resultNoise();
    int pw = 0, ph = 0;
    if (const std::uint16_t* result = window.getPostProcessingImage(&pw, &ph))
        out.result.assign(result, result + size_t(pw) * ph * 3);
    out.shownKey = window.m_pImagePreview->m_pPreviewLabel->pixmap().cacheKey();
    out.shown = window.m_pImagePreview->m_pPreviewLabel->pixmap().toImage();
    return out;
}

// A main window in the program's start state for the main road, its automatic denoise
// ending without its closing message, and a folder for the pictures it opens.
struct SMainRoadSearchWindow
{
    QTemporaryDir dir;
    const CProgramTranslations translations;
    struct SStartState
    {
        SStartState() { startFullSizeRealtime(); }
    } startState;
    CProgressRecorder progress;
    HDRMainWindow window{0, QString(), QString()};
    HDRPostProcessingDockWidget* dock = nullptr;

    SMainRoadSearchWindow()
    {
        if (g_pOptionsWindow == nullptr || window.m_pImagePreview == nullptr) return;
        QCheckBox* infoBox =
            g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"));
        if (infoBox == nullptr) return;
        infoBox->setChecked(false);
        dock = qobject_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget);
    }
    ~SMainRoadSearchWindow()
    {
        MP_UI_SetProjectChanged(0); // the work is not kept: no save question
        window.resetProject();
    }
};

// The search measured on cut-outs or computed in full chose, measured and shows the same,
// bit for bit; neither showed a step before its end.
void expectSameSearch(const SMainRoadSearch& search, const SMainRoadSearch& full)
{
    ASSERT_GE(full.steps.size(), 2u) << "the search did not move";
    EXPECT_EQ(search.steps, full.steps); // each visited step and the noise the search read there
    EXPECT_EQ(search.chosenIso, full.chosenIso);
    EXPECT_EQ(search.chosenTitle, full.chosenTitle);
    EXPECT_EQ(search.resultNoise, full.resultNoise);
    ASSERT_FALSE(full.result.empty());
    EXPECT_TRUE(search.result == full.result) << "the results differ";
    EXPECT_EQ(search.shown, full.shown);
    for (const SMainRoadSearch* s : {&search, &full})
    {
        // While the steps ran the preview kept the opened photograph; the chosen result
        // replaced it at the end.
        ASSERT_FALSE(s->shownAtWholeRuns.empty()) << s->colourRuns;
        for (const qint64 key : s->shownAtWholeRuns)
            EXPECT_EQ(key, s->shownAtWholeRuns.front()) << s->colourRuns;
        EXPECT_NE(s->shownKey, s->shownAtWholeRuns.front());
    }
}
} // namespace

TEST(MainRoad, OpensDenoisesSavesAndKeepsThePictureOnErrors)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const CProgramTranslations translations;
    startFullSizeRealtime();
    const QString input = dir.filePath("noisy.tif");
    writeNoisyPicture(input);
    const SPicture original = readBack(input);
    ASSERT_EQ(original.width, kRoadWidth);
    const float inputNoise = noiseOf(original);

    CProgressRecorder progress;
    HDRMainWindow window(0, QString(), QString());
    // The natural grain's stamps, as the program's textures folder holds them.
    ASSERT_EQ(MP_installGeneratedTextures(900, 917), 18);
    ASSERT_EQ(&OpenSaveHost(), static_cast<IOpenSaveHost*>(&window));
    ASSERT_NE(g_pPresetsDock, nullptr);
    EXPECT_EQ(window.m_pPresetsDockWidget, g_pPresetsDock);
    // The automatic denoise ends with a modal message when this option is on.
    ASSERT_NE(g_pOptionsWindow, nullptr);
    QCheckBox* infoBox =
        g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"));
    ASSERT_NE(infoBox, nullptr);
    infoBox->setChecked(false);

    // Open through the window's message slot: the series is the window's, its noise
    // measured, and the automatic denoise chooses the preset of its ISO step.
    window.receiveMessage(input);
    ASSERT_NE(g_pExposureSeries, nullptr);
    CExposureSeries* series = g_pExposureSeries;
    EXPECT_EQ(window.exposureSeries(), series);
    ASSERT_EQ(series->GetExposureCount(), 1);
    auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget);
    ASSERT_NE(dock, nullptr);
    EXPECT_GT(dock->sourceNoise(), 0.0f);
    EXPECT_FALSE(dock->sourceNoiseLabel()->text().isEmpty());
    EXPECT_FALSE(dock->m_bAutoDenoisePending);

    HDRPresetGroupBox* chosen = g_pPresetsDock->activePresetBox();
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->title().startsWith(g_pPresetsDock->categoryTitle(2) + QStringLiteral(" ISO ")))
        << chosen->title().toStdString();
    EXPECT_EQ(window.currentPostProcessing(), chosen->postProcessing());
    EXPECT_TRUE(chosen->m_bApplied);
    EXPECT_GT(dock->resultNoise(), 0.0f);
    EXPECT_LT(dock->resultNoise(), dock->sourceNoise() * 0.5f);
    // The grain engine starts switched on; with its grain stamps in their slots every step ran.
    if (dock->grainAnalogButton()->isChecked())
    {
        EXPECT_TRUE(window.runFailureText().isEmpty());
    }

    // Save both formats.
    int w = 0, h = 0;
    const std::uint16_t* result = window.getPostProcessingImage(&w, &h);
    ASSERT_NE(result, nullptr);
    // Pictures below 500 pixels are enlarged on loading: the result keeps the series' size,
    // the input's orientation and aspect ratio.
    EXPECT_EQ(w, series->m_iWidth);
    EXPECT_EQ(h, series->m_iHeight);
    EXPECT_EQ(w * kRoadHeight, h * kRoadWidth);
    for (const char* name : {"result.tif", "result.jpg"})
    {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(name);
        ASSERT_EQ(ResultSaving::SaveResult(path), ResultSaving::ESaveOutcome::eSaved);
        const SPicture saved = readBack(path);
        EXPECT_EQ(saved.width, w);
        EXPECT_EQ(saved.height, h);
        EXPECT_LT(noiseOf(saved), inputNoise * 0.5f) << "input " << inputNoise;
    }
    const QByteArray savedTiff = [&]
    {
        QFile file(dir.filePath("result.tif"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    // A target below a plain file cannot be written: reported, nothing lost.
    ASSERT_TRUE(QFile(dir.filePath("plain")).open(QIODevice::WriteOnly));
    EXPECT_EQ(ResultSaving::SaveResult(dir.filePath("plain/result.tif")),
              ResultSaving::ESaveOutcome::eFailed);
    EXPECT_TRUE(hasMessageContaining(
        progress, QCoreApplication::translate("HDRMainWindow", "konnte nicht erstellt werden"), 2));
    EXPECT_EQ(window.getPostProcessingImage(&w, &h), result);
    QFile tiff(dir.filePath("result.tif"));
    ASSERT_TRUE(tiff.open(QIODevice::ReadOnly));
    EXPECT_EQ(tiff.readAll(), savedTiff);

    // A broken file is reported and the open picture stays.
    const QString broken = dir.filePath("broken.jpg");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all");
    }
    window.receiveMessage(broken);
    EXPECT_TRUE(hasMessageContaining(
        progress, QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden."), 2));
    EXPECT_EQ(g_pExposureSeries, series);
    EXPECT_EQ(window.exposureSeries(), series);
    EXPECT_EQ(series->GetExposureCount(), 1);

    MP_UI_SetProjectChanged(0); // the work is not kept: no save question
    window.resetProject();
    EXPECT_EQ(g_pExposureSeries, nullptr);
    EXPECT_EQ(window.exposureSeries(), nullptr);
    FileCommandHooks() = SFileCommandHooks();
}

// Files made to crash, freeze or exhaust the image decoders, opened through the window:
// each is refused with its file name and a reason within seconds, and the open picture
// stays.
TEST(MainRoad, HostileFilesAreRefusedAndThePictureStays)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FileCommandHooks() = SFileCommandHooks();
    ImageDecoding::SetMemoryBudget(256ull * 1024 * 1024);
    CRuntimeSettings::instance()->bPreviewMode = false;
    const QString input = dir.filePath("noisy.tif");
    writeNoisyPicture(input);

    CProgressRecorder progress;
    HDRMainWindow window(0, QString(), QString());
    ASSERT_NE(g_pOptionsWindow, nullptr);
    if (QCheckBox* infoBox =
            g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox")))
        infoBox->setChecked(false);
    window.receiveMessage(input);
    ASSERT_NE(g_pExposureSeries, nullptr);
    CExposureSeries* series = g_pExposureSeries;
    const CExposure* picture = series->GetExposure(0);

    for (const HostileImages::SCase& hostile : HostileImages::Cases())
    {
        SCOPED_TRACE(hostile.fileName.toStdString());
        const QString path = dir.filePath(hostile.fileName);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(hostile.bytes);
        file.close();
        QElapsedTimer clock;
        clock.start();
        // Dropped on the window: a drop hands any single file to the loader, whatever its ending.
        AppTest::DropFiles(window, {path});
        EXPECT_LT(clock.elapsed(), 10000);
        EXPECT_EQ(g_pExposureSeries, series);
        EXPECT_EQ(window.exposureSeries(), series);
        ASSERT_EQ(series->GetExposureCount(), 1);
        EXPECT_EQ(series->GetExposure(0), picture);
        bool explained = false;
        for (const SMessage& m : progress.messages())
            explained =
                explained || (m.type == 2 && m.text.startsWith(hostile.fileName + ": ") &&
                              (m.text.endsWith(")") || m.text.endsWith("Datei ist kein Bild") ||
                               m.text.endsWith(QString::fromUtf8("Dateiformat wird nicht unterstützt"))));
        EXPECT_TRUE(explained);
    }
    MP_UI_SetProjectChanged(0); // the work is not kept: no save question
    window.resetProject();
    ImageDecoding::SetMemoryBudget(0);
    FileCommandHooks() = SFileCommandHooks();
}

TEST(MainRoad, TheSearchMeasuresOnCutOutsAndComputesOnlyTheChosenPresetInFull)
{
    // A night picture whose measured rectangles lie in its lit middle, large enough for
    // the noise measure's third-size copy; the highest target (level 4) makes the search
    // move from the picture's ISO step.
    constexpr int w = 1100, h = 1060;
    SMainRoadSearchWindow road;
    ASSERT_TRUE(road.dir.isValid());
    ASSERT_NE(road.dock, nullptr);
    HDRMainWindow& window = road.window;
    HDRPostProcessingDockWidget* dock = road.dock;
    const QString input = road.dir.filePath("night.tif");
    writeNightPicture(input, w, h);

    const SMainRoadSearch search = openAndSearchMainRoad(window, input, 4, PPCutOutSearchShare());
    ASSERT_NE(g_pExposureSeries, nullptr);
    ASSERT_EQ(g_pExposureSeries->m_iWidth, w);
    EXPECT_FALSE(dock->m_bAutoDenoisePending);
    HDRPresetGroupBox* chosen = g_pPresetsDock->activePresetBox();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->title(), g_pPresetsDock->categoryTitle(2) +
                                   QString::asprintf(" ISO %d", int(dock->m_fDeNoiseBeforeIso)));
    EXPECT_EQ(window.currentPostProcessing(), chosen->postProcessing());
    // The steps are measured on cut-outs and one preset is computed on the whole
    // picture, at the end.
    const std::string& runs = search.colourRuns;
    const size_t first = runs.find('C');
    ASSERT_NE(first, std::string::npos) << runs;
    EXPECT_GE(std::count(runs.begin() + std::ptrdiff_t(first), runs.end(), 'C'), 2) << runs;
    EXPECT_EQ(std::count(runs.begin() + std::ptrdiff_t(first), runs.end(), 'W'), 1) << runs;
    EXPECT_EQ(runs.back(), 'W') << runs;
    EXPECT_LT(search.resultNoise, dock->sourceNoise());

    // The same picture searched with every step computed in full.
    const SMainRoadSearch full = openAndSearchMainRoad(window, input, 4, 0.0);
    EXPECT_EQ(std::count(full.colourRuns.begin(), full.colourRuns.end(), 'C'), 0) << full.colourRuns;
    EXPECT_GE(std::count(full.colourRuns.begin(), full.colourRuns.end(), 'W'), 2) << full.colourRuns;
    expectSameSearch(search, full);
}

TEST(MainRoad, AFullSizeSearchShowsOnlyTheResultItEndsWith)
{
    // A ramp noisy all over: the noise rectangles cover nearly all of it, so cut-outs are
    // not worth it and every step of the search is computed on the whole picture. The
    // start state's target (level 2) makes the search move from the picture's ISO step.
    SMainRoadSearchWindow road;
    ASSERT_TRUE(road.dir.isValid());
    ASSERT_NE(road.dock, nullptr);
    HDRMainWindow& window = road.window;
    HDRPostProcessingDockWidget* dock = road.dock;
    const QString input = road.dir.filePath("ramp.tif");
    writeNoisyPicture(input);

    const SMainRoadSearch search = openAndSearchMainRoad(window, input, 2, PPCutOutSearchShare());
    ASSERT_NE(g_pExposureSeries, nullptr);
    EXPECT_FALSE(dock->m_bAutoDenoisePending);
    // Every step computed on the whole picture: the search did not run on cut-outs.
    const std::string& runs = search.colourRuns;
    EXPECT_EQ(std::count(runs.begin(), runs.end(), 'C'), 0) << runs;
    EXPECT_GE(std::count(runs.begin(), runs.end(), 'W'), std::ptrdiff_t(search.steps.size())) << runs;
    EXPECT_FALSE(window.m_pImagePreview->m_pPreviewLabel->pixmap().isNull());

    // At the end the preview shows the chosen preset's result, and that result and its
    // noise are what computing and showing the chosen preset alone gives.
    HDRPresetGroupBox* chosen = g_pPresetsDock->activePresetBox();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->title(), g_pPresetsDock->categoryTitle(2) +
                                   QString::asprintf(" ISO %d", int(dock->m_fDeNoiseBeforeIso)));
    chosen->postProcessing()->m_bForceUpdate = true;
    window.updatePostProcessing(chosen->postProcessing(), chosen, false);
    int pw = 0, ph = 0;
    const std::uint16_t* result = window.getPostProcessingImage(&pw, &ph);
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(search.result.size(), size_t(pw) * ph * 3);
    EXPECT_TRUE(std::equal(search.result.begin(), search.result.end(), result));
    EXPECT_EQ(dock->resultNoise(), search.resultNoise);
    EXPECT_EQ(window.m_pImagePreview->m_pPreviewLabel->pixmap().toImage(), search.shown);

    // Opened again, the same search, step by step and bit for bit.
    const SMainRoadSearch again = openAndSearchMainRoad(window, input, 2, 0.0);
    expectSameSearch(search, again);
}

TEST(MainRoad, TheBlocksOfAnOpenAreFaultedInWhileItDecodesAndEachIsTaken)
{
    // Large enough for its planes to be large blocks (from 2 bytes a pixel on).
    constexpr int w = 1800, h = 1200;
    const bool keeping = MP_LargeBlockKeeping();
    MP_SetLargeBlockKeeping(true); // as the program runs; sanitizer builds start without
    {
        SMainRoadSearchWindow road;
        ASSERT_TRUE(road.dir.isValid());
        ASSERT_NE(road.dock, nullptr);
        const QString input = road.dir.filePath("noisy.tif");
        PictureTest::WriteNoisyPicture(input, w, h);
        const MP_LargeBlockCounts before = MP_GetLargeBlockCounts();
        road.window.receiveMessage(input);
        ASSERT_NE(g_pExposureSeries, nullptr);
        ASSERT_EQ(g_pExposureSeries->m_iWidth, w);
        EXPECT_GT(road.dock->resultNoise(), 0.0f);
        EXPECT_LT(road.dock->resultNoise(), road.dock->sourceNoise());
        const MP_LargeBlockCounts after = MP_GetLargeBlockCounts();
        // The import's planes, the series image, the post-processing image, the engine
        // scratch, the colour denoise's plane and both pictures shown were made ready, and
        // a step took each of them: none is left over for a step that no longer asks.
        EXPECT_GE(after.prepared - before.prepared, 8u);
        EXPECT_EQ(after.madeReady - before.madeReady, after.prepared - before.prepared);
        // Nothing is held for later once the photograph is open.
        EXPECT_EQ(MP_KeptBlockBytes(), 0u);
    }
    MP_SetLargeBlockKeeping(keeping);
}

// The batch window in the main window, driven through its controls: a folder typed in,
// a preset and a format chosen, the start button clicked; the results are compared with
// the pipeline's own run of that preset.

#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"
#include "PictureTestSupport.h"
#include "app/HDROptionsWindow.h"

#include "batch/BatchFiles.h"
#include "batch/HDRBatchExposureWidget.h"
#include "batch/HDRBatchWindow.h"
#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Startup.h"
#include "engine/MP_State.h"
#include "gui/DesktopServices.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/HDRProgressThread.h"
#include "gui/HDRProgressWindow.h"
#include "model/ModelHost.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PresetTile.h"
#include "project/ImageWriter.h"
#include "raw/HDRRAWDevelopmentWindow.h"

#include <FreeImage.h>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <vector>

namespace
{
using namespace MainWindowTest;

constexpr int kWidth = 640;
constexpr int kHeight = 520;

std::vector<std::uint8_t> readTif8(const QString& path, int& width, int& height)
{
    std::vector<std::uint8_t> rgb;
    FIBITMAP* loaded = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    if (loaded == nullptr) return rgb;
    width = int(FreeImage_GetWidth(loaded));
    height = int(FreeImage_GetHeight(loaded));
    for (int y = height - 1; y >= 0; --y)
    {
        const BYTE* line = FreeImage_GetScanLine(loaded, y);
        for (int x = 0; x < width; ++x)
            for (int c : {FI_RGBA_RED, FI_RGBA_GREEN, FI_RGBA_BLUE})
                rgb.push_back(line[x * 3 + c]);
    }
    FreeImage_Unload(loaded);
    return rgb;
}

// What the pipeline makes of the file with the preset, as an 8-bit file holds it.
std::vector<std::uint8_t> processedBySetting(const QString& file, CPostProcessing* setting)
{
    std::vector<std::uint8_t> rgb;
    CExposureSeries series{CExposureSeries::SDetached{}};
    const bool preview = ModelHost().previewMode();
    ModelHost().setPreviewMode(false);
    VecSExp list{SExp{file}};
    series.LoadImages(list);
    if (series.m_pFullBuffer != nullptr)
    {
        // Percentage presets work relative to the picture's own noise.
        series.SetDenoiseSourceValue();
        setting->setExposureSeries(&series);
        setPostProcessingImage(series.m_pFullBuffer, series.m_iWidth, series.m_iHeight, series.m_iWidth,
                               series.m_iHeight, false);
        setting->Process(series.m_iWidth, series.m_iHeight, false);
        const std::uint16_t* image = postProcessingImage();
        for (size_t i = 0; i < size_t(series.m_iWidth) * series.m_iHeight * 3; ++i)
            rgb.push_back(EightBitSample(image[i]));
    }
    ModelHost().setPreviewMode(preview);
    return rgb;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs "nivorel -Batch ..." of this build without a display; its exit code, -1 when it
// did not end normally.
int runBatchCommand(const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(env);
    process.setProgram(QCoreApplication::applicationDirPath() + "/nivorel");
    process.setArguments(QStringList{"-Batch"} + arguments);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit) return -1;
    if (output != nullptr) *output = process.readAll();
    return process.exitCode();
}

class BatchWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cleanStart();
        ASSERT_TRUE(source.isValid() && target.isValid());
        for (const char* name : {"a.tif", "b.tif"})
            PictureTest::WriteNoisyPicture(source.filePath(name), kWidth, kHeight, name[0]);
        // The engine as the program starts it (the command line's batch does the same).
        MP_UI_InitEngine(QFile::encodeName(QCoreApplication::applicationDirPath() + "/textures/").constData(),
                         QThread::idealThreadCount());
        window = std::make_unique<HDRMainWindow>(0, QString(), QString());
        MP_installGeneratedTextures(900, 917);
        batch = window->m_pBatchWindow;
    }
    void TearDown() override
    {
        if (batch != nullptr && batch->isVisible()) batch->reject();
        window.reset();
        MP_UI_ExitEngine();
    }

    // Shows the batch window for a denoising run from the source into the target folder with
    // the preset of the title; false when there is no such preset.
    bool showForPreset(const QString& presetTitle)
    {
        batch->setBrowserMode(0);
        batch->setFusionMode(0);
        batch->show();
        batch->m_pSourceEdit->setText(source.path());
        batch->m_pTargetEdit->setText(target.path());
        batch->m_pDeNoiseAutoCheckBox->click();
        const int preset = batch->m_pPresetComboBox->findText(presetTitle);
        if (preset < 0) return false;
        batch->m_pPresetComboBox->setCurrentIndex(preset);
        return true;
    }

    CPrivateHome home;
    PictureTest::CProgramTranslations translations;
    QTemporaryDir source, target;
    std::unique_ptr<HDRMainWindow> window;
    HDRBatchWindow* batch = nullptr;
};
} // namespace

TEST_F(BatchWindowTest, ModesShowTheirControlsAndLeavingRestoresTheEngine)
{
    ASSERT_NE(batch, nullptr);
    EXPECT_TRUE(window->batchProcessingAct->isEnabled());
    EXPECT_EQ(window->batchProcessingAct->icon().isNull(), false);
    MP_UI_SetTimingOutput(0);
    MP_UI_SetPanoramaMode(1);

    struct SMode
    {
        int browser, fusion;
        const char* title;
        bool processing, presetRowAfterUncheck;
    };
    for (const SMode& mode :
         {SMode{1, 0, "Bilddaten-Browser", false, false}, SMode{0, 0, "Stapelverarbeitung", true, true},
          SMode{0, 1, "Stapelverarbeitung", true, false}})
    {
        SCOPED_TRACE(mode.browser * 2 + mode.fusion);
        batch->setBrowserMode(mode.browser);
        batch->setFusionMode(mode.fusion);
        batch->show();
        EXPECT_EQ(MP_UI_GetBatchMode(), 1);
        // The batch's runs carry their own panorama switch: the user's stays on.
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
        EXPECT_EQ(batch->windowTitle(), HDRBatchWindow::tr(mode.title));
        EXPECT_EQ(batch->m_pProcessingGroup->isVisible(), mode.processing);
        EXPECT_EQ(batch->m_pOutputGroup->isVisible(), mode.processing);
        EXPECT_EQ(batch->m_pStartButton->isVisible(), mode.processing);
        EXPECT_EQ(batch->m_pCloseButton->isVisible(), !mode.processing);
        EXPECT_TRUE(batch->m_pDeNoiseAutoCheckBox->isChecked());
        EXPECT_EQ(batch->m_pDeNoiseAutoComboBox->currentIndex(), 2);
        if (mode.processing)
        {
            batch->m_pDeNoiseAutoCheckBox->click();
            EXPECT_EQ(batch->m_pPresetComboBox->isVisible(), mode.presetRowAfterUncheck);
            EXPECT_FALSE(batch->m_pDeNoiseAutoComboBox->isVisible());
        }
        batch->reject();
        EXPECT_EQ(MP_UI_GetBatchMode(), 0);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
        EXPECT_EQ(MP_UI_GetTimingOutput(), 0);
    }
    MP_UI_SetPanoramaMode(0);
}

// The image browser shown from the start page loads the textures and gives them back on
// leaving: the photograph opened next loads them again and gets its film grain; with a
// photograph open, leaving the browser keeps them for it.
TEST_F(BatchWindowTest, FilmGrainAfterTheBrowserOnTheStartPage)
{
    ASSERT_NE(batch, nullptr);
    auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(window->m_pPostProcessingDockWidget);
    ASSERT_NE(dock, nullptr);
    MP_UI_SetGrainEngineActiveMode(1);
    dock->resetGrainEngine();
    ASSERT_TRUE(dock->grainAnalogButton()->isChecked());
    g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"))->setChecked(false);
    const auto browse = [&]
    {
        batch->setBrowserMode(1);
        batch->setFusionMode(0);
        batch->show();
        batch->reject();
    };
    const auto result = [&]
    {
        int w = 0, h = 0;
        const std::uint16_t* picture = window->getPostProcessingImage(&w, &h);
        return picture != nullptr ? std::vector<std::uint16_t>(picture, picture + std::size_t(w) * h * 3)
                                  : std::vector<std::uint16_t>();
    };
    const auto rerun = [&]
    {
        ASSERT_NE(window->currentPostProcessing(), nullptr);
        window->currentPostProcessing()->m_bChanged = true;
        window->updateCurrentPostProcessing();
    };

    for (const char* name : {"a.tif", "b.tif"})
    {
        SCOPED_TRACE(name);
        // The start page: nothing open; the browser comes and goes.
        MP_UI_SetProjectChanged(0);
        window->resetProject();
        browse();
        window->receiveMessage(source.filePath(name));
        ASSERT_NE(window->exposureSeries(), nullptr);
        EXPECT_TRUE(window->runFailureText().isEmpty()) << window->runFailureText().toStdString();
        EXPECT_NE(MP_UI_GetTextureData(900), nullptr);

        // Shown again over the open photograph: the grain stays.
        browse();
        EXPECT_NE(MP_UI_GetTextureData(900), nullptr);
        rerun();
        EXPECT_TRUE(window->runFailureText().isEmpty()) << window->runFailureText().toStdString();
        const std::vector<std::uint16_t> grained = result();
        ASSERT_FALSE(grained.empty());

        // The grain is in the result: without it the picture differs.
        dock->grainAnalogButton()->click();
        rerun();
        EXPECT_NE(result(), grained);
        dock->grainAnalogButton()->click();
        ASSERT_TRUE(dock->grainAnalogButton()->isChecked());
    }
    MP_UI_SetProjectChanged(0);
    window->resetProject();
}

TEST_F(BatchWindowTest, RunWritesEveryCheckedSeriesAsThePresetMakesIt)
{
    ASSERT_NE(batch, nullptr);
    ASSERT_NE(g_pPresetsDock, nullptr);
    // "Prozentual ISO 400" in the language of the test run.
    const QString presetTitle = g_pPresetsDock->categoryTitle(2) + QStringLiteral(" ISO 400");
    HDRPresetGroupBox* tile = g_pPresetsDock->findPresetByTitle(presetTitle);
    ASSERT_NE(tile, nullptr);
    // A result of the same name is kept.
    QFile existing(target.filePath("a.tif"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();

    // The user's panorama switch is on: the batch runs every kernel with the switch off and
    // leaves the setting on, for the window's own work meanwhile (read here, on the GUI
    // thread, while the batch's threads load, preview and run) and after the run.
    MP_UI_SetPanoramaMode(1);
    std::vector<int> settingMeanwhile;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { settingMeanwhile.push_back(MP_UI_GetPanoramaMode()); });
    probe.start(10);

    ASSERT_TRUE(showForPreset(presetTitle));
    batch->m_pFormatComboBox->setCurrentIndex(batch->m_pFormatComboBox->findData(QStringLiteral(".tif")));
    ASSERT_TRUE(batch->waitUntilIdle(120000));

    const QVector<HDRBatchExposureWidget*> series = batch->seriesWidgets();
    ASSERT_EQ(series.size(), 2);
    // The alphabetically first series is on top: the last entry of the bottom-to-top list.
    EXPECT_EQ(series.last()->seriesTitle(), QStringLiteral("a_tif"));
    EXPECT_FALSE(series.last()->previewLabel()->pixmap().isNull());
    EXPECT_EQ(batch->visibleSeriesCount(), 2);

    batch->m_pStartButton->click();
    ASSERT_TRUE(batch->waitUntilIdle(300000));
    probe.stop();
    EXPECT_TRUE(batch->seriesWidgets().isEmpty());
    EXPECT_TRUE(batch->m_pSourceEdit->text().isEmpty());
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_FALSE(settingMeanwhile.empty());
    EXPECT_EQ(std::count(settingMeanwhile.begin(), settingMeanwhile.end(), 1),
              std::ptrdiff_t(settingMeanwhile.size()));
    // The written files equal the pipeline's own run of the preset with the setting off.
    MP_UI_SetPanoramaMode(0);

    QFile kept(target.filePath("a.tif"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));
    for (const auto& [input, output] : {std::pair{"a.tif", "a_0.tif"}, std::pair{"b.tif", "b.tif"}})
    {
        SCOPED_TRACE(output);
        int w = 0, h = 0;
        const std::vector<std::uint8_t> written = readTif8(target.filePath(output), w, h);
        ASSERT_EQ(w, kWidth);
        ASSERT_EQ(h, kHeight);
        const std::vector<std::uint8_t> expected =
            processedBySetting(source.filePath(input), tile->postProcessing());
        ASSERT_EQ(written.size(), expected.size());
        EXPECT_TRUE(written == expected);
    }
    batch->reject();

    // The command line's batch, with no display, writes the same files.
    const QByteArray windowResult = readAll(target.filePath("b.tif"));
    QTemporaryDir lineTarget;
    QByteArray output;
    ASSERT_EQ(runBatchCommand({source.path(), lineTarget.path(), "-Preset", presetTitle, "-Format", ".tif"},
                              &output),
              0)
        << output.constData();
    // Its results keep the sources' base names.
    EXPECT_EQ(readAll(lineTarget.filePath("b.tif")), windowResult);
    EXPECT_EQ(readAll(lineTarget.filePath("a.tif")), readAll(target.filePath("a_0.tif")));
    EXPECT_FALSE(QFile::exists(AppPaths::userFolder() + "batchsaveformat.ini") &&
                 QSettings(AppPaths::userFolder() + "batchsaveformat.ini", QSettings::IniFormat)
                         .value("saveformat_pp")
                         .toInt() != 0);

    // Each mode keeps its own format.
    batch->setFusionMode(1);
    batch->show();
    batch->m_pFormatComboBox->setCurrentIndex(1);
    batch->reject();
    QSettings ini(AppPaths::userFolder() + "batchsaveformat.ini", QSettings::IniFormat);
    EXPECT_EQ(ini.value("saveformat_pp").toInt(), 0);
    EXPECT_EQ(ini.value("saveformat_fusion").toInt(), 1);
}

TEST_F(BatchWindowTest, CommandLineDenoisesAutomaticallyAndRefusesBadArguments)
{
    // Nobody answers at the command line: a recovery project (and the grain engine's first
    // question) stay for the next start with a window instead of stopping the run.
    QFile recovery(userFile("Recover.nivorelProject"));
    ASSERT_TRUE(recovery.open(QIODevice::WriteOnly));
    recovery.write("left by a crash");
    recovery.close();
    // Files of types the batch does not read and a subfolder are named with why; the exit
    // code stays that of the run.
    for (const char* name : {"anim.gif", "icon.xpm"})
    {
        QFile other(source.filePath(name));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(source.path()).mkdir("inner"));
    QByteArray output;
    ASSERT_EQ(runBatchCommand({source.path(), target.path(), "-Auto", "2", "-Format", ".tiff", "-Filter",
                               "a.", "--verbose"},
                              &output),
              0)
        << output.constData();
    for (const char* name : {"anim.gif", "icon.xpm", "inner"})
        EXPECT_TRUE(output.contains(": " + QFile::encodeName(source.filePath(name)) + ": "))
            << output.constData();
    EXPECT_FALSE(output.contains(QFile::encodeName(source.filePath("a.tif")) + ": "));
    EXPECT_EQ(readAll(recovery.fileName()), QByteArray("left by a crash"));
    EXPECT_FALSE(QFile::exists(userFile("graindefaultmode.ini")));
    EXPECT_TRUE(output.contains("Final Value"));
    EXPECT_TRUE(QFile::exists(target.filePath("a.tiff")));
    EXPECT_FALSE(QFile::exists(target.filePath("b.tiff")));
    // Far less noise than the source.
    auto noiseOf = [](const QString& path)
    {
        FIBITMAP* loaded = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
        if (loaded == nullptr) return -1.0;
        double sum = 0.0;
        int n = 0;
        for (unsigned y = 100; y < 400; ++y)
        {
            const auto* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(loaded, y));
            for (unsigned x = 101; x < 500; ++x, ++n)
                sum += std::abs(double(line[x].green) - line[x - 1].green);
        }
        FreeImage_Unload(loaded);
        return sum / n;
    };
    const double before = noiseOf(source.filePath("a.tif"));
    const double after = noiseOf(target.filePath("a.tiff"));
    EXPECT_GT(after, 0.0);
    EXPECT_LT(after, before / 3.0);

    const QStringList bad[] = {
        {},
        {source.path()},
        {source.path(), target.path(), "-Auto", "5"},
        {source.path(), target.path(), "-Preset", "x", "-Auto", "1"},
        {source.path(), target.path(), "-Format", ".gif"},
        {source.path(), target.path(), "-Type", "6"},
        {source.path(), target.filePath("missing")},
        {source.path(), target.path(), "-Preset", "no such preset"},
        {source.path(), target.path(), "-Unknown"},
    };
    for (const QStringList& arguments : bad)
    {
        QByteArray text;
        EXPECT_EQ(runBatchCommand(arguments, &text), 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(text.contains("usage: nivorel -Batch")) << arguments.join(' ').toStdString();
    }
    // The fusion with the fusion dock's operator: a float picture per series, read back as
    // 96-bit RGB with finite, non-negative values (a high dynamic range may pass 1), not flat.
    for (const char* format : {".pfm", ".hdr"})
    {
        SCOPED_TRACE(format);
        QTemporaryDir fused;
        ASSERT_EQ(runBatchCommand({source.path(), fused.path(), "-Fusion", "-Format", format}, &output), 0)
            << output.constData();
        const QString path = fused.filePath(QStringLiteral("a") + QLatin1String(format));
        FIBITMAP* read = FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(path).constData(), 0),
                                        QFile::encodeName(path).constData(), 0);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(FreeImage_GetImageType(read), FIT_RGBF);
        EXPECT_EQ(int(FreeImage_GetWidth(read)), kWidth);
        EXPECT_EQ(int(FreeImage_GetHeight(read)), kHeight);
        float low = 1.0f, high = 0.0f;
        for (int y = 0; y < kHeight; y += 7)
        {
            const auto* line = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(read, y));
            for (int x = 0; x < kWidth; x += 5)
            {
                ASSERT_TRUE(std::isfinite(line[x].green)) << x << "," << y;
                low = std::min(low, line[x].green);
                high = std::max(high, line[x].green);
            }
        }
        FreeImage_Unload(read);
        EXPECT_GE(low, 0.0f);
        EXPECT_GT(high - low, 0.1f);
    }
}

TEST_F(BatchWindowTest, CancelStopsAfterTheCurrentSeriesAndAScannedFolderAsSeen)
{
    ASSERT_NE(batch, nullptr);
    PictureTest::WriteNoisyPicture(source.filePath("c.tif"), kWidth, kHeight, 'c');
    batch->setBrowserMode(0);
    batch->setFusionMode(0);
    batch->show();
    batch->m_pSourceEdit->setText(source.path());
    batch->m_pTargetEdit->setText(target.path());
    ASSERT_TRUE(batch->waitUntilIdle(120000));
    ASSERT_EQ(batch->seriesWidgets().size(), 3);
    EXPECT_EQ(batch->m_pStatusLabel->text(), HDRBatchWindow::tr("Bilder anpassen oder Berechnung starten"));
    EXPECT_EQ(batch->m_pImagesGroup->title(), HDRBatchWindow::tr("Bilder") + ": 3");
    const QString folder = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
    {
        QDir().mkpath(folder);
        EXPECT_TRUE(batch->grab().save(folder + "/batch_window.png"));
    }

    // The top series first; the cancel button of the progress display stops the run once
    // the series under way is written.
    batch->m_pStartButton->click();
    ASSERT_TRUE(batch->isRunning());
    QDeadlineTimer deadline(300000);
    while (batch->visibleSeriesCount() == 3 && batch->isRunning() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (batch->m_pProgressThread != nullptr && batch->m_pProgressThread->window() != nullptr)
        batch->m_pProgressThread->window()->continueButton()->click();
    else
        batch->progressCancelRequested();
    ASSERT_TRUE(batch->waitUntilIdle(300000));
    const QStringList written = QDir(target.path()).entryList({"*.jpg"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(written.isEmpty());
    EXPECT_LT(written.size(), 3);
    EXPECT_EQ(written.first(), QStringLiteral("a.jpg")); // the default format
    // Closing during a run would wait for it: the window is back in its reset state now.
    EXPECT_TRUE(batch->seriesWidgets().isEmpty());
    batch->reject();
    EXPECT_EQ(MP_UI_GetBatchMode(), 0);
}

// After a run the window tells how it went: the files written, those that gave nothing
// (with their names and reasons a click away) and the target folder, with a button that
// opens it. A file of the folder that cannot be read counts among the failed.
TEST_F(BatchWindowTest, RunEndsWithASummaryOfWrittenAndFailedFiles)
{
    ASSERT_NE(batch, nullptr);
    ASSERT_NE(g_pPresetsDock, nullptr);
    ASSERT_TRUE(AppTest::WriteFile(source.filePath("broken.tif"), QByteArray("II*\0 not a picture at all")));
    const QString presetTitle = g_pPresetsDock->categoryTitle(2) + QStringLiteral(" ISO 400");
    QList<QUrl> opened;
    GUI::SetDesktopOpener(
        [&opened](const QUrl& url)
        {
            opened << url;
            return true;
        });

    ASSERT_TRUE(showForPreset(presetTitle));
    ASSERT_TRUE(batch->waitUntilIdle(120000));
    ASSERT_EQ(batch->seriesWidgets().size(), 2);
    EXPECT_FALSE(batch->m_pOpenTargetButton->isVisible());
    EXPECT_FALSE(batch->m_pFailuresButton->isVisible());

    batch->m_pStartButton->click();
    ASSERT_TRUE(batch->waitUntilIdle(300000));
    const QStringList written = QDir(target.path()).entryList({"*.jpg"}, QDir::Files, QDir::Name);
    EXPECT_EQ(written, QStringList({"a.jpg", "b.jpg"}));
    // Ready for the next run, and the status line tells how this one went.
    EXPECT_TRUE(batch->m_pSourceEdit->text().isEmpty());
    EXPECT_EQ(batch->m_pStatusLabel->text(),
              HDRBatchWindow::tr("Geschrieben: %1, fehlgeschlagen: %2 – Zielordner: %3")
                  .arg(2)
                  .arg(1)
                  .arg(QDir::toNativeSeparators(target.path())));
    EXPECT_EQ(batch->runFailuresText(),
              QStringLiteral("broken.tif: ") + HDRBatchWindow::tr("Die Datei konnte nicht gelesen werden."));
    EXPECT_TRUE(batch->m_pStatusLabel->toolTip().contains("broken.tif"));
    EXPECT_TRUE(batch->m_pFailuresButton->isVisible());
    ASSERT_TRUE(batch->m_pOpenTargetButton->isVisible());
    const QString folder = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
    {
        QDir().mkpath(folder);
        EXPECT_TRUE(batch->grab().save(folder + "/batch_summary.png"));
    }
    batch->m_pOpenTargetButton->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QFileInfo(opened.first().toLocalFile()).canonicalFilePath(),
              QFileInfo(target.path()).canonicalFilePath());
    GUI::SetDesktopOpener({});

    // The reset takes the summary away.
    batch->m_pDefaultButton->click();
    EXPECT_EQ(batch->m_pStatusLabel->text(),
              HDRBatchWindow::tr("Bitte gültigen Quell & Zielordner wählen..."));
    EXPECT_FALSE(batch->m_pOpenTargetButton->isVisible());
    EXPECT_FALSE(batch->m_pFailuresButton->isVisible());
    EXPECT_TRUE(batch->runFailuresText().isEmpty());
    batch->reject();
}

TEST_F(BatchWindowTest, LeavingDuringARunWaitsForItBeforeTheEngineIsSwitchedBack)
{
    ASSERT_NE(batch, nullptr);
    batch->setBrowserMode(0);
    batch->setFusionMode(0);
    batch->show();
    batch->m_pSourceEdit->setText(source.path());
    batch->m_pTargetEdit->setText(target.path());
    ASSERT_TRUE(batch->waitUntilIdle(120000));
    batch->m_pStartButton->click();
    ASSERT_TRUE(batch->isRunning());
    // Escape: the run is cancelled and finished first, then the engine leaves batch mode.
    batch->reject();
    EXPECT_FALSE(batch->isRunning());
    EXPECT_EQ(MP_UI_GetBatchMode(), 0);
    EXPECT_FALSE(batch->isVisible());
    EXPECT_LE(QDir(target.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(BatchWindowTest, HdrPreparationShowsTheRawOptionsWithoutWaiting)
{
    ASSERT_NE(batch, nullptr);
    HDRRAWDevelopmentWindow* options = g_pRawDevelopmentWindow;
    ASSERT_NE(options, nullptr);
    batch->setBrowserMode(0);
    batch->setFusionMode(0);
    batch->show();
    ASSERT_TRUE(batch->m_pRawDevelopmentButton->isEnabled());
    EXPECT_FALSE(batch->m_pRawDevelopmentButton->toolTip().contains(
        QCoreApplication::translate("HDRMainWindow", "Diese Funktion folgt in einer späteren Version.")));
    const QString info = GUI::InfoDockHooks() != nullptr ? GUI::InfoDockHooks()->Html() : QString();
    const bool whiteBalance = options->m_pWhiteBalanceGroupBox->isChecked();

    // The click returns at once: the options are up over the batch window and take the input.
    QTest::mouseClick(batch->m_pRawDevelopmentButton, Qt::LeftButton);
    EXPECT_TRUE(options->isVisible());
    EXPECT_TRUE(batch->isVisible());
    EXPECT_EQ(QGuiApplication::modalWindow(), options->windowHandle());
    options->m_pWhiteBalanceGroupBox->setChecked(!whiteBalance);
    options->m_pConfirmButton->click();

    // Closed: the batch window is back with its help text, and the preparation of its
    // series (the run takes the options when it starts) follows the new choice.
    EXPECT_FALSE(options->isVisible());
    EXPECT_TRUE(batch->isVisible());
    EXPECT_EQ(QGuiApplication::modalWindow(), batch->windowHandle());
    if (GUI::InfoDockHooks() != nullptr)
    {
        EXPECT_EQ(GUI::InfoDockHooks()->Html(), info);
    }
    EXPECT_EQ(ModelHost().rawImportSettings().bWhiteBalance, !whiteBalance);
    options->m_pWhiteBalanceGroupBox->setChecked(whiteBalance);
    batch->reject();
}

#include "postprocessing/PresetsTestSupport.h"

#include "display/DisplayHooks.h"

#include "engine/MP_Progress.h"

#include <QCoreApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>

#include <cstring>
#include <functional>

namespace
{
// Kernel runs of the pipeline: each one tints the image by its kernel, so previews of
// different presets differ, and lets a test act in the middle of a computation.
struct SKernelLog
{
    QStringList kernels;
    std::function<void()> during;
};
// Global because the executor is installed as a plain function pointer and has no argument through
// which a test could pass its own log. SetUp and TearDown both replace it, so no run count or hook
// carries over between tests.
SKernelLog g_log;

int tintKernel(const char* name, int width, int height, std::uint16_t* source, std::uint16_t* destination,
               MP_Params*, int, float, float, bool, bool, const SKernelRunOptions&)
{
    g_log.kernels.append(QString::fromLatin1(name));
    // The name is logged before the hook runs, so a hook called from the first kernel run sees a
    // list of size 1.
    if (g_log.during) g_log.during();
    float tint[3] = {1.0f, 1.0f, 1.0f};
    // The comma makes one statement of the two assignments, so both depend on the condition. A
    // kernel name that matches none of the three leaves the tint at 1 and copies the image.
    if (std::strcmp(name, "MP_calcPixelWarm") == 0) tint[0] = 1.3f, tint[2] = 0.6f;
    if (std::strcmp(name, "MP_calcPixelCool") == 0) tint[0] = 0.6f, tint[2] = 1.3f;
    if (std::strcmp(name, "MP_calcPixelDark") == 0) tint[0] = tint[1] = tint[2] = 0.45f;
    const size_t samples = size_t(width) * size_t(height) * 3;
    // Samples are interleaved in threes, so i % 3 picks the channel. The minimum is needed before
    // the cast: a red sample of 60000 under the warm tint gives 78000, which does not fit into 16
    // bits, and becomes 65535.
    for (size_t i = 0; i < samples; ++i)
        destination[i] = std::uint16_t(std::min(65535.0f, float(source[i]) * tint[i % 3]));
    return 0;
}

class PresetPreviews : public PresetsFixture
{
protected:
    void SetUp() override
    {
        PresetsFixture::SetUp();
        g_log = SKernelLog();
        SetPPKernelExecutor(&tintKernel);
        InstallDisplayRenderers();
        m_series = makeSyntheticSeries(240, 180);
        ASSERT_NE(m_series, nullptr);
        // Tiles follow the file names, system files before user files. The tests therefore address
        // Warm as tile 0, Cool as 1, Dark as 2 and Mine as 3, and a renamed file would shift these
        // indexes.
        writePreset(system("nivorelpp_v2_a.ini"), "Warm", "percent", 100, QString(), "MP_calcPixelWarm");
        writePreset(system("nivorelpp_v2_b.ini"), "Cool", "raw", 200, QString(), "MP_calcPixelCool");
        writePreset(system("nivorelpp_v2_c.ini"), "Dark", "raw", 300, QString(), "MP_calcPixelDark");
        writePreset(user("nivorelpp_vu_000000.ini"), "Mine", "user", 400, QString(), "MP_calcPixelWarm");
    }
    void TearDown() override
    {
        // The fixture is torn down while the kernel and the image still exist, so whatever it
        // still does finds both in place.
        PresetsFixture::TearDown();
        SetPPKernelExecutor(nullptr);
        m_series.reset();
        freePostProcessingImages();
        // Also drops the hook, which may hold references to local variables of the test that has
        // just ended.
        g_log = SKernelLog();
    }
    // Calls the slot by its name, directly since dock and test share a thread, so the work is
    // finished on return. If the slot is renamed this still compiles, and only the failing checks
    // show it.
    void tick() { QMetaObject::invokeMethod(m_dock.get(), "createOnePreview"); }
    QVector<bool> done() const
    {
        QVector<bool> flags;
        for (int i = 0; i < m_dock->presetCount(); ++i)
            flags.append(m_dock->presetBox(i)->m_bPreviewDone);
        return flags;
    }
    std::unique_ptr<CExposureSeries> m_series;
};
} // namespace

TEST_F(PresetPreviews, AtMostTwoPerTickCheckedCategoryFirstNoneWhileHidden)
{
    HDRPresetsDockWidget* dock = makeDock();
    tick();
    EXPECT_EQ(done(), (QVector<bool>{false, false, false, false})) << "hidden dock";
    EXPECT_TRUE(g_log.kernels.isEmpty());

    dock->show();
    dock->clickFilterButton(5); // "Vollformat" (raw)
    // With button 5 checked, Cool (1) and Dark (2) are in the category. The tick takes Cool from
    // it and then Warm (0), the first pending tile overall, hence this order in the kernel log.
    tick();
    // The first pending raw tile, then the first pending tile of all.
    EXPECT_EQ(done(), (QVector<bool>{true, true, false, false}));
    EXPECT_EQ(g_log.kernels, (QStringList{"MP_calcPixelCool", "MP_calcPixelWarm"}));
    EXPECT_TRUE(dock->isPreviewTimerActive());
    // Dark (2) is the raw tile still pending, and Mine (3) is then the only one left, so two ticks
    // serve all four tiles.
    tick();
    EXPECT_EQ(done(), (QVector<bool>{true, true, true, true}));
    g_log.kernels.clear();
    tick(); // nothing pending: nothing computed
    EXPECT_TRUE(g_log.kernels.isEmpty());

    // The preview shows the tinted synthetic photograph at tile size.
    const QImage preview = dock->presetBox(1)->previewLabel()->pixmap().toImage();
    ASSERT_FALSE(preview.isNull());
    // The source is 240 by 180, so both limits hold only if the preview was scaled down.
    EXPECT_LE(preview.width(), 210);
    EXPECT_LE(preview.height(), 160);
    const QColor sky = preview.pixelColor(preview.width() / 10, preview.height() / 10);
    EXPECT_GT(sky.blue(), sky.red()); // cool tint over a blue sky

    // Clearing removes the pixmaps and stops the timer but keeps the done flags. As a tick skips
    // tiles that are done, the previews do not come back from ticks alone.
    dock->ClearAllPreviews();
    EXPECT_TRUE(dock->presetBox(1)->previewLabel()->pixmap().isNull());
    EXPECT_FALSE(dock->isPreviewTimerActive());
    EXPECT_EQ(done(), (QVector<bool>{true, true, true, true})); // flags stay
}

TEST_F(PresetPreviews, MainComputationRequestedDuringAPreviewWaitsForIt)
{
    // The kernel hook plays the part of an event that arrives in mid-preview. The dock has to hold
    // back both the click and the deferred call, then run them in the order of their arrival once
    // the preview has returned.
    HDRPresetsDockWidget* dock = makeDock();
    dock->show();
    QStringList events;
    QObject::connect(
        dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
        [&](CPostProcessing*, HDRPresetGroupBox*)
        { events.append(QString("main running=%1").arg(dock->previewsRunning())); });
    bool stopAnswer = true;
    g_log.during = [&]
    {
        // One tick can run two kernels. The hook must act only in the first, or the click and the
        // deferred call would be requested twice.
        if (!events.isEmpty() || g_log.kernels.size() != 1) return;
        events.append("preview");
        // An event handled inside the preview: the user clicks another tile.
        stopAnswer = dock->stopPreviewTimer();
        dock->labelClicked(dock->presetBox(2));
        dock->deferUntilPreviewReturns([&] { events.append("deferred"); });
    };
    // The requests are served before tick() returns, so the list can be checked without running an
    // event loop.
    tick();
    EXPECT_FALSE(stopAnswer);
    EXPECT_EQ(events, (QStringList{"preview", "main running=0", "deferred"}));
    // With no preview under way the request runs at once.
    events.clear();
    g_log.during = nullptr;
    EXPECT_TRUE(dock->stopPreviewTimer());
    dock->labelClicked(dock->presetBox(0));
    EXPECT_EQ(events, QStringList{"main running=0"});
}

TEST_F(PresetPreviews, NoPreviewInsideEngineWork)
{
    HDRPresetsDockWidget* dock = makeDock();
    dock->show();
    {
        const CEngineOperationGuard operation; // a main computation that lets events run
        ASSERT_TRUE(operation.acquired());
        // Queued instead of sent through tick(), so that the slot is entered from the event
        // processing inside the guarded operation, as a timer would enter it.
        QMetaObject::invokeMethod(dock, "createOnePreview", Qt::QueuedConnection);
        progressProcessEvents();
        EXPECT_TRUE(g_log.kernels.isEmpty());
    }
    // The guard ended with the block above, so the same slot now computes its two previews.
    tick();
    EXPECT_EQ(g_log.kernels.size(), 2);
}

TEST_F(PresetPreviews, UpdatePresetPreviewsComputesTheAppliedTileFirst)
{
    HDRPresetsDockWidget* dock = makeDock();
    dock->show();
    QStringList events;
    // The signal is overloaded. This version carries the preview flag, which arg() prints as 1 or
    // 0, so "2 1" means tile 2 with the flag set.
    QObject::connect(
        dock,
        qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRPresetsDockWidget::updatePostProcessing),
        [&](CPostProcessing*, HDRPresetGroupBox* tile, bool preview)
        { events.append(QString("%1 %2").arg(dock->indexOfPreset(tile)).arg(preview)); });
    // Starts from a mixed state: tile 2 is the applied one, and tile 0 claims a finished preview
    // that the update has to discard.
    dock->resetLabelHighlights();
    dock->presetBox(2)->m_bApplied = true;
    dock->presetBox(0)->m_bPreviewDone = true;
    dock->updatePresetPreviews();
    EXPECT_EQ(events, (QStringList{"2 1", "2 0"}));
    EXPECT_TRUE(dock->presetBox(2)->isHighlighted());
    // Only the applied tile is done at once. Tile 0 has lost its old flag and waits for the timer
    // with the others.
    EXPECT_EQ(done(), (QVector<bool>{false, false, true, false}));
    EXPECT_TRUE(dock->isPreviewTimerActive());
}

TEST_F(PresetPreviews, ProjectRestoresChangedPresetsByFileName)
{
    // Two user presets with one time stamp: only the file name tells them apart.
    writePreset(user("nivorelpp_vu_000001.ini"), "Twin", "user", 400, QString(), "MP_calcPixelCool");
    const QString data = m_home->path() + "/project_data";
    ASSERT_TRUE(QDir().mkpath(data));
    writeTestFile(data + "/nivorelpp_v2_c.ini", "[General]\nDisplayName=stale\n"); // an older copy
    const QString projectFile = m_home->path() + "/project.ini";
    {
        HDRPresetsDockWidget* dock = makeDock();
        dock->show();
        HDRPresetGroupBox* twin = dock->presetBox(4);
        twin->postProcessing()->setDisplayName("Twin changed");
        // Marks the tile as changed. Saving the project writes out just the tiles marked this way,
        // here Twin and Warm.
        twin->setResetEnabled(true);
        HDRPresetGroupBox* warm = dock->presetBox(0);
        warm->postProcessing()->m_vecOperators[0].parameters[0].pfValues[0] = 0.25f;
        warm->setResetEnabled(true);
        dock->resetLabelHighlights();
        twin->setHighlighted(true);
        dock->clickFilterButton(1);
        QSettings project(projectFile, QSettings::IniFormat);
        dock->SaveProject(&project, data);
    }
    // The stale copy of nivorelpp_v2_c.ini is gone: its tile is unchanged, and a file left there
    // would be taken for a change on loading.
    EXPECT_EQ(QDir(data).entryList(QDir::Files, QDir::Name),
              (QStringList{"nivorelpp_v2_a.ini", "nivorelpp_vu_000001.ini"}));
    // The next dock reads the presets from their own folders again, so the changed values can only
    // come from the project.
    m_dock.reset();

    HDRPresetsDockWidget* dock = makeDock();
    QSettings project(projectFile, QSettings::IniFormat);
    dock->LoadProject(&project, data);
    EXPECT_EQ(dock->presetBox(3)->postProcessing()->m_strDisplayName, "Mine");
    // Mine shares the time stamp 400 with Twin. A match by stamp could have put Twin's changes
    // here.
    EXPECT_FALSE(dock->presetBox(3)->isResetEnabled());
    EXPECT_EQ(dock->presetBox(4)->postProcessing()->m_strDisplayName, "Twin changed");
    EXPECT_TRUE(dock->presetBox(4)->isResetEnabled());
    // The tile keeps the path of the user's own file and does not point into the project folder.
    EXPECT_EQ(dock->presetBox(4)->postProcessing()->m_strFilePath, user("nivorelpp_vu_000001.ini"));
    EXPECT_FLOAT_EQ(dock->presetBox(0)->postProcessing()->m_vecOperators[0].parameters[0].pfValues[0], 0.25f);
    EXPECT_TRUE(dock->presetBox(0)->isResetEnabled());
    EXPECT_TRUE(dock->presetBox(4)->m_bApplied);
    EXPECT_FALSE(dock->presetBox(0)->m_bApplied);
    EXPECT_TRUE(dock->isFilterButtonChecked(1));
    EXPECT_FALSE(dock->isFilterButtonChecked(0));
}

TEST_F(PresetPreviews, ProjectWithFavouritesFallsBackToAllWhenNoneIsLeft)
{
    const QString data = m_home->path() + "/project_data";
    ASSERT_TRUE(QDir().mkpath(data));
    const QString projectFile = m_home->path() + "/project.ini";
    {
        // The project remembers the favourites filter, while the favourites themselves are kept
        // outside it. Removing the last one after saving leaves the project with a filter that has
        // nothing to show.
        HDRPresetsDockWidget* dock = makeDock();
        dock->presetBox(1)->favouriteButton()->click();
        dock->clickFilterButton(HDRPresetsDockWidget::FAVOURITES_BUTTON);
        QSettings project(projectFile, QSettings::IniFormat);
        dock->SaveProject(&project, data);
        dock->presetBox(1)->favouriteButton()->click(); // no favourite left
    }
    m_dock.reset();
    HDRPresetsDockWidget* dock = makeDock();
    QSettings project(projectFile, QSettings::IniFormat);
    dock->LoadProject(&project, data);
    EXPECT_TRUE(dock->isFilterButtonChecked(0));
    EXPECT_FALSE(dock->isFilterButtonChecked(HDRPresetsDockWidget::FAVOURITES_BUTTON));
}

// The dock as a person sees it, with the previews of a synthetic photograph. Under a real
// display server (xvfb-run) and with NIVOREL_SCREENSHOT_DIR set, the picture is written
// there to be looked at.
TEST_F(PresetPreviews, DockShowsTilesWithPreviews)
{
    HDRPresetsDockWidget* dock = makeDock();
    dock->show();
    dock->resize(560, 760); // floating: wide enough for two columns
    QCoreApplication::processEvents();
    // Laid out again after the events have run, because the number of columns depends on the width
    // the dock really got.
    dock->layoutPresetGroupBoxes();
    dock->presetBox(1)->setHighlighted(true);
    for (int i = 0; i < 4; ++i)
        tick();
    QCoreApplication::processEvents();
    for (int i = 0; i < dock->presetCount(); ++i)
        ASSERT_FALSE(dock->presetBox(i)->previewLabel()->pixmap().isNull()) << i;
    const QImage warm = dock->presetBox(0)->previewLabel()->pixmap().toImage();
    const QImage cool = dock->presetBox(1)->previewLabel()->pixmap().toImage();
    const QImage dark = dock->presetBox(2)->previewLabel()->pixmap().toImage();
    // One point serves all three images, since they are scaled from the same source to the same
    // size.
    const QPoint sky(warm.width() / 10, warm.height() / 10);
    EXPECT_GT(warm.pixelColor(sky).red(), cool.pixelColor(sky).red());
    // value() is the largest channel. Warm keeps at least 0.6 of every channel and Dark only 0.45,
    // so Dark is lower whichever channel leads.
    EXPECT_LT(dark.pixelColor(sky).value(), warm.pixelColor(sky).value());

    const QPixmap shot = dock->grab();
    ASSERT_FALSE(shot.isNull());
    const QString folder = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
    {
        EXPECT_TRUE(shot.save(folder + "/presets_dock.png"));
    }
}

// The presets dock's browser in the main window: a photograph opened, the shown presets
// rendered into the window's variants browser, and the preset double-clicked there made
// current. With NIVOREL_SCREENSHOT_DIR set the browser is written there as a person sees
// it (run under Xvfb for the real look).

#include "../project/ProjectTestSupport.h"
#include "ModalWatchdog.h"
#include "PictureTestSupport.h"
#include "SyntheticPhotograph.h"
#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/MainWindowSeams.h"
#include "gui/GUI_Inputs.h"
#include "gui/HDRAlgorithmBrowser.h"
#include "model/ExposureSeries.h"
#include "postprocessing/HDRPresetCombineWindow.h"
#include "postprocessing/HDRPresetsDockWidget.h"

#include <FreeImage.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{
// Fills a 16-bit RGB bitmap from the synthetic picture and saves it as a TIFF, so the main window
// has a real file to open. The samples lie row by row from the top, three per pixel.
void writeLandscape(const QString& path, int width, int height)
{
    const std::vector<std::uint16_t> rgb = test_support::SyntheticPhotograph(width, height);
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
    for (int y = 0; y < height; ++y)
    {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, height - 1 - y));
        for (int x = 0; x < width; ++x)
        {
            // At a width of 450, the pixel at x = 2, y = 1 starts at sample (450 + 2) * 3 = 1356.
            const std::uint16_t* p = &rgb[(size_t(y) * width + x) * 3];
            line[x] = {p[0], p[1], p[2]};
        }
    }
    FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE);
    // The bitmap belongs to this function and has to live until the save is done.
    FreeImage_Unload(bitmap);
}
} // namespace

TEST(PresetBrowserWindow, TheDoubleClickedPresetBecomesCurrent)
{
    // Declared before the window, so the folder with the opened picture is removed only after the
    // window is gone.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const PictureTest::CProgramTranslations translations;
    // The hooks outlive a single test; a fresh set keeps those of an earlier test from acting
    // here.
    FileCommandHooks() = SFileCommandHooks();
    CRuntimeSettings::instance()->bPreviewMode = false;
    CRuntimeSettings::instance()->bRealtimeMode = true;
    const QString input = dir.filePath("landscape.tif");
    writeLandscape(input, 450, 300);

    HDRMainWindow window(0, QString(), QString());
    ASSERT_NE(g_pOptionsWindow, nullptr);
    if (QCheckBox* box = g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox")))
        box->setChecked(false);
    window.resize(1400, 900);
    window.show();
    window.receiveMessage(input);
    ASSERT_NE(g_pExposureSeries, nullptr);
    ASSERT_NE(window.m_pAlgorithmBrowser, nullptr);
    // The search text decides which boxes stay visible. They are gathered in the dock's order, and
    // the checks below rely on variant k of the browser being shown[k].
    g_pPresetsDock->searchEdit()->setText(QStringLiteral("ISO 12"));
    QVector<HDRPresetGroupBox*> shown;
    for (int i = 0; i < g_pPresetsDock->presetCount(); ++i)
        if (g_pPresetsDock->presetBox(i)->m_bVisible) shown.append(g_pPresetsDock->presetBox(i));
    ASSERT_GE(shown.size(), 4);

    HDRAlgorithmBrowser* browser = window.m_pAlgorithmBrowser;
    bool ran = false;
    // Once the browser is up and its intro has played for a while, look and choose.
    QTimer poll;
    // Counts only timeouts with the browser visible, because the increment is skipped while it is
    // hidden. At 50 ms a tick, the 20th comes about one second after it appears.
    int visibleTicks = 0;
    QObject::connect(&poll, &QTimer::timeout, browser,
                       [&]
                       {
                           if (!browser->isVisible() || ++visibleTicks < 20) return;
                           poll.stop();
                           ran = true;
                           ASSERT_EQ(browser->variantCount(), shown.size());
                           const QString shots = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
                           if (!shots.isEmpty())
                           {
                               EXPECT_TRUE(browser->grab().save(QDir(shots).filePath("preset_browser.png")));
                           }
                           // The third variant's cell centre, at the starting zoom.
                           const int k = 2;
                           // The column is k modulo the columns, the row is the whole-number
                           // quotient, and 0.5 moves to the middle of the cell. With 3 columns and
                           // 2 rows in a 900 x 600 view, k = 2 gives x = 900 * 2.5 / 3 = 750 and y
                           // = 600 * 0.5 / 2 = 150.
                           const QPoint centre(
                               int(browser->viewWidth() * (0.5f + float(k % browser->columns())) / browser->columns()),
                               int(browser->viewHeight() * (0.5f + float(k / browser->columns())) / browser->rows()));
                           QMouseEvent move(QEvent::MouseMove, QPointF(centre), QPointF(centre), Qt::NoButton,
                                            Qt::NoButton, Qt::NoModifier);
                           // The event is delivered before sendEvent returns, so the pointer's
                           // place is known when the two calls below run; neither of them takes a
                           // position.
                           QApplication::sendEvent(browser->scrollArea()->viewport(), &move);
                           browser->calcView();
                           browser->doubleClick();
                       });
    // The timer has to run before the click: the result is checked as soon as the click returns,
    // so the lambda must do its work while the click is still being handled.
    poll.start(50);
    g_pPresetsDock->findChild<QPushButton*>(QStringLiteral("presetBrowserButton"))->click();
    EXPECT_TRUE(ran);
    EXPECT_EQ(browser->m_iSelected, 2);
    EXPECT_TRUE(shown[2]->isHighlighted());
    EXPECT_EQ(window.currentPostProcessing(), shown[2]->postProcessing());
    // The browser forgot the thumbnails it was lent, and the preview mode is back.
    for (int i = 0; i < HDRAlgorithmBrowser::kMaxVariants; ++i)
        ASSERT_EQ(browser->variantPixels(i), nullptr);
    EXPECT_FALSE(CRuntimeSettings::instance()->bPreviewMode);
}

// The presets dock's combine button opens the main window's combine window; cancelling it
// leaves no new preset and no temporary copy behind.
TEST(PresetBrowserWindow, TheDocksCombineButtonOpensTheCombineWindow)
{
    FileCommandHooks() = SFileCommandHooks();
    HDRMainWindow window(0, QString(), QString());
    if (QCheckBox* box =
            g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox")))
        box->setChecked(false);
    auto* combine = window.findChild<HDRPresetCombineWindow*>();
    ASSERT_NE(combine, nullptr);
    const test_support::CModalWatchdog watchdog(60);
    bool shown = false;
    QString newPreset;
    // Registered before the click for the same reason; the path is read while the window is open,
    // ahead of the cancel.
    test_support::WhenReady([combine] { return combine->isVisible(); },
                            [&]
                            {
                                shown = true;
                                newPreset = combine->newPresetPath();
                                combine->cancelButton()->click();
                            });
    auto* button = g_pPresetsDock->findChild<QPushButton*>(QStringLiteral("presetCombineButton"));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(combine->isVisible());
    if (!newPreset.isEmpty())
    {
        EXPECT_FALSE(QFile::exists(newPreset));
    }
    EXPECT_FALSE(QFile::exists(combine->tempPath('A')));
    EXPECT_FALSE(QFile::exists(combine->tempPath('B')));
}

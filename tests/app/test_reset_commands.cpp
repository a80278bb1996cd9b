// The reset commands: the grain-engine default (asked once after the first start, stored,
// asked again from the reset menu; a host application's start is not asked) and the
// calculation settings.
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"

#include "engine/MP_Settings.h"
#include "engine/SafeFile.h"
#include "app/HDROptionsWindow.h"
#include "gui/HDRPresetChoosers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

using namespace MainWindowTest;

namespace
{
int s_questions = 0;
int s_answer = -1;

int countedAnswer()
{
    ++s_questions;
    return s_answer;
}

QVariant storedMode()
{
    if (!QFile::exists(userFile("graindefaultmode.ini"))) return {};
    return QSettings(userFile("graindefaultmode.ini"), QSettings::IniFormat).value("graindefault");
}

class GrainDefault : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cleanStart();
        QFile::remove(userFile("graindefaultmode.ini"));
        s_questions = 0;
        s_answer = -1;
    }
    void TearDown() override { HDRMainWindow::setGrainEngineQuestion([] { return -1; }); }
    CPrivateHome m_home;
};
} // namespace

TEST_F(GrainDefault, FirstStartAsksWithTheChooserAndStoresTheAnswer)
{
    HDRMainWindow::setGrainEngineQuestion(nullptr);
    HDRMainWindow window(0, QString(), QString());
    HDRGrainDefaultWindow* chooser = window.findChild<HDRGrainDefaultWindow*>("graindefault_window");
    ASSERT_NE(chooser, nullptr);
    // Button index, or -1 for closing without a choice; what the file and the engine hold.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {-1, 1}};
    for (const auto& [button, mode] : cases)
    {
        SCOPED_TRACE(button);
        QFile::remove(userFile("graindefaultmode.ini"));
        MP_UI_SetGrainEngineActiveMode(7);
        QTimer::singleShot(0,
                           [chooser, button]
                           {
                               if (button >= 0)
                                   chooser->choiceButtons().at(button)->click();
                               else
                                   chooser->close();
                           });
        window.showInitialGrainEngineModeWindow();
        EXPECT_EQ(storedMode(), QVariant(mode).toString());
        EXPECT_EQ(MP_UI_GetGrainEngineActiveMode(), mode);
    }
}

// The first start's question waits for the main window, and comes up on top of it as the
// active window, so that the window it blocks never looks frozen.
TEST_F(GrainDefault, FirstStartChooserWaitsForTheWindowAndComesUpActive)
{
    HDRMainWindow::setGrainEngineQuestion(nullptr);
    HDRMainWindow window(0, QString(), QString());
    HDRGrainDefaultWindow* chooser = window.findChild<HDRGrainDefaultWindow*>("graindefault_window");
    ASSERT_NE(chooser, nullptr);
    bool shownBeforeTheWindow = false;
    bool activeWhenShown = false;
    bool modalWhenShown = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout,
                     [&]
                     {
                         if (!chooser->isVisible()) return;
                         if (!window.isVisible()) shownBeforeTheWindow = true;
                         // The activation may take a turn of the event loop; it is looked at
                         // until it has come, then the second picture is chosen.
                         if (!chooser->isActiveWindow()) return;
                         activeWhenShown = QApplication::activeWindow() == chooser;
                         modalWhenShown = QApplication::activeModalWidget() == chooser;
                         chooser->choiceButtons().at(0)->click();
                     });
    probe.start(20);
    // The window is built and not shown: the question waits well past its second.
    AppTest::Pump(2500);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_FALSE(QFile::exists(userFile("graindefaultmode.ini")));
    window.show();
    ASSERT_TRUE(AppTest::WaitFor([] { return QFile::exists(userFile("graindefaultmode.ini")); }, 60000));
    probe.stop();
    EXPECT_FALSE(shownBeforeTheWindow);
    EXPECT_TRUE(activeWhenShown);
    EXPECT_TRUE(modalWhenShown);
    EXPECT_EQ(storedMode(), "0");
}

TEST_F(GrainDefault, HostStartsAreNotAskedAndWriteNothing)
{
    HDRMainWindow::setGrainEngineQuestion(&countedAnswer);
    HDRMainWindow window(0, QString(), QString());
    // No file: the engine runs with mode 1.
    EXPECT_EQ(MP_UI_GetGrainEngineActiveMode(), 1);
    window.setPluginModeForTesting("FILTER");
    window.showInitialGrainEngineModeWindow();
    window.setPluginModeForTesting(QString());
    for (const char* host : {"Lightroom", "Photoshop", "Photoshop Elements"})
    {
        window.setImportApplication(host);
        window.showInitialGrainEngineModeWindow();
    }
    EXPECT_EQ(s_questions, 0);
    EXPECT_FALSE(QFile::exists(userFile("graindefaultmode.ini")));
    EXPECT_EQ(MP_UI_GetGrainEngineActiveMode(), 1);
    // Another host is asked.
    window.setImportApplication("Other");
    window.showInitialGrainEngineModeWindow();
    EXPECT_EQ(s_questions, 1);
}

TEST_F(GrainDefault, StoredAnswerIsReadAtStartAndTheResetEntryAsksAgain)
{
    SafeFile::updateIni(userFile("graindefaultmode.ini"), [](QSettings& s) { s.setValue("graindefault", 0); });
    HDRMainWindow::setGrainEngineQuestion(&countedAnswer);
    HDRMainWindow window(0, QString(), QString());
    EXPECT_EQ(MP_UI_GetGrainEngineActiveMode(), 0);
    window.showInitialGrainEngineModeWindow();
    EXPECT_EQ(s_questions, 0);
    EXPECT_EQ(storedMode(), "0");

    ASSERT_TRUE(window.resetGrainEngineModeSettingsAct->isEnabled());
    s_answer = 1;
    window.resetGrainEngineModeSettingsAct->trigger();
    EXPECT_EQ(s_questions, 1);
    EXPECT_EQ(storedMode(), "1");
    EXPECT_EQ(MP_UI_GetGrainEngineActiveMode(), 1);

    // Asked again and answered nothing: the program's default.
    s_answer = -1;
    SafeFile::updateIni(userFile("graindefaultmode.ini"), [](QSettings& s) { s.setValue("graindefault", 0); });
    window.resetGrainEngineModeSettingsAct->trigger();
    EXPECT_EQ(s_questions, 2);
    EXPECT_EQ(storedMode(), "1");
}

TEST(CalcSettingsReset, RecomputesTheSeriesImageOutsidePostProcessing)
{
    CPrivateHome home;
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    ASSERT_TRUE(window.resetGfxCalcSettingsAct->isEnabled());
    g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    // Without images nothing is computed.
    window.resetGfxCalcSettingsAct->trigger();

    CExposureSeries series;
    CExposure* master = addTestImage(series, 64, 48);
    for (int i = 0; i < 32 * 24 * 3; ++i)
        master->m_pPreviewBuffer[i] = std::uint16_t(1000 + i);
    window.setExposureSeries(&series);
    ASSERT_TRUE(series.CalculateHDR(true));
    int w = 0, h = 0;
    std::uint16_t* image = window.getSeriesImage(&w, &h);
    ASSERT_NE(image, nullptr);
    const std::vector<std::uint16_t> computed(image, image + std::size_t(w) * h * 3);
    std::fill(image, image + std::size_t(w) * h * 3, 0);
    ASSERT_FALSE(window.postProcessingAct->isChecked());
    window.resetGfxCalcSettingsAct->trigger();
    image = window.getSeriesImage(&w, &h);
    EXPECT_EQ(std::vector<std::uint16_t>(image, image + std::size_t(w) * h * 3), computed);
    window.setExposureSeries(nullptr);
}

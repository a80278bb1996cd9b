// The main window with a photograph in expert mode (three operators stacked) and the RAW
// adjustment window as a person sees them. With NIVOREL_SCREENSHOT_DIR set to a folder, each
// is saved there as "<language>-expert.png" and "<language>-raw_adjust.png" for the language
// NIVOREL_SCREENSHOT_LANG (en_US when unset); run under Xvfb for the real look:
//   NIVOREL_SCREENSHOT_DIR=/tmp/shots NIVOREL_SCREENSHOT_LANG=fr_FR QT_QPA_PLATFORM=xcb
//   xvfb-run -a -s "-screen 0 1920x1200x24" build/test/bin/app_tests
//   --gtest_filter=TourScreenshots.*
// (one command line)
#include "AppTestSupport.h"
#include "WindowTourSupport.h"

#include "raw/RawModule.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(TourScreenshots, ExpertModeAndRawAdjustment)
{
    const QString folder = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "NIVOREL_SCREENSHOT_DIR not set";
    const QString language = qEnvironmentVariable("NIVOREL_SCREENSHOT_LANG", "en_US");
    WindowTour::CLanguage translation(language);
    ASSERT_TRUE(translation.loaded()) << language.toStdString();
    QDir().mkpath(folder);
    WindowTour::CPhotoWindow photo;
    HDRMainWindow& window = photo.window();
    ASSERT_EQ(photo.dock()->chosenList()->count(), 3);
    // Half a second for the tiles' previews, as the person looking would wait.
    AppTest::Pump(500);
    EXPECT_TRUE(window.grab().save(folder + "/" + language + "-expert.png"));

    bool shot = false;
    test_support::CModalWatchdog watchdog(120);
    CRawModule* raw = window.m_pRawModule;
    ASSERT_NE(raw, nullptr);
    test_support::WhenReady([raw] { return raw->isVisible(); },
                            [&]
                            {
                                AppTest::Pump(1000);
                                shot = raw->grab().save(folder + "/" + language + "-raw_adjust.png");
                                WindowTour::CloseWithoutChange(raw);
                            });
    window.rawModuleAct->trigger();
    EXPECT_TRUE(shot);
    EXPECT_FALSE(watchdog.Fired());
}

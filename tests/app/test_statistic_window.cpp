// The usage report window of the main window, driven through its command and its button.
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"

#include "app/HDRMainWindow.h"
#include "app/HDRStatistic.h"
#include "app/HDRStatisticWindow.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

using MainWindowTest::cleanStart;

TEST(StatisticWindow, OpensFromItsCommandWithTheCurrentCounts)
{
    cleanStart();
    // The main window creates its own statistic object and report window.
    HDRMainWindow window(0, QString(), QString());
    HDRStatisticWindow* report = window.m_pStatisticWindow;
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->objectName(), "statistic_window");
    // The command is a working one, not one marked as coming later.
    EXPECT_FALSE(window.isComingLater(window.statisticAct));
    EXPECT_TRUE(window.statisticAct->isEnabled());

    QString shown;
    // trigger() returns only after the report closes, so reading the text and closing it must be
    // queued as a zero-delay timer beforehand; the timer then runs inside the report's event loop.
    const auto readAndLeave = [&]
    {
        QTimer::singleShot(0,
                           [&]
                           {
                               // A failing ASSERT here leaves only the lambda, not the test.
                               ASSERT_TRUE(report->isVisible());
                               shown = report->textBrowser()->toPlainText();
                               report->exitButton()->click();
                           });
    };
    // Adding the difference sets the counter to 7 whatever value it started with.
    window.m_pHDRStatistic->count("m_iHMirrorClicked", 7 - window.m_pHDRStatistic->value("m_iHMirrorClicked"));
    readAndLeave();
    window.statisticAct->trigger();
    EXPECT_FALSE(report->isVisible());
    EXPECT_TRUE(shown.contains("Belichtungsreihe horizontal gespiegelt: 7")) << shown.toStdString();
    // A count in between shows at the next opening.
    window.m_pHDRStatistic->count("m_iHMirrorClicked", 1);
    readAndLeave();
    window.statisticAct->trigger();
    EXPECT_TRUE(shown.contains("Belichtungsreihe horizontal gespiegelt: 8"));
    // Escape ends it as well.
    QTimer::singleShot(0, [&] { report->reject(); });
    window.statistic();
    EXPECT_FALSE(report->isVisible());
}

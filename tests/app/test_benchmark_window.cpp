// The benchmark window: its figures and rating, the speedometer needle, and a run through
// the five phases driven from the main window's command with a stepped clock.
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"

#include "app/CRuntimeSettings.h"
#include "app/HDRBenchmarkWindow.h"
#include "app/HDRMainWindow.h"
#include "app/HDRStatistic.h"

#include "engine/MP_Settings.h"
#include "gui/GUI_Inputs.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

using MainWindowTest::cleanStart;

namespace
{
QString benchStars(const char* a, const char* b, const char* c, const char* d, const char* e)
{
    QString html;
    for (const char* s : {a, b, c, d, e})
        html += QStringLiteral("<img src=\":images/%1.png\">").arg(QLatin1String(s));
    return html;
}

// The tile of the built-in picture at the offset, as the view shows it untouched.
QImage benchTileOfPicture(int offset)
{
    const QImage picture = QImage(QStringLiteral(":/images/Benchmark1.png")).convertToFormat(QImage::Format_RGB32);
    return picture.copy(offset, 0, HDRBenchmarkWindow::kTileSide, HDRBenchmarkWindow::kTileSide);
}
} // namespace

TEST(BenchmarkWindow, SpeedScoreAndStars)
{
    // 50 ms a frame: 2560 / 50.001 x 0.589824.
    EXPECT_EQ(QString::asprintf("%6.2f", HDRBenchmarkWindow::phaseSpeed(4.0f, 200.0f)), " 30.20");
    EXPECT_EQ(HDRBenchmarkWindow::phaseSpeed(0.0f, 0.0f), 0.0);
    const double speeds[5] = {100.0, 50.0, 0.0, 25.0, 25.0};
    EXPECT_NEAR(HDRBenchmarkWindow::scoreOf(speeds), 1961.33, 0.01);

    struct Case
    {
        double score;
        QString stars;
        const char* text;
    };
    const Case cases[] = {
        {0.0, benchStars("Star100", "Star000", "Star000", "Star000", "Star000"), " (1/5)"},
        {999.0, benchStars("Star100", "Star000", "Star000", "Star000", "Star000"), " (1/5)"},
        {1000.0, benchStars("Star100", "Star025", "Star000", "Star000", "Star000"), " (1.25/5)"},
        {1699.0, benchStars("Star100", "Star050", "Star000", "Star000", "Star000"), " (1.5/5)"},
        {1700.0, benchStars("Star100", "Star075", "Star000", "Star000", "Star000"), " (1.75/5)"},
        {2200.0, benchStars("Star100", "Star100", "Star000", "Star000", "Star000"), " (2/5)"},
        {9000.0, benchStars("Star100", "Star100", "Star100", "Star075", "Star000"), " (3.75/5)"},
        {12700.0, benchStars("Star100", "Star100", "Star100", "Star100", "Star050"), " (4.5/5)"},
        {16000.0, benchStars("Star100", "Star100", "Star100", "Star100", "Star100"), " (5/5)"},
        {1.0e9, benchStars("Star100", "Star100", "Star100", "Star100", "Star100"), " (5/5)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HDRBenchmarkWindow::starRating(c.score), c.stars + c.text) << c.score;
}

TEST(BenchmarkWindow, RunningPhaseColourReadsOnItsBackground)
{
    EXPECT_NEAR(HDRBenchmarkWindow::contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(HDRBenchmarkWindow::contrastRatio(QColor("#777777"), QColor("#777777")), 1.0, 1e-9);
    struct Case
    {
        const char* accent;
        const char* text;
        const char* background;
        bool accentKept; // the accent reads as it is
    };
    const Case cases[] = {
        // The old dark red on the dark greys of the program's styles.
        {"#4f0f0f", "#e6e6e6", "#303030", false},
        {"#4f0f0f", "#e6e6e6", "#1f1f1f", false},
        {"#308cc6", "#000000", "#ffffff", false},
        {"#ffd200", "#ffffff", "#202020", true},
        {"#7a0000", "#000000", "#f0f0f0", true},
        // Text and background too close: the text colour is the last resort.
        {"#505050", "#606060", "#585858", false},
    };
    for (const Case& c : cases)
    {
        const QColor background(c.background);
        const QColor chosen = HDRBenchmarkWindow::readableAccent(QColor(c.accent), QColor(c.text), background);
        if (HDRBenchmarkWindow::contrastRatio(QColor(c.text), background) >= 4.5)
            EXPECT_GE(HDRBenchmarkWindow::contrastRatio(chosen, background), 4.5) << c.accent;
        else
            EXPECT_EQ(chosen, QColor(c.text)) << c.accent;
        EXPECT_EQ(chosen == QColor(c.accent), c.accentKept) << c.accent << " on " << c.background;
    }
}

TEST(BenchmarkWindow, NeedleFollowsTheFrameTime)
{
    EXPECT_NEAR(benchmarkQLabel::needleTarget(1000.0f), -97.0f, 0.5f);
    EXPECT_NEAR(benchmarkQLabel::needleTarget(10.0f), 34.0f, 0.5f);
    EXPECT_NEAR(benchmarkQLabel::needleTarget(0.74f), 120.0f, 0.5f);
    EXPECT_EQ(benchmarkQLabel::needleColor(-120.0f), QColor(255, 0, 0));
    EXPECT_EQ(benchmarkQLabel::needleColor(0.0f), QColor(255, 255, 0));
    EXPECT_EQ(benchmarkQLabel::needleColor(60.0f), QColor(127, 255, 0));
    // Beyond full scale the colour stays just short of pure green.
    EXPECT_EQ(benchmarkQLabel::needleColor(500.0f), QColor(0, 255, 0));
}

TEST(BenchmarkWindow, RunsThePhasesFromItsCommandAndRestoresTheEngine)
{
    cleanStart();
    HDRMainWindow window(0, QString(), QStringLiteral("Test OS 1.0"));
    HDRBenchmarkWindow* bench = window.m_pBenchmarkWindow;
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(bench->objectName(), "benchmark_window");
    EXPECT_FALSE(window.isComingLater(window.benchmarkAct));
    EXPECT_TRUE(window.benchmarkAct->isEnabled());
    EXPECT_EQ(window.systemText(), "Test OS 1.0");

    double now = 0.0;
    bench->setClock([&now](double) { return now; });
    const float exponent = MP_UI_GetKernelExponent();
    const float multiplier = MP_UI_GetUnitKernelMultiplier();
    const int timing = MP_UI_GetTimingOutput();
    const int opened = window.m_pHDRStatistic->value("m_iBenchmarkOpened");

    bool checked = false;
    QTimer::singleShot(0, bench,
                       [&]
                       {
                           ASSERT_TRUE(bench->isVisible());
                           EXPECT_TRUE(bench->timerRunning());
                           // At the start no kernel runs: the view shows the picture as it is.
                           now = 0.0;
                           bench->calcView();
                           EXPECT_EQ(bench->speedometer()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                                     benchTileOfPicture(0));
                           EXPECT_FALSE(bench->resultHtml().contains("Entrauschen"));

                           // Phase 1: denoised, counted, its line marked while it runs in a
                           // colour that reads on the browser's background.
                           now = 100.0;
                           bench->calcView();
                           const QPalette palette = bench->resultBrowser()->palette();
                           const QColor marked = HDRBenchmarkWindow::readableAccent(
                               palette.color(QPalette::Highlight), palette.color(QPalette::Text),
                               palette.color(QPalette::Base));
                           EXPECT_GE(HDRBenchmarkWindow::contrastRatio(marked, palette.color(QPalette::Base)), 4.5);
                           const QString markedFont = "<font color=\"" + marked.name() + "\">";
                           EXPECT_NE(bench->speedometer()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                                     benchTileOfPicture(0));
                           EXPECT_EQ(bench->phaseFrames(0), 1.0f);
                           EXPECT_GT(bench->phaseMs(0), 0.0f);
                           EXPECT_EQ(bench->speedometer()->m_fFrameMs, bench->phaseMs(0));
                           EXPECT_TRUE(bench->resultHtml().contains("<b>Entrauschen</b><br/>" + markedFont))
                               << bench->resultHtml().toStdString();
                           // The date as the interface's language writes it.
                           const QLocale language(CRuntimeSettings::instance()->strLocale);
                           EXPECT_TRUE(bench->resultHtml().contains(
                               language.toString(QDate::currentDate(), QLocale::LongFormat)))
                               << bench->resultHtml().toStdString();
                           EXPECT_TRUE(bench->resultHtml().contains("Test OS 1.0"));

                           // Phase 2 pans towards its tile and takes the colour from phase 1.
                           now = 5100.0;
                           bench->calcView();
                           EXPECT_GT(bench->tileOffset(), 0.0f);
                           EXPECT_LE(bench->tileOffset(), 768.0f);
                           EXPECT_EQ(bench->phaseFrames(1), 1.0f);
                           EXPECT_FALSE(bench->resultHtml().contains("<b>Entrauschen</b><br/><font color"));
                           EXPECT_TRUE(bench->resultHtml().contains("<b>Banding entfernen</b><br/><font color"));
                           // A phase border runs nothing and counts nowhere.
                           now = 10000.0;
                           bench->calcView();
                           for (int phase = 0; phase < 5; ++phase)
                               EXPECT_LE(bench->phaseFrames(phase), 1.0f);
                           for (double t : {10100.0, 15100.0, 20100.0})
                           {
                               now = t;
                               bench->calcView();
                           }
                           EXPECT_FALSE(bench->resultHtml().contains("Ihr Ergebnis"));

                           // After 25 s: the score and its stars; then the view sweeps.
                           now = 25100.0;
                           bench->calcView();
                           const QString result = bench->resultHtml();
                           EXPECT_TRUE(result.contains("Ihr Ergebnis")) << result.toStdString();
                           EXPECT_TRUE(result.contains("-Marks<br/><img src=\":images/Star100.png\">"));
                           EXPECT_TRUE(result.contains("/5)"));
                           for (int phase = 0; phase < 5; ++phase)
                               EXPECT_EQ(bench->phaseFrames(phase), 1.0f) << phase;
                           // With NIVOREL_SCREENSHOT_DIR set, the window as a person sees the result.
                           const QString folder = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
                           if (!folder.isEmpty())
                           {
                               for (int i = 0; i < 40; ++i)
                                   bench->speedometer()->repaint(); // the needle eases towards its target
                               QDir().mkpath(folder);
                               EXPECT_TRUE(bench->grab().save(folder + "/benchmark.png"));
                           }
                           now = 25000.0 + 3.1415926 / 0.000057 / 2.0; // a quarter turn: the middle
                           bench->calcView();
                           EXPECT_NEAR(bench->tileOffset(), 1535.5f, 1.0f);
                           // The report is no longer rebuilt by the frames, only by a new text size.
                           EXPECT_EQ(bench->resultHtml(), result);
                           bench->textSizeComboBox()->setCurrentIndex(3);
                           EXPECT_TRUE(bench->resultHtml().startsWith("<center><font size=\"6\">"));
                           EXPECT_TRUE(bench->resultHtml().contains("<font size=\"8\">"));
                           bench->textSizeComboBox()->setCurrentIndex(0);
                           EXPECT_TRUE(bench->resultHtml().startsWith("<center><font size=\"3\">"));
                           EXPECT_FALSE(bench->resultHtml().contains("<font size=\"6\">"));

                           // Every frame puts the engine settings back.
                           EXPECT_EQ(MP_UI_GetKernelExponent(), exponent);
                           EXPECT_EQ(MP_UI_GetUnitKernelMultiplier(), multiplier);
                           checked = true;
                           bench->exitButton()->click();
                       });
    window.benchmarkAct->trigger();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(bench->isVisible());
    EXPECT_FALSE(bench->timerRunning());
    EXPECT_EQ(bench->speedometer()->m_fNeedleAngle, -120.0f);
    EXPECT_EQ(window.m_pHDRStatistic->value("m_iBenchmarkOpened"), opened + 1);
    // The frames turn timing output on again at their end, as the program runs it.
    EXPECT_EQ(MP_UI_GetTimingOutput(), 1);
    MP_UI_SetTimingOutput(timing);

    // A new run starts from nothing, and a project reset ends it.
    now = 0.0;
    QTimer::singleShot(0, bench,
                       [&]
                       {
                           EXPECT_EQ(bench->phaseFrames(0), 0.0f);
                           EXPECT_EQ(bench->tileOffset(), 0.0f);
                           window.newProject();
                       });
    window.benchmark();
    EXPECT_FALSE(bench->isVisible());
}

/*
 * Drives the progress display through the free progress functions (register a stage, set its
 * value, send a message, set the title) and checks what the window and its watcher thread do with
 * them. Each test builds an HDRProgressThread, whose window shows the reports. Reports reach the
 * window only once Qt events run, so tests call processEvents or waitUntil before reading the bar
 * or the log. The fixture routes the option lookup through s_option, installs a main window that
 * expands style codes, clears the remembered placement and turns timing output off, and restores
 * the hook and timing afterwards. Destroying the thread ends the operation and, after an error,
 * waits for the continue button.
 */
#include "GuiTestSupport.h"

#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "gui/HDRProgressThread.h"
#include "gui/HDRProgressWindow.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>
#include <thread>

namespace
{
// Option value handed to the progress code through optionHook. SetUp resets it to 3, under which a
// zero delay shows the window at once. Tests lower it: 1 forces a 500 ms delay, 2 forces 1000 ms,
// and 0 means no display.
int s_option = 3;
int optionHook()
{
    return s_option;
}

// Lets events run until the condition holds (or a generous time has passed).
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    // The condition is checked once more after the loop, so the result is true even if it became
    // true right at the deadline.
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition() && !deadline.hasExpired())
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return condition();
}

// Unlike waitUntil, this keeps processing events for the whole span whatever happens, so a test
// can show that something does not occur within it.
void runEventsFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Expands every style placeholder the progress window uses.
class StyledMainWindow : public GuiTest::FakeMainWindow
{
public:
    // The radius pattern runs first and turns STYLE_BORDERRADIUS, with an optional signed offset
    // such as STYLE_BORDERRADIUS-2, into 3px. The general pattern then turns every other code,
    // such as STYLE_TEXTCOLOR+10, into 808080. In the reverse order the radius would become 808080
    // too. The int argument is ignored.
    QString ApplyStyleCodes(const QString& text, int) override
    {
        QString out = text;
        out.replace(QRegularExpression("STYLE_BORDERRADIUS([+-]\\d+)?"), "3px");
        out.replace(QRegularExpression("STYLE_[A-Z]+([+-]\\d+)?"), "808080");
        return out;
    }
};

class ProgressWindow : public GuiTest::ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Installed before any thread is built, so new windows centre on this fake main window's
        // geometry.
        GUI::SetMainWindowHooks(&m_styledMainWindow);
        s_option = 3;
        progressSetOptionHook(&optionHook);
        // Clears the static positions so that a window moved in an earlier test does not place
        // this one.
        HDRProgressWindow::forgetPlacement();
        // Timing is saved and switched off, so the hide-time line goes to stdout only in the test
        // that turns it on.
        m_timing = MP_UI_GetTimingOutput();
        MP_UI_SetTimingOutput(0);
    }
    void TearDown() override
    {
        progressSetOptionHook(nullptr);
        MP_UI_SetTimingOutput(m_timing);
        ShellFixture::TearDown();
    }

    static QStringList logLines(const HDRProgressWindow* window)
    {
        // SkipEmptyParts drops blank lines, so an empty log gives an empty list rather than one
        // empty string.
        return window->messageLog()->toPlainText().split('\n', Qt::SkipEmptyParts);
    }

    StyledMainWindow m_styledMainWindow;
    int m_timing = 0;
};
} // namespace

TEST_F(ProgressWindow, StageWeightsGiveTheBarValues)
{
    // Judging by the later tests, the first argument is the number of expected stages and the
    // second is the display delay in ms.
    HDRProgressThread thread(1, 0);
    HDRProgressWindow* window = thread.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible()); // no delay: shown at once

    // With one expected stage of weight 1, a value of 0.5 gives 50 on the 0 to 100 bar.
    progressRegisterStage(5, 0);
    progressSetValue(5, 0.5f);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->progressBar()->value(), 50);

    // Stage 34 weighs 4: (0.5 + 4 x 1.0) / 5.
    progressRegisterStage(34, 0);
    progressSetValue(34, 1.0f);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->progressBar()->value(), 90);

    // A lower value and "no change" keep the stage where it is; unregistered stages are
    // dropped (all but their errors).
    progressSetValue(5, 0.1f);
    // An empty text with value -1 is a report that changes nothing. It must neither move the bar
    // nor add a log line.
    progressSendMessage(5, QString(), 0, -1.0f);
    // Stage 7 was never registered and type 1 is only a warning, so the message is dropped. It
    // leaves the log empty and the highest type at 0.
    progressMessage(7, "not registered", 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->progressBar()->value(), 90);
    EXPECT_TRUE(window->messageLog()->toPlainText().isEmpty());
    EXPECT_EQ(window->highestMessageType(), 0);
}

TEST_F(ProgressWindow, TwoExpectedStagesCountTheMissingOne)
{
    HDRProgressThread thread(2, 0);
    progressRegisterStage(3, 0); // weight 0.5
    progressSetValue(3, 1.0f);
    QCoreApplication::processEvents();
    // 0.5 / (0.5 + 1 for the stage not registered yet)
    EXPECT_EQ(thread.window()->progressBar()->value(), 33);
}

TEST_F(ProgressWindow, WindowComesOnlyAfterTheDelay)
{
    {
        // A 60 s delay is far longer than the test, so the window must stay hidden through 100 ms
        // of events.
        HDRProgressThread thread(1, 60000);
        HDRProgressWindow* window = thread.window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(thread.displayDelay(), 60000);
        progressRegisterStage(1, 0);
        progressSetValue(1, 0.5f);
        runEventsFor(100);
        EXPECT_FALSE(window->isVisible());
        // Ending within the delay without errors: never shown, and the watcher ends at once.
        QElapsedTimer timer;
        timer.start();
        thread.finish();
        EXPECT_FALSE(window->isVisible());
        // The 30 s bound only catches finish() waiting out the full 60 s delay.
        EXPECT_LT(timer.elapsed(), 30000);
    }
    // With a 30 ms delay, the window appears once the delay has passed and events have run.
    HDRProgressThread thread(1, 30);
    HDRProgressWindow* window = thread.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(waitUntil([window] { return window->isVisible(); }));
}

TEST_F(ProgressWindow, OptionsChooseTheDelayOrNoDisplay)
{
    s_option = 1;
    {
        HDRProgressThread thread(1, 0);
        // Option 1 replaces the requested zero delay with 500 ms, so one event pass is not enough
        // to show the window.
        EXPECT_EQ(thread.displayDelay(), 500);
        QCoreApplication::processEvents();
        EXPECT_FALSE(thread.window()->isVisible());
    }
    s_option = 2;
    {
        HDRProgressThread thread(1, 125);
        // Option 2 gives 1000 ms even though 125 ms was requested.
        EXPECT_EQ(thread.displayDelay(), 1000);
    }
    s_option = 0;
    // Reset first so that the value read below comes only from stage 2.
    MP_UI_ResetGlobalCalculationProgress();
    HDRProgressThread thread(1, 0);
    // With option 0 there is no window and no running thread. Reports still feed the global
    // calculation progress: one stage at 0.25 reads back as 0.25.
    EXPECT_EQ(thread.window(), nullptr);
    EXPECT_FALSE(thread.isRunning());
    progressRegisterStage(2, 0);
    progressSetValue(2, 0.25f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.25f);
    MP_UI_ResetGlobalCalculationProgress();
}

TEST_F(ProgressWindow, SecondDisplayStaysInertAndFeedsTheFirst)
{
    HDRProgressThread first(1, 0);
    progressRegisterStage(4, 0);
    {
        // While the first thread lives, a second one gets no window. A report made during the
        // second thread's life still lands in the first window: 0.75 gives 75.
        HDRProgressThread second(1, 0);
        EXPECT_EQ(second.window(), nullptr);
        progressSetValue(4, 0.75f);
    }
    QCoreApplication::processEvents();
    ASSERT_NE(first.window(), nullptr);
    EXPECT_EQ(first.window()->progressBar()->value(), 75);
}

TEST_F(ProgressWindow, MessagesArePlainTextColouredByType)
{
    HDRProgressThread thread(1, 0);
    HDRProgressWindow* window = thread.window();
    progressRegisterStage(6, 0);
    // Tags and entities appear literally in the log, so messages are added as plain text, not
    // HTML.
    progressMessage(6, "Lade <b>bild.tif</b> &amp;", 0);
    progressMessage(6, "Warnung", 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(logLines(window), QStringList({"Lade <b>bild.tif</b> &amp;", "Warnung"}));
    const QTextBlock first = window->messageLog()->document()->firstBlock();
    // Type 0 is drawn in (128, 255, 128) and type 1 in (255, 255, 128).
    EXPECT_EQ(first.begin().fragment().charFormat().foreground().color(), QColor(128, 255, 128));
    EXPECT_EQ(first.next().begin().fragment().charFormat().foreground().color(), QColor(255, 255, 128));
    EXPECT_EQ(window->highestMessageType(), 1);
    // The log stays hidden without errors; a warning does not hold the end.
    EXPECT_FALSE(window->messageLog()->isVisible());
    // With only a warning, finish() returns without showing the continue button.
    thread.finish();
    EXPECT_FALSE(window->continueButton()->isVisible());
}

TEST_F(ProgressWindow, ErrorHoldsTheEndUntilContinueIsPressed)
{
    // Held in a unique_ptr so that reset() can end the operation at a chosen point while the
    // window pointer and the captured locals stay valid.
    auto thread = std::make_unique<HDRProgressThread>(1, 60000);
    HDRProgressWindow* window = thread->window();
    progressRegisterStage(8, 0);
    progressMessage(8, "Datei fehlt", 2);

    bool visibleAtError = false, continueShown = false, logShown = false;
    QString log;
    // The timer fires inside the wait that reset() starts. It records the window state and then
    // presses continue, which lets reset() return. Without the click the test would not end.
    QTimer::singleShot(100, window,
                       [&]
                       {
                           visibleAtError = window->isVisible();
                           continueShown = window->continueButton()->isVisible();
                           logShown = window->messageLog()->isVisible();
                           log = window->messageLog()->toPlainText();
                           window->continueButton()->click();
                       });
    // Ends the operation: waits for the button (the timer presses it).
    thread.reset();
    // The 60 s delay had kept the window hidden, but the error shows it along with the log and the
    // continue button.
    EXPECT_TRUE(visibleAtError);
    EXPECT_TRUE(continueShown);
    EXPECT_TRUE(logShown);
    // After the error message, the window appends its own closing line.
    EXPECT_EQ(log, "Datei fehlt\nEs ist ein Fehler aufgetreten, Protokoll oder fortfahren");

    // The same for an error of a stage that was never registered (a shortage of memory
    // reported before the stage's turn): it reaches the log and holds the end.
    thread = std::make_unique<HDRProgressThread>(1, 60000);
    window = thread->window();
    progressRegisterStage(1, 0);
    progressMessage(2, "Es steht nicht genug Arbeitsspeicher zur Verfügung.", 2);
    log.clear();
    QTimer::singleShot(100, window,
                       [&]
                       {
                           log = window->messageLog()->toPlainText();
                           window->continueButton()->click();
                       });
    thread.reset();
    EXPECT_TRUE(log.startsWith("Es steht nicht genug Arbeitsspeicher zur Verfügung.\n")) << log.toStdString();
}

TEST_F(ProgressWindow, ReportsFromOtherThreadsReachTheWindow)
{
    HDRProgressThread thread(1, 0);
    HDRProgressWindow* window = thread.window();
    progressRegisterStage(9, 0);
    // The reports come from a plain std::thread, not from Qt's thread. All 50 values and messages
    // must still arrive, in order.
    std::thread worker(
        []
        {
            for (int i = 1; i <= 50; ++i)
            {
                progressSetValue(9, i / 50.0f);
                progressMessage(9, QString("Schritt %1").arg(i), 0);
            }
        });
    worker.join();
    // After join the reports may still be queued as events, so the test polls instead of reading
    // once.
    EXPECT_TRUE(waitUntil([window] { return window->progressBar()->value() == 100; }));
    EXPECT_TRUE(waitUntil([window] { return logLines(window).size() == 50; }));
    EXPECT_EQ(logLines(window).first(), "Schritt 1");
    EXPECT_EQ(logLines(window).last(), "Schritt 50");
}

TEST_F(ProgressWindow, TitleCancelAndClosing)
{
    HDRProgressThread thread(1, 0);
    HDRProgressWindow* window = thread.window();
    progressSetTitle("Bild speichern");
    QCoreApplication::processEvents();
    // The window puts a fixed word in front of the title it is given.
    EXPECT_EQ(window->windowTitle(), "Fortschritt Bild speichern");

    EXPECT_FALSE(window->cancelButton()->isVisible());
    // enableCancel returns the cancel button. It also shows the message log and hides the wait
    // label.
    QPushButton* cancel = window->enableCancel(true);
    EXPECT_EQ(cancel, window->cancelButton());
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_TRUE(window->messageLog()->isVisible());
    EXPECT_FALSE(window->waitLabel()->isVisible());

    // The user cannot close it.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ProgressWindow, LaterWindowsOpenWhereTheUserMovedOne)
{
    {
        HDRProgressThread thread(1, 0);
        HDRProgressWindow* window = thread.window();
        QCoreApplication::processEvents();
        // Centred on the main window (100, 100, 800 x 600), give or take the frame the
        // platform adds once the window is shown.
        EXPECT_LE((window->frameGeometry().center() - m_styledMainWindow.geometry.center()).manhattanLength(),
                  4);
        // The initial position is recorded only after showing, so it is polled. The remembered
        // position keeps a negative width until the window is moved.
        EXPECT_TRUE(waitUntil([] { return HDRProgressWindow::initialPosition().width() > 0; }));
        EXPECT_LT(HDRProgressWindow::rememberedPosition().width(), 0);

        // Moving the window records the remembered position. The next window in the process opens
        // with that top-left corner.
        window->move(30, 40);
        EXPECT_TRUE(waitUntil([] { return HDRProgressWindow::rememberedPosition().width() > 0; }));
        EXPECT_EQ(HDRProgressWindow::rememberedPosition().topLeft(), QPoint(30, 40));
    }
    HDRProgressThread thread(1, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(thread.window()->frameGeometry().topLeft(), QPoint(30, 40));
}

TEST_F(ProgressWindow, InstalledThreadShowsOperationsTheEngineBegins)
{
    // A default-built thread starts with no window and waits for the engine to begin operations.
    HDRProgressThread sink;
    EXPECT_EQ(sink.window(), nullptr);
    // As the installed sink, it gets a window for each CProgressOperation and drops it when the
    // operation ends, then stops running. Two runs check that the sink can be used again.
    progressInstallSink(&sink);
    for (int run = 0; run < 2; ++run)
    {
        CProgressOperation operation(1, 0);
        ASSERT_TRUE(operation.isActive());
        ASSERT_NE(sink.window(), nullptr);
        progressRegisterStage(12, 0);
        progressSetValue(12, 0.5f);
        QCoreApplication::processEvents();
        EXPECT_TRUE(sink.window()->isVisible());
        EXPECT_EQ(sink.window()->progressBar()->value(), 50);
    }
    EXPECT_EQ(sink.window(), nullptr);
    EXPECT_FALSE(sink.isRunning());
    progressInstallSink(nullptr);
}

TEST_F(ProgressWindow, EndPrintsTheHideTimeWhileTimingIsOn)
{
    MP_UI_SetTimingOutput(1);
    testing::internal::CaptureStdout();
    {
        HDRProgressThread thread(1, 0);
    }
    const std::string shown = testing::internal::GetCapturedStdout();
    // rfind with start position 0 returns 0 only when the output begins with the prefix.
    EXPECT_EQ(shown.rfind("ProgressBar->hide(): ", 0), 0u) << shown;
    EXPECT_TRUE(shown.ends_with(" ms\n")) << shown;

    // With option 0 nothing is displayed or hidden, so nothing is printed.
    s_option = 0;
    testing::internal::CaptureStdout();
    {
        HDRProgressThread inert(1, 0);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

/*
 * Tests the progress layer that engine operations report through. A CProgressOperation opens a
 * display on the installed IProgressSink. Registered stages carry weights that combine into one
 * overall value, and reports for unregistered stages are dropped unless they are errors. An option
 * hook picks the display delay or switches the display off, and reports from worker threads reach
 * the sink queued on the GUI thread. The fixture installs the hook and its own sink before each
 * test and removes both afterwards. CEngineOperationGuard keeps slots run during progress event
 * processing from starting a second operation.
 */
#include "engine/MP_Kernels.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace
{
// Records what a display would show.
class CRecordingSink : public IProgressSink
{
public:
    // One delivered message, with the overall value and the thread that delivered it, so the
    // threading test can check that delivery happened on the GUI thread.
    struct SShown
    {
        SMessage message;
        float overall;
        QThread* thread;
    };

    // Only shown is guarded by the mutex; begins, titles, finishes and ends are written without
    // it.
    void progressBegin(int delayMs) override { begins.push_back(delayMs); }
    void progressMessage(const SMessage& message, float overall) override
    {
        std::lock_guard lock(mutex);
        shown.push_back({message, overall, QThread::currentThread()});
    }
    void progressTitle(const QString& text) override { titles.push_back(text); }
    void progressFinish(bool waitForContinue) override { finishes.push_back(waitForContinue); }
    void progressEnd() override { ++ends; }

    // Returns a copy taken under the lock, so a test can inspect it while other threads might
    // still append.
    std::vector<SShown> messages()
    {
        std::lock_guard lock(mutex);
        return shown;
    }

    std::mutex mutex;
    std::vector<SShown> shown;
    std::vector<int> begins;
    std::vector<QString> titles;
    std::vector<bool> finishes;
    int ends = 0;
};

// An application object (for its event loop and GUI thread) unless one exists.
struct CTestApplication
{
    // QCoreApplication keeps references to argc and argv, so they are members that live as long as
    // app.
    int argc = 1;
    char arg0[13] = "engine_tests";
    char* argv[2] = {arg0, nullptr};
    std::optional<QCoreApplication> app;
    CTestApplication()
    {
        // An existing application is reused; only one created here is destroyed with this object.
        if (QCoreApplication::instance() == nullptr) app.emplace(argc, argv);
    }
};

// Read through optionHook. SetUp resets it to 3, which keeps the caller's delay.
int g_option = 3;
int optionHook()
{
    return g_option;
}

class ProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_option = 3;
        progressSetOptionHook(&optionHook);
        // The sink is a fixture member, so TearDown must uninstall it before the fixture is
        // destroyed.
        progressInstallSink(&sink);
        MP_UI_ResetGlobalCalculationProgress();
    }
    void TearDown() override
    {
        progressInstallSink(nullptr);
        progressSetOptionHook(nullptr);
        MP_UI_ResetGlobalCalculationProgress();
    }

    CRecordingSink sink;
};
} // namespace

TEST(ProgressStageWeights, TableOfWeights)
{
    // Ids missing from the table, such as -1 and 1000, weigh 1.
    const std::pair<int, float> weights[] = {{0, 1.0f},  {3, 0.5f},  {12, 0.5f},  {32, 0.5f},
                                             {33, 1.5f}, {34, 4.0f}, {35, 0.25f}, {36, 0.25f},
                                             {38, 1.0f}, {39, 1.0f}, {-1, 1.0f},  {1000, 1.0f}};
    for (auto [id, weight] : weights)
        EXPECT_EQ(progressStageWeight(id), weight) << id;
}

TEST_F(ProgressTest, OverallProgressFollowsTheStageWeights)
{
    {
        CProgressOperation operation(1, 0);
        ASSERT_TRUE(operation.isActive());
        progressRegisterStage(5, 0);
        progressSendValue(5, 0.5f);
        progressRegisterStage(34, 0);
        progressSendValue(34, 1.0f);
    }
    const auto shown = sink.messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FLOAT_EQ(shown[0].overall, 0.5f);
    // Stage 5 weighs 1 and stage 34 weighs 4, so (1 x 0.5 + 4 x 1.0) / (1 + 4) = 0.9, while the
    // first report, with only stage 5 known, gives 0.5.
    EXPECT_FLOAT_EQ(shown[1].overall, 0.9f); // (0.5 + 4) / 5
    EXPECT_TRUE(shown[1].message.text.isEmpty());

    // Expected stages not yet registered weigh 1 each.
    sink.shown.clear();
    {
        CProgressOperation operation(3, 0);
        progressRegisterStage(3, 0);
        progressSendValue(3, 1.0f);
    }
    ASSERT_EQ(sink.messages().size(), 1u);
    // Three stages are expected: stage 3 weighs 0.5 and is complete, and two pending stages add 1
    // each, so 0.5 / 2.5 = 0.2.
    EXPECT_FLOAT_EQ(sink.messages()[0].overall, 0.5f / 2.5f);
}

TEST_F(ProgressTest, StageProgressNeverGoesBackAndUnknownStagesAreDropped)
{
    CProgressOperation operation(1, 0);
    progressRegisterStage(2, 0);
    progressMessage(9, "not registered", 1); // dropped
    progressSendValue(9, 0.5f);              // dropped
    progressSendValue(2, 0.8f);
    // The lower value is still reported, but the shown overall value stays at 0.8.
    progressSendValue(2, 0.3f);
    progressMessage(2, "<b>note</b>", 1);
    const auto shown = sink.messages();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FLOAT_EQ(shown[1].overall, 0.8f);
    EXPECT_FLOAT_EQ(shown[2].overall, 0.8f);
    EXPECT_EQ(shown[2].message.text, "<b>note</b>"); // handed on as it is, for display as plain text
    EXPECT_EQ(shown[2].message.type, 1);
    EXPECT_EQ(shown[2].message.progress, -1.0f);

    // A non-zero lock ends registration.
    progressRegisterStage(4, 1);
    // Registered after the lock, so its value produces no message.
    progressRegisterStage(6, 0);
    progressSendValue(6, 1.0f);
    EXPECT_EQ(sink.messages().size(), 3u);
    progressFinish();
    EXPECT_EQ(sink.finishes, std::vector<bool>{false}); // a warning alone does not wait
}

// An error must reach the user even when its stage is not registered (yet): it is shown
// and makes the end wait, and it moves no progress.
TEST_F(ProgressTest, ErrorsOfUnregisteredStagesAreShown)
{
    {
        CProgressOperation operation(1, 0);
        progressRegisterStage(1, 0);
        progressSendValue(1, 0.5f);
        // Type 2 is an error, the only type that is shown for an unregistered stage.
        progressMessage(2, "Es steht nicht genug Arbeitsspeicher zur Verfügung.", 2);
        progressFinish();
    }
    const auto shown = sink.messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].message.stageId, 2);
    EXPECT_EQ(shown[1].message.text, "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
    EXPECT_FLOAT_EQ(shown[1].overall, shown[0].overall);
    EXPECT_EQ(sink.finishes, std::vector<bool>{true});
}

TEST_F(ProgressTest, ErrorsMakeTheEndWaitAndFinishHappensOnce)
{
    {
        CProgressOperation operation(1, 200);
        progressRegisterStage(1, 0);
        progressSendMessage(1, "failed", 2, 0.5f);
        progressSetTitle("Datei");
        progressFinish();
        // The second call does not reach the sink; the end follows once, when the operation is
        // destroyed.
        progressFinish();
    }
    EXPECT_EQ(sink.begins, std::vector<int>{200});
    EXPECT_EQ(sink.titles, std::vector<QString>{"Datei"});
    EXPECT_EQ(sink.finishes, std::vector<bool>{true});
    EXPECT_EQ(sink.ends, 1);
    // Once the display has ended nothing reaches the sink.
    progressSendValue(1, 1.0f);
    progressSetTitle("late");
    EXPECT_EQ(sink.messages().size(), 1u);
    EXPECT_EQ(sink.titles.size(), 1u);
}

TEST_F(ProgressTest, OptionChoosesTheDelayOrSwitchesTheDisplayOff)
{
    // Option 1 gives 500 ms and option 2 gives 1000 ms, while option 3 passes on the caller's
    // delay of 125.
    for (auto [option, delay] : {std::pair{1, 500}, std::pair{2, 1000}, std::pair{3, 125}})
    {
        g_option = option;
        CProgressOperation operation(1, 125);
        EXPECT_TRUE(operation.isActive());
    }
    EXPECT_EQ(sink.begins, (std::vector<int>{500, 1000, 125}));

    g_option = 0;
    {
        CProgressOperation operation(1, 0);
        EXPECT_FALSE(operation.isActive());
        progressRegisterStage(1, 0);
        // With the display off nothing is shown, yet the global progress is raised and keeps its
        // highest value.
        EXPECT_EQ(progressSetValue(1, 0.7f), 0);
        progressSetValue(1, 0.4f);
    }
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.7f); // still raised, never lowered
    EXPECT_EQ(sink.begins.size(), 3u);
    EXPECT_TRUE(sink.messages().empty());
    // Only the three active operations ended a display; the inert one called no sink method.
    EXPECT_EQ(sink.ends, 3);

    // Without a hook the display follows the caller's delay.
    progressSetOptionHook(nullptr);
    EXPECT_EQ(progressDisplayOption(), 3);
    EXPECT_EQ(progressDisplayDelay(250), 250);
}

TEST_F(ProgressTest, SecondOperationStaysInertAndItsReportsGoToTheFirst)
{
    CProgressOperation first(1, 0);
    progressRegisterStage(5, 0);
    {
        CRecordingSink other;
        CProgressOperation second(1, 0, &other);
        // The nested operation stays inert and never touches its own sink; its stage values go to
        // the first operation's display.
        EXPECT_FALSE(second.isActive());
        EXPECT_EQ(progressSetValue(5, 0.25f), 0);
        // Stage -1 moves only the global calculation progress and returns -1.
        EXPECT_EQ(progressSetValue(-1, 0.5f), -1); // global progress only
        EXPECT_TRUE(other.begins.empty());
    }
    EXPECT_EQ(sink.ends, 0);
    ASSERT_EQ(sink.messages().size(), 1u);
    EXPECT_FLOAT_EQ(sink.messages()[0].overall, 0.25f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.5f);
}

TEST_F(ProgressTest, DriverReportsReachTheStageGivenToTheDispatcher)
{
    CProgressOperation operation(1, 0);
    progressRegisterStage(8, 0);
    uint16_t pixel[3] = {};
    // The buffer is missing, so no driver runs, but the target is stored all the same.
    EXPECT_EQ(MP_calcPixelByName(MP_Kernel::Sharpen, 1, 1, pixel, nullptr, 6, 6, nullptr, 8, 0.5f, 0.25f),
              MP_ZEROPOINTER);
    MP_reportDriverProgress(0.5f);
    ASSERT_EQ(sink.messages().size(), 1u);
    EXPECT_EQ(sink.messages()[0].message.stageId, 8);
    // The expected 0.625 fits 0.5 + 0.5 x 0.25, the driver's value mapped into the range passed to
    // MP_calcPixelByName.
    EXPECT_FLOAT_EQ(sink.messages()[0].message.progress, 0.625f);
}

TEST_F(ProgressTest, ReportsFromOtherThreadsReachTheSinkOnTheGuiThread)
{
    CTestApplication app;
    QThread* gui = QCoreApplication::instance()->thread();

    CProgressOperation operation(1, 100);
    progressRegisterStage(1, 0);
    std::vector<std::thread> workers;
    // Four workers each send 25 values and 25 messages, 200 in all. The last value of worker 3 is
    // (75 + 25) / 100 = 1.0, and each worker sets one title.
    for (int t = 0; t < 4; ++t)
        workers.emplace_back(
            [t]
            {
                for (int i = 1; i <= 25; ++i)
                {
                    progressSetValue(1, static_cast<float>(t * 25 + i) / 100.0f);
                    progressMessage(1, QString("worker %1").arg(t), 0);
                }
                progressSetTitle("from a worker");
            });
    for (auto& worker : workers)
        worker.join();
    EXPECT_TRUE(sink.messages().empty()); // queued until the event loop runs
    QCoreApplication::processEvents();

    const auto shown = sink.messages();
    ASSERT_EQ(shown.size(), 200u);
    float highest = 0.0f;
    for (const auto& s : shown)
    {
        EXPECT_EQ(s.thread, gui);
        highest = std::max(highest, s.overall);
    }
    EXPECT_FLOAT_EQ(highest, 1.0f);
    EXPECT_EQ(sink.titles.size(), 4u);
}

TEST(ProgressMetaTypes, MessageTravelsThroughQueuedSignals)
{
    // Calling it twice must be harmless. "f32" is expected to name the same type as float.
    progressRegisterMetaTypes();
    progressRegisterMetaTypes();
    EXPECT_TRUE(QMetaType::fromName("SMessage").isValid());
    EXPECT_EQ(QMetaType::fromName("f32"), QMetaType::fromType<float>());
}

TEST(EngineOperationGuard, SlotsRunByProgressEventsCannotStartASecondOperation)
{
    CTestApplication app;

    std::vector<bool> acquiredInSlot;
    auto slot = [&acquiredInSlot]
    {
        CEngineOperationGuard guard;
        acquiredInSlot.push_back(guard.acquired());
    };
    {
        CEngineOperationGuard operation;
        ASSERT_TRUE(operation.acquired());
        // A guard on the same call path acquires again, while a slot run from
        // progressProcessEvents during the operation does not.
        CEngineOperationGuard nested; // the same call path running another kernel
        EXPECT_TRUE(nested.acquired());
        QTimer::singleShot(0, slot);
        // The sleep lets the zero-delay timer expire before events are processed.
        QThread::msleep(5);
        progressProcessEvents();
    }
    // Outside any operation the same slot may start one.
    QTimer::singleShot(0, slot);
    QThread::msleep(5);
    progressProcessEvents();
    EXPECT_EQ(acquiredInSlot, (std::vector<bool>{false, true}));
}

// The RAW adjustment window driven through its own controls on a synthetic series of three
// exposures: construction, offering controls by image size, a slider release end to end
// through the preview worker, the busy state and the pickers, profiles on disk and the
// project data.
#include "raw/RawModule.h"
#include "raw/RawModuleAreas.h"
#include "raw/RawModuleControls.h"
#include "raw/RawModuleExposures.h"
#include "raw/RawModuleGroupData.h"
#include "raw/RawModuleImage.h"
#include "raw/RawModuleProfiles.h"
#include "raw/RawModuleSelector.h"

#include "../FixedToolDialogTesting.h"
#include "../ModalWatchdog.h"
#include "../SyntheticPhotograph.h"
#include "../WorkerGate.h"
#include "engine/OpenCLManager.h"
#include "engine/SystemFolders.h"
#include "engine/operators/display/MP_DisplayConvert.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Inputs.h"
#include "gui/ThemeIcons.h"
#include "model/DataSubfolder.h"
#include "model/ExposureSeries.h"
#include "model/RawDevelopmentChain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QWheelEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace
{
using V = SRawModuleData;

// A series of three exposures of the synthetic photograph (half, normal and double
// brightness); the middle one is the master.
struct SSeries
{
    // The dialog gets a plain pointer to this member through g_series, so an SSeries must outlive
    // the RunDialog call that uses it. The tests keep it as a local in the same scope as the run.
    CExposureSeries series{CExposureSeries::SDetached()};
    // The exposure at index 1 is made the master whatever the count, so a count below 2 leaves no
    // exposure flagged as master. Width and height apply to the exposures and the series alike.
    SSeries(int width, int height, const QString& make = "Brimcam", const QString& model = "Q7", int count = 3)
    {
        const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(width, height);
        const float gains[3] = {0.5f, 1.0f, 2.0f};
        for (int i = 0; i < count; ++i)
        {
            auto* e = new CExposure;
            e->m_iWidth = width;
            e->m_iHeight = height;
            // Half the full size, but at least one pixel: 400 x 300 gives 200 x 150, while a width
            // of 1 would otherwise halve to 0.
            e->m_iPreviewWidth = std::max(1, width / 2);
            e->m_iPreviewHeight = std::max(1, height / 2);
            EXPECT_TRUE(e->AllocateBuffers());
            // The brightened samples are capped before they are narrowed to 16 bits: 40000 at gain
            // 2 is 80000 and is stored as 65535. Without the cap the conversion from float would
            // be out of range, which C++ leaves undefined.
            for (size_t s = 0; s < photo.size(); ++s)
                e->m_pFullBuffer[s] = std::uint16_t(std::min(65535.0f, photo[s] * gains[i % 3]));
            // Comes after the loop that fills the full-size buffer, so that the preview planes are
            // rebuilt with the final samples in place.
            e->RebuildPreviewPlanes();
            e->m_strMake = make;
            e->m_strModel = model;
            e->m_bMaster = i == 1;
            series.AppendExposure(e);
        }
        // The master is recorded twice, as a flag on the exposure and as this pointer in the
        // series. Both must name the same exposure, index 1.
        series.m_pMaster = series.GetExposure(1);
        series.m_iWidth = width;
        series.m_iHeight = height;
    }
};

// The series of the test now running, not owned. RunDialog sets it, and the host's series callback
// and DevelopedForDisplay read it at the time they are called. TearDown sets it back to null.
CExposureSeries* g_series = nullptr;

// Every preview pass waits at the gate until the test opens it (or its worker is cancelled),
// so that a development lasts as long as the test needs; then the engine runs the pass.
test_support::CWorkerGate g_rawPassGate;

// Put in place with SetRawKernelExecutor, so it is called for the passes of a development,
// normally on the worker's own thread. Its parameter list has to match what that hook expects.
int GatedRawPass(const char* name, int width, int height, std::uint16_t* source, std::uint16_t* destination,
                 MP_Params* params, int stage, float start, float span, const SKernelRunOptions& run)
{
    // On a thread that is not a preview worker the cast gives null and the condition below stays
    // false. Such a pass can then leave a closed gate only when the test opens it, so nothing
    // should be developed on the GUI thread while the gate is shut.
    auto* worker = qobject_cast<CRawModuleCalcThread*>(QThread::currentThread());
    g_rawPassGate.Pass([worker] { return worker != nullptr && worker->IsCancelled(); });
    return OpenCLManager::getInstance()->executeKernel(name, width, height, source, destination, 6, 6, params,
                                                       stage, start, span, true, true, run);
}

// The picture the image view must show for the window's values, developed here on the GUI
// thread as the worker would, in the display format.
QImage DevelopedForDisplay(CRawModule& m)
{
    // Takes the exposure the image view is showing, not the master, so the result stays comparable
    // if another one has been selected.
    const CExposure* e = g_series->GetExposure(m.m_pImage->m_iExposure);
    // Three samples for each pixel, so 400 x 300 needs 360000. The cast comes first so that the
    // whole product is computed as size_t and not as int.
    std::vector<std::uint16_t> plane(size_t(e->m_iWidth) * e->m_iHeight * 3);
    EXPECT_TRUE(g_series->CalcRAWAdjustOnBuffer(m.m_CurrentData.Values(), e->m_iWidth, e->m_iHeight,
                                                e->m_pFullBuffer, plane.data(), -1, 0.0f, 1.0f, 1.0f));
    QImage image(e->m_iWidth, e->m_iHeight, QImage::Format_ARGB32);
    // Four bytes per pixel leave no padding at the row ends of a QImage, so the converter can fill
    // the picture as one continuous block.
    MP_MT_ConvertRGB48ToARGB32(e->m_iWidth, e->m_iHeight, plane.data(),
                               reinterpret_cast<uint32_t*>(image.bits()));
    // RGB32 has no meaningful alpha, so a comparison looks at colours alone. The picture it is
    // compared with has to be converted to the same format, since QImage objects of different
    // formats are not compared pixel by pixel here.
    return image.convertToFormat(QImage::Format_RGB32);
}

// Answers the next question box; its text is kept.
void AnswerNextQuestion(QString& text, bool yes)
{
    // Must be called just before the step that opens the box. That step blocks in the box's own
    // event loop, and the zero timer fires inside that loop. The text is captured by reference, so
    // the caller's string has to live until then.
    QTimer::singleShot(0,
                       [&text, yes]
                       {
                           // If another window, or none, is the modal one when the timer fires,
                           // the check fails and leaves the lambda without a click.
                           auto* box = qobject_cast<HDRMessageBox*>(QApplication::activeModalWidget());
                           ASSERT_NE(box, nullptr);
                           text = box->text();
                           (yes ? box->yesButton() : box->noButton())->click();
                       });
}
void AnswerNextQuestionYes(QString& text)
{
    AnswerNextQuestion(text, true);
}

// Closing asks whether a changed profile is to be saved: "Nein" leaves its file alone.
QString g_closeQuestion;
void ExpectSaveQuestion(CRawModule& m)
{
    const CRawModuleProfileControls* p = m.m_pProfileControls;
    // The answer is armed only when a question is to be expected: the profile has a file and the
    // current values differ from it. Armed without a box to come, the timer would find none and
    // report a failure. The text goes to a global because the answer runs after this function has
    // returned.
    if (!p->m_Profile.strFile.isEmpty() && !m.m_CurrentData.IsEqual(p->m_Profile.Data))
        AnswerNextQuestion(g_closeQuestion, false);
}

// Fixture that runs the real dialog modally on an SSeries and acts from inside its event loop. The
// dialog is made on first use and kept until TearDown, so one test can run it several times. The
// values it hands over on applying end up in m_Developed.
class RawModuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GUI::UseIconTheme();
        // A fixed screen makes the window size independent of the machine: 1920 x 1080 gives a
        // dialog of 1727 x 971.
        CRawModule::SetScreenSizeOverride(QSize(1920, 1080));
        SRawModuleHost host;
        // Reads g_series when called, not now, so the host can be set before any series exists and
        // follows the change from one run to the next.
        host.series = [] { return g_series; };
        // Captures the fixture itself; TearDown replaces the host before the fixture goes away.
        host.develop = [this](SRawModuleValues values)
        {
            m_bDeveloped = true;
            m_Developed = values;
        };
        CRawModule::SetHost(host);
        // Removes the whole folder with everything in it. Profiles left by an earlier test would
        // shift the numbering that starts at UserProfile0 and add entries to the profile list.
        QDir(QString(SystemFolders::familyFolder())).removeRecursively();
    }
    void TearDown() override
    {
        // The dialog goes first, while the host and the kernel executor it may still call are in
        // place. The lines after it undo static and global settings that would otherwise carry
        // over into the next test.
        m_pModule.reset();
        SetRawKernelExecutor(nullptr);
        // Reopens the shared gate, so that a test which stopped early while it was closed cannot
        // hold up the next one.
        g_rawPassGate.Set(true);
        g_series = nullptr;
        CRawModule::SetHost(SRawModuleHost());
        CRawModule::SetScreenSizeOverride(QSize());
        CRawModuleProfileControls::SetNameQuestion(nullptr);
    }
    CRawModule& Module()
    {
        // Made on demand rather than in SetUp, so a test can still change static settings first.
        // The screenshot test replaces the screen size this way.
        if (!m_pModule) m_pModule = std::make_unique<CRawModule>(nullptr);
        return *m_pModule;
    }
    // Runs the dialog on the series; `drive` works inside the modal run and must end it.
    void RunDialog(SSeries& s, const std::function<void(CRawModule&)>& drive)
    {
        // Sets the series before the dialog starts, since the host's callback hands out this
        // pointer.
        g_series = &s.series;
        CRawModule& m = Module();
        // Set from inside the event loop. If the dialog returned without running one, this would
        // still be false and the check at the end would fail.
        bool ran = false;
        test_support::CModalWatchdog watchdog(90);
        // Queued before Prepare, which does not return until the dialog has closed; the timer then
        // fires inside the modal loop. For the same reason the lambda can capture the locals of
        // this function by reference.
        QTimer::singleShot(0,
                           [&]
                           {
                               ran = true;
                               // The drive starts only when the developments made on opening are
                               // done. A failed ASSERT inside it leaves just the drive, and the
                               // code below still closes the window, so a failing test does not
                               // hang.
                               if (WaitIdle(m)) drive(m);
                               // The drive may have closed the window itself, as the Apply and
                               // Close tests do. Nothing is left to do then.
                               if (!m.isVisible()) return;
                               if (m.IsBusy())
                               {
                                   // A development that never ends: fail, and close all the same.
                                   ADD_FAILURE() << "the window is still busy at the end";
                                   // The window refuses reject() while it is busy, so done() is
                                   // used to leave the modal loop.
                                   m.done(QDialog::Rejected);
                                   return;
                               }
                               // Armed directly before reject(), since a changed profile brings up
                               // the question whether to save it.
                               ExpectSaveQuestion(m);
                               m.reject();
                           });
        // Blocks until the dialog is closed; the timer above does its work during this call.
        m.Prepare();
        EXPECT_TRUE(ran);
        EXPECT_FALSE(m.isVisible());
    }
    // Work counts as pending while a worker exists, the image view waits for one, or a thumbnail
    // in sight does. WaitIdle polls this after handling events.
    static bool Pending(CRawModule& m)
    {
        if (g_pRawModuleCalcThread != nullptr || m.m_pImage->m_bCalcPending) return true;
        for (int i = 0; i < m.m_pExposureStrip->EntryCount(); ++i)
        {
            const CRawModuleExposureLabel* label = m.m_pExposureStrip->Entry(i)->m_pLabel;
            // A thumbnail out of sight is left out, because it keeps waiting until it is scrolled
            // into view. Counting it would make WaitIdle run into its time limit.
            if (label->m_bCalcPending && !label->visibleRegion().isEmpty()) return true;
        }
        return false;
    }
    // Lets the developments run until none is pending; records whether a spinner showed.
    bool WaitIdle(CRawModule& m)
    {
        // Returns true once nothing is pending and false after 30 s, with a failure already
        // recorded. Callers that need the finished picture wrap the call in ASSERT_TRUE.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 30000)
        {
            // Events are handled before the first look at Pending, so work that was just queued
            // gets a chance to start or finish.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            // The flag sticks once it is set, so a spinner shown during one of several rounds is
            // still known at the end.
            m_bSpinnerSeen = m_bSpinnerSeen || m.m_pImage->m_bSpinnerVisible;
            if (!Pending(m)) return true;
        }
        ADD_FAILURE() << "the developments did not end within 30 s";
        return false;
    }
    // Gives null when the item has no control or one of another kind; item 1, for example, is a
    // spin box. Most callers use the result directly and so must pass the number of a slider.
    static CRawModuleSlider* Slider(CRawModule& m, int item)
    {
        return dynamic_cast<CRawModuleSlider*>(m.m_pControls->FindControl(item));
    }
    // A drag of the slider's handle to the value, then the release.
    static void DragSlider(CRawModuleSlider* slider, int value)
    {
        QSlider* inner = reinterpret_cast<QSlider*>(slider->Slider());
        // While the handle is down the slider counts as being dragged, and letting it go emits
        // sliderReleased, the moment at which the window takes the value over. Values are in the
        // slider's own units, such as 7000 for item 0 or 1 for +1 EV on item 24.
        inner->setSliderDown(true);
        inner->setValue(value);
        inner->setSliderDown(false);
    }
    static void Wheel(QWidget* widget, QPoint pos, int delta)
    {
        // Qt gives wheel turns in eighths of a degree, so 120 is one notch of 15 degrees on a
        // common mouse. A positive delta turns away from the user, which zooms in here.
        QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Delivered at once and not queued, so the caller can check the effect on the next line.
        QApplication::sendEvent(widget, &event);
    }
    // Mean grey level from 0 to 255. A null pixmap has no pixels, and the lower bound of 1 on the
    // divisor makes its result 0 instead of a division by zero.
    static double MeanLuminance(const QPixmap& pixmap)
    {
        const QImage image = pixmap.toImage();
        double sum = 0.0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += qGray(image.pixel(x, y));
        return sum / std::max(1, image.width() * image.height());
    }

    static void OnNextMenu(const std::function<void(QMenu*)>& choose)
    {
        // Has to be armed before the click that opens the menu, as that click does not return
        // while the menu is open. The callback is captured by value because it runs after this
        // function has ended, and the popup is looked up again at that time.
        test_support::WhenReady([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
                  [choose] { choose(qobject_cast<QMenu*>(QApplication::activePopupWidget())); });
    }
    static void OnNextQuestion(QString& text, bool yes)
    {
        // Waits until a question box is really there, unlike AnswerNextQuestion, which looks once.
        // That matters when a menu comes first: a single zero timer would fire while the menu is
        // open and find no box.
        test_support::WhenReady([] { return qobject_cast<HDRMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
                  [&text, yes]
                  {
                      auto* box = qobject_cast<HDRMessageBox*>(QApplication::activeModalWidget());
                      text = box->text();
                      (yes ? box->yesButton() : box->noButton())->click();
                  });
    }
    // Compares the full text exactly and gives null when no entry matches, so a caller should
    // check the result before using it.
    static QAction* MenuAction(QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions())
            if (action->text() == text) return action;
        return nullptr;
    }
    // A right click on a row of the open profile list, as the user makes it.
    static void RightClickProfileRow(CRawModuleProfileControls* p, int row)
    {
        QAbstractItemView* view = p->m_pProfileBox->view();
        // visualRect is in the coordinates of the viewport, which is why the event is sent to the
        // viewport and not to the view. The list must be open and laid out for the row to have a
        // place.
        const QPoint pos = view->visualRect(view->model()->index(row, 0)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(view->viewport(), &event);
    }

    std::unique_ptr<CRawModule> m_pModule;
    // Tells whether the host's develop callback has run; m_Developed means something only after
    // that. A test that runs the dialog more than once resets it itself.
    bool m_bDeveloped = false;
    SRawModuleValues m_Developed;
    bool m_bSpinnerSeen = false;
};
} // namespace

// Pins the rounding of the window size. Nine tenths of 1920 is 1728 and of 1080 is 972, yet 1727
// and 971 are expected, so a change to rounding or to whole-number arithmetic would fail here.
TEST(RawModuleGeometry, DialogSizeIsNinePercentOfTheScreenTruncated)
{
    const struct
    {
        QSize screen, dialog;
    } rows[] = {{{1920, 1080}, {1727, 971}}, {{2560, 1440}, {2303, 1295}}, {{1280, 800}, {1151, 719}}};
    for (const auto& row : rows)
        EXPECT_EQ(CRawModule::DialogSize(row.screen), row.dialog) << row.screen.width();
    // The line is 3 wide on the 2560 x 1440 screen and 1 on both screens of width 1920, where the
    // height of 1080 or 1200 makes no difference.
    EXPECT_EQ(CRawModuleRotatePicker::LineWidthForScreen({2560, 1440}), 3);
    EXPECT_EQ(CRawModuleRotatePicker::LineWidthForScreen({1920, 1080}), 1);
    EXPECT_EQ(CRawModuleRotatePicker::LineWidthForScreen({1920, 1200}), 1);
}

// Checks the tables behind the controls against what the dialog builds from them, without a series
// and without opening the window.
TEST_F(RawModuleTest, BuildsElevenGroupsInTableOrderAtAFixedSize)
{
    CRawModule& m = Module();
    EXPECT_EQ(g_pRawModule, &m);
    EXPECT_EQ(m.size(), QSize(1727, 971));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(m.minimumSize(), m.maximumSize());
    ExpectFixedToolDialogFrame(m, QSize(1727, 971));
    EXPECT_EQ(m.windowTitle(), "Raw Adjust Window");
    for (int g = 0; g < 11; ++g)
    {
        EXPECT_EQ(m.m_pControls->m_pGroups[g]->title(), CRawModuleGroupData::GroupTitle(g));
        EXPECT_TRUE(g_vecAvailableGroups.contains(g));
    }
    EXPECT_EQ(CRawModuleGroupData::GroupTitle(8), "Verzeichnung");
    EXPECT_EQ(CRawModuleGroupData::GroupTitle(11), "___UNKNOWN___");
    EXPECT_EQ(CRawModuleGroupData::GroupTitle(-1), "___UNKNOWN___");
    // Display order differs from the key order: 32 before 30, 59 before 56, 70 before 69.
    QList<int> order;
    // Items from 107 on are separators and headlines, as the checks on 107 and 108 below show.
    // They are skipped so that only the order of the value controls is compared.
    for (const SRawModuleGroupEntry& e : m.m_pGroupData->Entries(3))
        if (e.iItem < 107) order << e.iItem;
    EXPECT_EQ(order, QList<int>({24, 25, 26, 27, 28, 29, 32, 30, 31, 33, 34, 35, 36}));
    EXPECT_TRUE(m.m_pGroupData->Entries(11).isEmpty());
    // Every value has a control, the colour picker holds items 1 to 3, the horizon picker 71.
    for (int item = 0; item <= 105; ++item)
        EXPECT_NE(m.m_pControls->FindControl(item), nullptr) << item;
    // The values end at 105 and the decorations begin at 107; 106 belongs to neither and finds
    // nothing.
    EXPECT_EQ(m.m_pControls->FindControl(106), nullptr);
    EXPECT_EQ(m.m_pControls->FindControl(107), m.m_pControls->m_vecSeperators[0]);
    EXPECT_EQ(m.m_pControls->FindControl(108), m.m_pControls->m_vecHeadlines[0]);
    // Group 10 has neither a defaults button nor a preset selector; every selector shows
    // only the two states, neither of which can be picked.
    EXPECT_EQ(m.m_pControls->m_vecGroupDefaultButtons.size(), 10);
    ASSERT_EQ(m.m_pControls->m_vecGroupPresetSelectors.size(), 10);
    for (GUI::CComboBox* selector : m.m_pControls->m_vecGroupPresetSelectors)
    {
        EXPECT_EQ(selector->count(), 2);
        // The two entries are there to show a state. The dialog switches between them itself,
        // which the slider test checks through the texts "User" and "Defaults".
        EXPECT_EQ(selector->CountSelectableItems(), 0);
        EXPECT_EQ(selector->toolTip(), RawModuleToolTip("tooltip Raw Adjust Window No Presets Available"));
    }
    // Separators: a line adds 7 pixels to its height.
    for (auto* s : m.m_pControls->m_vecSeperators)
        EXPECT_EQ(s->height(), s->m_Desc.iHeight + (s->m_Desc.bLine ? 7 : 0));
    // Invalid creation leaves the counter and lists alone.
    const int count = g_iRawModuleControlCount;
    const int sliders = int(m.m_pControls->m_vecSliders.size());
    // Item 0 is a real slider, so here only the group is wrong: 11 and -1 lie just outside the
    // valid range of 0 to 10.
    EXPECT_EQ(m.m_pControls->AddSlider(0, 11), nullptr);
    EXPECT_EQ(m.m_pControls->AddSlider(0, -1), nullptr);
    EXPECT_EQ(m.m_pControls->AddSlider(1, 0), nullptr); // item 1 is a spin box
    EXPECT_EQ(g_iRawModuleControlCount, count);
    EXPECT_EQ(m.m_pControls->m_vecSliders.size(), sliders);
}

// The size of the image decides what is offered: 40 x 30 gets neither the clarity slider nor group
// 4, 400 x 300 gets the group without clarity, and 800 x 600 gets both.
TEST_F(RawModuleTest, ControlsAreOfferedByTheImageSize)
{
    const struct
    {
        int width, height;
        bool clarity, detail;
    } rows[] = {{400, 300, false, true}, {40, 30, false, false}, {800, 600, true, true}};
    // The same dialog serves the three rows, each with its own series. Going from the smallest to
    // the largest also shows that controls withdrawn for one image come back for the next.
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.width);
        SSeries s(row.width, row.height);
        RunDialog(s,
                  [&](CRawModule& m)
                  {
                      CRawModuleSlider* clarity = Slider(m, 37);
                      ASSERT_NE(clarity, nullptr);
                      // m_bActive says whether the control is offered and is checked before the
                      // group is opened. Visibility further down also depends on the group being
                      // shown and expanded.
                      EXPECT_EQ(clarity->m_bActive, row.clarity);
                      // An expanded group shows only the controls offered.
                      m.m_pControls->m_pGroups[4]->setExpanded(true);
                      EXPECT_EQ(clarity->isVisible(), row.clarity && row.detail);
                      EXPECT_EQ(Slider(m, 41)->isVisible(), row.detail);
                      EXPECT_EQ(m.m_pControls->m_pGroups[4]->isVisible(), row.detail);
                      ASSERT_NE(m.m_pSelector->Button(4), nullptr);
                      EXPECT_EQ(m.m_pSelector->Button(4)->isVisible(), row.detail);
                      EXPECT_EQ(g_vecActiveGroups.contains(4), row.detail);
                      // The camera's profile holds the defaults: nothing to apply.
                      EXPECT_TRUE(m.m_CurrentData.IsEqual(m.m_DefaultData));
                      EXPECT_FALSE(m.m_pLowerControls->m_pApplyButton->isEnabled());
                      EXPECT_TRUE(m.m_pLowerControls->m_pCloseButton->isEnabled());
                      EXPECT_EQ(m.m_pExposureStrip->EntryCount(), 3);
                      // Index 1 is the master of the series, which is the exposure selected when
                      // the window opens.
                      EXPECT_EQ(m.m_pExposureStrip->GetSelectedEntry(), 1);
                  });
    }
}

// Follows one slider release through all that depends on it: the signal, the stored value, the
// worker, the marks on group and selector, and the way back through a reset. Group 3 serves as the
// untouched counterpart of group 0.
TEST_F(RawModuleTest, ReleasingASliderChangesOneValueMarksItsGroupAndDevelopsOnce)
{
    SSeries s(400, 300);
    RunDialog(s,
              [&](CRawModule& m)
              {
                  // Fast developments show no spinner.
                  EXPECT_FALSE(m_bSpinnerSeen);
                  ASSERT_FALSE(m.m_pImage->pixmap().isNull());
                  for (int i = 0; i < 3; ++i)
                      EXPECT_FALSE(m.m_pExposureStrip->Entry(i)->m_pLabel->pixmap().isNull()) << i;
                  QSignalSpy updates(m.m_pControls, &CRawModuleControls::SigUpdate);
                  // A copy taken before the drag, against which the values are counted afterwards.
                  const SRawModuleData before = m.m_CurrentData;
                  CRawModuleSlider* temperature = Slider(m, 0);
                  DragSlider(temperature, 7000);
                  ASSERT_EQ(updates.size(), 1);
                  EXPECT_EQ(updates[0][0].toUInt(), 7u);
                  // One worker, the image view's, starts first; the thumbnails wait.
                  ASSERT_NE(g_pRawModuleCalcThread, nullptr);
                  // The parent tells whose worker is running, the image view's or a thumbnail's.
                  EXPECT_EQ(g_pRawModuleCalcThread->parent(), m.m_pImage);
                  EXPECT_TRUE(m.m_pExposureStrip->Entry(0)->m_pLabel->m_bCalcPending);
                  // The window keeps taking input while the preview develops.
                  EXPECT_FALSE(m.IsBusy());
                  int changed = 0;
                  // Goes through all the values and not just the temperature, so a side effect on
                  // any other value is noticed as well.
                  for (int v = 0; v < V::kValueCount; ++v)
                      changed += m.m_CurrentData.Value(v) != before.Value(v);
                  EXPECT_EQ(changed, 1);
                  // Values are stored as fractions of the slider's range. This one starts at 1000
                  // and spans 13500, so 7000 becomes 6000 / 13500, about 0.444.
                  EXPECT_NEAR(m.m_CurrentData.Value(V::eWHITEBALANCE_TEMPERATURE), (7000.0f - 1000) / 13500, 1e-6);
                  WaitIdle(m);
                  EXPECT_FALSE(m.IsBusy());
                  EXPECT_TRUE(m.m_pLowerControls->m_pApplyButton->isEnabled());
                  EXPECT_TRUE(m.m_pControls->m_pGroups[0]->isChanged());
                  EXPECT_FALSE(m.m_pControls->m_pGroups[3]->isChanged());
                  EXPECT_TRUE(m.m_pControls->m_vecGroupDefaultButtons[0]->isEnabled());
                  EXPECT_FALSE(m.m_pControls->m_vecGroupDefaultButtons[3]->isEnabled());
                  const QString tint = m.m_pSelector->Button(0)->property("dummy").toString();
                  EXPECT_TRUE(m.m_pSelector->Button(0)->styleSheet().startsWith("QPushButton { border: 2px solid #"))
                      << m.m_pSelector->Button(0)->styleSheet().toStdString();
                  EXPECT_TRUE(m.m_pSelector->Button(3)->styleSheet().isEmpty());
                  EXPECT_EQ(m.m_pControls->m_vecGroupPresetSelectors[0]->currentText(), "User");
                  EXPECT_EQ(m.m_pControls->m_vecGroupPresetSelectors[3]->currentText(), "Defaults");
                  // Released where it already is: nothing is reported.
                  updates.clear();
                  DragSlider(temperature, 7000);
                  EXPECT_TRUE(updates.isEmpty());
                  // "Einstellungen zurücksetzen", answered yes, clears every mark.
                  QString text;
                  // Has to come before the reset, which blocks in its question until the box is
                  // answered.
                  AnswerNextQuestionYes(text);
                  m.OnResetToDefaults();
                  EXPECT_EQ(text, "Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?");
                  WaitIdle(m);
                  EXPECT_TRUE(m.m_CurrentData.IsEqual(m.m_DefaultData));
                  EXPECT_FALSE(m.m_pControls->m_pGroups[0]->isChanged());
                  EXPECT_TRUE(m.m_pSelector->Button(0)->styleSheet().isEmpty());
                  EXPECT_FALSE(m.m_pLowerControls->m_pApplyButton->isEnabled());
              });
}

TEST_F(RawModuleTest, ApplyHandsTheValuesOverAndCloseDoesNot)
{
    for (bool apply : {true, false})
    {
        SCOPED_TRACE(apply);
        // The fixture's flag would still be true from the round with Apply, and the round with
        // Close expects false.
        m_bDeveloped = false;
        SSeries s(400, 300);
        double before = 0.0, after = 0.0;
        RunDialog(s,
                  [&](CRawModule& m)
                  {
                      before = MeanLuminance(m.m_pImage->pixmap());
                      DragSlider(Slider(m, 24), 1); // +1 EV
                      // The brightness may be measured only when the new picture is there; until
                      // then the view still holds the old one.
                      WaitIdle(m);
                      after = MeanLuminance(m.m_pImage->pixmap());
                      QPushButton* button =
                          apply ? m.m_pLowerControls->m_pApplyButton : m.m_pLowerControls->m_pCloseButton;
                      ASSERT_TRUE(button->isEnabled());
                      ExpectSaveQuestion(m);
                      // Ends the modal run from inside the drive, so RunDialog finds the window
                      // closed and does not reject it a second time.
                      QTest::mouseClick(button, Qt::LeftButton);
                      EXPECT_EQ(g_closeQuestion, "Soll das Profil gespeichert werden?");
                  });
        // A margin of 5 out of 255 grey levels keeps small rounding differences from passing as a
        // brighter picture.
        EXPECT_GT(after, before + 5.0);
        EXPECT_EQ(m_bDeveloped, apply);
        if (apply)
        {
            // One EV is 0.05 of the stored range: the slider at 1 is stored as 0.55 here, and at 2
            // as 0.6 in a later test.
            EXPECT_NEAR(m_Developed.Value(V::eEXPOSE_EV), 0.55f, 1e-6);
        }
        // The strip is emptied when the window closes. The dialog lives on, while the series goes
        // out of scope at the end of this round.
        EXPECT_EQ(Module().m_pExposureStrip->EntryCount(), 0);
    }
}

TEST_F(RawModuleTest, BusyStateSwallowsInputButLetsItsReceiverAndEscapeThrough)
{
    SSeries s(400, 300);
    RunDialog(s,
              [&](CRawModule& m)
              {
                  QPushButton* close = m.m_pLowerControls->m_pCloseButton;
                  QSignalSpy clicks(close, &QPushButton::clicked);
                  // Without a receiver nothing gets input. The busy state does not nest: a second
                  // begin is refused, so a single EndBusyState ends it.
                  ASSERT_TRUE(m.BeginBusyState(nullptr));
                  EXPECT_FALSE(m.BeginBusyState(nullptr));
                  QTest::mouseClick(close, Qt::LeftButton);
                  EXPECT_TRUE(clicks.isEmpty());
                  m.reject(); // refused while busy
                  EXPECT_TRUE(m.isVisible());
                  // Needed before the pipette is tried, because picking a colour starts a busy
                  // state of its own and a second one would be refused.
                  m.EndBusyState();

                  // The pipette holds the busy state for the image view; Escape ends it.
                  auto* picker = dynamic_cast<CRawModuleColorPicker*>(m.m_pControls->FindControl(4));
                  ASSERT_NE(picker, nullptr);
                  m.m_pControls->m_pGroups[0]->setExpanded(true);
                  picker->m_pPipetteButton->click();
                  EXPECT_EQ(m.m_pImage->m_eMode, CRawModuleImage::eMODE_PICK_COLOR);
                  EXPECT_TRUE(m.IsBusy());
                  EXPECT_TRUE(m.m_pControls->m_pAbortShortcut->isEnabled());
                  // A shortcut reacts only in the active window, so the window is activated before
                  // Escape is sent.
                  m.activateWindow();
                  QTest::keyClick(&m, Qt::Key_Escape);
                  EXPECT_EQ(m.m_pImage->m_eMode, CRawModuleImage::eMODE_NONE);
                  EXPECT_FALSE(m.IsBusy());
                  EXPECT_FALSE(picker->m_pPipetteButton->isChecked());
                  EXPECT_TRUE(m.isVisible());

                  // A picked colour becomes the white-balance colour.
                  m.m_pControls->OnSetColor(QColor(10, 20, 30));
                  for (int item = 1; item <= 3; ++item)
                  {
                      auto* spin = dynamic_cast<CRawModuleSpinBox*>(m.m_pControls->FindControl(item));
                      ASSERT_NE(spin, nullptr);
                      // The components 10, 20 and 30 belong to items 1, 2 and 3, so the expected
                      // value is ten times the item number.
                      EXPECT_EQ(spin->value(), item * 10);
                  }
                  WaitIdle(m);
                  EXPECT_TRUE(picker->m_pResetButton->isEnabled());
                  EXPECT_EQ(picker->m_Color, QColor(10, 20, 30));
                  picker->m_pResetButton->click();
                  WaitIdle(m);
                  EXPECT_FALSE(picker->m_pResetButton->isEnabled());
              });
}

TEST_F(RawModuleTest, HorizonGridBrightnessAndZoom)
{
    // Larger than the view, so that one-to-one is a zoom above the fitted view.
    SSeries s(2000, 1500);
    RunDialog(s,
              [&](CRawModule& m)
              {
                  CRawModuleImage* image = m.m_pImage;
                  // A line 5 degrees above the horizontal with the slider at 0 proposes +300'.
                  QSignalSpy rotate(image, &CRawModuleImage::SigSetRotate);
                  image->OnPickRotate(true);
                  EXPECT_EQ(image->m_eMode, CRawModuleImage::eMODE_PICK_ROTATE);
                  // The limit is in arc minutes like the slider: 1200 is 20 degrees.
                  EXPECT_EQ(image->m_iRotateMax, 1200);
                  const QPoint start = image->contentsRect().center() - QPoint(60, 0);
                  // Screen y grows downwards, so a line that rises has a negative offset. The
                  // tangent of 5 degrees times 100 is about 8.7 and is rounded to 9 pixels.
                  const QPoint end = start + QPoint(100, -int(std::lround(100 * std::tan(5.0 * M_PI / 180))));
                  QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, start);
                  QTest::mouseMove(image, end);
                  QTest::mouseRelease(image, Qt::LeftButton, Qt::NoModifier, end);
                  ASSERT_EQ(rotate.size(), 1);
                  // The angle is recomputed from the whole pixels really drawn. A rise of 9 over
                  // 100 is about 5.14 degrees or 309 arc minutes, hence the tolerance of 15 around
                  // 300 below.
                  const double degrees = std::atan2(start.y() - end.y(), end.x() - start.x()) * 180 / M_PI;
                  EXPECT_EQ(rotate[0][0].toInt(), int(std::lround(60 * degrees)));
                  EXPECT_NEAR(rotate[0][0].toInt(), 300, 15);
                  EXPECT_EQ(image->m_eMode, CRawModuleImage::eMODE_NONE);
                  EXPECT_EQ(Slider(m, 71)->Value(), rotate[0][0].toInt());
                  // Exactly 5 degrees above the horizontal: +300 arc minutes.
                  image->m_iRotateStart = 0;
                  image->m_RotateLine = QLineF::fromPolar(100, 5);
                  image->CalcRotateFromLine();
                  EXPECT_EQ(image->m_iRotateNew, 300);
                  // A line at 95 degrees lies nearer to the vertical and is 5 degrees off it, so
                  // it asks for the same rotation of 300. The axis is 1 in this case.
                  image->m_RotateLine = QLineF::fromPolar(100, 95);
                  image->CalcRotateFromLine();
                  EXPECT_EQ(image->m_iRotateNew, 300);
                  EXPECT_EQ(image->m_iRotateAxis, 1);
                  WaitIdle(m);

                  // The grid's sliders follow its switch.
                  auto* grid = dynamic_cast<CRawModuleGridControl*>(m.m_pControls->FindControl(68));
                  ASSERT_NE(grid, nullptr);
                  EXPECT_FALSE(grid->m_pSizeSlider->IsEnabled());
                  grid->m_pGridButton->click();
                  EXPECT_TRUE(grid->m_pSizeSlider->IsEnabled());
                  EXPECT_TRUE(grid->m_pOpacitySlider->IsEnabled());
                  grid->m_pGridButton->click();
                  EXPECT_FALSE(grid->m_pOpacitySlider->IsEnabled());

                  // Brightness at the right end; no new development.
                  m.m_pOptionsAera->m_pBrightnessSlider->SetRelativeValue(1.0f, false);
                  EXPECT_NEAR(image->m_fBrightness, 3.8416f, 1e-4);
                  EXPECT_FALSE(image->m_bCalcPending);

                  // Zoom stays between 1 and ten times one-to-one.
                  const QPoint centre = image->contentsRect().center();
                  // Eighty notches are used to run past the limit, so that what remains is the
                  // limit itself. The loop further down does the same in the other direction.
                  for (int i = 0; i < 80; ++i)
                      Wheel(image, centre, 120);
                  EXPECT_FLOAT_EQ(image->m_fZoom, image->GetMaxZoom());
                  // The size of the picture at zoom 1, fitted into the view with its proportions
                  // kept. One-to-one is then 2000 divided by this width: if the fitted width were
                  // 1000, that would be zoom 2 and the limit 20.
                  const QSizeF fit = GUI::MatchAspectF(image->DrawingRect().size(), image->PixmapSize());
                  EXPECT_NEAR(image->GetMaxZoom(), 10.0 * 2000.0 / fit.width(), 1e-3);
                  for (int i = 0; i < 80; ++i)
                      Wheel(image, centre, -120);
                  EXPECT_FLOAT_EQ(image->m_fZoom, 1.0f);
                  // A double click toggles the fitted view and one image pixel per screen pixel.
                  QTest::mouseDClick(image, Qt::LeftButton, Qt::NoModifier, centre);
                  EXPECT_NEAR(image->m_fZoom, 2000.0 / fit.width(), 1e-3);
                  QTest::mouseDClick(image, Qt::LeftButton, Qt::NoModifier, centre);
                  EXPECT_FLOAT_EQ(image->m_fZoom, 1.0f);
              });
}

// Covers the camera's own profile, user profiles with their numbered files, and camera texts that
// do not make usable file names as they stand. The fixture has emptied the folder, so the numbers
// start at 0.
TEST_F(RawModuleTest, ProfilesLiveInTheFamilyFolder)
{
    const QString cameras = CRawModuleProfile::CameraFolder();
    const QString users = CRawModuleProfile::UserFolder();
    EXPECT_TRUE(cameras.startsWith(SystemFolders::familyFolder()));
    {
        SSeries s(400, 300);
        RunDialog(s,
                  [&](CRawModule& m)
                  {
                      CRawModuleProfileControls* p = m.m_pProfileControls;
                      const QString label = s.series.GetCameraLabel(true);
                      const QString file = cameras + "/" + label + ".prf";
                      // The test has not written this file; it exists because the window was
                      // opened for this camera.
                      ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
                      QSettings ini(file, QSettings::IniFormat);
                      SRawModuleData loaded;
                      loaded.Load(&ini, m.m_DefaultData);
                      // The expected hash is computed from the file name including its extension,
                      // so the stored profile is checked against the name it lies under.
                      EXPECT_TRUE(loaded.IsValid(CRawModuleProfileControls::CalcProfileHash(label + ".prf"), 0));
                      EXPECT_EQ(p->m_pProfileBox->currentIndex(), p->m_iAutoProfile);

                      // Three user profiles, listed without regard to case, before the camera's.
                      QStringList answers = {"gamma", "alpha", "Beta"};
                      // Replaces the input box for names. One answer is taken per call, so the
                      // list must hold as many names as there are clicks on the add button.
                      CRawModuleProfileControls::SetNameQuestion(
                          [&](const QString&, const QString&, const QString&) { return answers.takeFirst(); });
                      for (int i = 0; i < 3; ++i)
                          p->m_pAddButton->click();
                      WaitIdle(m);
                      QStringList shown;
                      for (int i = 0; i < p->m_pProfileBox->count(); ++i)
                          shown << p->m_pProfileBox->itemText(i);
                      // A comparison by character code would put "Beta" before "alpha", as
                      // capitals come first there.
                      EXPECT_EQ(shown, QStringList({"alpha", "Beta", "gamma", "", label}));
                      // The files are numbered in the order of creation, not of the list: "gamma"
                      // is UserProfile0, "alpha" is UserProfile1 and "Beta" is UserProfile2.
                      EXPECT_TRUE(QFile::exists(users + "/UserProfile0.prf"));
                      EXPECT_TRUE(QFile::exists(users + "/UserProfile2.prf"));

                      // Blank names make nothing and rename nothing.
                      CRawModuleProfileControls::SetNameQuestion([](auto&, auto&, auto&) { return QString("  "); });
                      p->m_pAddButton->click();
                      // With 0 to 2 in use, number 3 is the file that a further profile would have
                      // made.
                      EXPECT_FALSE(QFile::exists(users + "/UserProfile3.prf"));
                      p->RenameProfile(0);
                      EXPECT_EQ(p->m_pProfileBox->itemText(0), "alpha");

                      // After UserProfile0 ("gamma") is deleted its name is taken again.
                      const int gamma = p->FindComboItem({"UserProfile0", 1});
                      ASSERT_GE(gamma, 0);
                      QString text;
                      AnswerNextQuestionYes(text);
                      p->DeleteProfile(gamma);
                      EXPECT_FALSE(QFile::exists(users + "/UserProfile0.prf"));
                      EXPECT_EQ(p->m_strNextUserFile, "UserProfile0.prf");
                      // A damaged file on disk keeps its name from being taken.
                      QFile damaged(users + "/UserProfile0.prf");
                      ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
                      damaged.write("[Header]\nstrName=\n");
                      damaged.close();
                      p->RebuildProfileList();
                      // Number 0 is blocked by the damaged file, and 1 and 2 belong to "alpha" and
                      // "Beta", so 3 is the next one free.
                      EXPECT_EQ(p->m_strNextUserFile, "UserProfile3.prf");
                      WaitIdle(m);
                  });
    }
    // A maker that names a path gives a file inside the camera folder.
    SSeries hostile(400, 300, "../../x", "/..");
    RunDialog(hostile, [](CRawModule& m) { EXPECT_FALSE(m.m_pProfileControls->CameraLabel().contains('/')); });
    for (const QString& name : QDir(cameras).entryList({"*.prf"}, QDir::Files))
        EXPECT_FALSE(name.contains("..")) << name.toStdString();
    EXPECT_FALSE(QFile::exists(SystemFolders::familyFolder() + "x.prf"));
    // A camera text of blanks alone is "Unknown".
    SSeries blank(400, 300, "  ", " ");
    // Asked of the series directly; the dialog need not run for this.
    EXPECT_EQ(blank.series.GetCameraLabel(true), "Unknown");
}

TEST_F(RawModuleTest, ScrollingTheStripWhileAThumbnailIsPendingDevelopsItWithTheLatestValues)
{
    SSeries s(160, 120);
    RunDialog(s,
              [&](CRawModule& m)
              {
                  // A strip lower than its three entries: one of them is always out of sight.
                  CRawModuleExposureSeries* strip = m.m_pExposureStrip;
                  ASSERT_EQ(strip->EntryCount(), 3);
                  strip->setFixedHeight(300);
                  // Applies the new height at once. Otherwise the scroll bar would keep its old
                  // range until the next round of events, and the checks below would read that.
                  m.layout()->activate();
                  QScrollBar* bar = strip->verticalScrollBar();
                  bar->setValue(0);
                  ASSERT_GT(bar->maximum(), 0);
                  ASSERT_TRUE(WaitIdle(m));
                  const CRawModuleExposureLabel* top = strip->Entry(0)->m_pLabel;
                  const CRawModuleExposureLabel* bottom = strip->Entry(2)->m_pLabel;
                  // The next checks make sure of the starting point: the first thumbnail in sight,
                  // the last one out of sight, and both already with a picture. Without it the
                  // rest would prove nothing about scrolling.
                  ASSERT_FALSE(top->visibleRegion().isEmpty());
                  ASSERT_TRUE(bottom->visibleRegion().isEmpty());
                  ASSERT_FALSE(top->pixmap().isNull());
                  ASSERT_FALSE(bottom->pixmap().isNull()); // developed when the window opened
                  const double topBefore = MeanLuminance(top->pixmap());
                  const double bottomBefore = MeanLuminance(bottom->pixmap());

                  // +1 EV: the bottom thumbnail, out of sight, waits; the strip is scrolled to
                  // its end while the preview still develops.
                  DragSlider(Slider(m, 24), 1);
                  ASSERT_NE(g_pRawModuleCalcThread, nullptr);
                  EXPECT_TRUE(bottom->m_bCalcPending);
                  // Scrolls before any events are handled, so the worker started by the drag has
                  // not been followed up yet. From here on Pending counts the last thumbnail,
                  // since it is in sight.
                  bar->setValue(bar->maximum());
                  ASSERT_TRUE(WaitIdle(m));
                  ASSERT_FALSE(bottom->visibleRegion().isEmpty());
                  EXPECT_FALSE(bottom->m_bCalcPending);
                  EXPECT_GT(MeanLuminance(bottom->pixmap()), bottomBefore + 5.0);
                  // The one scrolled away keeps its picture and waits for the new values.
                  ASSERT_TRUE(top->visibleRegion().isEmpty());
                  // WaitIdle has returned all the same, because thumbnails out of sight do not
                  // hold it up.
                  EXPECT_TRUE(top->m_bCalcPending);
                  EXPECT_DOUBLE_EQ(MeanLuminance(top->pixmap()), topBefore);
                  bar->setValue(0);
                  ASSERT_TRUE(WaitIdle(m));
                  EXPECT_FALSE(top->m_bCalcPending);
                  EXPECT_GT(MeanLuminance(top->pixmap()), topBefore + 5.0);
              });
}

TEST_F(RawModuleTest, AValueChangedWhileTheWorkerRunsIsDevelopedNext)
{
    SSeries s(400, 300);
    RunDialog(s,
              [&](CRawModule& m)
              {
                  DragSlider(Slider(m, 24), 2);
                  ASSERT_TRUE(WaitIdle(m));
                  // Pictures of +2 EV and 0 EV are taken first as references. The 0 EV picture is
                  // also the state from which the overlapping changes start.
                  const QImage twoEv = m.m_pImage->pixmap().toImage();
                  DragSlider(Slider(m, 24), 0);
                  ASSERT_TRUE(WaitIdle(m));
                  const QImage zeroEv = m.m_pImage->pixmap().toImage();
                  // If both pictures were equal, the comparison at the end could not tell whether
                  // the second change had been developed.
                  ASSERT_NE(twoEv, zeroEv);

                  // The second change comes before the first development has been shown.
                  DragSlider(Slider(m, 24), 1);
                  ASSERT_NE(g_pRawModuleCalcThread, nullptr);
                  // No events are handled between the two drags, so the result of the first cannot
                  // have reached the view yet.
                  DragSlider(Slider(m, 24), 2);
                  EXPECT_TRUE(m.m_pImage->m_bCalcPending);
                  ASSERT_TRUE(WaitIdle(m));
                  EXPECT_EQ(m.m_pImage->pixmap().toImage(), twoEv);
              });
}

TEST_F(RawModuleTest, InputIsHandledWhileThePreviewDevelopsAndOnlyTheLatestValuesAreShown)
{
    SSeries s(400, 300);
    RunDialog(s,
              [&](CRawModule& m)
              {
                  CRawModuleImage* image = m.m_pImage;
                  // Held at the gate, the development of +1 EV is still running.
                  g_rawPassGate.Set(false);
                  // The gate is closed before the executor is installed, so the first pass that
                  // comes through it is held.
                  SetRawKernelExecutor(&GatedRawPass);
                  // The cache key of a QPixmap changes with its contents, so an unchanged key
                  // later means that no other picture was put in between.
                  const qint64 shownBefore = image->pixmap().cacheKey();
                  DragSlider(Slider(m, 24), 1);
                  ASSERT_NE(g_pRawModuleCalcThread, nullptr);
                  // Remembers which worker this is, so that its end can be told from its going on.
                  const quint64 first = image->m_uiWorker;
                  // Waits until the worker really stands at the gate. Being created is not enough,
                  // as it might not have started its first pass.
                  ASSERT_TRUE(test_support::WaitUntil([] { return g_rawPassGate.Reached() > 0; }));

                  // The wheel reaches the image view meanwhile; the held development goes on.
                  const float zoomBefore = image->m_fZoom;
                  Wheel(image, image->contentsRect().center(), 120);
                  EXPECT_GT(image->m_fZoom, zoomBefore);
                  ASSERT_EQ(image->m_uiWorker, first);
                  EXPECT_TRUE(g_pRawModuleCalcThread->isRunning());
                  EXPECT_FALSE(g_pRawModuleCalcThread->IsCancelled());

                  // A key reaches its spin box too. The newer value it makes cancels the running
                  // development: that ends at its next pass and its picture is never shown; the
                  // newest values (the slider's too) follow.
                  m.m_pControls->m_pGroups[0]->setExpanded(true);
                  auto* spin = dynamic_cast<CRawModuleSpinBox*>(m.m_pControls->FindControl(1));
                  ASSERT_NE(spin, nullptr);
                  const int spinBefore = spin->value();
                  // Picks a direction in which the value can move. At the minimum a step down
                  // would change nothing, and no newer value would cancel the worker.
                  const bool down = spinBefore > spin->minimum();
                  QTest::keyClick(spin, down ? Qt::Key_Down : Qt::Key_Up);
                  EXPECT_EQ(spin->value(), spinBefore + (down ? -1 : 1));
                  EXPECT_TRUE(g_pRawModuleCalcThread->IsCancelled());
                  DragSlider(Slider(m, 24), 2);
                  // The gate is still closed here, so the first worker can get away from it only
                  // through its cancellation.
                  ASSERT_TRUE(test_support::WaitUntil([&] { return image->m_uiWorker != first; }));
                  EXPECT_EQ(image->pixmap().cacheKey(), shownBefore);
                  EXPECT_TRUE(image->m_bCalcPending);
                  g_rawPassGate.Set(true);
                  ASSERT_TRUE(WaitIdle(m));
                  EXPECT_GE(g_rawPassGate.Released(), 1);
                  // The comparison below develops on the GUI thread and should use the ordinary
                  // executor again, not the gated one.
                  SetRawKernelExecutor(nullptr);
                  // 0.6 stands for +2 EV, the last value set, and not for the 0.55 of the
                  // development that was cancelled.
                  EXPECT_NEAR(m.m_CurrentData.Value(V::eEXPOSE_EV), 0.6f, 1e-6);
                  EXPECT_EQ(image->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                            DevelopedForDisplay(m));
              });
}

TEST_F(RawModuleTest, ApplyWhileThePreviewDevelopsStopsItBeforeTheValuesAreDeveloped)
{
    SSeries s(400, 300);
    // Starts as true, so the check at the end also fails if the callback is never reached.
    bool workerLeft = true;
    SRawModuleHost host;
    host.series = [] { return g_series; };
    host.develop = [&](SRawModuleValues values)
    {
        // Looks at the worker at the very moment the values are handed over, which is when the
        // preview must already have stopped.
        workerLeft = g_pRawModuleCalcThread != nullptr;
        m_bDeveloped = true;
        m_Developed = values;
    };
    CRawModule::SetHost(host);
    RunDialog(s,
              [&](CRawModule& m)
              {
                  g_rawPassGate.Set(false);
                  SetRawKernelExecutor(&GatedRawPass);
                  DragSlider(Slider(m, 24), 1);
                  ASSERT_TRUE(test_support::WaitUntil([] { return g_rawPassGate.Reached() > 0; }));
                  ExpectSaveQuestion(m);
                  // Clicked while the gate is closed, so the preview cannot finish in the ordinary
                  // way and has to be cancelled for the window to close.
                  QTest::mouseClick(m.m_pLowerControls->m_pApplyButton, Qt::LeftButton);
              });
    SetRawKernelExecutor(nullptr);
    g_rawPassGate.Set(true);
    EXPECT_TRUE(m_bDeveloped);
    EXPECT_FALSE(workerLeft);
    EXPECT_NEAR(m_Developed.Value(V::eEXPOSE_EV), 0.55f, 1e-6);
}

TEST_F(RawModuleTest, RightButtonShowsTheUndevelopedPictureAndItsHistogramUntilReleased)
{
    SSeries s(400, 300);
    RunDialog(s,
              [&](CRawModule& m)
              {
                  m.m_pHistogrammAera->setExpanded(true);
                  DragSlider(Slider(m, 24), 1); // +1 EV
                  ASSERT_TRUE(WaitIdle(m));
                  CRawModuleImage* image = m.m_pImage;
                  const QLabel* histogram = m.m_pHistogrammAera->m_pHistogramm;
                  // Copies of the picture and the graph as developed, against which the state
                  // during and after the press is compared.
                  const QImage developed = image->pixmap().toImage();
                  const QImage developedGraph = histogram->pixmap().toImage();
                  ASSERT_FALSE(developed.isNull());
                  ASSERT_FALSE(developedGraph.isNull());
                  const QPoint centre = image->rect().center();

                  QTest::mousePress(image, Qt::RightButton, Qt::NoModifier, centre);
                  // The development was +1 EV, so the undeveloped picture must be clearly darker.
                  EXPECT_LT(MeanLuminance(image->pixmap()), MeanLuminance(QPixmap::fromImage(developed)) - 5.0);
                  EXPECT_NE(histogram->pixmap().toImage(), developedGraph);
                  EXPECT_FALSE(Pending(m)); // looking is no development
                  QTest::mouseRelease(image, Qt::RightButton, Qt::NoModifier, centre);
                  EXPECT_EQ(image->pixmap().toImage(), developed);
                  EXPECT_EQ(histogram->pixmap().toImage(), developedGraph);
              });
}

TEST_F(RawModuleTest, ProfileContextMenuSelectsRenamesAndDeletes)
{
    SSeries s(400, 300);
    RunDialog(s,
              [&](CRawModule& m)
              {
                  CRawModuleProfileControls* p = m.m_pProfileControls;
                  const QString users = CRawModuleProfile::UserFolder();
                  QStringList answers = {"beta", "alpha"};
                  CRawModuleProfileControls::SetNameQuestion(
                      [&](const QString&, const QString&, const QString&) { return answers.takeFirst(); });
                  p->m_pAddButton->click();
                  p->m_pAddButton->click();
                  ASSERT_TRUE(WaitIdle(m));
                  ASSERT_EQ(p->m_pProfileBox->itemText(0), "alpha");
                  ASSERT_EQ(p->m_pProfileBox->itemText(1), "beta");
                  ASSERT_EQ(p->m_pProfileBox->currentIndex(), 0); // the profile added last
                  // The list has to be open before a right click, as its rows get their places on
                  // showing. It is opened again before each of the later clicks.
                  p->m_pProfileBox->showPopup();

                  // On the current row only renaming is offered; Escape chooses nothing.
                  OnNextMenu(
                      [](QMenu* menu)
                      {
                          EXPECT_FALSE(MenuAction(menu, "Auswählen")->isEnabled());
                          EXPECT_TRUE(MenuAction(menu, "Umbennen")->isEnabled());
                          EXPECT_FALSE(MenuAction(menu, "Löschen")->isEnabled());
                          QTest::keyClick(menu, Qt::Key_Escape);
                      });
                  RightClickProfileRow(p, 0);
                  EXPECT_EQ(p->m_pProfileBox->currentIndex(), 0);

                  // Arms a mouse click on the named entry of the next menu; the right click that
                  // opens the menu has to follow. The text is copied because the inner function
                  // runs later.
                  const auto click = [](const QString& text)
                  {
                      OnNextMenu(
                          [text](QMenu* menu)
                          {
                              QAction* action = MenuAction(menu, text);
                              ASSERT_NE(action, nullptr);
                              ASSERT_TRUE(action->isEnabled());
                              QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                                menu->actionGeometry(action).center());
                          });
                  };
                  // "Auswählen" on "beta" makes it the current profile.
                  p->m_pProfileBox->showPopup();
                  click("Auswählen");
                  RightClickProfileRow(p, 1);
                  ASSERT_TRUE(WaitIdle(m));
                  EXPECT_EQ(p->m_pProfileBox->currentText(), "beta");

                  // "Umbennen" on "alpha": the list is sorted again, the current one stays.
                  CRawModuleProfileControls::SetNameQuestion([](auto&, auto&, auto&) { return QString("gamma"); });
                  p->m_pProfileBox->showPopup();
                  click("Umbennen");
                  RightClickProfileRow(p, 0);
                  ASSERT_TRUE(WaitIdle(m)); // a busy window would swallow the next clicks
                  // "beta" moves from row 1 to row 0 when "alpha" becomes "gamma". The current
                  // profile must therefore be kept by its identity and not by its row.
                  EXPECT_EQ(p->m_pProfileBox->itemText(0), "beta");
                  EXPECT_EQ(p->m_pProfileBox->itemText(1), "gamma");
                  EXPECT_EQ(p->m_pProfileBox->currentText(), "beta");

                  // "Löschen" on "gamma" asks first; "Ja" removes its file.
                  const int files = int(QDir(users).entryList({"*.prf"}, QDir::Files).size());
                  QString question;
                  p->m_pProfileBox->showPopup();
                  click("Löschen");
                  // Menu and question are both armed before the right click. They come one after
                  // the other within that one call, so the checks can follow it directly.
                  OnNextQuestion(question, true);
                  RightClickProfileRow(p, 1);
                  EXPECT_FALSE(question.isEmpty());
                  EXPECT_EQ(int(QDir(users).entryList({"*.prf"}, QDir::Files).size()), files - 1);
                  for (int i = 0; i < p->m_pProfileBox->count(); ++i)
                      EXPECT_NE(p->m_pProfileBox->itemText(i), "gamma");
                  EXPECT_EQ(p->m_pProfileBox->currentText(), "beta");
                  p->m_pProfileBox->hidePopup();
                  ASSERT_TRUE(WaitIdle(m));
              });
}

TEST_F(RawModuleTest, ProjectDataRoundTripsAndKeepsOldFilesOnFailure)
{
    QTemporaryDir project;
    ASSERT_TRUE(project.isValid());
    CRawModule& m = Module();
    const QString folder = project.path() + "/RawModule";
    const QString ini = folder + "/RawModule.ini";

    // Both areas are put into the opposite of their cleared state, which is options open and
    // histogram closed. Otherwise loading could not be told from clearing.
    m.m_pOptionsAera->setExpanded(false);
    m.m_pHistogrammAera->setExpanded(true);
    QFile::remove(folder + "/foreign.txt");
    m.SaveProject(nullptr, project.path());
    ASSERT_TRUE(QFile::exists(ini));
    QFile foreign(folder + "/foreign.txt");
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.close();
    // Between saving and loading, so that the states found afterwards can only come from the file.
    m.Clear();
    EXPECT_TRUE(m.m_pOptionsAera->isExpanded());
    m.LoadProject(nullptr, project.path());
    EXPECT_FALSE(m.m_pOptionsAera->isExpanded());
    EXPECT_TRUE(m.m_pHistogrammAera->isExpanded());
    {
        QSettings file(ini, QSettings::IniFormat);
        EXPECT_EQ(file.value("VersionMajor").toInt(), 1);
        EXPECT_EQ(file.value("VersionMinor").toInt(), 0);
        EXPECT_EQ(file.value("OptionesAera/HDRCollapsible::IsOpened()").toBool(), false);
        EXPECT_EQ(file.value("HistogrammAera/HDRCollapsible::IsOpened()").toBool(), true);
    }
    // A second save replaces the module's file and leaves other files alone.
    m.m_pOptionsAera->setExpanded(true);
    m.SaveProject(nullptr, project.path());
    EXPECT_TRUE(QFile::exists(folder + "/foreign.txt"));
    // Lists hidden entries too, so a temporary folder left behind by saving would show up here.
    EXPECT_EQ(QDir(project.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"RawModule"}));

    // Another major version is read but not applied; no folder gives the cleared state.
    {
        // The settings object lives in its own block because QSettings writes its changes at the
        // latest when it is destroyed. The file has to be complete before the project is loaded.
        QSettings file(ini, QSettings::IniFormat);
        file.setValue("VersionMajor", 2);
        file.setValue("OptionesAera/HDRCollapsible::IsOpened()", false);
    }
    m.LoadProject(nullptr, project.path());
    EXPECT_TRUE(m.m_pOptionsAera->isExpanded());
    EXPECT_FALSE(m.m_pHistogrammAera->isExpanded());
    // Opened again so that loading from an empty folder has something to reset.
    m.m_pHistogrammAera->setExpanded(true);
    QTemporaryDir empty;
    m.LoadProject(nullptr, empty.path());
    EXPECT_TRUE(m.m_pOptionsAera->isExpanded());
    EXPECT_FALSE(m.m_pHistogrammAera->isExpanded());

    // A write that fails keeps the old file and reports.
    const QByteArray old = [&] {
        // Read before the failing write; the bytes are compared as a whole afterwards.
        QFile f(ini);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QString error;
    EXPECT_FALSE(WriteDataSubfolder(project.path(), "RawModule", {"RawModule.ini"},
                                    [](const QString& f, QString& reason)
                                    {
                                        // The callback leaves a half-written file in the folder it
                                        // is given and then reports failure. That file must not
                                        // take the place of the old one, and the reason must reach
                                        // the caller.
                                        QFile half(f + "/RawModule.ini");
                                        half.open(QIODevice::WriteOnly);
                                        half.write("[broken");
                                        reason = "disk full";
                                        return false;
                                    },
                                    error));
    EXPECT_EQ(error, "disk full");
    QFile after(ini);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), old);
    // A folder that cannot be made (the data folder is a file) is a failure, not silence.
    QFile plain(project.path() + "/plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The callback reports success, so the failure can come only from the folder itself.
    EXPECT_FALSE(WriteDataSubfolder(project.path() + "/plain", "RawModule", {"RawModule.ini"},
                                    [](const QString&, QString&) { return true; }, error));
    EXPECT_FALSE(error.isEmpty());
    // A symbolic link in place of the folder is never written through.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), project.path() + "/Linked"));
    // Again the callback would succeed; it is the link that makes the call fail.
    EXPECT_FALSE(WriteDataSubfolder(project.path(), "Linked", {"RawModule.ini"},
                                    [](const QString&, QString&) { return true; }, error));
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

// Makes a picture of the window for looking at, and only when the environment variable names a
// file; otherwise the test is skipped.
TEST_F(RawModuleTest, Screenshot)
{
    const QString path = qEnvironmentVariable("NIVOREL_SCREENSHOT");
    if (path.isEmpty()) GTEST_SKIP() << "NIVOREL_SCREENSHOT not set";
    // Replaces the size set in SetUp. This works because the dialog is not built until RunDialog
    // asks for it.
    CRawModule::SetScreenSizeOverride(QSize(1600, 1000));
    SSeries s(1200, 800);
    RunDialog(s,
              [&](CRawModule& m)
              {
                  DragSlider(Slider(m, 0), 6500);
                  WaitIdle(m);
                  m.m_pControls->m_pGroups[3]->setExpanded(true);
                  // Expanding the group changes the layout, and several rounds of events let that
                  // settle before the window is grabbed.
                  for (int i = 0; i < 10; ++i)
                      QApplication::processEvents();
                  EXPECT_TRUE(m.grab().save(path));
              });
}

// The application object: the input filter while the preview is busy, and the recovery
// from an exception in event dispatch (the single instance: test_single_instance.cpp).
#include "AppTestSupport.h"

#include "app/HDRApplication.h"
#include "app/NivorelVersion.h"

#include "engine/MP_Settings.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <new>

using AppTest::WaitFor;

namespace
{
HDRApplication* App()
{
    // The cast is unchecked, so the test program must have created an HDRApplication as its one
    // application object before a test calls this.
    return static_cast<HDRApplication*>(QCoreApplication::instance());
}

// Sets a busy cause for the test's lifetime.
struct BusyGuard
{
    // BusyGuard(0) sets no busy cause and so gives a known idle state. The escape flag is cleared
    // as well, so a test never sees one left by an earlier test.
    explicit BusyGuard(int sliderPressed, int previewCreation = 0)
    {
        MP_UI_SetSliderPressed(sliderPressed);
        MP_UI_SetPreviewCreationMode(previewCreation);
        MP_UI_SetEscapePressed(0);
    }
    // Sets everything to 0 instead of restoring what was there before, so guards must not be
    // nested: the end of an inner one would also end the outer one's busy state.
    ~BusyGuard()
    {
        MP_UI_SetSliderPressed(0);
        MP_UI_SetPreviewCreationMode(0);
        MP_UI_SetEscapePressed(0);
    }
};
} // namespace

TEST(BusyInputFilter, SwallowsUserInputOnly)
{
    QWidget target;
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QKeyEvent keyA(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QKeyEvent releaseA(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
    QPaintEvent paint(QRect(0, 0, 1, 1));
    QEvent timer(QEvent::Timer);
    QEvent deferredDelete(QEvent::DeferredDelete);
    QEvent metaCall(QEvent::MetaCall);
    QEvent updateRequest(QEvent::UpdateRequest);
    QEvent focusIn(QEvent::FocusIn);
    // A plain QEvent carrying only the type is enough here because the filter is called directly
    // and the target never handles the event. A filter that cast these to QWheelEvent or
    // QDropEvent would need real ones.
    QEvent wheel(QEvent::Wheel);
    QEvent drop(QEvent::Drop);
    QEvent contextMenu(QEvent::ContextMenu);
    QEvent expose(QEvent::Expose);

    struct Case
    {
        QEvent* event;
        bool swallowedWhileBusy;
    };
    // A press of an ordinary key passes even while busy, but its release is swallowed. With busy
    // at 1, keyA expects false and releaseA true; with busy at 0 every row expects false.
    const Case cases[] = {
        {&press, true},          {&move, true},    {&keyA, false},           {&releaseA, true},
        {&paint, false},         {&timer, false},  {&deferredDelete, false}, {&metaCall, false},
        {&updateRequest, false}, {&focusIn, true}, {&wheel, true},           {&drop, true},
        {&contextMenu, true},    {&expose, false},
    };
    for (int busy = 0; busy < 3; ++busy)
    {
        // 0: idle; 1: slider held; 2: previews being created.
        BusyGuard guard(busy == 1 ? 1 : 0, busy == 2 ? 1 : 0);
        for (const Case& c : cases)
            EXPECT_EQ(App()->eventFilter(&target, c.event), busy != 0 && c.swallowedWhileBusy)
                << "busy " << busy << " event " << int(c.event->type());
        // No case is the Escape key, so the flag must still be 0. It has to be read before the
        // guard's destructor clears it.
        EXPECT_EQ(MP_UI_GetEscapePressed(), 0);
    }
}

TEST(BusyInputFilter, EscapeRaisesTheFlagOnlyWhileBusy)
{
    QWidget target;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    {
        BusyGuard idle(0);
        EXPECT_FALSE(App()->eventFilter(&target, &escape));
        EXPECT_EQ(MP_UI_GetEscapePressed(), 0);
    }
    {
        BusyGuard busy(1);
        EXPECT_TRUE(App()->eventFilter(&target, &escape));
        // Read inside the scope, since the guard resets the flag when it ends.
        EXPECT_EQ(MP_UI_GetEscapePressed(), 1);
    }
}

TEST(BusyInputFilter, TimersDeletesAndQueuedCallsRunWhileBusy)
{
    BusyGuard busy(1);
    bool fired = false;
    bool called = false;
    QTimer::singleShot(10, [&] { fired = true; });
    // A QPointer turns null once its object is destroyed, which is how the wait below sees that
    // the deferred delete really ran.
    QPointer<QObject> doomed = new QObject;
    doomed->deleteLater();
    QObject context;
    QMetaObject::invokeMethod(
        &context, [&] { called = true; }, Qt::QueuedConnection);
    EXPECT_TRUE(WaitFor([&] { return fired && called && doomed.isNull(); }, 2000));
}

namespace
{
// Throws from its event handler, as a slot that runs out of memory would.
class Thrower : public QObject
{
public:
    // The object name is set because the error text is expected to name the receiver.
    explicit Thrower(bool outOfMemory) : m_bOutOfMemory(outOfMemory) { setObjectName("thrower"); }
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User) return QObject::event(e);
        if (m_bOutOfMemory) throw std::bad_alloc();
        // An int is no std::exception and has no what(), so this takes the path where no detail
        // can be shown.
        throw 42;
    }

private:
    bool m_bOutOfMemory;
};
} // namespace

TEST(FatalError, BoxShowsTheErrorAndTheLoopEnds)
{
    for (const bool outOfMemory : {true, false})
    {
        Thrower thrower(outOfMemory);
        QString shownText;
        // A repeating timer, because the box runs its own nested loop and may not be up at the
        // first tick. Ticks without an active message box do nothing.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout,
                         [&]
                         {
                             if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                             {
                                 shownText = box->text();
                                 box->accept();
                             }
                         });
        closer.start(20);
        // Posted from a timer so that the throw happens inside the running loop's dispatch. The
        // event is on the heap because postEvent takes ownership of it.
        QTimer::singleShot(0, [&] { QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User)); });
        EXPECT_EQ(QApplication::exec(), 0);
        // The box was the only window here: closing it queued the application's quit, which
        // the program never sees because it ends with the loop. Left queued, it would end the
        // next loop of this process at once and close the windows shown before it.
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);

        const QString head =
            "Client Version: V3.32.03498 (64-Bit)\r\n" + App()->operatingSystemLine() + "\r\n\r\n";
        EXPECT_TRUE(shownText.startsWith(head)) << shownText.toStdString();
        if (outOfMemory)
        {
            EXPECT_TRUE(shownText.contains("Ein schwerwiegender Speicherfehler ist aufgetreten\r\n\r\n"));
            EXPECT_TRUE(shownText.contains("Error std::bad_alloc sending event"));
            EXPECT_TRUE(shownText.contains("to object thrower"));
        }
        else
        {
            // Ending with the message proves that no detail follows it, unlike the bad_alloc case,
            // where the event and object come after.
            EXPECT_TRUE(shownText.endsWith("Ein schwerwiegender Fehler ist aufgetreten\r\n\r\n"));
        }
        // Without a saved project there is no notice of it.
        EXPECT_FALSE(shownText.contains("Projektdatei"));
    }
}

TEST(FatalError, SavedProjectNoticeBeforeTheDetail)
{
    const QString text = App()->fatalErrorText(true, true, "DETAIL");
    EXPECT_TRUE(
        text.endsWith("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären "
                      "Programmstart automatisch geladen.\r\n\r\nDETAIL"));
    // The box test builds its expected head from this same line and would accept any wording, so
    // the prefix is checked here.
    EXPECT_TRUE(App()->operatingSystemLine().startsWith("Betriebssystem: "));
}

// The application object: single-instance segment and hand-over, the input filter while
// the preview is busy, and the recovery from an exception in event dispatch.
#include "AppTestSupport.h"

#include "app/CSingleInstance.h"
#include "app/HDRApplication.h"
#include "app/NivorelVersion.h"

#include "engine/MP_Settings.h"

#include <QKeyEvent>
#include <QLockFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QUuid>
#include <QWidget>
#include <gtest/gtest.h>

#include <new>

using AppTest::WaitFor;

namespace
{
QString uniqueKey()
{
    return "NIVOREL_TEST_" + QUuid::createUuid().toString(QUuid::Id128).left(12);
}
} // namespace

TEST(SingleInstance, SecondInstanceHandsOverItsMessage)
{
    const QString key = uniqueKey();
    CSingleInstance first(key);
    ASSERT_FALSE(first.isRunning());
    ASSERT_TRUE(first.isPolling());
    EXPECT_EQ(first.stateByte(), '0');
    QStringList received;
    QObject::connect(&first, &CSingleInstance::messageAvailable, [&](const QString& m) { received << m; });

    // Nothing waiting: the polls emit nothing.
    AppTest::Pump(250);
    EXPECT_TRUE(received.isEmpty());

    // Long enough to need more than the first page of the segment, with text outside ASCII.
    const QString longText = QString("x y ") + QString(5000, QChar(0x00e9));
    for (const QString& message : {QString("x y"), QString(), longText})
    {
        CSingleInstance second(key);
        ASSERT_TRUE(second.isRunning());
        EXPECT_FALSE(second.isPolling());
        received.clear();
        EXPECT_TRUE(second.sendMessage(message));
        ASSERT_TRUE(WaitFor([&] { return received.size() == 1; }, 2000));
        EXPECT_EQ(received.at(0), message);
        EXPECT_EQ(first.stateByte(), '0');
    }
    EXPECT_FALSE(first.sendMessage("not sent by the first instance"));
}

TEST(SingleInstance, MessageLongerThanTheSegmentIsCut)
{
    const QString key = uniqueKey();
    CSingleInstance first(key);
    CSingleInstance second(key);
    QStringList received;
    QObject::connect(&first, &CSingleInstance::messageAvailable, [&](const QString& m) { received << m; });
    second.sendMessage(QString(CSingleInstance::SEGMENT_SIZE + 100, 'a'));
    ASSERT_TRUE(WaitFor([&] { return received.size() == 1; }, 2000));
    EXPECT_EQ(received.at(0), QString(CSingleInstance::SEGMENT_SIZE - 1, 'a'));
}

TEST(SingleInstance, KeysArePerUserAndHome)
{
    const QString key = CSingleInstance::userKey("NIVOREL_3_2_FBC348A0");
    EXPECT_TRUE(key.startsWith("NIVOREL_3_2_FBC348A0_")) << key.toStdString();
    EXPECT_NE(key, "NIVOREL_3_2_FBC348A0");
    const QByteArray previous = qgetenv("NIVOREL_TEST_HOME");
    qputenv("NIVOREL_TEST_HOME", previous + "/other");
    EXPECT_NE(CSingleInstance::userKey("NIVOREL_3_2_FBC348A0"), key);
    qputenv("NIVOREL_TEST_HOME", previous);
}

TEST(SingleInstance, LockOfADeadOwnerIsTakenOver)
{
    const QString key = uniqueKey();
    // A lock file as a crashed owner leaves it: the id of a process that has ended.
    QProcess ended;
    ended.start("/bin/true", {});
    ASSERT_TRUE(ended.waitForStarted(5000));
    const qint64 deadPid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished(5000));
    const QString lockPath = CSingleInstance::lockFilePath(CSingleInstance::userKey(key));
    ASSERT_TRUE(AppTest::WriteFile(lockPath, QByteArray::number(deadPid) + "\nnivorel\n" +
                                                 QSysInfo::machineHostName().toUtf8() + "\n"));

    CSingleInstance instance(key);
    EXPECT_FALSE(instance.isRunning());
    EXPECT_TRUE(instance.isPolling());
}

namespace
{
HDRApplication* App()
{
    return static_cast<HDRApplication*>(QCoreApplication::instance());
}

// Sets a busy cause for the test's lifetime.
struct BusyGuard
{
    explicit BusyGuard(int sliderPressed, int previewCreation = 0)
    {
        MP_UI_SetSliderPressed(sliderPressed);
        MP_UI_SetPreviewCreationMode(previewCreation);
        MP_UI_SetEscapePressed(0);
    }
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
    QEvent wheel(QEvent::Wheel);
    QEvent drop(QEvent::Drop);
    QEvent contextMenu(QEvent::ContextMenu);
    QEvent expose(QEvent::Expose);

    struct Case
    {
        QEvent* event;
        bool swallowedWhileBusy;
    };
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
        EXPECT_EQ(MP_UI_GetEscapePressed(), 1);
    }
}

TEST(BusyInputFilter, TimersDeletesAndQueuedCallsRunWhileBusy)
{
    BusyGuard busy(1);
    bool fired = false;
    bool called = false;
    QTimer::singleShot(10, [&] { fired = true; });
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
    explicit Thrower(bool outOfMemory) : m_bOutOfMemory(outOfMemory) { setObjectName("thrower"); }
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User) return QObject::event(e);
        if (m_bOutOfMemory) throw std::bad_alloc();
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
        QTimer::singleShot(0, [&] { QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User)); });
        EXPECT_EQ(QApplication::exec(), 0);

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
    EXPECT_TRUE(App()->operatingSystemLine().startsWith("Betriebssystem: "));
}

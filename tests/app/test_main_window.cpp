// The main window's frame and its thread-safe pixmap service.
#include "AppTestSupport.h"

#include "app/AppPaths.h"
#include "app/HDRMainWindow.h"
#include "app/HDRStatistic.h"
#include "app/ThreadSafePixmap.h"

#include "engine/MP_Settings.h"

#include "gui/GUI_Hooks.h"

#include <QDir>
#include <QIcon>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

using AppTest::WaitFor;

TEST(MainWindow, FrameFolderModeAndHooks)
{
    // The constructor's arguments come back unchanged: -1 as openCLErrorFlag and "a.jpg" as
    // startArguments. Constructing the window also makes it g_pMainWindow.
    HDRMainWindow window(-1, "a.jpg", "Linux");
    EXPECT_EQ(g_pMainWindow, &window);
    // Without XDG_CONFIG_HOME (the tests run without it) the folder is below ~/.config.
    EXPECT_EQ(window.userFolder(), AppPaths::homeFolder() + "/.config/Nivorel 3/");
    EXPECT_TRUE(window.userFolder().endsWith('/'));
    EXPECT_EQ(window.homeFolder(), AppPaths::homeFolder());
    EXPECT_FALSE(window.isFilterMode());
    EXPECT_EQ(window.startArguments(), "a.jpg");
    EXPECT_EQ(window.openCLErrorFlag(), -1);
    // With no pictures loaded, saving a recovery project must fail and return false.
    EXPECT_FALSE(window.saveRecoveryProject(window.userFolder() + "Recover.nivorelProject"));
    ASSERT_NE(window.m_pHDRStatistic, nullptr);
    // The test uses EXPECT_GE, not EQ, so it only requires that this construction raised the start
    // counter at least once.
    EXPECT_GE(window.m_pHDRStatistic->value("m_iProgramStarted"), 1);
    EXPECT_TRUE(QSettings(window.userFolder() + "starttime.ini", QSettings::IniFormat).contains("StartTime"));

    // The widget kit expands its style texts through the window.
    EXPECT_EQ(GUI::MainWindowHooks(), &window);
    // The free hook, given INT_MAX, and the window's own method must expand the same placeholder
    // to the same text.
    EXPECT_EQ(GUI::ApplyStyleCodes("#STYLE_BORDERCOLOR", INT_MAX),
              window.ApplyStyleCodes("#STYLE_BORDERCOLOR"));
    EXPECT_FALSE(window.styleSheet().isEmpty());
    // Once expanded, the window's style sheet may hold no "STYLE_" placeholder at all.
    EXPECT_FALSE(window.styleSheet().contains("STYLE_"));

    // Icons come from the compiled-in theme.
    EXPECT_EQ(QIcon::themeName(), "silk");
    // For an icon with no sizes, value(0) gives an empty QSize, so the 16x16 check fails instead
    // of indexing out of range.
    for (const char* name : {"help", "ProgressWait", "KontextMenuToDefault", "Corvane", "StyleSheet3"})
    {
        const QIcon icon = QIcon::fromTheme(QLatin1String(name));
        EXPECT_FALSE(icon.isNull()) << name;
        EXPECT_EQ(icon.availableSizes().value(0), QSize(16, 16)) << name;
    }

    // The message text is kept unchanged, inner space included.
    window.receiveMessage("x y");
    EXPECT_EQ(window.lastReceivedMessage(), "x y");
}

TEST(MainWindow, StartTimeRecord)
{
    const QString path = AppPaths::userFolder() + "starttime.ini";
    // Removing the record first means the first window must write a new one rather than find an
    // old one.
    QFile::remove(path);
    {
        // The inner scope destroys this window before the record is read back.
        HDRMainWindow window(0, QString(), QString());
    }
    const uint first = QSettings(path, QSettings::IniFormat).value("StartTime").toUInt();
    EXPECT_GT(first, 1700000000u);
    // Moving the stored time 100 back means the GE check below passes only if the second window
    // writes a new time.
    QSettings(path, QSettings::IniFormat).setValue("StartTime", first - 100);
    HDRMainWindow window(0, QString(), QString());
    EXPECT_GE(QSettings(path, QSettings::IniFormat).value("StartTime").toUInt(), first);
}

namespace
{
// Every pixel gets the one colour, so any pixel of a converted pixmap can be compared with a
// single value.
QImage filled(int w, int h, QRgb color)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}
} // namespace

TEST(ThreadSafePixmap, DirectOnTheGuiThread)
{
    HDRMainWindow window(0, QString(), QString());
    int signalsSeen = 0;
    QObject::connect(&window, &HDRMainWindow::CreatePixmapThreadSafeSignal, [&] { ++signalsSeen; });
    const QImage image = filled(7, 5, qRgb(10, 200, 30));
    // On the GUI thread the image is converted at once. signalsSeen staying 0 shows that the
    // cross-thread signal is not used.
    SThreadSafePixmap record(&image);
    EXPECT_EQ(record.pixmap.size(), QSize(7, 5));
    EXPECT_EQ(record.pixmap.toImage().pixel(3, 3), qRgb(10, 200, 30));
    EXPECT_EQ(signalsSeen, 0);

    SThreadSafePixmap empty;
    EXPECT_TRUE(empty.pixmap.isNull());
    const QImage other = filled(2, 3, qRgb(1, 2, 3));
    empty.create(&other);
    EXPECT_EQ(empty.pixmap.size(), QSize(2, 3));
    // create(nullptr) clears the pixmap rather than keeping the earlier 2x3 one.
    empty.create(nullptr);
    EXPECT_TRUE(empty.pixmap.isNull());
    const QImage nullImage;
    SThreadSafePixmap fromNull(&nullImage);
    EXPECT_TRUE(fromNull.pixmap.isNull());
}

// Several workers convert at once, while the preview is busy (a slider held): every
// request gets its own image's pixmap and no worker waits for ever.
TEST(ThreadSafePixmap, WorkersWhileThePreviewIsBusy)
{
    HDRMainWindow window(0, QString(), QString());
    // The slider stays pressed while every worker runs. It is released only after all have
    // reported done.
    MP_UI_SetSliderPressed(1);
    constexpr int WORKERS = 4;
    constexpr int REQUESTS = 25;
    std::atomic<int> done{0};
    std::atomic<int> wrong{0};
    std::vector<QThread*> threads;
    for (int t = 0; t < WORKERS; ++t)
    {
        threads.push_back(QThread::create(
            [t, &done, &wrong]
            {
                for (int i = 0; i < REQUESTS; ++i)
                {
                    // Worker t, request i asks for a (1+t)x(1+i) image, so each request of a
                    // worker has its own size. For example, worker 2, request 4 gets 3x5 in colour
                    // (80, 20, 7), and a reply meant for another request fails the size check.
                    const QImage image = filled(1 + t, 1 + i, qRgb(t * 40, i * 5, 7));
                    SThreadSafePixmap record(&image);
                    if (record.pixmap.size() != image.size() ||
                        record.pixmap.toImage().pixel(0, 0) != image.pixel(0, 0))
                        ++wrong;
                }
                // Counted once per worker, after all REQUESTS conversions.
                ++done;
            }));
        threads.back()->start();
    }
    // All four workers must finish while the slider is still held, within the limit of 30000 given
    // to WaitFor.
    EXPECT_TRUE(WaitFor([&] { return done == WORKERS; }, 30000));
    MP_UI_SetSliderPressed(0);
    for (QThread* thread : threads)
    {
        // Threads from QThread::create have no parent, so each is waited for and then deleted
        // here.
        thread->wait();
        delete thread;
    }
    EXPECT_EQ(wrong, 0);
}

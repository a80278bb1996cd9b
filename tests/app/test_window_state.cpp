// The window's layout and section states from one run to the next: written at close,
// restored at start, and a damaged "window.ini" or "collapsibles.ini" costs its values,
// never the start.
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"

#include "app/WindowStateFiles.h"

#include "display/HDRHistogramDockWidget.h"
#include "display/HDRImagePreview.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QAction>
#include <QDataStream>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRect>
#include <QSettings>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

using AppTest::WriteFile;
using MainWindowTest::cleanStart;
using MainWindowTest::userFile;

namespace
{
// qobject_cast gives null if the member is of another type; the callers use the result without
// checking.
HDRPostProcessingDockWidget* postProcessingDock(const HDRMainWindow& window)
{
    return qobject_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget);
}

// A window geometry in the toolkit's stored form: version, frame and normal rectangles,
// screen, window state, screen width and inner rectangle.
QByteArray geometryBlob(quint16 major, const QRect& rect)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    // Streamed in the Qt 4.0 format: 4+2+2 header bytes, two rectangles of 16, screen 4, two state
    // bytes, width 4 and the inner rectangle 16, 66 bytes in all. Cutting at 50 drops exactly the
    // inner rectangle, as the "geometry cut off" case expects.
    out << quint32(0x1D9D0CB) << major << quint16(0) << rect << rect << qint32(0) << quint8(0) << quint8(0)
        << qint32(1600) << rect;
    return bytes;
}

// The bytes of a "window.ini" that the settings class writes with the given values.
QByteArray iniWith(const std::function<void(QSettings&)>& fill)
{
    const QString path = userFile("window.ini");
    // Writes to the real window.ini path, removing it first so the bytes hold only what fill
    // writes; each case later writes its own bytes over it.
    QFile::remove(path);
    {
        // The settings object writes its file when destroyed at the end of this scope, so the read
        // below sees the bytes.
        QSettings settings(path, QSettings::IniFormat);
        fill(settings);
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The same, with the layout and its checksum.
QByteArray iniWithState(const QByteArray& state, const QByteArray& checksumOf)
{
    return iniWith(
        [&](QSettings& s)
        {
            s.setValue("window/state", state);
            // A null checksumOf stores no checksum key; an empty but non-null array would still
            // store one.
            if (!checksumOf.isNull())
                s.setValue(WindowStateFiles::STATE_CHECKSUM_KEY, WindowStateFiles::stateChecksum(checksumOf));
        });
}
} // namespace

TEST(WindowState, WrittenAtCloseAndRestoredAtTheNextStart)
{
    const MainWindowTest::CPrivateHome home;
    cleanStart();
    {
        HDRMainWindow window(0, QString(), QString());
        window.show();
        window.setGeometry(70, 80, 900, 700);
        // The user moves the expert dock to the left, opens the histogram and changes two
        // sections of the denoise panel.
        window.addDockWidget(Qt::LeftDockWidgetArea, window.m_pPostProcessingDockWidget);
        window.showHistogramAct->setEnabled(true);
        window.showHistogramAct->trigger();
        HDRPostProcessingDockWidget* dock = postProcessingDock(window);
        // The two start states differ, so one click each gives stored values of "true" and
        // "false", and the restore is shown to work both ways.
        ASSERT_FALSE(dock->deNoiseAnalyticPlusButton()->isChecked());
        ASSERT_TRUE(dock->deNoiseRGBPlusButton()->isChecked());
        dock->deNoiseAnalyticPlusButton()->click();
        dock->deNoiseRGBPlusButton()->click();
        // Closing writes window.ini and collapsibles.ini, which the checks below read.
        EXPECT_TRUE(window.close());
    }
    const QSettings ini(userFile("window.ini"), QSettings::IniFormat);
    EXPECT_TRUE(ini.contains("window/geometry"));
    EXPECT_TRUE(ini.contains(WindowStateFiles::STATE_CHECKSUM_KEY));
    const QSettings sections(userFile("collapsibles.ini"), QSettings::IniFormat);
    EXPECT_EQ(sections.value("PostProcessingDock/DeNoiseAnalytic").toString(), "true");
    EXPECT_EQ(sections.value("PostProcessingDock/DeNoiseRGB").toString(), "false");

    // Output is captured during construction: an "ignored" line would mean the start rejected the
    // file that the close just wrote.
    testing::internal::CaptureStdout();
    HDRMainWindow window(0, QString(), QString());
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.find("ignored"), std::string::npos) << log;
    window.show();
    // Checked after show, with the exact rectangle set before the close.
    EXPECT_EQ(window.geometry(), QRect(70, 80, 900, 700));
    EXPECT_EQ(window.dockWidgetArea(window.m_pPostProcessingDockWidget), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(window.showHistogramAct->isChecked());
    EXPECT_TRUE(window.showHistogramMenuAct->isChecked());
    HDRPostProcessingDockWidget* dock = postProcessingDock(window);
    EXPECT_TRUE(dock->deNoiseAnalyticPlusButton()->isChecked());
    EXPECT_FALSE(dock->deNoiseRGBPlusButton()->isChecked());
    // Sections nobody changed keep the state the program starts with.
    EXPECT_TRUE(dock->deNoiseAutomaticPlusButton()->isChecked());
}

TEST(WindowState, ClosingInFullScreenKeepsTheWindowFromBefore)
{
    const MainWindowTest::CPrivateHome home;
    cleanStart();
    {
        HDRMainWindow window(0, QString(), QString());
        window.show();
        window.setGeometry(60, 70, 640, 480);
        window.showFullscreenAct->setEnabled(true);
        window.showFullscreenAct->trigger();
        ASSERT_TRUE(window.isFullScreen());
        EXPECT_TRUE(window.close());
        // After closing in full screen, the action is unchecked, and the next start gets the
        // normal geometry from before full screen.
        EXPECT_FALSE(window.showFullscreenAct->isChecked());
    }
    HDRMainWindow window(0, QString(), QString());
    window.show();
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(window.geometry(), QRect(60, 70, 640, 480));
}

TEST(WindowState, DamagedWindowIniIsLoggedIgnoredAndWrittenClean)
{
    const MainWindowTest::CPrivateHome home;
    // A layout as this program writes it, and one damaged the way that once stopped every
    // start: a count inside the layout overwritten.
    cleanStart();
    QByteArray state;
    {
        HDRMainWindow window(0, QString(), QString());
        // Layout version 0, the same version later passed to stateProblem.
        state = window.saveState(0);
    }
    ASSERT_GT(state.size(), 20);
    QByteArray damagedCount = state;
    // Four bytes inside the layout are overwritten while the checksum is still taken from the
    // intact state, so the stored checksum no longer matches.
    for (int i = 13; i < 17; ++i)
        damagedCount[i] = char(0xff);
    QByteArray otherVersion = state;
    // Byte 7 is the low byte of the big-endian version number that saveState(0) wrote, so the
    // layout now claims version 1.
    otherVersion[7] = 1;
    QByteArray garbage;
    // A fixed seed, so the garbage bytes are the same on every run.
    QRandomGenerator random(7);
    for (int i = 0; i < 3000; ++i)
        garbage += char(random.bounded(256));
    // The default of 1000 bytes is longer than the 66-byte blob, so left() keeps it whole unless a
    // shorter length is given.
    auto geometry = [](quint16 major, const QRect& rect, int bytes = 1000)
    {
        return iniWith([&](QSettings& s)
                       { s.setValue("window/geometry", geometryBlob(major, rect).left(bytes)); });
    };
    const QByteArray good = iniWithState(state, state);

    struct Case
    {
        const char* what;
        QByteArray file;
        QStringList expected; // lines of the log: "key" ignored: reason
    };
    // Worked number for "far too large": "[window]\nstate=" is 15 bytes, plus 5<<20 = 5242880
    // bytes and a newline, giving the 5242896 in the log. The cut-off file stops 40 bytes after
    // "state=", inside the value, so it is read as text.
    const Case cases[] = {
        {"count inside the layout overwritten, old checksum",
         iniWithState(damagedCount, state),
         {"\"window/state\" ignored: its checksum does not match: damaged or cut off"}},
        {"layout cut off",
         iniWithState(state.left(state.size() / 2), state),
         {"\"window/state\" ignored: its checksum does not match: damaged or cut off"}},
        {"layout without checksum",
         iniWithState(damagedCount, QByteArray()),
         {"\"window/state\" ignored: no checksum stored beside it"}},
        {"file cut off in the middle of the layout",
         good.left(good.indexOf("state=") + 40),
         {"\"window/state\" ignored: \"@ByteArray("}},
        {"other layout version",
         iniWithState(otherVersion, otherVersion),
         {"\"window/state\" ignored: layout version 1, expected 0"}},
        {"layout of another kind",
         iniWithState(garbage.left(300), garbage.left(300)),
         {"\"window/state\" ignored: not a window layout"}},
        {"layout and geometry as text",
         "[window]\nstate=hello\ngeometry=1, 2\n",
         {"\"window/state\" ignored: \"hello\" is not a byte array",
          "\"window/geometry\" ignored: a list is not a byte array"}},
        {"geometry of a later version",
         geometry(4, QRect(10, 10, 800, 600)),
         {"\"window/geometry\" ignored: geometry version 4.0 is not known"}},
        {"geometry far off every screen",
         geometry(3, QRect(10, 10, 1000000, 600)),
         {"\"window/geometry\" ignored: frame 10,10 1000000x600 lies outside any screen"}},
        {"geometry whose edges span every whole number",
         geometry(3, QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX))),
         {"\"window/geometry\" ignored: frame -2147483648,-2147483648 4294967296x4294967296 lies outside any "
          "screen"}},
        {"geometry reaching from the lowest to the highest line",
         geometry(3, QRect(QPoint(10, INT_MIN), QPoint(809, INT_MAX))),
         {"\"window/geometry\" ignored: frame 10,-2147483648 800x4294967296 lies outside any screen"}},
        {"geometry without size",
         geometry(3, QRect(10, 10, 0, 600)),
         {"\"window/geometry\" ignored: frame has the size 0x600"}},
        {"geometry cut off",
         geometry(3, QRect(10, 10, 800, 600), 50),
         {"\"window/geometry\" ignored: cut off after 50 of 66 bytes"}},
        {"sizes and flags of the wrong type",
         "[infodock]\nwidth=abc\nheight=-5\n[presetsdock]\nwidth=99999999999\nheight=300\n"
         "[exifact]\nchecked=maybe\n[framecoloract]\nchecked=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x3QXY)\n",
         {"\"infodock/width\" ignored: \"abc\" is not a window size",
          "\"infodock/height\" ignored: \"-5\" is not a window size",
          "\"presetsdock/width\" ignored: \"99999999999\" is not a window size",
          "\"exifact/checked\" ignored: \"maybe\" is not a flag",
          "\"framecoloract/checked\" ignored: \"\" is not a flag"}},
        {"far too large",
         "[window]\nstate=" + QByteArray(5 << 20, 'a') + "\n",
         {"the whole file ignored: 5242896 bytes is far too large"}},
        {"binary garbage", garbage, {}},
        {"garbage after a good layout", good + garbage, {}},
    };
    // The first case as the program starts with it; the others read by the same window the
    // way its start reads them, each from the program's state before any file was read.
    std::unique_ptr<HDRMainWindow> window;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        cleanStart();
        ASSERT_TRUE(WriteFile(userFile("window.ini"), c.file));
        testing::internal::CaptureStdout();
        // Only the first case goes through the real start. The others reuse the window: defaults
        // restored, then the same read that the start does.
        if (!window)
        {
            window = std::make_unique<HDRMainWindow>(0, QString(), QString());
            window->show();
        }
        else
        {
            window->restoreDefaultWindowState();
            // Unchecked first, so the check below shows that the damaged "maybe" did not turn it
            // on.
            window->showExifAct->setChecked(false);
            window->readWriteWindowSettings(false);
        }
        // Nothing of the damaged values took effect.
        EXPECT_FALSE(window->showExifAct->isChecked());
        EXPECT_FALSE(window->frameColorAct->isChecked());
        // Rewrites window.ini while output is still captured, so the log also holds any lines from
        // the write.
        window->saveWindowState();
        const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
        for (const QString& line : c.expected)
            EXPECT_TRUE(log.contains("window.ini: " + line)) << line.toStdString() << "\n"
                                                             << log.toStdString();
        // For the garbage cases, no window/ key may be reported, so random bytes must not be read
        // as those keys.
        if (c.expected.isEmpty())
        {
            EXPECT_FALSE(log.contains("window.ini: \"window/")) << log.toStdString();
        }

        // Written anew: exactly the window's keys, every one of them usable.
        const QSettings ini(userFile("window.ini"), QSettings::IniFormat);
        EXPECT_EQ(ini.status(), QSettings::NoError);
        // The window writes 14 keys; any key left over from the damaged file would raise the
        // count.
        EXPECT_EQ(ini.allKeys().size(), 14) << ini.allKeys().join(' ').toStdString();
        // An empty string means usable; 0 is the layout version that saveState was given.
        EXPECT_EQ(WindowStateFiles::geometryProblem(ini.value("window/geometry")), QString());
        EXPECT_EQ(WindowStateFiles::stateProblem(ini.value("window/state"),
                                                 ini.value(WindowStateFiles::STATE_CHECKSUM_KEY), 0),
                  QString());
    }
    // The window is destroyed before the last cleanStart, while the private home still exists.
    window.reset();
    cleanStart();
}

TEST(WindowState, DamagedSectionStatesAreIgnoredAndDropped)
{
    const MainWindowTest::CPrivateHome home;
    cleanStart();
    // Besides a bad flag and a list, the file holds a key made of control bytes, which must not
    // survive the next write.
    ASSERT_TRUE(WriteFile(userFile("collapsibles.ini"),
                          "[PostProcessingDock]\nDeNoiseAnalytic=maybe\nDeNoiseRGB=false\n"
                          "DeNoiseShow=1, 2\n[SelectivePainter]\nRadar=true\n\x01\x02\x03=1\n"));
    testing::internal::CaptureStdout();
    HDRMainWindow window(0, QString(), QString());
    const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_TRUE(
        log.contains("collapsibles.ini: \"PostProcessingDock/DeNoiseAnalytic\" ignored: \"maybe\" is not "
                     "a flag"))
        << log.toStdString();
    EXPECT_TRUE(
        log.contains("collapsibles.ini: \"PostProcessingDock/DeNoiseShow\" ignored: a list is not a flag"));

    // The damaged values leave their sections as the program starts them; the good ones count.
    HDRPostProcessingDockWidget* dock = postProcessingDock(window);
    // DeNoiseRGB=false counts; the damaged DeNoiseAnalytic and DeNoiseShow keep the unchecked
    // state the program starts them with.
    EXPECT_FALSE(dock->deNoiseAnalyticPlusButton()->isChecked());
    EXPECT_FALSE(dock->deNoiseShowPlusButton()->isChecked());
    EXPECT_FALSE(dock->deNoiseRGBPlusButton()->isChecked());
    // The damaged key is not kept, yet loadCollapsibleState still answers true for it while the
    // button stays unchecked.
    EXPECT_FALSE(window.hasCollapsibleState("PostProcessingDock/DeNoiseAnalytic"));
    EXPECT_TRUE(window.loadCollapsibleState("PostProcessingDock/DeNoiseAnalytic"));
    EXPECT_TRUE(window.hasCollapsibleState("SelectivePainter/Radar"));

    // The next write leaves only usable states.
    window.saveCollapsibleState("PostProcessingDock/Radar", false);
    const QSettings sections(userFile("collapsibles.ini"), QSettings::IniFormat);
    EXPECT_EQ(sections.allKeys(), QStringList({"PostProcessingDock/DeNoiseRGB", "PostProcessingDock/Radar",
                                               "SelectivePainter/Radar"}));
    EXPECT_FALSE(window.loadCollapsibleState("PostProcessingDock/Radar"));
    EXPECT_TRUE(window.loadCollapsibleState("SelectivePainter/Radar"));
    cleanStart();
}

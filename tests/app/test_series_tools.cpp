// The series tools of the main window run through their real commands: the web animation
// and the video from the post-processing dock, a series made from the result and the
// series written as RGBA TIFFs from the Extras menu. Dialogs, the crop window, the editor
// and the desktop opener are answered by the test.
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"
#include "PictureTestSupport.h"

#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/SeriesTools.h"

#include "batch/SeriesExports.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"

#include "gui/DesktopServices.h"
#include "gui/GUI_Inputs.h"

#include <FreeImage.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// What the tools asked and what they handed out.
class CSeriesToolAnswers
{
public:
    // Each shared dialog hook is replaced with a lambda that records what was asked and answers
    // from the public fields. A test sets m_path, m_filter and m_answers before it triggers a
    // tool. The lambdas capture this, so the object must stay alive while the tools run.
    CSeriesToolAnswers()
    {
        SSeriesToolDialogs& d = SeriesToolDialogs();
        // If the tool passes a selected-filter pointer and m_filter is set, m_filter is reported
        // as the chosen filter. The same m_path answers every save dialog.
        d.saveFileName =
            [this](const QString& caption, const QString&, const QString& filter, QString* selected)
        {
            m_asked.append(caption);
            if (selected != nullptr && !m_filter.isEmpty()) *selected = m_filter;
            m_filters.append(filter);
            return m_path;
        };
        d.folder = [this](const QString& caption, const QString&)
        {
            m_asked.append(caption);
            return m_path;
        };
        d.crop = [this](ResultSaving::SSaveCropChoice&)
        {
            m_asked.append(QStringLiteral("crop"));
            return true;
        };
        // Each question takes the next queued answer, a button index. Once the queue is empty it
        // returns -1, so m_answers lists the answers in the order the questions come.
        d.question = [this](const QString& title, const QString& text, const QStringList& buttons)
        {
            m_asked.append(title + ": " + text);
            m_buttons.append(buttons);
            return m_answers.isEmpty() ? -1 : m_answers.takeFirst();
        };
        d.message = [this](const QString&, const QString& text) { m_messages.append(text); };
        // Nothing is started. Only the program is recorded, and m_arguments keeps just the last
        // call's arguments.
        d.startProgram = [this](const QString& program, const QStringList& arguments)
        {
            m_started.append(program);
            m_arguments = arguments;
            return true;
        };
        // Opened files are recorded as local paths instead of being handed to the desktop.
        GUI::SetDesktopOpener(
            [this](const QUrl& url)
            {
                m_opened.append(url.toLocalFile());
                return true;
            });
    }
    ~CSeriesToolAnswers()
    {
        // Default hooks and an empty opener are restored, so later code never calls lambdas that
        // point into a destroyed object.
        SeriesToolDialogs() = SSeriesToolDialogs();
        GUI::SetDesktopOpener({});
    }
    QString m_path, m_filter;
    QList<int> m_answers;
    QStringList m_asked, m_filters, m_messages, m_started, m_arguments, m_opened;
    QList<QStringList> m_buttons;
};

// A window with the picture loaded and the automatic boxes off.
void seriesToolsLoad(HDRMainWindow& window, const QString& message)
{
    // The window is shown first, and the options window must exist before its checkbox is changed.
    // receiveMessage then loads the picture or pictures named in the message.
    window.show();
    ASSERT_NE(g_pOptionsWindow, nullptr);
    g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"))->setChecked(false);
    window.receiveMessage(message);
    ASSERT_NE(g_pExposureSeries, nullptr);
}

// A minimal executable shell script that can be set as the external editor. The startProgram hook
// records it instead of running it.
QString seriesToolsEditor(const QString& folder)
{
    QFile program(folder + "/editor");
    EXPECT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return program.fileName();
}

QAction* seriesToolsAction(const HDRMainWindow& window, const char* name)
{
    // Looks the action up by object name and reports the missing name in the failure message.
    auto* action = window.findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
}

struct SSeriesToolsTiff
{
    // When loading fails, the fields keep these values, so a check on width or type fails instead
    // of crashing.
    int width = 0, height = 0, bpp = 0;
    FREE_IMAGE_TYPE type = FIT_UNKNOWN;
    bool opaque = true;
};
SSeriesToolsTiff seriesToolsReadTiff(const QString& path)
{
    SSeriesToolsTiff t;
    FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    if (bitmap == nullptr) return t;
    t.width = int(FreeImage_GetWidth(bitmap));
    t.height = int(FreeImage_GetHeight(bitmap));
    t.bpp = int(FreeImage_GetBPP(bitmap));
    t.type = FreeImage_GetImageType(bitmap);
    // Opacity is checked only for 16-bit RGBA. Every pixel's alpha must be 65535, the largest
    // 16-bit value; other image types leave opaque true.
    if (t.type == FIT_RGBA16)
        for (int y = 0; y < t.height; ++y)
        {
            // Each scan line is read as an array of width FIRGBA16 pixels.
            const auto* row = reinterpret_cast<const FIRGBA16*>(FreeImage_GetScanLine(bitmap, y));
            for (int x = 0; x < t.width; ++x)
                t.opaque = t.opaque && row[x].alpha == 65535;
        }
    FreeImage_Unload(bitmap);
    return t;
}
} // namespace

// The dock's button runs the real export into a folder chosen by the hook. It then opens the page
// it wrote, and the video export opens its clip.
TEST(SeriesTools, TheDockExportsTheWebAnimationAndTheVideoOfTheResult)
{
    MainWindowTest::CPrivateHome home;
    MainWindowTest::cleanStart();
    QTemporaryDir dir;
    const QString input = dir.filePath("alps.tif");
    PictureTest::WriteNoisyPicture(input, 640, 480);
    HDRMainWindow window(0, QString(), QString());
    seriesToolsLoad(window, input);
    auto* dock = window.findChild<HDRPostProcessingDockWidget*>();
    ASSERT_NE(dock, nullptr);
    QPushButton* save = dock->webAnimSaveButton();
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isEnabled());

    CSeriesToolAnswers answers;
    answers.m_path = dir.filePath("web");
    QDir().mkpath(answers.m_path);
    // The click asks two things, the folder and then the crop window, writes a new subfolder and
    // opens its Web.html.
    save->click();
    // The subfolder's name is not fixed, so it is read back from the directory, which must hold
    // exactly one.
    const QStringList made = QDir(answers.m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    const QString folder = answers.m_path + "/" + made[0];
    EXPECT_EQ(answers.m_opened, QStringList{folder + "/Web.html"});
    EXPECT_EQ(answers.m_asked.size(), 2); // the folder, the crop window
    int w = 0, h = 0;
    ASSERT_NE(window.getDisplayImage(&w, &h), nullptr);
    const QImage frame(folder + "/ImageSequence/0007.jpg");
    // The frame size must match what SeriesExports::WebFrameSize gives for the display image's
    // width and height.
    EXPECT_EQ(frame.size(), SeriesExports::WebFrameSize(w, h));
    const QString shots = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
    if (!shots.isEmpty()) frame.save(shots + "/web_animation_frame.png");

    answers.m_opened.clear();
    answers.m_path = dir.filePath("clip");
    // A path without an ending is saved as "clip.mov", and that file is what gets opened.
    dock->webAnimVideoSaveButtonClicked();
    EXPECT_EQ(answers.m_opened, QStringList{dir.filePath("clip.mov")});
    EXPECT_GT(QFileInfo(dir.filePath("clip.mov")).size(), 772);
}

TEST(SeriesTools, CreatesAGammaSeriesFromTheResultAndOffersItToTheEditor)
{
    MainWindowTest::CPrivateHome home;
    MainWindowTest::cleanStart();
    QTemporaryDir dir;
    const QString input = dir.filePath("sky.tif");
    PictureTest::WriteNoisyPicture(input, 96, 64);
    HDRMainWindow window(0, QString(), QString());
    seriesToolsLoad(window, input);
    // Editor slot 2 points at the script, so the final question can offer to open the series in
    // it.
    g_pOptionsWindow->setExternalEditorIndex(2);
    g_pOptionsWindow->m_pExternalEditorLineEdit[2]->setText(seriesToolsEditor(dir.path()));

    CSeriesToolAnswers answers;
    answers.m_path = dir.filePath("out/sky.tiff");
    QDir().mkpath(dir.filePath("out"));
    int w = 0, h = 0;
    ASSERT_NE(window.getDisplayImage(&w, &h), nullptr);
    // The first box has six buttons: index 1 gives five images, and index 5, the last one, cancels
    // (used below). Index 3 of the second box is the range whose text is checked below.
    answers.m_answers = {1, 3, 1, 0}; // five images, -6 .. +6 EV, gamma; open them
    // Standard output is captured because the gamma values of the images show only in the log.
    testing::internal::CaptureStdout();
    seriesToolsAction(window, "createExposureSeriesAct")->trigger();
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_EQ(answers.m_buttons.size(), 4);
    EXPECT_EQ(answers.m_buttons[0].size(), 6); // Drei .. Elf, Abbrechen
    EXPECT_EQ(answers.m_buttons[1][3], "(-6 .. 0 EV .. +6)");
    // One gamma line is expected for each of the five images. Some values are matched to six
    // decimals and others only by their first digits.
    for (const char* g : {"6.000000", "3.060000", "1.842", "0.907", "0.120000"})
        EXPECT_NE(log.find(std::string("Creating Gamma: ") + g), std::string::npos) << g << "\n" << log;
    QStringList expected;
    for (int i = 1; i <= 5; ++i)
    {
        // Each name is the chosen base with a two-digit index put before the ending, so "sky.tiff"
        // gives "sky_01.tiff" to "sky_05.tiff".
        const QString name = dir.filePath(QString::asprintf("out/sky_%02d.tiff", i));
        // The editor gets one native-separator path per image, in order, as a single start.
        expected.append(QDir::toNativeSeparators(name));
        const SSeriesToolsTiff tiff = seriesToolsReadTiff(name);
        EXPECT_EQ(tiff.width, w) << i;
        EXPECT_EQ(tiff.type, FIT_RGB16) << i;
    }
    EXPECT_EQ(answers.m_arguments, expected);
    EXPECT_EQ(answers.m_started.size(), 1);

    // A path without an ending takes the chosen filter's; "Nein" starts nothing.
    answers.m_started.clear();
    // The dot in "my.folder" must not count as a file ending. "img" takes ".tif" from the chosen
    // filter and becomes "img_01.tif".
    answers.m_path = dir.filePath("my.folder/img");
    answers.m_filter = QStringLiteral("TIF 8-Bit (*.tif)");
    QDir().mkpath(dir.filePath("my.folder"));
    // The first answer, 0, gives three images, so three files are checked. The last answer, 1,
    // declines to open them.
    answers.m_answers = {0, 0, 1, 1};
    seriesToolsAction(window, "createExposureSeriesAct")->trigger();
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(QFile::exists(dir.filePath(QString::asprintf("my.folder/img_%02d.tif", i)))) << i;
    EXPECT_TRUE(answers.m_started.isEmpty());

    // "Abbrechen" in the first box: nothing more is asked.
    answers.m_asked.clear();
    // Index 5 is the last button of the first box, so only one question is recorded.
    answers.m_answers = {5};
    seriesToolsAction(window, "createExposureSeriesAct")->trigger();
    EXPECT_EQ(answers.m_asked.size(), 1);
}

TEST(SeriesTools, ExportsTheSeriesAsNumberedRgbaTiffs)
{
    MainWindowTest::CPrivateHome home;
    MainWindowTest::cleanStart();
    QTemporaryDir dir;
    QStringList inputs;
    for (int i = 0; i < 3; ++i)
    {
        inputs.append(dir.filePath(QString::asprintf("alps%d.tif", i)));
        // The three pictures differ in value: 10000, 25000 and 40000, from 10000 + 15000 * i.
        PictureTest::WritePicture(inputs.last(), 80, 60, 500.0, unsigned(i + 1),
                                  [i](int, int) { return 10000.0 + 15000.0 * i; });
    }
    HDRMainWindow window(0, QString(), QString());
    // The paths are joined by spaces into one message, which loads them as a single series of
    // three.
    seriesToolsLoad(window, inputs.join(' '));
    ASSERT_EQ(g_pExposureSeries->GetExposureCount(), 3);
    g_pOptionsWindow->setExternalEditorIndex(2);
    g_pOptionsWindow->m_pExternalEditorLineEdit[2]->setText(seriesToolsEditor(dir.path()));

    CSeriesToolAnswers answers;
    // A typed ".jpg" is refused before anything is written.
    answers.m_path = dir.filePath("alps.jpg");
    seriesToolsAction(window, "exportExposureSeriesAct")->trigger();
    EXPECT_EQ(answers.m_messages.size(), 1);
    EXPECT_TRUE(answers.m_started.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("alps_01.jpg")));

    answers.m_path = dir.filePath("alps.tiff");
    seriesToolsAction(window, "exportExposureSeriesAct")->trigger();
    // One editor argument per exposure, in the series' order.
    ASSERT_EQ(answers.m_arguments.size(), 3);
    for (int i = 1; i <= 3; ++i)
    {
        const QString name = dir.filePath(QString::asprintf("alps_%02d.tiff", i));
        EXPECT_EQ(answers.m_arguments[i - 1], QDir::toNativeSeparators(name));
        const SSeriesToolsTiff tiff = seriesToolsReadTiff(name);
        EXPECT_EQ(tiff.type, FIT_RGBA16) << i;
        // Only the first exported image is checked for full opacity.
        if (i == 1)
        {
            EXPECT_TRUE(tiff.opaque);
        }
    }
}

TEST(SeriesTools, WithoutAnImageTheToolsRefuseBeforeAnyDialog)
{
    MainWindowTest::CPrivateHome home;
    MainWindowTest::cleanStart();
    HDRMainWindow window(0, QString(), QString());
    CSeriesToolAnswers answers;
    // With no picture loaded, each of the four entry points only shows a message: no dialog is
    // asked, so m_asked stays empty, and m_messages gets one entry per tool.
    seriesToolsAction(window, "createExposureSeriesAct")->trigger();
    seriesToolsAction(window, "exportExposureSeriesAct")->trigger();
    SeriesTools::saveVideo(window, 80, QString(), QString());
    SeriesTools::saveWebAnimation(window, 80, QString(), QString());
    EXPECT_TRUE(answers.m_asked.isEmpty());
    EXPECT_EQ(answers.m_messages.size(), 4);
    // The refusals leave the stacking command enabled.
    EXPECT_TRUE(seriesToolsAction(window, "stackImagesAct")->isEnabled());
}

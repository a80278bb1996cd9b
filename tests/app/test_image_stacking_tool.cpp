// The image stacking tool from its Extras-menu command on frames the test writes: light
// frames shifted, turned and brighter come out aligned to the first one; dark frames with
// an object in one frame lose it by the outlier methods; the failures (a frame that does
// not load, memory, disk space, cancelling, plug-in mode) say why and write nothing wrong.
// Question boxes and file dialogs are answered by the test; one test drives the real boxes
// and keeps their screenshots.
#include "../project/ProjectTestSupport.h"
#include "MainWindowTestSupport.h"
#include "ModalWatchdog.h"
#include "WorkerGate.h"
#include "gui/HDRProgressWindow.h"

#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"

#include "batch/SeriesExports.h"
#include "batch/StackingRun.h"

#include "project/ImageWriter.h"

#include "model/ExposureSeries.h"

#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <FreeImage.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
// What the tool asked and answered through the dialog seams.
class CStackToolAnswers
{
public:
    CStackToolAnswers()
    {
        SSeriesToolDialogs& d = SeriesToolDialogs();
        d.question = [this](const QString& title, const QString& text, const QStringList& buttons)
        {
            m_titles.append(title);
            m_texts.append(text);
            m_buttons.append(buttons);
            return m_answers.isEmpty() ? -1 : m_answers.takeFirst();
        };
        d.openFileNames = [this](const QString& caption, const QString&, const QString&)
        {
            m_captions.append(caption);
            return m_files;
        };
        d.saveFileName =
            [this](const QString& caption, const QString& proposed, const QString&, QString* selected)
        {
            m_captions.append(caption);
            m_proposed = proposed;
            m_preselected = selected != nullptr ? *selected : QString();
            return m_savePath;
        };
        d.message = [this](const QString& title, const QString&) { m_messages.append(title); };
        // The result opened by the last run is closed without saving it.
        HDRMainWindow::setSaveQuestion(+[](bool) { return 0; });
    }
    ~CStackToolAnswers()
    {
        SeriesToolDialogs() = SSeriesToolDialogs();
        HDRMainWindow::setSaveQuestion(nullptr);
    }
    CStackToolAnswers(const CStackToolAnswers&) = delete;
    CStackToolAnswers& operator=(const CStackToolAnswers&) = delete;

    QList<int> m_answers;
    QStringList m_files, m_titles, m_texts, m_captions, m_messages;
    QList<QStringList> m_buttons;
    QString m_savePath, m_proposed, m_preselected;
};

// The error messages the run sent to the progress display.
QStringList stackToolErrors(CProgressRecorder& progress)
{
    QStringList errors;
    for (const SMessage& message : progress.messages())
        if (message.type == 2) errors.append(message.text);
    return errors;
}

// A 16-bit TIFF whose samples are value(x, y) (scan line y as FreeImage counts it).
void stackToolWrite(const QString& path, int width, int height, const std::function<double(int, int)>& value)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
    for (int y = 0; y < height; ++y)
    {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, y));
        for (int x = 0; x < width; ++x)
        {
            const WORD v = WORD(std::clamp(value(x, y), 0.0, 65535.0));
            line[x].red = line[x].green = line[x].blue = v;
        }
    }
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE));
    FreeImage_Unload(bitmap);
}

// The red samples of a written result on the 16-bit scale (8-bit files: the byte, float
// files: value x 65535); empty when it cannot be read.
struct SStackToolPicture
{
    int width = 0, height = 0;
    FREE_IMAGE_TYPE type = FIT_UNKNOWN;
    std::vector<double> red;
    double at(int x, int y) const { return red[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};
SStackToolPicture stackToolRead(const QString& path)
{
    SStackToolPicture p;
    const QByteArray name = QFile::encodeName(path);
    FIBITMAP* bitmap = FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0);
    if (bitmap == nullptr) return p;
    p.width = int(FreeImage_GetWidth(bitmap));
    p.height = int(FreeImage_GetHeight(bitmap));
    p.type = FreeImage_GetImageType(bitmap);
    const unsigned bytes = FreeImage_GetBPP(bitmap) / 8;
    for (int y = 0; y < p.height; ++y)
    {
        const BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < p.width; ++x)
            if (p.type == FIT_RGB16)
                p.red.push_back(reinterpret_cast<const FIRGB16*>(line)[x].red);
            else if (p.type == FIT_RGBF)
                p.red.push_back(double(reinterpret_cast<const FIRGBF*>(line)[x].red) * 65535.0);
            else
                p.red.push_back(line[x * bytes + FI_RGBA_RED]);
    }
    FreeImage_Unload(bitmap);
    return p;
}

QAction* stackToolAction(const HDRMainWindow& window)
{
    auto* action = window.findChild<QAction*>(QStringLiteral("stackImagesAct"));
    EXPECT_NE(action, nullptr);
    return action;
}

void stackToolShow(HDRMainWindow& window)
{
    window.show();
    ASSERT_NE(g_pOptionsWindow, nullptr);
    g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"))->setChecked(false);
}

int stackToolStoredFormat()
{
    QSettings settings(MainWindowTest::userFile("lastsaveformat.ini"), QSettings::IniFormat);
    return settings.value("lastSavedStackFormat", -1).toInt();
}

// Soft round spots on a gentle slope; the spots' places fixed.
double stackToolScene(double x, double y)
{
    static const double spots[][3] = {{30, 25, 9},  {90, 40, 12},  {150, 30, 7}, {60, 95, 10}, {130, 100, 14},
                                      {175, 80, 8}, {20, 120, 11}, {100, 70, 6}, {45, 60, 5},  {160, 125, 9}};
    double v = 7000.0 + 30.0 * x + 20.0 * y;
    for (const auto& s : spots)
    {
        const double d2 = (x - s[0]) * (x - s[0]) + (y - s[1]) * (y - s[1]);
        v += 16000.0 * std::exp(-d2 / (2.0 * s[2] * s[2]));
    }
    return v;
}
} // namespace

TEST(ImageStackingTool, LightFramesComeOutAlignedToTheFirst)
{
    MainWindowTest::CPrivateHome home;
    MainWindowTest::cleanStart();
    test_support::CModalWatchdog watchdog(300);
    QTemporaryDir dir;
    constexpr int W = 192, H = 144;
    // f1 the reference, f2 shifted, f3 shifted the other way, f4 turned by half a turn.
    stackToolWrite(dir.filePath("f1.tif"), W, H, [](int x, int y) { return stackToolScene(x, y); });
    stackToolWrite(dir.filePath("f2.tif"), W, H, [](int x, int y) { return stackToolScene(x + 3, y + 2); });
    stackToolWrite(dir.filePath("f3.tif"), W, H, [](int x, int y) { return stackToolScene(x - 3, y + 1); });
    stackToolWrite(dir.filePath("f4.tif"), W, H,
                   [](int x, int y) { return stackToolScene(W - 1 - x, H - 1 - y); });
    HDRMainWindow window(0, QString(), QString());
    stackToolShow(window);
    CProgressRecorder progress;
    CStackToolAnswers answers;
    answers.m_files = {dir.filePath("f4.tif"), dir.filePath("f2.tif"), dir.filePath("f1.tif"),
                       dir.filePath("f3.tif")};
    answers.m_answers = {3, 1, 0, 0}; // light frames, shift first, original size, no outlier method
    QDir().mkpath(dir.filePath("out"));
    answers.m_savePath = dir.filePath("out/stacked.tiff");

    ASSERT_TRUE(stackToolAction(window)->isEnabled());
    testing::internal::CaptureStdout();
    stackToolAction(window)->trigger();
    const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());

    EXPECT_EQ(answers.m_titles, (QStringList{"Bildsequenz stapeln", "Bildausrichtungs-Modus",
                                             "Auflösung erhöhen", "Störungen entfernen"}));
    EXPECT_EQ(answers.m_buttons[0],
              (QStringList{"Biasframes", "Darkframes", "Flatframes", "Lightframes", "Abbrechen"}));
    EXPECT_EQ(answers.m_captions, (QStringList{"LIGHTframes auswählen", "gestapeltes Bild speichern"}));
    EXPECT_EQ(answers.m_proposed, dir.filePath("f1_plus_3_Masterlight"));
    EXPECT_EQ(answers.m_preselected, "TIFF 16-Bit (*.tiff)");
    EXPECT_TRUE(stackToolErrors(progress).isEmpty()) << stackToolErrors(progress).join('\n').toStdString();
    EXPECT_EQ(answers.m_messages, QStringList{"Stacking abgeschlossen"});
    EXPECT_EQ(stackToolStoredFormat(), 2);

    // The turned frame is turned back, the others are not.
    EXPECT_EQ(log.count(" - flipped"), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(QRegularExpression("f4\\.tif: 180 Congruence: [0-9.]+ - [0-9.]+ - flipped")));
    EXPECT_EQ(log.count(" - not flipped"), 2);

    // Aligned, the stack matches the reference far better than the frames as shot.
    const SStackToolPicture result = stackToolRead(dir.filePath("out/stacked.tiff"));
    ASSERT_EQ(result.width, W);
    ASSERT_EQ(result.type, FIT_RGB16);
    // unshifted: what the stack would be with the half turn undone but the shifts left.
    double aligned = 0.0, asShot = 0.0, unshifted = 0.0;
    int n = 0;
    for (int y = 12; y < H - 12; ++y)
        for (int x = 12; x < W - 12; ++x)
        {
            const double ref = stackToolScene(x, y);
            const double naive = (ref + stackToolScene(x + 3, y + 2) + stackToolScene(x - 3, y + 1) +
                                  stackToolScene(W - 1 - x, H - 1 - y)) /
                                 4.0;
            aligned += std::fabs(result.at(x, y) - ref);
            asShot += std::fabs(naive - ref);
            unshifted += std::fabs(
                (2.0 * ref + stackToolScene(x + 3, y + 2) + stackToolScene(x - 3, y + 1)) / 4.0 - ref);
            ++n;
        }
    aligned /= n;
    asShot /= n;
    unshifted /= n;
    EXPECT_LT(aligned, 0.25 * asShot) << aligned << " against " << asShot;
    EXPECT_LT(aligned, 0.5 * unshifted) << aligned << " against " << unshifted;
    EXPECT_LT(aligned, 1200.0);

    // The result is shown in the program.
    ASSERT_NE(g_pExposureSeries, nullptr);
    EXPECT_EQ(g_pExposureSeries->GetExposureCount(), 1);

    // A dark sky shot twice as bright as the first frame ends at the first frame's
    // luminance within 0.001, in at most ten measurements.
    stackToolWrite(dir.filePath("n1.tif"), W, H, [](int x, int y) { return 0.25 * stackToolScene(x, y); });
    stackToolWrite(dir.filePath("n2.tif"), W, H, [](int x, int y) { return 0.5 * stackToolScene(x, y); });
    answers.m_files = {dir.filePath("n1.tif"), dir.filePath("n2.tif")};
    answers.m_answers = {3, 0, 0}; // light frames, rotation first, original size
    answers.m_savePath = dir.filePath("out/night.tiff");
    testing::internal::CaptureStdout();
    stackToolAction(window)->trigger();
    const QString night = QString::fromStdString(testing::internal::GetCapturedStdout());
    const QRegularExpressionMatch reference = QRegularExpression("n1\\.tif - ([0-9.]+)").match(night);
    const QRegularExpressionMatch bright =
        QRegularExpression("n2\\.tif - ((?: [0-9.]+ )+)-> ([0-9.]+) \\(changed\\)").match(night);
    ASSERT_TRUE(reference.hasMatch() && bright.hasMatch()) << night.toStdString();
    EXPECT_LE(bright.captured(1).split(' ', Qt::SkipEmptyParts).size(), 10);
    EXPECT_NEAR(bright.captured(2).toDouble(), reference.captured(1).toDouble(), 0.001);
    EXPECT_TRUE(stackToolErrors(progress).isEmpty());
    EXPECT_FALSE(watchdog.Fired());
}

TEST(ImageStackingTool, DarkFramesAreCombinedByTheChosenMethod)
{
    MainWindowTest::CPrivateHome home;
    MainWindowTest::cleanStart();
    test_support::CModalWatchdog watchdog(300);
    // The band folders go to a temporary folder of this test's own, so that what other
    // programs leave in the shared one cannot count as ours.
    QTemporaryDir ownTemp;
    ASSERT_TRUE(ownTemp.isValid());
    const QByteArray previousTemp = qgetenv("TMPDIR");
    const bool hadTemp = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(ownTemp.path()));
    const auto restoreTemp = qScopeGuard(
        [&]
        {
            if (hadTemp)
                qputenv("TMPDIR", previousTemp);
            else
                qunsetenv("TMPDIR");
        });
    constexpr int W = 64, H = 48;
    struct SStackToolCase
    {
        const char* what;
        std::vector<double> frames; // flat value of each frame
        int objectFrame;            // the frame with a 60000 square, -1 none
        int method;                 // answer of the outlier box
        const char* saveAs;
        double inObject;  // result inside the square, 16-bit scale
        double elsewhere; // result elsewhere
        int storedFormat;
    };
    const SStackToolCase cases[] = {
        {"plain mean, truncated", {10, 20, 40}, -1, 0, "mean.tiff", 23, 23, 2},
        {"plain mean keeps the object", {1000, 1000, 1000, 1000}, 3, 0, "object.tiff", 15750, 1000, 2},
        {"median",
         {1000, 1000, 1000, 1000},
         3,
         1,
         "median.TIF",
         EightBitSample(1000),
         EightBitSample(1000),
         0},
        {"sigma clipping", {1000, 1000, 1000, 1000}, 1, 2, "sigma.tif32", 1000, 1000, 5},
        {"non-linear adjustment", {1000, 1000, 1000, 1000}, 0, 3, "nonlinear.tiff", 1000, 1000, 2},
    };
    HDRMainWindow window(0, QString(), QString());
    stackToolShow(window);
    for (const SStackToolCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        CStackToolAnswers answers;
        for (std::size_t i = 0; i < c.frames.size(); ++i)
        {
            const QString path = dir.filePath(QString::asprintf("d%zu.tif", i + 1));
            const double v = c.frames[i];
            const bool object = int(i) == c.objectFrame;
            stackToolWrite(path, W, H,
                           [v, object](int x, int y)
                           { return object && x >= 20 && x < 30 && y >= 10 && y < 20 ? 60000.0 : v; });
            answers.m_files.append(path);
        }
        answers.m_answers = {1, c.method}; // dark frames, the method
        answers.m_savePath = dir.filePath(c.saveAs);
        CProgressRecorder progress;
        stackToolAction(window)->trigger();
        EXPECT_TRUE(stackToolErrors(progress).isEmpty())
            << stackToolErrors(progress).join('\n').toStdString();
        EXPECT_EQ(answers.m_titles, (QStringList{"Bildsequenz stapeln", "Störungen entfernen"}));
        EXPECT_EQ(answers.m_proposed,
                  dir.filePath(QString::asprintf("d1_plus_%d_Masterdark", int(c.frames.size()) - 1)));
        const SStackToolPicture result = stackToolRead(WrittenImagePath(answers.m_savePath));
        ASSERT_EQ(result.width, W);
        // Float files hold linear light: the sample through the engine's gamma.
        const auto written = [&result](double v)
        { return result.type == FIT_RGBF ? std::pow(v / 65535.0, double(MP_UI_GetGamma())) * 65535.0 : v; };
        EXPECT_EQ(result.type == FIT_RGBF, QString(c.saveAs).endsWith(".tif32"));
        EXPECT_NEAR(result.at(25, 15), written(c.inObject), 0.02);
        EXPECT_NEAR(result.at(5, 40), written(c.elsewhere), 0.02);
        EXPECT_EQ(stackToolStoredFormat(), c.storedFormat);
    }
    // No band folder is left behind.
    EXPECT_EQ(QDir::tempPath(), ownTemp.path());
    EXPECT_TRUE(QDir(ownTemp.path()).entryList({"nivorel-stacking-*"}, QDir::Dirs).isEmpty());
    EXPECT_FALSE(watchdog.Fired());
}

namespace
{
std::atomic<int> g_stackToolFrameRequests{0};
std::size_t g_stackToolFrameBytes = 0;
// Refuses the second frame-sized block.
void* stackToolRefusingAlloc(std::size_t bytes)
{
    if (bytes == g_stackToolFrameBytes && ++g_stackToolFrameRequests == 2) return nullptr;
    return std::malloc(bytes);
}

std::vector<int>* g_stackToolRefusals = nullptr;

// A host whose temporary volume is nearly full.
class CStackToolFullDisk : public ImageStacking::IStackingHost
{
public:
    void diskSpace(double* totalGB, double* freeGB) const override
    {
        *totalGB = 100.0;
        *freeGB = 0.5;
    }
};
} // namespace

TEST(ImageStackingTool, FailuresSayWhyAndLoseNothing)
{
    MainWindowTest::CPrivateHome home;
    MainWindowTest::cleanStart();
    test_support::CModalWatchdog watchdog(300);
    constexpr int W = 64, H = 48;
    QTemporaryDir dir;
    QStringList frames;
    for (int i = 0; i < 3; ++i)
    {
        frames.append(dir.filePath(QString::asprintf("b%d.tif", i + 1)));
        const double v = 1000.0 * (i + 1);
        stackToolWrite(frames.last(), W, H, [v](int, int) { return v; });
    }
    const QString broken = dir.filePath("b0_broken.tif");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("II*\0 not a picture at all", 26);
    }
    HDRMainWindow window(0, QString(), QString());
    stackToolShow(window);

    {
        SCOPED_TRACE("a frame that does not load is named, the others are stacked");
        CStackToolAnswers answers;
        CProgressRecorder progress;
        answers.m_files = frames + QStringList{broken};
        answers.m_answers = {0, 0}; // bias frames, no outlier method
        answers.m_savePath = dir.filePath("bias.tiff");
        stackToolAction(window)->trigger();
        ASSERT_EQ(stackToolErrors(progress).size(), 1);
        EXPECT_TRUE(stackToolErrors(progress)[0].startsWith("b0_broken.tif"))
            << stackToolErrors(progress)[0].toStdString();
        // The broken file sorts first, so the name comes from the first frame that loaded.
        EXPECT_EQ(answers.m_proposed, dir.filePath("b1_plus_2_Masterbias"));
        EXPECT_NEAR(stackToolRead(answers.m_savePath).at(3, 3), 2000.0, 0.5);
    }
    {
        SCOPED_TRACE("a frame without memory is left out and reported");
        CStackToolAnswers answers;
        CProgressRecorder progress;
        answers.m_files = frames;
        answers.m_answers = {2, 0}; // flat frames, no outlier method
        answers.m_savePath = dir.filePath("flat.tiff");
        g_stackToolFrameBytes = std::size_t(W) * H * 6;
        g_stackToolFrameRequests = 0;
        MP_SetAllocHook(stackToolRefusingAlloc);
        stackToolAction(window)->trigger();
        MP_SetAllocHook(nullptr);
        ASSERT_EQ(stackToolErrors(progress).size(), 1);
        EXPECT_EQ(stackToolErrors(progress)[0], "b2.tif: Nicht genug Speicher für die Bildverrechnung");
        EXPECT_EQ(answers.m_proposed, dir.filePath("b1_plus_1_Masterflat"));
        EXPECT_NEAR(stackToolRead(answers.m_savePath).at(3, 3), 2000.0, 0.5); // (1000 + 3000) / 2
    }
    {
        SCOPED_TRACE("no frame loads: no result, no save dialog, an error");
        CStackToolAnswers answers;
        CProgressRecorder progress;
        answers.m_files = {broken};
        answers.m_answers = {0};
        stackToolAction(window)->trigger();
        EXPECT_TRUE(stackToolErrors(progress).contains("Es konnte kein Bild gestapelt werden."));
        EXPECT_EQ(answers.m_captions, QStringList{"BIASframes auswählen"});
        EXPECT_EQ(answers.m_messages, QStringList{"Stacking abgeschlossen"});
    }
    {
        SCOPED_TRACE("cancelling");
        CStackToolAnswers answers;
        answers.m_answers = {4}; // "Abbrechen" in the first box
        stackToolAction(window)->trigger();
        EXPECT_EQ(answers.m_titles.size(), 1);
        EXPECT_TRUE(answers.m_captions.isEmpty());
        answers.m_answers = {3, 2}; // light frames, "Abbrechen" in the alignment box
        stackToolAction(window)->trigger();
        EXPECT_EQ(answers.m_titles.size(), 3);
        EXPECT_TRUE(answers.m_captions.isEmpty());
        answers.m_answers = {0}; // no file chosen: nothing more
        stackToolAction(window)->trigger();
        EXPECT_EQ(answers.m_titles.size(), 4);
        EXPECT_EQ(answers.m_captions.size(), 1);
        EXPECT_TRUE(answers.m_messages.isEmpty());
        // The save dialog cancelled: nothing written, the format kept, the run still ends
        // with its completion box.
        const int format = stackToolStoredFormat();
        answers.m_files = frames;
        answers.m_answers = {1, 0};
        answers.m_savePath.clear();
        stackToolAction(window)->trigger();
        EXPECT_EQ(answers.m_captions.last(), "gestapeltes Bild speichern");
        EXPECT_EQ(stackToolStoredFormat(), format);
        EXPECT_EQ(answers.m_messages, QStringList{"Stacking abgeschlossen"});
    }
    {
        SCOPED_TRACE("too little disk space for the band files");
        float r = 0, g = 0, b = 0;
        MP_UI_GetLuminanceWeights(&r, &g, &b);
        CStackToolFullDisk host;
        CStackToolAnswers answers;
        answers.m_files = frames;
        answers.m_answers = {1, 1, 1}; // dark frames, median, "Abbrechen" in the disk box
        ImageStacking::loadAndStackImages(host);
        ASSERT_EQ(answers.m_titles.size(), 3);
        EXPECT_EQ(answers.m_titles[2], "Warnung");
        EXPECT_EQ(answers.m_buttons[2], (QStringList{"Weiter", "Abbrechen"}));
        EXPECT_EQ(answers.m_captions.size(), 1); // no save dialog
        EXPECT_TRUE(answers.m_messages.isEmpty());
        float r2 = 0, g2 = 0, b2 = 0;
        MP_UI_GetLuminanceWeights(&r2, &g2, &b2);
        // The weights are restored.
        EXPECT_NEAR(r2, r, 1e-6);
        EXPECT_NEAR(g2, g, 1e-6);
        EXPECT_NEAR(b2, b, 1e-6);

        // "Weiter" averages without band files: the mean 3000, not the median 1000.
        QStringList uneven;
        for (int i = 0; i < 3; ++i)
        {
            uneven.append(dir.filePath(QString::asprintf("u%d.tif", i + 1)));
            stackToolWrite(uneven.last(), W, H, [i](int, int) { return i == 2 ? 7000.0 : 1000.0; });
        }
        answers.m_files = uneven;
        answers.m_answers = {1, 1, 0};
        answers.m_savePath = dir.filePath("disk.tiff");
        ImageStacking::loadAndStackImages(host);
        EXPECT_NEAR(stackToolRead(answers.m_savePath).at(3, 3), 3000.0, 0.5);
    }
    {
        SCOPED_TRACE("refused in filter plug-in mode");
        std::vector<int> refusals;
        g_stackToolRefusals = &refusals;
        HDRMainWindow::setFilterModeMessage([](int code) { g_stackToolRefusals->push_back(code); });
        window.setPluginModeForTesting(QStringLiteral("FILTER"));
        CStackToolAnswers answers;
        stackToolAction(window)->trigger();
        window.setPluginModeForTesting(QString());
        HDRMainWindow::setFilterModeMessage(nullptr);
        g_stackToolRefusals = nullptr;
        EXPECT_EQ(refusals, std::vector<int>{1});
        EXPECT_TRUE(answers.m_titles.isEmpty());
    }
    EXPECT_FALSE(watchdog.Fired());
}

// The boxes a user meets, shown for real: with NIVOREL_SCREENSHOT_DIR set each one is
// saved there as "stacking_<n>.png".
TEST(ImageStackingTool, TheRealQuestionBoxesLeadThroughARun)
{
    MainWindowTest::CPrivateHome home;
    MainWindowTest::cleanStart();
    test_support::CModalWatchdog watchdog(300);
    QTemporaryDir dir;
    QStringList frames;
    for (int i = 0; i < 3; ++i)
    {
        frames.append(dir.filePath(QString::asprintf("s%d.tif", i + 1)));
        stackToolWrite(frames.last(), 192, 144, [i](int x, int y) { return stackToolScene(x + i, y); });
    }
    HDRMainWindow window(0, QString(), QString());
    stackToolShow(window);
    SSeriesToolDialogs& d = SeriesToolDialogs();
    HDRMainWindow::setSaveQuestion(+[](bool) { return 0; });
    d.openFileNames = [&frames](const QString&, const QString&, const QString&) { return frames; };
    const QString target = dir.filePath("stars.tiff");
    d.saveFileName = [&target](const QString&, const QString&, const QString&, QString*) { return target; };

    const QString shots = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
    QStringList seen;
    // Answers each box in turn by its button text, keeping a picture of it first.
    const QStringList clicks = {"Lightframes", "Verschiebung", "Originalauflösung", "Median", "Ok"};
    std::function<void(int)> answer = [&](int k)
    {
        if (k >= clicks.size()) return;
        test_support::WhenReady(
            [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
            [&, k]
            {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                seen.append(box->text());
                if (!shots.isEmpty()) box->grab().save(shots + QString::asprintf("/stacking_%d.png", k + 1));
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == clicks[k])
                    {
                        answer(k + 1);
                        button->click();
                        return;
                    }
                ADD_FAILURE() << "no button " << clicks[k].toStdString();
                box->reject();
            });
    };
    answer(0);
    CProgressRecorder progress;
    stackToolAction(window)->trigger();
    SeriesToolDialogs() = SSeriesToolDialogs();
    HDRMainWindow::setSaveQuestion(nullptr);
    EXPECT_EQ(seen, (QStringList{"Bildsequenz stapeln", "Bildausrichtungs-Modus", "Auflösung erhöhen",
                                 "Störungen entfernen", "Der Stacking Vorgang ist abgeschlossen."}));
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_FALSE(watchdog.Fired());
}

// The frames are stacked beside the GUI thread: while the run is held at its second frame,
// the progress window takes a key press on its stop button, and the run stops there. No
// result is written or opened, the completion box says it was stopped, and the next run
// goes through as usual.
TEST(ImageStackingTool, TheStopButtonTakesAKeyWhileTheFramesAreStacked)
{
    MainWindowTest::CPrivateHome home;
    MainWindowTest::cleanStart();
    test_support::CModalWatchdog watchdog(300);
    QTemporaryDir dir;
    QStringList frames;
    for (int i = 0; i < 4; ++i)
    {
        frames.append(dir.filePath(QString::asprintf("g%d.tif", i + 1)));
        stackToolWrite(frames.last(), 160, 120, [i](int x, int y) { return stackToolScene(x + i, y); });
    }
    HDRMainWindow window(0, QString(), QString());
    stackToolShow(window);
    CStackToolAnswers answers;
    answers.m_files = frames;
    answers.m_answers = {3, 1, 0, 0}; // light frames, shift first, original size, no outlier method
    answers.m_savePath = dir.filePath("held.tiff");

    test_support::CWorkerGate gate;
    gate.Set(false, 1); // the first block of frames goes by, the second waits
    QElapsedTimer held;
    held.start();
    std::atomic<bool> stopPressed{false};
    ImageStacking::CStackingRun::setFrameBlockHook(
        [&] { gate.Pass([&] { return stopPressed.load() || held.elapsed() > 60000; }); });
    bool pressed = false;
    const auto stopButton = []() -> QPushButton*
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<HDRProgressWindow*>(top);
                progress != nullptr && progress->isVisible() && progress->cancelButton()->isVisible() &&
                progress->cancelButton()->isEnabled())
                return progress->cancelButton();
        return nullptr;
    };
    test_support::WhenReady([&] { return gate.Reached() >= 2 && stopButton() != nullptr; },
                            [&]
                            {
                                QPushButton* stop = stopButton();
                                QObject::connect(stop, &QPushButton::clicked, [&] { stopPressed = true; });
                                stop->setFocus();
                                QTest::keyClick(stop, Qt::Key_Space);
                                pressed = stopPressed && gate.Reached() == 2;
                            });
    stackToolAction(window)->trigger();
    ImageStacking::CStackingRun::setFrameBlockHook({});

    EXPECT_TRUE(pressed) << "the stop button did not take the key while the run was held";
    EXPECT_EQ(gate.Reached(), 2) << "the run went on past the block it was stopped at";
    EXPECT_FALSE(QFile::exists(answers.m_savePath));
    EXPECT_EQ(answers.m_captions, QStringList{"LIGHTframes auswählen"}) << "no save dialog after a stop";
    EXPECT_EQ(answers.m_messages, QStringList{"Stacking angehalten"});
    EXPECT_EQ(g_pExposureSeries, nullptr);

    // The next run is not stopped.
    answers.m_answers = {3, 1, 0, 0};
    answers.m_messages.clear();
    stackToolAction(window)->trigger();
    EXPECT_TRUE(QFile::exists(answers.m_savePath));
    EXPECT_EQ(answers.m_messages, QStringList{"Stacking abgeschlossen"});
    EXPECT_FALSE(watchdog.Fired());
}

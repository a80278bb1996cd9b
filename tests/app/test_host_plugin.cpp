// The program as a host application's plug-in: a small host writes a picture and its
// exchange file and starts the program with it; as the host's filter the program refuses
// every command that would bring in other images, change the size or send the picture
// elsewhere, writes the result where the host asked and ends, and stays when that file
// could not be written. A plain hand-over just opens the pictures.
#include "../ModalWatchdog.h"
#include "../project/ProjectTestSupport.h"
#include "MainWindowTestSupport.h"
#include "PictureTestSupport.h"

#include "app/HDROptionsWindow.h"
#include "app/SeriesTools.h"
#include "display/HDRImagePreview.h"
#include "engine/MP_Settings.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessingHost.h"
#include "project/HostExchangeFile.h"
#include "project/ImageOpening.h"
#include "tools/HDROperatorDockWidget.h"

#include <FreeImage.h>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include <functional>
#include <vector>

using namespace MainWindowTest;

namespace
{
std::vector<int> s_hostRefusals;
QStringList s_hostCriticals;
int s_hostSaveQuestions = 0;

// A host application as far as the program sees it: a picture in its import folder, an
// export folder, and the exchange file that names them.
struct SHostUnderTest
{
    SHostUnderTest(const char* application, const char* pluginType)
    {
        QDir(dir.path()).mkpath("in");
        QDir(dir.path()).mkpath("out");
        picture = dir.filePath("in/My Photo.tif");
        PictureTest::WriteNoisyPicture(picture, 520, 390);
        HostExchange::SExchangeData data;
        data.strSourceApplication = QString::fromLatin1(application);
        data.strPluginType = QString::fromLatin1(pluginType);
        data.strImportPath = dir.filePath("in");
        data.strExportPath = dir.filePath("out");
        data.strExportImage = QStringLiteral("result.tif");
        data.strSourcePath = dir.filePath("in");
        data.listImages = {picture};
        lif = dir.filePath("hand over.lif");
        EXPECT_TRUE(HostExchange::WriteExchangeFile(lif, data));
    }
    QString exported() const { return dir.filePath("out/result.tif"); }

    QTemporaryDir dir;
    QString picture;
    QString lif;
};

// The program's start for these tests: nothing modal is asked, the pipeline computes nothing.
struct SHostProgramStart
{
    SHostProgramStart()
    {
        cleanStart();
        SetPPKernelExecutor(noKernel);
        HDRMainWindow::setGrainEngineQuestion([] { return -1; });
        HDRMainWindow::setFilterModeMessage([](int code) { s_hostRefusals.push_back(code); });
        HDRMainWindow::setCriticalMessage([](const QString& title, const QString& text)
                                          { s_hostCriticals << title + ": " + text; });
        HDRMainWindow::setSaveQuestion(
            [](bool)
            {
                ++s_hostSaveQuestions;
                return 0;
            });
        s_hostRefusals.clear();
        s_hostCriticals.clear();
        s_hostSaveQuestions = 0;
    }
    ~SHostProgramStart()
    {
        MP_UI_SetProjectChanged(0);
        HDRMainWindow::setFilterModeMessage(nullptr);
        HDRMainWindow::setCriticalMessage(nullptr);
        HDRMainWindow::setSaveQuestion(nullptr);
        SetPPKernelExecutor(nullptr);
        FileCommandHooks() = SFileCommandHooks();
    }
    CPrivateHome home;
    CProgressRecorder progress; // errors are recorded, no display waits for a click
    test_support::CModalWatchdog watchdog{600};
};

// No automatic-denoise box at the end of a load.
void quietHostLoads()
{
    if (g_pOptionsWindow == nullptr) return;
    if (QCheckBox* box =
            g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox")))
        box->setChecked(false);
}

// Shows the window the host started; true once the handed picture is open.
bool waitForHostSeries();
bool showForHost(HDRMainWindow& window)
{
    quietHostLoads();
    window.show();
    return waitForHostSeries();
}

bool waitForHostSeries()
{
    QElapsedTimer clock;
    clock.start();
    while (g_pExposureSeries == nullptr && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return g_pExposureSeries != nullptr;
}

HDRPostProcessingDockWidget* hostDock(HDRMainWindow& window)
{
    return qobject_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget);
}

// Which of the dock's four export-area buttons are shown: Lightroom, Photoshop,
// Photoshop Elements, Abbrechen.
std::vector<bool> shownExportButtons(HDRMainWindow& window)
{
    HDRPostProcessingDockWidget* dock = hostDock(window);
    return {!dock->exportLRButton()->isHidden(), !dock->exportPSButton()->isHidden(),
            !dock->exportPSEButton()->isHidden(), !dock->exportCancelButton()->isHidden()};
}

void dropOnHostWindow(HDRMainWindow& window, const QString& path)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Straight to the window's handler: the application hands drops on only while a drag
    // of its own runs.
    static_cast<QObject&>(window).event(&drop);
}
} // namespace

TEST(HostPlugin, FilterRefusesGuardedCommandsWritesTheResultAndEndsOnlyWhenWritten)
{
    SHostProgramStart start;
    SHostUnderTest host("Lightroom", "FILTER");
    // The host starts the program with its exchange file on the command line.
    ASSERT_EQ(g_pExposureSeries, nullptr);
    HDRMainWindow window(0, host.lif, QString());
    ASSERT_TRUE(showForHost(window));
    CExposureSeries* series = g_pExposureSeries;
    ASSERT_EQ(series->GetExposureCount(), 1);
    EXPECT_EQ(series->GetMaster()->GetFilePath(), host.picture);
    EXPECT_TRUE(window.isFilterMode());
    EXPECT_EQ(window.importApplication(), "Lightroom");
    EXPECT_EQ(window.hostExportPath(), host.dir.filePath("out"));
    EXPECT_EQ(window.hostExportImage(), "result.tif");
    EXPECT_EQ(window.hostSourcePath(), host.dir.filePath("in") + "/");
    // The title names no document in the filter mode.
    EXPECT_FALSE(window.windowTitle().contains(host.picture));
    // Only the host's export button and "Abbrechen", in both docks.
    EXPECT_EQ(shownExportButtons(window), std::vector<bool>({true, false, false, true}));
    auto* fusion = qobject_cast<HDROperatorDockWidget*>(window.m_pHDROperatorDock);
    ASSERT_NE(fusion, nullptr);
    EXPECT_FALSE(fusion->m_pExportLRButton->isHidden());
    EXPECT_TRUE(fusion->m_pExportLRButton->isEnabled());
    EXPECT_FALSE(fusion->m_pExportCancelButton->isHidden());
    EXPECT_TRUE(fusion->m_pExportPSButton->isHidden());
    // With NIVOREL_SCREENSHOT_DIR set, the window as the host's filter shows it.
    const QString shots = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
    if (!shots.isEmpty())
    {
        QDir().mkpath(shots);
        EXPECT_TRUE(window.grab().save(shots + "/host_filter_mode.png"));
    }

    // Every guarded command shows its refusal once and changes nothing.
    struct SGuarded
    {
        const char* name;
        int code;
        std::function<void()> run;
    };
    const SGuarded guarded[] = {
        {"RotateLeft", 0, [&] { window.RotateLeft(); }},
        {"RotateRight", 0, [&] { window.RotateRight(); }},
        {"OnImageCrop", 0, [&] { window.OnImageCrop(); }},
        {"loadImageFromAction", 1, [&] { window.loadImageFromAction(); }},
        {"loadExposureLatitudeFromAction", 1,
         [&] { ImageOpening::loadExposureLatitudeFromAction({host.picture}); }},
        {"newProjectFromAction", 1, [&] { window.newProjectFromAction(); }},
        {"openProjectFromAction", 1, [&] { window.openProjectFromAction(); }},
        {"exampleProject", 1, [&] { window.openExampleProject(1); }},
        {"dropEvent", 1, [&] { dropOnHostWindow(window, host.picture); }},
        {"InterpretReceivedMessage", 1, [&] { window.receiveMessage(host.picture); }},
        {"batchProcessing", 2, [&] { window.batchProcessing(); }},
        {"batchProcessingHDR32", 2, [&] { window.batchProcessingHDR32(); }},
        {"exposureSeriesBrowse", 3, [&] { window.exposureSeriesBrowse(); }},
        {"historyShow", 3, [&] { window.historyShow(); }},
        {"exportExposureSeries", 5, [&] { SeriesTools::exportExposureSeries(window, QString()); }},
        {"sendResultImageToAction", 5, [&] { window.sendResultImageToAction(); }},
        {"sendResultImageToNo12Action", 5, [&] { window.sendResultImageToNoAction(11); }},
        {"sendResultImageToPellmora", 5, [&] { window.sendResultImageToPellmora(); }},
    };
    const QSize size(series->m_iWidth, series->m_iHeight);
    const std::uint16_t firstSample = series->GetMaster()->m_pFullBuffer[0];
    for (const SGuarded& g : guarded)
    {
        SCOPED_TRACE(g.name);
        s_hostRefusals.clear();
        g.run();
        EXPECT_EQ(s_hostRefusals, std::vector<int>({g.code}));
        ASSERT_EQ(g_pExposureSeries, series);
        EXPECT_EQ(series->GetExposureCount(), 1);
        EXPECT_EQ(QSize(series->m_iWidth, series->m_iHeight), size);
        EXPECT_EQ(series->GetMaster()->m_pFullBuffer[0], firstSample);
        EXPECT_TRUE(window.isFilterMode());
        EXPECT_FALSE(QFile::exists(host.exported()));
    }
    EXPECT_TRUE(window.isVisible());

    // An undo point taken and loaded again keeps the mode and the buttons.
    window.saveUndoPoint();
    ASSERT_GE(window.undoLevel(), 0);
    ASSERT_TRUE(window.loadUndoPoint(window.undoLevel()));
    EXPECT_TRUE(window.isFilterMode());
    EXPECT_EQ(window.hostExportPath(), host.dir.filePath("out"));
    EXPECT_EQ(shownExportButtons(window), std::vector<bool>({true, false, false, true}));
    series = g_pExposureSeries;
    ASSERT_NE(series, nullptr);
    // Loading the point went through the reset: the picture is back in the modes of a fresh
    // start, and the user works on in preview mode.
    EXPECT_FALSE(CRuntimeSettings::instance()->bPreviewMode);
    window.m_pImagePreview->m_pPreviewModeButton->setChecked(true);
    ASSERT_TRUE(CRuntimeSettings::instance()->bPreviewMode);

    // The file cannot be written (a folder of its name is in the way): the writer's error
    // is shown and the program stays with its picture.
    ASSERT_TRUE(QDir(host.dir.filePath("out")).mkdir("result.tif"));
    s_hostCriticals.clear();
    MP_UI_SetProjectChanged(1);
    hostDock(window)->exportLRButton()->click();
    ASSERT_EQ(s_hostCriticals.size(), 1);
    EXPECT_TRUE(s_hostCriticals.first().contains(host.exported())) << s_hostCriticals.first().toStdString();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(g_pExposureSeries, series);
    EXPECT_EQ(MP_UI_GetProjectChanged(), 1);
    // The preview mode the user worked in is back.
    EXPECT_TRUE(CRuntimeSettings::instance()->bPreviewMode);

    // Written: the host finds its file, the program ends without a question.
    ASSERT_TRUE(QDir(host.dir.filePath("out")).rmdir("result.tif"));
    hostDock(window)->exportLRButton()->click();
    EXPECT_EQ(s_hostCriticals.size(), 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(s_hostSaveQuestions, 0);
    EXPECT_EQ(MP_UI_GetProjectChanged(), 0);
    const QByteArray name = QFile::encodeName(host.exported());
    ASSERT_EQ(FreeImage_GetFileType(name.constData(), 0), FIF_TIFF);
    FIBITMAP* written = FreeImage_Load(FIF_TIFF, name.constData(), 0);
    ASSERT_NE(written, nullptr);
    // The full-size result, though the program worked in preview mode.
    EXPECT_EQ(QSize(int(FreeImage_GetWidth(written)), int(FreeImage_GetHeight(written))), size);
    FreeImage_Unload(written);
    window.resetProject();
}

TEST(HostPlugin, CancelEndsTheFilterWithoutQuestionOrResult)
{
    SHostProgramStart start;
    SHostUnderTest host("Photoshop", "FILTER");
    ASSERT_EQ(g_pExposureSeries, nullptr);
    HDRMainWindow window(0, host.lif, QString());
    ASSERT_TRUE(showForHost(window));
    EXPECT_EQ(shownExportButtons(window), std::vector<bool>({false, true, false, true}));
    MP_UI_SetProjectChanged(1);
    window.saveProjectAct->setEnabled(true);
    hostDock(window)->exportCancelButton()->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(s_hostSaveQuestions, 0);
    EXPECT_FALSE(QFile::exists(host.exported()));
    MP_UI_SetProjectChanged(0);
    window.resetProject();
}

TEST(HostPlugin, PlainHandOverOpensThePicturesAndAFilterFileIsRefusedWhileRunning)
{
    SHostProgramStart start;
    ASSERT_EQ(g_pExposureSeries, nullptr);
    HDRMainWindow window(0, QString(), QString());
    quietHostLoads();
    window.show();

    // A filter's exchange file reaches a running program: refused, nothing changes.
    SHostUnderTest filter("Lightroom", "FILTER");
    window.receiveMessage(filter.lif);
    EXPECT_EQ(s_hostRefusals, std::vector<int>({4}));
    EXPECT_EQ(g_pExposureSeries, nullptr);
    EXPECT_FALSE(window.isFilterMode());
    EXPECT_NE(window.importApplication(), "Lightroom");

    // A plain hand-over: the pictures open, the host's export button, no "Abbrechen".
    SHostUnderTest plain("Photoshop Elements", "EDIT");
    window.receiveMessage(plain.lif);
    ASSERT_TRUE(waitForHostSeries());
    EXPECT_EQ(g_pExposureSeries->GetMaster()->GetFilePath(), plain.picture);
    EXPECT_FALSE(window.isFilterMode());
    EXPECT_EQ(window.pluginType(), "EDIT");
    EXPECT_EQ(window.importApplication(), "Photoshop Elements");
    EXPECT_EQ(shownExportButtons(window), std::vector<bool>({false, false, true, false}));
    EXPECT_TRUE(s_hostRefusals == std::vector<int>({4}));
    // The painter's and the textures' open dialog starts in the host's source folder.
    static QString s_hostDialogFolder;
    HDRMainWindow::setFileQuestion(
        [](bool, const QString&, const QString& folder, const QString&)
        {
            s_hostDialogFolder = folder;
            return QString();
        });
    window.getOpenImageFileName();
    HDRMainWindow::setFileQuestion(nullptr);
    EXPECT_EQ(s_hostDialogFolder, plain.dir.filePath("in") + "/");
    // Commands are not refused in a plain hand-over.
    s_hostRefusals.clear();
    window.sendResultImageToPellmora();
    EXPECT_TRUE(s_hostRefusals.empty());

    // Back to the empty program: the hand-off is gone and so are the buttons.
    MP_UI_SetProjectChanged(0);
    ASSERT_TRUE(window.newProject());
    EXPECT_EQ(window.importApplication(), "none");
    EXPECT_TRUE(window.pluginType().isEmpty());
    EXPECT_TRUE(window.hostExportPath().isEmpty());
    EXPECT_TRUE(window.hostSourcePath().isEmpty());
    EXPECT_EQ(shownExportButtons(window), std::vector<bool>({false, false, false, false}));
}

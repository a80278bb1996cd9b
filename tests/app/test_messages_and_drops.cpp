// Messages (the command line, a second start) and drops turned into loads: the rules on
// recorded loader calls, the engine flags each load sees and gets back, and the refusals;
// then the main window's drops of every kind with their usage counters.
#include "../ModalWatchdog.h"
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"

#include "app/HDRMainWindow.h"
#include "app/HDRStatistic.h"
#include "app/MessageInterpretation.h"
#include "batch/HDRBatchWindow.h"
#include "engine/MP_Settings.h"
#include "gui/GUI_Inputs.h"

#include <QApplication>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace
{
// One loader call as the interpretation made it, with the engine flags it saw.
struct SMsgCall
{
    QString kind; // "image", "series", "project", "exchange", "addon", "folder", "refused", "filter"
    QStringList paths;
    int rawFlag = -1;
    int projectChanged = -1;
    int loadOption = -1;
    bool commandLine = false;
};

struct SMsgRecorder
{
    std::vector<SMsgCall> calls;
    QStringList rawGroupCalls; // "save", "clear", "restore"
    QStringList counters;
    bool calculation = false;
    bool filter = false;
    bool rawOnImport = true;
    bool exchangeImported = true;

    void record(const QString& kind, const QStringList& paths, bool commandLine = false)
    {
        calls.push_back({kind, paths, MP_UI_GetRawDevelopmentActive(), MP_UI_GetProjectChanged(),
                         MP_UI_GetLoadOption(), commandLine});
    }

    // Every loader records itself in place of the real one.
    void install(MessageInterpretation::SMessageLoaders& l)
    {
        l.calculationRunning = [this] { return calculation; };
        l.refuseDuringCalculation = [this] { record("refused", {}); };
        l.filterMode = [this] { return filter; };
        l.filterModeMessage = [this](int code) { record("filter", {QString::number(code)}); };
        l.rawDevelopmentOnImport = [this] { return rawOnImport; };
        l.saveRawCheckStates = [this] { rawGroupCalls << "save"; };
        l.clearRawCheckStates = [this] { rawGroupCalls << "clear"; };
        l.restoreRawCheckStates = [this] { rawGroupCalls << "restore"; };
        l.bringToFront = [] {};
        l.openProject = [this](const QString& path) { record("project", {path}); };
        l.importExchangeFile = [this](const QString& path, bool commandLine)
        {
            record("exchange", {path}, commandLine);
            return exchangeImported;
        };
        l.loadImage = [this](const QString& path, bool) { record("image", {path}); };
        l.loadExposureLatitude = [this](const QStringList& paths, bool) { record("series", paths); };
        l.count = [this](const QString& counter, int value) { counters << counter + "+" + QString::number(value); };
        l.importAddon = [this](const QString& path) { record("addon", {path}); };
        l.browseFolder = [this](const QString& path) { record("folder", {path}); };
    }
};

struct SMsgCase
{
    const char* message;
    const char* kind; // "" for no load
    QStringList paths;
};

// The engine flags the interpretation must hand back unchanged.
struct SMsgFlags
{
    int raw, changed, option;
    static SMsgFlags now() { return {MP_UI_GetRawDevelopmentActive(), MP_UI_GetProjectChanged(), MP_UI_GetLoadOption()}; }
    bool operator==(const SMsgFlags&) const = default;
};
} // namespace

TEST(MessageInterpretation, MessagesBecomeTheirLoads)
{
    const SMsgCase cases[] = {
        {"a.jpg b.jpg c.jpg", "series", {"a.jpg", "b.jpg", "c.jpg"}},
        {"C:\\Pictures\\My Photo.JPG", "image", {"C:/Pictures/My Photo.JPG"}},
        {"/home/me/My Photo.JPG", "image", {"/home/me/My Photo.JPG"}},
        {"/home/me/work.nivorelProject", "project", {"/home/me/work.nivorelProject"}},
        {"C:\\work\\w.nivorelProject", "project", {"C:/work/w.nivorelProject"}},
        {"/home/me/WORK.NIVORELPROJECT", "", {}}, // case-sensitive, and no image ending
        {"/tmp/hand over.lif", "exchange", {"/tmp/hand over.lif"}},
        {"/photos/a.srw", "image", {"/photos/a.srw"}},
        {"/photos/a.jpeg", "image", {"/photos/a.jpeg"}},
        {"/photos/a.tif32", "image", {"/photos/a.tif32"}},
        {"/photos/a.tif b.jpg", "image", {"/photos/a.tif b.jpg"}}, // one kind only: one (failing) path
        {"/photos/a.tif /photos/b.tiff", "image", {"/photos/a.tif /photos/b.tiff"}},
        {"/p/a.cr2 /p/b.cr2", "series", {"/p/a.cr2", "/p/b.cr2"}},
        {"/p/readme.txt", "", {}},
        {"-rawdevelopment ", "", {}},
        {"", "", {}},
    };
    MP_UI_SetRawDevelopmentActive(0);
    MP_UI_SetProjectChanged(1); // unsaved work: image loads must still see it
    MP_UI_SetLoadOption(0);
    for (const SMsgCase& c : cases)
    {
        SCOPED_TRACE(c.message);
        SMsgRecorder rec;
        MessageInterpretation::SMessageLoaders loaders;
        rec.install(loaders);
        const SMsgFlags before = SMsgFlags::now();
        MessageInterpretation::Interpret(QString::fromUtf8(c.message), false, loaders);
        EXPECT_TRUE(SMsgFlags::now() == before);
        if (*c.kind == '\0')
        {
            EXPECT_TRUE(rec.calls.empty()) << rec.calls.front().kind.toStdString();
            continue;
        }
        ASSERT_EQ(rec.calls.size(), 1u);
        const SMsgCall& call = rec.calls.front();
        EXPECT_EQ(call.kind, c.kind);
        EXPECT_EQ(call.paths, c.paths);
        EXPECT_EQ(call.loadOption, 1);
        EXPECT_EQ(call.rawFlag, 1) << "the option is on";
        // Images and exchange files see the unsaved work; a project is always asked about.
        EXPECT_EQ(call.projectChanged, 1);
    }
    MP_UI_SetProjectChanged(0);
}

TEST(MessageInterpretation, RawRequestSetsTheFlagForTheLoadAndTheOptionGroupsComeBack)
{
    MP_UI_SetRawDevelopmentActive(0);
    MP_UI_SetProjectChanged(0);
    struct SRawCase
    {
        const char* message;
        bool option;
        int rawFlag;
        QStringList groupCalls;
    } cases[] = {
        {"-rawdevelopment /p/a.cr2", false, 1, {"save"}},
        {"/p/a.cr2", false, 0, {"save", "clear", "restore"}},
        {"/p/a.cr2 /p/b.cr2", false, 0, {"save", "clear", "restore", "restore"}},
        {"/p/a.cr2", true, 1, {}},
        {"-rawdevelopment /p/a.cr2", true, 1, {}},
    };
    for (const SRawCase& c : cases)
    {
        SCOPED_TRACE(c.message);
        SMsgRecorder rec;
        rec.rawOnImport = c.option;
        MessageInterpretation::SMessageLoaders loaders;
        rec.install(loaders);
        MessageInterpretation::Interpret(QString::fromUtf8(c.message), false, loaders);
        ASSERT_EQ(rec.calls.size(), 1u);
        EXPECT_FALSE(rec.calls.front().paths.join("|").contains("-rawdevelopment"));
        EXPECT_EQ(rec.calls.front().rawFlag, c.rawFlag);
        EXPECT_EQ(rec.rawGroupCalls, c.groupCalls);
        EXPECT_EQ(MP_UI_GetRawDevelopmentActive(), 0);
    }
}

TEST(MessageInterpretation, RefusalsLoadNothingAndTouchNoFlag)
{
    MP_UI_SetRawDevelopmentActive(0);
    MP_UI_SetProjectChanged(1);
    MP_UI_SetLoadOption(0);
    for (int which = 0; which < 2; ++which)
    {
        SMsgRecorder rec;
        (which == 0 ? rec.calculation : rec.filter) = true;
        MessageInterpretation::SMessageLoaders loaders;
        rec.install(loaders);
        MessageInterpretation::Interpret("-rawdevelopment /p/a.cr2", true, loaders);
        ASSERT_EQ(rec.calls.size(), 1u);
        EXPECT_EQ(rec.calls.front().kind, which == 0 ? "refused" : "filter");
        if (which == 1)
        {
            EXPECT_EQ(rec.calls.front().paths, QStringList{"1"});
        }
        EXPECT_TRUE(rec.rawGroupCalls.isEmpty());
        EXPECT_TRUE((SMsgFlags::now() == SMsgFlags{0, 1, 0}));
    }

    // A host's exchange file goes on with the command-line flag; a file the import did
    // not take loads nothing else. Plug-in images count as such.
    SMsgRecorder rec;
    rec.exchangeImported = false;
    MessageInterpretation::SMessageLoaders loaders;
    rec.install(loaders);
    MessageInterpretation::Interpret("/tmp/x.lif", true, loaders);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_TRUE(rec.calls.front().commandLine);
    MessageInterpretation::Interpret("/tmp/host.ppm", false, loaders);
    EXPECT_EQ(rec.counters, QStringList{"m_iImagesFromPlugin+1"});
    MP_UI_SetProjectChanged(0);
}


TEST(MessageInterpretation, MainWindowDropsOpenByKindAndCount)
{
    MainWindowTest::CPrivateHome home;
    MainWindowTest::cleanStart();
    QTemporaryDir dir;
    HDRMainWindow window(0, QString(), QStringLiteral("system text"));
    ASSERT_NE(window.m_pHDRStatistic, nullptr);
    SMsgRecorder rec;
    rec.install(window.messageLoaders());
    // The counters go to the window's statistic as in the program.
    window.messageLoaders().count = [&window](const QString& name, int value) { window.countStatistic(name, value); };
    const auto counter = [&window](const char* name) { return window.m_pHDRStatistic->value(name); };

    struct SDropCase
    {
        QStringList paths;
        const char* kind;
        const char* counterName;
    } cases[] = {
        {{dir.filePath("w.nivorelProject")}, "project", "m_iDragDropLoadProject"},
        {{dir.filePath("fx.peaddon")}, "addon", nullptr},
        {{dir.filePath("host.lif")}, "exchange", nullptr},
        {{dir.path()}, "folder", "m_iDragDropLoadFolder"},
        {{dir.filePath("one.jpg")}, "image", "m_iDragDropLoadImage"},
        {{dir.filePath("W.NIVORELPROJECT")}, "image", "m_iDragDropLoadImage"},
        {{dir.filePath("a.jpg"), dir.filePath("p.nivorelProject"), dir.filePath("c.tif")}, "series",
         "m_iDragDropLoadSeries"},
    };
    for (const SDropCase& c : cases)
    {
        SCOPED_TRACE(c.paths.join(" ").toStdString());
        rec.calls.clear();
        const int before = c.counterName != nullptr ? counter(c.counterName) : 0;
        AppTest::DropFiles(window, c.paths);
        ASSERT_EQ(rec.calls.size(), 1u);
        EXPECT_EQ(rec.calls.front().kind, c.kind);
        EXPECT_EQ(rec.calls.front().paths, c.paths);
        if (c.counterName != nullptr)
        {
            EXPECT_EQ(counter(c.counterName), before + 1);
        }
    }
    EXPECT_EQ(counter("m_iExposureSeriesImagesLoaded"), 3);
    EXPECT_EQ(counter("m_iSeriesHighestImageAmount"), 3);
    AppTest::DropFiles(window, {dir.filePath("a.jpg"), dir.filePath("b.jpg")});
    EXPECT_EQ(counter("m_iSeriesHighestImageAmount"), 3) << "keeps the largest";
    EXPECT_EQ(counter("m_iExposureSeriesImagesLoaded"), 5);

    // In filter plug-in mode a drop shows message 1 and opens nothing.
    static int s_code = -1;
    HDRMainWindow::setFilterModeMessage([](int code) { s_code = code; });
    window.setPluginModeForTesting("FILTER");
    rec.calls.clear();
    AppTest::DropFiles(window, {dir.filePath("one.jpg")});
    EXPECT_EQ(s_code, 1);
    EXPECT_TRUE(rec.calls.empty());
    window.setPluginModeForTesting(QString());
    HDRMainWindow::setFilterModeMessage(nullptr);
}

// The real loaders: a dropped folder opens the image browser on it; a message during a
// calculation shows the refusal box and loads nothing.
TEST(MessageInterpretation, MainWindowOpensTheBrowserOnADroppedFolderAndRefusesDuringACalculation)
{
    MainWindowTest::CPrivateHome home;
    MainWindowTest::cleanStart();
    QTemporaryDir dir;
    HDRMainWindow window(0, QString(), QStringLiteral("system text"));
    test_support::CModalWatchdog watchdog(60);

    QString browsedFolder;
    int browserMode = -1;
    test_support::WhenReady([] { return qobject_cast<HDRBatchWindow*>(QApplication::activeModalWidget()) != nullptr; },
                            [&]
                            {
                                auto* batch = qobject_cast<HDRBatchWindow*>(QApplication::activeModalWidget());
                                browsedFolder = batch->m_pSourceEdit->text();
                                browserMode = batch->browserMode();
                                batch->done(QDialog::Rejected);
                            });
    AppTest::DropFiles(window, {dir.path()});
    EXPECT_TRUE(browsedFolder.isEmpty()) << "the browser opens 10 ms later";
    ASSERT_TRUE(AppTest::WaitFor([&] { return !browsedFolder.isEmpty(); }, 15000));
    EXPECT_EQ(QDir(browsedFolder), QDir(dir.path()));
    EXPECT_EQ(browserMode, 1);

    QString title, text;
    test_support::WhenReady([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
                            [&]
                            {
                                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                                title = box->windowTitle();
                                text = box->text();
                                box->done(0);
                            });
    SMsgRecorder rec;
    window.messageLoaders().loadImage = [&rec](const QString& path, bool) { rec.record("image", {path}); };
    MP_UI_SetCalculationActive(1);
    window.receiveMessage(dir.filePath("a.jpg"));
    MP_UI_SetCalculationActive(0);
    EXPECT_FALSE(watchdog.Fired());
    EXPECT_EQ(title, QString::fromUtf8("Ladevorgang abgelehnt"));
    EXPECT_EQ(text, QString::fromUtf8("Während einer Berechnung können keine neue Bilddaten geladen werden."));
    EXPECT_TRUE(rec.calls.empty());
    window.receiveMessage(dir.filePath("a.jpg"));
    EXPECT_EQ(rec.calls.size(), 1u);
}

// Messages (the command line, a second start) and drops turned into loads: the rules on
// recorded loader calls, the engine flags each load sees and gets back, and the refusals;
// then the main window's drops of every kind with their usage counters.
#include "../ModalWatchdog.h"
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"

#include "../MessageBoxTesting.h"
#include "app/HDRMainWindow.h"
#include "app/HDRStatistic.h"
#include "app/MessageInterpretation.h"
#include "batch/BatchFiles.h"
#include "batch/HDRBatchWindow.h"
#include "engine/MP_Settings.h"
#include "gui/GUI_Inputs.h"
#include "model/ImageDecoding.h"
#include "model/LoadFailure.h"

#include <FreeImage.h>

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
    // A refusal or filter message is recorded like a load, so a test can tell a refused message
    // from one that did nothing at all.
    QString kind; // "image", "series", "project", "exchange", "addon", "folder", "refused", "filter"
    QStringList paths;
    // The flags are 0 or 1 in these tests, so -1 stands for "not filled in"; record() sets every
    // field and leaves no -1 behind.
    int rawFlag = -1;
    int projectChanged = -1;
    int loadOption = -1;
    bool commandLine = false;
};

// Stands in for the loaders and keeps what they were asked to do. The installed functions hold a
// pointer to the recorder, so it has to stay where it is for as long as they may be called.
struct SMsgRecorder
{
    std::vector<SMsgCall> calls;
    QStringList rawGroupCalls; // "save", "clear", "restore"
    QStringList counters;
    // The answers given to the interpretation. The functions read them when called, not when
    // installed. By default no calculation runs, no filter mode is on, the RAW option is on and an
    // exchange import succeeds.
    bool calculation = false;
    bool filter = false;
    bool rawOnImport = true;
    bool exchangeImported = true;

    // Reads the engine flags at the moment of the call. This is what makes flags visible that the
    // interpretation sets for a load and puts back afterwards; reading them once it has returned
    // would show the old values.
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
        // The message code is kept as text in the path list, so code 1 is checked as the path "1".
        l.filterModeMessage = [this](int code) { record("filter", {QString::number(code)}); };
        l.rawDevelopmentOnImport = [this] { return rawOnImport; };
        l.saveRawCheckStates = [this] { rawGroupCalls << "save"; };
        l.clearRawCheckStates = [this] { rawGroupCalls << "clear"; };
        l.restoreRawCheckStates = [this] { rawGroupCalls << "restore"; };
        // Does nothing and leaves no trace, so no test here can tell whether it was called.
        l.bringToFront = [] {};
        l.openProject = [this](const QString& path) { record("project", {path}); };
        l.importExchangeFile = [this](const QString& path, bool commandLine)
        {
            record("exchange", {path}, commandLine);
            return exchangeImported;
        };
        // The second argument is dropped here and for a series, so the recorded calls say nothing
        // about it.
        l.loadImage = [this](const QString& path, bool) { record("image", {path}); };
        l.loadExposureLatitude = [this](const QStringList& paths, bool) { record("series", paths); };
        // Name and value are joined into one text: a count of 1 for m_iImagesFromPlugin becomes
        // "m_iImagesFromPlugin+1".
        l.count = [this](const QString& counter, int value) { counters << counter + "+" + QString::number(value); };
        l.importAddon = [this](const QString& path) { record("addon", {path}); };
        l.browseFolder = [this](const QString& path) { record("folder", {path}); };
    }
};

struct SMsgCase
{
    // A message with the one call expected from it. The paths are compared in order and already
    // have forward slashes, also where the message has backslashes.
    const char* message;
    const char* kind; // "" for no load
    QStringList paths;
};

// The engine flags the interpretation must hand back unchanged.
struct SMsgFlags
{
    int raw, changed, option;
    // Braces fill the fields in the order raw, changed, option; anything that builds the struct by
    // hand must keep that order.
    static SMsgFlags now() { return {MP_UI_GetRawDevelopmentActive(), MP_UI_GetProjectChanged(), MP_UI_GetLoadOption()}; }
    bool operator==(const SMsgFlags&) const = default;
};
} // namespace

// Interprets each message with a fresh recorder, then checks the single load, the flags it saw and
// that the flags are back. The recorder leaves the RAW option on, which is why a load sees the RAW
// flag as 1 although the engine starts with 0.
TEST(MessageInterpretation, MessagesBecomeTheirLoads)
{
    // Blanks are ambiguous, since they separate paths and also occur within them. "a.jpg b.jpg
    // c.jpg" repeats one ending and gives three paths, "My Photo.JPG" stays one path, and
    // "/photos/a.tif b.jpg" mixes endings and therefore also stays one path.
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
        // An ending that begins another one is tried after it.
        {"/p/a.tif32 /p/b.tif32", "series", {"/p/a.tif32", "/p/b.tif32"}},
        {"/p/a.jpeg /p/b.jpeg", "series", {"/p/a.jpeg", "/p/b.jpeg"}},
        {"/p/a.rgba /p/b.rgba", "series", {"/p/a.rgba", "/p/b.rgba"}},
        {"/p/a.jxr", "image", {"/p/a.jxr"}},
        {"/p/a.arw", "image", {"/p/a.arw"}},
        {"/p/readme.txt", "", {}},
        {"-rawdevelopment ", "", {}},
        {"", "", {}},
    };
    // RAW flag and load option start at 0, so a 1 seen by a load was set by the interpretation.
    // The changed flag starts at 1 and has to reach the load as it is.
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
            // The text after << is evaluated only when the check fails. The list then has an
            // entry, so front() is valid.
            EXPECT_TRUE(rec.calls.empty()) << rec.calls.front().kind.toStdString();
            continue;
        }
        // Has to stop the test on failure, because front() on an empty list is undefined.
        ASSERT_EQ(rec.calls.size(), 1u);
        const SMsgCall& call = rec.calls.front();
        EXPECT_EQ(call.kind, c.kind);
        EXPECT_EQ(call.paths, c.paths);
        EXPECT_EQ(call.loadOption, 1);
        EXPECT_EQ(call.rawFlag, 1) << "the option is on";
        // Images and exchange files see the unsaved work; a project is always asked about.
        EXPECT_EQ(call.projectChanged, 1);
    }
    // The flags belong to the engine and outlive this test, so the unsaved work is taken back for
    // the tests that follow.
    MP_UI_SetProjectChanged(0);
}

// Covers the two ways to RAW development, the switch in the message and the import option. With
// the option off, the switch makes the load see 1 and its absence makes it see 0; with the option
// on, the load sees 1 either way.
TEST(MessageInterpretation, RawRequestSetsTheFlagForTheLoadAndTheOptionGroupsComeBack)
{
    MP_UI_SetRawDevelopmentActive(0);
    MP_UI_SetProjectChanged(0);
    struct SRawCase
    {
        const char* message;
        // What the loader answers when asked for RAW development on import.
        bool option;
        int rawFlag;
        // Expected calls on the option groups, in order. With the option on they are left alone.
        // With it off, a plain image gives save, clear, restore, and a series of two files gives
        // one restore more.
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
        // The switch must be cut off before the paths are formed; joining the paths finds it in
        // whichever one it might be left.
        EXPECT_FALSE(rec.calls.front().paths.join("|").contains("-rawdevelopment"));
        EXPECT_EQ(rec.calls.front().rawFlag, c.rawFlag);
        EXPECT_EQ(rec.rawGroupCalls, c.groupCalls);
        // The flag is back at its starting 0, also in the cases where the load saw 1.
        EXPECT_EQ(MP_UI_GetRawDevelopmentActive(), 0);
    }
}

// The message asks for RAW development, so an interpretation that set the flags before checking
// for a refusal would be noticed here.
TEST(MessageInterpretation, RefusalsLoadNothingAndTouchNoFlag)
{
    MP_UI_SetRawDevelopmentActive(0);
    MP_UI_SetProjectChanged(1);
    MP_UI_SetLoadOption(0);
    // Pass 0 pretends a calculation is running, pass 1 that the program is in filter mode. Each
    // must give exactly one recorded call, its own kind of refusal.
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
        // Expects the starting values RAW 0, changed 1, option 0. The extra parentheses are
        // needed: the preprocessor does not group by braces and would split the macro argument at
        // the commas.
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
    // The counters were not cleared between the two messages, so this exact list also shows that
    // the .lif message counted nothing.
    EXPECT_EQ(rec.counters, QStringList{"m_iImagesFromPlugin+1"});
    MP_UI_SetProjectChanged(0);
}


// The endings the command line opens are those of the formats the loader reads, each
// tried before any ending that begins with it; the batch reads the same set.
TEST(MessageInterpretation, ListedEndingsAreThoseTheLoaderReads)
{
    // Compares sets in both directions: each ending of an accepted format must be in both lists,
    // and each listed ending must come from such a format or be one of the names below.
    const QStringList& listed = MessageInterpretation::ImageExtensions();
    // Endings the library does not list, whose files the loader reads by their content: the
    // program's own name for its 32-bit TIFF files and a camera's TIFF-based RAW.
    const QStringList ownNames = {".tif32", ".nrf"};
    QStringList loaderEndings;
    for (int i = 0; i < FreeImage_GetFIFCount(); ++i)
    {
        const auto format = FREE_IMAGE_FORMAT(i);
        if (!ImageDecoding::FormatAccepted(format)) continue;
        // The library gives the endings comma-separated and without a dot, such as "tif,tiff",
        // which becomes ".tif" and ".tiff" to match the lists.
        for (const QString& ending : QString::fromLatin1(FreeImage_GetFIFExtensionList(format)).split(','))
            loaderEndings << "." + ending;
    }
    for (const QString& ending : loaderEndings)
    {
        EXPECT_TRUE(listed.contains(ending)) << ending.toStdString();
        EXPECT_TRUE(BatchExtensions(eBatchAllImages).contains(ending)) << ending.toStdString();
    }
    for (const QString& ending : listed)
        EXPECT_TRUE(loaderEndings.contains(ending) || ownNames.contains(ending)) << ending.toStdString();
    for (const QString& ending : BatchExtensions(eBatchAllImages))
        EXPECT_TRUE(loaderEndings.contains(ending) || ownNames.contains(ending)) << ending.toStdString();
    // No ending may begin with one that stands before it. ".tif32" followed by ".tif" passes; the
    // other way round fails, because ".tif32" starts with ".tif" and the shorter one would be
    // tried first.
    for (qsizetype i = 0; i < listed.size(); ++i)
        for (qsizetype j = i + 1; j < listed.size(); ++j)
            EXPECT_FALSE(listed[j].startsWith(listed[i]))
                << listed[i].toStdString() << " before " << listed[j].toStdString();
    // A set drops duplicates, so an ending listed twice makes it smaller than the list.
    EXPECT_EQ(listed.size(), QSet<QString>(listed.begin(), listed.end()).size());
}

// Folders and files of types the program does not open are refused with the reason; the
// rest keeps its order.
TEST(MessageInterpretation, ArgumentsNotOpenedAreNamedWithTheReason)
{
    // Each file holds just an "x". That photo.jpg is accepted all the same shows that sorting does
    // not look at the image content.
    QTemporaryDir dir;
    for (const char* name : {"photo.jpg", "shot.jxr", "scan.pgm", "anim.gif", "icon.xpm", "pic.wbmp",
                             "old.cut", "readme", "w.nivorelProject", "host.lif"})
        ASSERT_TRUE(AppTest::WriteFile(dir.filePath(name), "x"));
    // A folder with an image ending, to show that being a folder counts before the name.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Reise.jpg"));
    const QString unsupported = UnsupportedFormatReason();
    const QString folder = RefusalReason(dir.path());
    EXPECT_FALSE(folder.isEmpty());
    // The two reasons have to differ, or the table could not tell a refused folder from a refused
    // file type.
    EXPECT_NE(folder, unsupported);

    struct SRefusalCase
    {
        QString argument;
        QString reason; // empty: opened
    };
    // Missing files are treated by their ending: missing.jpg is accepted and left to the loader,
    // while gone.gif is refused with the system's text for a file not found, not with the one for
    // an unsupported type.
    const SRefusalCase cases[] = {
        {"-rawdevelopment", ""},
        {dir.filePath("photo.jpg"), ""},
        {dir.filePath("shot.jxr"), ""},
        {dir.filePath("scan.pgm"), ""},
        {dir.filePath("w.nivorelProject"), ""},
        {dir.filePath("host.lif"), ""},
        {dir.filePath("missing.jpg"), ""}, // the loader names what it cannot find
        {"https://example.org/a.jpg", ""},
        {dir.filePath("anim.gif"), unsupported},
        {dir.filePath("icon.xpm"), unsupported},
        {dir.filePath("pic.wbmp"), unsupported},
        {dir.filePath("old.cut"), unsupported},
        {dir.filePath("readme"), unsupported},
        {dir.path(), folder},
        {dir.filePath("Reise.jpg"), folder},
        {dir.filePath("gone.gif"), qt_error_string(ENOENT)},
    };
    // The expected lists are built from the table in argument order, so comparing them checks the
    // order as well as the contents.
    QStringList arguments, accepted;
    QList<MessageInterpretation::SRefusal> refused;
    for (const SRefusalCase& c : cases)
    {
        arguments << c.argument;
        if (c.reason.isEmpty())
            accepted << c.argument;
        else
            refused.append({c.argument, c.reason});
    }
    const MessageInterpretation::SSortedArguments sorted = MessageInterpretation::SortArguments(arguments);
    EXPECT_EQ(sorted.accepted, accepted);
    ASSERT_EQ(sorted.refused.size(), refused.size());
    for (qsizetype i = 0; i < refused.size(); ++i)
    {
        EXPECT_EQ(sorted.refused[i].path, refused[i].path);
        EXPECT_EQ(sorted.refused[i].reason, refused[i].reason) << refused[i].path.toStdString();
    }
    // One line for each refusal and no line break at the end: the table's eight refusals must
    // split into eight parts, and a trailing break would make nine.
    EXPECT_EQ(MessageInterpretation::RefusalLines(sorted.refused).split('\n').size(), refused.size());
}

// A later start's arguments and a drop of several paths: what is not opened is named in a
// box (each path with its reason), the rest is opened.
TEST(MessageInterpretation, MainWindowNamesWhatItDoesNotOpen)
{
    // Declared before the window and so destroyed after it; the private home and the test folder
    // last as long as the window does.
    MainWindowTest::CPrivateHome home;
    MainWindowTest::cleanStart();
    QTemporaryDir dir;
    for (const char* name : {"a.jpg", "b.jpg", "anim.gif", "icon.xpm"})
        ASSERT_TRUE(AppTest::WriteFile(dir.filePath(name), "x"));
    HDRMainWindow window(0, QString(), QStringLiteral("system text"));
    test_support::CModalWatchdog watchdog(60);
    SMsgRecorder rec;
    // Replaces the loaders inside the window itself, so drops and later arguments run through the
    // window's own code up to the point of loading.
    rec.install(window.messageLoaders());
    const QStringList refused = {dir.filePath("anim.gif"), dir.path(), dir.filePath("icon.xpm")};
    // Refused paths stand between and after the good ones, so a.jpg and b.jpg must be brought
    // together into one series in their original order.
    const QStringList paths = {dir.filePath("a.jpg"), refused[0], refused[1], dir.filePath("b.jpg"),
                               refused[2]};

    for (const bool drop : {true, false})
    {
        SCOPED_TRACE(drop ? "drop" : "later start");
        // One recorder serves both passes; without clearing, the second would also count the first
        // one's call.
        rec.calls.clear();
        QString text;
        // Has to be arranged before the drop, since it answers the next box to appear. The text
        // arrives by reference and is read once the box has been closed.
        AnswerNextMessageBox(text, [](HDRMessageBox* box) { box->close(); });
        if (drop)
            AppTest::DropFiles(window, paths);
        else
            window.receiveArguments(paths);
        for (const QString& path : refused)
            EXPECT_TRUE(text.contains(path + ": " + RefusalReason(path))) << text.toStdString();
        // An accepted path must not show up in the box among the refused ones.
        EXPECT_FALSE(text.contains(dir.filePath("a.jpg")));
        ASSERT_EQ(rec.calls.size(), 1u);
        EXPECT_EQ(rec.calls.front().kind, "series");
        EXPECT_EQ(rec.calls.front().paths, QStringList({dir.filePath("a.jpg"), dir.filePath("b.jpg")}));
    }

    // Nothing left to open: only the box.
    rec.calls.clear();
    QString text;
    AnswerNextMessageBox(text, [](HDRMessageBox* box) { box->close(); });
    window.receiveArguments({refused[0]});
    EXPECT_TRUE(text.contains(refused[0]));
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_FALSE(watchdog.Fired());
}

TEST(MessageInterpretation, MainWindowDropsOpenByKindAndCount)
{
    MainWindowTest::CPrivateHome home;
    MainWindowTest::cleanStart();
    QTemporaryDir dir;
    HDRMainWindow window(0, QString(), QStringLiteral("system text"));
    // The counter function below follows this pointer without checking it, so the test stops here
    // if there is none.
    ASSERT_NE(window.m_pHDRStatistic, nullptr);
    SMsgRecorder rec;
    // Must come before the line that sets count, because install() fills in count too and would
    // overwrite it.
    rec.install(window.messageLoaders());
    // The counters go to the window's statistic as in the program.
    window.messageLoaders().count = [&window](const QString& name, int value) { window.countStatistic(name, value); };
    const auto counter = [&window](const char* name) { return window.m_pHDRStatistic->value(name); };

    // Apart from the folder itself, none of these paths exists, so a drop is told apart by name.
    // The ending is case-sensitive: W.NIVORELPROJECT goes to the image loader. Several paths make
    // a series, even with a project among them.
    struct SDropCase
    {
        QStringList paths;
        const char* kind;
        // Null where the test expects no particular counter.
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
        // Counters run on through the loop, so the growth is checked, not the total:
        // m_iDragDropLoadImage is raised by two of the cases.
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
    // The table has one series, with three paths, so both the sum and the largest amount are 3.
    // The drop of two that follows raises the sum to 5 and leaves the largest at 3.
    EXPECT_EQ(counter("m_iExposureSeriesImagesLoaded"), 3);
    EXPECT_EQ(counter("m_iSeriesHighestImageAmount"), 3);
    AppTest::DropFiles(window, {dir.filePath("a.jpg"), dir.filePath("b.jpg")});
    EXPECT_EQ(counter("m_iSeriesHighestImageAmount"), 3) << "keeps the largest";
    EXPECT_EQ(counter("m_iExposureSeriesImagesLoaded"), 5);

    // In filter plug-in mode a drop shows message 1 and opens nothing.
    static int s_code = -1;
    HDRMainWindow::setFilterModeMessage([](int code) { s_code = code; });
    // The recorder still answers that no filter mode is on and would record a "filter" call if
    // asked for the message. Message 1 with an empty list therefore comes from the window's own
    // mode.
    window.setPluginModeForTesting("FILTER");
    rec.calls.clear();
    AppTest::DropFiles(window, {dir.filePath("one.jpg")});
    EXPECT_EQ(s_code, 1);
    EXPECT_TRUE(rec.calls.empty());
    window.setPluginModeForTesting(QString());
    // The handler is set on the class, not on this window, so it would stay in place for later
    // tests.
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
    // Set up before the drop, because the browser is modal. It reads what it needs from the dialog
    // and then ends it, as nobody else would close it.
    test_support::WhenReady([] { return qobject_cast<HDRBatchWindow*>(QApplication::activeModalWidget()) != nullptr; },
                            [&]
                            {
                                auto* batch = qobject_cast<HDRBatchWindow*>(QApplication::activeModalWidget());
                                browsedFolder = batch->m_pSourceEdit->text();
                                browserMode = batch->browserMode();
                                batch->done(QDialog::Rejected);
                            });
    AppTest::DropFiles(window, {dir.path()});
    // Checked directly after the drop, before the delayed opening can have happened; the wait
    // after it gives the browser time to appear.
    EXPECT_TRUE(browsedFolder.isEmpty()) << "the browser opens 10 ms later";
    ASSERT_TRUE(AppTest::WaitFor([&] { return !browsedFolder.isEmpty(); }, 15000));
    // Compared as directories, so a different spelling of the same path, such as its separators,
    // does not matter.
    EXPECT_EQ(QDir(browsedFolder), QDir(dir.path()));
    EXPECT_EQ(browserMode, 1);

    QString title, text;
    // Waits for the refusal box in the same way and must also be in place before the message is
    // sent; it copies title and text before closing the box.
    test_support::WhenReady([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
                            [&]
                            {
                                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                                title = box->windowTitle();
                                text = box->text();
                                box->done(0);
                            });
    SMsgRecorder rec;
    // Replaces the image loader alone; the calculation check and the refusal box remain the
    // window's own.
    window.messageLoaders().loadImage = [&rec](const QString& path, bool) { rec.record("image", {path}); };
    MP_UI_SetCalculationActive(1);
    window.receiveMessage(dir.filePath("a.jpg"));
    // Switched off right after the message, since the flag is global and the second message below
    // needs it off.
    MP_UI_SetCalculationActive(0);
    EXPECT_FALSE(watchdog.Fired());
    EXPECT_EQ(title, QString::fromUtf8("Ladevorgang abgelehnt"));
    EXPECT_EQ(text, QString::fromUtf8("Während einer Berechnung können keine neue Bilddaten geladen werden."));
    EXPECT_TRUE(rec.calls.empty());
    // The same message now loads once, which shows that the calculation, not the path, caused the
    // refusal.
    window.receiveMessage(dir.filePath("a.jpg"));
    EXPECT_EQ(rec.calls.size(), 1u);
}

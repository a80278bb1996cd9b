// The result leaves the program: to an editor (a recording script stands in for it), to a
// sibling application of the family folder, to the host in filter plug-in mode, to a PDF
// printer past the print dialog and to the clipboard.
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"
#include "PictureTestSupport.h"

#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/SendTo.h"
#include "display/HDRImagePreview.h"
#include "display/PreviewLabel.h"
#include "engine/MP_Settings.h"
#include "engine/operators/display/MP_DisplayConvert.h"
#include "gui/GUI_Inputs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <utility>

namespace
{
// An executable script that appends its arguments, one a line, to `record`.
QString sendRecordingScript(const QString& folder, const QString& record)
{
    // The space in the script's name tests argument quoting. printf '%s\n' "$@" writes each
    // argument on its own line, and >> appends, so the sends accumulate. The record path is placed
    // inside single quotes.
    const QString script = folder + "/record editor.sh";
    AppTest::WriteFile(script, ("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + record + "'\n").toUtf8());
    // Owner-only read, write and execute, which the program needs to run it.
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return script;
}

QStringList sendRecordedLines(const QString& record)
{
    // SkipEmptyParts drops the empty piece after the final newline, so the count equals the number
    // of recorded arguments.
    return AppTest::ReadFile(record).split('\n', Qt::SkipEmptyParts);
}

int sendFolderMode(const QString& path)
{
    struct stat info = {};
    // Only the permission bits are kept. -1 means the path could not be read with stat.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// Sets XDG_RUNTIME_DIR for the lifetime of the object.
class CSendRuntimeDir
{
public:
    // The previous value is saved first, and the destructor puts it back.
    explicit CSendRuntimeDir(const QString& path) : m_previous(qgetenv("XDG_RUNTIME_DIR"))
    {
        QDir().mkpath(path);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path));
    }
    ~CSendRuntimeDir() { qputenv("XDG_RUNTIME_DIR", m_previous); }

private:
    QByteArray m_previous;
};

// A main window with a 300 x 200 photograph loaded; the automatic boxes are off.
struct SSendWindow
{
    // Members are destroyed in reverse order. The destructor resets the window explicitly, so it
    // goes before the temporary folder and the private home.
    MainWindowTest::CPrivateHome home;
    QTemporaryDir dir;
    QString photo;
    std::unique_ptr<HDRMainWindow> window;

    // The photograph is written here, but the window is only built by open(), so a test can
    // prepare the runtime folder or family folder first.
    explicit SSendWindow(int width = 300, int height = 200)
    {
        MainWindowTest::cleanStart();
        // Preview mode off makes results come out at the photograph's full size.
        CRuntimeSettings::instance()->bPreviewMode = false;
        photo = dir.filePath("holiday.tif");
        PictureTest::WriteNoisyPicture(photo, width, height);
    }
    void open()
    {
        window = std::make_unique<HDRMainWindow>(0, QString(), QStringLiteral("system text"));
        g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"))->setChecked(false);
        window->receiveMessage(photo);
        // Cleared so that loading the photograph does not count as an unsaved change.
        MP_UI_SetProjectChanged(0);
    }
    ~SSendWindow()
    {
        MP_UI_SetProjectChanged(0);
        window.reset();
        // Restores the default hooks, so a test's overrides do not reach later tests.
        FileCommandHooks() = SFileCommandHooks();
    }
};
} // namespace

TEST(SendTo, ExportFolderIsPrivateAndOnlyItsSentFilesGo)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("export/");
    QString error;
    // The folder is created with mode 0700, and a later call tightens a loosened mode back to
    // 0700.
    ASSERT_TRUE(SendTo::PrepareExportFolder(folder, &error)) << error.toStdString();
    EXPECT_EQ(sendFolderMode(folder), 0700);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ASSERT_TRUE(SendTo::PrepareExportFolder(folder, &error));
    EXPECT_EQ(sendFolderMode(folder), 0700) << "made private again";

    // A link in place of the folder is refused.
    const QString elsewhere = dir.filePath("elsewhere");
    QDir().mkpath(elsewhere);
    ASSERT_TRUE(QFile::link(elsewhere, dir.filePath("linked")));
    EXPECT_FALSE(SendTo::PrepareExportFolder(dir.filePath("linked/"), &error));
    EXPECT_FALSE(error.isEmpty());

    // Only regular "*.ti*" and "*.jp*" files go; a link named so and its target stay, as do
    // folders and other files.
    for (const char* name : {"a.tif", "b.jpg", "c.tiff", "d.png"})
        AppTest::WriteFile(folder + name, "x");
    AppTest::WriteFile(elsewhere + "/keep.tif", "x");
    ASSERT_TRUE(QFile::link(elsewhere + "/keep.tif", folder + "link.tif"));
    QDir().mkpath(folder + "sub.tif");
    SendTo::ClearExportFolder(folder);
    // QDir::System also lists links, so link.tif shows up here.
    QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    left.sort();
    EXPECT_EQ(left, (QStringList{"d.png", "link.tif", "sub.tif"}));
    EXPECT_TRUE(QFile::exists(elsewhere + "/keep.tif"));

    // Names and the collision rule.
    EXPECT_EQ(SendTo::DecoratedName("holiday", "web", "final"), "web_holiday_final");
    EXPECT_EQ(SendTo::DecoratedName("holiday", "", "final"), "holiday_final");
    EXPECT_EQ(SendTo::FormatOfIndex(0), ".tif");
    EXPECT_EQ(SendTo::FormatOfIndex(1), ".jpg");
    EXPECT_EQ(SendTo::FormatOfIndex(7), ".tiff");
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    AppTest::WriteFile(folder + "r.tif", "x");
    // Because r.tif exists, r.tif32 without overwrite gets the yyyyMMdd_hhmmss stamp, here
    // _20260304_050607. With overwrite it keeps the plain name, and q.jpg has no collision.
    EXPECT_EQ(SendTo::TargetPath(folder, "r", ".tif32", false, when), folder + "r_20260304_050607.tif32");
    EXPECT_EQ(SendTo::TargetPath(folder, "r", ".tif32", true, when), folder + "r.tif32");
    EXPECT_EQ(SendTo::TargetPath(folder, "q", ".jpg", false, when), folder + "q.jpg");
    EXPECT_EQ(SendTo::HandedOnFile(folder + "r.tif32"), folder + "r.tif");
}

TEST(SendTo, AnEditorReceivesTheExportedFile)
{
    SSendWindow s;
    // The export folder NivorelExport is created inside this runtime folder.
    CSendRuntimeDir runtime(s.dir.filePath("run"));
    s.open();
    ASSERT_NE(s.window->exposureSeries(), nullptr);
    const QString record = s.dir.filePath("received.txt");
    HDROptionsWindow& options = *g_pOptionsWindow;
    options.m_pExternalEditorLineEdit[4]->setText(sendRecordingScript(s.dir.path(), record));
    options.m_pExportFormatComboBox->setCurrentIndex(0);
    options.m_pExportOriginalPathCheckBox->setChecked(false);
    options.m_pExportPrefixLineEdit->setText("web");
    options.m_pExportSuffixLineEdit->setText("final");
    const QString name = s.window->resultName(30);
    ASSERT_FALSE(name.isEmpty());

    // Twice to the export folder: the second send replaces the first file (no time stamp, no
    // prefix or suffix there).
    const QString exported = s.dir.filePath("run/NivorelExport/") + name + ".tif";
    for (int i = 1; i <= 2; ++i)
    {
        // The editor runs on its own, so WaitFor polls the record until it holds i lines.
        s.window->sendResultImageToNoAction(4);
        ASSERT_TRUE(AppTest::WaitFor([&] { return sendRecordedLines(record).size() == i; }));
        EXPECT_EQ(sendRecordedLines(record).last(), exported);
    }
    EXPECT_TRUE(QFileInfo(exported).isFile());
    // The second send replaced the first file instead of adding a stamped one.
    EXPECT_EQ(QDir(s.dir.filePath("run/NivorelExport")).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(sendFolderMode(s.dir.filePath("run/NivorelExport")), 0700);
    // The options remember editor slot 4 as the one last used.
    EXPECT_EQ(options.externalEditorIndex(), 4);

    // Beside the source image with prefix and suffix; the second send gets the time stamp.
    options.m_pExportOriginalPathCheckBox->setChecked(true);
    const QString beside = s.dir.filePath("web_" + name + "_final.tif");
    s.window->sendResultImageToNoAction(4);
    ASSERT_TRUE(AppTest::WaitFor([&] { return sendRecordedLines(record).size() == 3; }));
    EXPECT_EQ(sendRecordedLines(record).last(), beside);
    s.window->sendResultImageToNoAction(4);
    ASSERT_TRUE(AppTest::WaitFor([&] { return sendRecordedLines(record).size() == 4; }));
    // Matches the base name followed by _, eight digits, _, six digits and .tif at the end.
    const QRegularExpression stamped(QRegularExpression::escape(s.dir.filePath("web_" + name + "_final")) +
                                     "_\\d{8}_\\d{6}\\.tif$");
    EXPECT_TRUE(stamped.match(sendRecordedLines(record).last()).hasMatch()) << sendRecordedLines(record).last().toStdString();
    EXPECT_TRUE(QFileInfo(beside).isFile());
    EXPECT_TRUE(QFileInfo(sendRecordedLines(record).last()).isFile());
}

TEST(SendTo, FilterModeWritesTheHostsFileAndEndsOnlyWhenItWasWritten)
{
    SSendWindow s;
    s.open();
    s.window->show();
    // Statics let the captureless lambdas below reach values the test changes between cases.
    static QString s_exportPath, s_exportImage, s_critical;
    const auto previousHandOff = FileCommandHooks().hostHandOff;
    FileCommandHooks().hostHandOff = [](QString& source, QString& path, QString& image)
    {
        source.clear();
        path = s_exportPath;
        image = s_exportImage;
    };
    HDRMainWindow::setCriticalMessage([](const QString&, const QString& text) { s_critical = text; });
    s.window->setPluginModeForTesting("FILTER");

    // No valid place: an error, nothing written, the program stays.
    const QString hostDir = s.dir.filePath("host");
    QDir().mkpath(hostDir);
    // The bad places are an empty folder, a name climbing out with "..", a folder that does not
    // exist and a name without an ending.
    const std::pair<QString, QString> badPlaces[] = {
        {QString(), "result.tif"}, {hostDir, "../result.tif"}, {hostDir + "/missing", "result.tif"}, {hostDir, "noending"}};
    for (const auto& [path, image] : badPlaces)
    {
        s_exportPath = path;
        s_exportImage = image;
        s_critical.clear();
        s.window->sendResultImageTo();
        EXPECT_FALSE(s_critical.isEmpty()) << image.toStdString();
        EXPECT_TRUE(s.window->isVisible());
    }
    EXPECT_TRUE(QDir(hostDir).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(s.dir.filePath("result.tif")));

    // The host's file is replaced, then the program ends without a question.
    s_exportPath = hostDir;
    s_exportImage = "result.tif";
    // The three-byte old file must grow past 1000 bytes, which shows a real picture replaced it.
    AppTest::WriteFile(hostDir + "/result.tif", "old");
    // The project is marked changed, yet the send must close the window without asking and clear
    // the flag.
    MP_UI_SetProjectChanged(1);
    s.window->sendResultImageTo();
    EXPECT_GT(QFileInfo(hostDir + "/result.tif").size(), 1000);
    EXPECT_FALSE(s.window->isVisible());
    EXPECT_EQ(MP_UI_GetProjectChanged(), 0);
    HDRMainWindow::setCriticalMessage(nullptr);
    s.window->setPluginModeForTesting(QString());
    FileCommandHooks().hostHandOff = previousHandOff;
}

TEST(SendTo, SiblingsAreListedInOrderRememberedAndReceiveTheFile)
{
    SSendWindow s;
    const QString family = AppPaths::familyFolder();
    QDir().mkpath(family);
    const QString programs = s.dir.filePath("programs");
    QDir().mkpath(programs);
    const QString record = s.dir.filePath("sibling.txt");
    const auto sibling = [&](const char* file, const char* name, int familyNo, int version, bool program)
    {
        // Each ini names the program folder and the display name. Family keys are written only for
        // a family number of 0 or more.
        QString ini = QString("[General]\nPath=%1\nDisplay_Name=%2\nApplication=%1/%2\n").arg(programs, QString::fromLatin1(name));
        if (familyNo >= 0) ini += QString("Version_Family=%1\nVersion_Version=%2\n").arg(familyNo).arg(version);
        AppTest::WriteFile(family + file, ini.toUtf8());
        if (program) QFile::copy(sendRecordingScript(s.dir.path(), record), programs + "/" + QString::fromLatin1(name));
    };
    sibling("a.ini", "SibOne", 1, 1, true);
    sibling("b.ini", "SibFour", 1, 4, true);
    sibling("c.ini", "SibZero", 0, 2, true);
    sibling("d.ini", "Self", 5, 2, true);     // this program's own pair
    sibling("e.ini", "SibFive", 1, 5, true);  // no such version
    sibling("f.ini", "Missing", 2, 0, false); // its program is gone
    sibling("g.ini", "Bare", -1, 0, true);    // no family keys: family and version 0
    AppTest::WriteFile(programs + "/Plain", "not a program");
    sibling("h.ini", "Plain", 2, 3, false); // not executable
    AppTest::WriteFile(family + "empty.ini", "");

    QStringList names;
    for (const SendTo::SSibling& entry : SendTo::ScanFamilyFolder(family))
    {
        names << entry.name;
        EXPECT_EQ(entry.program, programs + "/" + entry.name);
    }
    // Four of the nine ini files survive, in an order that fits ascending family and then
    // descending version.
    EXPECT_EQ(names, (QStringList{"SibZero", "Bare", "SibFour", "SibOne"}));

    // The window offers them beside the send action and remembers the choice.
    s.open();
    QComboBox* combo = s.window->selectedPellmoraComboBox;
    ASSERT_EQ(combo->count(), 4);
    EXPECT_TRUE(s.window->toolBar->actions().contains(s.window->sendResultImageToPellmoraAct));
    EXPECT_EQ(combo->parentWidget(), s.window->toolBar);
    EXPECT_TRUE(s.window->sendResultImageToPellmoraAct->isEnabled());
    // Index 3 is SibOne. The choice is stored in the user folder, where SelectedSibling reads it
    // back.
    combo->setCurrentIndex(3);
    EXPECT_EQ(SendTo::SelectedSibling(AppPaths::userFolder()), "SibOne");
    CSendRuntimeDir runtime(s.dir.filePath("run"));
    g_pOptionsWindow->m_pExportOriginalPathCheckBox->setChecked(false);
    // Format index 1 makes the export a .jpg.
    g_pOptionsWindow->m_pExportFormatComboBox->setCurrentIndex(1);
    s.window->sendResultImageToPellmoraAct->trigger();
    ASSERT_TRUE(AppTest::WaitFor([&] { return sendRecordedLines(record).size() == 1; }));
    EXPECT_EQ(sendRecordedLines(record).first(), s.dir.filePath("run/NivorelExport/") + s.window->resultName(30) + ".jpg");

    // A new window must restore the stored choice in its combo box.
    s.window.reset();
    s.open();
    EXPECT_EQ(s.window->selectedPellmoraComboBox->currentText(), "SibOne");
}

TEST(PrintAndClipboard, PlacementFitsNinetyPercentCentred)
{
    struct SPlacementCase
    {
        QRect viewport;
        QSize picture;
        QRect expected;
    } cases[] = {
        {{0, 0, 1000, 800}, {300, 200}, {50, 100, 900, 599}}, // width-bound: fitted 1000 x 666
        {{0, 0, 1000, 800}, {200, 400}, {320, 40, 360, 720}}, // height-bound: fitted 400 x 800
        {{10, 20, 600, 600}, {500, 500}, {40, 50, 540, 540}},
    };
    for (const SPlacementCase& c : cases)
    {
        const QRect r = HDRMainWindow::printPlacement(c.viewport, c.picture);
        EXPECT_EQ(r, c.expected);
        // The left and right margins may differ by at most 2 pixels of rounding.
        EXPECT_LE(std::abs((r.left() - c.viewport.left()) - (c.viewport.right() - r.right())), 2);
    }
}

TEST(PrintAndClipboard, PrintsToPdfAndCopiesThePreview)
{
    static QString s_pdf;
    static int s_orientation = -1;
    static bool s_accept = true;
    // The dialog callback records the page orientation, sends output to the PDF file in s_pdf and
    // accepts or cancels as s_accept says.
    HDRMainWindow::setPrintDialog(
        [](QPrinter& printer)
        {
            s_orientation = int(printer.pageLayout().orientation());
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(s_pdf);
            return s_accept;
        });
    // One landscape and one square picture. The square one must get portrait, since its width is
    // not greater than its height.
    for (const QSize size : {QSize(300, 200), QSize(200, 200)})
    {
        SSendWindow s(size.width(), size.height());
        s.open();
        ASSERT_NE(s.window->exposureSeries(), nullptr);
        HDRImagePreview* preview = s.window->m_pImagePreview;
        if (!preview->m_pPreviewModeButton->isChecked()) preview->m_pPreviewModeButton->click();
        // Printing (and cancelling) with the preview mode on leaves it on.
        for (const bool accept : {false, true})
        {
            s_accept = accept;
            s_pdf = s.dir.filePath(accept ? "printed.pdf" : "cancelled.pdf");
            const bool before = preview->m_pPreviewModeButton->isChecked();
            s.window->printResultImageAct->setEnabled(true);
            s.window->printResultImageAct->trigger();
            EXPECT_EQ(preview->m_pPreviewModeButton->isChecked(), before);
            // A cancelled dialog must leave no file behind.
            EXPECT_EQ(QFile::exists(s_pdf), accept);
        }
        EXPECT_EQ(s_orientation, int(size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait));
        const QByteArray pdf = AppTest::ReadFile(s.dir.filePath("printed.pdf")).toLatin1();
        EXPECT_TRUE(pdf.startsWith("%PDF"));
        // The picture goes in at its full size.
        EXPECT_TRUE(pdf.contains(QString("/Width %1").arg(s.window->exposureSeries()->m_iWidth).toLatin1()))
            << pdf.mid(pdf.indexOf("/Subtype /Image"), 120).toStdString();

        s.window->clipboardResultImageAct->setEnabled(true);
        s.window->clipboardResultImageAct->trigger();
        const QImage shown = preview->m_pPreviewLabel->pixmap().toImage();
        ASSERT_FALSE(shown.isNull());
        // The clipboard image is converted to the preview's format before comparing, so only the
        // pixels count.
        EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(shown.format()), shown);
    }
    HDRMainWindow::setPrintDialog(nullptr);
}

// The clipboard gets the result at the picture's own size, also while the preview mode
// computes and shows a smaller one; the preview mode stays on.
TEST(PrintAndClipboard, ClipboardGetsTheFullSizeResult)
{
    // 1500 x 1000 is larger than the preview, so the preview result is smaller than the full one.
    SSendWindow s(1500, 1000);
    s.open();
    ASSERT_NE(s.window->exposureSeries(), nullptr);
    HDRImagePreview* preview = s.window->m_pImagePreview;
    // The preview mode switched on: the result is computed and shown at the preview's size.
    if (preview->m_pPreviewModeButton->isChecked()) preview->m_pPreviewModeButton->click();
    preview->m_pPreviewModeButton->click();
    ASSERT_TRUE(preview->m_pPreviewModeButton->isChecked());
    ASSERT_TRUE(CRuntimeSettings::instance()->bPreviewMode);
    const QSize shown = preview->m_pPreviewLabel->pixmap().size();
    ASSERT_FALSE(shown.isEmpty());
    ASSERT_LT(shown.width(), 1500) << shown.width() << " x " << shown.height();

    s.window->clipboardResultImageAct->setEnabled(true);
    s.window->clipboardResultImageAct->trigger();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_TRUE(preview->m_pPreviewModeButton->isChecked());
    ASSERT_EQ(copied.size(), QSize(1500, 1000));

    // The same picture as the full-size result shown for display.
    preview->m_pPreviewModeButton->click();
    ASSERT_FALSE(preview->m_pPreviewModeButton->isChecked());
    int w = 0, h = 0;
    const std::uint16_t* full = s.window->getDisplayImage(&w, &h);
    ASSERT_NE(full, nullptr);
    ASSERT_EQ(QSize(w, h), QSize(1500, 1000));
    QImage expected(w, h, QImage::Format_ARGB32);
    // The full-size display image is converted with the engine's RGB48 to ARGB32 routine, and the
    // clipboard copy must equal it.
    MP_MT_ConvertRGB48ToARGB32(w, h, full, reinterpret_cast<std::uint32_t*>(expected.bits()));
    EXPECT_TRUE(copied.convertToFormat(QImage::Format_ARGB32) == expected);
}

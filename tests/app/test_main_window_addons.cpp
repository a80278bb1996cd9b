// The main window's add-ons and textures: the add-on table read before the docks, whose
// catalogues then reach the operator lists, and the system textures loaded when the first
// picture becomes active and freed with the project.
#include "MainWindowTestSupport.h"
#include "ModalWatchdog.h"
#include "PictureTestSupport.h"
#include "ShippedAddonCatalogues.h"
#include "postprocessing/AddonTestSupport.h"

#include "app/HDROptionsWindow.h"
#include "app/ShippedAddonDialog.h"
#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "gui/GUI_Dialogs.h"
#include "postprocessing/AddonImport.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/OperatorCatalogue.h"
#include "tools/HDROperatorDockWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace MainWindowTest;

namespace
{
// Sets up one add-on test: the folders come first, then whatever add-on files the test writes, and
// the main window last, through open(). The window reads the add-ons while it is being built, so a
// test installs or imports what the window should know from the start between construction and
// open(). The destructor undoes the process-wide hooks and texture slots, so that the next test
// starts without them.
struct SAddonWindow
{
    CPrivateHome home;
    QTemporaryDir dir;
    CAddonFolder addons;
    // Null until open() is called; every test calls it before touching the window.
    std::unique_ptr<HDRMainWindow> window;

    SAddonWindow()
    {
        cleanStart();
        CRuntimeSettings::instance()->bPreviewMode = true;
        addons.setUserFolder(AppPaths::userFolder());
        // The texture slots are global to the process, so they are emptied here and again in the
        // destructor. Otherwise a slot filled by an earlier test could satisfy a check that
        // expects a load, or break one that expects an empty slot.
        MP_ResetTextureSlots();
    }
    void open()
    {
        // The options window exists only once the main window has been constructed, so the check
        // box can be reached only after this line.
        window = std::make_unique<HDRMainWindow>(0, QString(), QString());
        // With this option on, the automatic denoise ends in a modal message, and a test that
        // opens a picture would stop there with nobody to close it.
        g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"))->setChecked(false);
    }
    ~SAddonWindow()
    {
        // The save question is a static hook, so an answer installed by a test would outlive its
        // window. The window is then destroyed before the texture slots are reset, while
        // everything it may still use is in place.
        HDRMainWindow::setSaveQuestion(nullptr);
        window.reset();
        MP_ResetTextureSlots();
        FileCommandHooks() = SFileCommandHooks();
    }
};
} // namespace

TEST(MainWindowAddons, TheAddonCatalogueReachesTheOperatorLists)
{
    SAddonWindow f;
    f.addons.installAddon("fog", {{"Addon/textures_nat", true}});
    // The name is escaped twice over in effect: the XML parser turns &lt;b&gt;Nebel&lt;/b&gt; into
    // the plain text <b>Nebel</b>, and the record is expected to keep exactly that text, neither
    // stripped nor escaped again.
    writeTestFile(f.addons.addons + "xml/extra.xml",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators><operator visible=\"1\" version=\"0\" "
                  "kernel=\"MP_calcPixel3ddepthfog\" name=\"&lt;b&gt;Nebel&lt;/b&gt;\" type=\"color\">"
                  "<slider visible=\"1\" name=\"Dichte\" min=\"0\" max=\"100\" value=\"50\" "
                  "tooltip=\"&lt;img src=x&gt;\"/></operator></operators>");
    // The list records the catalogue's size: write it again as the import does.
    f.addons.writeInstallList("fog", {f.addons.addons + "textures/fog.dat", f.addons.addons + "settings/ex_fog.ini"});
    // The catalogue and the install list must be complete before this call, because the window
    // takes them in while it is constructed.
    f.open();
    ASSERT_TRUE(f.window->addonTable().isAddonActive(0));

    auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(f.window->m_pPostProcessingDockWidget);
    ASSERT_NE(dock, nullptr);
    const COperatorCatalogue& catalogue = dock->catalogue();
    // Stays -1 when no entry has the kernel. The assertion below stops the test in that case,
    // before the value is used as an index.
    int found = -1;
    for (int i = 0; i < catalogue.count(); ++i)
        if (catalogue.entry(i).record.strKernel == "MP_calcPixel3ddepthfog") found = i;
    ASSERT_GE(found, 0) << "the add-on's operator is in the catalogue";
    EXPECT_EQ(catalogue.entry(found).record.strName, "<b>Nebel</b>");
}

TEST(MainWindowAddons, TheShippedFusionPackageReachesTheFusionDock)
{
    SAddonWindow f;
    const QString descriptor = SystemFolders::dataFolder() + QStringLiteral("/addons/fusion/fusion.peaddon");
    // Imported into the user folder while no window exists, so the window meets the package as one
    // that was installed before the program started.
    ASSERT_EQ(importAddonPackage(descriptor, AppPaths::userFolder()).result, EAddonImport::eImported);
    f.open();
    auto* dock = qobject_cast<HDROperatorDockWidget*>(f.window->m_pHDROperatorDock);
    ASSERT_NE(dock, nullptr);
    QStringList kernels;
    // Each row carries its kernel name as user data; comparing that instead of the visible text
    // keeps the check independent of how operators are titled.
    for (int row = 0; row < dock->m_pOperatorList->count(); ++row)
        kernels << dock->m_pOperatorList->item(row)->data(Qt::UserRole).toString();
    // The built-in operators keep their rows; the package's follow.
    ASSERT_GE(kernels.size(), 3);
    EXPECT_EQ(kernels[0], QStringLiteral("MP_calcPixelHDRaverage"));
    EXPECT_EQ(kernels[1], QStringLiteral("MP_calcPixelFastHDRentropy"));
    // Everything from the third row on must equal the package's catalogue in content and order.
    // The size check above demands at least one such row, so two empty lists cannot pass as a
    // match.
    EXPECT_EQ(kernels.mid(2),
              shippedCatalogueKernels(AppPaths::userFolder() + "Addons/xml/nivorel_fusion.xml"));
}

TEST(MainWindowAddons, SystemTexturesLoadWithThePictureAndLeaveWithTheProject)
{
    SAddonWindow f;
    f.open();
    HDRMainWindow& window = *f.window;
    // Building the window alone loads no textures; the load is tied to the first picture, which is
    // opened below.
    EXPECT_FALSE(window.systemTexturesLoaded());
    EXPECT_EQ(window.textureFolders().user, AppPaths::userFolder() + "textures/");
    EXPECT_EQ(window.textureFolders().program, AppPaths::dataFolder() + "/textures/");

    const QString input = f.dir.filePath("noisy.tif");
    PictureTest::WriteNoisyPicture(input, 200, 150);
    window.receiveMessage(input);
    ASSERT_NE(window.exposureSeries(), nullptr);
    EXPECT_TRUE(window.systemTexturesLoaded());
    // The first and last slot of the grain stamps: 900 to 917 inclusive makes 18 stamps, so
    // checking both ends shows that the whole range was reached.
    for (const int slot : {900, 917})
    {
        EXPECT_EQ(MP_UI_GetTextureWidth(slot), 64) << slot;
        // Six bytes a pixel are three channels of 16 bits, which is why the comparison buffer
        // below holds 64 * 64 * 3 values of two bytes each, 24576 bytes in all.
        EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(slot), 6) << slot;
    }
    EXPECT_EQ(MP_UI_GetTextureData(18), nullptr); // no add-on, no paper
    // The grain stamps come from the program's own "textures" folder, as the build drew them.
    ASSERT_STREQ(MP_generatedTexture(0).fileName, "gr_grain01.dat");
    std::vector<std::uint16_t> grain(64 * 64 * 3);
    // Stamp 0 is drawn afresh and compared byte for byte with slot 900, the first of the range, so
    // the loaded file must match the generator exactly.
    MP_drawGeneratedTexture(0, grain.data());
    EXPECT_EQ(std::memcmp(MP_UI_GetTextureData(900), grain.data(), grain.size() * 2), 0);

    // The opened picture counts as unsaved work, so a question may come up; answering 0 lets
    // newProject go on and return true without a dialog. The plus turns the lambda into the plain
    // function pointer the hook takes.
    HDRMainWindow::setSaveQuestion(+[](bool) { return 0; });
    // The amount of texture memory left after freeing is only printed, so the output is captured
    // to check that it came down to zero.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(window.newProject());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("FreeAllTextures - Texture Memory: 0.000000 MB"), std::string::npos);
    EXPECT_FALSE(window.systemTexturesLoaded());
    EXPECT_EQ(MP_UI_GetTextureData(900), nullptr);
}

TEST(MainWindowAddons, TextureDatabaseDialogsAddTheSuffix)
{
    SAddonWindow f;
    f.open();
    HDRMainWindow& window = *f.window;
    // The hook takes a plain function pointer, so its lambda cannot capture. Static variables are
    // reachable from it without a capture.
    static QString answer;
    static QStringList asked;
    HDRMainWindow::setFileQuestion(+[](bool save, const QString& caption, const QString& folder, const QString&)
                                   {
                                       // The flag is put in front as 1 for saving or 0 for
                                       // loading, followed by the caption, a bar and the suggested
                                       // path. One string thus shows the kind of dialog, its title
                                       // and its folder.
                                       asked << QString::number(save) + caption + "|" + folder;
                                       return answer;
                                   });
    // An empty answer stands for a cancelled dialog, which both calls report as -8.
    answer.clear();
    EXPECT_EQ(window.saveTextureDatabase(QString()), -8);
    EXPECT_EQ(window.loadTextureDatabase(QString()), -8);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[0].startsWith("1Texturdatenbank speichern|")) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].endsWith("/My Texturdatabase")) << asked[0].toStdString();
    EXPECT_TRUE(asked[1].startsWith("0Texturdatenbank einladen|"));

    answer = f.dir.filePath("mine");
    testing::internal::CaptureStdout();
    EXPECT_EQ(window.saveTextureDatabase(QString()), 0);
    testing::internal::GetCapturedStdout();
    // The dialog answered "mine" without a suffix, and the file is looked up as "mine.tdb". A
    // missing file would have size 0, so this also proves that the suffix was added.
    EXPECT_EQ(QFileInfo(answer + ".tdb").size(), 68);
    testing::internal::CaptureStdout();
    EXPECT_EQ(window.loadTextureDatabase(answer + ".TDB"), -12); // another file: not there
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(window.deleteTextureSet(864), -10);
    HDRMainWindow::setFileQuestion(nullptr);
}

namespace
{
// Kept outside the tests because the file question is a plain function pointer without state. A
// test sets it before each action that may ask for a file; an empty string means cancelled.
QString s_fileAnswer;
QString fileAnswer(bool, const QString&, const QString&, const QString&)
{
    return s_fileAnswer;
}

// The shipped packages the import offered, with which of them were installed, and the answer.
QList<SShippedAddon> s_offeredAddons;
QList<bool> s_installedAddons;
// Either an index into the offered packages or one of the two constants: kOtherAddonFile goes on
// to the file dialog, kNoAddon closes without importing.
int s_addonChoice = kOtherAddonFile;
int shippedAddonAnswer(const QList<SShippedAddon>& packages, const QList<bool>& installed)
{
    s_offeredAddons = packages;
    s_installedAddons = installed;
    return s_addonChoice;
}

// Answers the next box with its no button (the only one of a notice), or yes; then
// answers the box after it, when asked.
void answerBox(QString& text, bool yes = false, QString* next = nullptr)
{
    // The timer fires only when an event loop runs, which here is the loop of the modal box
    // itself. Call this before the action that opens the box, since that action does not return
    // until the box is closed, and keep the text variable alive until then.
    QTimer::singleShot(0,
                       [&text, yes, next]
                       {
                           auto* box = qobject_cast<HDRMessageBox*>(QApplication::activeModalWidget());
                           ASSERT_NE(box, nullptr);
                           text = box->text();
                           // Armed before the click, so that the answer is already waiting when
                           // the second box starts its loop. The second box gets the default, its
                           // no button.
                           if (next != nullptr) answerBox(*next);
                           (yes ? box->yesButton() : box->noButton())->click();
                       });
}
} // namespace

TEST(MainWindowAddons, TheMenuImportsListsAndRemovesAddons)
{
    SAddonWindow f;
    // A package outside the user folder.
    CAddonFolder package;
    package.setUserFolder(f.dir.path() + "/pkg/");
    package.writeDescriptor("paper.peaddon", "<b>Paper</b>", {{"Addon/xml", "."}});
    // The descriptor names "." as the folder of its catalogues, so this file beside it belongs to
    // the package; the import is expected to place it in the "xml" folder of the installed
    // add-ons.
    writeTestFile(package.addons + "extra.xml", "<operators/>");
    f.open();
    HDRMainWindow& window = *f.window;
    for (QAction* action : {window.importAddonAct, window.removeAddonAct, window.infoAddonAct})
    {
        EXPECT_TRUE(action->isEnabled());
        EXPECT_FALSE(window.isComingLater(action));
    }
    HDRMainWindow::setFileQuestion(&fileAnswer);
    // Past the shipped packages to the file dialog.
    s_addonChoice = kOtherAddonFile;
    setShippedAddonQuestion(&shippedAddonAnswer);

    QString text;
    answerBox(text);
    window.removeAddonAct->trigger(); // nothing installed at the start
    EXPECT_EQ(text, "Es konnten keine importierten Addons gefunden werden.");

    s_fileAnswer = package.addons + "paper.peaddon";
    answerBox(text);
    window.importAddonAct->trigger();
    EXPECT_TRUE(text.startsWith("Das Addon wurde erfolgtreich importiert.")) << text.toStdString();
    EXPECT_TRUE(QFile::exists(f.addons.addons + "paper.peaddon"));
    EXPECT_TRUE(QFile::exists(f.addons.addons + "xml/extra.xml"));
    EXPECT_EQ(window.importedAddons(), QStringList{"paper.peaddon"});

    // Importing the installed descriptor itself is refused and keeps it.
    s_fileAnswer = f.addons.addons + "paper.peaddon";
    // The descriptor is source and target at once here, so an import that cleared the target first
    // would destroy the add-on. The file must still exist after the refusal.
    answerBox(text);
    window.importAddon(s_fileAnswer);
    EXPECT_TRUE(text.startsWith("Dieses Addon ist bereits installiert")) << text.toStdString();
    EXPECT_TRUE(QFile::exists(s_fileAnswer));

    // A package for a later version names the version it needs.
    package.writeDescriptor("new.peaddon", "new", {{"Addon/buildversion", 3499}});
    // The package asks for build 3499 and the program is build 3498, so a difference of one is
    // already enough for the refusal.
    answerBox(text);
    window.importAddon(package.addons + "new.peaddon");
    EXPECT_EQ(text, "Dieses Addon benötigt mindestens die Programmversion V3.32.3499\r\n\r\nIhre Programmversion ist "
                    "V3.32.03498");

    answerBox(text);
    window.infoAddonAct->trigger();
    EXPECT_NE(text.indexOf("paper.peaddon - Aktivierung"), -1) << text.toStdString();
    HDRMainWindow::setFileQuestion(nullptr);
    setShippedAddonQuestion(nullptr);
}

TEST(MainWindowAddons, TheImportOffersTheShippedPackagesFirstAndInstallsOneWithAClick)
{
    SAddonWindow f;
    f.open();
    HDRMainWindow& window = *f.window;
    // The file dialog must not be asked when a shipped package is chosen.
    s_fileAnswer = QStringLiteral("/no/such/file.peaddon");
    HDRMainWindow::setFileQuestion(&fileAnswer);
    setShippedAddonQuestion(&shippedAddonAnswer);
    s_addonChoice = 0;

    QString text;
    answerBox(text);
    window.importAddonAct->trigger();
    ASSERT_FALSE(s_offeredAddons.isEmpty());
    // The two lists run in parallel: one flag for each offered package, all false because nothing
    // is installed yet.
    EXPECT_EQ(s_installedAddons, QList<bool>(s_offeredAddons.size(), false));
    // A copy, because the second import replaces the offered list while the id is still needed
    // afterwards.
    const SShippedAddon first = s_offeredAddons.front();
    EXPECT_TRUE(text.startsWith("Das Addon wurde erfolgtreich importiert.")) << text.toStdString();
    EXPECT_TRUE(QFile::exists(f.addons.addons + first.id + ".peaddon"));
    EXPECT_TRUE(QFile::exists(f.addons.addons + first.id + ".ini"));
    EXPECT_EQ(window.importedAddons(), QStringList{first.id + ".peaddon"});

    // Offered again, it shows as installed; closing the dialog changes nothing.
    s_addonChoice = kNoAddon;
    // No answer is armed for a box this time, as closing the dialog must not bring up any notice.
    window.importAddonAct->trigger();
    ASSERT_FALSE(s_installedAddons.isEmpty());
    EXPECT_TRUE(s_installedAddons.front());
    EXPECT_EQ(window.importedAddons(), QStringList{first.id + ".peaddon"});
    HDRMainWindow::setFileQuestion(nullptr);
    setShippedAddonQuestion(nullptr);
}

TEST(MainWindowAddons, RemovingAskFirstAndTakesTheListedFiles)
{
    SAddonWindow f;
    // Installed before the window opens, so that it is active in the add-on table and its removal
    // concerns an add-on in use.
    f.addons.installAddon("old");
    f.open();
    HDRMainWindow& window = *f.window;
    ASSERT_TRUE(window.addonTable().isAddonActive(0));
    HDRMainWindow::setFileQuestion(&fileAnswer);
    s_fileAnswer = f.addons.addons + "old.peaddon";

    QString question, notice;
    // The first round declines, and the descriptor must survive it; only the second round,
    // answered with yes, may delete anything.
    answerBox(question, false); // "Nein"
    window.removeAddonAct->trigger();
    EXPECT_TRUE(question.startsWith("old.peaddon\r\n\r\nWollen Sie")) << question.toStdString();
    EXPECT_TRUE(QFile::exists(s_fileAnswer));

    // Two boxes follow each other: the question is answered with yes, and the closing notice is
    // then dismissed with its only button.
    answerBox(question, true, &notice);
    window.removeAddonAct->trigger();
    EXPECT_TRUE(notice.startsWith("Das Addon wurde erfolgtreich entfernt.")) << notice.toStdString();
    EXPECT_FALSE(QFile::exists(s_fileAnswer));
    EXPECT_FALSE(QFile::exists(f.addons.addons + "old.ini"));
    EXPECT_TRUE(QFile::exists(f.addons.addons + "textures/old.dat")); // until the next start
    EXPECT_EQ(window.removedAddons(), QStringList{"old.peaddon"});
    HDRMainWindow::setFileQuestion(nullptr);
}

namespace
{
// Clicks the buttons of the next question boxes by their texts, one box each, and keeps the
// boxes' texts.
void answerTextureQuestions(const QStringList& clicks, QStringList& texts)
{
    // Ends the chain. For {"StencilCopy", "Abbrechen"} the first call clicks StencilCopy, the
    // second Abbrechen, and the third gets an empty list and waits for no further box.
    if (clicks.isEmpty()) return;
    test_support::WhenReady(
        [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
        [clicks, &texts]
        {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            texts << box->text();
            QAbstractButton* chosen = nullptr;
            for (QAbstractButton* button : box->buttons())
                if (button->text() == clicks.first()) chosen = button;
            // A button text that the box does not offer fails here by name, before a null pointer
            // would be clicked.
            ASSERT_NE(chosen, nullptr) << clicks.first().toStdString();
            // The wait for the next box is set up before the click, because the click lets the
            // window go on to its next question.
            answerTextureQuestions(clicks.mid(1), texts);
            chosen->click();
        });
}
} // namespace

// A texture set made from a picture after the questions: the mode, the structure size for
// the stencil copy only, the brightness; any cancel writes nothing. (The stencil copy itself
// is measured by the seamless-texture tests.)
TEST(MainWindowAddons, EdgeBlendingAsksItsQuestionsBeforeMakingTheSet)
{
    SAddonWindow f;
    f.open();
    HDRMainWindow& window = *f.window;
    const test_support::CModalWatchdog watchdog(120);
    const QString picture = f.dir.filePath("tile.tif");
    PictureTest::WriteNoisyPicture(picture, 96, 64);
    // The file that a set made for slot 805 is written to; its presence is what tells a finished
    // set from a cancelled one.
    const QString setFile = AppPaths::userFolder() + "textures/sp_005.dat";
    HDRMainWindow::setFileQuestion(&fileAnswer);
    s_fileAnswer.clear();

    QStringList texts;
    // Slot 864 is refused with -10 although the picture is valid, and before any question: no
    // answers have been armed at this point.
    EXPECT_EQ(window.loadTextureWithEdgeBlending(picture, 864), -10);
    EXPECT_EQ(window.loadTextureWithEdgeBlending(QString(), 805), -8); // the file dialog was cancelled
    struct Case
    {
        QStringList clicks;
        int result;
        QStringList asked;
    };
    // Each case gives the clicks, the expected return value and the boxes expected in order. Only
    // StencilCopy leads to the structure size; Radial and Symmetrie go straight to the brightness,
    // and so does "Kein Kantenangleich". A cancel at any of the three questions gives -11.
    const Case cases[] = {
        {{"Abbrechen"}, -11, {"Automatischer Kantenangleich"}},
        {{"StencilCopy", "Abbrechen"}, -11, {"Automatischer Kantenangleich", "Strukturgröße"}},
        {{"Radial", "Abbrechen"}, -11, {"Automatischer Kantenangleich", "Helligkeitsangleich"}},
        {{"StencilCopy", "grobe Strukturen", "Abbrechen"},
         -11,
         {"Automatischer Kantenangleich", "Strukturgröße", "Helligkeitsangleich"}},
        {{"Symmetrie", "nicht angleichen"}, 0, {"Automatischer Kantenangleich", "Helligkeitsangleich"}},
        {{"Kein Kantenangleich", "Helligkeit angleichen"},
         0,
         {"Automatischer Kantenangleich", "Helligkeitsangleich"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.clicks.join(", ").toStdString());
        texts.clear();
        // Without this, the file left by the first successful case would let the second one pass
        // even if it wrote nothing.
        QFile::remove(setFile);
        answerTextureQuestions(c.clicks, texts);
        EXPECT_EQ(window.loadTextureWithEdgeBlending(picture, 805), c.result);
        // Comparing the whole list catches a question that is missing, extra or out of order.
        EXPECT_EQ(texts, c.asked);
        EXPECT_EQ(QFile::exists(setFile), c.result == 0);
    }
    // Read after the last case, which succeeded, so the slot holds a finished set: three bytes a
    // pixel, not the six of the grain stamps.
    EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(805), 3); // the sets were loaded again
    HDRMainWindow::setFileQuestion(nullptr);
}

// The main window's add-ons and textures: the add-on table read before the docks, whose
// catalogues then reach the operator lists, and the system textures loaded when the first
// picture becomes active and freed with the project.
#include "MainWindowTestSupport.h"
#include "PictureTestSupport.h"
#include "postprocessing/AddonTestSupport.h"

#include "app/HDROptionsWindow.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/OperatorCatalogue.h"

#include <QCheckBox>

#include <gtest/gtest.h>

#include <memory>

using namespace MainWindowTest;

namespace
{
struct SAddonWindow
{
    CPrivateHome home;
    QTemporaryDir dir;
    CAddonFolder addons;
    std::unique_ptr<HDRMainWindow> window;

    SAddonWindow()
    {
        cleanStart();
        CRuntimeSettings::instance()->bPreviewMode = true;
        addons.setUserFolder(AppPaths::userFolder());
        MP_ResetTextureSlots();
    }
    void open()
    {
        window = std::make_unique<HDRMainWindow>(0, QString(), QString());
        g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"))->setChecked(false);
    }
    ~SAddonWindow()
    {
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
    writeTestFile(f.addons.addons + "xml/extra.xml",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators><operator visible=\"1\" version=\"0\" "
                  "kernel=\"MP_calcPixel3ddepthfog\" name=\"&lt;b&gt;Nebel&lt;/b&gt;\" type=\"color\">"
                  "<slider visible=\"1\" name=\"Dichte\" min=\"0\" max=\"100\" value=\"50\" "
                  "tooltip=\"&lt;img src=x&gt;\"/></operator></operators>");
    // The list records the catalogue's size: write it again as the import does.
    f.addons.writeInstallList("fog", {f.addons.addons + "textures/fog.dat", f.addons.addons + "settings/ex_fog.ini"});
    f.open();
    ASSERT_TRUE(f.window->addonTable().isAddonActive(0));

    auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(f.window->m_pPostProcessingDockWidget);
    ASSERT_NE(dock, nullptr);
    const COperatorCatalogue& catalogue = dock->catalogue();
    int found = -1;
    for (int i = 0; i < catalogue.count(); ++i)
        if (catalogue.entry(i).record.strKernel == "MP_calcPixel3ddepthfog") found = i;
    ASSERT_GE(found, 0) << "the add-on's operator is in the catalogue";
    EXPECT_EQ(catalogue.entry(found).record.strName, "<b>Nebel</b>");
}

TEST(MainWindowAddons, SystemTexturesLoadWithThePictureAndLeaveWithTheProject)
{
    SAddonWindow f;
    f.open();
    HDRMainWindow& window = *f.window;
    EXPECT_FALSE(window.systemTexturesLoaded());
    EXPECT_EQ(window.textureFolders().user, AppPaths::userFolder() + "textures/");
    EXPECT_EQ(window.textureFolders().program, AppPaths::dataFolder() + "/textures/");

    const QString input = f.dir.filePath("noisy.tif");
    PictureTest::WriteNoisyPicture(input, 200, 150);
    window.receiveMessage(input);
    ASSERT_NE(window.exposureSeries(), nullptr);
    EXPECT_TRUE(window.systemTexturesLoaded());
    for (const int slot : {900, 917})
    {
        EXPECT_EQ(MP_UI_GetTextureWidth(slot), 64) << slot;
        EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(slot), 6) << slot;
    }
    EXPECT_EQ(MP_UI_GetTextureData(18), nullptr); // no add-on, no paper

    HDRMainWindow::setSaveQuestion(+[](bool) { return 0; });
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
    static QString answer;
    static QStringList asked;
    HDRMainWindow::setFileQuestion(+[](bool save, const QString& caption, const QString& folder, const QString&)
                                   {
                                       asked << QString::number(save) + caption + "|" + folder;
                                       return answer;
                                   });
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
    EXPECT_EQ(QFileInfo(answer + ".tdb").size(), 68);
    testing::internal::CaptureStdout();
    EXPECT_EQ(window.loadTextureDatabase(answer + ".TDB"), -12); // another file: not there
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(window.deleteTextureSet(864), -10);
    HDRMainWindow::setFileQuestion(nullptr);
}

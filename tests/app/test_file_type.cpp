// Registration of the project file type for the current user.
#include "AppTestSupport.h"

#include "app/ProjectFileType.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using AppTest::ReadFile;
using AppTest::WriteFile;

namespace
{
class FileTypeFixture : public ::testing::Test
{
protected:
    FileTypeFixture()
        : m_registrar(m_root.path() + "/data", m_root.path() + "/config", {m_root.path() + "/sysdata"},
                      {m_root.path() + "/sysconfig"})
    {
        m_type.mimeType = "application/x-nivorel-project";
        m_type.description = "Nivorel Projektdatei & <Daten>";
        m_type.extension = ".nivorelProject";
        m_type.desktopId = "nivorel.desktop";
        m_type.name = "Nivorel 3";
        m_type.executable = "/opt/My \"Tools\"/nivorel 100%";
    }
    QString root() const { return m_root.path(); }

    QTemporaryDir m_root;
    CDesktopFileTypeRegistrar m_registrar;
    SFileTypeRegistration m_type;
};
} // namespace

TEST_F(FileTypeFixture, CleanAccountGetsTypeEntryAndDefault)
{
    ASSERT_TRUE(m_registrar.registerType(m_type));
    const QString mime = ReadFile(root() + "/data/mime/packages/application-x-nivorel-project.xml");
    EXPECT_TRUE(mime.contains("<mime-type type=\"application/x-nivorel-project\">"));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.nivorelProject\"/>"));
    EXPECT_TRUE(mime.contains("<comment>Nivorel Projektdatei &amp; &lt;Daten&gt;</comment>"));
    const QString entry = ReadFile(root() + "/data/applications/nivorel.desktop");
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/My \\\\\"Tools\\\\\"/nivorel 100%%\" %f\n"))
        << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nMimeType=application/x-nivorel-project;\n"));
    EXPECT_EQ(ReadFile(root() + "/config/mimeapps.list"),
              "[Default Applications]\napplication/x-nivorel-project=nivorel.desktop;\n");
    EXPECT_EQ(m_registrar.currentDefault(m_type.mimeType), "nivorel.desktop");

    // A second start with the same program leaves everything as it is.
    const QDateTime written = QFileInfo(root() + "/data/applications/nivorel.desktop").lastModified();
    ASSERT_TRUE(m_registrar.registerType(m_type));
    EXPECT_EQ(QFileInfo(root() + "/data/applications/nivorel.desktop").lastModified(), written);
    // A moved installation rewrites the entry.
    m_type.executable = "/usr/lib/nivorel/nivorel";
    ASSERT_TRUE(m_registrar.registerType(m_type));
    EXPECT_TRUE(ReadFile(root() + "/data/applications/nivorel.desktop")
                    .contains("Exec=\"/usr/lib/nivorel/nivorel\" %f"));
}

TEST_F(FileTypeFixture, AnotherProgramsDefaultStays)
{
    const struct
    {
        const char* file;
        const char* text;
    } holders[] = {
        {"/config/mimeapps.list",
         "[Added Associations]\nimage/png=viewer.desktop;\n\n[Default Applications]\n"
         "application/x-nivorel-project=other.desktop;nivorel.desktop;\n"},
        {"/sysconfig/mimeapps.list", "[Default Applications]\napplication/x-nivorel-project=other.desktop\n"},
        {"/sysdata/applications/defaults.list",
         "[Default Applications]\napplication/x-nivorel-project=other.desktop\n"},
    };
    for (const auto& holder : holders)
    {
        SCOPED_TRACE(holder.file);
        QDir(root()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(root() + holder.file).absolutePath()));
        ASSERT_TRUE(WriteFile(root() + holder.file, holder.text));
        const QString userListBefore = ReadFile(root() + "/config/mimeapps.list");
        ASSERT_TRUE(m_registrar.registerType(m_type));
        EXPECT_TRUE(QFileInfo::exists(root() + "/data/applications/nivorel.desktop"));
        EXPECT_EQ(ReadFile(root() + "/config/mimeapps.list"), userListBefore);
        EXPECT_EQ(m_registrar.currentDefault(m_type.mimeType), "other.desktop");
    }
}

TEST(FileTypeLists, DefaultsAreReadAndWrittenInTheirGroup)
{
    const QString type = "application/x-nivorel-project";
    EXPECT_EQ(CDesktopFileTypeRegistrar::defaultIn("", type), QString());
    EXPECT_EQ(CDesktopFileTypeRegistrar::defaultIn("[Added Associations]\n" + type + "=a.desktop;\n", type),
              QString());
    EXPECT_EQ(CDesktopFileTypeRegistrar::defaultIn(
                  "[Default Applications]\n " + type + " = b.desktop;a.desktop\n", type),
              "b.desktop");

    const QString before = "[Added Associations]\nimage/png=viewer.desktop;\n\n[Default Applications]\n"
                           "text/plain=editor.desktop;\n\n[Removed Associations]\nimage/gif=x.desktop;\n";
    EXPECT_EQ(CDesktopFileTypeRegistrar::withDefault(before, type, "nivorel.desktop"),
              "[Added Associations]\nimage/png=viewer.desktop;\n\n[Default "
              "Applications]\ntext/plain=editor.desktop;\n" +
                  type + "=nivorel.desktop;\n\n[Removed Associations]\nimage/gif=x.desktop;\n");
    EXPECT_EQ(CDesktopFileTypeRegistrar::withDefault("[Default Applications]\n" + type + "=old.desktop;\n",
                                                     type, "nivorel.desktop"),
              "[Default Applications]\n" + type + "=nivorel.desktop;\n");
    EXPECT_EQ(CDesktopFileTypeRegistrar::withDefault("[Added Associations]\nimage/png=v.desktop;\n", type,
                                                     "n.desktop"),
              "[Added Associations]\nimage/png=v.desktop;\n\n[Default Applications]\n" + type +
                  "=n.desktop;\n");
}

// The program on a freedesktop desktop when it runs uninstalled: its desktop entry and
// the project type's MIME package for the current user, and the defaults it may hold.
#include "AppTestSupport.h"

#include "app/AppResources.h"
#include "app/ProjectFileType.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using AppTest::ReadFile;
using AppTest::WriteFile;

namespace
{
// The project MIME type that the fixture registers as one of the program's own types, and that one
// test also registers as a default; the list tests use it as the key.
const QString PROJECT = "application/x-nivorel-project";

// Each test gets a fresh temporary root, so the registrar works in user and system data and config
// folders under that root rather than in the user's real ones.
class FileTypeFixture : public ::testing::Test
{
protected:
    // The registrar takes the user data folder, the user config folder, and lists of system data
    // and config folders. m_root is declared before m_registrar, so its path already exists when
    // the registrar is built.
    FileTypeFixture()
        : m_registrar(m_root.path() + "/data", m_root.path() + "/config", {m_root.path() + "/sysdata"},
                      {m_root.path() + "/sysconfig"})
    {
        // Must come before the reads below, which take the entry template and the MIME package
        // from resource paths.
        initAppResources();
        m_type.desktopId = "org.pellmora.Nivorel3.desktop";
        m_type.entryTemplate = ReadFile(":/desktop/org.pellmora.Nivorel3.desktop");
        m_type.mimePackageName = "org.pellmora.Nivorel3.xml";
        m_type.mimePackage = ReadFile(":/desktop/org.pellmora.Nivorel3.xml");
        // Spaces, double quotes and a percent sign in the path exercise Exec quoting on every
        // registration in this fixture.
        m_type.executable = "/opt/My \"Tools\"/build 100%/nivorel";
        m_type.icon = "/opt/My Tools/images/org.pellmora.Nivorel3.svg";
        m_type.ownTypes = {PROJECT};
        // registerProgram deletes the files named here from the user folders and drops a project
        // default that points at one of these ids, as the second test checks.
        m_type.staleIds = {"nivorel.desktop"};
        m_type.stalePackages = {"application-x-nivorel-project.xml"};
    }
    QString root() const { return m_root.path(); }
    QString entry() const { return root() + "/data/applications/org.pellmora.Nivorel3.desktop"; }
    QString package() const { return root() + "/data/mime/packages/org.pellmora.Nivorel3.xml"; }
    QString mimeApps() const { return root() + "/config/mimeapps.list"; }
    // ASSERT in a void helper returns only from the helper, so a failed mkpath or write lets the
    // calling test carry on.
    static void write(const QString& path, const QByteArray& text)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        ASSERT_TRUE(WriteFile(path, text));
    }

    QTemporaryDir m_root;
    CDesktopFileTypeRegistrar m_registrar;
    SDesktopRegistration m_type;
};
} // namespace

// With no installed entry, registration writes the package unchanged and fills the entry template
// with this executable and icon.
TEST_F(FileTypeFixture, UninstalledProgramWritesTheCompleteEntryForItself)
{
    ASSERT_FALSE(m_type.entryTemplate.isEmpty());
    ASSERT_TRUE(m_registrar.registerProgram(m_type));
    EXPECT_EQ(ReadFile(package()), m_type.mimePackage);
    const QString text = ReadFile(entry());
    // The installed entry's keys, with this executable quoted for Exec and the icon file.
    EXPECT_TRUE(text.contains("\nExec=\"/opt/My \\\\\"Tools\\\\\"/build 100%%/nivorel\" %F\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nTryExec=/opt/My \"Tools\"/build 100%/nivorel\n"));
    EXPECT_TRUE(text.contains("\nIcon=/opt/My Tools/images/org.pellmora.Nivorel3.svg\n"));
    for (const char* key : {"\nName=Nivorel 3\n", "\nComment[de]=", "\nComment[fr]=", "\nGenericName=",
                            "\nCategories=Graphics;Photography;\n", "\nStartupWMClass=nivorel\n",
                            "image/jpeg;", "image/tiff;", "application/x-nivorel-project;"})
        EXPECT_TRUE(text.contains(key)) << key;
    // It cannot open projects yet: it is not made their default.
    EXPECT_FALSE(QFileInfo::exists(mimeApps()));

    // The validator runs only when it is on PATH, so the test also passes without it; the 30
    // second wait bounds a hung run.
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (!validator.isEmpty())
    {
        QProcess check;
        check.start(validator, {entry()});
        ASSERT_TRUE(check.waitForFinished(30000));
        EXPECT_EQ(check.exitCode(), 0) << check.readAll().toStdString();
    }

    // A second start of the same program leaves the files alone; a moved program updates them.
    const QDateTime written = QFileInfo(entry()).lastModified();
    // The test expects the same modification time, so an unchanged registration must leave the
    // entry unwritten.
    ASSERT_TRUE(m_registrar.registerProgram(m_type));
    EXPECT_EQ(QFileInfo(entry()).lastModified(), written);
    // A new executable changes the Exec line, so this registration has to rewrite the entry.
    m_type.executable = "/home/me/nivorel/nivorel";
    ASSERT_TRUE(m_registrar.registerProgram(m_type));
    EXPECT_TRUE(ReadFile(entry()).contains("\nExec=\"/home/me/nivorel/nivorel\" %F\n"));
}

// Covers three cases: stale files and their default removed, user copies removed once a system
// entry exists, and a user's own entry kept.
TEST_F(FileTypeFixture, InstalledEntryTakesOverAndEarlierFilesGo)
{
    // What an earlier version wrote: its own entry, package and default for the project type.
    write(root() + "/data/applications/nivorel.desktop",
          "[Desktop Entry]\nType=Application\nName=Nivorel 3\nExec=\"/old/nivorel\" %f\n"
          "MimeType=application/x-nivorel-project;\n");
    write(root() + "/data/mime/packages/application-x-nivorel-project.xml",
          "<mime-info><mime-type type=\"application/x-nivorel-project\"></mime-type></mime-info>\n");
    write(mimeApps(), "[Default Applications]\napplication/x-nivorel-project=nivorel.desktop;\n"
                      "image/png=viewer.desktop;\n");
    ASSERT_TRUE(m_registrar.registerProgram(m_type));
    EXPECT_FALSE(QFileInfo::exists(root() + "/data/applications/nivorel.desktop"));
    EXPECT_FALSE(QFileInfo::exists(root() + "/data/mime/packages/application-x-nivorel-project.xml"));
    // Only the project-type line naming the stale id goes; the other program's image/png default
    // stays byte for byte.
    EXPECT_EQ(ReadFile(mimeApps()), "[Default Applications]\nimage/png=viewer.desktop;\n");
    ASSERT_TRUE(QFileInfo::exists(entry()));

    // Installed now: the entry of the uninstalled run would hide it and goes.
    write(root() + "/sysdata/applications/org.pellmora.Nivorel3.desktop", m_type.entryTemplate.toUtf8());
    // installedEntry finds the entry with this id in the system data folders given to the
    // constructor and returns its full path.
    EXPECT_EQ(m_registrar.installedEntry(m_type.desktopId),
              root() + "/sysdata/applications/org.pellmora.Nivorel3.desktop");
    ASSERT_TRUE(m_registrar.registerProgram(m_type));
    EXPECT_FALSE(QFileInfo::exists(entry()));
    EXPECT_FALSE(QFileInfo::exists(package()));

    // An entry the user keeps under that name (not written by the program) stays.
    write(entry(), "[Desktop Entry]\nType=Application\nName=My Nivorel\nExec=nivorel %F\n");
    // The user's entry differs from what registration writes, and the test expects registration to
    // leave it as it is.
    ASSERT_TRUE(m_registrar.registerProgram(m_type));
    EXPECT_TRUE(ReadFile(entry()).contains("My Nivorel"));
}

TEST_F(FileTypeFixture, DefaultOnlyForATypeItOpensAndNobodyHolds)
{
    m_type.defaultTypes = {PROJECT};
    ASSERT_TRUE(m_registrar.registerProgram(m_type));
    // With an empty root, mimeapps.list is created holding only the default group with this one
    // line.
    EXPECT_EQ(ReadFile(mimeApps()), "[Default Applications]\n" + PROJECT + "=org.pellmora.Nivorel3.desktop;\n");

    // Three places where another id already holds the project default. In the user list, ours
    // stands second, so other.desktop is still the first id and counts as the default.
    const struct
    {
        const char* file;
        const char* text;
    } holders[] = {
        {"/config/mimeapps.list", "[Added Associations]\nimage/png=viewer.desktop;\n\n[Default Applications]\n"
                                  "application/x-nivorel-project=other.desktop;org.pellmora.Nivorel3.desktop;\n"},
        {"/sysconfig/mimeapps.list", "[Default Applications]\napplication/x-nivorel-project=other.desktop\n"},
        {"/sysdata/applications/defaults.list",
         "[Default Applications]\napplication/x-nivorel-project=other.desktop\n"},
    };
    for (const auto& holder : holders)
    {
        SCOPED_TRACE(holder.file);
        // This deletes the temporary root itself; write recreates the folders it needs through
        // mkpath. In the two system cases no user list exists, so before and after compare what
        // ReadFile gives for a missing file.
        QDir(root()).removeRecursively();
        write(root() + holder.file, holder.text);
        const QString userListBefore = ReadFile(mimeApps());
        ASSERT_TRUE(m_registrar.registerProgram(m_type));
        EXPECT_EQ(ReadFile(mimeApps()), userListBefore);
        EXPECT_EQ(m_registrar.currentDefault(PROJECT), "other.desktop");
    }
}

// defaultIn looks only in the Default Applications group. It trims spaces around key and value and
// returns the first id of the semicolon list, so " = b.desktop;a.desktop" gives b.desktop. Empty
// text or the key in another group gives an empty string.
TEST(FileTypeLists, DefaultsAreReadAndWrittenInTheirGroup)
{
    using R = CDesktopFileTypeRegistrar;
    EXPECT_EQ(R::defaultIn("", PROJECT), QString());
    EXPECT_EQ(R::defaultIn("[Added Associations]\n" + PROJECT + "=a.desktop;\n", PROJECT), QString());
    EXPECT_EQ(R::defaultIn("[Default Applications]\n " + PROJECT + " = b.desktop;a.desktop\n", PROJECT), "b.desktop");

    const QString before = "[Added Associations]\nimage/png=viewer.desktop;\n\n[Default Applications]\n"
                           "text/plain=editor.desktop;\n\n[Removed Associations]\nimage/gif=x.desktop;\n";
    const QString with = "[Added Associations]\nimage/png=viewer.desktop;\n\n[Default Applications]\n"
                         "text/plain=editor.desktop;\n" +
                         PROJECT + "=n.desktop;\n\n[Removed Associations]\nimage/gif=x.desktop;\n";
    // withDefault appends the line at the end of the existing default group, before the blank line
    // that precedes the next group. withoutDefault undoes exactly that and returns text without
    // the key unchanged.
    EXPECT_EQ(R::withDefault(before, PROJECT, "n.desktop"), with);
    EXPECT_EQ(R::withoutDefault(with, PROJECT), before);
    EXPECT_EQ(R::withoutDefault(before, PROJECT), before);
    // An existing key is replaced in place, not added a second time.
    EXPECT_EQ(R::withDefault("[Default Applications]\n" + PROJECT + "=old.desktop;\n", PROJECT, "n.desktop"),
              "[Default Applications]\n" + PROJECT + "=n.desktop;\n");
    // Without a default group, a blank line and a new group holding the line are appended at the
    // end.
    EXPECT_EQ(R::withDefault("[Added Associations]\nimage/png=v.desktop;\n", PROJECT, "n.desktop"),
              "[Added Associations]\nimage/png=v.desktop;\n\n[Default Applications]\n" + PROJECT + "=n.desktop;\n");
}

TEST(FileTypeLists, ExecQuotingAndEntryValues)
{
    using R = CDesktopFileTypeRegistrar;
    const struct
    {
        const char* path;
        const char* quoted;
    } cases[] = {
        {"/usr/bin/nivorel", "\"/usr/bin/nivorel\""},
        {"/home/me/My Photos/build/nivorel", "\"/home/me/My Photos/build/nivorel\""},
        {"/a$b/`c`/\"d\"", "\"/a\\\\$b/\\\\`c\\\\`/\\\\\"d\\\\\"\""},
        {"/back\\slash/50%", "\"/back\\\\\\\\slash/50%%\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::execArgument(c.path), c.quoted) << c.path;
    // Only the unlocalised Exec, TryExec and Icon keys change; a line break in a path is escaped.
    EXPECT_EQ(R::desktopEntryText("[Desktop Entry]\nName=N\nExec=nivorel %F\nTryExec=nivorel\nIcon=n\n"
                                  "Icon[de]=n\n",
                                  "/x\ny/nivorel", ""),
              "[Desktop Entry]\nName=N\nExec=\"/x\\ny/nivorel\" %F\nTryExec=/x\\ny/nivorel\nIcon=n\nIcon[de]=n\n"
              "X-Nivorel-Unpacked=true\n");
}

// identifyApplication sets the desktop file name without its .desktop suffix and the version. It
// also sets a window icon that offers, and renders exactly, each of the sizes 16, 32, 48 and 256.
TEST(DesktopIdentity, WindowSystemSeesTheDesktopFileAndIcon)
{
    identifyApplication();
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.pellmora.Nivorel3");
    EXPECT_EQ(QCoreApplication::applicationVersion(), "3.32.3498");
    const QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
    for (const int size : {16, 32, 48, 256})
    {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
        EXPECT_EQ(QGuiApplication::windowIcon().pixmap(QSize(size, size)).size(), QSize(size, size)) << size;
    }
}

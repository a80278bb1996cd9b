// Where the program keeps the user's files: the XDG folders, and the one-time move of the
// folder earlier starts kept directly in the home folder.
#include "AppTestSupport.h"

#include "app/AppPaths.h"

#include "engine/SystemFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using AppTest::ReadFile;
using AppTest::WriteFile;

namespace
{
// Sets environment variables for the life of the object (an empty value unsets).
class Environment
{
public:
    // Before changing a variable, records its current bytes and whether it was set at all, so the
    // destructor can put back the exact earlier environment, including a variable that was set but
    // empty.
    explicit Environment(const QList<QPair<const char*, QString>>& values)
    {
        for (const auto& [name, value] : values)
        {
            m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            // Only a null QString unsets, as for the Case fields written {}; an empty but non-null
            // QString such as "" is put as an empty value, which is how the "empty values are
            // ignored" case reaches the program.
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, QFile::encodeName(value));
        }
    }
    // Restores each variable from its saved record: wasSet tells a variable that was absent, which
    // is unset again, from one that held an empty value.
    ~Environment()
    {
        for (const auto& saved : m_saved)
        {
            if (saved.wasSet)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
        // Also switches the legacy user folder choice off, so a choice made while this object
        // lived does not carry into the next case or test.
        SystemFolders::useLegacyUserFolder(false);
    }

private:
    struct Saved
    {
        // Points at the caller's string; the callers here pass string literals, which outlive the
        // object.
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    QList<Saved> m_saved;
};

// Creates the parent folders before writing; an ASSERT here returns only from this helper, so the
// calling test goes on after a failure.
void write(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(WriteFile(path, bytes));
}
} // namespace

TEST(UserFolders, FollowTheXdgVariablesWhenTheyAreAbsolute)
{
    QTemporaryDir home;
    const QString h = home.path();
    struct Case
    {
        // Null means the variable is unset through Environment; "" sets it to an empty value, and
        // the expected folders are the same as when unset.
        QString config, state, data; // null: unset
        QString userFolder, familyFolder, stateFolder, dataHome;
    };
    // In the second case the trailing slash of "/x/state/" is absorbed: the state folder becomes
    // "/x/state/Nivorel 3/" with one slash. The folders end in a slash, while dataHome does not.
    const Case cases[] = {
        {{}, {}, {}, h + "/.config/Nivorel 3/", h + "/.config/Pellmora Series/", h + "/.local/state/Nivorel 3/",
         h + "/.local/share"},
        {"/x/conf", "/x/state/", "/x/data", "/x/conf/Nivorel 3/", "/x/conf/Pellmora Series/",
         "/x/state/Nivorel 3/", "/x/data"},
        // Empty and relative values are ignored.
        {"", "relative/state", "./data", h + "/.config/Nivorel 3/", h + "/.config/Pellmora Series/",
         h + "/.local/state/Nivorel 3/", h + "/.local/share"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.userFolder.toStdString());
        // Declared inside the loop, so each case's variables are restored before the next case
        // sets its own.
        Environment env({{"NIVOREL_TEST_HOME", h},
                         {"XDG_CONFIG_HOME", c.config},
                         {"XDG_STATE_HOME", c.state},
                         {"XDG_DATA_HOME", c.data}});
        EXPECT_EQ(AppPaths::homeFolder(), h);
        EXPECT_EQ(AppPaths::userFolder(), c.userFolder);
        EXPECT_EQ(AppPaths::familyFolder(), c.familyFolder);
        EXPECT_EQ(AppPaths::stateFolder(), c.stateFolder);
        EXPECT_EQ(AppPaths::dataHome(), c.dataHome);
        // The legacy folder stays directly under the home, whatever the XDG variables say.
        EXPECT_EQ(SystemFolders::legacyUserFolder(), h + "/Nivorel 3/");
    }
}

TEST(UserFolders, ProgramFilesAndHelpersInTheBuildTreeAndInAnInstall)
{
    QTemporaryDir root;
    const QString r = root.path();
    // Build tree or unpacked folder: everything beside the program.
    ASSERT_TRUE(QDir().mkpath(r + "/build/bin/settings"));
    // The two layouts are told apart only by what exists on disk: a settings folder beside bin, or
    // one under share/nivorel.
    EXPECT_EQ(SystemFolders::dataFolder(r + "/build/bin"), r + "/build/bin");
    // The helper beside the program is expected here even though no such file was written.
    EXPECT_EQ(SystemFolders::helperProgram(r + "/build/bin", "OpenCLCheck"), r + "/build/bin/OpenCLCheck");
    // Installed: <prefix>/bin, <prefix>/share/nivorel, <prefix>/libexec/nivorel.
    ASSERT_TRUE(QDir().mkpath(r + "/prefix/bin"));
    ASSERT_TRUE(QDir().mkpath(r + "/prefix/share/nivorel/settings"));
    // Only in the install layout is the helper file actually created, under libexec/nivorel.
    write(r + "/prefix/libexec/nivorel/OpenCLCheck", "x");
    EXPECT_EQ(SystemFolders::dataFolder(r + "/prefix/bin"), r + "/prefix/share/nivorel");
    EXPECT_EQ(SystemFolders::helperProgram(r + "/prefix/bin", "OpenCLCheck"),
              r + "/prefix/libexec/nivorel/OpenCLCheck");
}

TEST(UserFolders, OldFolderMovesOverWithNothingLost)
{
    QTemporaryDir home;
    const QString h = home.path();
    Environment env({{"NIVOREL_TEST_HOME", h}, {"XDG_CONFIG_HOME", h + "/conf"}});
    const QString old = h + "/Nivorel 3";
    write(old + "/options.ini", "[automatics]\nm_pAutoRawDevOnImportCheckBox=true\n");
    write(old + "/Addons/settings/nivorelpp_v2_user_0001.ini", QByteArray(70000, 'p'));
    write(old + "/.hidden", "h");
    // A relative link, so its text "options.ini" still resolves after the move; the check further
    // down expects it to point into the new folder.
    ASSERT_TRUE(QFile::link("options.ini", old + "/options-link.ini"));
    // The family folder of earlier starts: this program's file goes, a sibling's stays.
    write(h + "/Pellmora Series/Nivorel 3.ini", "[General]\nVersion_Family=5\n");
    write(h + "/Pellmora Series/Sibling 1.ini", "[General]\nVersion_Family=1\n");
    // Owner-only mode, so the check after the move shows that the permission bits were carried
    // over.
    QFile::setPermissions(old + "/options.ini", QFile::ReadOwner | QFile::WriteOwner);

    const QStringList log = AppPaths::migrateLegacyUserFolder();
    // Two lines, in this order: the removal from the family folder, then the move.
    ASSERT_EQ(log.size(), 2) << log.join('\n').toStdString();
    EXPECT_EQ(log[0], "Family folder: removed " + h + "/Pellmora Series/Nivorel 3.ini");
    EXPECT_TRUE(log[1].startsWith("User folder: moved ")) << log[1].toStdString();
    EXPECT_EQ(QDir(h + "/Pellmora Series").entryList(QDir::Files), QStringList{"Sibling 1.ini"});
    const QString now = h + "/conf/Nivorel 3/";
    EXPECT_EQ(AppPaths::userFolder(), now);
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_EQ(QSettings(now + "options.ini", QSettings::IniFormat).value("automatics/m_pAutoRawDevOnImportCheckBox"),
              "true");
    // Only the nine owner, group and other bits; Qt's separate user flags are left out of the
    // comparison.
    const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(now + "options.ini").permissions() & modeBits, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(ReadFile(now + "Addons/settings/nivorelpp_v2_user_0001.ini"), QString(70000, 'p'));
    EXPECT_EQ(ReadFile(now + ".hidden"), "h");
    // The link is copied as a link, with its own relative text.
    EXPECT_TRUE(QFileInfo(now + "options-link.ini").isSymLink());
    EXPECT_EQ(QFileInfo(now + "options-link.ini").symLinkTarget(), now + "options.ini");
    // No staging folder is left beside it.
    EXPECT_EQ(QDir(h + "/conf").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Nivorel 3"});

    // Once moved, nothing more happens: a later old folder (an older version started) stays.
    write(old + "/options.ini", "[x]\ny=1\n");
    // The new folder already exists, so an old folder found again is only reported and left in
    // place.
    const QStringList second = AppPaths::migrateLegacyUserFolder();
    ASSERT_EQ(second.size(), 1);
    EXPECT_TRUE(second[0].contains("left as it is"));
    EXPECT_EQ(AppPaths::userFolder(), now);
    EXPECT_TRUE(QFileInfo::exists(old + "/options.ini"));

    // Nothing to move: nothing said.
    QDir(old).removeRecursively();
    // With no old folder the log stays empty.
    EXPECT_TRUE(AppPaths::migrateLegacyUserFolder().isEmpty());
}

TEST(UserFolders, FailedMoveKeepsTheOldFolderInUse)
{
    QTemporaryDir home;
    const QString h = home.path();
    const QString old = h + "/Nivorel 3";
    write(old + "/options.ini", "[a]\nb=1\n");
    // A plain file, so a configuration home below it cannot be created.
    write(h + "/not-a-folder", "x");
    // A configuration home that cannot be created, then a file that cannot be copied.
    struct Case
    {
        QString configHome;
        bool withPipe;
    };
    // The first case fails when creating the folder. The second case fails on the pipe, which is
    // made only then because mkfifo runs inside the loop.
    const Case cases[] = {{h + "/not-a-folder/conf", false}, {h + "/conf", true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.configHome.toStdString());
        if (c.withPipe)
        {
            // Mode 0600; the pipe is the entry this case expects the copy to fail on.
            ASSERT_EQ(::mkfifo(QFile::encodeName(old + "/pipe").constData(), 0600), 0);
        }
        Environment env({{"NIVOREL_TEST_HOME", h}, {"XDG_CONFIG_HOME", c.configHome}});
        const QStringList log = AppPaths::migrateLegacyUserFolder();
        ASSERT_EQ(log.size(), 1);
        EXPECT_TRUE(log[0].endsWith(old + " stays in use")) << log[0].toStdString();
        // The user folder falls back to the old folder, with a trailing slash.
        EXPECT_EQ(AppPaths::userFolder(), old + "/");
        EXPECT_EQ(ReadFile(old + "/options.ini"), "[a]\nb=1\n");
        // Nothing half-copied is left: the next start tries again.
        EXPECT_FALSE(QFileInfo::exists(c.configHome + "/Nivorel 3"));
        // In the first case the configuration home is not a folder at all, so only the second case
        // checks that it was left empty.
        if (QFileInfo(c.configHome).isDir())
        {
            EXPECT_TRUE(QDir(c.configHome).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        }
    }
}

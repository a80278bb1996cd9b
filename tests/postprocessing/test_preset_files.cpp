/*
 * Checks the preset file rules on a PresetsFixture that supplies user and system folders
 * (m_host.m_strUser, m_host.m_strSystem), the path helpers user() and system(), and
 * writeTestFile(). Each test writes files into those folders, or into an import folder under
 * m_home, and then calls one free function: nextUserPresetPath() for the next user file name,
 * checkPresetFile() for import codes, the favourites functions, or presetFileDamage(). In the
 * table-driven tests each case sees its own files plus any that earlier cases left behind, except
 * the first test, which empties the user folder before each case.
 */
#include "postprocessing/PresetsTestSupport.h"

#include <QFile>

namespace
{
class PresetFiles : public PresetsFixture
{
};

// Lists only files, hidden ones included, sorted by name; it is used both to empty the user folder
// and to prove that no stray files are left.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
} // namespace

TEST_F(PresetFiles, NextUserFileNumberFollowsTheHighestPresent)
{
    struct SCase
    {
        QStringList present;
        const char* next;
    };
    // Traced: with 000003 and 000007 present the highest number is 7, so the expected next name
    // ends in 000008; with no file at all it starts at 000000.
    const SCase cases[] = {
        {{}, "nivorelpp_vu_000000.ini"},
        {{"nivorelpp_vu_000003.ini", "nivorelpp_vu_000007.ini"}, "nivorelpp_vu_000008.ini"},
        {{"nivorelpp_vu_000041.ini", "nivorelpp_vu_abc.ini"}, "nivorelpp_vu_000001.ini"},
        // Names not written here: never over a preset present, never beyond six digits (such a
        // name sorts before the others and would be chosen again), never a number that overflows.
        {{"nivorelpp_vu_000001.ini", "nivorelpp_vu_000041.ini", "nivorelpp_vu_abc.ini"},
         "nivorelpp_vu_000042.ini"},
        {{"nivorelpp_vu_000003.ini", "nivorelpp_vu_2147483647.ini"}, "nivorelpp_vu_000004.ini"},
        {{"nivorelpp_vu_000003.ini", "nivorelpp_vu_99999999999.ini"}, "nivorelpp_vu_000001.ini"},
        {{"nivorelpp_vu_000001.ini", "nivorelpp_vu_99999999999.ini"}, "nivorelpp_vu_000002.ini"},
        {{"nivorelpp_vu_000000.ini", "nivorelpp_vu_999999.ini"}, "nivorelpp_vu_000001.ini"},
        {{"nivorelpp_vu_-00002.ini"}, "nivorelpp_vu_000000.ini"},
        {{"nivorelpp_vu_-00001.ini", "nivorelpp_vu_000000.ini"}, "nivorelpp_vu_000001.ini"}};
    for (const SCase& c : cases)
    {
        // Each case starts from an empty user folder, so names from the previous case cannot
        // change its answer.
        for (const QString& name : entries(m_host.m_strUser))
            QFile::remove(user(name));
        for (const QString& name : c.present)
            writeTestFile(user(name), "[General]\n");
        EXPECT_EQ(nextUserPresetPath(m_host.m_strUser), user(c.next)) << c.present.join(",").toStdString();
    }
}

TEST_F(PresetFiles, ImportCheckCodes)
{
    // The system preset Alpha, category percent, time stamp 111 is the one that dup.ini repeats,
    // which makes that case report an existing preset.
    writePreset(system("nivorelpp_v2_a.ini"), "Alpha", "percent", 111);
    struct SCase
    {
        const char* name;
        QByteArray text;
        int code;
    };
    // With these version keys, build 3498 is expected to be accepted and build 3499 rejected, and
    // a different family is rejected whatever its build.
    const QByteArray version = "VersionFamily=5\nVersionMajor=3\nVersionMinor=32\n";
    // nostampnocat.ini lacks both the time stamp and the category but must report the missing
    // category, so that check takes precedence; x_pp_va_1.ini has the same content as ok.ini and
    // differs only by name.
    const SCase cases[] = {
        {"ok.ini", "[General]\nTimeStamp=5\nDisplayName=N\nCategory=user\n", ePRESET_OK},
        {"nostamp.ini", "[General]\nDisplayName=N\nCategory=user\n", ePRESET_NO_TIMESTAMP},
        {"noname.ini", "[General]\nTimeStamp=5\nCategory=user\n", ePRESET_NO_DISPLAYNAME},
        {"nostampnocat.ini", "[General]\nDisplayName=N\n", ePRESET_NO_CATEGORY},
        {"same.ini",
         "[General]\nTimeStamp=5\nDisplayName=N\nCategory=user\n" + version + "VersionBuild=3498\n",
         ePRESET_OK},
        {"newer.ini",
         "[General]\nTimeStamp=5\nDisplayName=N\nCategory=user\n" + version + "VersionBuild=3499\n",
         ePRESET_INCOMPATIBLE},
        {"family.ini",
         "[General]\nTimeStamp=5\nDisplayName=N\nCategory=user\nVersionFamily=4\nVersionMajor=1\n"
         "VersionMinor=0\nVersionBuild=1\n",
         ePRESET_INCOMPATIBLE},
        {"x_pp_va_1.ini", "[General]\nTimeStamp=5\nDisplayName=N\nCategory=user\n", ePRESET_ADDON},
        {"dup.ini", "[General]\nTimeStamp=111\nDisplayName=Alpha\nCategory=percent\n", ePRESET_EXISTS}};
    const QString folder = m_home->path() + "/import/";
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const SCase& c : cases)
    {
        // Files accumulate in the import folder, and each one is checked against both the system
        // and the user folders.
        writeTestFile(folder + c.name, c.text);
        EXPECT_EQ(checkPresetFile(folder + c.name, m_host.m_strSystem, m_host.m_strUser), c.code) << c.name;
    }
}

TEST_F(PresetFiles, FavouritesComparePathsExactlyAndAreWrittenWhole)
{
    const QString a = user("nivorelpp_vu_000001.ini");
    const QString upper = user("NIVORELPP_VU_000001.ini");
    // With no favourites file, the list reads as empty.
    EXPECT_FALSE(isFavouritePath(m_host.m_strUser, a)); // no file: empty list
    ASSERT_TRUE(setFavouritePath(m_host.m_strUser, a, true));
    // Adding a path that is already listed still succeeds and does not duplicate it.
    ASSERT_TRUE(setFavouritePath(m_host.m_strUser, a, true)); // already listed
    EXPECT_EQ(readFavourites(m_host.m_strUser), QStringList{a});
    EXPECT_TRUE(isFavouritePath(m_host.m_strUser, a));
    EXPECT_FALSE(isFavouritePath(m_host.m_strUser, upper));
    // Another letter case is another file: adding and removing treat it alike.
    ASSERT_TRUE(setFavouritePath(m_host.m_strUser, upper, true));
    EXPECT_EQ(readFavourites(m_host.m_strUser), (QStringList{a, upper}));
    ASSERT_TRUE(setFavouritePath(m_host.m_strUser, upper, false));
    EXPECT_EQ(readFavourites(m_host.m_strUser), QStringList{a});
    ASSERT_TRUE(setFavouritePath(m_host.m_strUser, a, false));
    EXPECT_TRUE(readFavourites(m_host.m_strUser).isEmpty());
    // After the last removal, favourites.ini remains even though it is empty, and it is the only
    // file left.
    EXPECT_EQ(entries(m_host.m_strUser), QStringList{"favourites.ini"}); // no temporary files left
}

TEST_F(PresetFiles, DamagedFilesAreRecognised)
{
    const QByteArray good = "[General]\nTimeStamp=5\nDisplayName=N\nCategory=user\n[Operator_000000]\n"
                            "Kernel=MP_calcPixelWarm\nbActive=true\n";
    struct SCase
    {
        const char* name;
        QByteArray text;
        bool damaged;
    };
    // The garbage case passes an explicit length of 16 so the embedded zero byte stays in the
    // data; truncated keeps the first 30 bytes, and nokernel drops the Kernel key from the
    // operator section.
    const SCase cases[] = {
        {"good.ini", good, false},
        {"garbage.ini", QByteArray("\x7f\x45\x4c\x46\x00\x01\xff\xfe[General]\n", 16), true},
        {"truncated.ini", good.left(30), true},
        {"nokernel.ini", good.left(good.indexOf("Kernel")) + "bActive=true\n", true},
        {"missing.ini", QByteArray(), true}};
    for (const SCase& c : cases)
    {
        // An empty text marked damaged stands for a file that is never written, so the check runs
        // on a path with no file.
        if (c.text.isEmpty() && c.damaged)
            EXPECT_FALSE(presetFileDamage(user(c.name)).isEmpty()) << c.name;
        else
        {
            writeTestFile(user(c.name), c.text);
            EXPECT_EQ(!presetFileDamage(user(c.name)).isEmpty(), c.damaged) << c.name;
        }
    }
}

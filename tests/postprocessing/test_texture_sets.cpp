// The user's texture sets and the texture database: files, slots, a database written and
// read back byte for byte, and damaged databases refused before any set file changes.
#include "postprocessing/textures/TextureSets.h"

#include "TextureTestSupport.h"

#include "engine/MP_Engine.h"

#include <QtEndian>

#include <map>

namespace
{
// Each test gets a user folder under the temporary home and the texture folders built from that
// user folder and a program folder.
class TextureSetsTest : public TextureSlotsFixture
{
protected:
    void SetUp() override
    {
        TextureSlotsFixture::SetUp();
        user = home.path() + "/user/";
        folders = textureFolders(user, home.path() + "/program");
    }

    // A set whose samples run through every value, offset by `seed`.
    void writeSet(int index, int seed)
    {
        // Holds TEXTURE_SET_FILE_BYTES / 2 16-bit samples, with sample s = s * 7 + seed cut to 16
        // bits. For example, seed 100 gives sample 1000 = 7100.
        std::vector<std::uint16_t> pixels(size_t(TEXTURE_SET_FILE_BYTES / 2));
        for (size_t s = 0; s < pixels.size(); ++s)
            pixels[s] = std::uint16_t(s * 7 + seed);
        // writeTextureSet returns 0 on success. A failure stops only this helper, through the
        // ASSERT.
        ASSERT_EQ(writeTextureSet(user, index, pixels.data()), 0);
    }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        // A missing or unreadable file gives an empty array, so comparisons fail rather than
        // crash.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every set file there is, by index.
    std::map<int, QByteArray> setFiles() const
    {
        std::map<int, QByteArray> files;
        // Scans two indices past TEXTURE_SET_COUNT, so a file at an index beyond the count would
        // also show up in the comparison.
        for (int i = 0; i < TEXTURE_SET_COUNT + 2; ++i)
            if (QFile::exists(textureSetPath(user, i))) files[i] = read(textureSetPath(user, i));
        return files;
    }

    // Captures whatever `run` prints to stdout and returns it. This keeps the output quiet and
    // lets the tests look for messages such as "not read".
    std::string quiet(const std::function<void()>& run)
    {
        testing::internal::CaptureStdout();
        run();
        return testing::internal::GetCapturedStdout();
    }

    QString user;
    STextureFolders folders;
};

// Builds a raw database: a 4-byte little-endian count, the given presence bytes, then bodyBytes
// bytes of 0x5a. For example, database(64, one, 3145728) is 4 + 64 + 3145728 bytes long.
QByteArray database(qint32 count, const QByteArray& presence, qint64 bodyBytes)
{
    QByteArray bytes(4, 0);
    qToLittleEndian<qint32>(count, bytes.data());
    return bytes + presence + QByteArray(bodyBytes, char(0x5a));
}
} // namespace

TEST_F(TextureSetsTest, SlotsNamesAndSuffixes)
{
    EXPECT_EQ(textureSetPath(user, 7), user + "textures/sp_007.dat");
    // Deleting takes slot numbers: set index i is slot 800 + i, so 800..863 are valid, and 799 and
    // 864 are refused.
    EXPECT_EQ(deleteTextureSet(user, 864), TEXTURE_BADSLOT);
    EXPECT_EQ(deleteTextureSet(user, 799), TEXTURE_BADSLOT);
    EXPECT_EQ(deleteTextureSet(user, 800), 0); // no file: nothing to do
    EXPECT_FALSE(textureSetFileExists(user, 799));
    writeSet(63, 0);
    // Set 63 is slot 863, the last valid one.
    EXPECT_TRUE(textureSetFileExists(user, 863));
    // 6291456 bytes is 3145728 samples of 2 bytes each; the database stores 3145728 bytes for each
    // set.
    EXPECT_EQ(QFileInfo(textureSetPath(user, 63)).size(), 6291456);

    // ".tdb" is appended unless the name already ends in it, in any case; ".tdbx" does not count
    // as the suffix.
    const std::pair<const char*, const char*> suffixes[] = {
        {"/a/b", "/a/b.tdb"}, {"/a/b.TdB", "/a/b.TdB"}, {"/a/b.tdb", "/a/b.tdb"}, {"/a/b.tdbx", "/a/b.tdbx.tdb"}};
    for (const auto& [in, out] : suffixes)
        EXPECT_EQ(withTextureDatabaseSuffix(in), out) << in;
}

// Deleting never reaches through a symbolic link: a linked texture folder keeps its files,
// a linked set file loses only the link.
TEST_F(TextureSetsTest, DeletingDoesNotFollowLinks)
{
    const QString elsewhere = home.path() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(elsewhere + "/textures"));
    writeSet(1, 0);
    // Set 1's file is copied elsewhere as set 4, then slot 4's path is made a link to that copy.
    ASSERT_TRUE(QFile::copy(textureSetPath(user, 1), elsewhere + "/textures/sp_004.dat"));
    ASSERT_TRUE(QFile::link(elsewhere + "/textures/sp_004.dat", textureSetPath(user, 4)));
    // Slot 804 is set 4. Deleting it removes only the link, and the copy survives.
    EXPECT_EQ(deleteTextureSet(user, 804), 0);
    EXPECT_FALSE(QFileInfo(textureSetPath(user, 4)).isSymLink());
    EXPECT_TRUE(QFile::exists(elsewhere + "/textures/sp_004.dat"));

    const QString linked = home.path() + "/linked/";
    ASSERT_TRUE(QDir().mkpath(linked));
    ASSERT_TRUE(QFile::link(elsewhere + "/textures", linked + "textures"));
    EXPECT_TRUE(textureSetFileExists(linked, 804));
    // When the textures folder itself is a link, both kinds of delete fail with
    // TEXTURE_WRITEFAILED and the target file stays.
    EXPECT_EQ(deleteTextureSet(linked, 804), TEXTURE_WRITEFAILED);
    EXPECT_EQ(deleteAllTextureSets(linked), TEXTURE_WRITEFAILED);
    EXPECT_TRUE(QFile::exists(elsewhere + "/textures/sp_004.dat"));
}

TEST_F(TextureSetsTest, DatabaseRoundTripsByteForByte)
{
    writeSet(0, 3);
    writeSet(5, 100);
    const QString first = home.path() + "/first.tdb";
    // The sets' slots are empty (as after a project reset): the files still go in.
    quiet([&] { ASSERT_EQ(writeTextureDatabase(user, first), 0); });
    const QByteArray written = read(first);
    // 68 is the 4-byte count plus 64 presence bytes. Two sets are present, each stored as 3145728
    // bytes.
    ASSERT_EQ(written.size(), 68 + 3145728 * 2);
    // The count is the number of slots (64), not the number of sets present.
    EXPECT_EQ(qFromLittleEndian<qint32>(written.constData()), 64);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(written[4 + i], (i == 0 || i == 5) ? 1 : 0) << i;
    // Set 5's first pixel: samples 100, 107, 114 keep their high bytes (0).
    const std::uint16_t sample = std::uint16_t(1000 * 7 + 100);
    // Set 5's body follows set 0's, so it starts at 68 + 3145728. Byte 1000 holds sample 1000's
    // high byte: 7100 = 0x1BBC gives 0x1B, that is 27.
    EXPECT_EQ(quint8(written[68 + 3145728 + 1000]), sample >> 8);

    // Other sets come and go; reading brings back exactly the database's sets.
    ASSERT_EQ(deleteTextureSet(user, 805), 0);
    writeSet(7, 9);
    quiet([&] { ASSERT_EQ(readTextureDatabase(user, folders, first), 0); });
    const auto files = setFiles();
    ASSERT_EQ(files.size(), 2u);
    ASSERT_TRUE(files.count(0) && files.count(5));
    const auto* restored = reinterpret_cast<const std::uint16_t*>(files.at(5).constData());
    // Reading widens each byte back by 257, so 27 becomes 6939 (0x1B1B) rather than the original
    // 7100.
    EXPECT_EQ(restored[1000], (sample >> 8) * 257);
    EXPECT_EQ(QDir(user + "textures").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2)
        << "no staging folder is left";
    // The slots were reloaded: halved, 8 bits, kind 1.
    EXPECT_EQ(MP_UI_GetTextureWidth(805), 512);
    EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(805), 3);
    EXPECT_EQ(MP_UI_GetTextureAttribute(805), 1);

    const QString second = home.path() + "/second.TDB";
    quiet([&] { ASSERT_EQ(writeTextureDatabase(user, second), 0); });
    // A database written after the read matches the first byte for byte. The upper-case ".TDB"
    // name is kept as given.
    EXPECT_EQ(read(second), written);
}

TEST_F(TextureSetsTest, DamagedDatabasesChangeNothing)
{
    writeSet(2, 1);
    const auto before = setFiles();
    // Presence bytes with only set 0 present.
    const QByteArray one = QByteArray(1, 1) + QByteArray(63, 0);
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    // Each case breaks one rule of the format: a 4-byte count, a count from 0 to 64, one presence
    // byte per counted set, and a body of exactly 3145728 bytes for each present set.
    const Case cases[] = {
        {"empty file", QByteArray()},
        {"count cut short", QByteArray(3, 0)},
        {"negative count", database(-1, QByteArray(), 0)},
        {"count above 64", database(65, QByteArray(65, 0), 0)},
        {"presence bytes missing", database(64, QByteArray(10, 0), 0)},
        {"short body", database(64, one, 3145728 - 1)},
        {"longer than its sets", database(64, one, 3145728 + 1)},
        {"body without presence", database(64, QByteArray(64, 0), 3145728)},
    };
    for (const Case& c : cases)
    {
        const QString path = home.path() + "/bad.tdb";
        writeTestFile(path, c.bytes);
        int result = 0;
        const std::string out = quiet([&] { result = readTextureDatabase(user, folders, path); });
        EXPECT_EQ(result, TEXTURE_BADFILE) << c.what;
        EXPECT_NE(out.find("not read"), std::string::npos) << c.what;
        // A refused database leaves every set file exactly as before.
        EXPECT_EQ(setFiles(), before) << c.what;
    }
    int missing = 0;
    quiet([&] { missing = readTextureDatabase(user, folders, home.path() + "/none.tdb"); });
    EXPECT_EQ(missing, TEXTURE_BADFILE);
    // An empty path is rejected with MP_NOPATH, not TEXTURE_BADFILE.
    EXPECT_EQ(readTextureDatabase(user, folders, QString()), MP_NOPATH);
    EXPECT_EQ(setFiles(), before);

    // A database with no sets is whole: it removes every set.
    writeTestFile(home.path() + "/none-set.tdb", database(0, QByteArray(), 0));
    // Count 0 with nothing after it is a complete database, and reading it clears all sets.
    quiet([&] { EXPECT_EQ(readTextureDatabase(user, folders, home.path() + "/none-set.tdb"), 0); });
    EXPECT_TRUE(setFiles().empty());
}

TEST_F(TextureSetsTest, AWriteThatFailsIsReported)
{
    writeSet(1, 1);
    int result = 0;
    // The target's folder does not exist, so the file cannot be created.
    quiet([&] { result = writeTextureDatabase(user, home.path() + "/no-such-folder/x.tdb"); });
    EXPECT_EQ(result, TEXTURE_WRITEFAILED);
    EXPECT_EQ(writeTextureDatabase(user, QString()), MP_NOPATH);
    EXPECT_FALSE(textureResultText(TEXTURE_WRITEFAILED).isEmpty());
}

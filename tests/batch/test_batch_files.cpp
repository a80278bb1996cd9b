// The batch's files: which images a folder scan takes, the titles and result names of
// series, and the remembered output formats.

#include "batch/BatchFiles.h"

#include "engine/SystemFolders.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// ASSERT_TRUE inside this void helper only returns from the helper when the open fails; the
// calling test goes on and later fails on the missing file. The single byte keeps the file from
// being empty.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// Keeps only the part after the last '/' of each path, in the same order, so the expectations name
// files independently of the temporary folder and still check the order the scan returns.
QStringList names(const QStringList& paths)
{
    QStringList list;
    for (const QString& path : paths)
        list.append(path.section('/', -1));
    return list;
}

// The user folder of a test of its own.
class CPrivateUserFolder
{
public:
    // m_home is declared first and so exists before the variable is pointed at its path; the old
    // value is saved so the destructor can put it back. mkpath creates the folder userFolder()
    // names, so ini() and the stores below have a folder to write into.
    CPrivateUserFolder() : m_previous(qgetenv("NIVOREL_TEST_HOME"))
    {
        qputenv("NIVOREL_TEST_HOME", QFile::encodeName(m_home.path()));
        QDir().mkpath(SystemFolders::userFolder());
    }
    ~CPrivateUserFolder() { qputenv("NIVOREL_TEST_HOME", m_previous); }
    QString ini() const { return SystemFolders::userFolder() + "/batchsaveformat.ini"; }

private:
    QTemporaryDir m_home;
    QByteArray m_previous;
};
} // namespace

// The expected lists run in reverse of a case-insensitive name order (Z, sub_a, c, b, a), and the
// extension test ignores case, as b.JPG shows.
TEST(BatchScan, TakesTheImagesOfTheChosenTypesInReverseOrder)
{
    QTemporaryDir dir;
    // notes.txt and nodot are never taken by any type; sub_a.jpg lets the filter case show a match
    // inside a name.
    for (const char* name : {"b.JPG", "a.jpg", "c.cr2", "notes.txt", "nodot", "Z.png", "sub_a.jpg"})
        touch(dir.filePath(name));
    QDir(dir.path()).mkdir("inner");
    touch(dir.filePath("inner/d.jpg"));

    struct SCase
    {
        int types;
        bool recursive;
        const char* filter;
        QStringList expected;
    };
    const SCase cases[] = {
        {eBatchJpeg, false, "", {"sub_a.jpg", "b.JPG", "a.jpg"}},
        {eBatchAllImages, false, "", {"Z.png", "sub_a.jpg", "c.cr2", "b.JPG", "a.jpg"}},
        {eBatchRaw, false, "", {"c.cr2"}},
        {eBatchJpeg, true, "", {"sub_a.jpg", "d.jpg", "b.JPG", "a.jpg"}},
        // The filter looks only at the name, case ignored.
        {eBatchJpeg, true, "A", {"sub_a.jpg", "a.jpg"}},
        {eBatchJpeg, true, "inner", {}},
        {eBatchPng | eBatchHdr, false, "", {"Z.png"}},
    };
    // Each case scans the same folder afresh, so the cases do not depend on one another.
    for (const SCase& c : cases)
    {
        // Puts the type bits, the recursion flag and the filter into any failure message, since
        // all cases share one loop.
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.types).arg(c.recursive).arg(c.filter).toStdString());
        EXPECT_EQ(names(BatchScanFolder(dir.path(), c.recursive, c.types, QString::fromLatin1(c.filter))),
                  c.expected);
    }
}

// What no type of the batch reads is named, whatever the chosen type and filter: files of
// other types, names without a dot, and without recursion the subfolders.
TEST(BatchScan, NamesWhatItPassesOver)
{
    QTemporaryDir dir;
    for (const char* name : {"a.jpg", "b.jxr", "anim.gif", "icon.xpm", "nodot", ".hidden", "c.CUT"})
        touch(dir.filePath(name));
    QDir(dir.path()).mkdir("inner");
    touch(dir.filePath("inner/d.jpg"));
    touch(dir.filePath("inner/e.wbmp"));
    // Paths are made relative to the scanned folder, so a recursive entry reads as "inner/e.wbmp".
    // b.jxr and .hidden are absent from both expectations.
    const auto named = [&dir](bool recursive)
    {
        QStringList relative;
        for (const QString& path : BatchUnreadEntries(dir.path(), recursive))
            relative << QDir(dir.path()).relativeFilePath(path);
        return relative;
    };
    EXPECT_EQ(named(false), QStringList({"anim.gif", "c.CUT", "icon.xpm", "inner", "nodot"}));
    // With recursion the folder "inner" itself is no longer named; its unread file e.wbmp is,
    // while d.jpg is read.
    EXPECT_EQ(named(true), QStringList({"anim.gif", "c.CUT", "icon.xpm", "inner/e.wbmp", "nodot"}));
    // An empty folder path yields an empty list even with recursion.
    EXPECT_TRUE(BatchUnreadEntries(QString(), true).isEmpty());
}

TEST(BatchScan, FindsNothingWhereThereIsNothingAndDoesNotFollowLinkLoops)
{
    QTemporaryDir dir;
    touch(dir.filePath("only.jpg"));
    // One jpg and a raw scan: nothing matches.
    EXPECT_TRUE(BatchScanFolder(dir.path(), false, eBatchRaw, QString()).isEmpty());
    EXPECT_TRUE(BatchScanFolder(QString(), false, eBatchAllImages, QString()).isEmpty());
    EXPECT_TRUE(BatchScanFolder(dir.filePath("missing"), true, eBatchAllImages, QString()).isEmpty());

    QDir(dir.path()).mkdir("loop");
    // loop/back points at the scanned folder itself; following it during a recursive scan would
    // find the same files again.
    ASSERT_TRUE(QFile::link(dir.path(), dir.filePath("loop/back")));
    touch(dir.filePath("loop/in.jpg"));
    // Each file appears exactly once, so the link is not followed into the folder a second time.
    EXPECT_EQ(names(BatchScanFolder(dir.path(), true, eBatchJpeg, QString())),
              QStringList({"only.jpg", "in.jpg"}));
}

TEST(BatchSeries, TitlesAndResultNames)
{
    const std::pair<const char*, const char*> titles[] = {{"IMG_0001.JPG", "IMG_0001_JPG"},
                                                          {"a.b.tif", "a.b_tif"},
                                                          {"nodot", "nodot_nodot"},
                                                          {"Ölfeld.jpg", "Ölfeld_jpg"}};
    // The last dot becomes an underscore ("a.b.tif" gives "a.b_tif"); a name without a dot is
    // repeated after an underscore; non-ASCII letters are kept.
    for (const auto& [file, title] : titles)
        EXPECT_EQ(BatchSeriesTitle(QString::fromUtf8(file)), QString::fromUtf8(title));

    QTemporaryDir dir;
    // A free name is used as it is; once it exists, a numbered suffix _0, then _1, is added before
    // the extension.
    EXPECT_EQ(BatchOutputPath(dir.path(), "a_jpg", ".tif", false), dir.filePath("a_jpg.tif"));
    touch(dir.filePath("a_jpg.tif"));
    EXPECT_EQ(BatchOutputPath(dir.path(), "a_jpg", ".tif", false), dir.filePath("a_jpg_0.tif"));
    touch(dir.filePath("a_jpg_0.tif"));
    EXPECT_EQ(BatchOutputPath(dir.path(), "a_jpg", ".tif", false), dir.filePath("a_jpg_1.tif"));
    // The fusion replaces its result.
    EXPECT_EQ(BatchOutputPath(dir.path(), "a_jpg", ".tif", true), dir.filePath("a_jpg.tif"));
}

TEST(BatchFormats, EachModeKeepsItsOwnValidChoice)
{
    // Gives this test an empty home of its own, so the first two loads find no stored index and
    // return each mode's default.
    const CPrivateUserFolder user;
    EXPECT_EQ(QString(BatchFormat(false, LoadBatchFormatIndex(false)).extension), ".jpg");
    EXPECT_EQ(QString(BatchFormat(true, LoadBatchFormatIndex(true)).extension), ".hdr");
    ASSERT_TRUE(StoreBatchFormatIndex(false, 2));
    ASSERT_TRUE(StoreBatchFormatIndex(true, 3));
    // A negative index is refused and leaves the stored fusion choice at 3.
    EXPECT_FALSE(StoreBatchFormatIndex(true, -1));
    EXPECT_EQ(LoadBatchFormatIndex(false), 2);
    EXPECT_EQ(LoadBatchFormatIndex(true), 3);
    // ".pfm" is at 3 in the fusion list; ".jpg" is absent from that list and gives -1.
    EXPECT_EQ(BatchFormatIndexOf(true, ".pfm"), 3);
    EXPECT_EQ(BatchFormatIndexOf(true, ".jpg"), -1);

    // A stored index the list does not hold, or no number at all, gives the default.
    for (const char* value : {"9", "-1", "four"})
    {
        {
            // The QSettings lives only in this block, so its destructor writes the value to the
            // file before the next load reads it.
            QSettings settings(user.ini(), QSettings::IniFormat);
            settings.setValue("saveformat_fusion", QString::fromLatin1(value));
        }
        EXPECT_EQ(LoadBatchFormatIndex(true), 0) << value;
        // The bad fusion value leaves the other mode's stored 2 untouched, so the two modes are
        // kept under separate keys.
        EXPECT_EQ(LoadBatchFormatIndex(false), 2) << value;
    }
}

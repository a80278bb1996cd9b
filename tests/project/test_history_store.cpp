// The history store on disk: numbering, the entry keys and their readers, validity,
// duplicates, the limits, clearing and the thumbnail.

#include "project/HistoryStore.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
struct SHistoryFolder
{
    QTemporaryDir dir;
    // The folder ends with a slash, and later lines join file names straight onto folder(), so the
    // slash matters.
    CHistoryStore store{dir.path() + "/History/"};

    // An existing file in the test folder.
    QString file(const QString& name) const
    {
        // One byte is written so the path exists for the validity checks, which look for recorded
        // files on disk.
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("x");
        return path;
    }
    // Writes an image-set entry stamped now and returns its number; no other field is filled.
    int images(const QStringList& paths) const
    {
        CHistoryStore::SEntry e;
        e.hasSeries = true;
        e.imagePaths = paths;
        return store.writeEntry(e, QDateTime::currentDateTime());
    }
    // Project entries may carry image paths too, so a project can be compared with an image set
    // naming the same files.
    int project(const QString& path, const QStringList& paths = {}) const
    {
        CHistoryStore::SEntry e;
        e.project = true;
        e.projectPath = path;
        e.hasSeries = true;
        e.imagePaths = paths;
        return store.writeEntry(e, QDateTime::currentDateTime());
    }
};
} // namespace

TEST(HistoryStore, FirstEntryCreatesTheFolderAndRecordsTheSeries)
{
    SHistoryFolder h;
    // An empty folder reads as index 0, so the first entry is numbered 1.
    EXPECT_EQ(h.store.readHistoryIndex(), 0);
    CHistoryStore::SEntry e;
    e.hasSeries = e.hasMaster = true;
    e.imagePaths = {h.file("a.jpg"), h.file("b.jpg")};
    e.camera = "Camera X";
    e.width = 4000;
    e.height = 3000;
    const QDateTime now(QDate(2026, 3, 4), QTime(10, 20, 30));
    EXPECT_EQ(h.store.writeEntry(e, now), 1);
    EXPECT_EQ(h.store.readHistoryIndex(), 1);
    const QString path = h.store.entryPath(1);
    // Entry names carry nine zero-padded digits.
    EXPECT_TRUE(path.endsWith("History/hist_000000001.ini"));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(CHistoryStore::isHistoryFileValid(path));
    EXPECT_FALSE(h.store.isHistoryEntryProject(1));
    EXPECT_EQ(CHistoryStore::historyEntryImagePaths(path), e.imagePaths);
    EXPECT_EQ(CHistoryStore::historyEntryImageCount(path), 2);
    // The day number is the Julian day of the stamp passed to writeEntry, not of the current date.
    EXPECT_EQ(CHistoryStore::historyEntryDayNumber(path), QDate(2026, 3, 4).toJulianDay());
    EXPECT_EQ(CHistoryStore::historyEntryCameraData(path), "Camera X");
    EXPECT_EQ(CHistoryStore::historyEntryWidth(path), 4000);
    EXPECT_EQ(CHistoryStore::historyEntryHeight(path), 3000);
    // Only the separator between the date and time parts is checked.
    EXPECT_TRUE(CHistoryStore::historyEntryDateTime(path).contains(", "));
    // writeEntry stamps the family value that isHistoryFileValid requires, as the validity cases
    // show.
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("ProductFamily").toInt(), 5);
    // The thumbnail path derived from an entry's path matches the one derived from its number.
    EXPECT_EQ(CHistoryStore::thumbnailPathOf(path), h.store.thumbnailPath(1));
}

TEST(HistoryStore, ReadersOfAnEmptyEntryGiveTheirDefaults)
{
    SHistoryFolder h;
    const QString path = h.dir.filePath("hist_000000007.ini");
    // Writing one key makes a file without any key the readers look for, so each returns its
    // default.
    QSettings(path, QSettings::IniFormat).setValue("IsProject", false);
    // A missing Images key reads as one image even though no path is named.
    EXPECT_EQ(CHistoryStore::historyEntryImageCount(path), 1);
    EXPECT_TRUE(CHistoryStore::historyEntryImagePaths(path).isEmpty());
    EXPECT_EQ(CHistoryStore::historyEntryDayNumber(path), 134217727);
    EXPECT_EQ(CHistoryStore::historyEntryWidth(path), -1);
    EXPECT_EQ(CHistoryStore::historyEntryHeight(path), -1);
    EXPECT_TRUE(CHistoryStore::historyEntryCameraData(path).isEmpty());
    // With neither date nor time both parts are empty and only the separator remains.
    EXPECT_EQ(CHistoryStore::historyEntryDateTime(path), ", ");
}

TEST(HistoryStore, ValidityFollowsTheRecordedFiles)
{
    SHistoryFolder h;
    const QString a = h.file("a.jpg"), b = h.file("b.jpg"), proj = h.file("p.nivorelProject");
    struct SCase
    {
        const char* what;
        std::function<void(QSettings&)> fill;
        bool valid;
    };
    // Image entries need every recorded image on disk, a count key and the expected family;
    // project entries need only the project file, whatever their images.
    const std::vector<SCase> cases = {
        {"images present", [&](QSettings& s) { s.setValue("IsProject", false); s.setValue("ProductFamily", 5);
             s.setValue("Images", 2); s.setValue("ImagePath_00000", a); s.setValue("ImagePath_00001", b); }, true},
        {"first image gone", [&](QSettings& s) { s.setValue("IsProject", false); s.setValue("ProductFamily", 5);
             s.setValue("Images", 2); s.setValue("ImagePath_00000", a + "x"); s.setValue("ImagePath_00001", b); }, false},
        {"no image keys at all", [&](QSettings& s) { s.setValue("IsProject", false); s.setValue("ProductFamily", 5);
             s.setValue("Images", 0); }, true},
        {"no image count", [&](QSettings& s) { s.setValue("IsProject", false); s.setValue("ProductFamily", 5); }, false},
        {"other family", [&](QSettings& s) { s.setValue("IsProject", false); s.setValue("ProductFamily", 4);
             s.setValue("Images", 0); }, false},
        {"no family", [&](QSettings& s) { s.setValue("IsProject", false); s.setValue("Images", 0); }, false},
        {"project present, images gone", [&](QSettings& s) { s.setValue("IsProject", true); s.setValue("ProductFamily", 5);
             s.setValue("ProjectPath", proj); s.setValue("Images", 1); s.setValue("ImagePath_00000", a + "gone"); }, true},
        {"project gone", [&](QSettings& s) { s.setValue("IsProject", true); s.setValue("ProductFamily", 5);
             s.setValue("ProjectPath", proj + "gone"); }, false},
    };
    int n = 0;
    for (const SCase& c : cases)
    {
        const QString path = h.dir.filePath(QString("case%1.ini").arg(n++));
        {
            // The settings object has its own scope so its destructor writes the file before the
            // check reads it.
            QSettings s(path, QSettings::IniFormat);
            c.fill(s);
        }
        EXPECT_EQ(CHistoryStore::isHistoryFileValid(path), c.valid) << c.what;
    }
}

TEST(HistoryStore, TheSameFilesTwiceLeaveOneEntryAtTheNewerNumber)
{
    SHistoryFolder h;
    const QStringList files = {h.file("a.jpg"), h.file("b.jpg"), h.file("c.jpg")};
    const QString project = h.file("work.nivorelProject");
    // Entries made: 1 holds all three files, 2 a project with them, 3 only the first, and 4 all
    // three again.
    h.images(files);
    QFile thumb(h.store.thumbnailPath(1));
    ASSERT_TRUE(thumb.open(QIODevice::WriteOnly));
    thumb.close();
    h.project(project, files);
    h.images({files[0]}); // another set: stays
    const int again = h.images(files);
    // Only entry 1 holds the same image set as 4; 2 is a project and 3 a different set, so both
    // stay.
    h.store.removeDuplicateHistoryEntries(again);
    EXPECT_FALSE(QFile::exists(h.store.entryPath(1)));
    EXPECT_TRUE(QFile::exists(h.store.thumbnailPath(1))) << "the thumbnail of a duplicate stays";
    EXPECT_TRUE(QFile::exists(h.store.entryPath(2))) << "a project is not an image set";
    EXPECT_TRUE(QFile::exists(h.store.entryPath(3)));
    EXPECT_TRUE(QFile::exists(h.store.entryPath(again)));

    // The same project saved again replaces its entry; saved to a new path it adds one.
    const int saved = h.project(project, files);
    h.store.removeDuplicateHistoryEntries(saved);
    EXPECT_FALSE(QFile::exists(h.store.entryPath(2)));
    const int elsewhere = h.project(h.file("other.nivorelProject"), files);
    h.store.removeDuplicateHistoryEntries(elsewhere);
    EXPECT_TRUE(QFile::exists(h.store.entryPath(saved)));

    QStringList projects, images;
    h.store.CreateHistoryLists(&projects, &images, true, true, false);
    // Lists come back in ascending entry order, oldest first.
    EXPECT_EQ(projects, (QStringList{h.store.entryPath(saved), h.store.entryPath(elsewhere)}));
    EXPECT_EQ(images, (QStringList{h.store.entryPath(3), h.store.entryPath(again)}));
    QStringList onlyImages;
    // A null project list is allowed and leaves the image list unchanged.
    h.store.CreateHistoryLists(nullptr, &onlyImages, true, true, false);
    EXPECT_EQ(onlyImages, images);
}

TEST(HistoryStore, TheOldestEntriesBeyondTheLimitsGo)
{
    SHistoryFolder h;
    const QString project = h.file("p.nivorelProject");
    const QString image = h.file("i.jpg");
    // Entries 1 to 101 are projects, one more than the project limit, and 102 to 351 are image
    // sets.
    for (int i = 0; i < CHistoryStore::kMaxProjectEntries + 1; ++i)
        h.project(project);
    for (int i = 0; i < CHistoryStore::kMaxImageEntries; ++i)
        h.images({image});
    QFile thumb(h.store.thumbnailPath(1));
    ASSERT_TRUE(thumb.open(QIODevice::WriteOnly));
    thumb.close();
    // Cleanup deletes the oldest project, entry 1, together with its thumbnail, and keeps entry 2,
    // so only the surplus goes.
    h.store.CleanupHistoryEntries();
    EXPECT_FALSE(QFile::exists(h.store.entryPath(1)));
    EXPECT_FALSE(QFile::exists(h.store.thumbnailPath(1)));
    EXPECT_TRUE(QFile::exists(h.store.entryPath(2)));
    QStringList projects, images;
    h.store.CreateHistoryLists(&projects, &images, true, true, false);
    EXPECT_EQ(projects.size(), 100);
    EXPECT_EQ(images.size(), 250) << "250 image sets are allowed";

    // Entry 352 makes 251 image sets, so the next cleanup drops the oldest of them, 102.
    h.images({image});
    h.store.CleanupHistoryEntries();
    images.clear();
    h.store.CreateHistoryLists(nullptr, &images, false, true, false);
    EXPECT_EQ(images.size(), 250);
    EXPECT_FALSE(QFile::exists(h.store.entryPath(102))) << "the oldest image set went";
}

TEST(HistoryStore, ClearingEmptiesTheFolderAndRestartsTheNumbers)
{
    SHistoryFolder h;
    h.images({h.file("a.jpg")});
    h.images({h.file("b.jpg")});
    // Clearing keeps the folder but deletes every file in it, index included, which is why
    // numbering starts again at 1.
    h.store.clearHistory();
    EXPECT_TRUE(QDir(h.store.folder()).exists());
    EXPECT_TRUE(QDir(h.store.folder()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(h.images({h.file("c.jpg")}), 1);
}

TEST(HistoryStore, ThumbnailKeepsTheAspectAtAboutFiftyThousandPixels)
{
    int w = 0, hgt = 0;
    // The expected sizes fit each side being the square root of fifty thousand times its aspect,
    // rounded down: sqrt(50000*2000/1500) ≈ 258.2 gives 258 and sqrt(50000*1500/2000) ≈ 193.6
    // gives 193, 49794 pixels; for 1000 by 4000, sqrt(12500) ≈ 111.8 and sqrt(200000) ≈ 447.2.
    CHistoryStore::thumbnailSize(2000, 1500, w, hgt);
    EXPECT_EQ(w, 258);
    EXPECT_EQ(hgt, 193);
    CHistoryStore::thumbnailSize(1000, 4000, w, hgt);
    EXPECT_EQ(w, 111);
    EXPECT_EQ(hgt, 447);

    SHistoryFolder h;
    const int n = h.images({h.file("a.jpg")});
    // Interleaved RGB with three 16-bit samples per pixel: red at 0xC000, green and blue at
    // 0x2000.
    std::vector<std::uint16_t> picture(std::size_t(400) * 300 * 3);
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = std::uint16_t(i % 3 == 0 ? 0xC000 : 0x2000);
    // 400 by 300 has the same aspect as 2000 by 1500, so the thumbnail is again 258 by 193.
    ASSERT_TRUE(h.store.writeThumbnail(n, picture.data(), 400, 300));
    const QImage thumb(h.store.thumbnailPath(n));
    ASSERT_FALSE(thumb.isNull());
    EXPECT_EQ(thumb.size(), QSize(258, 193));
    // 0xC000 shows up as 0xC0, its high byte; the tolerance of 1 allows rounding in the scaling.
    EXPECT_NEAR(qRed(thumb.pixel(100, 100)), 0xC0, 1);
    EXPECT_NEAR(qGreen(thumb.pixel(100, 100)), 0x20, 1);
    // A null picture makes the call fail.
    EXPECT_FALSE(h.store.writeThumbnail(n, nullptr, 400, 300));
}

// "index.ini" lies in the user's folder: whatever it holds, the next entry is numbered one
// after both a sound index and the highest entry present, with a name of nine digits.
TEST(HistoryStore, ADamagedIndexGivesWayToTheEntriesPresent)
{
    struct SCase
    {
        const char* index; // nullptr: no index file
        std::vector<int> present;
        int read;
        int next;
    };
    // Index texts such as 7, " 12 " with its spaces and 999999998 read back; negatives, words,
    // empty text and anything of ten or more digits read 0. The next entry is one past the larger
    // of that value and the highest entry present, so "5" with entries 1 and 9 gives 10.
    const SCase cases[] = {
        {nullptr, {}, 0, 1},
        {"7", {}, 7, 8},
        {"50000000", {}, 50000000, 50000001},
        {"2147483647", {}, 0, 1},
        {"2147483648", {}, 0, 1},
        {"99999999999", {2, 5}, 0, 6},
        {"-1", {}, 0, 1},
        {"-2147483648", {4}, 0, 5},
        {"Zwei", {}, 0, 1},
        {"", {3}, 0, 4},
        {" 12 ", {}, 12, 13},
        {"5", {1, 9}, 5, 10},
        {"999999998", {}, 999999998, 999999999},
        // The last number of nine digits: written over rather than a name of ten digits.
        {"999999999", {}, 999999999, 999999999},
        {"1000000000", {}, 0, 1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.index != nullptr ? c.index : "(none)");
        SHistoryFolder h;
        // The folder is made up front because the index file is written into it by hand.
        QDir().mkpath(h.store.folder());
        if (c.index != nullptr)
        {
            QFile index(h.store.folder() + "index.ini");
            ASSERT_TRUE(index.open(QIODevice::WriteOnly));
            // The file is written raw, not through QSettings, so the index text reaches the reader
            // exactly as given.
            index.write(QByteArray("[General]\nIndex=") + c.index + "\n");
        }
        for (const int n : c.present)
            QSettings(h.store.entryPath(n), QSettings::IniFormat).setValue("IsProject", false);
        EXPECT_EQ(h.store.readHistoryIndex(), c.read);
        EXPECT_EQ(h.images({h.file("a.jpg")}), c.next);
        EXPECT_EQ(h.store.readHistoryIndex(), c.next);
        const QStringList names = QDir(h.store.folder()).entryList({"hist_*"}, QDir::Files);
        for (const QString& name : names)
            EXPECT_EQ(name.size(), 18) << name.toStdString();
        EXPECT_TRUE(names.contains(QString::asprintf("hist_%09d.ini", c.next)));
    }
}

// The walks over the history go over the entry files present only, however high the index,
// and an entry's image count never exceeds the keys it holds.
TEST(HistoryStore, WalksGoOverTheEntriesPresentAndCountsStayWithinTheFile)
{
    SHistoryFolder h;
    const QString a = h.file("a.jpg"), b = h.file("b.jpg");
    h.images({a});
    h.images({b});
    // An index far above the entries present checks that the walks below list files rather than
    // count through every number.
    h.store.writeHistoryIndex(50000000);
    const int third = h.images({a, b});
    // The raised index is larger than any entry present, so the next number is one past it.
    EXPECT_EQ(third, 50000001);
    // Names that are not the program's entries are left out of every walk.
    for (const char* name : {"hist_1.ini", "hist_0000000001.ini", "hist_00000000x.ini", "hist_000000000.ini"})
        QSettings(h.store.folder() + name, QSettings::IniFormat).setValue("IsProject", false);
    // Names with fewer or more than nine digits, a non-digit or the number zero are skipped,
    // leaving 1, 2 and third in ascending order.
    EXPECT_EQ(h.store.entryNumbers(), (QList<int>{1, 2, third}));

    // An entry that claims far more images than it names.
    const QString forged = h.store.entryPath(7);
    {
        QSettings s(forged, QSettings::IniFormat);
        s.setValue("IsProject", false);
        s.setValue("ProductFamily", CHistoryStore::kProductFamily);
        // The count is the largest int, but the file holds only four keys, so readers cap it
        // there: four paths, only the first named in the file, and the entry is invalid because
        // the other images cannot be found.
        s.setValue("Images", 2147483647);
        s.setValue("ImagePath_00000", a);
    }
    EXPECT_EQ(CHistoryStore::historyEntryImagePaths(forged).size(), 4) << "no more than the keys of the file";
    EXPECT_EQ(CHistoryStore::historyEntryImageCount(forged), 4);
    EXPECT_FALSE(CHistoryStore::isHistoryFileValid(forged));
    {
        QSettings s(forged, QSettings::IniFormat);
        // A negative count reads as zero images and no paths.
        s.setValue("Images", -5);
    }
    EXPECT_TRUE(CHistoryStore::historyEntryImagePaths(forged).isEmpty());
    EXPECT_EQ(CHistoryStore::historyEntryImageCount(forged), 0);

    QStringList projects, images;
    h.store.CreateHistoryLists(&projects, &images, true, true, false);
    // The forged entry is listed as an image set in number order, between 2 and third.
    EXPECT_EQ(images,
              (QStringList{h.store.entryPath(1), h.store.entryPath(2), forged, h.store.entryPath(third)}));

    // The same set once more replaces its entry, wherever it lies.
    const int again = h.images({a});
    // Numbering continues from the highest number, so again is third plus one.
    EXPECT_EQ(again, third + 1);
    // Entry 1 holds {a} alone and goes; the forged entry, now without paths, does not match.
    h.store.removeDuplicateHistoryEntries(again);
    EXPECT_FALSE(QFile::exists(h.store.entryPath(1)));
    EXPECT_TRUE(QFile::exists(h.store.entryPath(2)));
    // Cleanup leaves the forged entry in place, and with fewer entries than either limit nothing
    // else goes.
    h.store.CleanupHistoryEntries();
    EXPECT_EQ(h.store.entryNumbers(), (QList<int>{2, 7, third, again}));
}

// The undo timeline dock driven through its own buttons, with a host that keeps the undo
// level and folders as the main window does.

#include "../MessageBoxTesting.h"
#include "display/HDRTimelineDockWidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QInputDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The free space that fakeDiskSpace reports; the tests change it between calls, and a negative
// value stands for a drive that cannot be asked.
double s_freeGB = 100.0;

void fakeDiskSpace(const char*, double* total, double* free)
{
    *total = 1000.0;
    *free = s_freeGB;
}

// A host that keeps its undo level and change count in plain fields and finds the levels from temp
// folders on disk.
class CHost : public ITimelineHost
{
public:
    QString folder;
    int level = -1;
    int changes = 0;
    int saved = 0;
    std::vector<int> loaded;
    bool ask = true;
    QString userFolder() const override { return folder; }
    int changeCount() const override { return changes; }
    void saveUndoPoint() override { ++saved; }
    void loadUndoPoint(int l) override { loaded.push_back(l); }
    int undoLevel() const override { return level; }
    // Any negative level is kept as -1.
    void setUndoLevel(int l) override { level = l < 0 ? -1 : l; }
    bool removeUndoFolder(const QString& path) override { return QDir(path).removeRecursively(); }
    // The highest index in the unbroken row of temp folders from temp0: temp0 and temp1 give 1,
    // and no temp0 gives -1, since a gap or a plain file ends the count.
    int undoLevelsPresent() const override
    {
        int n = -1;
        while (QFileInfo(folder + QStringLiteral("temp%1").arg(n + 1)).isDir())
            ++n;
        return n;
    }
    void syncTimelineAction() override {}
    bool safetyQuestions() const override { return ask; }
    QRect hostGeometry() const override { return QRect(0, 0, 800, 600); }
    QSize undoPreviewSize() const override { return QSize(160, 120); }
};

// A dock with levels 0..count-1, each folder holding a marker with its first level.
struct SFixture
{
    QTemporaryDir dir;
    CHost host;
    HDRTimelineDockWidget dock{"Timeline Window", nullptr};
    // One grey 160 x 120 RGB16 thumbnail is shared by every entry that is added.
    std::vector<std::uint16_t> thumbnail = std::vector<std::uint16_t>(160 * 120 * 3, 0x8000);

    explicit SFixture(int count)
    {
        // The fake disk query is installed before the host is set, so no real drive is asked.
        HDRTimelineDockWidget::setDiskSpaceFunction(&fakeDiskSpace);
        s_freeGB = 100.0;
        host.folder = dir.path() + "/";
        dock.setHost(&host);
        for (int i = 0; i < count; ++i)
        {
            const QString folder = host.folder + QStringLiteral("temp%1").arg(i);
            QDir().mkpath(folder);
            QFile marker(folder + "/marker");
            EXPECT_TRUE(marker.open(QIODevice::WriteOnly));
            // The first byte is the level the folder was made for, which marker() reads back after
            // renumbering; the 1000 extra bytes give each level about 1 kB of data.
            marker.write(QByteArray::number(i) + QByteArray(1000, 'x'));
            marker.close();
            // An empty undo.png is enough for the tooltips, which only name its path.
            QFile(folder + "/undo.png").open(QIODevice::WriteOnly);
            // The host's level follows each new entry, as it would after an undo point is saved.
            host.level = i;
            dock.addEntry(thumbnail.data(), 160, 120, i, QStringLiteral("Punkt %1").arg(i), true);
        }
    }
    // The real disk query is put back, since the function is static and shared by every dock.
    ~SFixture() { HDRTimelineDockWidget::setDiskSpaceFunction(nullptr); }
    QByteArray marker(int level) const
    {
        QFile file(host.folder + QStringLiteral("temp%1/marker").arg(level));
        return file.open(QIODevice::ReadOnly) ? file.read(1) : QByteArray();
    }
};
} // namespace

TEST(TimelineDock, HeaderTitlesAndHighlights)
{
    SFixture f(0);
    EXPECT_EQ(f.dock.windowTitle(), "Timeline Window");
    EXPECT_EQ(f.dock.entryCount(), 0);
    // With no levels there is no undo data, and the size is negative.
    EXPECT_LT(f.dock.undoDataSize(), 0.0);

    QDir().mkpath(f.host.folder + "temp0");
    // A 25-character note is the longest title kept whole; the 26-character one below is cut to 22
    // characters plus "...".
    f.dock.addEntry(f.thumbnail.data(), 160, 120, 0, QString(25, 'a'), true);
    EXPECT_TRUE(f.dock.windowTitle().startsWith("Timeline Window - 1 Undo-Eintrag")) << f.dock.windowTitle().toStdString();
    EXPECT_TRUE(f.dock.windowTitle().endsWith("(100.00 GB verfügbar)"));
    QDir().mkpath(f.host.folder + "temp1");
    f.dock.addEntry(f.thumbnail.data(), 160, 120, 1, QString(26, 'b'), true);
    EXPECT_TRUE(f.dock.windowTitle().startsWith("Timeline Window - 2 Undo-Einträge"));
    EXPECT_EQ(f.dock.groupBoxes()[0]->title(), QString(25, 'a'));
    EXPECT_EQ(f.dock.groupBoxes()[1]->title(), QString(22, 'b') + "...");
    // Only the newest entry is highlighted; a load highlights the loaded one alone.
    EXPECT_FALSE(f.dock.labels()[0]->isHighlighted());
    EXPECT_TRUE(f.dock.labels()[1]->isHighlighted());
    f.dock.loadButtons()[0]->click();
    EXPECT_EQ(f.host.loaded, std::vector<int>{0});
    EXPECT_TRUE(f.dock.labels()[0]->isHighlighted());
    EXPECT_FALSE(f.dock.labels()[1]->isHighlighted());
    // The reset inside the load kept the entries; the next clear empties the strip.
    f.dock.clear();
    EXPECT_EQ(f.dock.entryCount(), 2);
    f.dock.clear();
    EXPECT_EQ(f.dock.entryCount(), 0);
    EXPECT_EQ(f.dock.windowTitle(), "Timeline Window");
}

TEST(TimelineDock, LoadSavesTheWorkFirstOnlyAfterMoreThanThreeChanges)
{
    // Each pass uses a fresh fixture, so the save counts of the two passes stay apart.
    for (const int changes : {3, 4})
    {
        SFixture f(2);
        f.host.changes = changes;
        f.dock.loadButtons()[1]->click();
        EXPECT_EQ(f.host.saved, changes > 3 ? 1 : 0) << changes;
        EXPECT_EQ(f.host.loaded, std::vector<int>{1});
    }
}

TEST(TimelineDock, DeletingALevelRenumbersFoldersEntriesAndToolTips)
{
    SFixture f(4);
    f.host.ask = true;
    QString text;
    // The helper records the question's text and answers the box with "Nein".
    AnswerNextMessageBox(text, [](HDRMessageBox* box) { box->noButton()->click(); });
    f.dock.deleteButtons()[1]->click();
    EXPECT_EQ(text, "Soll dieser Undo-Punkt wirklich gelöscht werden?");
    EXPECT_EQ(f.dock.entryCount(), 4); // "Nein" keeps it

    AnswerNextMessageBox(text, [](HDRMessageBox* box) { box->yesButton()->click(); });
    // Deleting level 1 of 0 to 3 renames temp2 and temp3 down by one, so the markers read 0, 2, 3
    // and the highest level becomes 2.
    f.dock.deleteButtons()[1]->click();
    ASSERT_EQ(f.dock.entryCount(), 3);
    EXPECT_EQ(f.host.level, 2);
    EXPECT_EQ(f.dock.highestLevel(), 2);
    EXPECT_EQ(f.marker(0), "0");
    EXPECT_EQ(f.marker(1), "2");
    EXPECT_EQ(f.marker(2), "3");
    EXPECT_FALSE(QFileInfo::exists(f.host.folder + "temp3"));
    EXPECT_EQ(f.dock.texts(), (QVector<QString>{"Punkt 0", "Punkt 2", "Punkt 3"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(f.dock.toolTips()[i].contains(QStringLiteral("/temp%1/undo.png").arg(i)))
            << f.dock.toolTips()[i].toStdString();
}

TEST(TimelineDock, AFailedRenameRebuildsTheEntriesFromTheFolders)
{
    SFixture f(4);
    // With safety questions off the delete runs without a message box.
    f.host.ask = false;
    // temp2 cannot become temp1: a file of that name is in the way once temp1 is gone.
    QDir(f.host.folder + "temp1").removeRecursively();
    QFile(f.host.folder + "temp1").open(QIODevice::WriteOnly);
    f.dock.deleteButtons()[1]->click();
    // Only temp0 is a folder in an unbroken row now: one entry, level 0.
    EXPECT_EQ(f.host.level, 0);
    EXPECT_EQ(f.dock.entryCount(), 1);
    EXPECT_EQ(f.dock.highestLevel(), 0);
}

TEST(TimelineDock, NotesAreStoredAndShownEscaped)
{
    SFixture f(1);
    // The zero-delay timer fires inside the modal dialog's own event loop, which the click opens
    // and which blocks until the dialog is accepted.
    QTimer::singleShot(0,
                       []
                       {
                           auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                           ASSERT_NE(dialog, nullptr);
                           EXPECT_EQ(dialog->textValue(), "Punkt 0");
                           dialog->setTextValue("<b>Himmel</b> & 'Wolken'");
                           dialog->accept();
                       });
    f.dock.noteButtons()[0]->click();
    EXPECT_EQ(f.dock.texts()[0], "<b>Himmel</b> & 'Wolken'");
    // The note is kept in the level's datetime.ini under the key "datetime".
    const QSettings dateTime(f.host.folder + "temp0/datetime.ini", QSettings::IniFormat);
    EXPECT_EQ(dateTime.value("datetime").toString(), "<b>Himmel</b> & 'Wolken'");
    // The tooltip is HTML, so the note's markup characters appear there escaped while the stored
    // text stays raw.
    EXPECT_TRUE(f.dock.toolTips()[0].startsWith("<H3>&lt;b&gt;Himmel&lt;/b&gt; &amp; 'Wolken'<br/></H3>"))
        << f.dock.toolTips()[0].toStdString();
}

TEST(TimelineDock, LevelsToRemoveAndCleanupKeepTheNewest)
{
    SFixture f(7); // h = 6, about 1 kB per level
    // With seven levels and ample space, a limit of 5 leaves 2 levels to remove.
    EXPECT_EQ(f.dock.undoLevelsToRemove(5, 1.0), 2);
    // A very large limit with 100 GB free needs nothing removed, which is -1.
    EXPECT_EQ(f.dock.undoLevelsToRemove(134217727, 1.0), -1);
    // Too little space: the missing space over the mean size of a level, at most all of them.
    s_freeGB = 0.5;
    EXPECT_EQ(f.dock.undoLevelsToRemove(134217727, 1.0), 7);
    s_freeGB = -1.0; // the drive cannot be asked
    EXPECT_EQ(f.dock.undoLevelsToRemove(5, 1.0), -1);

    s_freeGB = 100.0;
    // Removing the two oldest renumbers the rest from 0, so old temp2 becomes temp0.
    f.dock.cleanupUndoData(5, 1.0, 2);
    EXPECT_EQ(f.dock.entryCount(), 5);
    EXPECT_EQ(f.marker(0), "2");
    s_freeGB = 0.5;
    // Asking for all seven to go still leaves the newest, old level 6, as level 0.
    f.dock.cleanupUndoData(134217727, 1.0, 7);
    EXPECT_EQ(f.dock.entryCount(), 1);
    EXPECT_EQ(f.marker(0), "6");
    EXPECT_EQ(f.host.level, 0);

    SFixture one(1);
    s_freeGB = 0.5;
    // A single level is never proposed for removal, even when space is short.
    EXPECT_EQ(one.dock.undoLevelsToRemove(1, 1.0), -1);
}

TEST(TimelineDock, ShortThumbnailsAreFilledWithTheBackground)
{
    QTemporaryDir dir;
    std::vector<std::uint16_t> thumbnail(160 * 120 * 3, 0x1234);
    const QString path = dir.filePath("undo.dat");
    // A missing file reads as a failure, and the buffer is filled with the background, each 8-bit
    // channel moved into the high byte: 0xFF, 0x80, 0x00 become 0xFF00, 0x8000, 0x0000.
    EXPECT_FALSE(HDRTimelineDockWidget::readThumbnail(path, thumbnail.data(), 0xFF8000));
    EXPECT_EQ(thumbnail[0], 0xFF00);
    EXPECT_EQ(thumbnail[1], 0x8000);
    EXPECT_EQ(thumbnail.back(), 0x0000);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 12 bytes are six samples of 0x1111; every sample from index 6 on gets the background
    // instead.
    file.write(QByteArray(12, char(0x11)));
    file.close();
    EXPECT_FALSE(HDRTimelineDockWidget::readThumbnail(path, thumbnail.data(), 0xFF8000));
    EXPECT_EQ(thumbnail[0], 0x1111);
    EXPECT_EQ(thumbnail[6], 0xFF00); // past the short file: background, not stale pixels
}

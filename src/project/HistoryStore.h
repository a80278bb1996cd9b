#pragma once
// The history of the user's work: every set of loaded images and every saved project is an
// entry of the folder "History/" in the user folder, found again and reopened through the
// history viewer. An entry is a small INI file ("hist_%09d.ini": kind, project path, image
// paths, date, camera, size) beside its thumbnail ("image_%09d.png"); "index.ini" holds the
// number of the last entry written. Nothing is kept in memory: every reader opens the entry
// file again. File system errors are not reported: a file that cannot be written simply lacks
// its keys later, one that cannot be deleted stays.
// The folder lies in the user's folder and may be damaged or edited by hand: the walks go over
// the entry files present, never over a range of numbers that "index.ini" names, and counts
// read from an entry never exceed what the entry holds.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class CHistoryStore
{
public:
    static constexpr int kProductFamily = 5;
    static constexpr int kMaxProjectEntries = 100;
    static constexpr int kMaxImageEntries = 250;
    // "NumberOfDay" of an entry without it: passes every day range.
    static constexpr int kNoDay = 134217727;
    // Entry numbers have nine digits; numbering that reaches the end goes on from the
    // highest entry present and writes over the last number at worst.
    static constexpr int kMaxEntryNumber = 999999999;

    // folder: the history folder, ending with "/".
    explicit CHistoryStore(QString folder);
    const QString& folder() const { return m_strFolder; }

    // The stored index, or 0 when it is missing, not a whole number or outside 0 to
    // kMaxEntryNumber.
    int readHistoryIndex() const;
    void writeHistoryIndex(int value) const;
    QString entryPath(int number) const;
    QString thumbnailPath(int number) const;
    // The numbers of the entry files present ("hist_" and nine digits), ascending.
    QList<int> entryNumbers() const;
    // The thumbnail beside an entry file: "hist_N.ini" -> "image_N.png".
    static QString thumbnailPathOf(const QString& entryPath);

    bool isHistoryEntryProject(int number) const;
    bool isHistoryEntryValid(int number) const;
    // Present kind and product family 5; a project entry's project file exists; every image
    // path of an image entry is recorded and exists.
    static bool isHistoryFileValid(const QString& path);

    // Readers of one entry file; absent keys give the defaults named.
    static QString historyEntryDateTime(const QString& path);   // "Date, Time"
    static int historyEntryImageCount(const QString& path);     // 1; never beyond its image keys
    static int historyEntryDayNumber(const QString& path);      // kNoDay
    static QString historyEntryCameraData(const QString& path); // empty
    static int historyEntryWidth(const QString& path);          // -1
    static int historyEntryHeight(const QString& path);         // -1
    static QString historyEntryProjectPath(const QString& path);
    static QStringList historyEntryImagePaths(const QString& path);

    // What one entry records.
    struct SEntry
    {
        bool project = false;
        QString projectPath;
        bool hasSeries = false; // the image keys are written
        QStringList imagePaths;
        bool hasMaster = false; // camera and size are written
        QString camera;
        int width = 0;
        int height = 0;
    };
    // Writes the next entry (the index first) with the date and time of now; returns its
    // number, one above both the index and the highest entry present. Creates the folder when
    // it is missing.
    int writeEntry(const SEntry& entry, const QDateTime& now) const;
    // Writes the entry's thumbnail from an engine RGB48 picture: about 50,000 pixels at the
    // picture's aspect ratio, 8-bit PNG. False when nothing was written.
    bool writeThumbnail(int number, const std::uint16_t* image, int width, int height) const;
    // The thumbnail size of a width x height picture.
    static void thumbnailSize(int width, int height, int& thumbWidth, int& thumbHeight);

    // Deletes the entry file of every other entry equal to entry n (kind, image count, project
    // path and image paths); their thumbnails stay.
    void removeDuplicateHistoryEntries(int number) const;
    // Deletes the oldest valid entries (file and thumbnail) beyond 100 projects and 250 image
    // sets, printing what it removes.
    void CleanupHistoryEntries() const;
    // Appends the valid entries of each kind wanted to the lists given (oldest first), with a
    // progress display when asked.
    void CreateHistoryLists(QStringList* projects, QStringList* images, bool withProjects, bool withImages,
                            bool showProgress) const;
    // Deletes every file of the folder, "index.ini" included: numbering starts again at 1.
    void clearHistory() const;

private:
    // The validity test, handing out the entry's kind when it is valid (one read of the file).
    static bool isHistoryFileValid(const QString& path, bool* project);

    QString m_strFolder;
};

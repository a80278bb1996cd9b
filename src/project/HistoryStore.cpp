/*
 * Keeps the history as one INI file per entry, all opened by path through QSettings each time they
 * are read. entryNumbers scans the folder's file names. writeEntry uses it to pick the next
 * number, and removeDuplicateHistoryEntries and CreateHistoryLists use it to walk the entries.
 * writeThumbnail and removeDuplicateHistoryEntries take the number writeEntry returned.
 * CleanupHistoryEntries depends on CreateHistoryLists handing back valid entries in ascending
 * number order, so the oldest sit at the front of each list and are the ones pruned.
 */
#include "project/HistoryStore.h"

#include "project/ImageWriter.h"
#include "project/OpenSaveHost.h"

#include "engine/MP_Progress.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// The progress stage that CreateHistoryLists registers and advances.
constexpr int kListStage = 27;

QString imageKey(int k)
{
    // Five digits, zero-padded: k = 3 gives "ImagePath_00003".
    return QString::asprintf("ImagePath_%05d", k);
}

void printLine(const QString& text)
{
    // Converted to the local 8-bit encoding for the console.
    std::printf("%s\n", text.toLocal8Bit().constData());
}

void printRule()
{
    printLine(QString(63, QLatin1Char('-')));
}

// The image count of an entry: its "Images" value, but never more than the keys the file
// holds (each image has a key of its own), so a damaged count cannot drive a long loop.
int storedImageCount(const QSettings& entry, int absent)
{
    // The caller chooses what a missing key means: 0 for the validity test and the path list, 1
    // for historyEntryImageCount.
    if (!entry.contains("Images")) return absent;
    const qsizetype keys = entry.allKeys().size();
    // Example: "Images=1000" in a file holding 12 keys gives 12; a negative count gives 0.
    return int(std::clamp<qsizetype>(entry.value("Images").toInt(), 0, keys));
}

// The number of an entry file's name, or 0 when the name is not one of an entry.
int entryNumberOf(const QString& name)
{
    // An all-zero number also yields 0, so entryNumbers drops it just like a name that does not
    // match.
    static const QRegularExpression form(QStringLiteral("^hist_([0-9]{9})\\.ini$"));
    const QRegularExpressionMatch match = form.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}
} // namespace

CHistoryStore::CHistoryStore(QString folder) : m_strFolder(std::move(folder))
{
}

int CHistoryStore::readHistoryIndex() const
{
    const QSettings s(m_strFolder + "index.ini", QSettings::IniFormat);
    bool ok = false;
    // Read as 64-bit text first, so a value beyond int range fails the range test instead of
    // wrapping; "12abc" or "1e3" fail to parse and give 0.
    const qint64 index = s.value("Index").toString().trimmed().toLongLong(&ok);
    return ok && index >= 0 && index <= kMaxEntryNumber ? int(index) : 0;
}

void CHistoryStore::writeHistoryIndex(int value) const
{
    QSettings(m_strFolder + "index.ini", QSettings::IniFormat).setValue("Index", value);
}

QString CHistoryStore::entryPath(int number) const
{
    return m_strFolder + QString::asprintf("hist_%09d.ini", number);
}

QString CHistoryStore::thumbnailPath(int number) const
{
    return m_strFolder + QString::asprintf("image_%09d.png", number);
}

QList<int> CHistoryStore::entryNumbers() const
{
    QList<int> numbers;
    const QDir dir(m_strFolder);
    // The wildcard also lets through names such as "hist_12.ini"; entryNumberOf keeps only the
    // nine-digit form.
    for (const QString& name : dir.entryList({QStringLiteral("hist_*.ini")}, QDir::Files, QDir::Name))
        if (const int number = entryNumberOf(name); number > 0) numbers.append(number);
    // Nine digits each: the order of the names is the order of the numbers.
    return numbers;
}

QString CHistoryStore::thumbnailPathOf(const QString& entryPath)
{
    const QFileInfo info(entryPath);
    QString name = info.fileName();
    // Example: ".../hist_000000042.ini" becomes ".../image_000000042.png"; the other parts of the
    // name are left as they are.
    if (name.startsWith(QLatin1String("hist_"))) name.replace(0, 5, QStringLiteral("image_"));
    if (name.endsWith(QLatin1String(".ini"))) name.replace(name.size() - 4, 4, QStringLiteral(".png"));
    return info.path() + "/" + name;
}

bool CHistoryStore::isHistoryEntryProject(int number) const
{
    return QSettings(entryPath(number), QSettings::IniFormat).value("IsProject", false).toBool();
}

bool CHistoryStore::isHistoryEntryValid(int number) const
{
    return isHistoryFileValid(entryPath(number));
}

bool CHistoryStore::isHistoryFileValid(const QString& path)
{
    return isHistoryFileValid(path, nullptr);
}

bool CHistoryStore::isHistoryFileValid(const QString& path, bool* project)
{
    const QSettings s(path, QSettings::IniFormat);
    // Kind and family come first; a file of another family is refused before any path is tested.
    if (!s.contains("IsProject") || !s.contains("ProductFamily")) return false;
    if (s.value("ProductFamily").toInt() != kProductFamily) return false;
    // The kind is handed out before the path checks, so it is set even when the entry then proves
    // invalid; CreateHistoryLists reads it only after a true result.
    if (project != nullptr) *project = s.value("IsProject").toBool();
    if (s.value("IsProject").toBool())
        return s.contains("ProjectPath") && QFileInfo::exists(s.value("ProjectPath").toString());
    if (!s.contains("Images")) return false;
    const int images = storedImageCount(s, 0);
    // Only the clamped count is walked, so a damaged "Images" value cannot make this loop longer
    // than the file's keys.
    for (int k = 0; k < images; ++k)
        if (!s.contains(imageKey(k)) || !QFileInfo::exists(s.value(imageKey(k)).toString())) return false;
    return true;
}

QString CHistoryStore::historyEntryDateTime(const QString& path)
{
    const QSettings s(path, QSettings::IniFormat);
    return s.value("Date").toString() + ", " + s.value("Time").toString();
}

int CHistoryStore::historyEntryImageCount(const QString& path)
{
    // Default 1: an entry without "Images" counts as one picture.
    return storedImageCount(QSettings(path, QSettings::IniFormat), 1);
}

int CHistoryStore::historyEntryDayNumber(const QString& path)
{
    return QSettings(path, QSettings::IniFormat).value("NumberOfDay", kNoDay).toInt();
}

QString CHistoryStore::historyEntryCameraData(const QString& path)
{
    return QSettings(path, QSettings::IniFormat).value("CameraData").toString();
}

int CHistoryStore::historyEntryWidth(const QString& path)
{
    return QSettings(path, QSettings::IniFormat).value("Width", -1).toInt();
}

int CHistoryStore::historyEntryHeight(const QString& path)
{
    return QSettings(path, QSettings::IniFormat).value("Height", -1).toInt();
}

QString CHistoryStore::historyEntryProjectPath(const QString& path)
{
    return QSettings(path, QSettings::IniFormat).value("ProjectPath").toString();
}

QStringList CHistoryStore::historyEntryImagePaths(const QString& path)
{
    const QSettings s(path, QSettings::IniFormat);
    QStringList paths;
    const int images = storedImageCount(s, 0);
    for (int k = 0; k < images; ++k)
        paths << s.value(imageKey(k)).toString();
    return paths;
}

int CHistoryStore::writeEntry(const SEntry& entry, const QDateTime& now) const
{
    QDir().mkpath(m_strFolder);
    int last = readHistoryIndex();
    // Example: index 7 and highest file hist_000000012.ini give 13; an index raised by hand to 20
    // with files up to 12 gives 21.
    if (const QList<int> present = entryNumbers(); !present.isEmpty()) last = std::max(last, present.last());
    // At the top, the entry number stays at kMaxEntryNumber, and its file is written again.
    const int number = std::min(last + 1, kMaxEntryNumber);
    writeHistoryIndex(number);
    QSettings s(entryPath(number), QSettings::IniFormat);
    s.setValue("IsProject", entry.project);
    if (entry.project) s.setValue("ProjectPath", entry.projectPath);
    const QLocale system = QLocale::system();
    s.setValue("Date", system.toString(now.date(), QLocale::LongFormat));
    s.setValue("Time", system.toString(now.time(), QLocale::LongFormat));
    // The Julian day gives a plain day number that day ranges can compare; an entry without it
    // reads as kNoDay.
    s.setValue("NumberOfDay", static_cast<int>(now.date().toJulianDay()));
    s.setValue("ProductFamily", kProductFamily);
    if (entry.hasSeries)
    {
        for (int k = 0; k < entry.imagePaths.size(); ++k)
            s.setValue(imageKey(k), entry.imagePaths[k]);
        // The count is written after the keys it counts.
        s.setValue("Images", static_cast<int>(entry.imagePaths.size()));
        if (entry.hasMaster)
        {
            s.setValue("CameraData", entry.camera);
            s.setValue("Width", entry.width);
            s.setValue("Height", entry.height);
        }
    }
    // Flushed before the number is returned, so readers that open the entry next find its keys.
    s.sync();
    return number;
}

void CHistoryStore::thumbnailSize(int width, int height, int& thumbWidth, int& thumbHeight)
{
    // Scales both sides by the same factor, so the area comes to about 50,000 pixels. Example:
    // 4000 x 3000 gives s = sqrt(240) ≈ 15.49, so 258 x 193 = 49,794 pixels. A 100 x 100 picture
    // gives s ≈ 0.447, so it grows to 223 x 223.
    const float s = std::sqrt(static_cast<float>(width) * static_cast<float>(height) / 50000.0f);
    thumbWidth = static_cast<int>(static_cast<float>(width) / s);
    thumbHeight = static_cast<int>(static_cast<float>(height) / s);
}

bool CHistoryStore::writeThumbnail(int number, const std::uint16_t* image, int width, int height) const
{
    if (image == nullptr || width <= 0 || height <= 0) return false;
    int tw = 0, th = 0;
    thumbnailSize(width, height, tw, th);
    // Very narrow pictures truncate one side to 0: 1 x 100000 gives s ≈ 1.414, so tw = 0 and
    // nothing is written.
    if (tw <= 0 || th <= 0) return false;
    // Three 16-bit channels per pixel; the size is formed in 64 bits.
    MP_WorkBuffer<std::uint16_t> thumbnail(std::int64_t(tw) * th * 3);
    if (!thumbnail) return false;
    // The whole source, from 0,0 across the full width and height, is resampled into the tw x th
    // buffer.
    if (MP_MT_ResampleRGB16Rect(float(tw), float(th), float(tw), float(width), float(height), 0.0f, 0.0f,
                                float(width), float(height), image, thumbnail.get()) != MP_SUCCESS)
        return false;
    // ".pn8" asks the writer for its 8-bit PNG, stored under ".png".
    const QString path = m_strFolder + QString::asprintf("image_%09d.pn8", number);
    return SaveImageToFile(path, thumbnail.get(), 100, false, nullptr, tw, th, QString(), nullptr);
}

void CHistoryStore::removeDuplicateHistoryEntries(int number) const
{
    const QSettings entry(entryPath(number), QSettings::IniFormat);
    // The reference count is clamped the same way as each compared entry's count, so both sides
    // use the same rule.
    const int images = storedImageCount(entry, 0);
    for (const int i : entryNumbers())
    {
        if (i == number) continue;
        const QString path = entryPath(i);
        bool equal = false;
        {
            const QSettings other(path, QSettings::IniFormat);
            // Comparing an absent "ProjectPath" against an absent one counts as equal, as it does
            // for two image entries.
            equal = other.value("IsProject", false).toBool() == entry.value("IsProject", false).toBool() &&
                    storedImageCount(other, 0) == images &&
                    other.value("ProjectPath").toString() == entry.value("ProjectPath").toString();
            for (int k = 0; equal && k < images; ++k)
                equal = other.value(imageKey(k)).toString() == entry.value(imageKey(k)).toString();
        }
        if (equal) QFile::remove(path);
    }
}

void CHistoryStore::CleanupHistoryEntries() const
{
    const bool timing = MP_UI_GetTimingOutput() != 0;
    if (timing)
    {
        printRule();
        printLine(QStringLiteral("CleanupHistoryEntries"));
    }
    QStringList projects, images;
    CreateHistoryLists(&projects, &images, true, true, false);
    // These counts are printed whether timing output is on or not; only the rules depend on it.
    printLine(QString("Project entries found: %1 - %2 allowed").arg(projects.size()).arg(kMaxProjectEntries));
    printLine(QString("Image entries found: %1 - %2 allowed").arg(images.size()).arg(kMaxImageEntries));
    const auto prune = [](const QStringList& list, int allowed)
    {
        // Example: 103 valid projects with 100 allowed remove indexes 0 to 2, the three oldest; a
        // list at or below its limit removes nothing.
        for (int i = 0; i < list.size() - allowed; ++i)
        {
            // The thumbnail path is derived from the entry path before the entry file is deleted.
            const QString thumbnail = thumbnailPathOf(list[i]);
            printLine("Remove: " + list[i]);
            printLine("Remove: " + thumbnail);
            QFile::remove(list[i]);
            QFile::remove(thumbnail);
        }
    };
    prune(projects, kMaxProjectEntries);
    prune(images, kMaxImageEntries);
    if (timing) printRule();
    std::fflush(stdout);
}

void CHistoryStore::CreateHistoryLists(QStringList* projects, QStringList* images, bool withProjects,
                                       bool withImages, bool showProgress) const
{
    const double start = MP_TimerStart();
    const QList<int> numbers = entryNumbers();
    const qsizetype count = numbers.size();
    std::unique_ptr<CProgressScope> progress;
    if (showProgress)
    {
        progress = OpenSaveHost().openProgress(1, 125);
        progressRegisterStage(kListStage, 0);
        progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Verlauf aktualisieren"));
    }
    for (qsizetype i = 0; i < count; ++i)
    {
        const QString path = entryPath(numbers[i]);
        bool project = false;
        // One read of each file gives both its validity and its kind; invalid entries go in
        // neither list.
        if (isHistoryFileValid(path, &project))
        {
            if (project)
            {
                if (withProjects && projects != nullptr) projects->append(path);
            }
            else if (withImages && images != nullptr)
                images->append(path);
        }
        // The display is updated every 64 entries and at the last one: 130 entries update at 64,
        // 128 and 130.
        if (showProgress && (i + 1 == count || (i + 1) % 64 == 0))
            progressSetValue(kListStage, float(i + 1) / float(count));
    }
    // This reaches 1.0 even when there were no entries and the loop never updated the display.
    if (showProgress) progressSetValue(kListStage, 1.0f);
    // The progress display is closed here, before the timing line is printed.
    progress.reset();
    if (MP_UI_GetTimingOutput() != 0)
    {
        std::printf("CreateHistoryLists: %.2f ms\n", MP_TimerElapsedMs(start));
        std::fflush(stdout);
    }
}

void CHistoryStore::clearHistory() const
{
    const QDir dir(m_strFolder);
    for (const QString& name : dir.entryList({QStringLiteral("*.*")}, QDir::Files, QDir::Name))
        QFile::remove(dir.filePath(name));
}

/*
 * Keeps the user's 64 texture set files and the database that bundles them. Writes go through
 * writeWhole. readTextureDatabase first validates the header with readDatabaseHeader. It then
 * converts every present set into a QTemporaryDir with stageDatabaseSets, and only after that does
 * commitStagedSets rename the staged files over the set files, after which the slots are reloaded.
 * CSetProgress wraps both database operations, so a progress display lasts from its construction
 * to its destruction. Slot numbers (800..863) and set indexes (0..63) differ by
 * TEXTURE_SET_FIRST_SLOT: deleteTextureSet and textureSetFileExists take slots, while the writers
 * and textureSetPath take indexes.
 */
#include "postprocessing/textures/TextureSets.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Progress.h"
#include "engine/MP_State.h"
#include "engine/SafeFile.h"
#include "gui/HDRProgressThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <new>

namespace
{
// Stage numbers handed to the progress calls, one for writing a database and one for reading it.
constexpr int kWriteStage = 29;
constexpr int kReadStage = 30;

// True only for the 64 slots starting at TEXTURE_SET_FIRST_SLOT, that is 800..863.
bool isSetSlot(int slot)
{
    return slot >= TEXTURE_SET_FIRST_SLOT && slot < TEXTURE_SET_FIRST_SLOT + TEXTURE_SET_COUNT;
}

// Zero-padded to three digits, so index 7 gives "sp_007.dat". The same name is used in the staging
// folder and in the textures folder.
QString setFileName(int index)
{
    return QString::asprintf("sp_%03d.dat", index);
}

// userFolder must already end in "/", since the subfolder is appended without a separator.
QString texturesFolder(const QString& userFolder)
{
    return userFolder + QStringLiteral("textures/");
}

// Reads exactly `bytes` bytes; false when the device gives fewer.
bool readExactly(QIODevice& device, char* data, qint64 bytes)
{
    // Loops because read may return fewer bytes than asked. A return of 0 (end of file) or -1
    // (error) ends with false and leaves data partly filled.
    qint64 got = 0;
    while (got < bytes)
    {
        const qint64 n = device.read(data + got, bytes - got);
        if (n <= 0) return false;
        got += n;
    }
    return true;
}

// Writes the bytes to path through a temporary file and one rename.
int writeWhole(const QString& path, const QByteArray& bytes)
{
    // Any SafeFile failure, whatever its reason, becomes TEXTURE_WRITEFAILED; the reason only
    // reaches stdout.
    const SafeFile::SOutcome outcome = SafeFile::write(path, bytes);
    if (outcome.ok()) return MP_SUCCESS;
    std::printf("Texture file %s not written: %s\n", QFile::encodeName(path).constData(),
                outcome.reason.toUtf8().constData());
    return TEXTURE_WRITEFAILED;
}

// One progress display of one stage while it lives.
class CSetProgress
{
public:
    // Registers the stage, titles the window and starts at 0. Because the destructor sends 1,
    // every return path of the enclosing function leaves the display at full.
    CSetProgress(int stage, const char* title) : m_stage(stage), m_thread(1, 0)
    {
        progressRegisterStage(stage, 0);
        progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", title));
        progressSendValue(stage, 0.0f);
    }
    ~CSetProgress() { progressSendValue(m_stage, 1.0f); }
    CSetProgress(const CSetProgress&) = delete;
    CSetProgress& operator=(const CSetProgress&) = delete;
    void send(float value) const { progressSendValue(m_stage, value); }

private:
    int m_stage;
    HDRProgressThread m_thread;
};

// The database's sets, checked whole: the count and the exact size of the file.
struct SDatabaseHeader
{
    // One byte per set the database lists, nonzero for a set stored in the body. present counts
    // the nonzero bytes, which fixes the body length.
    QByteArray presence;
    int present = 0;
};

// Reads the count and the presence bytes, then compares the whole file size with what they imply,
// so a truncated or padded database fails here before anything is staged. Example: N = 64 with 2
// sets present needs exactly 4 + 64 + 2 × 3145728 = 6291524 bytes. A negative count or one above
// 64 is refused as well.
int readDatabaseHeader(QFile& file, SDatabaseHeader& header)
{
    char count[4];
    if (!readExactly(file, count, 4)) return TEXTURE_BADFILE;
    const qint32 n = qFromLittleEndian<qint32>(count);
    if (n < 0 || n > TEXTURE_SET_COUNT) return TEXTURE_BADFILE;
    header.presence.resize(n);
    if (!readExactly(file, header.presence.data(), n)) return TEXTURE_BADFILE;
    for (const char byte : header.presence)
        header.present += byte != 0 ? 1 : 0;
    if (file.size() != 4 + n + header.present * TEXTURE_DB_SET_BYTES) return TEXTURE_BADFILE;
    return MP_SUCCESS;
}

// Writes the database's present sets into the staging folder, 16 bits a sample.
int stageDatabaseSets(QFile& file, const SDatabaseHeader& header, const QString& staging,
                      const CSetProgress& progress)
{
    // Both buffers are allocated once and reused for every set: packed holds one set as stored (3
    // bytes a pixel), samples the 16-bit file (6 bytes a pixel).
    QByteArray packed(TEXTURE_DB_SET_BYTES, Qt::Uninitialized);
    QByteArray samples(TEXTURE_SET_FILE_BYTES, Qt::Uninitialized);
    const qsizetype n = header.presence.size();
    for (qsizetype i = 0; i < n; ++i)
    {
        // Absent sets read nothing, because the body holds only present sets in ascending order;
        // the progress still advances for them.
        if (header.presence[i] != 0)
        {
            if (!readExactly(file, packed.data(), packed.size())) return TEXTURE_BADFILE;
            auto* out = reinterpret_cast<quint16*>(samples.data());
            const auto* in = reinterpret_cast<const quint8*>(packed.constData());
            for (qint64 s = 0; s < TEXTURE_DB_SET_BYTES; ++s)
                out[s] = qToLittleEndian<quint16>(quint16(in[s] * 257u));
            // The staged file keeps its set's name so commitStagedSets can find it by index; the
            // QFile closes when it leaves scope.
            QFile staged(staging + setFileName(int(i)));
            if (!staged.open(QIODevice::WriteOnly) || staged.write(samples) != samples.size() || !staged.flush())
                return TEXTURE_WRITEFAILED;
        }
        // The fraction is over the database's count N, not over 64; with N = 4 the steps are 0.25,
        // 0.5, 0.75 and 1.
        progress.send(float(i + 1) / float(n));
    }
    return MP_SUCCESS;
}

// Moves the staged sets over the set files and removes the sets the database lacks.
int commitStagedSets(const QString& userFolder, const SDatabaseHeader& header, const QString& staging)
{
    int result = MP_SUCCESS;
    for (int i = 0; i < TEXTURE_SET_COUNT; ++i)
    {
        // Indexes at or past the database's count are treated as absent, so a database with N = 10
        // removes set files 10..63.
        const bool present = i < header.presence.size() && header.presence[i] != 0;
        const QString target = textureSetPath(userFolder, i);
        if (!present)
        {
            // A failed removal is recorded but the loop goes on, so the remaining sets are still
            // committed.
            if (QFileInfo::exists(target) && !QFile::remove(target)) result = TEXTURE_WRITEFAILED;
            continue;
        }
        // rename() replaces the old set in one step.
        if (std::rename(QFile::encodeName(staging + setFileName(i)).constData(),
                        QFile::encodeName(target).constData()) != 0)
            result = TEXTURE_WRITEFAILED;
    }
    return result;
}
} // namespace

QString textureResultText(int result)
{
    // Success and a cancel give an empty string so callers can show nothing. Every code not
    // listed, MP_ZEROPOINTER among them, falls to the default message.
    switch (result)
    {
    case MP_SUCCESS:
    case TEXTURE_CANCELLED: return {};
    case MP_OUTOFMEMORY: return QCoreApplication::translate("CTextureSets", "Nicht genug Arbeitsspeicher");
    case MP_NOPATH: return QCoreApplication::translate("CTextureSets", "Keine Datei gewählt.");
    case TEXTURE_BADSLOT: return QCoreApplication::translate("CTextureSets", "Ungültiger Texturplatz.");
    case TEXTURE_BADFILE:
        return QCoreApplication::translate("CTextureSets",
                                           "Die Texturdatenbank ist beschädigt oder unvollständig.");
    case TEXTURE_WRITEFAILED:
        return QCoreApplication::translate("CTextureSets", "Die Texturdatei konnte nicht geschrieben werden.");
    default: return QCoreApplication::translate("CTextureSets", "Das Bild konnte nicht gelesen werden.");
    }
}

QString textureSetPath(const QString& userFolder, int index)
{
    return texturesFolder(userFolder) + setFileName(index);
}

bool textureSetFileExists(const QString& userFolder, int slot)
{
    // Converts the slot to a set index. isFile is false both for a missing file and for a folder
    // of that name.
    return isSetSlot(slot) && QFileInfo(textureSetPath(userFolder, slot - TEXTURE_SET_FIRST_SLOT)).isFile();
}

int deleteTextureSet(const QString& userFolder, int slot)
{
    if (!isSetSlot(slot)) return TEXTURE_BADSLOT;
    // A linked texture folder is not the user's own: nothing is deleted through it. A linked
    // set file loses only the link.
    QString folder = texturesFolder(userFolder);
    // Drops the trailing "/" that texturesFolder adds, so QFileInfo looks at the folder entry
    // itself.
    folder.chop(1);
    if (QFileInfo(folder).isSymLink()) return TEXTURE_WRITEFAILED;
    const QString path = textureSetPath(userFolder, slot - TEXTURE_SET_FIRST_SLOT);
    const QFileInfo file(path);
    // A missing file counts as success. A dangling link, for which exists is false but isSymLink
    // is true, is still removed.
    if ((!file.exists() && !file.isSymLink()) || QFile::remove(path)) return MP_SUCCESS;
    return TEXTURE_WRITEFAILED;
}

int deleteAllTextureSets(const QString& userFolder)
{
    int result = MP_SUCCESS;
    // Every slot is attempted even after a failure. result keeps the first nonzero code because it
    // is only overwritten while still MP_SUCCESS.
    for (int slot = TEXTURE_SET_FIRST_SLOT; slot < TEXTURE_SET_FIRST_SLOT + TEXTURE_SET_COUNT; ++slot)
    {
        const int deleted = deleteTextureSet(userFolder, slot);
        if (result == MP_SUCCESS) result = deleted;
    }
    return result;
}

void loadTextureSets(const STextureFolders& folders)
{
    for (int i = 0; i < TEXTURE_SET_COUNT; ++i)
    {
        // Slot 800 + i takes the file named for set i, and every slot is tagged before its load,
        // whether or not a file exists.
        MP_UI_SetTextureTag(TEXTURE_SET_FIRST_SLOT + i, 1);
        loadTextureFile(folders, setFileName(i), TEXTURE_SET_FIRST_SLOT + i, TEXTURE_SET_SIZE, TEXTURE_SET_SIZE, 6,
                        1, true, true);
    }
}

void reloadTextureSets(const STextureFolders& folders)
{
    // All 64 slots are freed first; loadTextureSets then refills them from the current files.
    for (int i = 0; i < TEXTURE_SET_COUNT; ++i)
        MP_UI_FreeTexture(TEXTURE_SET_FIRST_SLOT + i);
    loadTextureSets(folders);
}

int writeTextureSet(const QString& userFolder, int index, const std::uint16_t* pixels)
{
    // index is a set index 0..63, not a slot number.
    if (index < 0 || index >= TEXTURE_SET_COUNT) return TEXTURE_BADSLOT;
    if (pixels == nullptr) return MP_ZEROPOINTER;
    QByteArray bytes(TEXTURE_SET_FILE_BYTES, Qt::Uninitialized);
    auto* out = reinterpret_cast<quint16*>(bytes.data());
    // Copies 3145728 samples (three per pixel) and stores them little-endian, whatever the host
    // byte order.
    for (qint64 s = 0; s < TEXTURE_SET_FILE_BYTES / 2; ++s)
        out[s] = qToLittleEndian<quint16>(pixels[s]);
    // Creates the textures folder, with any missing parents, before the write.
    QDir().mkpath(texturesFolder(userFolder));
    return writeWhole(textureSetPath(userFolder, index), bytes);
}

QString withTextureDatabaseSuffix(const QString& path)
{
    // "scene.TDB" is kept as it is; "scene" becomes "scene.tdb".
    return path.endsWith(QStringLiteral(".tdb"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".tdb");
}

int writeTextureDatabase(const QString& userFolder, const QString& path)
{
    if (path.isEmpty()) return MP_NOPATH;
    const CSetProgress progress(kWriteStage, QT_TRANSLATE_NOOP("ProgressWindowTitle", "Texturdatenbank speichern"));
    // Presence comes from the set files themselves, whether their slots are loaded or not.
    bool present[TEXTURE_SET_COUNT] = {};
    int count = 0;
    for (int i = 0; i < TEXTURE_SET_COUNT; ++i)
    {
        present[i] = QFileInfo(textureSetPath(userFolder, i)).isFile();
        count += present[i] ? 1 : 0;
    }
    QByteArray database;
    QByteArray samples;
    try
    {
        // The whole database is built in memory: with all 64 sets present that is 4 + 64 + 64 ×
        // 3145728 = 201326660 bytes. A bad_alloc from either resize is therefore caught and
        // returned as MP_OUTOFMEMORY.
        database.resize(4 + TEXTURE_SET_COUNT + count * TEXTURE_DB_SET_BYTES);
        samples.resize(TEXTURE_SET_FILE_BYTES);
    }
    catch (const std::bad_alloc&)
    {
        return MP_OUTOFMEMORY;
    }
    // The count written is always 64, with a presence byte for every slot, so readDatabaseHeader
    // will find N = 64.
    qToLittleEndian<qint32>(TEXTURE_SET_COUNT, database.data());
    // body advances only for present sets, which keeps them packed in ascending order, as
    // stageDatabaseSets reads them.
    auto* body = reinterpret_cast<quint8*>(database.data()) + 4 + TEXTURE_SET_COUNT;
    for (int i = 0; i < TEXTURE_SET_COUNT; ++i)
    {
        database[4 + i] = present[i] ? 1 : 0;
        if (present[i])
        {
            // A short set file gives black for what it lacks.
            samples.fill(0);
            QFile file(textureSetPath(userFolder, i));
            // A set file that cannot be opened ends the whole write with TEXTURE_BADFILE, and
            // nothing is written to path.
            if (!file.open(QIODevice::ReadOnly)) return TEXTURE_BADFILE;
            file.read(samples.data(), samples.size());
            const auto* in = reinterpret_cast<const quint8*>(samples.constData());
            for (qint64 s = 0; s < TEXTURE_DB_SET_BYTES; ++s)
                *body++ = in[2 * s + 1]; // the high byte of the little-endian sample
        }
        // Advances once per slot, present or not, reaching 1 at the 64th.
        progress.send(float(i + 1) / float(TEXTURE_SET_COUNT));
    }
    // Only the finished buffer reaches the target path, in a single writeWhole call.
    return writeWhole(path, database);
}

int readTextureDatabase(const QString& userFolder, const STextureFolders& folders, const QString& path)
{
    if (path.isEmpty()) return MP_NOPATH;
    int result = MP_SUCCESS;
    // committed becomes true once staging succeeded and the renames are attempted. It stays true
    // when a rename then fails, so the slots are reloaded whenever set files may have changed.
    bool committed = false;
    {
        // The inner block ends the progress display and destroys the file and the staging folder
        // before the slots are reloaded.
        const CSetProgress progress(kReadStage,
                                    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Texturdatenbank einladen"));
        QFile file(path);
        SDatabaseHeader header;
        // A file that cannot be opened is reported the same way as a damaged database.
        result = file.open(QIODevice::ReadOnly) ? readDatabaseHeader(file, header) : TEXTURE_BADFILE;
        if (result == MP_SUCCESS)
        {
            QDir().mkpath(texturesFolder(userFolder));
            // The staging folder lies inside the textures folder. QTemporaryDir removes it, with
            // anything left in it, when it goes out of scope, whether or not the commit ran.
            QTemporaryDir staging(texturesFolder(userFolder) + QStringLiteral(".nivorel-tdb-XXXXXX"));
            if (!staging.isValid())
                result = TEXTURE_WRITEFAILED;
            else
            {
                try
                {
                    // The trailing "/" is needed because setFileName yields only the bare file
                    // name.
                    result = stageDatabaseSets(file, header, staging.path() + QLatin1Char('/'), progress);
                }
                catch (const std::bad_alloc&)
                {
                    result = MP_OUTOFMEMORY;
                }
                committed = result == MP_SUCCESS;
                if (committed)
                    result = commitStagedSets(userFolder, header, staging.path() + QLatin1Char('/'));
            }
        }
        // Only failures are printed, with their translated message; success prints nothing.
        if (result != MP_SUCCESS)
            std::printf("Texture database %s not read: %s\n", QFile::encodeName(path).constData(),
                        textureResultText(result).toUtf8().constData());
    }
    // A refused database changed nothing: the slots stay as they are.
    if (committed) reloadTextureSets(folders);
    return result;
}

/*
 * Helpers for undo points that work only from their arguments: level limits and icon names from
 * small tables, thumbnail files written into an undo folder, a time-stamp ini, and bulk removal of
 * undo folders. WriteThumbnails owns its two scratch buffers through CBlock, which gives MP_Alloc
 * memory back with MP_Free on every return path.
 */
#include "project/UndoPoint.h"

#include "project/FolderOperations.h"
#include "project/ImageWriter.h"
#include "project/ProjectFile.h"

#include "engine/MP_Progress.h"
#include "engine/MP_Resample.h"
#include "engine/MP_State.h"
#include "engine/SafeFile.h"

#include <QDate>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QTime>

#include <cmath>
#include <cstdio>
#include <memory>

namespace UndoPoint
{
namespace
{
// Deleter that lets unique_ptr release MP_Alloc blocks with MP_Free.
struct SFree
{
    void operator()(void* block) const { MP_Free(block); }
};
using CBlock = std::unique_ptr<std::uint16_t, SFree>;

CBlock allocate(std::uint64_t samples)
{
    // The byte size is samples times two; the caller checks for a null result.
    return CBlock(static_cast<std::uint16_t*>(MP_Alloc(samples * sizeof(std::uint16_t))));
}
} // namespace

int LevelLimit(int amountIndex)
{
    static constexpr int kLimits[] = {1, 5, 10, 20, 50};
    // Indices 0..4 map into the table; any other index, 5 included, gives the no-limit value.
    return amountIndex >= 0 && amountIndex < 5 ? kLimits[amountIndex] : 134217727;
}

GUI::IconName IconName(int level)
{
    static constexpr GUI::IconName kNames[] = {"UndoLaden01", "UndoLaden02", "UndoLaden03", "UndoLaden04",
                                             "UndoLaden05", "UndoLaden06", "UndoLaden07", "UndoLaden08",
                                             "UndoLaden09", "UndoLaden10"};
    // Negative levels get the plain icon, 0..9 the numbered ones, and 10 and above the "10p" icon.
    if (level < 0) return "UndoLaden";
    return level < 10 ? kNames[level] : "UndoLaden10p";
}

bool WriteThumbnails(const QString& folder, const std::uint16_t* image, int width, int height, int canvasWidth,
                     int canvasHeight, int background, std::vector<std::uint16_t>& thumbnail)
{
    if (image == nullptr || width <= 0 || height <= 0 || canvasWidth <= 0 || canvasHeight <= 0) return false;
    // The largest size of the image's shape that fits the canvas.
    float w = float(width);
    float h = float(height);
    // Shrinks both sides by 0.01 % per step, keeping the aspect ratio, until both fit. An image
    // already inside the canvas keeps its own size, and 4000x3000 into 400x225 stops near 300x225.
    while (w > float(canvasWidth) || h > float(canvasHeight))
    {
        w *= 0.9999f;
        h *= 0.9999f;
    }
    // Rounded, then clamped to 1..canvas, so the fitted rectangle never leaves the canvas.
    const int fitWidth = std::clamp(int(std::floor(w + 0.5f)), 1, canvasWidth);
    const int fitHeight = std::clamp(int(std::floor(h + 0.5f)), 1, canvasHeight);

    const std::uint64_t canvasSamples = std::uint64_t(canvasWidth) * std::uint64_t(canvasHeight) * 3;
    CBlock canvas = allocate(canvasSamples);
    CBlock small = allocate(std::uint64_t(kThumbnailBytes / 2));
    if (!canvas || !small) return false;

    // Each 8-bit channel of 0xRRGGBB moves to the high byte of a 16-bit sample, so 0x80 becomes
    // 0x8000.
    const std::uint16_t rgb[3] = {std::uint16_t(((background >> 16) & 0xFF) << 8),
                                  std::uint16_t(((background >> 8) & 0xFF) << 8),
                                  std::uint16_t((background & 0xFF) << 8)};
    std::uint16_t* c = canvas.get();
    for (std::uint64_t i = 0; i < canvasSamples; i += 3)
    {
        c[i] = rgb[0];
        c[i + 1] = rgb[1];
        c[i + 2] = rgb[2];
    }
    // Centres the fitted image; in the 300x225 example left is 50 and top is 0.
    const int left = (canvasWidth - fitWidth) / 2;
    const int top = (canvasHeight - fitHeight) / 2;
    std::uint16_t* into = c + (std::uint64_t(top) * canvasWidth + left) * 3;
    // Resamples the image straight into the canvas at the offset, using the canvas width as the
    // row stride; a non-zero result returns before any file is written.
    if (MP_MT_ResampleRGB16Rect(float(fitWidth), float(fitHeight), float(canvasWidth), float(width),
                                float(height), 0.0f, 0.0f, float(width), float(height), image, into) != 0)
        return false;
    // The whole canvas, background bars included, is reduced to 160x120 for the timeline
    // thumbnail.
    if (MP_MT_ResampleRGB16Rect(float(kThumbnailWidth), float(kThumbnailHeight), float(kThumbnailWidth),
                                float(canvasWidth), float(canvasHeight), 0.0f, 0.0f, float(canvasWidth),
                                float(canvasHeight), c, small.get()) != 0)
        return false;

    SaveImageToFile(folder + "/undo.pn8", c, 98, false, nullptr, canvasWidth, canvasHeight, QString(), nullptr);
    const QByteArray bytes(reinterpret_cast<const char*>(small.get()), kThumbnailBytes);
    SafeFile::write(folder + "/undo.dat", bytes, SafeFile::eNoDiskSync);
    // The caller's vector gets the same 57600 samples that went into undo.dat.
    thumbnail.assign(small.get(), small.get() + kThumbnailBytes / 2);
    return true;
}

QString DateTimeText()
{
    const QLocale locale;
    // The date uses the current locale's short form; the time is always 24-hour.
    return locale.toString(QDate::currentDate(), QLocale::ShortFormat) + " - " +
           QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

bool WriteDateTime(const QString& folder, const QString& text)
{
    return SafeFile::writeIni(folder + "/datetime.ini",
                              [&text](QSettings& settings) { settings.setValue("datetime", text); },
                              SafeFile::eNoDiskSync)
        .ok();
}

int RemoveAllUndoFolders(const QString& userFolder, int stage)
{
    const QFileInfoList folders =
        QDir(userFolder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    int removed = 0;
    for (int i = 0; i < folders.size(); ++i)
    {
        const QFileInfo& folder = folders[i];
        // Symbolic links are skipped, so only real folders with undo-folder names are passed to
        // removeDir.
        if (ProjectFile::IsUndoFolderName(folder.fileName()) && !folder.isSymLink())
        {
            const QString path = folder.absoluteFilePath();
            if (removeDir(path)) ++removed;
            // Every attempted path is printed, whether or not its removal succeeded.
            std::printf("removeDir: %s\n", path.toLocal8Bit().constData());
        }
        // Progress counts every entry, not only undo folders, so it reaches 1 at the last entry;
        // with no entries the loop never divides.
        progressSetValue(stage, float(i + 1) / float(folders.size()));
    }
    std::fflush(stdout);
    return removed;
}
} // namespace UndoPoint

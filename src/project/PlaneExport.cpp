/*
 * Saves internal planes as image files. Each save asks for a path with a save dialog that starts
 * in the results folder, or else in the last folder used. It then checks the plane and its size
 * and expands the plane into a 16-bit picture with three samples per pixel. That picture goes to
 * SaveImageToFile. The depth map and the mask go through savePlane, which wraps building and
 * writing in a progress window on stage 4. The texture save reads its slot from the engine and
 * shows no progress.
 */
#include "project/PlaneExport.h"

#include "project/FileDialogMemory.h"
#include "project/ImageWriter.h"
#include "project/OpenSaveHost.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Progress.h"
#include "engine/MP_State.h"

#include <QCoreApplication>

#include <memory>

namespace PlaneExport
{
namespace
{
constexpr int kStage = 4;
// The progress window's titles of the two planes.
[[maybe_unused]] constexpr const char* kProgressTitles[] = {
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Tiefenkarte speichern"),
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Maske speichern")};

QString text(const char* source)
{
    return QCoreApplication::translate("PlaneExport", source);
}

// The folder the dialogs start in: the options' results folder, else the last one used.
QString startFolder()
{
    const QString results = OpenSaveHost().resultsPath();
    return results.isEmpty() ? lastDialogPath(QStringLiteral("lastDialogPath")) : results;
}

// The save dialog: the chosen file, empty when cancelled. Without a results folder the
// chosen folder is remembered.
QString askFile(const QString& title, const QString& proposed, const QString& selectedFilter)
{
    QString filter = selectedFilter;
    const QString chosen =
        OpenSaveHost().getSaveFileName(title, startFolder() + "/" + proposed, dialogFilter(), &filter);
    if (!chosen.isEmpty() && OpenSaveHost().resultsPath().isEmpty())
        saveLastDialogPath(chosen, QStringLiteral("lastDialogPath"), true);
    return chosen;
}

QString baseName()
{
    const QString name = OpenSaveHost().resultName(30);
    return name.isEmpty() ? text(QT_TRANSLATE_NOOP("PlaneExport", "MyImage")) : name;
}

struct SPicture
{
    // pixels * 6 bytes holds three 16-bit samples per pixel: 100 by 50 pixels gives 5000 pixels,
    // or 30000 bytes. data is null when MP_Alloc fails, and the callers check for that.
    explicit SPicture(std::uint64_t pixels) : data(static_cast<std::uint16_t*>(MP_Alloc(pixels * 6))) {}
    ~SPicture() { MP_Free(data); }
    SPicture(const SPicture&) = delete;
    SPicture& operator=(const SPicture&) = delete;
    std::uint16_t* data;
};

int write(const QString& path, const std::uint16_t* picture, int width, int height)
{
    // A false return of the writer becomes PLANE_EXPORT_WRITE_FAILED; a true return becomes
    // MP_SUCCESS.
    return SaveImageToFile(path, picture, 100, false, nullptr, width, height, QString(), nullptr)
               ? MP_SUCCESS
               : PLANE_EXPORT_WRITE_FAILED;
}

// The depth map and the mask: a progress window around building and writing the picture;
// fill makes pixel i of the picture from the plane.
template <class Fill>
int savePlane(const char* title, const char* suffix, const char* message, const std::uint16_t* plane, int width,
              int height, Fill fill)
{
    const QString path = askFile(text(title), baseName() + suffix, QStringLiteral("TIFF 16-Bit (*.tiff)"));
    // The dialog comes before the plane checks, so a cancelled dialog gives MP_NOPATH even for a
    // null plane or a zero size.
    if (path.isEmpty()) return MP_NOPATH;
    if (plane == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_NORESOLUTION;
    // The unique_ptr ends the progress scope when savePlane returns, on the out-of-memory path as
    // well as after writing.
    const std::unique_ptr<CProgressScope> progress = OpenSaveHost().openProgress(1, 0);
    progressRegisterStage(kStage, 0);
    progressMessage(kStage, text(message), 0);
    progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", title));
    progressSetValue(kStage, 0.0f);
    // The product is taken in 64 bits: 50000 by 50000 is 2.5e9 pixels, which is past the int
    // range.
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
    SPicture picture(pixels);
    int result = MP_OUTOFMEMORY;
    // Without memory, result stays MP_OUTOFMEMORY and the message is posted at level 2; the
    // progress still reaches 1.0 below.
    if (picture.data == nullptr)
        progressMessage(kStage, text(QT_TRANSLATE_NOOP("PlaneExport", "Nicht genug RAM zum Speichern verfügbar.")), 2);
    else
    {
        for (std::uint64_t i = 0; i < pixels; ++i)
        {
            const std::uint16_t v = fill(i);
            // All three samples of pixel i get the same value, so the picture is grey.
            picture.data[i * 3] = picture.data[i * 3 + 1] = picture.data[i * 3 + 2] = v;
        }
        result = write(path, picture.data, width, height);
    }
    progressSetValue(kStage, 1.0f);
    return result;
}
} // namespace

QString dialogFilter()
{
    return QStringLiteral("TIF 8-Bit (*.tif)") + ";;Jpeg 8-Bit (*.jpg)" + ";;TIFF 16-Bit (*.tiff)" +
           ";;PNG 16-Bit (*.png)";
}

int saveDepthMap(const std::uint16_t* depthRgb, int width, int height)
{
    return savePlane(QT_TRANSLATE_NOOP("PlaneExport", "Tiefenkarte speichern"), "_depthmap",
                     QT_TRANSLATE_NOOP("PlaneExport", "Tiefenkarte wird gespeichert"), depthRgb, width, height,
                     [depthRgb](std::uint64_t i) { return depthRgb[i * 3 + 1]; });
}

int saveMaskImage(const std::uint16_t* mask, int width, int height)
{
    return savePlane(QT_TRANSLATE_NOOP("PlaneExport", "Maske speichern"), "_mask",
                     QT_TRANSLATE_NOOP("PlaneExport", "Maske wird gespeichert"), mask, width, height,
                     [mask](std::uint64_t i) { return mask[i]; });
}

int saveTextureAsImage(QString path, int slot)
{
    // The range is checked before any dialog, so a bad slot never opens one.
    if (slot < PLANE_EXPORT_FIRST_SLOT || slot > PLANE_EXPORT_LAST_SLOT) return PLANE_EXPORT_SLOT_OUTSIDE;
    if (path.isEmpty())
        path = askFile(text(QT_TRANSLATE_NOOP("PlaneExport", "Textur als Bilddatei speichern")),
                       QString::asprintf("Texture_%03d", slot - PLANE_EXPORT_FIRST_SLOT),
                       QStringLiteral("Jpeg 8-Bit (*.jpg)"));
    if (path.isEmpty()) return MP_NOPATH;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(MP_UI_GetTextureData(slot));
    const int width = MP_UI_GetTextureWidth(slot);
    const int height = MP_UI_GetTextureHeight(slot);
    if (width <= 0 || height <= 0) return MP_NORESOLUTION;
    // User textures hold three bytes a pixel; a slot of another layout is not one of them.
    if (bytes == nullptr || MP_UI_GetTextureBytesPerPixel(slot) != 3) return MP_ZEROPOINTER;
    const std::uint64_t samples = std::uint64_t(width) * std::uint64_t(height) * 3;
    // samples / 3 pixels at 6 bytes each is 2 bytes per sample, which is enough for the 16-bit
    // copy below.
    SPicture picture(samples / 3);
    if (picture.data == nullptr) return MP_OUTOFMEMORY;
    for (std::uint64_t i = 0; i < samples; ++i)
        picture.data[i] = std::uint16_t(bytes[i] << 8);
    return write(path, picture.data, width, height);
}
} // namespace PlaneExport

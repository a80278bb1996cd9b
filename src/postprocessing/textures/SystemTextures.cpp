/*
 * Fills the engine's texture slots from a fixed table of system textures and brings images into
 * 16-bit RGB blocks or grey masks. loadSystemTextures walks kTable, skips rows whose group is off,
 * sets the group's request tags when the group changes, and hands each file to
 * loadTextureFileInto. That function skips untagged slots, finds the file, and either starts a
 * packed ".dat" (header checked, stream kept in an SPendingTexture) or allocates the slot and
 * reads raw bytes or an image. The packed textures share one vector; unpackPendingTextures
 * inflates them on the engine's threads, at the end or when a slot comes up twice.
 */
#include "postprocessing/textures/SystemTextures.h"

#include "postprocessing/AddonPackages.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Resample.h"
#include "engine/MP_RunTasks.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_TextureFile.h"
#include "engine/MP_TextureSlotCounts.h"
#include "engine/operators/display/MP_ToolViews.h"
#include "gui/HDRProgressThread.h"
#include "model/BitmapConversion.h"
#include "model/ImageFileAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{
using G = ETextureGroup;

// Per-file sizes for the 2d_puzzle row, whose files run 1..7: entry 0 is the first file. That
// row's own width and height are 0 because sizes replaces them.
constexpr int kPuzzleSizes[7][2] = {{1024, 768}, {768, 1024}, {512, 512}, {1024, 1024},
                                    {1024, 768}, {768, 1024}, {512, 512}};

// clang-format off
constexpr std::array<SSystemTextureRow, 42> kTable = {{
    {G::Structure2d, "2d_structure",   0,  0, 0,   2,  993,  993, 0, true,  false},
    {G::Structure2d, "2d_cubes",       0,  0, 0,   3,  512,  512, 0, false, false},
    {G::Structure2d, "2d_Fabric",      1,  7, 2,   4,  512,  512, 0, true,  true},
    {G::Structure2d, "2d_crack",       1,  7, 2,  11,  512,  512, 0, true,  true},
    {G::Structure2d, "2d_paper",       1,  7, 2,  18,  512,  512, 0, true,  true},
    {G::Structure2d, "2d_metal",       1,  7, 2,  25,  512,  512, 0, true,  true},
    {G::Structure2d, "2d_puzzle",      1,  7, 1,  33,    0,    0, 0, true,  true, kPuzzleSizes},
    {G::Structure2d, "2d_bubble",      1,  6, 1,  40,  128,  128, 0, false, false},
    {G::Structure2d, "2d_linen",       1,  7, 2,  46,  512,  512, 0, true,  true},
    {G::Structure2d, "2d_wave",        1,  4, 2, 400, 1024, 1024, 0, true,  true},
    {G::Structure2d, "2d_pbrush",      1, 32, 2, 440,   64,   64, 0, false, false},
    {G::Structure2d, "2d_chalk",       1,  4, 2, 510,  512,  512, 1, true,  true},
    {G::Structure2d, "2d_theme",       1,  4, 2, 540,  384,  384, 1, true,  false},
    {G::Structure2d, "2d_Aquarell",    1, 16, 2, 770,  128,  128, 0, false, false},
    {G::Structure2d, "2d_harmonic",    1, 30, 2, 950,   50,   50, 1, false, false},
    {G::Cd0,         "cd0_flag",       1, 32, 2, 360, 1024,  768, 1, true,  true},
    {G::Cd0,         "cd0_motiv_",     1, 10, 2, 420, 1024,  768, 1, true,  true},
    {G::Cd2,         "cd2_hwmotiv",    1, 18, 2, 480, 1024, 1024, 1, true,  true},
    {G::Analog,      "an_paper",       1,  7, 2,  18,  512,  512, 0, true,  true},
    {G::Analog,      "an_lierr",       1, 10, 2, 680, 1024, 1024, 1, true,  true},
    {G::Analog,      "an_stone",       1, 28, 2, 200,  512,  512, 0, true,  true},
    {G::Analog,      "an_Staub",       1,  7, 2,  61,  512,  512, 0, false, false},
    {G::Analog,      "an_Bokeh",       1, 32, 2,  68,   64,   64, 0, false, false},
    {G::Analog,      "an_light",       1, 30, 2, 110,  512,  512, 1, true,  false},
    {G::Analog,      "an_tone",        1, 32, 2, 140,  128,  128, 1, false, false},
    {G::Analog,      "an_vignette",    1, 21, 2, 240,  320,  320, 1, true,  true},
    {G::Analog,      "an_double",      1, 12, 2, 280,  768,  768, 2, true,  true},
    {G::Analog,      "an_frame",       1, 30, 2, 300, 1024, 1024, 1, true,  true},
    {G::Analog,      "an_obscura",     1,  6, 2, 340, 1024, 1024, 3, false, true},
    {G::Nature,      "nat_snow",       0,  0, 0,  32,  576,  640, 1, false, false},
    {G::Nature,      "nat_moon",       0,  0, 0,   1, 1000, 1000, 0, true,  true},
    {G::Nature,      "nat_fog",        1,  8, 2, 520,  512,  512, 1, true,  true},
    {G::Light,       "li_glow",        1, 24, 2, 600, 1000, 1000, 1, true,  true},
    {G::Light,       "li_border",      1, 24, 2, 630, 1000, 1000, 1, true,  true},
    {G::Light,       "li_bokeh",       1, 18, 2, 660,   64,   64, 0, false, false},
    {G::Light,       "li_lierr",       1, 10, 2, 680, 1024, 1024, 1, true,  true},
    {G::Light,       "li_firework",    1, 18, 2, 720,  512,  512, 1, true,  true},
    {G::Light,       "li_spot",        1, 24, 2, 740,  600,  600, 1, false, true},
    {G::Light,       "li_window",      1, 10, 2, 790, 1000, 1000, 1, true,  true},
    {G::Light,       "li_laser",       1, 12, 2, 930, 1000, 1000, 1, true,  true},
    {G::Grain,       "gr_grain",       1, 18, 2, 900,   64,   64, 0, false, false},
    {G::Structure2d, "2d_micro",       1, 27, 2, 1000, 256,  256, 0, false, true},
}};
// clang-format on

bool groupOn(const STextureGroups& groups, ETextureGroup group)
{
    // Grain has no add-on flag and answers true, so grain rows load with any groups.
    switch (group)
    {
    case G::Structure2d:
        return groups.structure2d;
    case G::Cd0:
        return groups.cd0;
    case G::Cd2:
        return groups.cd2;
    case G::Analog:
        return groups.analog;
    case G::Nature:
        return groups.nature;
    case G::Light:
        return groups.light;
    case G::Grain:
        return true;
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}

void setTags(int first, int last)
{
    // Both ends are inclusive, so setTags(32, 32) tags exactly one slot.
    for (int slot = first; slot <= last; ++slot)
        MP_UI_SetTextureTag(slot, 1);
}

// The tags a group brings before its files load.
void setGroupTags(ETextureGroup group)
{
    // These tags are set before the group's first file loads, because loadTextureFileInto skips a
    // slot whose tag is 0. Slots of a group outside these ranges load only when their tag is
    // already set.
    if (group == G::Structure2d)
    {
        setTags(2, 3);
        setTags(40, 45);
    }
    else if (group == G::Nature)
    {
        setTags(32, 32);
        setTags(1, 1);
    }
    else if (group == G::Grain)
    {
        setTags(900, 917);
    }
}

void sendSlotProgress()
{
    // Share of tagged slots that hold a block; max(1, ...) keeps the divisor above zero when
    // nothing is tagged. For example, 12 filled of 18 tagged sends 0.667.
    progressSendValue(1, float(MP_UI_GetFilledTextureCount()) /
                             float(std::max(1, MP_UI_GetTaggedTextureCount())));
    progressProcessEvents();
}

// Copies the raw file's first `bytes` bytes into the block; what the file lacks stays
// black. False when the file was short or could not be read.
bool readRawTexture(const QString& path, std::uint8_t* block, qint64 bytes)
{
    // Zeroed first so that any tail the file does not supply stays black.
    std::memset(block, 0, size_t(bytes));
    QFile file(path);
    qint64 got = 0;
    if (file.open(QIODevice::ReadOnly))
    {
        // A read may deliver fewer bytes than asked, so it repeats until the block is full or read
        // returns 0 or -1.
        while (got < bytes)
        {
            const qint64 n = file.read(reinterpret_cast<char*>(block) + got, bytes - got);
            if (n <= 0) break;
            got += n;
        }
    }
    // The 16-bit samples are taken as little-endian and swapped pairwise on big-endian hosts; only
    // complete pairs within the bytes read are swapped.
    if constexpr (std::endian::native == std::endian::big)
    {
        for (qint64 i = 0; i + 1 < got; i += 2)
            std::swap(block[i], block[i + 1]);
    }
    if (got == bytes) return true;
    std::printf("Texture file %s holds %lld of %lld bytes: the rest stays black\n",
                QFile::encodeName(path).constData(), static_cast<long long>(got),
                static_cast<long long>(bytes));
    return false;
}

// Halves by integer division, for example 1023 x 768 becomes 511 x 384. width and height change
// only on success, so a following reduceSlotTo8Bit uses the size the slot really has.
void halveSlot(int slot, int& width, int& height, int bytesPerPixel)
{
    const int newWidth = width / 2;
    const int newHeight = height / 2;
    // A dimension of 1 cannot be halved, so the slot keeps its size.
    if (newWidth < 1 || newHeight < 1) return;
    auto* block = static_cast<std::uint16_t*>(MP_Alloc(std::uint64_t(newWidth) * newHeight * 6));
    if (block == nullptr) return;
    // A slot that cannot be halved stays as it is, as when its block is refused.
    if (MP_MT_ResampleRGB16Rect(float(newWidth), float(newHeight), float(newWidth), float(width),
                                float(height), 0.0f, 0.0f, float(width), float(height),
                                MP_UI_GetTextureData(slot), block) != MP_SUCCESS)
    {
        MP_Free(block);
        return;
    }
    // The slot takes the new block; it is not freed here.
    MP_UI_SetTexture(slot, newWidth, newHeight, block, bytesPerPixel);
    width = newWidth;
    height = newHeight;
}

// Converts the slot's 16-bit RGB into a new 3-byte block; when the block is refused, the slot
// stays at 6 bytes a pixel.
void reduceSlotTo8Bit(int slot, int width, int height)
{
    auto* block = static_cast<std::uint8_t*>(MP_Alloc(std::uint64_t(width) * height * 3));
    if (block == nullptr) return;
    MP_MT_ConvertRGB48ToRGB24(width, height, MP_UI_GetTextureData(slot), block);
    MP_UI_SetTexture(slot, width, height, block, 3);
}

// A packed file read and its slot allocated, its pixels still to be inflated; what is left
// of halving and the 8-bit reduction follows once they are in.
struct SPendingTexture
{
    // Slot, kind and name are kept so that allocation, inflating and the damage report can happen
    // after the file is closed.
    int slot = 0;
    int kind = 0;
    QByteArray name;
    // The file's bytes after the header; cleared once inflated.
    QByteArray stream;
    // The header as read, giving the stored size, bytes per pixel and whether the file is already
    // halved or reduced.
    SPackedTexture form;
    void* block = nullptr;
    // What is still to be done after inflating, that is what the slot asks for minus what the file
    // already has.
    bool halve = false;
    bool reduce = false;
    // Set by the inflate step; false means the block keeps whatever it held.
    bool unpacked = false;
};

enum class EPackedLoad
{
    NotPacked, // read it as a raw file
    Done,      // the slot holds what it will hold
    Pending    // the slot is to be allocated and the pixels inflated into it
};

// A packed file (the form the program ships its own textures in) into the slot: its pixels
// go in as stored, and what the loader would still do to them (halving, the 8-bit reduction)
// follows. A file that is no packed texture is read as a raw one. A packed file of another
// texture size, or reduced further than the slot is asked to be, or damaged, leaves the slot
// black at the asked size and is reported.
EPackedLoad beginPackedTexture(const QString& path, int slot, int width, int height, int kind, bool halved,
                               bool eightBit, SPendingTexture& pending)
{
    // Any failure before a valid header returns NotPacked, so the caller falls back to a raw read
    // of the same path.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return EPackedLoad::NotPacked;
    // The full file size is handed to the header check along with the header bytes.
    const qint64 size = file.size();
    unsigned char header[MP_PACKED_TEXTURE_HEADER];
    if (file.read(reinterpret_cast<char*>(header), qint64(sizeof header)) != qint64(sizeof header))
        return EPackedLoad::NotPacked;
    SPackedTexture form;
    if (!MP_ReadPackedTextureHeader(header, sizeof header, std::uint64_t(size), form))
        return EPackedLoad::NotPacked;
    const QByteArray name = QFile::encodeName(path);
    // A file fits when its size matches exactly, it is halved or reduced only where the slot asks
    // for that, and, when it is 8-bit, its halving also matches, because halveSlot works on 6-byte
    // pixels. For example, a slot asking for halved 8-bit with a file stored 8-bit but not halved
    // is rejected.
    const bool fits = form.width == width && form.height == height && (!form.halved || halved) &&
                      (!form.eightBit || eightBit) && (form.halved == halved || !form.eightBit);
    if (!fits)
    {
        std::printf(
            "Texture file %s is packed for %d x %d%s%s, not for the slot's %d x %d%s%s: the slot stays "
            "black\n",
            name.constData(), form.width, form.height, form.halved ? " halved" : "",
            form.eightBit ? " 8-bit" : "", width, height, halved ? " halved" : "", eightBit ? " 8-bit" : "");
        // The black block gets the same halving and reduction as a good load, so the slot ends up
        // with the shape readers expect.
        MP_UI_AllocTexture(slot, width, height, 6, kind);
        if (void* block = MP_UI_GetTextureData(slot))
        {
            std::memset(block, 0, size_t(width) * size_t(height) * 6);
            if (halved) halveSlot(slot, width, height, 6);
            if (eightBit) reduceSlotTo8Bit(slot, width, height);
        }
        return EPackedLoad::Done;
    }
    pending.slot = slot;
    pending.kind = kind;
    pending.name = name;
    // Reads the rest of the file after the header, so the stream starts at the pixel data.
    pending.stream = file.readAll();
    pending.form = form;
    // Halving is done only when the file does not already carry it, and the same holds for the
    // reduction below.
    pending.halve = halved && !form.halved;
    pending.reduce = eightBit && !form.eightBit;
    return EPackedLoad::Pending;
}

// The slot's block at the stored size; false when it cannot be had (the slot stays empty).
bool allocatePendingTexture(SPendingTexture& pending)
{
    // Allocates at the stored size and bytes per pixel, not the slot's requested ones, because the
    // inflated pixels arrive in stored form.
    MP_UI_AllocTexture(pending.slot, pending.form.storedWidth(), pending.form.storedHeight(),
                       pending.form.bytesPerPixel(), pending.kind);
    pending.block = MP_UI_GetTextureData(pending.slot);
    return pending.block != nullptr;
}

// Inflates the pixels; touches nothing but the texture's own block, so textures unpack side by side.
void unpackPendingTexture(SPendingTexture& pending)
{
    // Writes only into pending.block and its own fields, which is what lets several run at once.
    pending.unpacked = MP_UnpackTexture(reinterpret_cast<const unsigned char*>(pending.stream.constData()),
                                        size_t(pending.stream.size()), pending.form, pending.block);
    // Drops the compressed bytes right away to lower peak memory while other textures are still
    // inflating.
    pending.stream = QByteArray();
}

// Runs on the calling thread after all inflating has finished. A damaged texture still gets halved
// and reduced so the slot's shape matches an intact one.
void finishPendingTexture(const SPendingTexture& pending)
{
    if (!pending.unpacked)
        std::printf("Texture file %s is damaged: the slot stays black\n", pending.name.constData());
    // Starts from the stored size; halveSlot updates w and h so that the reduction uses the halved
    // size.
    int w = pending.form.storedWidth(), h = pending.form.storedHeight();
    if (pending.halve) halveSlot(pending.slot, w, h, 6);
    if (pending.reduce) reduceSlotTo8Bit(pending.slot, w, h);
}

// Allocates the slots, inflates the textures on the engine's threads, then finishes them in
// their order. No events are handled in between, so no block goes while it is filled.
void unpackPendingTextures(std::vector<SPendingTexture>& pending)
{
    // Textures whose block is refused are dropped without a message, and their slots stay empty.
    std::erase_if(pending, [](SPendingTexture& texture) { return !allocatePendingTexture(texture); });
    if (pending.empty()) return;
    // As many at once as the engine's band tasks use.
    MP_runTasks(int(pending.size()), MP_thread_count,
                [&](int i) { unpackPendingTexture(pending[std::size_t(i)]); });
    // Finishing runs in table order, which is the order the files were queued.
    for (const SPendingTexture& texture : pending)
        finishPendingTexture(texture);
    // Emptied so the vector can keep collecting after a flush in the middle of loading.
    pending.clear();
    // Progress is sent once for the whole batch, since deferred textures sent none when they were
    // queued.
    sendSlotProgress();
}

// Converts the bitmap into the block, stretched to width x height when its size differs.
// False when the stretched copy cannot be made.
bool convertStretched(FIBITMAP* bitmap, int width, int height, std::uint16_t* destination, bool showProgress)
{
    // An image already at the target size is converted without a rescale.
    if (int(FreeImage_GetWidth(bitmap)) == width && int(FreeImage_GetHeight(bitmap)) == height)
    {
        ConvertBitmapToRGB48(bitmap, destination, false);
        return true;
    }
    // A Catmull-Rom rescale to exactly width x height, which may stretch the aspect ratio; null
    // when FreeImage cannot produce it.
    FIBITMAP* scaled = FreeImage_Rescale(bitmap, width, height, FILTER_CATMULLROM);
    if (scaled == nullptr) return false;
    if (showProgress) progressSendValue(1, 0.9f);
    ConvertBitmapToRGB48(scaled, destination, false);
    FreeImage_Unload(scaled);
    return true;
}

int checkImageArguments(const QString& path, int width, int height, const void* destination)
{
    // The checks run in this order, so a null destination together with an empty path reports
    // MP_ZEROPOINTER.
    if (destination == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    if (path.isEmpty()) return MP_NOPATH;
    return MP_SUCCESS;
}

// A one-stage display titled "Bild einladen" while it lives, or nothing.
class CImageLoadProgress
{
public:
    // The progress thread lives exactly as long as this object, so the display closes when the
    // caller's scope ends.
    explicit CImageLoadProgress(bool show)
    {
        if (!show) return;
        m_thread = std::make_unique<HDRProgressThread>(1, 0);
        progressRegisterStage(1, 0);
        progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild einladen"));
        progressSendValue(1, 0.0f);
    }
    void send(float value) const
    {
        // Does nothing when no display was made, so callers can send values without checking.
        if (m_thread) progressSendValue(1, value);
    }

private:
    std::unique_ptr<HDRProgressThread> m_thread;
};
} // namespace

std::span<const SSystemTextureRow> systemTextureTable()
{
    // A view of the 42-row table; the rows live for the whole program.
    return kTable;
}

QString systemTextureName(const SSystemTextureRow& row, int index)
{
    QString name = QString::fromLatin1(row.prefix);
    // For example, 2d_Fabric (first 1, digits 2, slot 4) gives "2d_Fabric01.dat" for index 0,
    // going to slot 4. A digits value of 0 gives just the prefix, as in "2d_structure.dat".
    if (row.digits > 0) name += QStringLiteral("%1").arg(row.first + index, row.digits, 10, QLatin1Char('0'));
    return name + QStringLiteral(".dat");
}

int systemTextureWidth(const SSystemTextureRow& row, int index)
{
    // With sizes set, index picks the file's own pair; otherwise every file of the row shares
    // width x height.
    return row.sizes != nullptr ? row.sizes[index][0] : row.width;
}

int systemTextureHeight(const SSystemTextureRow& row, int index)
{
    return row.sizes != nullptr ? row.sizes[index][1] : row.height;
}

STextureFolders textureFolders(const QString& userFolder, const QString& programDataFolder)
{
    // Only the program folder gets a trailing "/" added; userFolder is joined as given.
    QString program = programDataFolder;
    if (!program.endsWith(QLatin1Char('/'))) program += QLatin1Char('/');
    return {userFolder + QStringLiteral("Addons/textures/"), userFolder + QStringLiteral("textures/"),
            program + QStringLiteral("textures/")};
}

QString findTextureFile(const STextureFolders& folders, const QString& name)
{
    QString base = name;
    // Removes every ".dat" occurrence, not only a trailing one.
    base.remove(QStringLiteral(".dat"));
    // Folder order wins over file type: an add-on ".dat" is taken before a user ".tif". Empty
    // folder strings are skipped.
    for (const QString& folder : {folders.addon, folders.user, folders.program})
    {
        if (folder.isEmpty()) continue;
        // Within one folder the order is ".tif", then ".jpg", then the ".dat" name itself.
        for (const QString& candidate :
             {folder + base + QStringLiteral(".tif"), folder + base + QStringLiteral(".jpg"), folder + name})
        {
            if (QFileInfo(candidate).isFile()) return candidate;
        }
    }
    return {};
}

namespace
{
// One texture file into its slot; a packed one waits in `deferred` for its pixels when given.
void loadTextureFileInto(const STextureFolders& folders, const QString& name, int slot, int width, int height,
                         int bytesPerPixel, int kind, bool halved, bool eightBit,
                         std::vector<SPendingTexture>* deferred)
{
    // An untagged slot is left untouched, and no progress is sent for it.
    if (MP_UI_GetTextureTag(slot) == 0) return;
    const QString path = findTextureFile(folders, name);
    // The packed route is tried only for ".dat" files going into 6-byte slots; anything else goes
    // straight to the raw or image read below.
    if (path.endsWith(QStringLiteral(".dat")) && bytesPerPixel == 6)
    {
        // A slot loaded twice gets the later file: the earlier one is finished first.
        if (deferred != nullptr &&
            std::any_of(deferred->begin(), deferred->end(),
                        [slot](const SPendingTexture& texture) { return texture.slot == slot; }))
            unpackPendingTextures(*deferred);
        SPendingTexture pending;
        const EPackedLoad packed =
            beginPackedTexture(path, slot, width, height, kind, halved, eightBit, pending);
        // Without a deferral vector, the texture is allocated, inflated and finished right here.
        if (packed == EPackedLoad::Pending)
        {
            if (deferred != nullptr)
            {
                deferred->push_back(std::move(pending));
                return;
            }
            if (allocatePendingTexture(pending))
            {
                unpackPendingTexture(pending);
                finishPendingTexture(pending);
            }
        }
        // Done and inline-pending results end here; only NotPacked falls through to the raw read.
        if (packed != EPackedLoad::NotPacked)
        {
            sendSlotProgress();
            return;
        }
    }
    // Reached for non-".dat" files, for files that are not packed, and for slots that are not 6
    // bytes a pixel.
    MP_UI_AllocTexture(slot, width, height, bytesPerPixel, kind);
    auto* block = reinterpret_cast<std::uint8_t*>(MP_UI_GetTextureData(slot));
    if (block != nullptr)
    {
        const qint64 bytes = qint64(width) * height * bytesPerPixel;
        // Any ".dat" name here is a raw file, with its bytes copied as stored.
        if (path.endsWith(QStringLiteral(".dat")))
        {
            readRawTexture(path, block, bytes);
        }
        else
        {
            // Image files and a path not found both start black; an empty path leaves the slot
            // black.
            std::memset(block, 0, size_t(bytes));
            if (!path.isEmpty())
                loadImageIntoTexture(path, width, height, reinterpret_cast<std::uint16_t*>(block));
        }
        if (halved) halveSlot(slot, width, height, bytesPerPixel);
        if (eightBit) reduceSlotTo8Bit(slot, width, height);
    }
    sendSlotProgress();
}
} // namespace

// Loads without deferral, so a packed file is fully inflated before this returns.
void loadTextureFile(const STextureFolders& folders, const QString& name, int slot, int width, int height,
                     int bytesPerPixel, int kind, bool halved, bool eightBit)
{
    loadTextureFileInto(folders, name, slot, width, height, bytesPerPixel, kind, halved, eightBit, nullptr);
}

STextureGroups textureGroupsOf(const CAddonTable& addons)
{
    STextureGroups groups;
    // Each table index is visited; missing or inactive add-ons are skipped. A flag set by any
    // active add-on switches its group on.
    for (unsigned i = 0; i < unsigned(ADDON_TABLE_SIZE); ++i)
    {
        const SAddonInfo* info = addons.info(i);
        if (info == nullptr || !info->bActive) continue;
        groups.structure2d |= info->bTextures2d;
        groups.cd0 |= info->bTexturesCd0;
        groups.cd2 |= info->bTexturesCd2;
        groups.analog |= info->bTexturesAn;
        groups.nature |= info->bTexturesNat;
        groups.light |= info->bTexturesLi;
    }
    return groups;
}

void loadSystemTextures(const STextureFolders& folders, const STextureGroups& groups)
{
    // Packed files are read one after the other and inflated side by side at the end.
    std::vector<SPendingTexture> pending;
    // Tracks the last row that was loaded, so tags are set whenever the group changes. 2d_micro
    // comes after the grain rows, so Structure2d's tags are set a second time for it.
    const SSystemTextureRow* previous = nullptr;
    for (const SSystemTextureRow& row : kTable)
    {
        if (!groupOn(groups, row.group)) continue;
        if (previous == nullptr || previous->group != row.group) setGroupTags(row.group);
        previous = &row;
        for (int i = 0; i <= row.last - row.first; ++i)
            loadTextureFileInto(folders, systemTextureName(row, i), row.slot + i, systemTextureWidth(row, i),
                                systemTextureHeight(row, i), 6, row.kind, row.halved, row.eightBit, &pending);
    }
    // Inflates whatever packed textures are still queued.
    unpackPendingTextures(pending);
}

void LoadAllTextures(const STextureFolders& folders, const STextureGroups& groups, int progressDelayMs)
{
    // Handles pending events before the display is created.
    progressProcessEvents();
    // The progress display lasts until the function returns and is given progressDelayMs.
    HDRProgressThread progress(1, progressDelayMs);
    progressRegisterStage(1, 0);
    progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Systemtexturen werden geladen..."));
    progressSendValue(1, 0.0f);
    const double start = MP_TimerStart();
    loadSystemTextures(folders, groups);
    if (MP_UI_GetTimingOutput() != 0)
        std::printf("%d ms - LoadAllTextures - Texture Memory: %f MB\n", int(MP_TimerElapsedMs(start)),
                    MP_UI_GetTextureMemory() / 1048576.0);
    // Forces the bar to full, since the fill share may stay below 1 when slots are refused.
    progressSendValue(1, 1.0f);
}

void FreeAllTextures()
{
    MP_UI_FreeAllTextures();
    std::printf("FreeAllTextures - Texture Memory: %f MB\n", MP_UI_GetTextureMemory() / 1048576.0);
}

int loadImageIntoTexture(const QString& path, int width, int height, std::uint16_t* destination,
                         int* imageWidth, int* imageHeight, bool showProgress)
{
    // Argument errors return before any progress display is made.
    const int checked = checkImageArguments(path, width, height, destination);
    if (checked != MP_SUCCESS) return checked;
    const CImageLoadProgress progress(showProgress);
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
    progress.send(0.7f);
    if (bitmap == nullptr)
    {
        progress.send(1.0f);
        // An unreadable image leaves the destination untouched.
        return -1;
    }
    // The image's own size is reported even when the conversion fails afterwards.
    if (imageWidth != nullptr) *imageWidth = int(FreeImage_GetWidth(bitmap));
    if (imageHeight != nullptr) *imageHeight = int(FreeImage_GetHeight(bitmap));
    const bool converted = convertStretched(bitmap, width, height, destination, showProgress);
    progress.send(0.99f);
    FreeImage_Unload(bitmap);
    progress.send(1.0f);
    return converted ? MP_SUCCESS : -1;
}

int loadImageIntoMask(const QString& path, int width, int height, std::uint16_t* mask)
{
    const int checked = checkImageArguments(path, width, height, mask);
    if (checked != MP_SUCCESS) return checked;
    // Computed in 64 bits so the byte count pixels * 6 cannot overflow int.
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
    auto* work = static_cast<std::uint16_t*>(MP_Alloc(pixels * 6));
    const CImageLoadProgress progress(true);
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
    progress.send(0.7f);
    int result = -1;
    // A refused work block or an unreadable image both give -1.
    if (bitmap != nullptr && work != nullptr)
    {
        // Always rescaled, even when the image already has the target size.
        FIBITMAP* scaled = FreeImage_Rescale(bitmap, width, height, FILTER_CATMULLROM);
        if (scaled != nullptr)
        {
            progress.send(0.9f);
            // Zeroed so that any part the conversion leaves unwritten reads as black.
            std::fill_n(work, pixels * 3, std::uint16_t(0));
            ConvertBitmapToRGB48(scaled, work, false);
            progress.send(0.97f);
            FreeImage_Unload(scaled);
            for (std::uint64_t i = 0; i < pixels; ++i)
                mask[i] = std::uint16_t((unsigned(work[3 * i]) + work[3 * i + 1] + work[3 * i + 2]) / 3);
            progress.send(0.99f);
            result = MP_SUCCESS;
        }
    }
    // The bitmap is unloaded on every path where it loaded, including when the rescale failed.
    if (bitmap != nullptr) FreeImage_Unload(bitmap);
    progress.send(1.0f);
    MP_Free(work);
    return result;
}

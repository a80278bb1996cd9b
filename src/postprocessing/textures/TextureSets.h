#pragma once
// The user's 64 texture sets: one raw 1024 x 1024 texture file each ("textures/sp_000.dat"
// ... "sp_063.dat" in the user folder), loaded halved and in 8 bits into slots 800..863,
// and the texture database (".tdb") that bundles them:
//
//   int32 N (little-endian, 0..64), N presence bytes, then for every present set in
//   ascending order 1024 x 1024 pixels of three bytes (the high bytes of R, G, B).
//
// Every file is replaced through a temporary file and one rename; a database is checked
// whole (count and exact size) before any set file changes, so a damaged database costs
// nothing.

#include "postprocessing/textures/SystemTextures.h"

#include <QString>

constexpr int TEXTURE_SET_FIRST_SLOT = 800;
constexpr int TEXTURE_SET_COUNT = 64;
constexpr int TEXTURE_SET_SIZE = 1024;
constexpr qint64 TEXTURE_SET_FILE_BYTES = qint64(TEXTURE_SET_SIZE) * TEXTURE_SET_SIZE * 6;
constexpr qint64 TEXTURE_DB_SET_BYTES = qint64(TEXTURE_SET_SIZE) * TEXTURE_SET_SIZE * 3;

// Results of the texture-set operations beside MP_SUCCESS, MP_OUTOFMEMORY and MP_NOPATH.
enum : int
{
    TEXTURE_BADSLOT = -10,     // a slot outside 800..863
    TEXTURE_CANCELLED = -11,   // the user cancelled a question
    TEXTURE_BADFILE = -12,     // a database that cannot be read or is damaged; nothing changed
    TEXTURE_WRITEFAILED = -13, // a file could not be written; the old one stays
};
// The message for a result (empty for success and a cancel), translated.
QString textureResultText(int result);

// "textures/sp_%03d.dat" in the user folder (which ends in "/").
QString textureSetPath(const QString& userFolder, int index);
bool textureSetFileExists(const QString& userFolder, int slot);
// Removes the set file of the slot: 0 also when there was none; TEXTURE_BADSLOT outside
// 800..863; TEXTURE_WRITEFAILED when the file stays or the texture folder is a symbolic
// link (nothing is deleted through it; a linked set file loses only its link).
int deleteTextureSet(const QString& userFolder, int slot);
// Every set file; the first failure, else 0.
int deleteAllTextureSets(const QString& userFolder);
// Requests slots 800..863 and fills them from the set files (halved, 8-bit, kind 1).
void loadTextureSets(const STextureFolders& folders);
// Frees the set slots, then loadTextureSets.
void reloadTextureSets(const STextureFolders& folders);
// Writes a set file (6 bytes a pixel, 1024 x 1024) through a temporary file.
int writeTextureSet(const QString& userFolder, int index, const std::uint16_t* pixels);

// The path with ".tdb" appended unless it ends in ".tdb" in any case.
QString withTextureDatabaseSuffix(const QString& path);
// Writes every set file there is into the database at path (with progress).
// MP_NOPATH, MP_OUTOFMEMORY, TEXTURE_WRITEFAILED or 0.
int writeTextureDatabase(const QString& userFolder, const QString& path);
// Replaces all set files by the database's sets and reloads the set slots.
// MP_NOPATH, TEXTURE_BADFILE, MP_OUTOFMEMORY, TEXTURE_WRITEFAILED or 0; on any error the
// set files are as they were.
int readTextureDatabase(const QString& userFolder, const STextureFolders& folders, const QString& path);

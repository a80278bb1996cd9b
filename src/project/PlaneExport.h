#pragma once
// Internal planes saved as ordinary image files: the series' depth map, a 16-bit mask
// and one of the 64 user texture slots (800..863). Each asks for a file with a save
// dialog of four formats (8-bit TIFF and JPEG, 16-bit TIFF and PNG), turns the plane into
// an engine RGB picture and writes it with the image writer, so formats, options and
// messages are the writer's. The windows that own the planes hand them in.
//
// Every operation returns MP_SUCCESS when the file was written, MP_NOPATH when no file
// was chosen, and an error otherwise: MP_OUTOFMEMORY when the picture could not be
// allocated (also shown as "Nicht genug RAM zum Speichern verfügbar."), MP_ZEROPOINTER
// for a plane or slot without pixels, MP_NORESOLUTION for one without a size, and
// PLANE_EXPORT_WRITE_FAILED when the writer wrote nothing.

#include <QString>

#include <cstdint>

inline constexpr int PLANE_EXPORT_SLOT_OUTSIDE = -10;
inline constexpr int PLANE_EXPORT_WRITE_FAILED = -11;
inline constexpr int PLANE_EXPORT_FIRST_SLOT = 800;
inline constexpr int PLANE_EXPORT_LAST_SLOT = 863;

namespace PlaneExport
{
// The filter text of the three dialogs.
QString dialogFilter();

// The depth map: only the green samples of the engine RGB plane are used (a grey picture).
int saveDepthMap(const std::uint16_t* depthRgb, int width, int height);
// A one-channel 16-bit mask: each sample becomes red, green and blue.
int saveMaskImage(const std::uint16_t* mask, int width, int height);
// A user texture slot (three bytes a pixel); an empty path asks for one. A slot outside
// 800..863 gives PLANE_EXPORT_SLOT_OUTSIDE without a dialog.
int saveTextureAsImage(QString path, int slot);
} // namespace PlaneExport

#pragma once
// The alignment searches of the exposure series. Each compares the reference's level
// plane (already blurred with radius 2) with the image's level plane under candidate
// shifts, rotations, zooms or a local mesh, and on success replaces the image by the
// moved one.
//
// The work area, when given, holds 8 x width x height bytes: a level plane, a scratch
// plane and a moved image, in that order; without it a search takes its own memory.
// The group is the task group of the search's band work (negative: calling thread).
//
// Results: MP_ALIGN_OK (aligned and applied), MP_ALIGN_NOBUFFER (memory or reference
// plane missing), MP_ALIGN_NOIMAGE, MP_ALIGN_UNUSABLE (almost black, almost white or
// flat), MP_ALIGN_ALIGNED (already aligned), MP_ALIGN_NOGAIN (no better position, or too
// small a gain). The image changes only on MP_ALIGN_OK.

#include <cstdint>

struct MP_Params;

enum : int
{
    MP_ALIGN_OK = 0,
    MP_ALIGN_NOBUFFER = -1,
    MP_ALIGN_NOIMAGE = -2,
    MP_ALIGN_UNUSABLE = -3,
    MP_ALIGN_ALIGNED = -4,
    MP_ALIGN_NOGAIN = -5,
};

// Bytes of one search's work area.
inline std::uint64_t MP_AlignWorkAreaBytes(int width, int height)
{
    return std::uint64_t(width) * std::uint64_t(height) * 8u;
}

// The valid rectangle a search reports, in reference coordinates.
struct MP_AlignRect
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// MP_CalcMTB of the image into plane, radius-2 blur with scratch, then the full
// equality with the reference plane.
float MP_CalcMTBSimilarity(int group, const std::uint8_t* reference, std::uint8_t* scratch,
                           std::uint8_t* plane, const std::uint16_t* image, int width, int height);

// Integer shift. rangeFactor scales MP_align_scroll_radius; the rectangle starts as the
// whole image and is moved against the shift found.
int MP_AlignScroll(int group, void* workArea, const std::uint16_t* reference, std::uint16_t* image, int width,
                   int height, float rangeFactor, float* before, float* after, MP_AlignRect* rect,
                   const std::uint8_t* referencePlane);

// ---- Rotation and zoom ----
// Mapped positions of the corners (0,0), (W,0), (0,H), (W,H).
struct MP_AlignCorners
{
    float x[4] = {};
    float y[4] = {};
};
// Corners turned by angle (radians) about (cx, cy).
MP_AlignCorners MP_RotateCorners(int width, int height, float angle, float cx, float cy);
// Corners scaled by s about (cx, cy).
MP_AlignCorners MP_ZoomCorners(int width, int height, float scale, float cx, float cy);

// Equal / inside over the sampled grid of the rotation measure; 0 with no inside sample.
float MP_CalcRotateCongruence(const std::uint8_t* reference, const std::uint8_t* plane, int width, int height,
                              float angle, float cx, float cy);
// The same over the zoom measure's grid; stops a candidate once it cannot reach
// minFraction (its result is then below minFraction).
float MP_CalcZoomCongruence(const std::uint8_t* reference, const std::uint8_t* plane, int width, int height,
                            float scale, float cx, float cy, float minFraction);
// Rows of the moved image: destination(x, y) = source at the corner-interpolated
// position; positions outside the source leave the destination pixel as it was.
// interpolation <= 0 nearest pixel, else bilinear with the zoom weight table.
void MP_rotateRowsRGB48(int interpolation, int width, int height, int firstRow, int endRow,
                        const MP_AlignCorners& corners, std::uint16_t* destination,
                        const std::uint16_t* source);
void MP_zoomRowsRGB48(int interpolation, int width, int height, int firstRow, int endRow,
                      const MP_AlignCorners& corners, std::uint16_t* destination,
                      const std::uint16_t* source);

int MP_AlignRotate(int group, void* workArea, const std::uint16_t* reference, std::uint16_t* image, int width,
                   int height, int interpolation, float* before, float* after, MP_AlignRect* rect,
                   const std::uint8_t* referencePlane);
int MP_AlignZoom(int group, void* workArea, const std::uint16_t* reference, std::uint16_t* image, int width,
                 int height, int interpolation, float* before, float* after, MP_AlignRect* rect,
                 const std::uint8_t* referencePlane);

// ---- Mesh ----
// Node count per side of the mesh: trunc(sqrt(width x height / cell^2 + 1)) in 2..101.
int MP_AlignMeshNodes(int width, int height, int cellSize);
int MP_AlignMesh(int group, void* workArea, const std::uint16_t* reference, std::uint16_t* image, int width,
                 int height, int interpolation, float patchFactor, float rangeFactor, int cellSize,
                 float minFraction, float* before, float* after, const std::uint8_t* referencePlane);
// Patch factor 0, range factor 0, cell size 10, minimum fraction 0.9.
int MP_AlignMeshDefault(int group, void* workArea, const std::uint16_t* reference, std::uint16_t* image,
                        int width, int height, int interpolation, float* before, float* after,
                        const std::uint8_t* referencePlane);

// ---- Exposure ----
// The exposure power curve: e = (1.5 - b)^1.3 / (1.5 - a)^1.3, every sample v becomes
// trunc(((v / 65535)^e) x 65535). destination may be source. a and b are column 0 of the
// rows MP_POWER_CURVE_A_ROW and MP_POWER_CURVE_B_ROW of the block (MP_setPowerCurve writes
// those two cells); nothing else of it is read.
// MP_SUCCESS, or MP_OUTOFMEMORY when the table cannot be had.
inline constexpr int MP_POWER_CURVE_A_ROW = 0;
inline constexpr int MP_POWER_CURVE_B_ROW = 1;
void MP_setPowerCurve(MP_Params& block, float a, float b);
int MP_ApplyPowerCurveRGB48(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            const MP_Params* params);
// Searches the curve parameter that brings the exposure quality of the (reduced)
// preview from current to target and applies it to the full image and the preview.
// 0, or -1 when a scratch image cannot be had (nothing changes then).
int MP_MatchExposureQuality(int width, int height, int previewWidth, int previewHeight, float current,
                            float target, std::uint16_t* image, std::uint16_t* preview);

#pragma once
// Stencil tool, engine side: a round destination area of an image replaced by a soft-edged
// copy of a round source area of the same radius. The matcher's quality settings, its
// colour-direction table, the automatic source search, the copy of one stencil or of a
// list, the disc mask and the painter's variation view. Positions are relative to the
// image (x of the width, y of the height); a radius is relative to the shorter side.

#include <cstdint>

// Rings compared per direction, and the inner ring factor, outer ring factor and
// direction density of the matcher (start-up sets the "good" quality: 5; 0.75, 1.0, 0.25).
extern int g_iStencilCircleCount;
extern float g_fStencilMatchParams[3];

// Unit colour direction of each 5-bit colour, packed 0x00RRGGBB; a pixel's entry is
// [c0 >> 11][c1 >> 11][c2 >> 11]. One table for every search, built on first use (or at
// engine start by MP_InitStencilColorDirectionTable) and only read afterwards.
constexpr int MP_STENCIL_DIRECTION_STEPS = 32;
constexpr int MP_STENCIL_DIRECTION_COUNT =
    MP_STENCIL_DIRECTION_STEPS * MP_STENCIL_DIRECTION_STEPS * MP_STENCIL_DIRECTION_STEPS;
const std::int32_t* MP_StencilColorDirections();

// Builds the colour-direction table now, so that the first search does not.
void MP_InitStencilColorDirectionTable();

// ---- Quality --------------------------------------------------------------------------
// 0 (and every negative value and 100) fast, 1 good, 2 excellent, 3 wide range, 4 ultra
// wide range; any other value leaves the settings as they are.
void MP_UI_SetStencilQuality(int quality);

// ---- Source search ----------------------------------------------------------------------
// At most this many search tasks.
constexpr int MP_STENCIL_MAX_TASKS = 32;

// What one search found besides its source. Task t writes slot t of the task arrays: the
// best candidate it compared completely, or -1 / working size and error -1.
struct SStencilSearchReport
{
    // Mean error of the source (sum / 65535 / 3 / compared pairs), -1 without one.
    float error = -1.0f;
    int tasks = 0; // slots written
    float taskX[MP_STENCIL_MAX_TASKS] = {};
    float taskY[MP_STENCIL_MAX_TASKS] = {};
    float taskError[MP_STENCIL_MAX_TASKS] = {};
};

// No candidate centre keeps its source circle clear of every destination and inside the image.
constexpr int MP_STENCIL_NOPOSITION = -3;

// Finds a source centre for stencil `index` of the list (count entries) in a width x
// height RGB16 image: the candidate whose rings of pixels differ least from the rings
// around the destination (the smallest sum; of equal sums the first in row order, whatever
// the number of threads), never one whose source circle touches a destination circle.
// Writes the relative centre to *srcX, *srcY and returns MP_SUCCESS; MP_OUTOFMEMORY with
// (-1, -1); MP_ZEROPOINTER with the outputs untouched; MP_STENCIL_NOPOSITION with (-1, -1)
// for a destination outside 0..1, or -1 / working size when no candidate qualifies.
// scale below 1 searches a smaller copy of the image. A report, when given, receives the
// source's mean error and the tasks' slots (reset first, also for MP_ZEROPOINTER). Searches
// on two threads do not meet; the quality settings are the program's.
int MP_StencilFindBestMatch(float scale, int count, int index, const float* dstX, const float* dstY,
                            const float* radius, int width, int height, const std::uint16_t* image,
                            float* srcX, float* srcY, SStencilSearchReport* report = nullptr);

// How the search compares candidates, all with the same result bit for bit: 0 one at a
// time, 1 eight neighbours at a time in portable code, 2 (the start value) eight at a time
// with the processor's vector unit where it has AVX2. Tests and benchmarks compare them.
void MP_setStencilMatchLanes(int mode);

// ---- Copy ---------------------------------------------------------------------------------
// Blends the source disc onto the destination disc with the weight (1 - rho^4) x 4096:
// full at the centre, 0 at the rim. MP_ZEROPOINTER when an image is missing.
int MP_StencilCopy(float dstX, float dstY, float radius, float srcX, float srcY, int width, int height,
                   std::uint16_t* target, const std::uint16_t* source);
// Copies the stencils in list order; a stencil whose destination or source lies outside
// 0..1 is skipped. target and source may be the same buffer: later stencils then read
// what earlier ones wrote.
void MP_StencilCopyAll(int count, const float* dstX, const float* dstY, const float* radius, const float* srcX,
                       const float* srcY, int width, int height, std::uint16_t* target,
                       const std::uint16_t* source);

// Sets the mask bytes of the disc to 1. MP_ZEROPOINTER without a mask.
int MP_StencilMarkDisc(float x, float y, float radius, int width, int height, unsigned char* mask);

// ---- Variation view -----------------------------------------------------------------------
// Contrast curve of a variation view, MP_STENCIL_CURVE_SIZE entries into curve:
// pow(i / 65535, MP_StencilVariationExponent(intensity)) x 65535, filled in table bands.
constexpr int MP_STENCIL_CURVE_SIZE = 65536;
void MP_StencilVariationCurve(float intensity, float* curve);

inline float MP_StencilVariationExponent(float intensity) { return 2.0f * (0.8f - 0.5f * intensity); }
// Weight out of 256 of the variation map against the picture.
inline int MP_StencilVariationWeight(float intensity)
{
    return static_cast<int>(256.0f * (0.96f + 0.04f * intensity));
}

// Turns the target into a contrast-stretched map of local variation of the source (the
// same buffer is allowed), so that small spots stand out. Does nothing without images or
// memory. Its curve and planes are its call's own.
void MP_StencilShowVariation(float intensity, int width, int height, const std::uint16_t* source,
                             std::uint16_t* target);

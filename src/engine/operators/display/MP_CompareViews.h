#pragma once
// Views that put two states of an image side by side or project an image: the compare
// dock's split view and zone bar, the compare window, the post-processing dock's radar
// loupe, the sequence player's blend and the panorama viewer. Same frame as the tool
// views (ARGB32, high bytes, fitted rectangle, row bands, view background); they share
// the zone and gamma tables and are not reentrant.

#include <cstdint>

// The first image left of a split line through two points (fractions 0..1 of the fitted
// picture), the second right of it, each optionally through the display gamma; marked
// luminance zones are cross-hatched; without colour the picture is grey.
void MP_UI_CalcCompareView(int dstWidth, int dstHeight, uint32_t* dst, int srcWidth, int srcHeight,
                           const uint16_t* first, const uint16_t* second, bool gammaFirst, bool gammaSecond,
                           float lineX1, float lineY1, float lineX2, float lineY2, bool swap,
                           float zoneBound1, float zoneBound2, int zoneMode, bool colour);

// Horizontal grey ramp with ten ticks and hatched zones (stride = width). 1 drawn; 0
// without destination or with width or height < 1.
int MP_UI_CalcLuminanceZoneView(int width, int height, uint32_t* dst, float zoneBound1, float zoneBound2,
                                int zoneMode, int hatchPhase);

// The compare window's request, fields in the order the renderer reads them.
struct MP_CompareWindowRequest
{
    const uint16_t* first = nullptr;
    int firstWidth = 0;
    int firstHeight = 0;
    const uint16_t* second = nullptr;
    int secondWidth = 0;
    int secondHeight = 0;
    uint32_t* dst = nullptr;
    int dstWidth = 0; // also the row stride
    int dstHeight = 0;
    int split = 0; // column of the split, destination pixels
    float viewTop = 0.0f;
    float viewLeft = 0.0f;
    float viewBottom = 1.0f;
    float viewRight = 1.0f;
    int mode = 0;   // 0, 1: one view split; 2, 3: side by side (0 and 2 second image left)
    int filter = 0; // 1 bilinear, otherwise nearest
};

// 0, or -2 when the destination or an image is missing.
int MP_UI_CalcCompareWindowView(const MP_CompareWindowRequest& request);

// Unscaled loupe around (positionX, positionY) of both images: mode 0 one split view,
// mode 1 the two side by side. Pixels outside the image are black with alpha 63. 0; -2
// without destination.
int MP_UI_CalcRadarView(uint32_t* dst, int width, int height, int stride, float positionX, float positionY,
                        int srcWidth, int srcHeight, const uint16_t* first, const uint16_t* second, int mode,
                        bool highlight);

// Mix of two exposures (weight maps unsigned, ghost maps signed) shown over a checker
// background (view mode 0), brightened by their weights (1), or both halves (2).
// Unless smooth is 1 the mix snaps to 0 or 1. 0; -2 when an image, a map or the
// destination is missing.
int MP_UI_CalcSequenceBlendView(int srcWidth, int srcHeight, const uint16_t* first,
                                const uint16_t* firstWeight, const int16_t* firstGhost,
                                const uint16_t* second, const uint16_t* secondWeight,
                                const int16_t* secondGhost, int dstWidth, int dstHeight, uint32_t* dst,
                                float mix, float strength, int viewMode, int smooth);

// Perspective view into an equirectangular panorama (angles in radians). Bands end on
// multiples of 32 rows; the caller passes a size that is a multiple of 32.
void MP_UI_CalcPanoramaView(float yaw, float pitch, float zoom, int dstWidth, int dstHeight, int dstStride,
                            int srcWidth, int srcHeight, const uint16_t* src, uint32_t* dst);

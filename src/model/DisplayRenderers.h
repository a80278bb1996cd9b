#pragma once
// The engine's display renderers that image pixmaps are drawn with. They belong to the
// display subsystem, which installs them; until then pixmaps of images are not available
// and come back null.

#include <cstdint>

struct SDisplayRenderers
{
    // (dstW, dstH, dstStride, srcStride, unused, x0, y0, x1, y1, src, dst, gamma)
    void (*calcPreviewARGB32)(float, float, float, float, float, float, float, float, float, const uint16_t*,
                              uint32_t*, int) = nullptr;
    // The same geometry, then the weight map, the ghost map and the destination.
    void (*calcExposureMapView)(float, float, float, float, float, float, float, float, float,
                                const uint16_t*, const uint16_t*, uint32_t*) = nullptr;
    // (src, dst, dstStride, srcW, srcH, w, h, five display switches, 1)
    void (*drawGraph)(const uint16_t*, uint32_t*, int, int, int, int, int, int, int, int, int, int,
                      int) = nullptr;
};

const SDisplayRenderers& DisplayRenderers();
void SetDisplayRenderers(const SDisplayRenderers& renderers);

// LocalKernelSharpen: a weight table of its own for every pixel and channel, from the
// similarity of the patch around each neighbour with the patch around the pixel, then the
// gain rule of the kernel sharpen frame. One radius, one pass, read from the saved source.
//
// The patch distances are exact integer sums of squared differences, gathered per offset
// with running column sums and row prefix sums, so a pixel costs (2r + 1)^2 steps per
// channel whatever the patch size.

#include "engine/operators/sharpen/MP_Sharpen.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_LUT.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/mask/MP_MaskToolbox.h"
#include "engine/operators/sharpen/MP_KernelSharpenFrame.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
constexpr int kGeometryRow = 5;
constexpr int kSlices = 20;

// The radius of the block: trunc(preview scale x p[0] x 49 + 1.05), kept in 0..R.
int localRadius(const MP_Params* params)
{
    const float r = params->previewscalingfactor * (params->p[0][0] * 49.0f) + 1.0f + 0.05f;
    if (!(r >= 0.0f)) return 0;
    return r >= float(MP_SHARPEN_R) ? MP_SHARPEN_R : static_cast<int>(r);
}

// The number of offsets e in -p..p with both v + e and v + d + e inside 0..size-1.
inline int overlap(int v, int d, int p, int size)
{
    const int lo = std::max({v - p, 0, -d});
    const int hi = std::min({v + p, size - 1, size - 1 - d});
    return hi >= lo ? hi - lo + 1 : 0;
}

struct SLocalPass
{
    int width = 0, height = 0, radius = 0, patch = 1;
    float strength = 0.0f, protection = 0.0f;
    const float* curve = nullptr;
    const std::uint16_t* saved = nullptr;
    const std::uint16_t* detail = nullptr;
    std::uint16_t* destination = nullptr;
    const MP_Params* params = nullptr;
    float* sums = nullptr;           // per slice row, column and channel: S and W
    std::int64_t* columns = nullptr; // per band: width column sums and width + 1 prefix sums
    int sliceStart = 0;

    std::uint16_t at(int x, int y, int c) const { return saved[(std::int64_t(y) * width + x) * 3 + c]; }

    // D(y, x) of offset (dy, dx) and channel c: the squared difference, 0 where x + dx lies
    // outside the image.
    std::int64_t difference(int x, int y, int dx, int dy, int c) const
    {
        const std::int64_t d = int(at(x + dx, y + dy, c)) - int(at(x, y, c));
        return d * d;
    }

    bool rowValid(int y, int dy) const { return y >= 0 && y < height && y + dy >= 0 && y + dy < height; }

    void addRow(std::int64_t* col, int y, int dx, int dy, int c, int sign) const
    {
        if (!rowValid(y, dy)) return;
        const int x0 = std::max(0, -dx), x1 = std::min(width, width - dx);
        for (int x = x0; x < x1; ++x)
            col[x] += sign * difference(x, y, dx, dy, c);
    }

    // Rows [ya, yb) of the slice: every offset's weights and sums, then the gains.
    void rows(int ya, int yb, int band) const
    {
        if (yb <= ya) return;
        std::int64_t* col = columns + std::int64_t(band) * (2 * width + 1);
        std::int64_t* prefix = col + width;
        const int r = radius, p = patch;
        const double scale = 4294836225.0; // 65535^2
        for (int c = 0; c < 3; ++c)
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                {
                    std::fill(col, col + width, 0);
                    for (int y = ya - p; y <= ya + p; ++y)
                        addRow(col, y, dx, dy, c, 1);
                    for (int y = ya; y < yb; ++y)
                    {
                        if (y > ya)
                        {
                            addRow(col, y + p, dx, dy, c, 1);
                            addRow(col, y - 1 - p, dx, dy, c, -1);
                        }
                        const int ty = y + dy;
                        if (ty < 0 || ty >= height) continue;
                        const int rowsN = overlap(y, dy, p, height);
                        prefix[0] = 0;
                        for (int x = 0; x < width; ++x)
                            prefix[x + 1] = prefix[x] + col[x];
                        float* s = sums + (std::int64_t(y - sliceStart) * width) * 6;
                        const int x0 = std::max(0, -dx), x1 = std::min(width, width - dx);
                        for (int x = x0; x < x1; ++x)
                        {
                            float w = 1.0f;
                            if (dx != 0 || dy != 0)
                            {
                                const std::int64_t Q =
                                    prefix[std::min(width, x + p + 1)] - prefix[std::max(0, x - p)];
                                const int n = std::max(1, rowsN * overlap(x, dx, p, width));
                                w = 1.0f - std::sqrt(static_cast<float>(double(Q) / scale / double(n)));
                            }
                            s[x * 6 + c] += w * float(at(x + dx, ty, c));
                            s[x * 6 + 3 + c] += w;
                        }
                    }
                }
        const bool geometry = params->geometry_needed != 0;
        for (int y = ya; y < yb; ++y)
        {
            const float* s = sums + (std::int64_t(y - sliceStart) * width) * 6;
            for (int x = 0; x < width; ++x)
            {
                if (geometry &&
                    !(MP_calcGeometryMethodOpacity(x, y, width, height, kGeometryRow, params) > 0.0f))
                    continue;
                const std::int64_t i = std::int64_t(y) * width + x;
                const float m = curve[detail[i]];
                for (int c = 0; c < 3; ++c)
                {
                    const std::uint16_t v = saved[i * 3 + c];
                    const float G =
                        MP_kernelSharpenGain(s[x * 6 + c], s[x * 6 + 3 + c], v, m, strength, protection);
                    destination[i * 3 + c] = MP_kernelSharpenScale(v, G);
                }
            }
        }
    }
};
} // namespace

int MP_calcPixelLocalKernelSharpen(int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination, int, int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::int64_t pixels = std::int64_t(width) * height;
    const int bands = MP_kernelSharpenBandCount();
    const int sliceRows = height / kSlices + 2;
    MP_WorkBuffer<std::uint16_t> lum(pixels), detail(pixels), guide;
    if (MP_UI_GetOptionFlags() > 0 && !guide.allocate(pixels * 3)) return MP_OUTOFMEMORY;
    MP_WorkBuffer<float> sums(std::int64_t(sliceRows) * width * 6);
    MP_WorkBuffer<std::int64_t> columns(std::int64_t(bands) * (2 * width + 1));
    MP_CurveTable curve;
    if (!lum || !detail || !sums || !columns || !curve) return MP_OUTOFMEMORY;
    auto* saved = static_cast<std::uint16_t*>(MP_GetBuffer(std::uint64_t(pixels) * 6));
    if (saved == nullptr) return MP_OUTOFMEMORY;

    const auto block = std::make_unique<MP_Params>(*params);
    const std::size_t rowBytes = std::size_t(width) * 6;
    MP_MT_CopyRows(saved, source, height, rowBytes);
    if (destination != source) MP_MT_CopyRows(destination, source, height, rowBytes);
    MP_fillSqrtMixCurve(curve.get(), params->p[3][0]);
    const bool guided = guide && MP_UI_GetOptionFlags() > 0;
    if (guided) MP_TMcalcColmap(params->p[0][0], saved, guide.get(), width, height, 6, 6);
    MP_MT_CalcGrey16Luminance(saved, guided ? guide.get() : nullptr, lum.get(), width, height, params);
    MP_MT_CalcGrey16DetailMask(0.5f, 0.0f, 1.0f, 1, std::max(1, MP_thread_count), width, height, lum.get(),
                               detail.get(), params);
    MP_MT_NormalizeGrey16Mask(detail.get(), width, height, params);
    MP_prepareGeometrySets(width, height, kGeometryRow, params);

    SLocalPass pass;
    pass.width = width;
    pass.height = height;
    pass.radius = localRadius(params);
    pass.patch = std::max(1, pass.radius);
    pass.strength = params->p[1][0];
    pass.protection = params->p[2][0];
    pass.curve = curve.get();
    pass.saved = saved;
    pass.detail = detail.get();
    pass.destination = destination;
    pass.params = params;
    pass.sums = sums.get();
    pass.columns = columns.get();
    for (int s = 0; s < kSlices; ++s)
    {
        const int y0 = static_cast<int>(float(s) / float(kSlices) * float(height));
        const int y1 = std::min(height, static_cast<int>(float(s + 1) / float(kSlices) * float(height)));
        if (y1 > y0)
        {
            pass.sliceStart = y0;
            std::fill(pass.sums, pass.sums + std::int64_t(y1 - y0) * width * 6, 0.0f);
            MP_runBands(bands, bands,
                        [&](int b0, int b1)
                        {
                            for (int b = b0; b < b1; ++b)
                                pass.rows(y0 + static_cast<int>(std::int64_t(y1 - y0) * b / bands),
                                          y0 + static_cast<int>(std::int64_t(y1 - y0) * (b + 1) / bands), b);
                        });
        }
        MP_reportDriverProgress(float(s + 1) / float(kSlices));
    }

    *params = *block;
    MP_prepareGeometrySets(width, height, kGeometryRow, params);
    MP_kernelSharpenClosingBlend(width, height, saved, destination, params, kGeometryRow);
    return MP_SUCCESS;
}

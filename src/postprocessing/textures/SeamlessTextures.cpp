/*
 * Turns a picture into a square tile that can repeat and stores it as one texture set.
 * createSeamlessTextureSet owns two work tiles of equal size and passes them down: A holds the
 * picture and then each stage's result, while B is scratch space the blends overwrite. Loading,
 * optional brightness evening, blending and writing run in that order, and the first error ends
 * the chain. The blends mix pixels by 14-bit weights or, with stencils, shift the seams inwards,
 * patch them there and shift back.
 */
#include "postprocessing/textures/SeamlessTextures.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/operators/color/MP_ColorKernels.h"
#include "engine/operators/stencil/MP_Stencil.h"
#include "gui/HDRProgressThread.h"
#include "model/KernelRunner.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numbers>

namespace
{
constexpr int kSize = TEXTURE_SET_SIZE;
constexpr int kHalf = kSize / 2;

// Index of a pixel's red sample; green and blue follow. Pixel (1, 2) starts at (2 * 1024 + 1) * 3
// = 6147.
std::size_t at(int x, int y)
{
    return (std::size_t(y) * kSize + std::size_t(x)) * 3;
}

// The weight of the mirror blend at position p: 0.5 at the borders, 1 at the centre.
int symmetryWeight(int p)
{
    // The square root lifts the weight quickly away from the border: p = 128 gives d = 0.25 and
    // already 0.75, or 12288 of 16384.
    const float d = p < kHalf ? float(p) / float(kHalf) : 1.0f - float(p - kHalf) / float(kHalf);
    return int((0.5f + 0.5f * std::sqrt(d)) * 16384.0f);
}

// Weights run from 0 to 16384, which stands for 1. Even 16384 * 65535 stays below 2^31, so the sum
// fits an int, and the result never exceeds the larger input.
std::uint16_t mix(int weight, int first, int second)
{
    return std::uint16_t((weight * first + (16384 - weight) * second) >> 14);
}
} // namespace

void shiftTile(const std::uint16_t* src, std::uint16_t* dst, ETileShift shift)
{
    const int dx = shift == ETileShift::eRows ? 0 : kHalf;
    const int dy = shift == ETileShift::eColumns ? 0 : kHalf;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            const std::size_t from = at(x, y);
            const std::size_t to = at((x + dx) % kSize, (y + dy) % kSize);
            for (int c = 0; c < 3; ++c)
                dst[to + c] = src[from + c];
        }
}

void blendTileSymmetric(std::uint16_t* a, std::uint16_t* b)
{
    // The row pass needs a second tile: written in place, the right half would read mirror pixels
    // that are already mixed.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            const int w = symmetryWeight(x);
            for (int c = 0; c < 3; ++c)
                b[at(x, y) + c] = mix(w, a[at(x, y) + c], a[at(kSize - 1 - x, y) + c]);
        }
    for (int y = 0; y < kSize; ++y)
    {
        const int w = symmetryWeight(y);
        for (int x = 0; x < kSize; ++x)
            for (int c = 0; c < 3; ++c)
                a[at(x, y) + c] = mix(w, b[at(x, y) + c], b[at(x, kSize - 1 - y) + c]);
    }
}

void blendTileRadial(std::uint16_t* a, std::uint16_t* b)
{
    // The copy's outer edges are the picture's former centre lines, so they continue across the
    // repeat; its own seams lie on the centre lines, where A must cover them.
    shiftTile(a, b, ETileShift::eBoth);
    const float quarter = std::numbers::pi_v<float> / 4.0f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            const float u = float(kHalf - x);
            const float v = float(kHalf - y);
            const float r = std::sqrt(u * u + v * v) / float(kHalf);
            const float angle = std::atan2(std::fabs(v), std::fabs(u));
            const float closeness = std::fabs(quarter - angle) / quarter;
            const float m = r < 0.5f ? 1.0f : (r <= 1.0f ? 2.0f * (1.0f - r) : 0.0f);
            // Closeness is 1 on the centre lines and 0 on the diagonals, so the exponent runs from
            // 0.15 to 1.5. At r = 0.75, m is 0.5 and A keeps about 0.90 on a centre line but only
            // 0.35 on a diagonal, which hides the copy's seams for longer.
            const int w = int(std::pow(m, 1.5f - 1.35f * closeness) * 16384.0f);
            for (int c = 0; c < 3; ++c)
                a[at(x, y) + c] = mix(w, a[at(x, y) + c], b[at(x, y) + c]);
        }
}

std::vector<SSeamlessStencil> stencilCopyList(float t)
{
    const int n = std::min(100, int(0.75f / t));
    const float half = float(n) / 2.0f; // 3.5 for n = 7: the offsets need the fraction
    std::vector<SSeamlessStencil> stencils;
    stencils.reserve(size_t(2 * n));
    for (int k = 0; k < n; ++k)
    {
        // The sideways offset grows from 0 at the first stencil towards the middle and shrinks
        // again, its sign alternating. For t = 0.1, n is 7 and k = 3 gives w = 0.857 and an offset
        // of about 0.013.
        const float w = 1.0f - std::fabs(half - float(k)) / half;
        const float s = (k % 2 == 1) ? 1.0f : -1.0f;
        const float offset = 0.15f * t * w * s;
        // Centres run evenly from 0.8 t to 1 - 0.8 t, for t = 0.1 from 0.08 to 0.92 in steps of
        // 0.14.
        const float position = 0.8f * t + (1.0f - 1.6f * t) * float(k) / float(n - 1);
        stencils.push_back({0.5f + offset, position, t});
        stencils.push_back({position, 0.5f - offset, t});
    }
    return stencils;
}

namespace
{
// Finds the sources of every stencil in the image before any is copied, then copies them all
// in list order within the image. progressFrom/progressSpan: the stage's share the search takes.
void copyStencils(const std::vector<SSeamlessStencil>& stencils, std::uint16_t* image, float progressFrom,
                  float progressSpan)
{
    const int count = int(stencils.size());
    const std::size_t n = stencils.size();
    // Sources start at -1, outside the picture, until the search fills them in.
    std::vector<float> x(n), y(n), radius(n), srcX(n, -1.0f), srcY(n, -1.0f);
    for (int i = 0; i < count; ++i)
    {
        x[size_t(i)] = stencils[size_t(i)].x;
        y[size_t(i)] = stencils[size_t(i)].y;
        radius[size_t(i)] = stencils[size_t(i)].radius;
    }
    for (int i = 0; i < count; ++i)
    {
        MP_UI_SetStencilQuality(100);
        MP_StencilFindBestMatch(1.0f, count, i, x.data(), y.data(), radius.data(), kSize, kSize, image,
                                &srcX[size_t(i)], &srcY[size_t(i)]);
        progressSendValue(1, progressFrom + float(i + 1) * progressSpan / float(count));
    }
    MP_StencilCopyAll(count, x.data(), y.data(), radius.data(), srcX.data(), srcY.data(), kSize, kSize, image,
                      image);
}
} // namespace

void blendTileStencilCopy(std::uint16_t* a, std::uint16_t* b, float t)
{
    progressSendValue(1, 0.5f);
    // The seams along the centre lines of the shifted copy, patched from elsewhere in it.
    shiftTile(a, b, ETileShift::eBoth);
    const std::vector<SSeamlessStencil> seams = stencilCopyList(t);
    copyStencils(seams, b, 0.5f, 0.28f);
    // The same shift again puts the patched centre lines back on the tile's borders. A must be
    // complete here, because the next shift overwrites B.
    shiftTile(b, a, ETileShift::eBoth);
    // Where the seams cross: the tile's corners at the centre of the row-shifted copy, then
    // of the column-shifted one.
    const std::vector<SSeamlessStencil> crossing{{0.5f, 0.5f, t}};
    // This shift brings pixel (512, 0), the middle of the top edge, to the centre. There the first
    // pass's line of stencils ended at the copy's border; the column shift does the same for (0,
    // 512).
    shiftTile(a, b, ETileShift::eRows);
    copyStencils(crossing, b, 0.79f, 0.0f);
    shiftTile(b, a, ETileShift::eRows);
    shiftTile(a, b, ETileShift::eColumns);
    copyStencils(crossing, b, 0.8f, 0.0f);
    shiftTile(b, a, ETileShift::eColumns);
}

int evenTileBrightness(std::uint16_t* a)
{
    // With the panorama switch on for its runs the kernel wraps around the tile's borders.
    int result = MP_SUCCESS;
    for (int j = 0; j < 5 && result == MP_SUCCESS; ++j)
    {
        const std::unique_ptr<MP_Params> params = MakeUsualParams();
        using C = MP_Controls::SoftContrast;
        const auto controls = MP_controlsOf(params.get());
        // The passes use 1.0, 0.8, 0.6, 0.4 and 0.2, each working on the previous one's output in
        // A.
        controls[C::smoothing] = 1.0f - float(j) / 5.0f;
        controls[C::strength] = 0.46f;
        SetFlatCurve(controls.row(C::masking));
        controls[C::layer] = 0.0f; // blend type and opacity
        controls.at(C::layer, 1) = 100.0f;
        result =
            RunImageKernel(MP_Kernel::SoftContrast, kSize, kSize, a, a, params.get(), {.panorama = true});
    }
    return result;
}

// The result is left in A whatever the mode; eSEAMLESS_NONE and unknown values leave the tile as
// it is. Only the stencil mode reads t.
int makeTileSeamless(std::uint16_t* a, std::uint16_t* b, int mode, float t)
{
    switch (mode)
    {
    case eSEAMLESS_SYMMETRY: blendTileSymmetric(a, b); return MP_SUCCESS;
    case eSEAMLESS_RADIAL: blendTileRadial(a, b); return MP_SUCCESS;
    case eSEAMLESS_STENCILCOPY:
        blendTileStencilCopy(a, b, t);
        return MP_SUCCESS;
    default: return MP_SUCCESS;
    }
}

int createSeamlessTextureSet(const QString& userFolder, const STextureFolders& folders, const QString& path,
                             int slot, int mode, float t, bool evenBrightness)
{
    if (slot < TEXTURE_SET_FIRST_SLOT || slot >= TEXTURE_SET_FIRST_SLOT + TEXTURE_SET_COUNT) return TEXTURE_BADSLOT;
    if (path.isEmpty()) return MP_NOPATH;
    const std::size_t samples = std::size_t(kSize) * kSize * 3;
    std::unique_ptr<std::uint16_t, void (*)(void*)> a(static_cast<std::uint16_t*>(MP_Alloc(samples * 2)), MP_Free);
    std::unique_ptr<std::uint16_t, void (*)(void*)> b(static_cast<std::uint16_t*>(MP_Alloc(samples * 2)), MP_Free);
    if (!a || !b) return MP_ZEROPOINTER;
    int result = MP_SUCCESS;
    {
        HDRProgressThread progress(1, 0);
        progressRegisterStage(1, 0);
        progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Textur erzeugen"));
        progressSendValue(1, 0.0f);
        std::fill_n(a.get(), samples, std::uint16_t(0));
        // Every load error becomes -1 here; the bar is sent to its end first, since this return
        // skips the closing steps below.
        if (loadImageIntoTexture(path, kSize, kSize, a.get()) != MP_SUCCESS)
        {
            progressSendValue(1, 1.0f);
            return -1;
        }
        progressSendValue(1, 0.4f);
        if (evenBrightness) result = evenTileBrightness(a.get());
        progressSendValue(1, 0.45f);
        if (MP_UI_GetTimingOutput() != 0) std::printf("TextureCreate Mode:%d\n", mode);
        // Evening comes before the blend, so the seams are closed on the final brightness. A
        // failed pass skips both blend and write.
        if (result == MP_SUCCESS) result = makeTileSeamless(a.get(), b.get(), mode, t);
        // The writer counts sets from 0, so slot 800 becomes 0 and 863 becomes 63.
        if (result == MP_SUCCESS) result = writeTextureSet(userFolder, slot - TEXTURE_SET_FIRST_SLOT, a.get());
        progressSendValue(1, 0.85f);
        progressSendValue(1, 1.0f);
    }
    // The sets are reloaded only after a successful write, once the progress object has gone out
    // of scope.
    if (result == MP_SUCCESS) reloadTextureSets(folders);
    return result;
}

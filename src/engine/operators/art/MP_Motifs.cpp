// Motif overlays from the 8-bit texture families: a banner stretched over the whole frame that
// the photograph fades into (Flags, slots 360..391), or a motif fitted to the frame with its
// proportions kept and multiplied with the photograph (Motiv 420..429, HWMotiv 480..497). The
// result is built in the engine scratch image and copied to the destination.

#include "engine/MP_Engine.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_State.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/art/MP_ArtKernels.h"

namespace
{
struct SMotifFamily
{
    int base;
    int last; // the family holds base..base + last
    // Also selects the mix: a stretched motif is blended in, a fitted one multiplied.
    bool stretched;
};

constexpr SMotifFamily kFlagsFamily = {360, 31, true};
constexpr SMotifFamily kMotivFamily = {420, 9, false};
constexpr SMotifFamily kHWMotivFamily = {480, 17, false};
// The three share their rows.
constexpr SKernelRows kMotifsRows = MP_kernelIn(MP_artKernels, MP_Kernel::Flags).rows;
// KMotif takes its geometry row from Flags at compile time and serves all three kernels, so a
// kernel whose row moved stops the build here.
static_assert(MP_kernelIn(MP_artKernels, MP_Kernel::Motiv).rows.geometry == kMotifsRows.geometry);
static_assert(MP_kernelIn(MP_artKernels, MP_Kernel::HWMotiv).rows.geometry == kMotifsRows.geometry);
// One body reads the three motif kernels by the flags' controls.
static_assert(MP_Controls::Motiv::motif.row == MP_Controls::Flags::motif.row &&
              MP_Controls::HWMotiv::motif.row == MP_Controls::Flags::motif.row &&
              MP_Controls::Motiv::strength.row == MP_Controls::Flags::strength.row &&
              MP_Controls::HWMotiv::strength.row == MP_Controls::Flags::strength.row);

struct SMotifJob : MP_MT_BandJob
{
    float strength = 0.0f;
    bool stretched = true;
    float fx = 1.0f; // the part of the texture the frame covers (fitted mapping)
    float fy = 1.0f;
    SFrameTexture texture;
};

// Works out one pixel of the overlay from its coordinates, the job and its source colour, without
// looking at neighbouring results, so rows can be computed in any order.
struct KMotif
{
    using Job = SMotifJob;
    static constexpr int geometryRow = kMotifsRows.geometry;
    static MP_float3 effect(const Job& job, const MP_Params*, int x, int y, MP_float3 c0)
    {
        const float tw = static_cast<float>(job.texture.width), th = static_cast<float>(job.texture.height);
        float tx, ty;
        if (job.stretched)
        {
            // Each axis is scaled on its own, so the banner takes on the frame's proportions: with
            // a frame 400 pixels wide and a texture of 100 texels, pixel 200 reads at 50.
            tx = static_cast<float>(x) * (1.0f * tw / static_cast<float>(job.width));
            ty = static_cast<float>(y) * (1.0f * th / static_cast<float>(job.height));
        }
        else
        {
            // Measured from the centre, so the fit crops both sides equally: with fy = 0.5 the
            // frame's height runs from 0.25 to 0.75 of the texture.
            tx = (0.5f + (static_cast<float>(x) / static_cast<float>(job.width) - 0.5f) * job.fx) * tw;
            ty = (0.5f + (static_cast<float>(y) / static_cast<float>(job.height) - 0.5f) * job.fy) * th;
        }
        MP_float3 t;
        MP_sampleRGB8BilinearSeamlessVec3(t, tx, ty, job.texture.width, job.texture.height, job.texture.bytes());
        const float s = job.strength;
        // At strength 0.25 a texture value of 1 over a photograph value of 0.2 gives 0.25 + 0.15 =
        // 0.4.
        if (job.stretched) return {s * t.r + (1.0f - s) * c0.r, s * t.g + (1.0f - s) * c0.g, s * t.b + (1.0f - s) * c0.b};
        // Equals c0 * (1 - s * (1 - t)): a texture value of 1 leaves the photograph as it is and
        // lower ones darken it, so 0.4 over 0.8 at strength 0.5 gives 0.56.
        return {s * (t.r * c0.r) + (1.0f - s) * c0.r, s * (t.g * c0.g) + (1.0f - s) * c0.g,
                s * (t.b * c0.b) + (1.0f - s) * c0.b};
    }
    static void plain(const Job& job, const MP_Params* params, int x, int y, std::uint16_t* out)
    {
        const std::uint16_t* c = job.source + MP_artAt(job, x, y);
        MP_FrameWritePixel(out, effect(job, params, x, y, {MP_artSample(c[0]), MP_artSample(c[1]), MP_artSample(c[2])}));
    }
};

int runMotif(const SMotifFamily& family, int width, int height, const std::uint16_t* source,
             std::uint16_t* destination, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using Controls = MP_Controls::Flags;
    const auto controls = MP_controlsOf(params);
    SMotifJob job;
    job.texture =
        MP_FrameTexture(MP_FrameTextureSlot(family.base, controls[Controls::motif], family.last), 3);
    auto* scratch = static_cast<std::uint16_t*>(MP_GetBuffer(MP_artImageBytes(width, height)));
    // A texture that can't be had returns the same status as failed memory. Both are checked
    // before the pass starts, so destination keeps its content.
    if (!job.texture || scratch == nullptr) return MP_OUTOFMEMORY;
    // The job gets the scratch image as its destination; the real one is filled by
    // MP_artCopyResult once the rows are done.
    MP_FrameBeginJob(job, width, height, source, scratch, params, kMotifsRows);
    MP_prepareGeometrySets(width, height, kMotifsRows.geometry, params);
    job.strength = controls[Controls::strength];
    job.stretched = family.stretched;
    const float ia = static_cast<float>(width) / static_cast<float>(height);
    const float ta = static_cast<float>(job.texture.width) / static_cast<float>(job.texture.height);
    // The motif fills the frame and the excess is cropped: a 200 x 100 frame with a square texture
    // has ia = 2 and ta = 1, so fx = 1 and fy = 0.5. A stretched family doesn't read either
    // factor.
    if (ia >= ta)
        job.fx = 1.0f, job.fy = ta / ia;
    else
        job.fx = ia / ta, job.fy = 1.0f;
    MP_artRunRows<KMotif>(job, params, 4);
    MP_artCopyResult(destination, scratch, width, height);
    return MP_SUCCESS;
}
} // namespace

// The three entry points differ only in the family they pass on; their two unnamed integers aren't
// used.
int MP_calcPixelFlags(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                      MP_Params* params)
{
    return runMotif(kFlagsFamily, width, height, source, destination, params);
}

int MP_calcPixelMotiv(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                      MP_Params* params)
{
    return runMotif(kMotivFamily, width, height, source, destination, params);
}

int MP_calcPixelHWMotiv(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                        MP_Params* params)
{
    return runMotif(kHWMotivFamily, width, height, source, destination, params);
}

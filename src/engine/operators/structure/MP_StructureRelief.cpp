// The relief overlays: a texture tiled or stretched over the photograph works as a surface.
// Cloth, crack and stone read its green channel as a height that pushes the image sideways and
// shades it; paper reads a slope map and tints the shading; metal and wave light a slope map
// from a chosen direction and displace the image along the slopes; the puzzle only shades.

#include "engine/operators/structure/MP_StructureKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Samplers.h"
#include "engine/operators/structure/MP_StructureFrame.h"

#include <algorithm>
#include <cmath>

namespace
{
// Cloth and crack differ only in the slot their textures start from; stone also has its own
// controls, gain and a 16-bit tile.
enum class EHeightRelief : std::uint8_t
{
    Cloth,
    Crack,
    Stone,
};

// Texture coordinates of a tile repeating `tiles` times across the shorter image side, keeping
// its aspect, its origin at the image centre shifted by (ox, oy) tiles.
struct SReliefTiling
{
    // fx and fy are texture pixels per image pixel; cx and cy are the image centre in texture
    // pixels, including the shift.
    float fx, fy, cx, cy;
    // Both sides must be above 0, since the shorter one is a divisor; the drivers return early for
    // an empty image.
    SReliefTiling(int width, int height, int textureWidth, int textureHeight, float tiles, float ox = 0.0f,
                  float oy = 0.0f)
    {
        // One tile covers 1 / F image pixels in each direction. For a 600 x 400 image, a 256 x 256
        // texture and 2 tiles, F is 0.005 and fx is 1.28, so 200 image pixels cross one tile.
        const float F = tiles / float(std::min(width, height));
        fx = F * float(textureWidth);
        fy = F * float(textureHeight);
        // A positive ox moves the pattern to the right, a positive oy towards larger y; 0.5 is
        // half a tile.
        cx = float(width) * 0.5f * fx + ox * float(textureWidth);
        cy = float(height) * 0.5f * fy + oy * float(textureHeight);
    }
    // Negative left of the tile origin (x = 0 gives -384 in the example above), so the result
    // needs a sampler that wraps around.
    float tx(int x) const { return float(x) * fx - cx; }
    float ty(int y) const { return float(y) * fy - cy; }
};

// The common frame of a relief driver: the pass target, the geometry row prepared, the layer
// row read, the pass run with effect(x, y, s) and the result copied to the destination.
template <class Effect>
int runStructureRelief(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                       MP_Params* params, int layerRow, int geometryRow, const CStructurePassTarget& target,
                       Effect&& effect)
{
    MP_prepareGeometrySets(width, height, geometryRow, params);
    MP_MT_BandJob job;
    // The pass writes to target and not to destination, because the effects read source at
    // displaced positions. If both pointers named the same image, a direct write would let later
    // pixels read finished ones.
    MP_FrameBeginJobLayer(job, width, height, source, target.get(), params, layerRow);
    MP_structurePixelPass(job, params, geometryRow, MP_FrameBlendNeeded(job, params), effect);
    target.copyTo(destination);
    // The callers have already checked the pointers, the size and the target, so nothing here
    // reports a failure.
    return MP_SUCCESS;
}

// Takes x and y in image pixels, fractions included. A displaced position can lie outside the
// image; the sampler decides what is read there.
MP_float3 readImage(const std::uint16_t* image, int width, int height, float x, float y)
{
    MP_float3 c;
    return MP_sampleRGB16BilinearVec3(c, x, y, width, height, image);
}

// Each pixel's height Z comes from the texture's green channel. It sets both how far away the
// image is read and how much the colour found there is brightened or darkened.
int heightRelief(EHeightRelief kind, int width, int height, const std::uint16_t* source,
                 std::uint16_t* destination, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // Cloth and crack have the same controls; the stone shares their first four rows and adds a
    // turn and a light.
    using Cloth = MP_Controls::StructureCloth;
    using Stone = MP_Controls::StructureStone;
    // The code below reads these four controls through Cloth even for stone. If the rows ever
    // drift apart, the build stops here instead of the stone picking up the wrong sliders.
    static_assert(Cloth::texture.row == Stone::texture.row && Cloth::tiling.row == Stone::tiling.row &&
                  Cloth::shading.row == Stone::shading.row && Cloth::depth.row == Stone::depth.row);
    const auto controls = MP_controlsOf(params);
    const bool stone = kind == EHeightRelief::Stone;
    const int base = stone ? 200 : (kind == EHeightRelief::Cloth ? 4 : 11);
    const SFrameTexture texture =
        MP_FrameTexture(MP_FrameTextureSlot(base, controls[Cloth::texture], stone ? 27 : 6), 3);
    if (!texture) return MP_OUTOFMEMORY;
    CStructurePassTarget target(width, height);
    // Declared at this level because stoneTile points into one of them until the pass has
    // finished.
    SStructureCanvas upright, turned;
    const std::uint16_t* stoneTile = nullptr;
    if (!target) return MP_OUTOFMEMORY;
    if (stone)
    {
        // The polar warp works on 16-bit RGB, so the 8-bit texture is widened first. The sample
        // count is worked out in 64 bits so that a large texture cannot overflow int.
        if (!MP_structureWidenTexture(texture, upright) ||
            !turned.texels.allocate(std::int64_t(texture.width) * texture.height * 3))
            return MP_OUTOFMEMORY;
        // The tile turned with wrap-around, so it has no black corners; without the turn's
        // work copy the upright tile is used.
        const bool turnedOk = MP_MT_PolarWarpRGB16(upright.width, upright.height, upright.texels.get(),
                                                   turned.texels.get(), 0.5f + 0.5f * controls[Stone::turn],
                                                   0.5f, 0.0f, 0.5f, 0.5f, 1) == MP_SUCCESS;
        stoneTile = turnedOk ? turned.texels.get() : upright.texels.get();
    }
    const float psf = params->previewscalingfactor;
    const float s = controls[Cloth::shading];
    // A length in pixels, so it follows the preview scale: depth 0.5 at a factor of 0.4 gives 4
    // pixels. The shading is a ratio and needs no scaling.
    const float d = 20.0f * controls[Cloth::depth] * psf;
    // The height that leaves brightness alone is 1 / gain: 0.4 for stone, about 0.56 for cloth and
    // crack.
    const float gain = stone ? 2.5f : 1.8f;
    // For a tiling control of 0 to 1, stone repeats 0.5 to 2 times across the shorter side, the
    // others 1 to 6 times. A stone position of 0.5 puts the tile origin at the image centre.
    const SReliefTiling tiling =
        stone ? SReliefTiling(width, height, texture.width, texture.height,
                              (1.0f + 3.0f * controls[Cloth::tiling]) * 0.5f,
                              controls.at(Stone::position, 0) - 0.5f, controls.at(Stone::position, 1) - 0.5f)
              : SReliefTiling(width, height, texture.width, texture.height,
                              1.0f + 5.0f * controls[Cloth::tiling]);
    const int tw = texture.width, th = texture.height;
    return runStructureRelief(
        width, height, source, destination, params, stone ? Stone::layer.row : Cloth::layer.row,
        stone ? Stone::geometry.row : Cloth::geometry.row, target,
        [&](int x, int y, MP_float3)
        {
            const float tx = tiling.tx(x), ty = tiling.ty(y);
            const float Z = stone ? MP_sampleRGB16GreenBilinearSeamlessFloat(tx, ty, tw, th, stoneTile)
                                  : MP_sampleRGB8GreenBilinearSeamlessFloat(tx, ty, tw, th, texture.bytes());
            // Mid-height 0.5 does not move the image. With d = 4, a height of 1 reads 4 pixels to
            // the left and 4 further down, a height of 0 the opposite way, so the shift runs along
            // one diagonal.
            const float dd = (2.0f * Z - 1.0f) * d;
            // Reads source again at the shifted place, which is why the pixel handed to the effect
            // goes unnamed.
            const MP_float3 c = readImage(source, width, height, float(x) - dd, float(y) + dd);
            // With s = 0.5 and Z = 0.8, cloth gives 0.5 + 1.8 * 0.5 * 0.8 = 1.22. At s = 0 the
            // factor is 1 for any height.
            const float shade = (1.0f - s) + gain * s * Z;
            return MP_float3{c.r * shade, c.g * shade, c.b * shade};
        });
}

// The light on a slope map (S, V): the cosine between the surface's perpendicular (S, V, 1) and
// the light direction (lx, ly, 1), 0 for light from behind.
float reliefLight(float S, float V, float lx, float ly)
{
    // Q is the dot product of the two vectors. Both squared lengths are at least 1, so the
    // division is always defined. A flat spot lit straight on gives 1; a slope of S = 1 under the
    // same light gives about 0.71.
    const float Q = S * lx + V * ly + 1.0f;
    return Q > 0.0f ? Q / std::sqrt((1.0f + S * S + V * V) * (lx * lx + ly * ly + 1.0f)) : 0.0f;
}

// Metal and wave: the image displaced along the slopes and lit, mixed with a metallic grey.
int litRelief(bool wave, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
              MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using Metal = MP_Controls::StructureMetal;
    using Wave = MP_Controls::StructureWave;
    const auto controls = MP_controlsOf(params);
    const SFrameTexture texture = MP_FrameTexture(wave ? MP_FrameTextureSlot(400, controls[Wave::texture], 3)
                                                       : MP_FrameTextureSlot(25, controls[Metal::texture], 6),
                                                  3);
    if (!texture) return MP_OUTOFMEMORY;
    CStructurePassTarget target(width, height);
    if (!target) return MP_OUTOFMEMORY;
    const float psf = params->previewscalingfactor;
    // Strength 0 makes h 0, which removes the displacement, the grey and the highlight together
    // and leaves the image unchanged.
    const float h = 0.4f * (wave ? controls[Wave::strength] : controls[Metal::strength]);
    const float d = wave ? 256.0f * controls[Wave::depth] * psf : 16.0f * controls[Metal::depth] * psf;
    const SKernelControl& light = wave ? Wave::light : Metal::light;
    // A control of 0.5 on both axes is light from straight above; moving away from it tilts the
    // light by up to 0.5 each way.
    const float lx = controls.at(light, 0) - 0.5f, ly = controls.at(light, 1) - 0.5f;
    // The floor at 0 keeps a negative strength from turning the roots into NaN. As h is 0.4 times
    // the strength, slider is the root of the strength itself: 0.25 gives h = 0.1 and slider =
    // 0.5.
    const float sh = std::sqrt(std::max(h, 0.0f)), slider = std::sqrt(std::max(h, 0.0f) / 0.4f);
    const int tw = texture.width, th = texture.height;
    const SReliefTiling tiling(width, height, tw, th,
                               1.0f + 1.5f * (wave ? controls[Wave::strength] : controls[Metal::tiling]));
    return runStructureRelief(
        width, height, source, destination, params, wave ? Wave::layer.row : Metal::layer.row,
        wave ? Wave::geometry.row : Metal::geometry.row, target,
        [&](int x, int y, MP_float3)
        {
            // Wave stretches one copy of the texture over the whole image, so only metal uses the
            // tiling.
            const float tx = wave ? float(x) * float(tw) / float(width) : tiling.tx(x);
            const float ty = wave ? float(y) * float(th) / float(height) : tiling.ty(y);
            MP_float3 t;
            MP_sampleRGB8BilinearSeamlessVec3(t, tx, ty, tw, th, texture.bytes());
            // Red and blue hold the slopes, with 0.5 for flat and a range of -8 to 8: a red of
            // 0.25 gives S = 4.
            const float S = 8.0f - 16.0f * t.r, V = 8.0f - 16.0f * t.b;
            // With h = 0.4, d = 4 and S = 2 the image is read 3.2 pixels to the left. The signs
            // for x and y are opposite.
            const MP_float3 I = readImage(source, width, height, float(x) - h * d * S, float(y) + h * d * V);
            // The grey, from -1 to 1, comes from the brightness of the displaced image for wave
            // and from the texture's green channel for metal.
            const float P = wave ? 2.0f * (I.r + I.g + I.b) * 0.33333f - 1.0f : 2.0f * t.g - 1.0f;
            const float c = reliefLight(S, V, lx, ly);
            const float Y = P * sh;
            // Squaring the cosine narrows the highlight. With h = 0.4, P = 0.5, c = 0.8 and slider
            // = 1, Z is 0.8 + 0.64 = 1.44.
            const float Z = (h * P + 1.0f - h) + c * c * slider;
            // The grey is mixed in before the light. Y = 0 keeps the colour, a positive Y lifts it
            // towards white and a negative one darkens it: Y = -0.2 takes 0.5 to 0.4, while 1
            // stays 1.
            const auto lit = [&](float i) { return (Y + (1.0f - Y) * i) * Z; };
            return MP_float3{lit(I.r), lit(I.g), lit(I.b)};
        });
}
} // namespace

int MP_calcPixelStructureCloth(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, MP_Params* params)
{
    return heightRelief(EHeightRelief::Cloth, width, height, source, destination, params);
}

int MP_calcPixelStructureCrack(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, MP_Params* params)
{
    return heightRelief(EHeightRelief::Crack, width, height, source, destination, params);
}

int MP_calcPixelStructureStone(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, MP_Params* params)
{
    return heightRelief(EHeightRelief::Stone, width, height, source, destination, params);
}

// Red and blue of the texture displace the image, and green shades it with a tint per channel. One
// strength control drives both, so at 0 the image passes through unchanged.
int MP_calcPixelStructurePaper(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::StructurePaper;
    const auto controls = MP_controlsOf(params);
    const SFrameTexture texture = MP_FrameTexture(MP_FrameTextureSlot(18, controls[C::texture], 6), 3);
    if (!texture) return MP_OUTOFMEMORY;
    CStructurePassTarget target(width, height);
    if (!target) return MP_OUTOFMEMORY;
    const float s = controls[C::strength];
    const float d = 30.0f * controls[C::strength] * params->previewscalingfactor;
    // The floor of 0.001 applied next keeps the divisor m above 0; a black tint then counts as
    // neutral, with all three ratios 1.
    float colour[3] = {controls.at(C::tint, 0), controls.at(C::tint, 1), controls.at(C::tint, 2)};
    for (float& c : colour)
        c = std::max(c, 0.001f);
    // Dividing by the largest channel keeps the tint's hue and drops its brightness. A tint of
    // (0.8, 0.4, 0.2) becomes (1, 0.5, 0.25), then (1.5, 1, 0.75) times s.
    const float m = std::max(colour[0], std::max(colour[1], colour[2]));
    float tint[3];
    for (int k = 0; k < 3; ++k)
        tint[k] = s * (colour[k] / m + 0.5f);
    const int tw = texture.width, th = texture.height;
    const SReliefTiling tiling(width, height, tw, th, 1.0f + 5.0f * controls[C::tiling]);
    return runStructureRelief(
        width, height, source, destination, params, C::layer.row, C::geometry.row, target,
        [&](int x, int y, MP_float3)
        {
            MP_float3 t;
            MP_sampleRGB8BilinearSeamlessVec3(t, tiling.tx(x), tiling.ty(y), tw, th, texture.bytes());
            // Flat texture values of 0.5 read the pixel's own place; with d = 6, a red of 1 reads
            // 6 pixels to the right. The directions match those of metal and wave.
            const MP_float3 c = readImage(source, width, height, float(x) + d * (2.0f * t.r - 1.0f),
                                          float(y) - d * (2.0f * t.b - 1.0f));
            return MP_float3{c.r * ((1.0f - s) + t.g * tint[0]), c.g * ((1.0f - s) + t.g * tint[1]),
                             c.b * ((1.0f - s) + t.g * tint[2])};
        });
}

int MP_calcPixelStructureMetal(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, MP_Params* params)
{
    return litRelief(false, width, height, source, destination, params);
}

int MP_calcPixelStructureWave(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, MP_Params* params)
{
    return litRelief(true, width, height, source, destination, params);
}

// The puzzle: the pieces drawn in a slope map shade the image by the light's cosine through a
// power curve; nothing is displaced.
int MP_calcPixelStructurePuzzle(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int, int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::StructurePuzzle;
    const auto controls = MP_controlsOf(params);
    const SFrameTexture texture = MP_FrameTexture(MP_FrameTextureSlot(33, controls[C::texture], 6), 3);
    if (!texture) return MP_OUTOFMEMORY;
    MP_CurveTable shade;
    if (!shade) return MP_OUTOFMEMORY;
    constexpr int kPuzzleLayerRow = C::layer.row, kPuzzleGeometryRow = C::geometry.row;
    MP_prepareGeometrySets(width, height, kPuzzleGeometryRow, params);
    // Shading 0.5 gives an exponent of 2, so a cosine of 0.9 becomes 1.2 * 0.81 = 0.972. Shading 0
    // gives 1.2 at every entry, since pow returns 1 for a zero exponent.
    const double e = 4.0 * double(controls[C::shading]);
    float* curve = shade.get();
    // Each entry depends on its own index alone, so the range can be split freely; the table must
    // be full before the pixel pass reads it.
    MP_FrameRunTablePassWith(
        [&](int first, int end)
        {
            for (int i = first; i < end; ++i)
                curve[i] = 1.2f * static_cast<float>(std::pow(double(i) / 65535.0, e));
        });
    const float k = 1.0f + 3.0f * controls[C::tiling];
    const float lx = controls.at(C::light, 0) - 0.5f, ly = controls.at(C::light, 1) - 0.5f;
    const int tw = texture.width, th = texture.height;
    // The texture repeats k times along each side, counted from the top left corner, so its tiles
    // take on the proportions of the image.
    const float fx = k * float(tw) / float(width), fy = k * float(th) / float(height);
    MP_MT_BandJob job;
    // The job writes straight to destination, unlike the other reliefs, because the effect needs
    // only the pixel's own value. An effect that read neighbours would need a separate target.
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, kPuzzleLayerRow);
    MP_structurePixelPass(
        job, params, kPuzzleGeometryRow, MP_FrameBlendNeeded(job, params),
        [&](int x, int y, MP_float3 s)
        {
            MP_float3 t;
            MP_sampleRGB8BilinearSeamlessVec3(t, float(x) * fx, float(y) * fy, tw, th, texture.bytes());
            const float S = t.r - 0.5f, U = t.b - 0.5f;
            // The same cosine as in reliefLight, but with the perpendicular (S, U, 2), which makes
            // the slopes gentler. For light controls of 0 to 1, Q stays between 1.5 and 2.5.
            const float Q = S * lx + U * ly + 2.0f;
            const float c =
                Q > 0.0f ? Q / std::sqrt((S * S + U * U + 4.0f) * (lx * lx + ly * ly + 1.0f)) : 0.0f;
            // Turns the cosine into a table index, 0.9 into 58981 for instance; the mask keeps the
            // index within the table's 65536 entries.
            const float w = curve[static_cast<int>(65535.0f * c) & 0xFFFF];
            return MP_float3{s.r * w, s.g * w, s.b * w};
        });
    return MP_SUCCESS;
}

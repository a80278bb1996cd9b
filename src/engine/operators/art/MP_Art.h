#pragma once
// CPU drivers of the art and paint operators, and the controls of the art kernels.

#include "engine/MP_KernelControls.h"
#include "engine/MP_Math.h"

#include <cstdint>

struct MP_Params;

// The controls of the art kernels, as the shipped art, looks and painting catalogues offer
// them. Kernels that share one driver body keep their rows in step (checked where the body
// reads them).
namespace MP_Controls
{
struct Posterize
{
    static constexpr SKernelControl levels = MP_slider("levels", 0, "Stufen", 0, 100, 0.2f);
    static constexpr SKernelControl layer = MP_layer(1);
    static constexpr SKernelControl geometry = MP_geometry(2);
    static constexpr SKernelControl all[] = {levels, layer, geometry};
};
struct UnderWater
{
    // The offset of the depth that grows down the image.
    static constexpr SKernelControl depth = MP_slider("depth", 0, "Tiefe", 0, 100, 0.4f);
    static constexpr SKernelControl layer = MP_layer(1);
    static constexpr SKernelControl geometry = MP_geometry(2);
    static constexpr SKernelControl all[] = {depth, layer, geometry};
};
struct ColorSolarize
{
    // The luminance is folded k = strength x 5 + 0.999 times.
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 100, 0.4f);
    static constexpr SKernelControl layer = MP_layer(1);
    static constexpr SKernelControl geometry = MP_geometry(2);
    static constexpr SKernelControl all[] = {strength, layer, geometry};
};
struct Mandelbrot
{
    // 16 + iterations x 9984 steps; zoom 1 to 100; the colour phase 0..2 turns.
    static constexpr SKernelControl iterations = MP_slider("iterations", 0, "Iterationen", 0, 100, 0.0241f);
    static constexpr SKernelControl zoom = MP_slider("zoom", 1, "Zoom", 0, 100, 0.0f);
    static constexpr SKernelControl phase = MP_slider("phase", 2, "Phase", 0, 100, 0.25f);
    static constexpr SKernelControl centre = MP_position("centre", 3, "Mitte", 0.5f, 0.5f);
    static constexpr SKernelControl colour = MP_colour("colour", 4, "Farbe", 0.5f, 0.7f, 0.7f);
    static constexpr SKernelControl layer = MP_layer(5);
    static constexpr SKernelControl geometry = MP_geometry(6);
    static constexpr SKernelControl all[] = {iterations, zoom, phase, centre, colour, layer, geometry};
};
struct C64
{
    // Blocks of 2s x s pixels, s = 1..10.
    static constexpr SKernelControl blockSize = MP_slider("blockSize", 0, "Blockgröße", 0, 100, 0.12f);
    static constexpr SKernelControl layer = MP_layer(1);
    static constexpr SKernelControl geometry = MP_geometry(2);
    static constexpr SKernelControl all[] = {blockSize, layer, geometry};
};
struct Halftone
{
    static constexpr SKernelControl dotSize = MP_slider("dotSize", 0, "Größe", 0, 100, 0.3f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.9f);
    // The hardness of the dots' edge.
    static constexpr SKernelControl hardness = MP_slider("hardness", 2, "Kurve", 0, 100, 0.1f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {dotSize, strength, hardness, layer, geometry};
};
struct Bubble
{
    static constexpr SKernelControl size = MP_slider("size", 0, "Größe", 0, 100, 0.15f);
    static constexpr SKernelControl ownColour = MP_slider("ownColour", 1, "Eigenfarbe", 0, 100, 0.5f);
    static constexpr SKernelControl light = MP_position("light", 2, "Licht", 0.3f, 0.3f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {size, ownColour, light, layer, geometry};
};
struct Kaleidoskop
{
    // 3..16 rotation passes; the twist 0.5 none; the shrink of each turned copy; the tone
    // spread of the black and white point.
    static constexpr SKernelControl segments = MP_slider("segments", 0, "Segmente", 0, 100, 0.25f);
    static constexpr SKernelControl twist = MP_slider("twist", 1, "Drehung", 0, 100, 0.4f);
    static constexpr SKernelControl zoom = MP_slider("zoom", 2, "Zoom", 0, 100, 0.3f);
    static constexpr SKernelControl spread = MP_slider("spread", 3, "Streuung", 0, 100, 0.2f);
    static constexpr SKernelControl centre = MP_position("centre", 4, "Mitte", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(5);
    static constexpr SKernelControl geometry = MP_geometry(6);
    static constexpr SKernelControl all[] = {segments, twist, zoom, spread, centre, layer, geometry};
};
struct Pointilize
{
    // The blob size in steps, and the colour each step keeps.
    static constexpr SKernelControl size = MP_slider("size", 0, "Größe", 0, 100, 0.9f);
    static constexpr SKernelControl ownColour = MP_slider("ownColour", 1, "Eigenfarbe", 0, 100, 0.3f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {size, ownColour, layer, geometry};
};
struct Warp
{
    // Ray length x 500 + 1; the glow of pixel and path; the centre the rays run to.
    static constexpr SKernelControl length = MP_slider("length", 0, "Länge", 0, 100, 0.4f);
    static constexpr SKernelControl glow = MP_slider("glow", 1, "Glühen", 0, 100, 0.9f);
    static constexpr SKernelControl source = MP_position("source", 2, "Quelle", 0.7f, 0.25f);
    static constexpr SKernelControl masking = MP_curve("masking", 3, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {length, glow, source, masking, layer, geometry};
};
struct Border
{
    static constexpr SKernelControl softness = MP_slider("softness", 0, "Weichheit", 0, 100, 0.6f);
    static constexpr SKernelControl width = MP_slider("width", 1, "Breite", 0, 100, 0.15f);
    static constexpr SKernelControl colour = MP_colour("colour", 2, "Farbe", 0.95f, 0.92f, 0.85f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {softness, width, colour, layer, geometry};
};
struct Ornament
{
    static constexpr SKernelControl length = MP_slider("length", 0, "Länge", 0, 100, 0.6f);
    static constexpr SKernelControl strokeWidth = MP_slider("strokeWidth", 1, "Breite", 0, 100, 0.3f);
    static constexpr SKernelControl size = MP_slider("size", 2, "Größe", 0, 100, 0.7f);
    static constexpr SKernelControl rings = MP_slider("rings", 3, "Ringe", 0, 100, 0.15f);
    static constexpr SKernelControl frequency = MP_slider("frequency", 4, "Frequenz", 0, 100, 0.5f);
    static constexpr SKernelControl taper = MP_slider("taper", 5, "Verjüngung", 0, 100, 0.3f);
    // The pattern number, x 10000: the seed of the strokes.
    static constexpr SKernelControl pattern = MP_slider("pattern", 6, "Muster", 0, 100, 0.0042f);
    static constexpr SKernelControl colour = MP_colour("colour", 7, "Farbe", 0.95f, 0.8f, 0.3f);
    static constexpr SKernelControl layer = MP_layer(8);
    static constexpr SKernelControl geometry = MP_geometry(9);
    static constexpr SKernelControl all[] = {length, strokeWidth, size,   rings, frequency,
                                             taper,  pattern,     colour, layer, geometry};
};
struct Cubify
{
    static constexpr SKernelControl size = MP_slider("size", 0, "Größe", 0, 100, 0.15f);
    static constexpr SKernelControl ownColour = MP_slider("ownColour", 1, "Eigenfarbe", 0, 100, 0.6f);
    static constexpr SKernelControl spacing = MP_slider("spacing", 2, "Abstand", 0, 100, 0.0f);
    // The cubes' share over the brightness.
    static constexpr SKernelControl masking = MP_curve("masking", 3, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {size, ownColour, spacing, masking, layer, geometry};
};
// The motif kernels: the motif picks a picture of the kernel's slot family.
struct Flags
{
    static constexpr SKernelControl motif = MP_slider("motif", 0, "Motiv", 360, 391, 0.13f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.5f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {motif, strength, layer, geometry};
};
struct Motiv
{
    static constexpr SKernelControl motif = MP_slider("motif", 0, "Motiv", 420, 429, 0.0f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.9f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {motif, strength, layer, geometry};
};
struct HWMotiv
{
    static constexpr SKernelControl motif = MP_slider("motif", 0, "Motiv", 480, 497, 0.06f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.9f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {motif, strength, layer, geometry};
};
struct BlackWhite
{
    // The radius x 500 of the neighbourhood, and the quantile of its luminances.
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 0, 500, 0.2f);
    static constexpr SKernelControl threshold = MP_slider("threshold", 1, "Schwelle", 0, 100, 0.5f);
    static constexpr SKernelControl masking = MP_curve("masking", 2, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {radius, threshold, masking, layer, geometry};
};
// The bubble kernels: count, size, brightness and spread of the bubbles around a point.
struct AirBubbles
{
    static constexpr SKernelControl count = MP_slider("count", 0, "Anzahl", 0, 100, 0.3f);
    static constexpr SKernelControl size = MP_slider("size", 1, "Größe", 0, 100, 1.0f);
    static constexpr SKernelControl brightness = MP_slider("brightness", 2, "Helligkeit", 0, 100, 0.9f);
    static constexpr SKernelControl spread = MP_slider("spread", 3, "Streuung", 0, 100, 0.6f);
    static constexpr SKernelControl origin = MP_position("origin", 4, "Quelle", 0.5f, 0.95f);
    static constexpr SKernelControl layer = MP_layer(5);
    static constexpr SKernelControl geometry = MP_geometry(6);
    static constexpr SKernelControl all[] = {count, size, brightness, spread, origin, layer, geometry};
};
struct SoapBubbles
{
    static constexpr SKernelControl count = MP_slider("count", 0, "Anzahl", 0, 100, 0.02f);
    static constexpr SKernelControl size = MP_slider("size", 1, "Größe", 0, 100, 1.0f);
    static constexpr SKernelControl brightness = MP_slider("brightness", 2, "Helligkeit", 0, 100, 1.0f);
    static constexpr SKernelControl spread = MP_slider("spread", 3, "Streuung", 0, 100, 0.9f);
    static constexpr SKernelControl origin = MP_position("origin", 4, "Mitte", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(5);
    static constexpr SKernelControl geometry = MP_geometry(6);
    static constexpr SKernelControl all[] = {count, size, brightness, spread, origin, layer, geometry};
};
struct Popart
{
    static constexpr SKernelControl tiles = MP_slider("tiles", 0, "Kacheln", 0, 100, 0.12f);
    // The hue shift 0.5 none, the saturation shift 0.5 none.
    static constexpr SKernelControl hue = MP_slider("hue", 1, "Farbton", 0, 100, 0.5f);
    static constexpr SKernelControl saturation = MP_slider("saturation", 2, "Sättigung", 0, 100, 0.7f);
    static constexpr SKernelControl spread = MP_slider("spread", 3, "Streuung", 0, 100, 0.3f);
    static constexpr SKernelControl levels = MP_slider("levels", 4, "Stufen", 0, 100, 0.6f);
    static constexpr SKernelControl layer = MP_layer(5);
    static constexpr SKernelControl geometry = MP_geometry(6);
    static constexpr SKernelControl all[] = {tiles, hue, saturation, spread, levels, layer, geometry};
};
struct Psycho
{
    // The hue turn (0.5 none), the saturation shift (0.5 none) and the turn that grows with
    // the brightness.
    static constexpr SKernelControl hue = MP_slider("hue", 0, "Farbton", -180, 180, 0.6f);
    static constexpr SKernelControl saturation = MP_slider("saturation", 1, "Sättigung", 0, 100, 0.7f);
    static constexpr SKernelControl hueChange = MP_slider("hueChange", 2, "Farbwechsel", 0, 100, 0.3f);
    static constexpr SKernelControl masking = MP_curve("masking", 3, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {hue, saturation, hueChange, masking, layer, geometry};
};
struct Polygonize
{
    // The edge radius x 50; the polygon count (5..200 cells along the longer side); the wax
    // relief; quadrilaterals from 0.99 on, else triangles; the outline strength; the
    // brightness restored from the picture; the colour merge.
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 0, 50, 0.3f);
    static constexpr SKernelControl count = MP_slider("count", 1, "Anzahl", 0, 100, 0.25f);
    static constexpr SKernelControl wax = MP_slider("wax", 2, "Wachs", 0, 100, 0.0f);
    static constexpr SKernelControl quads = MP_slider("quads", 3, "Vierecke", 0, 100, 0.0f);
    static constexpr SKernelControl outline = MP_slider("outline", 4, "Linien", 0, 100, 1.0f);
    static constexpr SKernelControl details = MP_slider("details", 5, "Details", 0, 100, 0.0f);
    static constexpr SKernelControl merge = MP_slider("merge", 6, "Zusammenfassen", 0, 100, 0.0f);
    static constexpr SKernelControl outlineColour =
        MP_colour("outlineColour", 7, "Linienfarbe", 0.15f, 0.15f, 0.2f);
    static constexpr SKernelControl layer = MP_layer(8);
    static constexpr SKernelControl geometry = MP_geometry(9);
    static constexpr SKernelControl all[] = {radius,  count, wax,           quads, outline,
                                             details, merge, outlineColour, layer, geometry};
};
struct FotoMosaik
{
    static constexpr SKernelControl size = MP_slider("size", 0, "Größe", 0, 100, 0.3f);
    static constexpr SKernelControl variety = MP_slider("variety", 1, "Vielfalt", 0, 100, 0.35f);
    static constexpr SKernelControl tint = MP_slider("tint", 2, "Tönung", 0, 100, 0.6f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {size, variety, tint, layer, geometry};
};
struct ThemeMosaik
{
    // The theme sheet of slots 540..542.
    static constexpr SKernelControl theme = MP_slider("theme", 0, "Thema", 540, 542, 1.0f);
    static constexpr SKernelControl size = MP_slider("size", 1, "Größe", 0, 100, 0.4f);
    static constexpr SKernelControl tint = MP_slider("tint", 2, "Tönung", 0, 100, 0.7f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {theme, size, tint, layer, geometry};
};
} // namespace MP_Controls

// An escape-time view of the Mandelbrot set laid over the image (MP_Controls::Mandelbrot:
// iteration depth, zoom, colour phase, centre, colour, layer, geometry). Returns MP_SUCCESS, or
// MP_ZEROPOINTER for a missing destination or parameter block.
[[nodiscard]] int MP_calcPixelMandelbrot(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);

// Light rays converging on a centre: each pixel mixed with the mean colour of its path towards
// the centre and a glow of the two, weighted by the luminance curve (MP_Controls::Warp; the
// centre kept inside the image). MP_OUTOFMEMORY without its work image (nothing written).
[[nodiscard]] int MP_calcPixelWarp(int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);

// Colour looks driven by the luminance. Psycho turns each pixel's hue by its hue control (0.5
// none) plus a turn that grows with its brightness (hueChange) and shifts its saturation (0.5
// none), mixed in by the masking curve (MP_Controls::Psycho). MP_OUTOFMEMORY without the
// engine's scratch buffer (nothing written). ColorSolarize folds the luminance times
// strength x 5 + 0.999 like a triangle wave and gives the folded value to the brightest
// channel, the others keeping their ratio (MP_Controls::ColorSolarize).
[[nodiscard]] int MP_calcPixelPsycho(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelColorSolarize(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);

// Pure black and white by a local threshold: white where the luminance reaches the quantile
// `threshold` of the 8-bit luminances within the radius (x 500, sampled on the loop-step
// grid), mixed in by the masking curve (MP_Controls::BlackWhite). MP_OUTOFMEMORY without its
// luminance plane (nothing written).
[[nodiscard]] int MP_calcPixelBlackWhite(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);

// The low-polygon picture (see MP_Polygonize.h; its controls MP_Controls::Polygonize).
// It works on the picture in the destination (a separate source is copied there first); a
// picture too small for one grid cell is returned as it is. MP_OUTOFMEMORY without its work
// blocks (nothing written).
[[nodiscard]] int MP_calcPixelPolygonize(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);

// The kaleidoscope (see MP_Kaleidoskop.h; its controls MP_Controls::Kaleidoskop).
// MP_OUTOFMEMORY without its two work images (nothing written).
[[nodiscard]] int MP_calcPixelKaleidoskop(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int srcBpp, int dstBpp,
                                          MP_Params* params);
// The art looks below share the driver form above: they return MP_SUCCESS, MP_ZEROPOINTER for a
// missing image or block, and MP_OUTOFMEMORY, with the destination untouched, without their
// work memory or (the texture kernels) without a texture of the form they read in their slot.

// Red, green and blue darkened with a depth growing down the image (MP_Controls::UnderWater).
[[nodiscard]] int MP_calcPixelUnderWater(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
// Blocks of 2s x s pixels (s = 1..10 from the block size) in the nearest colour of a 16-colour
// home-computer palette; drawn on the driver's thread (MP_Controls::C64).
[[nodiscard]] int MP_calcPixelC64(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// The palette entry nearest to an 8-bit colour (the lower index on a tie), and an entry's colour
// as floats (each 8-bit value v as v x 256 / 65535).
int MP_C64PaletteIndex(int r, int g, int b);
MP_float3 MP_C64PaletteColour(int index);
// Colours flowing towards local bright points in steps (MP_Controls::Pointilize: the blob
// size in steps, the colour kept per step).
[[nodiscard]] int MP_calcPixelPointilize(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
// Stacked cube sprites from the sprite sheet of slot 3 (16-bit), mixed with the source by the
// curve over brightness (MP_Controls::Cubify: cube size, own colour share, spacing).
[[nodiscard]] int MP_calcPixelCubify(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// A seeded ornament of soft strokes, mirrored eightfold, coloured through its mask.
// MP_Controls::Ornament: length, stroke width, size, rings, frequency, taper, pattern number
// and colour.
[[nodiscard]] int MP_calcPixelOrnament(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Mosaics of small pictures: cut from the image itself in five gammas and four orientations
// (MP_Controls::FotoMosaik: tile size, variety, tint), or from a theme sheet of 6 x 6
// pictures in slots 540..542 (MP_Controls::ThemeMosaik: theme, tile size, tint).
[[nodiscard]] int MP_calcPixelFotoMosaik(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
[[nodiscard]] int MP_calcPixelThemeMosaik(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int srcBpp, int dstBpp,
                                          MP_Params* params);
// Appends to the tile bank the tiles of the rectangle x0..x1, y0..y1 (fractions) of a picture of
// pw x ph pixels resampled to tw x th (through `scratch`): five gammas (0.25, 0.5, 1, 2, 4), each
// followed, with `orientations`, by the tile flipped, mirrored and turned by 180 degrees. Returns
// the next free tile index (next + 5 or next + 20), or -1 when the resampling fails.
[[nodiscard]] int MP_buildMosaicTiles(int next, int tw, int th, int pw, int ph, float x0, float y0, float x1,
                                      float y1, const std::uint16_t* picture, std::uint16_t* scratch,
                                      std::uint16_t* bank, bool orientations);
// Shaded spheres on black, one per square cell, larger where the cell is brighter; drawn on the
// driver's thread (MP_Controls::Bubble: size, own colour share, light).
[[nodiscard]] int MP_calcPixelBubble(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Bubble pictures of slots 40..45 (16-bit) added as light around a point
// (MP_Controls::AirBubbles, MP_Controls::SoapBubbles).
[[nodiscard]] int MP_calcPixelAirBubbles(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
[[nodiscard]] int MP_calcPixelSoapBubbles(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int srcBpp, int dstBpp,
                                          MP_Params* params);
// Brightness in a few levels, hue kept (MP_Controls::Posterize).
[[nodiscard]] int MP_calcPixelPosterize(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
// The image in t x t tiles, each with its own hue, posterized (MP_Controls::Popart: tiles, hue,
// saturation, tile colour spread, levels).
[[nodiscard]] int MP_calcPixelPopart(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// A motif of an 8-bit slot family laid over the photograph: banners stretched to the frame
// (Flags, slots 360..391) or motifs fitted with their proportions kept and multiplied (Motiv
// 420..429, HWMotiv 480..497); MP_Controls::Flags, Motiv and HWMotiv: the choice and strength.
[[nodiscard]] int MP_calcPixelFlags(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelMotiv(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelHWMotiv(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// A staggered dot screen darkened into the photograph (MP_Controls::Halftone).
[[nodiscard]] int MP_calcPixelHalftone(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// A frame of one colour with a soft rounded transition (MP_Controls::Border).
[[nodiscard]] int MP_calcPixelBorder(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);

#pragma once
// CPU drivers of the nature operators: light, weather and sky laid over a photograph. Each takes
// the common driver arguments (width, height, source, destination, the two pixel sizes, which
// these drivers do not need, and the parameter block) and returns MP_SUCCESS, MP_OUTOFMEMORY
// when a work image or a texture it needs cannot be had (nothing is written then) or
// MP_ZEROPOINTER for a missing image or block. Source and destination may be the same image;
// the source is never changed when they differ. Scattering drivers seed the engine's random
// generator with a fixed seed, so equal settings give equal pictures.

#include <cstdint>

struct MP_Params;

// Time of day: darker and bluish at night, warm in the morning and evening, the exposure
// balanced to the picture's mean. p[0][0] hour (0..1 = 0..24 h), row 1 mixing curve over the
// luminance, row 2 layer, row 3 geometry.
[[nodiscard]] int MP_calcPixelDaytime(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Season: a cold winter, green spring, neutral summer and warm autumn look through the colour
// palette, colour temperature and light-and-shadow kernels. p[0][0] season, row 1 layer, row 2
// geometry.
[[nodiscard]] int MP_calcPixelYeartime(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// A lightning flash with branches and an aura. p[0][0] thickness, p[1][0] brightness, p[2][0]
// branching, p[3][0] aura, p[4][0] zigzag, p[5][0] variation, p[6][0..3] start and end,
// p[7][2..4] colour, row 8 layer, row 9 geometry. Prints the time of its four steps.
[[nodiscard]] int MP_calcPixelFlash(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Stars in the sky above a horizon, showing where the picture matches the sky colour. p[0][0]
// density, p[1][0] size, p[2][0] colour selectivity, p[3][1] horizon, p[4][2..4] sky colour,
// row 5 layer, row 6 geometry.
[[nodiscard]] int MP_calcPixelStars(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// A moon from texture slot 1 (8-bit), lit by its phase, tinted, with a glow. p[0][0] size,
// p[1][0] phase, p[2][0] brightness, p[3][0] tint, p[4][0] glow, p[5][0..1] centre, row 6
// layer, row 7 geometry.
[[nodiscard]] int MP_calcPixelMoon(int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Lens reflections of a bright light: twenty flare elements along the line through the
// picture's centre (LensFlare), or only the two glows around the light (LensGlow). p[0][0]
// brightness, p[1][0] size, p[2][0] shape, p[3][0] rays, p[4][0] ray depth, p[5][0..1] light,
// p[6][2..4] colour, row 7 layer, row 8 geometry.
[[nodiscard]] int MP_calcPixelLensFlare(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
[[nodiscard]] int MP_calcPixelLensGlow(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Falling rain: thin slanted streaks towards a light grey. p[0][0] density, p[1][0] length,
// p[2][0] slant, p[3][0] transparency, row 4 layer, row 5 geometry.
[[nodiscard]] int MP_calcPixelRain(int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Falling snow in ten layers of flakes from the atlas of slot 32 (16-bit, at least 576 x 640).
// p[0][0] density, p[1][0] size spread, p[2][0] brightness, row 3 layer, row 4 geometry.
[[nodiscard]] int MP_calcPixelSnow(int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// A rainbow arc. p[0][0] strength, p[1][0] size, p[2][0] band width, p[3][0] and p[4][0] start
// and end of the arc, p[5][0..1] centre, row 6 layer, row 7 geometry.
[[nodiscard]] int MP_calcPixelRegenbogen(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
// An aurora curtain of light rays from a start to an end point. p[0][0] intensity, p[1][0] ray
// height, p[2][0] waviness, p[3][0] variation, p[4][0..3] start and end, p[5][2..4] colour,
// row 6 layer, row 7 geometry.
[[nodiscard]] int MP_calcPixelPolarLight(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
// Water below a line mirroring the picture above it, with waves. p[0][0] strength, p[1][0]
// stretch, p[2][0] waves, p[3][1] water line, row 4 layer, row 5 geometry.
[[nodiscard]] int MP_calcPixelReflection(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
// A band of fog along a line, structured by one of the fog textures of slots 520..527 (8-bit).
// p[0][0] texture, p[1][0] band width, p[2][0] density, p[3][0] protection of bright areas,
// p[4][0..3] two points of the line, p[5][2..4] colour, row 6 layer, row 7 geometry.
[[nodiscard]] int MP_calcPixelTiltFog(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);

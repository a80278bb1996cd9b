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
// balanced to the picture's mean, mixed in by a curve over the luminance (MP_Controls::Daytime).
[[nodiscard]] int MP_calcPixelDaytime(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Season: a cold winter, green spring, neutral summer and warm autumn look through the colour
// palette, colour temperature and light-and-shadow kernels (MP_Controls::Yeartime).
[[nodiscard]] int MP_calcPixelYeartime(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// A lightning flash with branches and an aura along a line from its start to its end
// (MP_Controls::Flash). Prints the time of its four steps.
[[nodiscard]] int MP_calcPixelFlash(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Stars in the sky above a horizon, showing where the picture matches the sky colour
// (MP_Controls::Stars).
[[nodiscard]] int MP_calcPixelStars(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// A moon from texture slot 1 (8-bit), lit by its phase, tinted, with a glow (MP_Controls::Moon).
[[nodiscard]] int MP_calcPixelMoon(int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Lens reflections of a bright light: twenty flare elements along the line through the
// picture's centre (LensFlare), or only the two glows around the light (LensGlow); both read
// the rows of MP_Controls::LensFlare.
[[nodiscard]] int MP_calcPixelLensFlare(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
[[nodiscard]] int MP_calcPixelLensGlow(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Falling rain: thin slanted streaks towards a light grey (MP_Controls::Rain).
[[nodiscard]] int MP_calcPixelRain(int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Falling snow in ten layers of flakes from the atlas of slot 32 (16-bit, at least 576 x 640)
// (MP_Controls::Snow).
[[nodiscard]] int MP_calcPixelSnow(int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// A rainbow arc around a centre (MP_Controls::Regenbogen).
[[nodiscard]] int MP_calcPixelRegenbogen(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
// An aurora curtain of light rays from a start to an end point (MP_Controls::PolarLight).
[[nodiscard]] int MP_calcPixelPolarLight(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
// Water below a line mirroring the picture above it, with waves (MP_Controls::Reflection).
[[nodiscard]] int MP_calcPixelReflection(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
// A band of fog along a line, structured by one of the fog textures of slots 520..527 (8-bit)
// (MP_Controls::TiltFog).
[[nodiscard]] int MP_calcPixelTiltFog(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);

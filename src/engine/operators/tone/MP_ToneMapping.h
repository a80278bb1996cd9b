#pragma once
// Local tone mapping: every pixel is turned towards a tone-mapped colour by a gain taken from
// the edge-preserving mean (and spread) of the luminance around it, then finished by one
// chain: highlight compression, brightness damping and dark compression, edge protection and
// the "Maskierung" spline over the luminance, and the layer and geometry blend.
//
// Rows of every kernel here: p[0] radius (fraction of 500 px), p[1] intensity, p[2] light
// compression, p[3] and p[4] macro and micro detail (kept, they change nothing), p[5] the
// "Maskierung" spline, layer row 6, geometry row 7.
//
//   TMmeandiff      towards the mean colour of the neighbourhood
//   TMmeanlog       scaled by (log2(1 + intensity) / log2(1 + mean))^intensity
//   TMmeanlin       a linear ratio to the mean with a signed detail term
//   TMmeanexp       a power of the pixel's luminance (raised by the intensity) over the mean
//   TMfattal        the catalogue's "Tonemapping Fattal": (mean / s)^(spread + 0.05) x s / mean
//   TMintense       a brightness-dependent power of the pixel's own luminance
//   TMgradlum       brightening by luminance mixed with the unit-length colour by mean x spread
//   TMconstgradlum  brightening by the inverse mean, faded by the fourth root of the spread
//   TMsigmoid       a logistic curve whose midpoint moves with the local gradient
//   TMlummeangrad   the inverse mean plus a signed power of the local gradient
//
// Drivers return MP_SUCCESS, MP_OUTOFMEMORY when a work buffer cannot be had (nothing written)
// or MP_ZEROPOINTER for a missing image. Source and destination may be one buffer. Each run
// keeps its job record and tables of its own.

#include "engine/MP_Math.h"

#include <cstdint>

struct MP_Params;

// How the kernels with a footprint wider than one pixel gather their neighbours: eight pixels
// of a row at a time, with the processor's vector instructions where it has them (Vector, the
// default) or without (Portable), or pixel by pixel (Off). Every form gives the same picture,
// but for the vector walks of the iterator step and TMmeandiff, which weigh by the processor's
// reciprocal estimate: their pictures keep the others' within rounding.
enum class ETMLanes
{
    Off,
    Portable,
    Vector,
};
void MP_setToneMappingLanes(ETMLanes lanes);

[[nodiscard]] int MP_calcPixelTMmeandiff(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
[[nodiscard]] int MP_calcPixelTMmeanlog(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
[[nodiscard]] int MP_calcPixelTMmeanlin(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
[[nodiscard]] int MP_calcPixelTMmeanexp(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
[[nodiscard]] int MP_calcPixelTMfattal(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelTMintense(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
[[nodiscard]] int MP_calcPixelTMgradlum(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
[[nodiscard]] int MP_calcPixelTMconstgradlum(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
[[nodiscard]] int MP_calcPixelTMsigmoid(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
[[nodiscard]] int MP_calcPixelTMlummeangrad(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);

// The tone-mapping step of the iterative tone mapping: a gain curve of the local mean that
// is 1 where the mean equals the strength s = p[1] x 0.999 + 0.001, on the caller's
// luminance plane (width x height samples) and colour map (width x height x 3 samples).
// MP_OUTOFMEMORY before anything is computed when either is missing; reports no progress.
int MP_calcTMiterStep(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                      int srcBpp, int dstBpp, MP_Params* params, std::uint16_t* luminancePlane,
                      std::uint16_t* colourMap);

// The finishing helpers of the chain, on colours in 0..1. Tone compression pulls pixels whose
// luminance lies above 1 - (0.99 lightCompression + 0.01) towards the run's power table
// (MP_fillToneCompressionLUT); the damping mixes the gained colour back towards the compressed one.
MP_float3 MP_calcTMtonecompressionLUT(MP_float3 c, float lum, float lightCompression, const float* table);
MP_float3 MP_calcTMdarkDampBrightness(MP_float3 base, MP_float3 result, float lumr, float lumg, float lumb,
                                      float damping, float lum);

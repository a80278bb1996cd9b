#pragma once
// CPU drivers of the structure overlays. Each takes the common driver arguments (width, height,
// source, destination, the two pixel sizes, which these drivers do not need, and the parameter
// block) and returns MP_SUCCESS, MP_OUTOFMEMORY when its texture slot does not hold what it reads
// (empty, of the other pixel size or too small) or a work buffer cannot be had (nothing is
// written then), or MP_ZEROPOINTER for a missing image or block. Source and destination may be
// the same image. Texture choices outside 0..1 stay within their family.

#include <cstdint>

struct MP_Params;

// Glow overlays over 8-bit textures; masking row 7, layer row 8, geometry row 9.
// StructureGlow: light shapes of slots 600..623 placed freely. p[0][0] texture, p[1][0] size,
// p[2][0] turn (upright at 0.5), p[3][0] intensity, p[4][0] hue, p[5][0] saturation, p[6][0..1]
// position.
int MP_calcPixelStructureGlow(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int srcBpp, int dstBpp, MP_Params* params);
// LightBorder (slots 630..653) and FaultExposure (light leaks, slots 680..689): the texture
// stretched over the image. p[0][0] texture, p[1][0] size (1 .. 1.5 x the image), p[2][0] turn
// (upright at 0), p[3][0] intensity, p[4][0] glow, p[5][0] hue, p[6][0] saturation.
int MP_calcPixelLightBorder(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int srcBpp, int dstBpp, MP_Params* params);
int MP_calcPixelFaultExposure(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int srcBpp, int dstBpp, MP_Params* params);

// A tinted light spot of slots 740..763 (8-bit, at most 1099 texels a side) added to the image.
// p[0][0] texture, p[1][0] size, p[2][0] turn (upright at 0.625), p[3][0] intensity, p[4][0]
// texel curve, p[5][0..1] position, p[6][2..4] colour, row 7 layer, row 8 geometry.
int MP_calcPixelStructureSpot(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int srcBpp, int dstBpp, MP_Params* params);

// Toning with the hues of a 16-bit texture of slots 140..171 at the photograph's brightness.
// p[0][0] texture, p[1][0] strength, p[2][0] turn, p[3][0] hue, p[4][0] saturation, p[5][0] and
// p[6][0] compression of shadows and highlights, row 7 masking, row 8 layer, row 9 geometry.
int MP_calcPixelStructureTone(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int srcBpp, int dstBpp, MP_Params* params);

// Dust specks from a 16-bit sheet of 4 x 4 cells of 128 texels (slots 61..67, at least 512 x 512),
// at repeatable positions. p[0][0] sheet, p[1][0] count (at most 256), p[2][0] size, p[3][0]
// strength (0.5 none, above darkens, below lightens), p[4][0] variation, p[5][0..1] shift, row 6
// layer, row 7 geometry.
int MP_calcPixelStructureDust(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int srcBpp, int dstBpp, MP_Params* params);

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
[[nodiscard]] int MP_calcPixelStructureGlow(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);
// LightBorder (slots 630..653) and FaultExposure (light leaks, slots 680..689): the texture
// stretched over the image. p[0][0] texture, p[1][0] size (1 .. 1.5 x the image), p[2][0] turn
// (upright at 0), p[3][0] intensity, p[4][0] glow, p[5][0] hue, p[6][0] saturation.
[[nodiscard]] int MP_calcPixelLightBorder(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int srcBpp, int dstBpp,
                                          MP_Params* params);
[[nodiscard]] int MP_calcPixelFaultExposure(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);

// A tinted light spot of slots 740..763 (8-bit, at most 1099 texels a side) added to the image.
// p[0][0] texture, p[1][0] size, p[2][0] turn (upright at 0.625), p[3][0] intensity, p[4][0]
// texel curve, p[5][0..1] position, p[6][2..4] colour, row 7 layer, row 8 geometry.
[[nodiscard]] int MP_calcPixelStructureSpot(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);

// Toning with the hues of a 16-bit texture of slots 140..171 at the photograph's brightness.
// p[0][0] texture, p[1][0] strength, p[2][0] turn, p[3][0] hue, p[4][0] saturation, p[5][0] and
// p[6][0] compression of shadows and highlights, row 7 masking, row 8 layer, row 9 geometry.
[[nodiscard]] int MP_calcPixelStructureTone(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);

// Dust specks from a 16-bit sheet of 4 x 4 cells of 128 texels (slots 61..67, at least 512 x 512),
// at repeatable positions. p[0][0] sheet, p[1][0] count (at most 256), p[2][0] size, p[3][0]
// strength (0.5 none, above darkens, below lightens), p[4][0] variation, p[5][0..1] shift, row 6
// layer, row 7 geometry.
[[nodiscard]] int MP_calcPixelStructureDust(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);

// Coloured light from a 16-bit texture of slots 110..139 added through the masking curve, then
// the result's black and white points set automatically. p[0][0] texture, p[1][0] strength,
// p[2][0] hue, p[3][0] saturation, p[4][0..1] window position, row 5 masking, row 6 layer, row 7
// geometry. On return the block is the follow-up's: layer type and opacity in row 0, the geometry
// sets as given in row 1, every other row 0, lummin and lummax measured.
[[nodiscard]] int MP_calcPixelStructureLight(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);

// A firework texture of slots 720..737 with a repeatable sparkle, laid over sharp, slightly and
// strongly blurred. p[0][0] texture, p[1][0] size, p[2][0] turn (upright at 0.5), p[3][0]
// intensity, p[4][0] hue, p[5][0] saturation, p[6][0] sparkle, p[7][0..1] position, row 8 layer,
// row 9 geometry.
[[nodiscard]] int MP_calcPixelStructureFirework(int width, int height, const std::uint16_t* source,
                                                std::uint16_t* destination, int srcBpp, int dstBpp,
                                                MP_Params* params);

// Reliefs of a tiled 8-bit texture whose green channel is a height: cloth (slots 4..10), crack
// (11..17) and stone (200..227, turned and shifted). p[0][0] texture, p[1][0] tiling, p[2][0]
// shading, p[3][0] depth; cloth and crack: row 4 layer, row 5 geometry; stone: p[4][0] turn,
// p[5][0..1] position, row 6 layer, row 7 geometry.
[[nodiscard]] int MP_calcPixelStructureCloth(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
[[nodiscard]] int MP_calcPixelStructureCrack(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
[[nodiscard]] int MP_calcPixelStructureStone(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
// Paper (slots 18..24): red and blue displace, green shades in a tint. p[0][0] texture, p[1][0]
// tiling, p[2][0] strength and depth, p[3][2..4] tint, row 4 layer, row 5 geometry.
[[nodiscard]] int MP_calcPixelStructurePaper(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
// Lit slope maps (red and blue the slopes around mid-grey). Metal (slots 25..31, tiled): p[1][0]
// tiling, p[2][0] strength, p[3][0] depth, p[4][0..1] light, row 5 layer, row 6 geometry. Wave
// (400..403, stretched over the image): p[1][0] strength, p[2][0] depth, p[3][0..1] light, row 4
// layer, row 5 geometry. Puzzle (33..39, repeated along each axis, shading only): p[1][0] tiling,
// p[2][0] shading exponent, p[3][0..1] light, row 4 layer, row 5 geometry.
[[nodiscard]] int MP_calcPixelStructureMetal(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
[[nodiscard]] int MP_calcPixelStructureWave(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);
[[nodiscard]] int MP_calcPixelStructurePuzzle(int width, int height, const std::uint16_t* source,
                                              std::uint16_t* destination, int srcBpp, int dstBpp,
                                              MP_Params* params);

// A film frame (slots 300..329) multiplied over the image: p[0][0] texture, p[1][0] strength,
// row 2 layer, row 3 geometry. A vignette (240..260) darkening (p[1][0] above 0.5) or brightening
// by its green channel: p[2][0] edge warp, p[3][0..1] window position, row 4 layer, row 5 geometry.
[[nodiscard]] int MP_calcPixelStructureFilmframe(int width, int height, const std::uint16_t* source,
                                                 std::uint16_t* destination, int srcBpp, int dstBpp,
                                                 MP_Params* params);
[[nodiscard]] int MP_calcPixelStructureVignette(int width, int height, const std::uint16_t* source,
                                                std::uint16_t* destination, int srcBpp, int dstBpp,
                                                MP_Params* params);

// A second picture (slots 281..291) over the photograph through the masking curve; the first
// choice (slot 280) is the photograph itself, written into that slot at its size. p[0][0]
// picture, p[1][0] strength, p[2][0] contrast, p[3][0] saturation, p[4][0..1] window position,
// row 5 masking, row 6 layer, row 7 geometry.
[[nodiscard]] int MP_calcPixelStructureDouble(int width, int height, const std::uint16_t* source,
                                              std::uint16_t* destination, int srcBpp, int dstBpp,
                                              MP_Params* params);
// The photograph projected onto a surface of slots 340..345 (green its depth, red its own
// brightness). p[0][0] surface, p[1][0] strength, p[2][0] projector distance, p[3][0] upside down
// above 0.5, row 4 layer, row 5 geometry.
[[nodiscard]] int MP_calcPixelStructureProjection(int width, int height, const std::uint16_t* source,
                                                  std::uint16_t* destination, int srcBpp, int dstBpp,
                                                  MP_Params* params);

// Laser light of slots 930..941 stretched over the image, a glow overlay: p[0][0] texture, p[1][0]
// size, p[2][0] turn (upright at 0), p[3][0] intensity, p[4][0] glow, p[5][0] hue, p[6][0]
// saturation, row 7 masking, row 8 layer, row 9 geometry.
[[nodiscard]] int MP_calcPixelStructureLaser(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
// The light of a window (slots 790..799) thrown into the room: the unlit room darkened by a power
// curve, the light lifting it. p[0][0] texture, p[1][0] size, p[2][0] turn, p[3][0] intensity,
// p[4][0] glow, row 5 masking, row 6 layer, row 7 geometry.
[[nodiscard]] int MP_calcPixelLightWindow(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int srcBpp, int dstBpp,
                                          MP_Params* params);

// Fine structure in the brightness from seven 8-bit textures of one set (slots 1000 + j ..
// 1006 + j, j = 0..20 from p[0][0]): p[1][0] for grey pixels, p[2..7][0] for the red, yellow,
// green, cyan, blue and magenta hues; row 8 layer, row 9 geometry.
[[nodiscard]] int MP_calcPixelAddMicroStructure(int width, int height, const std::uint16_t* source,
                                                std::uint16_t* destination, int srcBpp, int dstBpp,
                                                MP_Params* params);

#pragma once
// CPU drivers of the structure overlays. Each takes the common driver arguments (width, height,
// source, destination, the two pixel sizes, which these drivers do not need, and the parameter
// block) and returns MP_SUCCESS, MP_OUTOFMEMORY when its texture slot does not hold what it reads
// (empty, of the other pixel size or too small) or a work buffer cannot be had (nothing is
// written then), or MP_ZEROPOINTER for a missing image or block. Source and destination may be
// the same image. Texture choices outside 0..1 stay within their family.

#include <cstdint>

struct MP_Params;

// Glow overlays over 8-bit textures, their controls in MP_Controls::<Kernel>.
// StructureGlow: light shapes of slots 600..623 placed freely, upright at a turn of 0.5.
[[nodiscard]] int MP_calcPixelStructureGlow(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);
// LightBorder (slots 630..653) and FaultExposure (light leaks, slots 680..689): the texture
// stretched over the image (1 .. 1.5 x the image by the size), upright at a turn of 0.
[[nodiscard]] int MP_calcPixelLightBorder(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int srcBpp, int dstBpp,
                                          MP_Params* params);
[[nodiscard]] int MP_calcPixelFaultExposure(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);

// A tinted light spot of slots 740..763 (8-bit, at most 1099 texels a side) added to the image,
// upright at a turn of 0.625, its texels through a power curve (MP_Controls::StructureSpot).
[[nodiscard]] int MP_calcPixelStructureSpot(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);

// Toning with the hues of a 16-bit texture of slots 140..171 at the photograph's brightness,
// shadows and highlights compressed (MP_Controls::StructureTone).
[[nodiscard]] int MP_calcPixelStructureTone(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);

// Dust specks from a 16-bit sheet of 4 x 4 cells of 128 texels (slots 61..67, at least 512 x 512),
// at repeatable positions (MP_Controls::StructureDust): at most 256 specks; a strength of 0.5
// none, above darkens, below lightens.
[[nodiscard]] int MP_calcPixelStructureDust(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);

// Coloured light from a 16-bit texture of slots 110..139 added through the masking curve, then
// the result's black and white points set automatically (MP_Controls::StructureLight). On return
// the block is the follow-up's: layer type and opacity in row 0, the geometry sets as given in
// row 1, every other row 0, lummin and lummax measured.
[[nodiscard]] int MP_calcPixelStructureLight(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);

// A firework texture of slots 720..737 with a repeatable sparkle, laid over sharp, slightly and
// strongly blurred, upright at a turn of 0.5 (MP_Controls::StructureFirework).
[[nodiscard]] int MP_calcPixelStructureFirework(int width, int height, const std::uint16_t* source,
                                                std::uint16_t* destination, int srcBpp, int dstBpp,
                                                MP_Params* params);

// Reliefs of a tiled 8-bit texture whose green channel is a height: cloth (slots 4..10), crack
// (11..17) and stone (200..227, turned and shifted), each with texture, tiling, shading and
// depth; the stone adds its turn and position.
[[nodiscard]] int MP_calcPixelStructureCloth(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
[[nodiscard]] int MP_calcPixelStructureCrack(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
[[nodiscard]] int MP_calcPixelStructureStone(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
// Paper (slots 18..24): red and blue displace, green shades in a tint; the strength is also the
// depth.
[[nodiscard]] int MP_calcPixelStructurePaper(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
// Lit slope maps (red and blue the slopes around mid-grey), lit from the light position. Metal
// (slots 25..31, tiled), Wave (400..403, stretched over the image, no tiling control), Puzzle
// (33..39, repeated along each axis, shading only, the shading an exponent).
[[nodiscard]] int MP_calcPixelStructureMetal(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
[[nodiscard]] int MP_calcPixelStructureWave(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);
[[nodiscard]] int MP_calcPixelStructurePuzzle(int width, int height, const std::uint16_t* source,
                                              std::uint16_t* destination, int srcBpp, int dstBpp,
                                              MP_Params* params);

// A film frame (slots 300..329) multiplied over the image. A vignette (240..260) darkening (a
// strength above 0.5) or brightening by its green channel, its edge warped, its window placed.
[[nodiscard]] int MP_calcPixelStructureFilmframe(int width, int height, const std::uint16_t* source,
                                                 std::uint16_t* destination, int srcBpp, int dstBpp,
                                                 MP_Params* params);
[[nodiscard]] int MP_calcPixelStructureVignette(int width, int height, const std::uint16_t* source,
                                                std::uint16_t* destination, int srcBpp, int dstBpp,
                                                MP_Params* params);

// A second picture (slots 281..291) over the photograph through the masking curve; the first
// choice (slot 280) is the photograph itself, taken at that slot's size into a plane of the
// run, so the slot keeps its picture (MP_Controls::StructureDouble).
[[nodiscard]] int MP_calcPixelStructureDouble(int width, int height, const std::uint16_t* source,
                                              std::uint16_t* destination, int srcBpp, int dstBpp,
                                              MP_Params* params);
// The photograph projected onto a surface of slots 340..345 (green its depth, red its own
// brightness); upside down above 0.5 (MP_Controls::StructureProjection).
[[nodiscard]] int MP_calcPixelStructureProjection(int width, int height, const std::uint16_t* source,
                                                  std::uint16_t* destination, int srcBpp, int dstBpp,
                                                  MP_Params* params);

// Laser light of slots 930..941 stretched over the image, a glow overlay upright at a turn of 0
// (MP_Controls::StructureLaser).
[[nodiscard]] int MP_calcPixelStructureLaser(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
// The light of a window (slots 790..799) thrown into the room: the unlit room darkened by a power
// curve, the light lifting it (MP_Controls::LightWindow).
[[nodiscard]] int MP_calcPixelLightWindow(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int srcBpp, int dstBpp,
                                          MP_Params* params);

// Fine structure in the brightness from seven 8-bit textures of one set (slots 1000 + j ..
// 1006 + j, j = 0..20 from the texture control), with a strength for grey pixels and one for each
// of the red, yellow, green, cyan, blue and magenta hues (MP_Controls::AddMicroStructure).
[[nodiscard]] int MP_calcPixelAddMicroStructure(int width, int height, const std::uint16_t* source,
                                                std::uint16_t* destination, int srcBpp, int dstBpp,
                                                MP_Params* params);

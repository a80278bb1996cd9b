#pragma once
// The geometry and distortion kernels' drivers: backward mapping into a work image (see
// MP_GeometryFrame.h). Every driver takes width, height, the source, the destination (may
// be the source), one unread word, the bytes per pixel (6) and the parameter block, and
// returns MP_SUCCESS, MP_OUTOFMEMORY when its work memory cannot be had (the destination
// untouched) or MP_ZEROPOINTER for null images or block.

#include <cstdint>

struct MP_Params;

// The operator catalogue's corrections.
[[nodiscard]] int MP_calcPixelHorizon(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int, int, MP_Params* params);
[[nodiscard]] int MP_calcPixelRotate(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int, int, MP_Params* params);
[[nodiscard]] int MP_calcPixelPerspective(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int, int, MP_Params* params);
[[nodiscard]] int MP_calcPixelTrapez(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int, int, MP_Params* params);
// Offset with wrap-around and the two mirrors.
[[nodiscard]] int MP_calcPixelOffset(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int, int, MP_Params* params);
[[nodiscard]] int MP_calcPixelHorMirror(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int, int, MP_Params* params);
[[nodiscard]] int MP_calcPixelVerMirror(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int, int, MP_Params* params);
// Frame, shear and stretch about a centre.
[[nodiscard]] int MP_calcPixelAddFrame(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int, int, MP_Params* params);
[[nodiscard]] int MP_calcPixelScissor(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int, int, MP_Params* params);
[[nodiscard]] int MP_calcPixelStretch(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int, int, MP_Params* params);
// Radial lens kernels; the style composites call ChromaticMove directly.
[[nodiscard]] int MP_calcPixelMagnet(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int, int, MP_Params* params);
[[nodiscard]] int MP_calcPixelLensCorrection(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int, int, MP_Params* params);
[[nodiscard]] int MP_calcPixelChromaticMove(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int, int, MP_Params* params);
// Scattered grain in passes of its own (two images from the engine allocator).
[[nodiscard]] int MP_calcPixelDissolve(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int, int, MP_Params* params);
// Distortions. GlasStruct reads the 16-bit texture of slot 2 and answers MP_OUTOFMEMORY
// before any work while the slot holds none.
[[nodiscard]] int MP_calcPixelAirbag(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int, int, MP_Params* params);
[[nodiscard]] int MP_calcPixelGlasStruct(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int, int, MP_Params* params);
[[nodiscard]] int MP_calcPixelTwirl(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int, int, MP_Params* params);
[[nodiscard]] int MP_calcPixelWaveDistort(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int, int, MP_Params* params);
// The RAW development's whole-image resampling (lens, perspective, rotation, zoom,
// trapezoid, stretch, aspect, offset) with the optional search of the smallest zoom
// that leaves no black border.
[[nodiscard]] int MP_calcPixelRAWGeometry(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int, int, MP_Params* params);

// Dissolve's number of passes for the block: trunc(passes x 49 x preview scale + 1),
// the slider kept in 0..1.
int MP_dissolvePassCount(const MP_Params* params);
// The texture slot GlasStruct reads.
inline constexpr int MP_GLASSTRUCT_TEXTURE_SLOT = 2;

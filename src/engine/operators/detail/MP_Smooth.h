#pragma once
// Smoothing kernels. ImageSmooth: an edge-preserving bilateral mean mixed back towards the
// source where the neighbourhood differs strongly in luminance (p[0] "Radius", p[1]
// "Schärfe", p[2] "Maskierung", layer row 3, geometry row 4). ChannelSmooth: the plain
// bilateral mean with one amount per channel (p[0] radius, p[1..3] red, green, blue,
// layer row 4, geometry row 5). GaussSmooth: four box passes over the whole image (p[0]
// "Radius", layer row 1, geometry row 2). VeilingGlare: each pixel pushed away from its
// bilateral mean through a power curve (p[0] radius, p[1] strength, p[2] intensity curve,
// layer row 3, geometry row 4). They return MP_SUCCESS, MP_OUTOFMEMORY when a
// work buffer cannot be had (nothing written) or MP_ZEROPOINTER; source and destination
// may be one buffer.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelImageSmooth(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int srcBpp, int dstBpp,
                                          MP_Params* params);
[[nodiscard]] int MP_calcPixelChannelSmooth(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);
[[nodiscard]] int MP_calcPixelVeilingGlare(int width, int height, const std::uint16_t* source,
                                           std::uint16_t* destination, int srcBpp, int dstBpp,
                                           MP_Params* params);
[[nodiscard]] int MP_calcPixelGaussSmooth(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int srcBpp, int dstBpp,
                                          MP_Params* params);

// Whether the bilateral kernels (ImageSmooth, ChannelSmooth, VeilingGlare) may take eight
// pixels at a time with the processor's vector instructions where it has them (on by
// default). Both forms give the same picture.
void MP_setImageSmoothVectors(bool on);

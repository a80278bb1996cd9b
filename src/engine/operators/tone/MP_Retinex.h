#pragma once
// Multi-scale Retinex with colour restoration. Each sample is divided by its blurred
// surround in the log domain over up to five cascading surround widths (a third-order
// recursive Gaussian), multiplied by a colour-restoration factor, and a fixed window of the
// result is mapped onto the 16-bit range; the "Maskierung" spline times the strength mixes
// it with the source.
//
// Retinex works on each channel, LumRetinex on the luminance (or the guide-weighted
// luminance) and applies it to the three channels. Rows: p[0] number of scales
// (trunc(4 p[0] + 1), 1..5), p[1] strength (LumRetinex: p[1]^0.8), p[2] dynamic of the
// output window, p[5] "Maskierung", layer row 6, geometry row 7.
//
// Drivers return MP_SUCCESS, MP_OUTOFMEMORY when a buffer cannot be had (the destination
// then untouched) or MP_ZEROPOINTER. The Iter variants take the caller's result buffer A
// (and, for LumRetinex, guide buffer B), both width x height x 3 samples; they report no
// final progress.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelRetinex(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelLumRetinex(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
[[nodiscard]] int MP_calcPixelRetinexIter(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int srcBpp, int dstBpp,
                                          MP_Params* params, std::uint16_t* bufferA, std::uint16_t* bufferB);
[[nodiscard]] int MP_calcPixelLumRetinexIter(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params, std::uint16_t* bufferA,
                                             std::uint16_t* bufferB);

// The coefficients of the recursive Gaussian of one width (Young and van Vliet).
struct MP_RecursiveGaussCoeffs
{
    float B;
    float b0;
    float b1;
    float b2;
    float b3;
};
void MP_calcRecursiveGaussCoefficients(MP_RecursiveGaussCoeffs* record, float sigma);
// One line of count floats (samples stride apart in the strided form); the two line buffers
// hold count + 3 floats each.
void MP_calcRecursiveGaussLine(const float* input, float* output, float* lineBuffer1, float* lineBuffer2,
                               int count, const MP_RecursiveGaussCoeffs& c);
void MP_calcRecursiveGaussLineStrided(const float* input, float* output, float* lineBuffer1,
                                      float* lineBuffer2, int count, std::int64_t stride,
                                      const MP_RecursiveGaussCoeffs& c);
// Eight lines at once, line i's sample k at input[i x lineStride + k x stride] (output alike): the
// same operations as MP_calcRecursiveGaussLineStrided in each lane of AVX registers, so each line
// comes out bit for bit as the line alone does; buffer holds 16 (count + 3) floats. Call only where
// the processor has AVX (MP_FrameHasAvx2()).
void MP_calcRecursiveGaussLines8(const float* input, float* output, float* buffer, int count,
                                 std::int64_t stride, std::int64_t lineStride, const MP_RecursiveGaussCoeffs& c);
// table[i] = 2 + (sigmaMax / 2) (i / max(1, n - 1))², i = 0..n-1.
void MP_calcRetinexScales(float* table, int n, float sigmaMax);
// The output window: trunc of (value - lower) x 65535 / (upper - lower) clamped to 0..65535,
// with lower and upper 20 -+ 3 d.
std::uint16_t MP_retinexWindowSample(float value, float d);

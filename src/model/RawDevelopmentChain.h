#pragma once
// The RAW development chain's kernel runs go through one executor (the OpenCL manager's
// executeKernel by default); tests record the runs through their own. A run's options
// carry the development's panorama switch.

#include "engine/MP_Params.h"
#include "engine/MP_RunOptions.h"
#include "model/RawModuleData.h"

#include <cstdint>
#include <functional>

class CExposureSeries;
struct SSePa_PaintData;

using RawKernelExecutor = int (*)(const char* name, int width, int height, std::uint16_t* source,
                                  std::uint16_t* destination, MP_Params* params, int progressStage,
                                  float progressStart, float progressSpan, const SKernelRunOptions& run);
void SetRawKernelExecutor(RawKernelExecutor executor); // null restores the default

// Expected relative costs of the luminance denoise and sharpening passes at quality q.
inline float RawLumDenoiseWeight(float q)
{
    return (3.0f * q + 0.1f) * 995.8f;
}
inline float RawSharpenWeight(float q)
{
    return (3.0f * q + 0.1f) * 678.6f;
}

// Where the RAW development finds the selective painter's effect block: the program hands
// in its painter's (null while there are no masks). Its buffers are the painter's own and
// are turned with the images. An empty source restores "no painter".
using PainterMaskSource = std::function<const SSePa_PaintData*()>;
void SetPainterMaskSource(PainterMaskSource source);

// Runs the RAW geometry of the adjustment on an RGB plane of w x h in place, at the scale
// of the series' size; mode 1 transforms the single-channel plane mono through rgb (its
// scratch), any other mode rgb itself. Nothing happens when mono is null. The kernel's
// result code.
int ApplyRawGeometry(const CExposureSeries& series, const SRawModuleValues& values, int w, int h,
                     unsigned short* mono, unsigned short* rgb, int mode);
// Gives the selective painter's masks the geometry of the adjustment: a copy of the
// effect block, every active standard and composite mask and every composite picture,
// each buffer once, at the masks' size (progress stage 22 from 0.7 to 0.9). Nothing
// happens without a geometric change, without masks or without memory.
void CalcRAWAdjustSelectivePainterMasks(const CExposureSeries& series, SRawModuleValues values);

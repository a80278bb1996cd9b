#pragma once
// Kernel property registry: what the runner and the pipeline know of a kernel
// beyond its code, looked up by the kernel's exact name (MP_calcPixel followed by a word).
// Every answer is read from the kernel's descriptor (MP_KernelDescriptor.h); a name
// that is not exactly a declared kernel (also a null, empty or shortened name) gets
// the defaults of a name on none of the lists. No query keeps state; the force-CPU
// table is the only state here.

#include "engine/MP_RunOptions.h"

struct MP_Params;

// Force-CPU table: one flag per kernel measured at start-up, in the order of the
// kernel settings file. A non-zero flag keeps that kernel on the CPU. The six HDR
// entries are written to the file but nothing sets them.
inline constexpr int MP_FORCECPU_COUNT = 14;
enum : int
{
    MP_FORCECPU_ReExposePicture,
    MP_FORCECPU_SyntheticExposePicture,
    MP_FORCECPU_ColorIntensity,
    MP_FORCECPU_DeNoiseMedian,
    MP_FORCECPU_Sharpen,
    MP_FORCECPU_ColorSpaceConversion,
    MP_FORCECPU_DeNoiseLumHD, // also steers DeNoiseLumIterHD
    MP_FORCECPU_HDLumSharpen,
    MP_FORCECPU_HDRlumentropy,
    MP_FORCECPU_HDRlumrgb,
    MP_FORCECPU_HDRlinear,
    MP_FORCECPU_HDRloglinear,
    MP_FORCECPU_HDRquadriclinear,
    MP_FORCECPU_HDRsatlig,
};
extern int MP_forceCPU[MP_FORCECPU_COUNT];
// Kernel name of entry i (MP_Kernel::ReExposePicture ...), null outside 0..13.
const char* MP_forceCPUKernelName(int index);
// Indices outside 0..13 are ignored (the getter gives 0).
void MP_UI_SetForceCPU(int index, int value);
int MP_UI_GetForceCPU(int index);
// How many starts have used the stored measurements since the last check; kept
// beside the table and stored with it in the kernel settings file.
void MP_UI_SetKernelStartCounter(int count);
int MP_UI_GetKernelStartCounter();

// 0 when the controls leave the image unchanged, else 1.
int MP_isKernelActive(const char* name, const MP_Params* params);
// 1 when the kernel must not be cut into stripes.
int MP_kernelNeedsWholeImage(const char* name);
// 0 when the kernel may run on an OpenCL device, non-zero when only on the CPU.
int MP_kernelRunsOnCPU(const char* name);
int MP_isMaskKernel(const char* name);
int MP_isToneMappingKernel(const char* name);
// 1 for kernels that read the unprocessed image.
int MP_kernelNeedsOriginal(const char* name);
// Factor on the loop-step multipliers: 0.9 or 1.0.
float MP_getLoopstepFactor(const char* name);
// OpenCL pack factor chosen by the quality slider, 0 for no override.
int MP_getKernelPackSize(const char* name, const MP_Params* params);
// Class 1, 2 or 3 of the operator list's filter buttons.
int MP_getKernelFilterClass(const char* name);

// Radius of influence in pixels before the kernel-size multiplier (500 by default).
int MP_getKernelSize(const char* name, const MP_Params* params);
// Row of the parameter block that holds the kernel's gradation spline, or -1.
int MP_getSplineParameterIndex(const char* name);
// Row of the parameter block that holds the kernel's geometry sets, or -1.
int MP_getGeometryParameterIndex(const char* name);

// Rows of margin a device stripe carries above and below the rows it computes, for
// a kernel whose radius after the kernel-size multiplier is `radius`: the larger of
// the radius and the descriptor's reach, so that a striped run equals a whole one.
int MP_getKernelStripeMargin(const char* name, const MP_Params* params, int radius);

// How far the result of one CPU run of the kernel with this block reaches into its
// source, in pixels in every direction: its declared reach, else the radius the runner
// gives it. 0 for a kernel its controls leave inactive; -1 when a cut-out of the image
// would not give the inner pixels of a whole run: a kernel not declared local, one
// with geometry sets, the panorama wrap on (the run's switch, else the user's setting),
// or one that may run on an OpenCL device.
int MP_kernelRunReach(const char* name, const MP_Params& params, const SKernelRunOptions& run = {});

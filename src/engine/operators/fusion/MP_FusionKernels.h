#pragma once
// HDR fusion and focus-stacking kernels: their names and descriptors.

#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/operators/fusion/MP_Fusion.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// Each string is the constant's name behind the MP_calcPixel prefix, the same spelling as the
// driver it pairs with in the table.
inline constexpr char HDRaverage[] = "MP_calcPixelHDRaverage";
// inline constexpr gives each array a single definition across all translation units that include
// this header.
inline constexpr char FastHDRentropy[] = "MP_calcPixelFastHDRentropy";
// HDRaverage and the FastHDR kernels work pixel by pixel, so their descriptors fix the size at 0
// and use MP_cpuOnly().
inline constexpr char FastHDRdistance[] = "MP_calcPixelFastHDRdistance";
inline constexpr char FastHDRrgrbgb[] = "MP_calcPixelFastHDRrgrbgb";
// The six window-contrast kernels from HDRlumentropy to HDRsatlig each use MP_deviceTwin with
// their own MP_FORCECPU_ flag and a size slider of 50, the same 50 as MP_MAX_HDR_KERNELSIZE.
inline constexpr char HDRlumentropy[] = "MP_calcPixelHDRlumentropy";
inline constexpr char HDRlumrgb[] = "MP_calcPixelHDRlumrgb";
inline constexpr char HDRlinear[] = "MP_calcPixelHDRlinear";
inline constexpr char HDRloglinear[] = "MP_calcPixelHDRloglinear";
inline constexpr char HDRquadriclinear[] = "MP_calcPixelHDRquadriclinear";
inline constexpr char HDRsatlig[] = "MP_calcPixelHDRsatlig";
// FastHDRabsdist sits among the window kernels in this list but, like the other FastHDR kernels,
// carries a fixed size of 0.
inline constexpr char FastHDRabsdist[] = "MP_calcPixelFastHDRabsdist";
// The two detail kernels have a size slider like the window kernels but are CPU only.
inline constexpr char HDRdetail[] = "MP_calcPixelHDRdetail";
inline constexpr char HDRrgbdetail[] = "MP_calcPixelHDRrgbdetail";
inline constexpr char FastHDRrgbabsdist[] = "MP_calcPixelFastHDRrgbabsdist";
inline constexpr char FastHDRmaxentropy[] = "MP_calcPixelFastHDRmaxentropy";
// The six single-level focus-stacking kernels use MP_deviceTwin() with no force-CPU flag and a
// size slider of 50.
inline constexpr char HDRfocusstacklin[] = "MP_calcPixelHDRfocusstacklin";
inline constexpr char HDRfocusstacklum[] = "MP_calcPixelHDRfocusstacklum";
inline constexpr char HDRfocusstackrgb[] = "MP_calcPixelHDRfocusstackrgb";
inline constexpr char HDRfocusstackvar[] = "MP_calcPixelHDRfocusstackvar";
inline constexpr char HDRfocusstackmse[] = "MP_calcPixelHDRfocusstackmse";
inline constexpr char HDRfocusstackmce[] = "MP_calcPixelHDRfocusstackmce";
// The four pyramid focus-stacking kernels are CPU only with a size slider of 50.
inline constexpr char HDRfocusstackpyramidmse[] = "MP_calcPixelHDRfocusstackpyramidmse";
inline constexpr char HDRfocusstackpyramidmce[] = "MP_calcPixelHDRfocusstackpyramidmce";
inline constexpr char HDRfocusstackpyramidrgb[] = "MP_calcPixelHDRfocusstackpyramidrgb";
inline constexpr char HDRfocusstackpyramidvar[] = "MP_calcPixelHDRfocusstackpyramidvar";
// The blur is the only kernel with MP_sizeRawSlider(): its p[0][0] is the total box extent in
// pixels, not the value that MP_fusionSettings scales by 50.
inline constexpr char HDRlinBlurHorVer[] = "MP_calcPixelHDRlinBlurHorVer";
} // namespace MP_Kernel

// Every kernel writes a one-channel weight map (MP_Fusion.h).

// The controls of the fusion kernels. The weight kernels share one row layout, which the
// shared settings (MP_fusionSettings) read for every one of them: the radius control, the
// halo control, the image's own weight within the series (the series sets it, by name, for
// each image, so the fusion package's catalogue hides it), the day-night balance and the
// global exponent; row 4 is read by none. Each kernel takes of these the values its weight
// needs. The ranges and defaults are those the fusion package's catalogue shows: a day-night
// balance of 0.3 and half the exponent, at which the weights tell the exposures apart (at
// exponent 0 most of them are flat and the fusion is a plain mean). The two
// kernels the built-in fusion catalogue offers declare its five parameters, rows 0 to 4, as
// it has them; the global exponent, which that catalogue leaves at 0, is row 5 of the
// shared layout.
namespace MP_Controls
{
struct FusionWeightControls
{
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 0, 100, 0.01f);
    static constexpr SKernelControl halo = MP_slider("halo", 1, "Halo-Anpassung", 0, 100, 0.5f);
    static constexpr SKernelControl weight = MP_hiddenSlider("weight", 2, "Entrauschung", 0, 100, 0.5f);
    static constexpr SKernelControl dayNight = MP_slider("dayNight", 3, "Nacht-Tag", -360, 360, 0.3f);
    static constexpr SKernelControl unused4 = MP_hiddenSlider("unused4", 4, "Glättung", 0, 100, 0.5f);
    static constexpr SKernelControl exponent = MP_slider("exponent", 5, "Gewichtsexponent", 0, 100, 0.5f);
    static constexpr SKernelControl all[] = {radius, halo, weight, dayNight, unused4, exponent};
};
// The catalogue's "Durchschnitt": one constant weight; only the weight is read.
struct HDRaverage
{
    static constexpr SKernelControl radius = MP_hiddenSlider("radius", 0, "Radius", 0, 100, 0.01f);
    static constexpr SKernelControl halo = MP_hiddenSlider("halo", 1, "Halo-Anpassung", 0, 100, 0.5f);
    static constexpr SKernelControl weight = MP_slider("weight", 2, "Entrauschung", 0, 100, 0.0f);
    static constexpr SKernelControl dayNight = MP_hiddenSlider("dayNight", 3, "Nacht-Tag", -360, 360, 0.5f);
    static constexpr SKernelControl unused4 = MP_hiddenSlider("unused4", 4, "Glättung", 0, 100, 0.5f);
    static constexpr SKernelControl all[] = {radius, halo, weight, dayNight, unused4};
};
// The catalogue's "Entropie", which shows the day-night balance and row 4 as well: the
// weight, the day-night balance and the global exponent of the shared layout; its
// "Glättung" slider (row 4) changes nothing.
struct FastHDRentropy : HDRaverage
{
    static constexpr SKernelControl dayNight = MP_slider("dayNight", 3, "Nacht-Tag", -360, 360, 0.5f);
    static constexpr SKernelControl unused4 = MP_slider("unused4", 4, "Glättung", 0, 100, 0.5f);
    static constexpr SKernelControl all[] = {radius, halo, weight, dayNight, unused4};
};
static_assert(FastHDRentropy::radius.row == FusionWeightControls::radius.row &&
                  FastHDRentropy::halo.row == FusionWeightControls::halo.row &&
                  FastHDRentropy::weight.row == FusionWeightControls::weight.row &&
                  FastHDRentropy::dayNight.row == FusionWeightControls::dayNight.row &&
                  HDRaverage::weight.row == FusionWeightControls::weight.row,
              "the catalogue kernels' rows are those of the shared layout");
struct FastHDRdistance : FusionWeightControls
{
};
struct FastHDRrgrbgb : FusionWeightControls
{
};
struct HDRlumentropy : FusionWeightControls
{
};
struct HDRlumrgb : FusionWeightControls
{
};
struct HDRlinear : FusionWeightControls
{
};
struct HDRloglinear : FusionWeightControls
{
};
struct HDRquadriclinear : FusionWeightControls
{
};
struct HDRsatlig : FusionWeightControls
{
};
struct FastHDRabsdist : FusionWeightControls
{
};
struct HDRdetail : FusionWeightControls
{
};
struct HDRrgbdetail : FusionWeightControls
{
};
struct FastHDRrgbabsdist : FusionWeightControls
{
};
struct FastHDRmaxentropy : FusionWeightControls
{
};
struct HDRfocusstacklin : FusionWeightControls
{
};
struct HDRfocusstacklum : FusionWeightControls
{
};
struct HDRfocusstackrgb : FusionWeightControls
{
};
struct HDRfocusstackvar : FusionWeightControls
{
};
struct HDRfocusstackmse : FusionWeightControls
{
};
struct HDRfocusstackmce : FusionWeightControls
{
};
struct HDRfocusstackpyramidmse : FusionWeightControls
{
};
struct HDRfocusstackpyramidmce : FusionWeightControls
{
};
struct HDRfocusstackpyramidrgb : FusionWeightControls
{
};
struct HDRfocusstackpyramidvar : FusionWeightControls
{
};
// The plane box blur reads values, not slider positions: the total blur extent in pixels
// and the number of repetitions; the ranges are of these values, the defaults positions in
// them (no blur, and the two repetitions the series blurs its ghost maps with).
struct HDRlinBlurHorVer
{
    static constexpr SKernelControl extent = MP_slider("extent", 0, nullptr, 0, 500, 0.0f);
    static constexpr SKernelControl repetitions = MP_slider("repetitions", 1, nullptr, 0, 10, 0.2f);
    static constexpr SKernelControl all[] = {extent, repetitions};
};
} // namespace MP_Controls

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_fusionKernels[] = {
    {
        .name = MP_Kernel::HDRaverage,
        .driver = &MP_calcPixelHDRaverage,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::HDRaverage::all,
        .rows = MP_rowsOf(MP_Controls::HDRaverage::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::FastHDRentropy,
        .driver = &MP_calcPixelFastHDRentropy,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::FastHDRentropy::all,
        .rows = MP_rowsOf(MP_Controls::FastHDRentropy::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::FastHDRdistance,
        .driver = &MP_calcPixelFastHDRdistance,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::FastHDRdistance::all,
        .rows = MP_rowsOf(MP_Controls::FastHDRdistance::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::FastHDRrgrbgb,
        .driver = &MP_calcPixelFastHDRrgrbgb,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::FastHDRrgrbgb::all,
        .rows = MP_rowsOf(MP_Controls::FastHDRrgrbgb::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::HDRlumentropy,
        .driver = &MP_calcPixelHDRlumentropy,
        .device = MP_deviceTwin(MP_FORCECPU_HDRlumentropy),
        .controls = MP_Controls::HDRlumentropy::all,
        .rows = MP_rowsOf(MP_Controls::HDRlumentropy::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRlumrgb,
        .driver = &MP_calcPixelHDRlumrgb,
        .device = MP_deviceTwin(MP_FORCECPU_HDRlumrgb),
        .controls = MP_Controls::HDRlumrgb::all,
        .rows = MP_rowsOf(MP_Controls::HDRlumrgb::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRlinear,
        .driver = &MP_calcPixelHDRlinear,
        .device = MP_deviceTwin(MP_FORCECPU_HDRlinear),
        .controls = MP_Controls::HDRlinear::all,
        .rows = MP_rowsOf(MP_Controls::HDRlinear::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRloglinear,
        .driver = &MP_calcPixelHDRloglinear,
        .device = MP_deviceTwin(MP_FORCECPU_HDRloglinear),
        .controls = MP_Controls::HDRloglinear::all,
        .rows = MP_rowsOf(MP_Controls::HDRloglinear::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRquadriclinear,
        .driver = &MP_calcPixelHDRquadriclinear,
        .device = MP_deviceTwin(MP_FORCECPU_HDRquadriclinear),
        .controls = MP_Controls::HDRquadriclinear::all,
        .rows = MP_rowsOf(MP_Controls::HDRquadriclinear::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRsatlig,
        .driver = &MP_calcPixelHDRsatlig,
        .device = MP_deviceTwin(MP_FORCECPU_HDRsatlig),
        .controls = MP_Controls::HDRsatlig::all,
        .rows = MP_rowsOf(MP_Controls::HDRsatlig::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::FastHDRabsdist,
        .driver = &MP_calcPixelFastHDRabsdist,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::FastHDRabsdist::all,
        .rows = MP_rowsOf(MP_Controls::FastHDRabsdist::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::HDRdetail,
        .driver = &MP_calcPixelHDRdetail,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::HDRdetail::all,
        .rows = MP_rowsOf(MP_Controls::HDRdetail::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRrgbdetail,
        .driver = &MP_calcPixelHDRrgbdetail,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::HDRrgbdetail::all,
        .rows = MP_rowsOf(MP_Controls::HDRrgbdetail::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::FastHDRrgbabsdist,
        .driver = &MP_calcPixelFastHDRrgbabsdist,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::FastHDRrgbabsdist::all,
        .rows = MP_rowsOf(MP_Controls::FastHDRrgbabsdist::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::FastHDRmaxentropy,
        .driver = &MP_calcPixelFastHDRmaxentropy,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::FastHDRmaxentropy::all,
        .rows = MP_rowsOf(MP_Controls::FastHDRmaxentropy::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstacklin,
        .driver = &MP_calcPixelHDRfocusstacklin,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::HDRfocusstacklin::all,
        .rows = MP_rowsOf(MP_Controls::HDRfocusstacklin::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstacklum,
        .driver = &MP_calcPixelHDRfocusstacklum,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::HDRfocusstacklum::all,
        .rows = MP_rowsOf(MP_Controls::HDRfocusstacklum::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackrgb,
        .driver = &MP_calcPixelHDRfocusstackrgb,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::HDRfocusstackrgb::all,
        .rows = MP_rowsOf(MP_Controls::HDRfocusstackrgb::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackvar,
        .driver = &MP_calcPixelHDRfocusstackvar,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::HDRfocusstackvar::all,
        .rows = MP_rowsOf(MP_Controls::HDRfocusstackvar::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackmse,
        .driver = &MP_calcPixelHDRfocusstackmse,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::HDRfocusstackmse::all,
        .rows = MP_rowsOf(MP_Controls::HDRfocusstackmse::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackmce,
        .driver = &MP_calcPixelHDRfocusstackmce,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::HDRfocusstackmce::all,
        .rows = MP_rowsOf(MP_Controls::HDRfocusstackmce::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackpyramidmse,
        .driver = &MP_calcPixelHDRfocusstackpyramidmse,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::HDRfocusstackpyramidmse::all,
        .rows = MP_rowsOf(MP_Controls::HDRfocusstackpyramidmse::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackpyramidmce,
        .driver = &MP_calcPixelHDRfocusstackpyramidmce,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::HDRfocusstackpyramidmce::all,
        .rows = MP_rowsOf(MP_Controls::HDRfocusstackpyramidmce::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackpyramidrgb,
        .driver = &MP_calcPixelHDRfocusstackpyramidrgb,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::HDRfocusstackpyramidrgb::all,
        .rows = MP_rowsOf(MP_Controls::HDRfocusstackpyramidrgb::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackpyramidvar,
        .driver = &MP_calcPixelHDRfocusstackpyramidvar,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::HDRfocusstackpyramidvar::all,
        .rows = MP_rowsOf(MP_Controls::HDRfocusstackpyramidvar::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRlinBlurHorVer,
        .driver = &MP_calcPixelHDRlinBlurHorVer,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::HDRlinBlurHorVer::all,
        .rows = MP_rowsOf(MP_Controls::HDRlinBlurHorVer::all),
        .size = MP_sizeRawSlider(),
    },
};

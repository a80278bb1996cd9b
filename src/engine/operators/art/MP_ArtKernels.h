/*
 * Ties each art kernel's name to a constant record that holds its driver, device support,
 * controls, parameter rows and size rule. The names come first because the table below is built
 * from them. Each record's rows are computed by MP_rowsOf from the same control list the record
 * stores, so the layer and geometry rows follow the controls without a second set of numbers. A
 * driver can look up its own record by name at compile time with MP_kernelIn: the black and white
 * driver takes its rows this way and hands them to the job set-up and the geometry preparation.
 */
#pragma once
// Art kernels: their names and descriptors.

#include "engine/MP_KernelDescriptor.h"
#include "engine/operators/art/MP_Art.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// These arrays are inline so that the whole program shares one object per name; a plain constexpr
// array would give each source file that includes this header its own copy at its own address. The
// text matches the driver function's name, but the compiler does not compare the two: a changed
// string still builds, and only code that compares the text would notice.
inline constexpr char Posterize[] = "MP_calcPixelPosterize";
// This record sets wholeImage; a record that leaves the field out keeps the default of
// SKernelDescriptor. Designated initialisers must follow the order in which the struct declares
// its members, so the field has to stay between driver and device.
inline constexpr char UnderWater[] = "MP_calcPixelUnderWater";
inline constexpr char ColorSolarize[] = "MP_calcPixelColorSolarize";
inline constexpr char Mandelbrot[] = "MP_calcPixelMandelbrot";
inline constexpr char C64[] = "MP_calcPixelC64";
inline constexpr char Halftone[] = "MP_calcPixelHalftone";
inline constexpr char Bubble[] = "MP_calcPixelBubble";
// The same spelling serves as constant, driver suffix and MP_Controls type. Renaming one of those
// identifiers alone stops the build, whereas changing only the quoted text does not.
inline constexpr char Kaleidoskop[] = "MP_calcPixelKaleidoskop";
inline constexpr char Pointilize[] = "MP_calcPixelPointilize";
// The one record that asks for MP_deviceTwin(); the others are MP_cpuOnly(). It also takes its
// size from a slider with 500 as the factor, where most records have a fixed size of 0.
inline constexpr char Warp[] = "MP_calcPixelWarp";
// The only record that sets filterClass, to 1. The field comes after size in the struct, so it
// must stay last in the initialiser.
inline constexpr char Border[] = "MP_calcPixelBorder";
inline constexpr char Ornament[] = "MP_calcPixelOrnament";
inline constexpr char Cubify[] = "MP_calcPixelCubify";
inline constexpr char Flags[] = "MP_calcPixelFlags";
inline constexpr char Motiv[] = "MP_calcPixelMotiv";
// Separate from Motiv, with its own driver and control list, so a change to the controls of one
// does not reach the other's rows.
inline constexpr char HWMotiv[] = "MP_calcPixelHWMotiv";
// The driver looks this name up twice in constant expressions, once for the geometry row its
// blending pass uses and once for the full set of rows. The 500 in the record's size is also
// written out in the driver, which passes it to MP_artRadius, so the two have to be changed
// together. With a preview factor and kernel multiplier of 1, a radius slider at 0.5 gives 0.5 x
// 500 = 250 pixels before the loop step is applied; a slider at 0 gives radius 0, since this
// driver lowers the usual minimum of 1.
inline constexpr char BlackWhite[] = "MP_calcPixelBlackWhite";
inline constexpr char AirBubbles[] = "MP_calcPixelAirBubbles";
inline constexpr char SoapBubbles[] = "MP_calcPixelSoapBubbles";
inline constexpr char Popart[] = "MP_calcPixelPopart";
inline constexpr char Psycho[] = "MP_calcPixelPsycho";
// Sized by a slider like Warp and BlackWhite, but with a factor of 50 instead of 500.
inline constexpr char Polygonize[] = "MP_calcPixelPolygonize";
inline constexpr char FotoMosaik[] = "MP_calcPixelFotoMosaik";
// A further kernel needs a constant here and a record in the table, whose length is deduced from
// its initialisers, so there is no count to update. Its driver and its MP_Controls type must be
// declared before the table, because the record takes the address of the one and reads the list of
// the other.
inline constexpr char ThemeMosaik[] = "MP_calcPixelThemeMosaik";
} // namespace MP_Kernel

// Records without a driver answer MP_NOTAVAILABLE until theirs is built. A built driver's
// record names its layer row, the row before its geometry row.

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_artKernels[] = {
    {
        .name = MP_Kernel::Posterize,
        .driver = &MP_calcPixelPosterize,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Posterize::all,
        .rows = MP_rowsOf(MP_Controls::Posterize::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::UnderWater,
        .driver = &MP_calcPixelUnderWater,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::UnderWater::all,
        .rows = MP_rowsOf(MP_Controls::UnderWater::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::ColorSolarize,
        .driver = &MP_calcPixelColorSolarize,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ColorSolarize::all,
        .rows = MP_rowsOf(MP_Controls::ColorSolarize::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Mandelbrot,
        .driver = &MP_calcPixelMandelbrot,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Mandelbrot::all,
        .rows = MP_rowsOf(MP_Controls::Mandelbrot::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::C64,
        .driver = &MP_calcPixelC64,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::C64::all,
        .rows = MP_rowsOf(MP_Controls::C64::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Halftone,
        .driver = &MP_calcPixelHalftone,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Halftone::all,
        .rows = MP_rowsOf(MP_Controls::Halftone::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Bubble,
        .driver = &MP_calcPixelBubble,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Bubble::all,
        .rows = MP_rowsOf(MP_Controls::Bubble::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Kaleidoskop,
        .driver = &MP_calcPixelKaleidoskop,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Kaleidoskop::all,
        .rows = MP_rowsOf(MP_Controls::Kaleidoskop::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Pointilize,
        .driver = &MP_calcPixelPointilize,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Pointilize::all,
        .rows = MP_rowsOf(MP_Controls::Pointilize::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Warp,
        .driver = &MP_calcPixelWarp,
        .wholeImage = true,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::Warp::all,
        .rows = MP_rowsOf(MP_Controls::Warp::all),
        .size = MP_sizeSlider(500.0f),
    },
    {
        .name = MP_Kernel::Border,
        .driver = &MP_calcPixelBorder,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Border::all,
        .rows = MP_rowsOf(MP_Controls::Border::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::Ornament,
        .driver = &MP_calcPixelOrnament,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Ornament::all,
        .rows = MP_rowsOf(MP_Controls::Ornament::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Cubify,
        .driver = &MP_calcPixelCubify,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Cubify::all,
        .rows = MP_rowsOf(MP_Controls::Cubify::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Flags,
        .driver = &MP_calcPixelFlags,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Flags::all,
        .rows = MP_rowsOf(MP_Controls::Flags::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Motiv,
        .driver = &MP_calcPixelMotiv,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Motiv::all,
        .rows = MP_rowsOf(MP_Controls::Motiv::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::HWMotiv,
        .driver = &MP_calcPixelHWMotiv,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::HWMotiv::all,
        .rows = MP_rowsOf(MP_Controls::HWMotiv::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::BlackWhite,
        .driver = &MP_calcPixelBlackWhite,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::BlackWhite::all,
        .rows = MP_rowsOf(MP_Controls::BlackWhite::all),
        .size = MP_sizeSlider(500.0f),
    },
    {
        .name = MP_Kernel::AirBubbles,
        .driver = &MP_calcPixelAirBubbles,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::AirBubbles::all,
        .rows = MP_rowsOf(MP_Controls::AirBubbles::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::SoapBubbles,
        .driver = &MP_calcPixelSoapBubbles,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::SoapBubbles::all,
        .rows = MP_rowsOf(MP_Controls::SoapBubbles::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Popart,
        .driver = &MP_calcPixelPopart,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Popart::all,
        .rows = MP_rowsOf(MP_Controls::Popart::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Psycho,
        .driver = &MP_calcPixelPsycho,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Psycho::all,
        .rows = MP_rowsOf(MP_Controls::Psycho::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Polygonize,
        .driver = &MP_calcPixelPolygonize,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Polygonize::all,
        .rows = MP_rowsOf(MP_Controls::Polygonize::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::FotoMosaik,
        .driver = &MP_calcPixelFotoMosaik,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::FotoMosaik::all,
        .rows = MP_rowsOf(MP_Controls::FotoMosaik::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::ThemeMosaik,
        .driver = &MP_calcPixelThemeMosaik,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ThemeMosaik::all,
        .rows = MP_rowsOf(MP_Controls::ThemeMosaik::all),
        .size = MP_sizeFixed(0.0f),
    },
};

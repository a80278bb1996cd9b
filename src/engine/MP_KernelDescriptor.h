#pragma once
// A kernel's declaration: everything the engine knows of a kernel beyond its code,
// written once, in one constant record in its family's kernel header, beside the
// kernel's CPU driver.
//
// Each family header (engine/denoise/MP_DeNoise…Kernels.h,
// engine/operators/<family>/MP_<Family>Kernels.h) holds
//   - one compiler-checked name per kernel, MP_Kernel::<Word>, the only place where
//     the string MP_calcPixel<Word> is written in the C++ sources; every caller
//     (pipeline, import, speed check, tests) uses the constant;
//   - the family's table, an array of SKernelDescriptor records.
// The family list (MP_Kernels.h) gathers the tables, one line per family. Everything else is
// derived from them: the dispatcher's table (MP_Dispatcher), every query of the
// property registry (MP_KernelRegistry), the kernels switched off in the device
// program and the stripe margin of device runs (OpenCLManager). A kernel whose
// driver is not built yet is still declared, with its properties and a null driver,
// so that it answers MP_NOTAVAILABLE.

#include "engine/MP_KernelControls.h"

#include <cstdint>
#include <span>
#include <string_view>

struct MP_Params;

// Every kernel name is this prefix followed by the kernel's word.
inline constexpr std::string_view MP_KERNEL_PREFIX = "MP_calcPixel";

// The CPU driver of a kernel. Source and destination are interleaved 16-bit RGB
// images of width x height pixels and may be the same buffer; the byte counts per
// pixel are 6 at every call site.
using MP_KernelDriver = int (*)(int width, int height, const uint16_t* source, uint16_t* destination,
                                int srcBpp, int dstBpp, MP_Params* params);

// The one driver form with a leading int (the Gauss aura); the dispatcher passes
// MP_GAUSSAURA_DISPATCH_VARIANT there.
using MP_KernelDriverWithVariant = int (*)(int variant, int width, int height, const uint16_t* source,
                                           uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);

// ---- Device eligibility -------------------------------------------------------------
// Stated for every kernel: a descriptor without it does not compile.
enum class EKernelDevice : std::uint8_t
{
    // No device twin: the kernel always runs on the CPU.
    CPUOnly,
    // A device twin that the device program leaves out: the manager puts the program
    // switch "CL_DISABLE_Pixel<Word>" in front of the source. Always on the CPU.
    SwitchedOff,
    // May be sent to an OpenCL device (whether the program holds a twin or not: a
    // kernel the program lacks fails at kernel creation and is completed on the CPU).
    Twin,
};

struct SKernelDevice
{
    EKernelDevice kind;
    // SwitchedOff: the place of the kernel's switch line among the switch lines, in
    // the order of insertion (1 = first inserted).
    int switchOrder;
    // Entry of the force-CPU table (MP_FORCECPU_…) whose non-zero value keeps the
    // kernel on the CPU; -1 for none.
    int forceCPU;
    // On the CPU while the engine option flags are above 0 (the guide-image path).
    bool cpuWithGuideImage;

    constexpr SKernelDevice(EKernelDevice k, int order, int force, bool guide)
        : kind(k), switchOrder(order), forceCPU(force), cpuWithGuideImage(guide)
    {
    }
};

// No device twin.
constexpr SKernelDevice MP_cpuOnly(int forceCPU = -1)
{
    return {EKernelDevice::CPUOnly, 0, forceCPU, false};
}
// A twin switched off in the device program; `order` is its switch line's place.
constexpr SKernelDevice MP_switchedOffTwin(int order, int forceCPU = -1)
{
    return {EKernelDevice::SwitchedOff, order, forceCPU, false};
}
// May run on a device, unless its force-CPU entry says otherwise.
constexpr SKernelDevice MP_deviceTwin(int forceCPU = -1)
{
    return {EKernelDevice::Twin, 0, forceCPU, false};
}
// May run on a device while the guide-image path is off.
constexpr SKernelDevice MP_deviceTwinWithoutGuideImage()
{
    return {EKernelDevice::Twin, 0, -1, true};
}

// ---- Parameter rows -------------------------------------------------------------------
// Rows of the parameter block that hold the kernel's curve ("Maskierung" or gradation
// spline, six knots), its layer effect (value 0 the layer type, value 1 the opacity in
// percent) and its geometry sets; -1 where the kernel has none.
struct SKernelRows
{
    int curve = -1;
    int layer = -1;
    int geometry = -1;

    constexpr bool operator==(const SKernelRows&) const = default;
};

// The rows of a kernel's declared controls (MP_KernelControls.h).
constexpr SKernelRows MP_rowsOf(std::span<const SKernelControl> controls)
{
    return {MP_rowOfRole(controls, EControlRole::Curve), MP_rowOfRole(controls, EControlRole::Layer),
            MP_rowOfRole(controls, EControlRole::Geometry)};
}

// ---- Size -----------------------------------------------------------------------------
// The radius of influence before the kernel-size multiplier.
enum class EKernelSize : std::uint8_t
{
    Fixed,     // (int)factor
    Preview,   // (int)(s x factor), s the preview scaling factor
    Slider,    // (int)(p[0] x factor / divisor x s)
    RawSlider, // (int)p[0], the slider value itself
};

// The slider a size rule of kind Slider or RawSlider reads: the first value of the block's
// first row, where every such kernel declares its size slider.
inline constexpr int MP_SIZE_SLIDER_ROW = 0;
inline constexpr int MP_SIZE_SLIDER_COLUMN = 0;

struct SKernelSize
{
    EKernelSize kind = EKernelSize::Fixed;
    float factor = 500.0f; // 500: the size of a kernel on no list of sizes
    float divisor = 1.0f;
};

constexpr SKernelSize MP_sizeFixed(float radius)
{
    return {EKernelSize::Fixed, radius, 1.0f};
}
constexpr SKernelSize MP_sizePreview(float factor)
{
    return {EKernelSize::Preview, factor, 1.0f};
}
constexpr SKernelSize MP_sizeSlider(float factor, float divisor = 1.0f)
{
    return {EKernelSize::Slider, factor, divisor};
}
constexpr SKernelSize MP_sizeRawSlider()
{
    return {EKernelSize::RawSlider, 1.0f, 1.0f};
}

// ---- Rules given as functions ----------------------------------------------------------
// True when the controls leave the image unchanged (the kernel is then not run).
using MP_KernelNeutralTest = bool (*)(const MP_Params& params);
// The OpenCL pack factor chosen by the controls (0: no override).
using MP_KernelPackRule = int (*)(const MP_Params& params);
// Rows above and below a pixel that its result depends on, where that can exceed the
// kernel's radius: a device stripe carries at least this margin.
using MP_KernelReach = int (*)(const MP_Params& params);

// ---- The record --------------------------------------------------------------------------
// Members in the order a descriptor names them. Every member but the name and the
// device eligibility has the default of the registry for a kernel on none of
// their lists.
struct SKernelDescriptor
{
    const char* name;
    MP_KernelDriver driver = nullptr;
    // Never cut into stripes.
    bool wholeImage = false;
    SKernelDevice device;
    // The declared controls (empty for a kernel not declared yet); its rows are then
    // MP_rowsOf(controls).
    std::span<const SKernelControl> controls = {};
    // Declared as reading no control of the block (controls empty, no rows); a kernel
    // whose list is merely empty is one not declared yet.
    bool noControls = false;
    SKernelRows rows = {};
    SKernelSize size = {};
    MP_KernelPackRule pack = nullptr;
    // The activity test: null for a kernel that is always active.
    MP_KernelNeutralTest neutral = nullptr;
    MP_KernelReach reach = nullptr;
    bool mask = false;          // a selection-mask kernel
    bool toneMapping = false;   // a tone-mapping kernel
    bool needsOriginal = false; // reads the unprocessed image
    // A pixel's result depends only on the source within the kernel's reach and on the
    // controls: not on where the pixel lies, nor on the image's size (geometry sets and
    // the panorama wrap aside). A cut-out with that margin then computes its inner
    // pixels exactly as the whole image does.
    bool local = false;
    float loopstepFactor = 1.0f;
    int filterClass = 3; // class 1, 2 or 3 of the operator list's filter buttons
    // The Gauss aura's driver takes a leading int; its driver is this member.
    bool takesVariant = false;
    MP_KernelDriverWithVariant variantDriver = nullptr;
    // False for names the registry's lists know but nothing runs by name here (the
    // 3-D tools' kernels, StructureLinen): they answer the queries, the dispatcher
    // does not know them.
    bool runByName = true;
};

// True when the kernel's controls are declared: a list of them, or none by choice.
constexpr bool MP_controlsDeclared(const SKernelDescriptor& d)
{
    return d.noControls || !d.controls.empty();
}

// The descriptor of `name` in one family's table, found at compile time; naming a
// kernel that is not in the table does not compile.
template <std::size_t N>
constexpr const SKernelDescriptor& MP_kernelIn(const SKernelDescriptor (&family)[N], std::string_view name)
{
    for (const SKernelDescriptor& d : family)
        if (std::string_view(d.name) == name) return d;
    throw "no such kernel in this family";
}

// Every family's table, in the order of the family list (MP_Kernels.h).
std::span<const std::span<const SKernelDescriptor>> MP_kernelFamilies();

// The descriptor of exactly this name (no prefix matching), null for any other name,
// the null name included.
const SKernelDescriptor* MP_findKernel(const char* name);

// The program switches that leave kernels out of the device program, in the order
// of insertion: "CL_DISABLE_Pixel<Word>" for every SwitchedOff kernel by its order.
std::span<const char* const> MP_kernelDisableSwitches();

#pragma once
// The kernel parameter block. The OpenCL source declares the same record as
// `struct Params` and the host uploads it byte for byte, so the field order and
// widths below are a format shared with device code: do not reorder, pad or widen.

#include <cstddef>
#include <cstdint>
#include <type_traits>

constexpr int MP_MAX_PARAMETER = 11;      // control rows
constexpr int MP_MAX_PARAMETERSETS = 256; // values per control row
constexpr int MP_MAX_GEOMETRYSETS = 32;
constexpr int MP_MAX_KERNEL_HEIGHT = 500;

// Largest kernel sizes of the families whose radius sliders are scaled by them.
constexpr int MP_MAX_TM_KERNELSIZE = 500; // tone mapping
constexpr int MP_MAX_DN_KERNELSIZE = 50;  // denoise

// Entries of the kernel shape table: index 500 + dy for dy = -500..500.
constexpr int MP_KERNEL_TABLE_SIZE = 2 * MP_MAX_KERNEL_HEIGHT + 1;

struct MP_Params
{
    std::int32_t loopstep; // 1 maximum .. 4 low quality: sample step of kernel loops
    float lumr, lumg, lumb;
    float lummin, lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    std::int32_t panoramamode;
    std::int32_t geometry_needed;
    std::int32_t geometry_addidx[MP_MAX_GEOMETRYSETS];
    std::int32_t geometry_addam;
    std::int32_t geometry_subidx[MP_MAX_GEOMETRYSETS];
    std::int32_t geometry_subam;
    std::int32_t width;
    std::int32_t height;
    std::int32_t y_offset;
    float a[7], b[7], c[7], d[7]; // cubic spline coefficients per segment
    float xp[7];                  // spline knots
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    std::int16_t lx[MP_KERNEL_TABLE_SIZE];
    std::int16_t lx_max;
    std::int32_t depthmapwidth;
    std::int32_t depthmapheight;
    void* depthmap; // never used; 4 bytes in the device record's reckoning
};

// Bytes of the block that a device upload carries: everything the device record
// reads. On 64-bit the host pointer field sits behind 4 bytes of padding.
constexpr std::size_t MP_PARAMS_UPLOAD_SIZE = 13760;

static_assert(std::is_standard_layout_v<MP_Params> && std::is_trivially_copyable_v<MP_Params>);
static_assert(offsetof(MP_Params, loopstep) == 0);
static_assert(offsetof(MP_Params, lumr) == 4);
static_assert(offsetof(MP_Params, lumg) == 8);
static_assert(offsetof(MP_Params, lumb) == 12);
static_assert(offsetof(MP_Params, lummin) == 16);
static_assert(offsetof(MP_Params, lummax) == 20);
static_assert(offsetof(MP_Params, previewscalingfactor) == 24);
static_assert(offsetof(MP_Params, kernel_exponent) == 28);
static_assert(offsetof(MP_Params, anim_count) == 32);
static_assert(offsetof(MP_Params, gpu_loopstep_mulitplier) == 36);
static_assert(offsetof(MP_Params, cpu_loopstep_mulitplier) == 40);
static_assert(offsetof(MP_Params, unit_kernel_multiplier) == 44);
static_assert(offsetof(MP_Params, tmedgeprotectexp) == 48);
static_assert(offsetof(MP_Params, tmedgeprotectmul) == 52);
static_assert(offsetof(MP_Params, panoramamode) == 56);
static_assert(offsetof(MP_Params, geometry_needed) == 60);
static_assert(offsetof(MP_Params, geometry_addidx) == 64);
static_assert(offsetof(MP_Params, geometry_addam) == 192);
static_assert(offsetof(MP_Params, geometry_subidx) == 196);
static_assert(offsetof(MP_Params, geometry_subam) == 324);
static_assert(offsetof(MP_Params, width) == 328);
static_assert(offsetof(MP_Params, height) == 332);
static_assert(offsetof(MP_Params, y_offset) == 336);
static_assert(offsetof(MP_Params, a) == 340);
static_assert(offsetof(MP_Params, b) == 368);
static_assert(offsetof(MP_Params, c) == 396);
static_assert(offsetof(MP_Params, d) == 424);
static_assert(offsetof(MP_Params, xp) == 452);
static_assert(offsetof(MP_Params, p) == 480);
static_assert(offsetof(MP_Params, lx) == 11744);
static_assert(offsetof(MP_Params, lx_max) == 13746);
static_assert(offsetof(MP_Params, depthmapwidth) == 13748);
static_assert(offsetof(MP_Params, depthmapheight) == 13752);
#if UINTPTR_MAX > 0xFFFFFFFFu
static_assert(offsetof(MP_Params, depthmap) == 13760);
static_assert(sizeof(MP_Params) == 13768);
#else
static_assert(offsetof(MP_Params, depthmap) == 13756);
static_assert(sizeof(MP_Params) == 13760);
#endif

// Fills lx and lx_max for a kernel of the given radius from the block's
// kernel_exponent: a superquadric whose half widths are odd.
void MP_calcKernelGeometry(int radius, MP_Params* params);

// loopstep + kernelsize / (int)cpu_loopstep_mulitplier; a divisor below 1 counts as 1.
int MP_calcLoopstep(int loopstep, int kernelsize, const MP_Params* params);

// The loop-step rule of the kernels in one place: loopstep becomes
// MP_calcLoopstep(loopstep, kernelsize), at least 1; kernelsize is cut down to a
// multiple of it and kept at least 1.
void MP_applyLoopstep(int* loopstep, int* kernelsize, const MP_Params* params);

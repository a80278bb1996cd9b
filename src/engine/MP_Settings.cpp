/*
 * Keeps the engine's process-wide settings as plain globals and as one file-local record, with
 * small free functions that store, bound, normalise or derive their values. A setter does its
 * checking at the time of the call, so readers mostly get the stored value as it is. Most values
 * are unsynchronised; the overall progress is the exception and is accessed atomically by its
 * functions. MP_SetStartValues puts a large part of this state back to start values, so it has to
 * run before settings are applied. The OpenCL memory limits must be stored before a calculation
 * mode is chosen, because the choice depends on them.
 */
#include "engine/MP_Settings.h"

#include "engine/MP_Simd8.h"
#include "engine/MP_State.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>

namespace
{
// Sizes both the stored array and the pointer table in MP_UI_GetIterativeTMSettings, whose twelve
// float parameters must stay in step with it.
constexpr int kIterativeTMFloats = 12;

// The settings without a global of their own, at the values the program starts with.
struct SettingsValues
{
    // The exponent and the multiplier are a pair, both set by MP_UI_SetTMEdgeProtect; 1 and 0 are
    // what that function yields for an input of 0.
    float tmEdgeProtectExp = 1.0f;
    float tmEdgeProtectMul = 0.0f;
    int deGhostReferenceIndex = 1;
    int deGhostLocalMethod = 0;
    int deGhostLocalMTB = 1;
    int tm3dMode = 0;
    int fusionVariant = 1;
    int fusionOption = 0;
    float fusionParameter = 1.0f;
    int reExposureActive = 0;
    int seriesPanorama = 0;
    int workerMultithreading = 1;
    int alignGenetic = 0;
    float gamma = 1.0f;
    int compressionLevel = 1;
    int iterativeTMCount = 4;
    // The ten values not listed here are zero, as the language fills the rest of an array
    // initialiser.
    float iterativeTMValues[kIterativeTMFloats] = {3.0f, 1.0f};
    int calculationActive = 0;
    int sliderPressed = 0;
    int escapePressed = 0;
    int previewCreationMode = 0;
    float previewCreationProgress = 0.0f;
    float previewCreationTotal = 0.0f;
    int rawDevelopmentActive = 1;
    int projectChanged = 1;
    int undoPacking = 1;
    int undoPackingFlags = 1;
    int undoSave = 1;
    int loadOption = 0;
    int filmTypePrePost = 1;
    int exposureEditMode = 0;
    int screenSizeClass = 4;
    int tonemappingMultipleMode = 0;
    int stencilPainterActive = 1;
    int selectivePainterActive = 0;
    int selectivePainterOverlay = 0;
    int selectivePainterEditing = 0;
    int showDeNoiseRectangles = 0;
    int deNoiseAutoMode = 0;
    int historyReady = 1;
    int grainEngineActiveMode = 1;
    int viewBackgroundColor = 0x2E2E2E;
    int viewFrameColor = 0x2E2E2E;
    int viewFrameHighlightColor = 0x5E5E5E;
    int viewCurveColor = 0x8F8F8F;
    int viewTextColor = 0xFFFFFF;
    float viewShade = 0.0f;
    int viewGridColor = 0x9F9F9F;
    int viewDarkColor = 0x3F3F3F;
    int radiusDisplay = 0;
    int floatSourceImage = 0;
    float sliderValue = 0.0f;
    float sliderScale = 0.0f;
    int hdrCopyFlag = 0;
    void* mainWindowPointer = nullptr;
    double highestPPCalcTime = 0.0;
};

// MP_SetStartValues assigns this object as a whole, so a new member with a default initialiser is
// reset without further code.
SettingsValues S;
} // namespace

// ---- Calculation mode and resources ----------------------------------------------

int MP_calc_mode = MP_CALCMODE_NONE;
int MP_calc_force_mode = MP_CALCMODE_NONE;
// Indexed by calculation mode, in bytes. A value of zero makes MP_UI_SetCalcMode treat that OpenCL
// mode as not available.
double MP_max_mem_alloc_size[4] = {0.0, 0.0, 0.0, 0.0};
int MP_max_pixel_per_kernel_pack = 8192;
// Atomic, so threads may read it while another changes it. MP_SetStartValues leaves it as it is.
std::atomic<bool> g_avx512Allowed{true};

namespace
{
// Guards the index into MP_max_mem_alloc_size; the array must have an entry for each mode accepted
// here.
bool validMode(int mode)
{
    return mode >= MP_CALCMODE_NONE && mode <= MP_CALCMODE_OPENCL_GPU;
}
} // namespace

// Stores the requested mode or the nearest one that has memory: GPU falls back to OpenCL on the
// CPU, and that to the plain CPU mode. With a GPU limit of 0 and an OpenCL CPU limit of 2e9, a
// request for the GPU ends as MP_CALCMODE_OPENCL_CPU. Callers that need to know the outcome must
// read it back with MP_UI_GetCalcMode.
void MP_UI_SetCalcMode(int mode)
{
    switch (mode)
    {
    case MP_CALCMODE_CPU:
        MP_calc_mode = MP_CALCMODE_CPU;
        break;
    case MP_CALCMODE_OPENCL_CPU:
        MP_calc_mode =
            MP_max_mem_alloc_size[MP_CALCMODE_OPENCL_CPU] > 0.0 ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU;
        break;
    case MP_CALCMODE_OPENCL_GPU:
        if (MP_max_mem_alloc_size[MP_CALCMODE_OPENCL_GPU] > 0.0)
            MP_calc_mode = MP_CALCMODE_OPENCL_GPU;
        else if (MP_max_mem_alloc_size[MP_CALCMODE_OPENCL_CPU] > 0.0)
            MP_calc_mode = MP_CALCMODE_OPENCL_CPU;
        else
            MP_calc_mode = MP_CALCMODE_CPU;
        break;
    // MP_CALCMODE_NONE and unknown numbers end here and keep the current mode, so this function
    // cannot switch back to no mode.
    default:
        break;
    }
}

int MP_UI_GetCalcMode()
{
    return MP_calc_mode;
}

// Stored without a check against the memory limits, and MP_UI_SetCalcMode does not consult it.
void MP_UI_SetCalcForceMode(int mode)
{
    MP_calc_force_mode = mode;
}

int MP_UI_GetCalcForceMode()
{
    return MP_calc_force_mode;
}

// A mode out of range is ignored. Storing a limit does not revise a mode already chosen; that
// takes another call of MP_UI_SetCalcMode.
void MP_UI_SetMaxMemAllocSize(int mode, double bytes)
{
    if (validMode(mode)) MP_max_mem_alloc_size[mode] = bytes;
}

double MP_UI_GetMaxMemAllocSize(int mode)
{
    return validMode(mode) ? MP_max_mem_alloc_size[mode] : 0.0;
}

// Divides the byte limit by 12 and then by a million: 1,200,000,000 bytes give 100. An invalid
// mode gives 0 through the getter it calls.
double MP_UI_GetMaxPictureSize(int mode)
{
    return MP_UI_GetMaxMemAllocSize(mode) / 12.0 / 1000000.0;
}

int MP_UI_GetIdealThreadCount()
{
    return MP_thread_count;
}

void MP_UI_SetMaxPixelPerKernelPack(int pixels)
{
    MP_max_pixel_per_kernel_pack = pixels;
}

int MP_UI_GetMaxPixelPerKernelPack()
{
    return MP_max_pixel_per_kernel_pack;
}

float MP_UI_GetMaxMegapixel()
{
    return 1.0f;
}

// ---- Values copied into the kernel parameter block ---------------------------------

float MP_kernel_exponent = 1.0f;
float MP_unit_kernel_multiplier = 0.5f;
// This value and the exponent above hold only until MP_SetStartValues runs, which sets 0.65 and 4.
float MP_loopstep_multiplier = 0.5f;
float MP_anim_count = 0.0f;
int MP_panorama_mode = 0;
// These weights also give way at start-up, to three nearly equal ones.
float MP_luminance_weights[3] = {0.2125f, 0.7154f, 0.0721f};
float MP_preview_scaling_factor = 1.0f;
int MP_option_flags = 0;

namespace
{
// Writes the three values to the pointers that are not null.
void writeRgb(float r, float g, float b, float* outR, float* outG, float* outB)
{
    if (outR != nullptr) *outR = r;
    if (outG != nullptr) *outG = g;
    if (outB != nullptr) *outB = b;
}
} // namespace

int MP_UI_GetLoopstep()
{
    return 1;
}

float MP_UI_GetKernelExponent()
{
    return MP_kernel_exponent;
}

void MP_UI_SetKernelExponent(float exponent)
{
    MP_kernel_exponent = exponent;
}

float MP_UI_GetUnitKernelMultiplier()
{
    return MP_unit_kernel_multiplier;
}

void MP_UI_SetUnitKernelMultiplier(float multiplier)
{
    MP_unit_kernel_multiplier = multiplier;
}

float MP_UI_GetLoopstepMultiplier()
{
    return MP_loopstep_multiplier;
}

void MP_UI_SetLoopstepMultiplier(float multiplier)
{
    MP_loopstep_multiplier = multiplier;
}

float MP_UI_GetAnimCount()
{
    return MP_anim_count;
}

void MP_UI_SetAnimCount(float count)
{
    MP_anim_count = count;
}

void MP_UI_SetPanoramaMode(int on)
{
    MP_panorama_mode = on;
}

int MP_UI_GetPanoramaMode()
{
    return MP_panorama_mode;
}

// Derives both edge values from one strength, with no clamping. An input of 0 gives an exponent of
// 1, an input of 1 gives 0.3, and 0.5 gives about 0.47. The input must not be negative, since a
// negative base with a fractional power gives NaN.
void MP_UI_SetTMEdgeProtect(float v)
{
    S.tmEdgeProtectMul = v;
    S.tmEdgeProtectExp = 1.0f - std::pow(v, 0.4f) * 0.7f;
}

float MP_UI_GetTMEdgeProtectExp()
{
    return S.tmEdgeProtectExp;
}

float MP_UI_GetTMEdgeProtectMul()
{
    return S.tmEdgeProtectMul;
}

void MP_UI_SetLuminanceWeights(float r, float g, float b)
{
    const float sum = r + g + b;
    // Scales the weights to a sum of 1, so 2, 1, 1 are stored as 0.5, 0.25, 0.25. A sum of zero or
    // less is not divided by, and the weights are then stored as given.
    if (sum > 0.0f)
    {
        r /= sum;
        g /= sum;
        b /= sum;
    }
    MP_luminance_weights[0] = r;
    MP_luminance_weights[1] = g;
    MP_luminance_weights[2] = b;
}

void MP_UI_GetLuminanceWeights(float* r, float* g, float* b)
{
    writeRgb(MP_luminance_weights[0], MP_luminance_weights[1], MP_luminance_weights[2], r, g, b);
}

// Only hands out a preset and does not change the weights in use; a caller passes the result to
// MP_UI_SetLuminanceWeights for that. An unknown kind writes nothing, so the outputs need a value
// beforehand.
void MP_UI_GetLuminancePreset(int kind, float* r, float* g, float* b)
{
    switch (kind)
    {
    case 1:
        writeRgb(0.3333f, 0.3333f, 0.3333f, r, g, b);
        break;
    case 2:
        writeRgb(0.2125f, 0.7154f, 0.0721f, r, g, b);
        break;
    case 3:
        writeRgb(0.299f, 0.587f, 0.114f, r, g, b);
        break;
    default:
        break;
    }
}

float MP_UI_GetPreviewScalingFactor()
{
    return MP_preview_scaling_factor;
}

void MP_UI_SetPreviewScalingFactor(float factor)
{
    MP_preview_scaling_factor = std::clamp(factor, 0.0f, 1.0f);
}

// Compares the longer sides, each found on its own, so a turned picture gives the same factor:
// 6000 x 4000 reduced to 1500 x 1000 gives 0.25. The full size must not be zero. The result is
// returned, not stored.
float MP_CalcPreviewScalingFactor(int fullWidth, int fullHeight, int width, int height)
{
    return static_cast<float>(std::max(width, height)) / static_cast<float>(std::max(fullWidth, fullHeight));
}

void MP_UI_SetOptionFlags(int flags)
{
    MP_option_flags = flags;
}

int MP_UI_GetOptionFlags()
{
    return MP_option_flags;
}

// ---- Exposure series, alignment and HDR ---------------------------------------------

int MP_UI_GetAlignMTBSize()
{
    return MP_align_mtb_size;
}

void MP_UI_SetDeGhostReferenceIndex(int index)
{
    S.deGhostReferenceIndex = index;
}

int MP_UI_GetDeGhostReferenceIndex()
{
    return S.deGhostReferenceIndex;
}

void DeGhostLocalMethod(int method)
{
    S.deGhostLocalMethod = method;
    // Printed on each call, whatever the timing switch says.
    std::printf("DeGhostLocalMethod: %d\n", method);
}

int MP_UI_GetDeGhostLocalMethod()
{
    return S.deGhostLocalMethod;
}

void MP_UI_SetDeGhostLocalMTB(int on)
{
    S.deGhostLocalMTB = on;
}

int MP_UI_GetDeGhostLocalMTB()
{
    return S.deGhostLocalMTB;
}

void MP_UI_SetTM3dMode(int mode)
{
    // Negative modes count as 0; there is no upper bound.
    S.tm3dMode = std::max(mode, 0);
}

int MP_UI_GetTM3dMode()
{
    return S.tm3dMode;
}

void MP_UI_SetFusionVariant(int variant)
{
    S.fusionVariant = variant;
}

int MP_UI_GetFusionVariant()
{
    return S.fusionVariant;
}

void MP_UI_SetFusionOption(int option)
{
    S.fusionOption = option;
}

int MP_UI_GetFusionOption()
{
    return S.fusionOption;
}

void MP_UI_SetFusionParameter(float value)
{
    S.fusionParameter = std::clamp(value, 0.0f, 31.0f);
}

float MP_UI_GetFusionParameter()
{
    return S.fusionParameter;
}

void MP_UI_SetReExposureActive(int on)
{
    S.reExposureActive = on;
}

int MP_UI_GetReExposureActive()
{
    return S.reExposureActive;
}

void MP_UI_SetSeriesPanorama(int on)
{
    S.seriesPanorama = on;
}

int MP_UI_GetSeriesPanorama()
{
    return S.seriesPanorama;
}

void MP_UI_SetWorkerMultithreading(int on)
{
    S.workerMultithreading = on;
}

int MP_UI_GetWorkerMultithreading()
{
    return S.workerMultithreading;
}

void MP_UI_SetAlignGenetic(int on)
{
    S.alignGenetic = on;
}

int MP_UI_GetAlignGenetic()
{
    return S.alignGenetic;
}

int MP_UI_GetLuminanceMapMode()
{
    return 0;
}

float MP_UI_GetOptimizeLatitudeExponent()
{
    return 1.7f;
}

void MP_UI_GetIterativeTMSettings(int* i0, float* f0, float* f1, float* f2, float* f3, float* f4, float* f5,
                                  float* f6, float* f7, float* f8, float* f9, float* f10, float* f11)
{
    if (i0 != nullptr) *i0 = S.iterativeTMCount;
    // The order of this table ties each parameter to its array index. A null pointer skips just
    // that value, so a caller may ask for a few of them.
    float* const out[kIterativeTMFloats] = {f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11};
    for (int k = 0; k < kIterativeTMFloats; ++k)
        if (out[k] != nullptr) *out[k] = S.iterativeTMValues[k];
}

void MP_UI_SetGamma(float gamma)
{
    // The lower bound keeps the divisor away from zero for code that needs 1 / gamma, which then
    // stays at about 100 or less.
    S.gamma = std::clamp(gamma, 0.01f, 9.99f);
}

float MP_UI_GetGamma()
{
    return S.gamma;
}

void MP_UI_SetCompressionLevel(int level)
{
    S.compressionLevel = std::clamp(level, 0, 5);
}

int MP_UI_GetCompressionLevel()
{
    return S.compressionLevel;
}

// ---- Alignment settings -----------------------------------------------------------------

int MP_align_mtb_size = 0; // 0 until the first set counts as four levels
// The search values from here on are zero until MP_UI_SetAlignQuality fills them, which
// MP_SetStartValues does not do; a quality has to be set before an alignment relies on them.
int MP_align_skip_on_no_change = 0;
int MP_align_use_self_congruence = 0;
int MP_align_pass_reduce = 0;
float MP_def_pic_min_equality = 0.0f;
float MP_align_minimum_improvement = 0.0f;
float MP_def_pic_percentil_for_equal = 0.0f;
int MP_align_zoom_predict_direction = 0;
float MP_align_scroll_radius = 0.0f;
int MP_align_scroll_abtastrate = 0;
int MP_align_scroll_xstall = 0;
int MP_align_scroll_ystall = 0;
float MP_align_zoom_percent = 0.0f;
int MP_align_zoom_steps = 0;
int MP_align_zoom_centersteps = 0;
int MP_align_zoom_abtastrate = 0;
int MP_align_zoom_abtastrate_centered = 0;
float MP_align_zoom_centerspan = 0.0f;
float MP_align_rotate_maxangle = 0.0f;
int MP_align_rotate_anglesteps = 0;
int MP_align_rotate_centersteps = 0;
int MP_align_rotate_abtastrate = 0;
int MP_align_rotate_abtastrate_centered = 0;
float MP_align_rotate_centerspan = 0.0f;
int MP_align_rotate_singleskip = 0;
int MP_align_feature_stall = 0;
int MP_align_max_passes = 0;
float MP_align_pass_min_gain = 0.0f;
// Not part of the quality setting: MP_UI_SetAlignQuality leaves it alone and MP_SetStartValues
// puts it back to 1.
int MP_align_feature_smooth = 1;

namespace
{
// The search settings that depend on the quality step.
struct AlignQualityRow
{
    // The table below fills these members by position, so a change of their order needs the same
    // change in every row.
    float scrollRadius;
    int scrollSamples;
    float rotateMaxAngle;
    int rotateAngleSteps;
    int rotateCenterSteps;
    int rotateSamples;
};

// One row per quality from 0 to 4, with every value growing from row to row. Quality 2, for
// example, takes a scroll radius of 0.06 with 600 samples and a largest angle of 3.5 with 70
// steps.
constexpr AlignQualityRow kAlignQuality[5] = {
    {0.04f, 300, 2.5f, 50, 6, 100}, {0.05f, 450, 3.0f, 60, 7, 120},   {0.06f, 600, 3.5f, 70, 8, 140},
    {0.07f, 750, 4.0f, 80, 9, 160}, {0.08f, 900, 5.0f, 100, 10, 180},
};

// Prints the globals rather than the table row, so it has to be called after they have been
// assigned.
void printAlignSettings(int quality)
{
    const char* dashes = "----------------------------------------- \n";
    std::printf("%s", dashes);
    std::printf("Align Quality: %d\n", quality);
    std::printf("%s", dashes);
    std::printf("MP_align_mtb_size              : %d\n", MP_align_mtb_size);
    std::printf("MP_align_skip_on_no_change     : %d\n", MP_align_skip_on_no_change);
    std::printf("MP_align_use_self_congruence   : %d\n", MP_align_use_self_congruence);
    std::printf("MP_align_pass_reduce           : %d\n", MP_align_pass_reduce);
    std::printf("\n");
    std::printf("MP_def_pic_min_equality        : %f\n", double(MP_def_pic_min_equality));
    std::printf("MP_align_minimum_improvement   : %f\n", double(MP_align_minimum_improvement));
    std::printf("MP_def_pic_percentil_for_equal : %f\n", double(MP_def_pic_percentil_for_equal));
    std::printf("\n");
    std::printf("MP_align_zoom_predict_direction: %d\n", MP_align_zoom_predict_direction);
    std::printf("\n");
    std::printf("MP_align_scroll_radius         : %f\n", double(MP_align_scroll_radius));
    std::printf("MP_align_scroll_abtastrate     : %d\n", MP_align_scroll_abtastrate);
    std::printf("\n");
    std::printf("MP_align_zoom_percent          : %f\n", double(MP_align_zoom_percent));
    std::printf("MP_align_zoom_steps            : %d\n", MP_align_zoom_steps);
    std::printf("MP_align_zoom_centersteps      : %d\n", MP_align_zoom_centersteps);
    std::printf("MP_align_zoom_abtastrate       : %d\n", MP_align_zoom_abtastrate);
    std::printf("MP_align_zoom_centerspan       : %f\n", double(MP_align_zoom_centerspan));
    std::printf("\n");
    std::printf("MP_align_rotate_maxangle       : %f\n", double(MP_align_rotate_maxangle));
    std::printf("MP_align_rotate_anglesteps     : %d\n", MP_align_rotate_anglesteps);
    std::printf("MP_align_rotate_centersteps    : %d\n", MP_align_rotate_centersteps);
    std::printf("MP_align_rotate_abtastrate     : %d\n", MP_align_rotate_abtastrate);
    std::printf("MP_align_rotate_centerspan     : %f\n", double(MP_align_rotate_centerspan));
    std::printf("MP_align_rotate_singleskip     : %d\n", MP_align_rotate_singleskip);
    std::printf("%s", dashes);
}
} // namespace

void MP_UI_SetAlignQuality(int quality)
{
    // Replaced before the table is indexed, so any number is accepted; 7 or -1 behaves as quality
    // 1 and is printed as 1.
    if (quality < 0 || quality > 4) quality = 1;
    const AlignQualityRow& row = kAlignQuality[quality];
    MP_align_scroll_radius = row.scrollRadius;
    MP_align_scroll_abtastrate = row.scrollSamples;
    MP_align_rotate_maxangle = row.rotateMaxAngle;
    MP_align_rotate_anglesteps = row.rotateAngleSteps;
    MP_align_rotate_centersteps = row.rotateCenterSteps;
    MP_align_rotate_abtastrate = row.rotateSamples;
    MP_align_rotate_abtastrate_centered = row.rotateSamples;

    // From here on the values are the same for every quality. They are assigned on each call, so a
    // change made to one of them elsewhere lasts only until the quality is set again.
    MP_align_skip_on_no_change = 0;
    MP_align_use_self_congruence = 0;
    MP_align_pass_reduce = 0;
    MP_def_pic_min_equality = 0.2f;
    MP_align_minimum_improvement = 0.00001f;
    MP_def_pic_percentil_for_equal = 0.9999f;
    MP_align_zoom_predict_direction = 0;
    MP_align_zoom_percent = 0.1f;
    MP_align_zoom_steps = 100;
    MP_align_zoom_centersteps = 5;
    MP_align_zoom_abtastrate = 100;
    MP_align_zoom_abtastrate_centered = 100;
    MP_align_zoom_centerspan = 1.0f;
    MP_align_rotate_centerspan = 3.0f;
    MP_align_rotate_singleskip = 0;
    MP_align_scroll_xstall = 50;
    MP_align_scroll_ystall = 50;
    MP_align_feature_stall = 90;
    MP_align_max_passes = 6;
    MP_align_pass_min_gain = 0.0004f;

    if (MP_timing_output != 0) printAlignSettings(quality);
}

void MP_UI_SetAlignMTBSize(int size)
{
    // Only 2, 4 and 6 are ever stored here; 0, 3 or 5 become 4.
    MP_align_mtb_size = (size == 2 || size == 6) ? size : 4;
    if (MP_timing_output != 0) std::printf("MP_UI_SetAlignMTBSize: %d\n", MP_align_mtb_size);
}

int g_aiZoomWeightLUT[MP_ZOOM_TABLE_SIZE];

// Fills the table with one weight curve from 0 to 1 as 14-bit fixed point. Each entry is worked
// out from its signed distance to the middle, so the curves rise symmetrically around 0.5. The
// table is zero until the first call, and MP_SetStartValues does not fill it. Entries are plain
// ints, so no zoom should read them while they are being rewritten.
void MP_UI_CalcZoomTable(int profile)
{
    constexpr float pi = std::numbers::pi_v<float>;
    for (int i = 0; i < MP_ZOOM_TABLE_SIZE; ++i)
    {
        const float t = static_cast<float>(i) / 255.0f;
        const float e = t - 0.5f;
        // Sign and size are kept apart because the roots below need a non-negative input; the sign
        // is multiplied back in afterwards. The size is scaled so that it is 1 at both ends.
        const float s = e > 0.0f ? 1.0f : (e < 0.0f ? -1.0f : 0.0f);
        const float q = 2.0f * std::fabs(e);
        float w = 0.0f;
        switch (profile)
        {
        // The linear curve: entry 64 is 64 / 255 of 16384, stored as 4112.
        case 1:
            w = t;
            break;
        // A root rises fastest near zero, so the change is steepest in the middle and the result
        // looks closer to the nearest sample. Entry 64 has q of about 0.498 and a root of 0.706,
        // which gives a weight of 0.147, stored as 2410 against 4112 for the linear curve.
        case 2:
            w = (s * std::sqrt(q) + 1.0f) * 0.5f;
            break;
        case 3:
            w = (s * std::pow(q, 0.333f) + 1.0f) * 0.5f;
            break;
        // Half a sine wave from -pi/2 to pi/2, flat at both ends, so the weight eases in and out.
        case 4:
            w = (std::sin(e * pi) + 1.0f) * 0.5f;
            break;
        // Combines both ideas: the signed root gives the steep middle, the sine flattens the ends.
        // The next profile does the same with a cube root and is steeper still.
        case 5:
            w = (std::sin(s * std::sqrt(q) * 0.5f * pi) + 1.0f) * 0.5f;
            break;
        case 6:
            w = (std::sin(s * std::pow(q, 0.333f) * 0.5f * pi) + 1.0f) * 0.5f;
            break;
        // An unknown profile leaves the weight at 0 and so fills the whole table with zeros.
        default:
            break;
        }
        // Rounding in the root and sine forms may step slightly past 0 or 1; the clamp keeps each
        // entry within 0 to 16384.
        w = std::clamp(w, 0.0f, 1.0f);
        g_aiZoomWeightLUT[i] = static_cast<int>(w * 16384.0f);
    }
    if (MP_timing_output != 0) std::printf("MP_UI_CalcZoomTable: %d\n", profile);
}

// ---- Application state shared through the engine --------------------------------------

int MP_timing_output = 1;
int MP_abort = 0;
int MP_batch_mode = 0;
float MP_global_calculation_progress = 0.0f;

void MP_UI_SetTimingOutput(int on)
{
    MP_timing_output = on;
}

int MP_UI_GetTimingOutput()
{
    return MP_timing_output;
}

void MP_UI_SetCalculationActive(int on)
{
    S.calculationActive = on;
}

int MP_UI_GetCalculationActive()
{
    return S.calculationActive;
}

// Nothing in this group of functions clears the flag by itself; a caller has to pass 0 before work
// can go on after an abort.
void MP_UI_SetCalcAbort(int abort)
{
    MP_abort = abort;
}

int MP_UI_GetCalcAbort()
{
    return MP_abort;
}

void MP_UI_SetBatchMode(int on)
{
    MP_batch_mode = on;
}

int MP_UI_GetBatchMode()
{
    return MP_batch_mode;
}

void MP_UI_SetSliderPressed(int pressed)
{
    S.sliderPressed = pressed;
}

int MP_UI_GetSliderPressed()
{
    return S.sliderPressed;
}

int MP_UI_GetBusyMode()
{
    return 0;
}

int MP_UI_GetPreviewOverlayMode()
{
    return 0;
}

void MP_UI_SetEscapePressed(int pressed)
{
    S.escapePressed = pressed;
}

int MP_UI_GetEscapePressed()
{
    return S.escapePressed;
}

void MP_UI_SetPreviewCreationMode(int mode)
{
    S.previewCreationMode = mode;
}

int MP_UI_GetPreviewCreationMode()
{
    return S.previewCreationMode;
}

void MP_UI_SetPreviewCreationProgress(float progress)
{
    S.previewCreationProgress = progress;
}

float MP_UI_GetPreviewCreationProgress()
{
    return S.previewCreationProgress;
}

void MP_UI_SetPreviewCreationTotal(float total)
{
    S.previewCreationTotal = total;
}

float MP_UI_GetPreviewCreationTotal()
{
    return S.previewCreationTotal;
}

// The progress only rises: with 0.6 stored, a late report of 0.4 from another worker is dropped. A
// new calculation therefore has to start with MP_UI_ResetGlobalCalculationProgress.
void MP_UI_SetGlobalCalculationProgress(float progress)
{
    // A worker writes the progress while the GUI thread reads it: both go through atomic access.
    std::atomic_ref<float> shared(MP_global_calculation_progress);
    const float value = std::clamp(progress, 0.0f, 1.0f);
    float current = shared.load();
    // A failed exchange loads the value another thread has just stored into current, so the
    // comparison is made afresh and a higher value is never overwritten.
    while (current < value && !shared.compare_exchange_weak(current, value))
    {
    }
}

float MP_UI_GetGlobalCalculationProgress()
{
    return std::clamp(std::atomic_ref<float>(MP_global_calculation_progress).load(), 0.0f, 1.0f);
}

void MP_UI_ResetGlobalCalculationProgress()
{
    // Stores directly, because the setter cannot lower the value.
    std::atomic_ref<float>(MP_global_calculation_progress).store(0.0f);
}

void MP_UI_SetRawDevelopmentActive(int on)
{
    S.rawDevelopmentActive = on;
}

int MP_UI_GetRawDevelopmentActive()
{
    return S.rawDevelopmentActive;
}

void MP_UI_SetProjectChanged(int changed)
{
    S.projectChanged = changed;
}

int MP_UI_GetProjectChanged()
{
    return S.projectChanged;
}

void MP_UI_SetUndoPacking(int on)
{
    S.undoPacking = on;
}

int MP_UI_GetUndoPacking()
{
    return S.undoPacking;
}

void MP_UI_SetUndoPackingFlags(int flags)
{
    S.undoPackingFlags = flags;
}

int MP_UI_GetUndoPackingFlags()
{
    return S.undoPackingFlags;
}

void MP_UI_SetUndoSave(int on)
{
    S.undoSave = on;
}

int MP_UI_GetUndoSave()
{
    return S.undoSave;
}

void MP_UI_SetLoadOption(int option)
{
    S.loadOption = option;
}

int MP_UI_GetLoadOption()
{
    return S.loadOption;
}

void MP_UI_SetFilmTypePrePost(int post)
{
    S.filmTypePrePost = post;
}

int MP_UI_GetFilmTypePrePost()
{
    return S.filmTypePrePost;
}

void MP_UI_SetExposureEditMode(int on)
{
    S.exposureEditMode = on;
}

int MP_UI_GetExposureEditMode()
{
    return S.exposureEditMode;
}

void MP_UI_SetScreenSizeClass(int sizeClass)
{
    S.screenSizeClass = sizeClass;
}

int MP_UI_GetScreenSizeClass()
{
    return S.screenSizeClass;
}

void MP_UI_SetTonemappingMultipleMode(int mode)
{
    S.tonemappingMultipleMode = mode;
}

int MP_UI_GetTonemappingMultipleMode()
{
    return S.tonemappingMultipleMode;
}

void MP_UI_SetStencilPainterActive(int on)
{
    S.stencilPainterActive = on;
}

int MP_UI_GetStencilPainterActive()
{
    return S.stencilPainterActive;
}

void MP_UI_SetSelectivePainterActive(int on)
{
    S.selectivePainterActive = on;
}

int MP_UI_GetSelectivePainterActive()
{
    return S.selectivePainterActive;
}

void MP_UI_SetSelectivePainterOverlay(int on)
{
    S.selectivePainterOverlay = on;
}

int MP_UI_GetSelectivePainterOverlay()
{
    return S.selectivePainterOverlay;
}

void MP_UI_SetSelectivePainterEditing(int on)
{
    S.selectivePainterEditing = on;
}

int MP_UI_GetSelectivePainterEditing()
{
    return S.selectivePainterEditing;
}

void MP_UI_SetShowDeNoiseRectangles(int on)
{
    S.showDeNoiseRectangles = on;
}

int MP_UI_GetShowDeNoiseRectangles()
{
    return S.showDeNoiseRectangles;
}

void MP_UI_SetDeNoiseAutoMode(int on)
{
    S.deNoiseAutoMode = on;
}

int MP_UI_GetDeNoiseAutoMode()
{
    return S.deNoiseAutoMode;
}

void MP_UI_SetHistoryReady(int ready)
{
    S.historyReady = ready;
}

int MP_UI_GetHistoryReady()
{
    return S.historyReady;
}

void MP_UI_SetGrainEngineActiveMode(int mode)
{
    S.grainEngineActiveMode = mode;
    std::printf("MP_UI_SetGrainEngineActiveMode: %d \n", mode);
}

int MP_UI_GetGrainEngineActiveMode()
{
    return S.grainEngineActiveMode;
}

// ---- Colours of engine-drawn views ------------------------------------------------------

namespace
{
constexpr int kViewAccentColor = 0xFF8528;

int channelSettings(int color, int shift)
{
    // The mask drops neighbouring channels and anything above bit 23, also for a negative colour
    // value.
    return (color >> shift) & 0xFF;
}

// Each channel must already lie in 0 to 255; a larger one would spill into its neighbour, which is
// why the callers cap their results first.
int rgb(int r, int g, int b)
{
    return (r << 16) | (g << 8) | b;
}

// Applies f to each channel of a 0xRRGGBB colour.
template <class F> int mapChannels(int color, F&& f)
{
    return rgb(f(channelSettings(color, 16)), f(channelSettings(color, 8)), f(channelSettings(color, 0)));
}
} // namespace

void MP_UI_SetViewBackgroundColor(int color)
{
    S.viewBackgroundColor = color;
}

int MP_UI_GetViewBackgroundColor()
{
    return S.viewBackgroundColor;
}

void MP_UI_SetViewFrameColor(int color)
{
    S.viewFrameColor = color;
}

int MP_UI_GetViewFrameColor()
{
    return S.viewFrameColor;
}

void MP_UI_SetViewFrameHighlightColor(int color)
{
    S.viewFrameHighlightColor = color;
}

int MP_UI_GetViewFrameHighlightColor()
{
    return S.viewFrameHighlightColor;
}

void MP_UI_SetViewCurveColor(int color)
{
    S.viewCurveColor = color;
}

// Derives darker and brighter shades of the curve colour. With the initial 143 per channel, kind 0
// gives 71, kind 2 gives 214 and kind 3 reaches the cap of 255.
int MP_UI_GetViewCurveColorVariant(int kind)
{
    const int r = channelSettings(S.viewCurveColor, 16);
    const int g = channelSettings(S.viewCurveColor, 8);
    const int b = channelSettings(S.viewCurveColor, 0);
    switch (kind)
    {
    case 0:
        return rgb(r >> 1, g >> 1, b >> 1);
    case 2:
    {
        // 170 is the last value whose one and a half fits, at exactly 255. The blue channel is
        // written differently but comes to the same result.
        auto up = [](int c) { return c <= 170 ? c * 3 / 2 : 255; };
        return rgb(up(r), up(g), std::min(b * 150 / 100, 255));
    }
    case 3:
    {
        // 85 times 3 is 255, so 86 and above are capped.
        auto up = [](int c) { return c < 86 ? c * 3 : 255; };
        return rgb(up(r), up(g), std::min(b * 300 / 100, 255));
    }
    default:
        // Any other kind, 1 included, returns the stored colour unmasked.
        return S.viewCurveColor;
    }
}

int MP_UI_GetViewTintColor()
{
    // Mixes 70 percent accent with 30 percent background in whole numbers. The weights add up to
    // 100, so no channel can pass 255 and no cap is needed. The initial background of 46 per
    // channel gives 192, 106 and 41.
    return rgb(
        (70 * channelSettings(kViewAccentColor, 16) + 30 * channelSettings(S.viewBackgroundColor, 16)) / 100,
        (70 * channelSettings(kViewAccentColor, 8) + 30 * channelSettings(S.viewBackgroundColor, 8)) / 100,
        (70 * channelSettings(kViewAccentColor, 0) + 30 * channelSettings(S.viewBackgroundColor, 0)) / 100);
}

int MP_UI_GetViewBackgroundColorScaled(int percent)
{
    // The bounds keep the product below small and stop a negative percentage from producing
    // negative channels.
    percent = std::clamp(percent, 0, 1000);
    // Each channel is first averaged with 60, so 100 percent does not return the plain background:
    // 46 becomes 53, then 106 at 200 percent, and 265 at 500 percent is capped to 255.
    return mapChannels(S.viewBackgroundColor,
                       [percent](int c) { return std::min(255, ((c + 60) / 2) * percent / 100); });
}

void MP_UI_SetViewTextColor(int color)
{
    S.viewTextColor = color;
}

void MP_UI_SetViewShade(float shade)
{
    S.viewShade = shade;
}

void MP_UI_SetViewGridColor(int color)
{
    S.viewGridColor = color;
}

void MP_UI_SetViewDarkColor(int color)
{
    S.viewDarkColor = color;
}

void MP_UI_SetRadiusDisplay(int on)
{
    S.radiusDisplay = on;
}

void MP_UI_SetFloatSourceImage(int isFloat)
{
    S.floatSourceImage = isFloat;
}

void MP_UI_SetSliderValue(float value)
{
    S.sliderValue = value;
}

void MP_UI_SetSliderScale(float scale)
{
    S.sliderScale = scale;
}

void MP_UI_SetHDRCopyFlag(int flag)
{
    S.hdrCopyFlag = flag;
}

// Only the address is kept; nothing is freed or dereferenced here, so the window's lifetime stays
// with the caller. MP_SetStartValues sets it back to null.
void MP_UI_SetMainWindowPointer(void* window)
{
    S.mainWindowPointer = window;
}

void MP_UI_SetHighestPPCalcTime(double ms)
{
    S.highestPPCalcTime = ms;
}

// ---- Start-up --------------------------------------------------------------------------

void MP_SetStartValues()
{
    // Mode and memory limits are cleared together, so after this the limits have to be stored
    // again before an OpenCL mode can be chosen.
    MP_calc_mode = MP_CALCMODE_NONE;
    MP_calc_force_mode = MP_CALCMODE_NONE;
    std::fill(std::begin(MP_max_mem_alloc_size), std::end(MP_max_mem_alloc_size), 0.0);
    MP_max_pixel_per_kernel_pack = 8192;
    MP_kernel_exponent = 4.0f;
    MP_unit_kernel_multiplier = 0.5f;
    MP_loopstep_multiplier = 0.65f;
    MP_anim_count = 0.0f;
    MP_panorama_mode = 0;
    // Written directly rather than through the setter; the middle weight is one step larger so
    // that the three add up to 1.
    MP_luminance_weights[0] = 0.3333f;
    MP_luminance_weights[1] = 0.3334f;
    MP_luminance_weights[2] = 0.3333f;
    MP_preview_scaling_factor = 1.0f;
    MP_option_flags = 0;
    MP_timing_output = 1;
    MP_abort = 0;
    MP_batch_mode = 0;
    // A plain store, unlike the atomic access of the progress functions, so this belongs before
    // any worker reports progress.
    MP_global_calculation_progress = 0.0f;
    MP_align_feature_smooth = 1;
    MP_ResetPreviewReduceFactor();

    // Discards everything set so far in the record, including painter states, view colours and the
    // window pointer.
    S = SettingsValues{};
    // Must follow the assignment above, which would otherwise put gamma back to 1.
    S.gamma = 2.2f;

    // The timing switch is on here, so both sizes are printed.
    MP_UI_SetAlignMTBSize(4);
    // The later call decides, so the program starts with size 2.
    MP_UI_SetAlignMTBSize(2);
}

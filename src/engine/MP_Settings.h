#pragma once
// Engine settings and shared flags: plain globals with MP_UI_Set/MP_UI_Get
// accessors, written on the GUI thread. Readers always see the last value written.
//
// The globals start with the program's initial values; engine start-up calls
// MP_SetStartValues() to give them their start values (a few differ: kernel
// exponent, loop-step multiplier, luminance weights, gamma, MTB size).
// Band callbacks may read MP_option_flags and MP_abort while a kernel runs; neither is
// written until the driver has returned. Kernels take the panorama switch from their
// block (MP_Params::panoramamode, filled by the kernel runner from MP_panorama_mode);
// the mask toolbox's blurs and the soft contrast's plane blur still read the setting.

#include "engine/MP_Engine.h"

// ---- Calculation mode and resources ----------------------------------------------
extern int MP_calc_mode;
extern int MP_calc_force_mode;
extern double MP_max_mem_alloc_size[4]; // bytes, indexed by calculation mode
extern int MP_max_pixel_per_kernel_pack;

// Mode 1 always; 2 only when mode 2 has an allocation limit (else 1); 3 falls back
// to 2 and then 1 the same way; any other value leaves the mode unchanged.
void MP_UI_SetCalcMode(int mode);
int MP_UI_GetCalcMode();
void MP_UI_SetCalcForceMode(int mode);
int MP_UI_GetCalcForceMode();
// Modes outside 0..3 are ignored by the setter and read as 0.
void MP_UI_SetMaxMemAllocSize(int mode, double bytes);
double MP_UI_GetMaxMemAllocSize(int mode);
// Largest picture in megapixels: the allocation limit / 12 bytes per pixel / 1e6.
double MP_UI_GetMaxPictureSize(int mode);
int MP_UI_GetIdealThreadCount(); // MP_thread_count
void MP_UI_SetMaxPixelPerKernelPack(int pixels);
int MP_UI_GetMaxPixelPerKernelPack();
float MP_UI_GetMaxMegapixel();

// ---- Values copied into the kernel parameter block ---------------------------------
extern float MP_kernel_exponent;
extern float MP_unit_kernel_multiplier;
extern float MP_loopstep_multiplier;
extern float MP_anim_count;
extern int MP_panorama_mode;
extern float MP_luminance_weights[3];
extern float MP_preview_scaling_factor;
extern int MP_option_flags;

int MP_UI_GetLoopstep(); // always 1: maximum quality
float MP_UI_GetKernelExponent();
void MP_UI_SetKernelExponent(float exponent);
float MP_UI_GetUnitKernelMultiplier();
void MP_UI_SetUnitKernelMultiplier(float multiplier);
float MP_UI_GetLoopstepMultiplier();
void MP_UI_SetLoopstepMultiplier(float multiplier);
float MP_UI_GetAnimCount();
void MP_UI_SetAnimCount(float count);
void MP_UI_SetPanoramaMode(int on);
int MP_UI_GetPanoramaMode();
// Stores multiplier v and exponent 1 - v^0.4 x 0.7.
void MP_UI_SetTMEdgeProtect(float v);
float MP_UI_GetTMEdgeProtectExp();
float MP_UI_GetTMEdgeProtectMul();
// Scaled to sum 1 when the sum is positive, else stored as given.
void MP_UI_SetLuminanceWeights(float r, float g, float b);
void MP_UI_GetLuminanceWeights(float* r, float* g, float* b);
// Kind 1 equal weights, 2 0.2125/0.7154/0.0721, 3 0.299/0.587/0.114; others write nothing.
void MP_UI_GetLuminancePreset(int kind, float* r, float* g, float* b);
float MP_UI_GetPreviewScalingFactor();
void MP_UI_SetPreviewScalingFactor(float factor); // clamped to 0..1
// max(w, h) / max(fullW, fullH)
float MP_CalcPreviewScalingFactor(int fullWidth, int fullHeight, int width, int height);
void MP_UI_SetOptionFlags(int flags);
int MP_UI_GetOptionFlags();

// ---- Exposure series, alignment and HDR ---------------------------------------------
int MP_UI_GetAlignMTBSize();
void MP_UI_SetDeGhostReferenceIndex(int index);
int MP_UI_GetDeGhostReferenceIndex();
void DeGhostLocalMethod(int method); // stores and prints the method
int MP_UI_GetDeGhostLocalMethod();
void MP_UI_SetDeGhostLocalMTB(int on);
int MP_UI_GetDeGhostLocalMTB();
void MP_UI_SetTM3dMode(int mode); // negative values become 0
int MP_UI_GetTM3dMode();
void MP_UI_SetFusionVariant(int variant);
int MP_UI_GetFusionVariant();
void MP_UI_SetFusionOption(int option);
int MP_UI_GetFusionOption();
void MP_UI_SetFusionParameter(float value); // clamped to 0..31
float MP_UI_GetFusionParameter();
void MP_UI_SetReExposureActive(int on);
int MP_UI_GetReExposureActive();
void MP_UI_SetSeriesPanorama(int on);
int MP_UI_GetSeriesPanorama();
void MP_UI_SetWorkerMultithreading(int on);
int MP_UI_GetWorkerMultithreading();
void MP_UI_SetAlignGenetic(int on);
int MP_UI_GetAlignGenetic();
int MP_UI_GetLuminanceMapMode();           // always 0
float MP_UI_GetOptimizeLatitudeExponent(); // always 1.7
// Copies out the iterative tone-mapping settings: one int, then twelve floats.
void MP_UI_GetIterativeTMSettings(int* i0, float* f0, float* f1, float* f2, float* f3, float* f4, float* f5,
                                  float* f6, float* f7, float* f8, float* f9, float* f10, float* f11);
void MP_UI_SetGamma(float gamma); // clamped to 0.01..9.99
float MP_UI_GetGamma();
void MP_UI_SetCompressionLevel(int level); // clamped to 0..5
int MP_UI_GetCompressionLevel();

// Alignment search settings (written only by MP_UI_SetAlignQuality, the MTB size
// only by MP_UI_SetAlignMTBSize).
extern int MP_align_mtb_size;
extern int MP_align_skip_on_no_change;
extern int MP_align_use_self_congruence;
extern int MP_align_pass_reduce;
extern float MP_def_pic_min_equality;
extern float MP_align_minimum_improvement;
extern float MP_def_pic_percentil_for_equal;
extern int MP_align_zoom_predict_direction;
extern float MP_align_scroll_radius;
extern int MP_align_scroll_abtastrate;
extern int MP_align_scroll_xstall;
extern int MP_align_scroll_ystall;
extern float MP_align_zoom_percent;
extern int MP_align_zoom_steps;
extern int MP_align_zoom_centersteps;
extern int MP_align_zoom_abtastrate;
extern int MP_align_zoom_abtastrate_centered;
extern float MP_align_zoom_centerspan;
extern float MP_align_rotate_maxangle;
extern int MP_align_rotate_anglesteps;
extern int MP_align_rotate_centersteps;
extern int MP_align_rotate_abtastrate;
extern int MP_align_rotate_abtastrate_centered;
extern float MP_align_rotate_centerspan;
extern int MP_align_rotate_singleskip;
extern int MP_align_feature_stall;
extern int MP_align_max_passes;
extern float MP_align_pass_min_gain;
extern int MP_align_feature_smooth;

// Quality 0..4 (anything else counts as 1); prints the settings when timing is on.
void MP_UI_SetAlignQuality(int quality);
// 2 and 6 are kept, anything else becomes 4.
void MP_UI_SetAlignMTBSize(int size);

// Zoom interpolation weights: entry i is the 14-bit weight (0..16384) of the second
// of two neighbouring samples at fractional position i / 255.
constexpr int MP_ZOOM_TABLE_SIZE = 256;
extern int g_aiZoomWeightLUT[MP_ZOOM_TABLE_SIZE];
inline constexpr int* MP_zoom_table = g_aiZoomWeightLUT;
// Profile 1 linear, 2..6 reshaped curves, any other 0.
void MP_UI_CalcZoomTable(int profile);

// ---- Application state shared through the engine --------------------------------------
extern int MP_timing_output;
extern int MP_abort;
extern int MP_batch_mode;
extern float MP_global_calculation_progress;

void MP_UI_SetTimingOutput(int on);
int MP_UI_GetTimingOutput();
void MP_UI_SetCalculationActive(int on);
int MP_UI_GetCalculationActive();
void MP_UI_SetCalcAbort(int abort);
int MP_UI_GetCalcAbort();
void MP_UI_SetBatchMode(int on);
int MP_UI_GetBatchMode();
void MP_UI_SetSliderPressed(int pressed);
int MP_UI_GetSliderPressed();
int MP_UI_GetBusyMode();           // always 0
int MP_UI_GetPreviewOverlayMode(); // always 0
void MP_UI_SetEscapePressed(int pressed);
int MP_UI_GetEscapePressed();
void MP_UI_SetPreviewCreationMode(int mode);
int MP_UI_GetPreviewCreationMode();
void MP_UI_SetPreviewCreationProgress(float progress);
float MP_UI_GetPreviewCreationProgress();
void MP_UI_SetPreviewCreationTotal(float total);
float MP_UI_GetPreviewCreationTotal();
// Clamped to 0..1 and only ever raised until the next reset.
void MP_UI_SetGlobalCalculationProgress(float progress);
float MP_UI_GetGlobalCalculationProgress();
void MP_UI_ResetGlobalCalculationProgress();
void MP_UI_SetRawDevelopmentActive(int on);
int MP_UI_GetRawDevelopmentActive();
void MP_UI_SetProjectChanged(int changed);
int MP_UI_GetProjectChanged();
void MP_UI_SetUndoPacking(int on);
int MP_UI_GetUndoPacking();
void MP_UI_SetUndoPackingFlags(int flags);
int MP_UI_GetUndoPackingFlags();
void MP_UI_SetUndoSave(int on);
int MP_UI_GetUndoSave();
void MP_UI_SetLoadOption(int option);
int MP_UI_GetLoadOption();
void MP_UI_SetFilmTypePrePost(int post);
int MP_UI_GetFilmTypePrePost();
void MP_UI_SetExposureEditMode(int on);
int MP_UI_GetExposureEditMode();
void MP_UI_SetScreenSizeClass(int sizeClass);
int MP_UI_GetScreenSizeClass();
void MP_UI_SetTonemappingMultipleMode(int mode);
int MP_UI_GetTonemappingMultipleMode();
void MP_UI_SetStencilPainterActive(int on);
int MP_UI_GetStencilPainterActive();
void MP_UI_SetSelectivePainterActive(int on);
int MP_UI_GetSelectivePainterActive();
void MP_UI_SetSelectivePainterOverlay(int on);
int MP_UI_GetSelectivePainterOverlay();
void MP_UI_SetSelectivePainterEditing(int on);
int MP_UI_GetSelectivePainterEditing();
void MP_UI_SetShowDeNoiseRectangles(int on);
int MP_UI_GetShowDeNoiseRectangles();
void MP_UI_SetDeNoiseAutoMode(int on);
int MP_UI_GetDeNoiseAutoMode();
void MP_UI_SetHistoryReady(int ready);
int MP_UI_GetHistoryReady();
void MP_UI_SetGrainEngineActiveMode(int mode); // prints the value
int MP_UI_GetGrainEngineActiveMode();

// ---- Colours of engine-drawn views (0xRRGGBB) ------------------------------------------
void MP_UI_SetViewBackgroundColor(int color);
int MP_UI_GetViewBackgroundColor();
void MP_UI_SetViewFrameColor(int color);
int MP_UI_GetViewFrameColor();
void MP_UI_SetViewFrameHighlightColor(int color);
int MP_UI_GetViewFrameHighlightColor();
void MP_UI_SetViewCurveColor(int color);
// Kind 0 darker, 2 and 3 brighter, any other kind the curve colour itself.
int MP_UI_GetViewCurveColorVariant(int kind);
int MP_UI_GetViewTintColor();
int MP_UI_GetViewBackgroundColorScaled(int percent); // percent clamped to 0..1000

// Stored only; nothing reads them back.
void MP_UI_SetViewTextColor(int color);
void MP_UI_SetViewShade(float shade);
void MP_UI_SetViewGridColor(int color);
void MP_UI_SetViewDarkColor(int color);
void MP_UI_SetRadiusDisplay(int on);
void MP_UI_SetFloatSourceImage(int isFloat);
void MP_UI_SetSliderValue(float value);
void MP_UI_SetSliderScale(float scale);
void MP_UI_SetHDRCopyFlag(int flag);
void MP_UI_SetMainWindowPointer(void* window);
void MP_UI_SetHighestPPCalcTime(double ms);

// ---- Start-up --------------------------------------------------------------------------
// Gives every setting above its start value (the MTB size 4 and then 2, each
// printed while timing is on) and resets the preview reduce factor. Start-up calls
// it once, before the alignment quality, the zoom table and the grain-engine mode.
void MP_SetStartValues();

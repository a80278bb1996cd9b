#pragma once
// The iterative tone mapping: a tone-mapping step applied several times to one work image,
// each time followed by a short chain of finishing kernels run on the same work buffers,
// then masked by the caller's "Maskierung" spline and laid over the source by layer row 6
// and geometry row 7. TMitercontrast ends every iteration with soft detail, TMiterbrillance
// with soft contrast. Rows 0..4 reach the tone-mapping step as they are.
//
// The chain is steered by the engine's iterative tone-mapping settings, fixed at start-up
// (four iterations, scale 3, exponent 1, every optional step off). Drivers return
// MP_SUCCESS, MP_OUTOFMEMORY (destination untouched) when a work buffer cannot be had, or
// MP_ZEROPOINTER.

#include <cstdint>

struct MP_Params;
class MP_CurveTable;

[[nodiscard]] int MP_calcPixelTMitercontrast(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
[[nodiscard]] int MP_calcPixelTMiterbrillance(int width, int height, const std::uint16_t* source,
                                              std::uint16_t* destination, int srcBpp, int dstBpp,
                                              MP_Params* params);

// The core: brillance and contrast choose the final step; kind the first step of every
// iteration (0 the tone-mapping step, 1 the luminance Retinex, 2 the RGB Retinex).
[[nodiscard]] int MP_calcTMiterative(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params,
                                     int brillance, int contrast, int kind);
// Mixes result with source by the caller's row-5 spline at the source luminance, in place;
// the spline's table goes into the caller's curve table.
void MP_calcTMiterMasking(int width, int height, const std::uint16_t* source, std::uint16_t* result,
                          MP_Params* params, const MP_CurveTable& table);

// The settings in the order of MP_UI_GetIterativeTMSettings.
struct STMIterativeSettings
{
    int iterations = 4;
    float scale = 3.0f;
    float exponent = 1.0f;
    float softDetail = 0.0f;
    float localContrast = 0.0f;
    float gradation = 0.0f;
    float lightShadowContrast = 0.0f;
    float shadows = 0.0f;
    float highlights = 0.0f;
    float balanceShadows = 0.0f;
    float balanceHighlights = 0.0f;
    float aura = 0.0f;
    float vibrance = 0.0f;
};

// For tests only: settings in place of the engine's (null restores them), and an observer
// told the name of every step as it starts (null for none). The program never calls these.
void MP_TMiterativeTestSettings(const STMIterativeSettings* settings);
void MP_TMiterativeTestObserver(void (*observer)(const char* step));

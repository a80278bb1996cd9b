/*
 * Brings the engine's global state to its start values and releases its memory at the end.
 * Start-up takes path, thread count and timer first, then the settings, then the tables, and last
 * the two background images, which are written into global arrays. Shutdown frees the allocated
 * blocks and leaves those arrays as they are.
 */
#include "engine/MP_Startup.h"

#include "engine/MP_Blend.h"
#include "engine/MP_Params.h"
#include "engine/MP_PositionPicker.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_WeightTables.h"
#include "engine/operators/art/MP_Art.h"
#include "engine/operators/colormodule/MP_ColorModule.h"
#include "engine/operators/stencil/MP_Stencil.h"

#include <cstring>

int MP_sharpen_radius_max = 50;
int MP_sharpen_sample_divisor = 93;

namespace
{
void fillColorWheelImage()
{
    // The pointer advances three samples per column across all rows, so the image is packed
    // without row padding. Positions run from 0 to 79/80 and never reach 1.
    std::uint16_t* pixel = g_ausColorWheelImage;
    for (int row = 0; row < MP_COLORWHEEL_SIZE; ++row)
        for (int column = 0; column < MP_COLORWHEEL_SIZE; ++column, pixel += 3)
        {
            float r = 0.0f, g = 0.0f, b = 0.0f;
            MP_UI_ColorWheelPosToRGB(static_cast<float>(column) / MP_COLORWHEEL_SIZE,
                                     static_cast<float>(row) / MP_COLORWHEEL_SIZE, &r, &g, &b);
            // The cast truncates, so 0.5 becomes 32767; the components have to lie within 0..1 to
            // fit 16 bits.
            pixel[0] = static_cast<std::uint16_t>(r * 65535.0f);
            pixel[1] = static_cast<std::uint16_t>(g * 65535.0f);
            pixel[2] = static_cast<std::uint16_t>(b * 65535.0f);
        }
}

// The overview the position picker shows behind a centre cross: 256 iterations, zoom 1,
// centred on (-0.65, 0), in a blue-green tone, no layer blend.
int renderMandelbrotImage()
{
    MP_Params params;
    // Controls not assigned below have to read as 0, and a local record has no defined contents of
    // its own.
    std::memset(&params, 0, sizeof params);
    using Controls = MP_Controls::Mandelbrot;
    const auto controls = MP_controlsOf(params);
    controls[Controls::iterations] = 0.0241f;
    controls[Controls::phase] = 0.25f;
    controls[Controls::centre] = 0.5f;
    controls.at(Controls::centre, 1) = 0.5f;
    controls[Controls::colour] = 0.5f;
    controls.at(Controls::colour, 1) = 0.7f;
    controls.at(Controls::colour, 2) = 0.7f;
    controls.at(Controls::layer, 1) = 100.0f;
    return MP_calcPixelMandelbrot(MP_MANDELBROT_SIZE, MP_MANDELBROT_SIZE, g_ausMandelbrotImage,
                                  g_ausMandelbrotImage, 6, 6, &params);
}
} // namespace

int MP_UI_InitEngine(const char* texturesPath, int threadCount)
{
    MP_SetTexturesPath(texturesPath);
    MP_thread_count = threadCount < 1 ? 1 : threadCount;
    MP_TimerStartGlobal();

    MP_SetStartValues();
    g_iStencilCircleCount = 5;
    g_fStencilMatchParams[0] = 0.75f;
    g_fStencilMatchParams[1] = 1.0f;
    g_fStencilMatchParams[2] = 0.25f;
    MP_sharpen_radius_max = 50;
    MP_sharpen_sample_divisor = 93;

    MP_CM_InitHSVTable();
    MP_ResetPreviewReduceFactor();
    MP_UI_SetFloatSourceImage(0);
    MP_UI_SetAlignQuality(1);
    MP_UI_SetGrainEngineActiveMode(1);
    MP_freeGeometryTables();
    MP_ResetTextureSlots();
    MP_InitLookupTables();
    MP_InitStencilColorDirectionTable();
    MP_UI_CalcZoomTable(1);
    fillColorWheelImage();
    return renderMandelbrotImage();
}

void MP_UI_ExitEngine()
{
    // Reaches only the calling thread's scratch block; those of other threads go when their
    // threads end.
    MP_ClearBuffer();
    MP_UI_FreeAllTextures();
    MP_freeGeometryTables();
    // Acts on the selection bound to this thread and does nothing outside a MP_SelectionScope.
    MP_UI_FreeMaskBuffers();
    MP_releaseWeightTables();
}

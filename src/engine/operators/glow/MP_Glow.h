#pragma once
// The glow kernels reached by name: Kirlian sends fading light streaks from every contrasty
// pixel along the smoothed gradient and lays the normalised glow over a smoothed copy of
// the image; SoftKirlian and FluidKirlian smear the image along its gradient field, one
// particle per pixel averaging the colours it passes (FluidKirlian with a doubled sideways
// push and an upward drift). Each takes width, height, the source, the destination (may be
// the source), two words handed on to a pre-pass and the parameter block, and returns
// MP_SUCCESS, MP_OUTOFMEMORY when a work image cannot be had (the destination untouched) or
// MP_ZEROPOINTER. The caller's source is never changed.

#include "engine/MP_KernelControls.h"

#include <cstdint>
#include <span>

struct MP_Params;

// The controls of Kirlian, Fire and Smoke, offered by no built-in catalogue: each slider
// 0..1 as the driver reads it, the defaults those of the add-on catalogues that offer them.
namespace MP_Controls
{
struct Kirlian
{
    // Gradient smoothing, and the sharpness of the edge-preserving pre-pass.
    static constexpr SKernelControl smoothing = MP_slider("smoothing", 0, "Glättung", 0, 100, 0.2f);
    static constexpr SKernelControl persistence = MP_slider("persistence", 1, "Nachleuchten", 0, 100, 0.3f);
    static constexpr SKernelControl intensity = MP_slider("intensity", 2, "Intensität", 0, 100, 0.25f);
    static constexpr SKernelControl base = MP_slider("base", 3, "Grundhelligkeit", 0, 100, 0.8f);
    // Direction (below the middle outwards) and speed of the streaks.
    static constexpr SKernelControl direction = MP_slider("direction", 4, "Richtung", 0, 100, 0.2f);
    static constexpr SKernelControl bending = MP_slider("bending", 5, "Biegung", 0, 100, 0.7f);
    static constexpr SKernelControl noise = MP_slider("noise", 6, "Rauschen", 0, 100, 0.3f);
    static constexpr SKernelControl target = MP_colour("target", 7, nullptr, 1.0f, 0.55f, 0.1f);
    static constexpr SKernelControl layer = MP_layer(8);
    static constexpr SKernelControl geometry = MP_geometry(9);
    static constexpr SKernelControl all[] = {smoothing, persistence, intensity, base,  direction,
                                             bending,   noise,       target,    layer, geometry};
};
struct Fire
{
    static constexpr SKernelControl smoothing = MP_slider("smoothing", 0, "Glättung", 0, 100, 0.2f);
    static constexpr SKernelControl persistence = MP_slider("persistence", 1, "Nachleuchten", 0, 100, 0.3f);
    static constexpr SKernelControl intensity = MP_slider("intensity", 2, "Intensität", 0, 100, 0.25f);
    // The share of the softened glow against the sharp flames.
    static constexpr SKernelControl glow = MP_slider("glow", 3, "Glühen", 0, 100, 0.3f);
    // Sideways drift, 0.5 none.
    static constexpr SKernelControl drift = MP_slider("drift", 4, "Drift", 0, 100, 0.6f);
    static constexpr SKernelControl bending = MP_slider("bending", 5, "Biegung", 0, 100, 0.4f);
    // Row 6 is not read.
    static constexpr SKernelControl unused6 = MP_hiddenSlider("unused6", 6, "Frei", 0, 100, 0.0f);
    static constexpr SKernelControl flame = MP_colour("flame", 7, nullptr, 1.0f, 0.55f, 0.1f);
    static constexpr SKernelControl layer = MP_layer(8);
    static constexpr SKernelControl geometry = MP_geometry(9);
    static constexpr SKernelControl all[] = {smoothing, persistence, intensity, glow,  drift,
                                             bending,   unused6,     flame,     layer, geometry};
};
struct Smoke
{
    // Gradient smoothing and the softening of the density.
    static constexpr SKernelControl smoothing = MP_slider("smoothing", 0, "Glättung", 0, 100, 0.1f);
    // Row 1 is not read.
    static constexpr SKernelControl unused1 = MP_hiddenSlider("unused1", 1, "Frei", 0, 100, 0.0f);
    static constexpr SKernelControl density = MP_slider("density", 2, "Dichte", 0, 100, 0.5f);
    // Sideways drift, 0.5 none.
    static constexpr SKernelControl drift = MP_slider("drift", 3, "Drift", 0, 100, 0.55f);
    static constexpr SKernelControl gradient = MP_slider("gradient", 4, "Gradient", 0, 100, 0.4f);
    static constexpr SKernelControl turbulence = MP_slider("turbulence", 5, "Turbulenz", 0, 100, 0.6f);
    static constexpr SKernelControl variation = MP_slider("variation", 6, "Variation", 0, 100, 0.3f);
    static constexpr SKernelControl colour = MP_colour("colour", 7, nullptr, 0.85f, 0.85f, 0.9f);
    static constexpr SKernelControl layer = MP_layer(8);
    static constexpr SKernelControl geometry = MP_geometry(9);
    static constexpr SKernelControl all[] = {smoothing,  unused1,   density, drift, gradient,
                                             turbulence, variation, colour,  layer, geometry};
};
} // namespace MP_Controls

// Controls: MP_Controls::Kirlian.
[[nodiscard]] int MP_calcPixelKirlian(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int, int, MP_Params* params);
// p[0] gradient smoothing, p[1] path length, p[2] flow strength (0.5 none); layer row 3,
// geometry row 4.
[[nodiscard]] int MP_calcPixelSoftKirlian(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int, int, MP_Params* params);
[[nodiscard]] int MP_calcPixelFluidKirlian(int width, int height, const std::uint16_t* source,
                                           std::uint16_t* destination, int, int, MP_Params* params);
// Flames rising from the contrasty parts of the picture (MP_Controls::Fire).
[[nodiscard]] int MP_calcPixelFire(int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination, int, int, MP_Params* params);
// Smoke rising the same way, stirred by a turbulence field (MP_Controls::Smoke).
[[nodiscard]] int MP_calcPixelSmoke(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int, int, MP_Params* params);

// The declared defaults of a glow kernel's controls (MP_Controls::Kirlian::all etc.: those of
// its package) into the block's rows: slider positions and colours, the layer at full opacity.
void MP_glowPackageDefaults(std::span<const SKernelControl> controls, MP_Params& params);

// The gradient data of an image (three 16-bit channels per pixel: horizontal gradient,
// relative contrast, vertical gradient, 32767 standing for 0) over the footprint of radius R
// of the block's kernel shape, from the image's float luminance plane.
void MP_glowGradientData(const float* luminance, std::uint16_t* gradient, int width, int height, int R,
                         const MP_Params* params);

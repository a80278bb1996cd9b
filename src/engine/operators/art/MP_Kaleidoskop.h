#pragma once
// The kaleidoscope's settings and one rotation pass, for the driver and its tests.

#include <cstdint>

struct MP_Params;

struct SKaleidoskopSettings
{
    int segments = 3;       // rotation passes, 3..16
    float twist = 0.0f;     // radians per pixel of radius
    float scale = 1.0f;     // shrink of each turned copy
    float spread = 0.01f;   // tone spread of the black and white point
    float cx = 0.0f, cy = 0.0f;
    float startAngle = 0.0f; // -2 pi (1/4 + 1/segments)
};
SKaleidoskopSettings MP_kaleidoskopSettings(int width, int height, const MP_Params* params);

// One rotation pass: every pixel of out is the per-channel maximum of in at that pixel and in
// sampled (wrapping at the borders) at the turned and shrunk position. sine holds
// sin(2 pi i / 65535) for i = 0..65535. Where positions is given (MP_kaleidoskopPositions of the
// same settings), the pass reads each pixel's position from it instead of computing it.
void MP_kaleidoskopRotate(const std::uint16_t* in, std::uint16_t* out, int width, int height,
                          const SKaleidoskopSettings& s, const float* sine, const float* positions = nullptr);
// Every pass samples each pixel at the same turned and shrunk position: (x, y) of pixel i at
// positions[2 i], positions[2 i + 1], as the pass computes them.
void MP_kaleidoskopPositions(int width, int height, const SKaleidoskopSettings& s, const float* sine,
                             float* positions);

#include "engine/MP_PositionPicker.h"

#include <cmath>
#include <numbers>

void MP_UI_ColorWheelPosToRGB(float x, float y, float* r, float* g, float* b)
{
    const float dx = 2.0f * (x - 0.5f);
    const float dy = 2.0f * (y - 0.5f);
    const float d = std::sqrt(dx * dx + dy * dy);
    const float v = 1.0f - d;
    float rgb[3] = {0.0f, 0.0f, 0.0f};
    if (v >= 0.0f && d == 0.0f)
    {
        rgb[0] = rgb[1] = rgb[2] = 1.0f;
    }
    else if (v >= 0.0f)
    {
        float hue = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float> + 90.0f;
        if (hue < 0.0f) hue += 360.0f;
        if (hue >= 360.0f) hue -= 360.0f;
        const float h = hue / 60.0f;
        const float sectorFloor = std::floor(h);
        const float f = h - sectorFloor;
        const float s = d;
        // The four levels of the hexcone and, per sector, which level each channel takes.
        const float level[4] = {v, v * (1.0f - s * (1.0f - f)), v * (1.0f - s), v * (1.0f - s * f)};
        enum
        {
            V,
            T,
            P,
            Q
        };
        static constexpr int kChannels[6][3] = {{V, T, P}, {Q, V, P}, {P, V, T},
                                                {P, Q, V}, {T, P, V}, {V, P, Q}};
        // A hue a hair below 360 can still round to h = 6: that is sector 0 again.
        const int sector = static_cast<int>(sectorFloor) % 6;
        for (int c = 0; c < 3; ++c)
            rgb[c] = level[kChannels[sector][c]];
    }
    *r = rgb[0];
    *g = rgb[1];
    *b = rgb[2];
}

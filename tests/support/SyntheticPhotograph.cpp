#include "SyntheticPhotograph.h"

namespace test_support
{
std::vector<std::uint16_t> SyntheticPhotograph(int width, int height)
{
    std::vector<std::uint16_t> rgb(size_t(width) * height * 3);
    std::uint32_t seed = 12345;
    auto noise = [&seed]
    {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24) - 0.5f;
    };
    const float sunX = 0.72f * width, sunY = 0.22f * height, sunR = 0.06f * height;
    for (int y = 0; y < height; ++y)
    {
        const float fy = float(y) / height;
        for (int x = 0; x < width; ++x)
        {
            const float fx = float(x) / width;
            float r, g, b;
            const float hill1 = 0.55f + 0.08f * std::sin(fx * 5.0f) + 0.04f * std::sin(fx * 17.0f);
            const float hill2 = 0.66f + 0.05f * std::sin(fx * 3.0f + 1.0f);
            const float lake = 0.82f + 0.02f * std::sin(fx * 9.0f);
            if (fy < hill1)
            {
                // Sky: deep blue at the top to a warm haze at the horizon, with the sun.
                r = 0.25f + 0.65f * fy;
                g = 0.45f + 0.4f * fy;
                b = 0.95f - 0.2f * fy;
                const float d = std::hypot(x - sunX, y - sunY);
                const float glow = std::exp(-d / (3.0f * sunR));
                r += 0.6f * glow;
                g += 0.5f * glow;
                b += 0.2f * glow;
                if (d < sunR) r = g = b = 1.0f;
            }
            else if (fy < hill2)
            {
                const float shade = 0.6f + 0.4f * std::sin(fx * 40.0f + fy * 30.0f) * 0.5f;
                r = 0.18f * shade;
                g = 0.32f * shade;
                b = 0.22f * shade;
            }
            else if (fy < lake)
            {
                const float t = 0.8f + 0.4f * noise();
                r = 0.35f * t;
                g = 0.55f * t;
                b = 0.15f * t;
            }
            else
            {
                const float ripple = 0.1f * std::sin(fy * 400.0f + fx * 20.0f);
                r = 0.15f + ripple;
                g = 0.3f + ripple;
                b = 0.5f + ripple;
            }
            std::uint16_t* p = rgb.data() + (size_t(y) * width + x) * 3;
            const float n = 0.02f * noise();
            p[0] = std::uint16_t(std::clamp(r + n, 0.0f, 1.0f) * 65535.0f);
            p[1] = std::uint16_t(std::clamp(g + n, 0.0f, 1.0f) * 65535.0f);
            p[2] = std::uint16_t(std::clamp(b + n, 0.0f, 1.0f) * 65535.0f);
        }
    }
    return rgb;
}
} // namespace test_support

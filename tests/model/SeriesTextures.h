#pragma once
// Procedural test scenes for the series' engine routines: a smooth multi-scale texture
// that can be sampled at any position, so shifted, turned, zoomed or warped copies of it
// are exact.

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

class CSeriesTexture
{
public:
    explicit CSeriesTexture(unsigned seed = 7)
    {
        std::uint32_t s = seed * 2654435761u + 1u;
        for (float& v : m_lattice)
        {
            s = s * 1664525u + 1013904223u;
            v = float(s >> 8) / float(1u << 24);
        }
    }
    // 0..1 at (x, y), continuous.
    float At(float x, float y) const
    {
        return 0.55f * Octave(x / 23.0f, y / 23.0f) + 0.3f * Octave(x / 9.0f + 17.0f, y / 9.0f + 5.0f) +
               0.15f * Octave(x / 4.0f + 3.0f, y / 4.0f + 11.0f);
    }

private:
    float Lattice(int i, int j) const { return m_lattice[std::size_t(((i & 63) * 64 + (j & 63)) & 4095)]; }
    float Octave(float x, float y) const
    {
        const float fx = std::floor(x), fy = std::floor(y);
        const int i = int(fx), j = int(fy);
        float tx = x - fx, ty = y - fy;
        tx = tx * tx * (3.0f - 2.0f * tx);
        ty = ty * ty * (3.0f - 2.0f * ty);
        const float a = Lattice(i, j), b = Lattice(i + 1, j), c = Lattice(i, j + 1),
                    d = Lattice(i + 1, j + 1);
        return (a + (b - a) * tx) * (1.0f - ty) + (c + (d - c) * tx) * ty;
    }
    float m_lattice[4096];
};

// An engine image buffer whose pixel (x, y) shows the texture at where(x, y), scaled by
// gain and held in 0..65535.
inline std::vector<std::uint16_t> RenderTexture(const CSeriesTexture& texture, int width, int height,
                                                const std::function<void(float& x, float& y)>& where = {},
                                                float gain = 1.0f)
{
    std::vector<std::uint16_t> image(std::size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            float sx = float(x), sy = float(y);
            if (where) where(sx, sy);
            const float v = std::fmin(1.0f, texture.At(sx, sy) * gain);
            std::uint16_t* p = &image[(std::size_t(y) * width + x) * 3];
            p[0] = std::uint16_t(v * 60000.0f);
            p[1] = std::uint16_t(v * 62000.0f);
            p[2] = std::uint16_t(v * 58000.0f);
        }
    return image;
}

#pragma once
// What the drawing code of the program's own textures shares: the description of a family of
// textures (files of one name pattern in consecutive engine slots, drawn by one function), the
// lists of families each drawing file provides, and small deterministic drawing helpers. The
// drawing files depend on nothing but the standard library, so the texture build tool compiles
// them alone.
//
// A new family: a drawing file in this folder with a function returning its families, declared
// below and named in the list in MP_GeneratedTextures.cpp. Families are appended, so the
// indices of the textures before them never change.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct SGeneratedTextureFamily
{
    const char* pattern; // file name; "%02d" in it becomes the member's number from 1
    int count;           // members, in consecutive slots
    int firstSlot;
    int width; // of the file
    int height;
    bool halved;   // the slot holds it at half the size
    bool eightBit; // the slot holds 8-bit texels (the high bytes)
    void (*draw)(int member, std::uint16_t* rgb); // width x height pixels of three 16-bit samples
};

// Grain stamps, aperture shapes, glass relief, chalk papers, brush stamps, watercolour blots and
// colour moods.
std::span<const SGeneratedTextureFamily> MP_baseTextureFamilies();
std::span<const SGeneratedTextureFamily> MP_natureTextureFamilies(); // moon, snow flakes, fog
// Glowing shapes, light borders, light leaks, light spots, colour tones and dust sheets.
std::span<const SGeneratedTextureFamily> MP_structureTextureFamilies();
std::span<const SGeneratedTextureFamily> MP_artTextureFamilies(); // cubes, theme sheets, bubbles, motifs

constexpr double kTexturePi = 3.14159265358979323846;

// Small deterministic generator (xorshift32): the same numbers on every platform.
struct SRandom
{
    std::uint32_t state;
    std::uint32_t next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    double unit() { return (next() >> 8) * (1.0 / 16777216.0); } // 0 <= value < 1
};

inline double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

inline std::uint16_t sample(double value)
{
    return static_cast<std::uint16_t>(std::clamp(value, 0.0, 1.0) * 65535.0 + 0.5);
}

// Hash of two numbers to 0 <= value < 1.
inline double hash01(std::uint32_t a, std::uint32_t b)
{
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (h >> 8) * (1.0 / 16777216.0);
}

// Smooth 1-D value noise with `cells` lattice cells over 0..1, repeating with period 1 (so it
// closes around a circle).
inline double noise1(std::uint32_t seed, int cells, double t)
{
    const double f = t * cells;
    const int i = int(std::floor(f));
    auto at = [&](int k) { return hash01(seed, std::uint32_t((k % cells + cells) % cells)); };
    const double a = at(i), b = at(i + 1);
    return a + (b - a) * smoothstep(0.0, 1.0, f - i);
}

// Periodic value noise: a lattice of `cells` x `cells` random values that wraps around,
// interpolated smoothly, so the paper tiles without seams.
struct SPeriodicNoise
{
    int cells;
    std::vector<double> values;
    SPeriodicNoise(int n, std::uint32_t seed) : cells(n), values(std::size_t(n) * n)
    {
        SRandom random{seed};
        for (double& v : values)
            v = random.unit();
    }
    double at(double x, double y) const // x, y in 0..1
    {
        const double fx = x * cells, fy = y * cells;
        const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
        const double tx = smoothstep(0.0, 1.0, fx - x0), ty = smoothstep(0.0, 1.0, fy - y0);
        auto v = [&](int i, int j) { return values[std::size_t((j % cells + cells) % cells) * cells + (i % cells + cells) % cells]; };
        const double top = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * tx;
        const double bottom = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * tx;
        return top + (bottom - top) * ty;
    }
};

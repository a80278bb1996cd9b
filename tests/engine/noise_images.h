#pragma once
// Synthetic 16-bit RGB test images for the noise analysis and image statistics tests.

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace noise_images
{

using Image = std::vector<std::uint16_t>;

inline Image flat(int w, int h, std::uint16_t r, std::uint16_t g, std::uint16_t b)
{
    Image image(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < image.size(); i += 3)
    {
        image[i] = r;
        image[i + 1] = g;
        image[i + 2] = b;
    }
    return image;
}

inline Image flat(int w, int h, std::uint16_t v)
{
    return flat(w, h, v, v, v);
}

inline std::uint16_t clamp16(double v)
{
    return static_cast<std::uint16_t>(std::clamp(v, 0.0, 65535.0));
}

// Mid-grey with independent Gaussian noise of the given sigma in every sample.
inline Image gaussian(int w, int h, double sigma, unsigned seed = 1, double mean = 30000.0)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, sigma);
    Image image(std::size_t(w) * h * 3);
    for (auto& v : image)
        v = clamp16(mean + noise(random));
    return image;
}

// Noise that is constant over blocks of block x block pixels: nearly invisible to
// the 3x3 measure at full size, plain noise on a copy reduced by the block size.
inline Image blocky(int w, int h, int block, double sigma, unsigned seed = 2)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, sigma);
    const int bw = (w + block - 1) / block;
    const int bh = (h + block - 1) / block;
    std::vector<std::uint16_t> blocks(std::size_t(bw) * bh);
    for (auto& v : blocks)
        v = clamp16(30000.0 + noise(random));
    Image image(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const std::uint16_t v = blocks[std::size_t(y / block) * bw + x / block];
            std::uint16_t* p = &image[(std::size_t(y) * w + x) * 3];
            p[0] = p[1] = p[2] = v;
        }
    return image;
}

// Keeps the engine globals these tests change and gives them back afterwards.
class SavedEngineState
{
public:
    SavedEngineState() : m_threads(MP_thread_count), m_timing(MP_timing_output)
    {
        std::copy_n(MP_luminance_weights, 3, m_weights);
    }
    ~SavedEngineState()
    {
        MP_thread_count = m_threads;
        MP_timing_output = m_timing;
        std::copy_n(m_weights, 3, MP_luminance_weights);
        MP_SetAllocHook(nullptr);
    }
    SavedEngineState(const SavedEngineState&) = delete;
    SavedEngineState& operator=(const SavedEngineState&) = delete;

private:
    int m_threads;
    int m_timing;
    float m_weights[3];
};

inline std::uint16_t* pixel(Image& image, int w, int x, int y)
{
    return &image[(std::size_t(y) * w + x) * 3];
}

} // namespace noise_images

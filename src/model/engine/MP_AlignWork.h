#pragma once
// What every alignment search shares: its work planes (from the caller's work area or
// its own), the thresholding of the image with the usability test, the congruence of a
// moved image and the acceptance rule.

#include "model/engine/MP_Align.h"

#include "engine/MP_Samplers.h"

#include <cstdint>

class CAlignWork
{
public:
    // Takes the three planes from the area, or allocates what the area does not give.
    CAlignWork(void* workArea, int width, int height);
    ~CAlignWork();
    CAlignWork(const CAlignWork&) = delete;
    CAlignWork& operator=(const CAlignWork&) = delete;

    bool ok() const { return plane != nullptr && scratch != nullptr && moved != nullptr; }

    // Thresholds the image into plane and blurs it. False when the image is unusable:
    // the high cut below 0.001 or the low cut above 0.999, and with flatTest also when
    // the three cuts lie within 0.0001 of the middle one.
    bool Threshold(int group, const std::uint16_t* image, bool flatTest);
    // Sparse congruence of the blurred plane with the reference plane.
    float Congruence(const std::uint8_t* referencePlane) const;
    // Thresholds the moved image and measures its congruence.
    float MovedCongruence(int group, const std::uint8_t* referencePlane);
    // after > before + minimum improvement and after >= minimum equality.
    static bool Accepts(float before, float after);
    // Copies the moved image over the image.
    void Apply(int group, std::uint16_t* image) const;

    std::uint8_t* plane = nullptr;
    std::uint8_t* scratch = nullptr;
    std::uint16_t* moved = nullptr;

private:
    int m_width, m_height;
    bool m_ownPlanes = false;
    bool m_ownMoved = false;
};

// Offsets in the order 0, -1, +1, -2, +2, ... for k = 0 .. 2 range.
inline int MP_AlignOffset(int k)
{
    const int o = (k + 1) / 2;
    return (k & 1) != 0 ? -o : o;
}

// Writes the source pixel at (u, v), which lies inside the image: the pixel at the
// truncated position for interpolation <= 0, else bilinear with the zoom weight table.
inline void MP_AlignSamplePixel(std::uint16_t* out, const std::uint16_t* source, int width, int height,
                                int interpolation, float u, float v)
{
    if (interpolation <= 0)
    {
        const std::uint16_t* p =
            source + (std::size_t(int(v)) * std::size_t(width) + std::size_t(int(u))) * 3;
        out[0] = p[0];
        out[1] = p[1];
        out[2] = p[2];
    }
    else
        MP_sampleRGB16BilinearZoom(u, v, width, height, source, &out[0], &out[1], &out[2]);
}

#pragma once
// Noise analysis of 16-bit RGB images: the fast Laplacian-difference noise
// measure over the whole image or inside homogeneous rectangles, the proposed
// denoise strength, the rectangle display, mean brightness, fine contrast and
// luminance weights derived from the colour balance.
//
// The rectangles a measurement picks and the noise measured in them are its result,
// handed from the function that makes them to those that read them: two measurements
// on two threads (each holding its own band-task group) never share them.

#include <cstdint>
#include <vector>

// One homogeneous rectangle picked by NoiseGridkspread. Edges are fractions of
// the image size, so the same rectangles apply to copies of another size.
struct MP_NoiseRect
{
    int category; // flatness class 1 (flattest) .. 7
    float x0, x1; // left and right edge / width
    float y0, y1; // top and bottom edge / height
    float noise;  // level last measured here by MP_EstimateDeNoiseAll

    bool operator==(const MP_NoiseRect&) const = default;
};

constexpr int MP_NOISE_RECT_MAX = 3000;

// The rectangles one NoiseGridkspread picked on a picture, at most MP_NOISE_RECT_MAX,
// with the categories the display shows. Empty until rectangles are picked: a
// measurement then reads the whole image.
struct MP_NoiseRects
{
    std::vector<MP_NoiseRect> entries;
    int minCategory = 0;    // smallest category among the entries
    int categorySpread = 0; // 0..8 categories above the minimum shown by the display

    int count() const { return static_cast<int>(entries.size()); }
    bool empty() const { return entries.empty(); }
    bool operator==(const MP_NoiseRects&) const = default;
};

// Noise level (10 x sigma) of the whole image on a grid of every step-th row and column.
float MP_EstimateDeNoise(int w, int h, const uint16_t* image, int step);

// Noise level of the whole image with a 3x3, 5x5 or 7x7 mask (other sizes mean 3).
float MP_EstimateDeNoiseKernelSize(int w, int h, const uint16_t* image, int step, int size);

// The rectangles of a grid of cells classified by brightness and flatness (none for a
// null or empty image).
MP_NoiseRects NoiseGridkspread(int w, int h, const uint16_t* image);

// Proposed denoise strength 0..1.999 from the rectangles (or the whole image while
// they are empty); writes every entry's noise.
float MP_EstimateDeNoiseAll(int w, int h, const uint16_t* image, int step, MP_NoiseRects& rects);

// A box of pixels [x0, x1) x [y0, y1).
struct MP_PixelBox
{
    int x0, y0, x1, y1;
};

// The pixels of a w x h image that MP_EstimateDeNoiseAll(w, h, image, 1, rects) reads
// (inside the rectangles, at full size and through the copy at a third of the size);
// the whole image while rects is empty. Every other pixel may hold anything: the
// measure comes out the same.
std::vector<MP_PixelBox> MP_NoiseMeasurementBoxes(int w, int h, const MP_NoiseRects& rects);

// Draws the rectangles of the shown categories into the image: outside them
// desaturated and flattened, their outline in light grey.
void MP_UI_ShowDeNoiseRectangles(int w, int h, uint16_t* image, const MP_NoiseRects& rects);

// Mean brightness 0..1 on a grid of every second row and column.
float MP_EstimateGamma(int w, int h, const uint16_t* image);

// Noise measure (sigma, not x10) of a copy scaled down to the given megapixels:
// the image's fine contrast. 0.01 when the scratch buffer is not available.
float MP_EstimateContrast(int w, int h, const uint16_t* image, float megapixels);

// Sets the engine's luminance weights from the image's colour balance
// (1/3 each for a null image).
void MP_EstimateLuminanceWeights(const uint16_t* image, int w, int h, int multithreaded);

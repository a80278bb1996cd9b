#pragma once
// Selective painter, engine side: the whole-area mask tools. Flood fill at a click, and
// masks from the colour or brightness similarity to a clicked spot, which read a
// prepared copy of the image (the create-mask buffer) their caller's cache keeps between
// clicks.
//
// Masks are grey16 (65535 fully selected), images RGB16. GUI thread only; each function
// runs its rows as band tasks and waits for them.

#include <cstdint>

// One mask tool caller's prepared image (width x height, 16-bit RGB, from MP_Alloc) and
// what it was prepared for: size, mode, image address and the image generation it was
// made from. Released: null, width 0, height -1. Kept between clicks until released or
// destroyed; one call at a time uses a cache, and two caches never share their image.
class MP_MaskToolCache
{
public:
    MP_MaskToolCache() = default;
    ~MP_MaskToolCache();
    MP_MaskToolCache(const MP_MaskToolCache&) = delete;
    MP_MaskToolCache& operator=(const MP_MaskToolCache&) = delete;

    const std::uint16_t* prepared() const { return m_prepared; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int mode() const { return m_mode; }

private:
    friend void MP_UI_ReleaseCreateMaskBuffer(MP_MaskToolCache& cache);
    friend void MP_UI_SetCreateMaskImageGeneration(MP_MaskToolCache& cache, std::uint64_t generation);
    friend std::uint64_t MP_UI_GetCreateMaskImageGeneration(const MP_MaskToolCache& cache);
    friend std::uint16_t* MP_UI_AllocCreateMaskBuffer(MP_MaskToolCache& cache, int width, int height,
                                                      const std::uint16_t* image, int mode);
    void free();

    std::uint16_t* m_prepared = nullptr;
    int m_width = 0;
    int m_height = -1;
    int m_mode = 0;
    const std::uint16_t* m_image = nullptr; // the image the prepared image was made from
    std::uint64_t m_preparedGeneration = 0; // the generation it was made from
    std::uint64_t m_imageGeneration = 0;    // the image's generation as its owner announced it
};

// Frees the cache's prepared image (if any) and forgets its size, so that the next
// similarity mask prepares its image again. Prints a line while timing output is 1.
void MP_UI_ReleaseCreateMaskBuffer(MP_MaskToolCache& cache);

// The generation of the image the cache's owner works on. Whoever changes that image's
// pixels without changing its address or size raises it, so that an image prepared from
// the old pixels is not reused.
void MP_UI_SetCreateMaskImageGeneration(MP_MaskToolCache& cache, std::uint64_t generation);
std::uint64_t MP_UI_GetCreateMaskImageGeneration(const MP_MaskToolCache& cache);

// The image prepared for the similarity masks: mode 0 a copy, mode 1 the colour
// direction of each pixel (squared channels scaled to unit length); then a box blur
// (kernel 2 below 3 megapixels, 4 below 18, else 6; 2 passes). Reused unchanged while
// the key matches; null (record cleared) when the image is null, a size is below 1 or
// the allocation fails.
std::uint16_t* MP_UI_AllocCreateMaskBuffer(MP_MaskToolCache& cache, int width, int height,
                                           const std::uint16_t* image, int mode);

// Similarity masks around (x, y), with the cache's prepared image (made or reused as by
// MP_UI_AllocCreateMaskBuffer): reference = mean of the prepared image over the 7 x 7
// pixels around it; a pixel at distance d below h = max(1, trunc(tolerance^2 x 16383))
// gets 65535 x (h - d) / h. Replace mode (combine not 1) writes 0 elsewhere; add mode
// (combine 1) only raises. Results: 0; MP_ZEROPOINTER for a null mask or image;
// MP_NORESOLUTION for a size below 1; MP_OUTOFMEMORY when the engine scratch cannot hold
// width x height x 6 bytes or the prepared image cannot be made.
int MP_UI_CreateMaskAtPosFromColor(MP_MaskToolCache& cache, int combine, int x, int y, int width, int height,
                                   std::uint16_t* mask, const std::uint16_t* image, float tolerance);
int MP_UI_CreateMaskAtPosFromLuminance(MP_MaskToolCache& cache, int combine, int x, int y, int width,
                                       int height, std::uint16_t* mask, const std::uint16_t* image,
                                       float tolerance);
// kind 0 luminance, 1 colour; -99 for another kind.
int MP_UI_CreateMaskAtPos(MP_MaskToolCache& cache, int kind, int combine, int x, int y, int width, int height,
                          std::uint16_t* mask, const std::uint16_t* image, float tolerance);

// Flood fill: f = (opacity & 65535) - 192 (0 when not positive). Pixels with a mask value
// of at least f are barriers; the seed gets f whatever its value, and every free pixel
// 4-connected to it through free pixels gets f. Results: 0; MP_ZEROPOINTER for a null
// mask; MP_NORESOLUTION for a size below 1 or a seed outside the mask (nothing written);
// MP_OUTOFMEMORY when the engine scratch cannot hold the cell map (nothing written).
int MP_UI_FillMaskAtPos(int ipx, int ipy, int isizex, int isizey, std::uint16_t* mask, int opacity);

#pragma once
// How users outside the painter apply its masks: they copy the painter's parameter block
// and complete the copy for their own image.

#include <cstdint>

struct SSePa_PaintData;

// The pipeline's step: a copy of the painter's block with the series image as the
// unprocessed image, the pipeline's image as input and output (computed in place), the
// image's size and the whole image (position -1, -1), run through MP_UI_CalcSPEffects with
// all types. A series image of another size than the image is first resampled to the
// image's size in a buffer of its own, so that no effect reads past its end.
// Results: those of the compositor; MP_ZEROPOINTER also without a series image;
// MP_OUTOFMEMORY when the resampled series image cannot be held (image unchanged).
[[nodiscard]] int MP_SPApplyToImage(const SSePa_PaintData& painterBlock, const std::uint16_t* seriesImage,
                                    int seriesWidth, int seriesHeight, std::uint16_t* image, int width,
                                    int height);

#pragma once
// The crop, caption and scale stage in front of the image writer: cuts out the crop
// rectangle, burns the caption in with a soft shadow and an optional darkened box, and
// resamples to the target size. It never changes the caller's picture.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QPainter;

// What the stage reads of the crop dialog's settings.
struct SCropStageData
{
    // Pixel bounds of the crop for a picture of width x height (x0 < x1 <= width,
    // y0 < y1 <= height); null means the whole picture.
    std::function<void(int width, int height, int& x0, int& x1, int& y0, int& y1)> mapCropRect;
    QString strText;              // caption; empty: none
    bool bTextBackground = false; // darkened box behind the caption
    int iScaleWidth = -1;         // target size; -1 or 0: no scaling
    int iScaleHeight = -1;
    // Paints the caption over the painter's whole device (light on black).
    std::function<void(QPainter& painter)> paintSubtitle;
};

struct SCropStageResult
{
    const std::uint16_t* image = nullptr; // the picture to write: the input or `owned`
    int width = 0;
    int height = 0;
    std::unique_ptr<std::uint16_t[]> owned;
};

SCropStageResult RunCropStage(const std::uint16_t* image, int width, int height, const SCropStageData& data);

// Darkens the picture copy around the caption: over the caption's bounding box grown by
// 5 pixels and clipped to [x0, x1) x [y0, y1), every pixel whose mask pixel (at x - x0,
// y - y0) has a zero red sample is scaled by trunc(256 (N - k) / N) / 256, k being the
// caption pixels in the (clipped) window of radius 5 around it and N that window's size.
void MP_UI_PaintCaptionShadow(std::uint16_t* copy, const std::uint16_t* mask, int width, int maskWidth,
                              int maskHeight, int minX, int maxX, int minY, int maxY, int x0, int x1, int y0,
                              int y1);

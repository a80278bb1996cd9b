#pragma once
// The record with which the compare window is opened. The caller fills the texts, the two
// images and the initial centre; the window's view fills the render fields of `render`
// before every call of MP_UI_CalcCompareWindowView, which takes `render` itself as its
// request, so the images are described once. The texts are UTF-16 and zero-terminated
// (null: the window's default); texts and images stay valid until Show returns. The
// record holds pointers and is copied field by field (plain assignment), never as bytes.

#include "engine/operators/display/MP_CompareViews.h"

struct SCompareWindowData
{
    const char16_t* title = nullptr;            // null: "Compare view"
    const char16_t* originalCaption = nullptr;  // null: the translated default
    const char16_t* processedCaption = nullptr; // null: the translated default
    // Input: first = the original image, second = the processed image (interleaved 16-bit
    // RGB, rows back to back). Render: output, its size, the divider column, the relative
    // area, the display mode (0..3) and the sampling (1 bilinear, 0 nearest).
    MP_CompareWindowRequest render;
    float initialCentreX = 0.5f; // relative position of the processed image to centre on
    float initialCentreY = 0.5f;
};

#pragma once
// The crop settings of the result: the rectangle relative to the image and the aspect
// ratio that binds it. The crop window keeps one and hands copies to its callers; the
// image commands turn it into pixels of the current images.

#include "gui/GUI_Clamped.h"

struct SCropData
{
    SCropData() { rectCrop.SetCoords(0.0f, 0.0f, 1.0f, 1.0f); }

    // The rectangle is in use (the user's frame differs from the whole image).
    bool bCrop = false;
    // Left and right as fractions of the image width, top and bottom of its height.
    CClampedRectF rectCrop;
    // Width : height the rectangle keeps; 0 or less is free.
    float fAspect = -1.0f;
};

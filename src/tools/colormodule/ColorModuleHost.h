#pragma once
// What the colour module's views and control sections ask of their window: the data set's
// images and its calculation, the layer list's state (open layer, picking layers, layer
// records) and the overlay colours and real-time switch of the display controls. The
// colour-adjustment window implements it; tests install their own, so the views work
// without a window.

#include "model/HelperBuffers.h"
#include "tools/colormodule/ColorModuleData.h"

#include <QColor>

namespace ColorModule
{

class IModuleHost
{
public:
    virtual ~IModuleHost() = default;

    // The data set's result image (the post-processing image with the layers applied), its
    // mask-base image and the application's post-processing image; invalid views when absent.
    virtual Helper::SImageView GetResultImage() = 0;
    virtual Helper::SImageView GetMaskBaseImage() = 0;
    virtual Helper::SImageView GetPostProcessingImage() = 0;
    // Prepares the data set's calculation record from the first iLayerCount layers (negative:
    // all) for the result (bMask false) or the mask base (bMask true) and calculates it unless
    // that image is current. False when the calculation failed.
    virtual bool CalcModuleImage(int iLayerCount, bool bMask) = 0;

    // The layer list: the first open layer, the first layer picking its source or its
    // destination colour (each -1 for none) and a copy of a layer's record (a freshly reset
    // record for an index that is not valid).
    virtual int GetOpenLayer() const = 0;
    virtual int GetSrcPickingLayer() const = 0;
    virtual int GetDstPickingLayer() const = 0;
    virtual SLayerData GetLayerRecord(int iIdx) const = 0;

    // The display controls: the modified-mask and pickable-mask overlay colours and whether
    // dragging a wheel recalculates the image at once.
    virtual QColor GetMMColor() const = 0;
    virtual QColor GetPMColor() const = 0;
    virtual bool IsRealtimeUpdate() const = 0;

    // True while some layer picks its source or its destination colour.
    bool IsPicking() const { return GetSrcPickingLayer() >= 0 || GetDstPickingLayer() >= 0; }
};

} // namespace ColorModule

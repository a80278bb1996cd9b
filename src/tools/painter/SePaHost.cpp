/*
 * Default host routines for pictures, each passing its arguments unchanged to the program's own
 * routine and returning that routine's result code.
 */
#include "tools/painter/SePaHost.h"

#include "postprocessing/textures/SystemTextures.h"
#include "project/PlaneExport.h"

int ISePa_PainterHost::loadImageIntoMask(const QString& path, int width, int height, std::uint16_t* mask)
{
    return ::loadImageIntoMask(path, width, height, mask);
}

int ISePa_PainterHost::saveMaskImage(const std::uint16_t* mask, int width, int height)
{
    return PlaneExport::saveMaskImage(mask, width, height);
}

int ISePa_PainterHost::loadImageIntoImage(const QString& path, int width, int height, std::uint16_t* rgb,
                                          int* imageWidth, int* imageHeight, bool showProgress)
{
    // Composite images are loaded by the texture loader, which also reports the picture's own
    // size.
    return ::loadImageIntoTexture(path, width, height, rgb, imageWidth, imageHeight, showProgress);
}

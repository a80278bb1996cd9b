/*
 * Converts a 16-bit-per-channel RGB picture into an ARGB32 QImage with the display's conversion
 * routine, for comparison with shown pixels.
 */
#include "DisplayTestSupport.h"

#include "engine/operators/display/MP_DisplayConvert.h"

#include <algorithm>
#include <cmath>

namespace display_test
{

QImage DisplayImage(const std::vector<uint16_t>& rgb, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    MP_MT_ConvertRGB48ToARGB32(width, height, rgb.data(), reinterpret_cast<uint32_t*>(image.bits()));
    return image;
}

} // namespace display_test

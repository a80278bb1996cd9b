/*
 * Copies the source image into an image-sized scratch buffer from the engine, returning null when
 * no buffer is available.
 */
#include "engine/operators/nature/MP_NatureFrame.h"

#include "engine/MP_State.h"

#include <cstring>

std::uint16_t* MP_natureCopyOfSource(const std::uint16_t* source, int width, int height)
{
    auto* copy = static_cast<std::uint16_t*>(MP_GetBuffer(MP_artImageBytes(width, height)));
    if (copy != nullptr) std::memcpy(copy, source, MP_artImageBytes(width, height));
    return copy;
}

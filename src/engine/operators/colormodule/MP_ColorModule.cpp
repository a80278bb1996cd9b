#include "engine/operators/colormodule/MP_ColorModule.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"

std::uint16_t g_ausCMHSVTable[MP_CM_GRID_ENTRIES * 3];

int MP_CM_InitHSVTable()
{
    std::uint16_t* entry = g_ausCMHSVTable;
    for (int r = 0; r < MP_CM_GRID; ++r)
        for (int g = 0; g < MP_CM_GRID; ++g)
            for (int b = 0; b < MP_CM_GRID; ++b, entry += 3)
            {
                float h = 0.0f, s = 0.0f, v = 0.0f;
                MP_RGBtoHSV(static_cast<float>(r) / 127.0f, static_cast<float>(g) / 127.0f,
                            static_cast<float>(b) / 127.0f, &h, &s, &v);
                entry[0] = static_cast<std::uint16_t>(h * 65535.0f);
                entry[1] = static_cast<std::uint16_t>(s * 65535.0f);
                entry[2] = static_cast<std::uint16_t>(v * 65535.0f);
            }
    return MP_SUCCESS;
}

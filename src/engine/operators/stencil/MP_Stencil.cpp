#include "engine/operators/stencil/MP_Stencil.h"

#include <cmath>

int g_iStencilCircleCount = 5;
float g_fStencilMatchParams[3] = {0.75f, 1.0f, 0.25f};

std::int32_t g_iStencilColorDirection[MP_STENCIL_DIRECTION_STEPS * MP_STENCIL_DIRECTION_STEPS *
                                      MP_STENCIL_DIRECTION_STEPS];

void MP_InitStencilColorDirectionTable()
{
    constexpr int n = MP_STENCIL_DIRECTION_STEPS;
    std::int32_t* entry = g_iStencilColorDirection;
    for (int r = 0; r < n; ++r)
        for (int g = 0; g < n; ++g)
            for (int b = 0; b < n; ++b)
            {
                const float fr = static_cast<float>(r) / 32.0f;
                const float fg = static_cast<float>(g) / 32.0f;
                const float fb = static_cast<float>(b) / 32.0f;
                const float length = std::sqrt(fr * fr + fg * fg + fb * fb);
                // The small offset keeps black at 0 instead of dividing by zero.
                const float scale = 1.0f / (length + 0.001f);
                const auto component = [scale](float c)
                { return static_cast<std::int32_t>(255.0f * scale * c); };
                *entry++ = (component(fr) << 16) | (component(fg) << 8) | component(fb);
            }
}

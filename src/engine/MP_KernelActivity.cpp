#include "engine/MP_KernelActivity.h"

#include "engine/MP_Params.h"

#include <cmath>

namespace
{
constexpr float kEps = 0.001f;

float slider(const MP_Params& params, int row)
{
    return params.p[row][0];
}
bool low(const MP_Params& params, int row)
{
    return slider(params, row) <= kEps;
}
bool near(float value, float target)
{
    return std::fabs(value - target) <= kEps;
}
// Sliders first..last all about one half.
bool halves(const MP_Params& params, int first, int last)
{
    for (int row = first; row <= last; ++row)
    {
        const float v = slider(params, row);
        if (!(v >= 0.499f && v <= 0.501f)) return false;
    }
    return true;
}
} // namespace

bool MP_neutralP0P2(const MP_Params& b)
{
    return low(b, 0) && low(b, 2);
}

bool MP_neutralP0P3(const MP_Params& b)
{
    return low(b, 0) && low(b, 3);
}

bool MP_neutralP0P1(const MP_Params& b)
{
    return low(b, 0) && low(b, 1);
}

bool MP_neutralP1P2(const MP_Params& b)
{
    return low(b, 1) && low(b, 2);
}

bool MP_neutralP1P3(const MP_Params& b)
{
    return low(b, 1) && low(b, 3);
}

bool MP_neutralP1P4(const MP_Params& b)
{
    return low(b, 1) && low(b, 4);
}

bool MP_neutralLightShadow(const MP_Params& b)
{
    return slider(b, 0) >= 0.999f && low(b, 1) && halves(b, 2, 3) && low(b, 4);
}

bool MP_neutralManualBwPoint(const MP_Params& b)
{
    return low(b, 0) && slider(b, 1) >= 0.999f && low(b, 2);
}

bool MP_neutralColorBalance(const MP_Params& b)
{
    return halves(b, 0, 2) && low(b, 3);
}

bool MP_neutralColorMix(const MP_Params& b)
{
    return slider(b, 0) <= 0.0f && low(b, 2);
}

bool MP_neutralPalette(const MP_Params& b)
{
    return halves(b, 0, 7) && low(b, 8);
}

bool MP_neutralHueSatLum(const MP_Params& b)
{
    return halves(b, 0, 2) && low(b, 4);
}

bool MP_neutralHueShift(const MP_Params& b)
{
    return halves(b, 0, 5) && low(b, 6);
}

bool MP_neutralColorLightShadow(const MP_Params& b)
{
    return halves(b, 0, 1) && low(b, 2);
}

bool MP_neutralWhitebalance(const MP_Params& b)
{
    const float* row = b.p[0];
    return near(row[2], row[3]) && near(row[2], row[4]) && near(row[3], row[4]) && low(b, 1);
}

bool MP_neutralRadialBlur(const MP_Params& b)
{
    return low(b, 0) && halves(b, 1, 1) && low(b, 2);
}

bool MP_neutralColorTemperature(const MP_Params& b)
{
    return near(slider(b, 0), 0.35385185f) && low(b, 2);
}

bool MP_neutralGradation(const MP_Params& b)
{
    for (int i = 0; i < 6; ++i)
        if (!near(b.p[0][2 * i], b.p[0][2 * i + 1])) return false;
    return low(b, 1);
}

bool MP_neutralBWcorrection(const MP_Params& b)
{
    for (int row = 0; row < 8; ++row)
        if (!(slider(b, row) >= 0.4999f && slider(b, row) <= 0.5001f)) return false;
    return low(b, 8);
}

bool MP_neutralSoftContrast(const MP_Params& b)
{
    return near(slider(b, 1), 0.5f) && low(b, 3);
}

bool MP_neutralSoftRGBContrast(const MP_Params& b)
{
    return near(slider(b, 1), 0.0f) && low(b, 3);
}

bool MP_neutralLocalContrast(const MP_Params& b)
{
    return near(slider(b, 1), 0.25f) && low(b, 3);
}

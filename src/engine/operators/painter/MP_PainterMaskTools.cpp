#include "engine/operators/painter/MP_PainterMaskTools.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <cstdio>

std::uint16_t* g_pCreateMaskBuffer = nullptr;
int g_iCreateMaskBufferWidth = 0;
int g_iCreateMaskBufferHeight = -1;
int g_iCreateMaskBufferMode = 0;

void MP_UI_ReleaseCreateMaskBuffer()
{
    if (MP_timing_output == 1) std::printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \n");
    MP_Free(g_pCreateMaskBuffer);
    g_pCreateMaskBuffer = nullptr;
    g_iCreateMaskBufferWidth = 0;
    g_iCreateMaskBufferHeight = -1;
}

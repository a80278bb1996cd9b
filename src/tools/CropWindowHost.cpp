/*
 * Keeps the installed host; without one, calls go to a neutral instance with the default
 * behaviour.
 */
#include "tools/CropWindowHost.h"

namespace
{
ICropWindowHost g_neutralHost;
ICropWindowHost* g_pHost = &g_neutralHost;
} // namespace

ICropWindowHost& CropWindowHost()
{
    return *g_pHost;
}

void SetCropWindowHost(ICropWindowHost* host)
{
    g_pHost = host != nullptr ? host : &g_neutralHost;
}

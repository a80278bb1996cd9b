/*
 * Default dock host for running without windows: luminance weights go straight to the engine and
 * the gradient chooser opens without a parent. PostProcessingDockHost falls back to it whenever no
 * host is installed.
 */
#include "postprocessing/PostProcessingDockHost.h"

#include "gui/HDRPresetChoosers.h"

#include "engine/MP_Settings.h"

namespace
{
IPostProcessingDockHost s_windowless;
IPostProcessingDockHost* s_pHost = nullptr;
} // namespace

void IPostProcessingDockHost::setLuminanceWeights(float r, float g, float b)
{
    // Without an options window the weights go to the engine directly.
    MP_UI_SetLuminanceWeights(r, g, b);
}

int IPostProcessingDockHost::chooseGradientPreset()
{
    // Modal, without parent; selected() is read once exec returns.
    HDRGradientWindow window(nullptr);
    window.exec();
    return window.selected();
}

IPostProcessingDockHost& PostProcessingDockHost()
{
    return s_pHost != nullptr ? *s_pHost : s_windowless;
}

void SetPostProcessingDockHost(IPostProcessingDockHost* host)
{
    s_pHost = host;
}

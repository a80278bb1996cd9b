#pragma once
// Test data: the kernels whose controls are not declared yet (their rows are still the
// descriptor's own and their drivers read the block by position). The list only shrinks:
// a kernel that gets its declaration leaves it, a new kernel never joins it.

namespace KernelControlsBacklog
{
inline const char* const kUndeclared =
    "ColorSpaceConversion SoftBorderlight CombinedPrePass RAWGeometry Enhance ColorEnhance "
    "ArtworkEnhance MaskRemove MaskDetail MaskNonDetail MaskLuminance MaskSaturation MaskColor "
    "MaskHighlights MaskMidtones MaskShadows MaskChannelR MaskChannelG MaskChannelB MaskMinMax "
    "MaskGradation MaskGradient MaskVignette MaskSkin MaskProtectSkin MaskSky MaskGrass AddGrain "
    "FractalGrain AnalogGrain Vignette CenterLight Focus BokehBlur BokehLight TiltShift TiltColor "
    "TiltGamma LightTuner SoftRelief AddReflector DirBlur HorBlur VerBlur DirSharpen RadialBlur "
    "bwpoint ";
} // namespace KernelControlsBacklog

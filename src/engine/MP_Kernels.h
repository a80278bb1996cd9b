#pragma once
// The family list: every kernel family's header, which holds its kernels' names
// (MP_Kernel::<Word>) and descriptors, and below, its table. Include this header to
// name any kernel; a new family adds its include and one line to the list.

#include "engine/MP_KernelDescriptor.h"

#include "engine/denoise/MP_DeNoiseClassicKernels.h"
#include "engine/denoise/MP_DeNoiseEdgeKernels.h"
#include "engine/denoise/MP_DeNoiseNLMKernels.h"
#include "engine/denoise/MP_DeNoiseSharpenKernels.h"
#include "engine/operators/art/MP_ArtKernels.h"
#include "engine/operators/color/MP_ColorKernels.h"
#include "engine/operators/detail/MP_DetailKernels.h"
#include "engine/operators/effect/MP_EffectKernels.h"
#include "engine/operators/fusion/MP_FusionKernels.h"
#include "engine/operators/geometry/MP_GeometryKernels.h"
#include "engine/operators/mask/MP_MaskKernels.h"
#include "engine/operators/nature/MP_NatureKernels.h"
#include "engine/operators/paint/MP_PaintKernels.h"
#include "engine/operators/structure/MP_StructureKernels.h"
#include "engine/operators/styles/MP_StylesKernels.h"
#include "engine/operators/tone/MP_ToneKernels.h"
#include "engine/operators/tools3d/MP_Tools3dKernels.h"

inline constexpr std::span<const SKernelDescriptor> MP_KERNEL_FAMILIES[] = {
    MP_toneKernels,           MP_detailKernels,      MP_colorKernels,      MP_effectKernels,
    MP_deNoiseClassicKernels, MP_deNoiseEdgeKernels, MP_deNoiseNLMKernels, MP_deNoiseSharpenKernels,
    MP_fusionKernels,         MP_geometryKernels,    MP_artKernels,        MP_natureKernels,
    MP_structureKernels,      MP_tools3dKernels,     MP_paintKernels,      MP_stylesKernels,
    MP_maskKernels,
};

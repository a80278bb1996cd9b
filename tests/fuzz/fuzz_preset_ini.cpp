// Preset files: the content as a preset file, read by the pipeline's preset loader and
// by the preset dock's damage check.

#include "FuzzSupport.h"

#include "postprocessing/PostProcessing.h"
#include "postprocessing/PresetFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::EnsureApplication();
    const QString path =
        FuzzSupport::WriteInput(QStringLiteral("preset.ini"), FuzzSupport::Bytes(data, size));
    (void)presetFileDamage(path);
    CPostProcessing pipeline;
    pipeline.loadPresetFrom(path);
    return 0;
}

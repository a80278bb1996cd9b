#pragma once
// Presets for the batch's tests: every preset the batch asks for is the one setting, the
// source is measured as ISO 100 and the result noise as 0.

#include "batch/BatchRun.h"

#include "postprocessing/PostProcessing.h"

#include <QString>

class CSingleSettingPresets : public IBatchPresets
{
public:
    CPostProcessing* presetAt(int) override { return &setting; }
    CPostProcessing* presetByTitle(const QString&) override { return &setting; }
    QString isoPresetTitle(int iso) override { return QString("ISO %1").arg(iso); }
    float measureSource(CExposureSeries&) override { return 100.0f; }
    float resultNoise() override { return 0.0f; }
    void resetGrainDefaults() override {}

    CPostProcessing setting;
};

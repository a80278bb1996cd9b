#pragma once
// What the pipeline reads from, and reports to, the windows above it: the
// post-processing dock's sections, the main window and the painters. The application
// installs its implementation at start-up; without one the pipeline runs as if none of
// those windows existed.

#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_RunOptions.h"

#include <QString>

#include <cstdint>

class CFilmTypeCatalogue;
struct SSePa_PaintData;

// The film grain section.
struct SGrainSettings
{
    bool bAnalog = false;
    float fAnalogRandom = 0.0f;
    int iForm = 0; // grainFormValue(): 0, 3, 6, 9, 12 or 15
    float fIso = 0.0f;
    float fSize = 0.0f;
    int iMask = 1; // 1 complete image, 2 highlights, 3 shadows, 4 highlights and shadows
    bool bFractal = false;
    float fFractalRandom = 0.0f;
    float fFractalIso = 0.0f;
    float fFractalIterations = 0.0f;
};

// The first kernel of a run that did not succeed: the step's title as the user knows it
// (the operator's catalogue title, the grain switch), the kernel and the engine's code.
struct SPPKernelFailure
{
    int code = MP_SUCCESS; // every kernel of the run succeeded
    QString title;
    QString kernel;
    bool failed() const { return code != MP_SUCCESS; }
    // "<title>: <reason>", e.g. "Filmkorn: nicht verfügbar"; empty when nothing failed.
    QString text() const;
};
// The reason a code stands for, translated ("nicht verfügbar" for MP_NOTAVAILABLE).
QString PPFailureReason(int code);

// The post-processing dock as the pipeline and the preset reader see it.
class IPostProcessingDock
{
public:
    virtual ~IPostProcessingDock() = default;
    // Film-type section.
    virtual int currentFilmType() const { return 0; }
    virtual float filmIntensity() const { return 1.0f; }
    virtual float filmGraining() const { return 0.2f; }
    virtual const CFilmTypeCatalogue* filmTypes() const { return nullptr; }
    // Denoise panel.
    virtual float deNoisePrimeFactor() const { return 1.0f; }
    virtual bool isDeNoiseColorSpaceAuto() const { return false; }
    virtual int deNoiseChannelMode() const { return 0; }
    virtual float differenceRelative() const { return 0.5f; }
    virtual float sourceNoise() const { return 1.0f; }
    // The result noise x (already limited to the source value): m_fResultNoise, its label
    // and the result ISO icon; in preview-size mode "---" and no icon.
    virtual void showResultNoise(float /*x*/) {}
    virtual void clearResultNoise() {}
    // Film grain section.
    virtual SGrainSettings grainSettings() const { return SGrainSettings(); }
    // Operator catalogue.
    virtual bool isKnownKernel(const QString& /*kernel*/) const { return true; }
    // The catalogue's title of a kernel's operator; empty when the catalogue has none.
    virtual QString kernelTitle(const QString& /*kernel*/) const { return QString(); }
};

class IPostProcessingHost
{
public:
    virtual ~IPostProcessingHost() = default;
    virtual IPostProcessingDock* dock() { return nullptr; }
    // A full run marks the result modified: save action, change counter, timeline
    // highlights after more than two changes, window title.
    virtual void markResultModified() {}
    // The series image and the unprocessed first exposure (preview or full plane as the
    // runtime settings say); null when there is none.
    virtual std::uint16_t* seriesImage(int& width, int& height)
    {
        width = height = 0;
        return nullptr;
    }
    virtual std::uint16_t* originalImage(int& width, int& height)
    {
        width = height = 0;
        return nullptr;
    }
    // The selective painter's effect parameter block as prepared for use outside the
    // painter; null while there is no painter. The pipeline copies it for its image.
    virtual const SSePa_PaintData* selectivePainterBlock() const { return nullptr; }
    // The stencil painter's stencils copied within the image (MP_StencilCopyAll).
    virtual bool runStencils(std::uint16_t* /*image*/, int /*width*/, int /*height*/) { return false; }
    // Once at the end of every full run: what failed first, or a failure whose code is
    // MP_SUCCESS when every kernel ran. The windowless host prints a failure as one
    // diagnostic line.
    virtual void reportRunResult(const SPPKernelFailure& failure);
    // A critical message box without parent (title, text, one Ok button).
    virtual void showCriticalMessage(const QString& /*title*/, const QString& /*text*/) {}
};

IPostProcessingHost& PostProcessingHost();
void SetPostProcessingHost(IPostProcessingHost* host); // null restores the windowless host

// Every kernel run of the pipeline goes through this (OpenCLManager::executeKernel by
// default); tests record the runs through their own. The options are the pipeline run's
// (its panorama switch).
using PPKernelExecutor = int (*)(const char* name, int width, int height, std::uint16_t* source,
                                 std::uint16_t* destination, MP_Params* params, int progressStage,
                                 float progressStart, float progressSpan, bool upload, bool readBack,
                                 const SKernelRunOptions& run);
void SetPPKernelExecutor(PPKernelExecutor executor); // null restores the default
int PPExecuteKernel(const char* name, int width, int height, std::uint16_t* source,
                    std::uint16_t* destination, MP_Params* params, int progressStage, float progressStart,
                    float progressSpan, bool upload, bool readBack, const SKernelRunOptions& run);

// The selection-mask blend of the pipeline (current = current x m + previous x (1 - m)):
// the engine's MP_MT_BlendRGB16ByGrey16Mask unless a test installs its own.
using PPMaskBlend = void (*)(int width, int height, const std::uint16_t* previous, std::uint16_t* current,
                             const std::uint16_t* mask);
void SetPPMaskBlend(PPMaskBlend blend); // null restores the engine's blend

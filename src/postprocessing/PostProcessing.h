#pragma once
// One complete post-processing setting: the operator stack, the preset's names and file,
// the settings the dock copies in, and the flags that tell when to recompute. Process
// renders a working image in place.

#include "model/OperatorRecords.h"
#include "postprocessing/PostProcessingHost.h"

#include "engine/MP_Params.h"

#include <QString>
#include <QVector>

#include <cstdint>

class CExposureSeries;

class CPostProcessing
{
public:
    CPostProcessing();
    virtual ~CPostProcessing();
    CPostProcessing(const CPostProcessing&) = delete;
    CPostProcessing& operator=(const CPostProcessing&) = delete;

    // ---- Accessors ----
    void setDisplayName(const QString& name) { m_strDisplayName = name; }
    void setCategory(const QString& category) { m_strCategory = category; }
    void setFilePath(const QString& path) { m_strFilePath = path; }
    QString displayName() const;
    QString fullDisplayName() const;
    void setGreyScaleColor(float value) { m_fGreyScaleColor = value; }
    void setGreyScaleSaturation(float value) { m_fGreyScaleSaturation = value; }
    int setFilmType(int index) { return m_iFilmType = index; }
    void setStructureParams(int type, float v0, float v1, float v2, float v3, float v4, bool flag,
                            unsigned c0, unsigned c1, unsigned c2, unsigned c3);
    void setExposureSeries(CExposureSeries* series) { m_pExposureSeries = series; }
    // How an operator is blended, for the operator list: 0xFFFF none or out of range,
    // else by its last combo (0, 2 for 37, 3 for 38, 4 for 39, 1 otherwise) plus 0x80
    // when a geometry set is in use.
    int operatorModeFlags(int index);

    // ---- Pipeline ----
    // Runs on the second working image (preview) or the first; nothing without one. The
    // kernels take the run's options (a batch: the panorama switch off); what they leave
    // unset follows the user's settings.
    void Process(int fullWidth, int fullHeight, bool preview, const SKernelRunOptions& kernelRun = {});
    void SelectivePainter(std::uint16_t* image, int width, int height);
    bool isOperatorEffective(const SOperator& op) const;
    bool previousKernelRanOnCpu(int index) const;
    bool nextKernelRunsOnCpu(int index) const;
    // Keeps the first failing kernel in `failure` when one is given.
    void applyFilmType(int fullWidth, int fullHeight, bool preview, std::uint16_t* image, int width,
                       int height, SPPKernelFailure* failure = nullptr, const SKernelRunOptions& run = {});
    // The first kernel of the last run that failed (code MP_SUCCESS when all ran); preview
    // runs keep theirs here too, as they report to no window.
    const SPPKernelFailure& lastRunFailure() const { return m_LastFailure; }
    // The title a failure of this operator is reported under: its name, else the
    // catalogue's title of its kernel, else the kernel's name.
    static QString operatorTitle(const SOperator& op);

    // ---- Preset files ----
    // False when an operator's kernel is unknown to the catalogue (it is left out).
    bool loadPreset();
    void loadPresetFrom(const QString& path);
    // False when the file could not be written (the old file then stays as it was).
    bool savePreset(bool asUserPreset);
    bool savePresetTo(const QString& path, bool asUserPreset);
    static QString parameterKey(int index);
    static unsigned currentTimeStampUtc();

    QVector<SOperator> m_vecOperators;
    QString m_strDisplayName;
    QString m_strCategory;
    QString m_strFilePath;
    bool m_bAppendOnLoad = false;
    bool m_bForceUpdate = false;
    bool m_bChanged = false;
    bool m_bChangedSinceUpdate = false;
    std::uint32_t m_uiTimeStamp = 0;
    float m_fGreyScaleColor = 0.0f;
    float m_fGreyScaleSaturation = 0.0f;
    int m_iStructureType = 0;
    float m_afStructureValues[5] = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    std::uint32_t m_auiStructureColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    bool m_bStructureFlag = false;
    int m_iFilmType = 0;
    float m_fFilmIntensity = 0.0f;
    float m_fFilmGraining = 0.0f;
    CExposureSeries* m_pExposureSeries = nullptr;
    QString m_strSearchTagText;
    QString m_strSearchTag;

private:
    friend class CResultNoiseProbe;
    SPPKernelFailure m_LastFailure;
    struct SRun;
    // The engine's luminance weights for a run on this image: the options' weights, or
    // those of the image's colour balance when the dock asks for them.
    static void setLuminanceWeights(const std::uint16_t* image, int width, int height);
    void runOperator(SRun& run, int index);
    void runDenoisePasses(SRun& run, const char* kernel, const char* ownKernel, MP_Params* block);
    void runToneMapping(SRun& run, const char* kernel, MP_Params* block, const SOperator& op);
    void runNoiseMeasurement(std::uint16_t* image, int width, int height);
    void runGrain(SRun& run);
    void runChannelDisplay(std::uint16_t* image, int width, int height);
    void fillFreshBlock(MP_Params* block, int fullWidth, int fullHeight, int width, int height) const;
};

// ---- Working images: the result image and the one of preset tiles and previews ----
// Fits the source into the bounds (never enlarging) and resamples it into the chosen
// image. Without memory the host shows "Kritischer Fehler" and the image stays absent.
void setPostProcessingImage(const std::uint16_t* source, int sourceWidth, int sourceHeight, int boundsWidth,
                            int boundsHeight, bool second);
void freePostProcessingImages();
std::uint16_t* postProcessingImage();
void postProcessingImageSize(int& width, int& height);
// Change count of the result image: it grows whenever that image is replaced, freed or
// rewritten by a run of the pipeline, so that a reader holding an earlier result can tell
// new pixels at the same address and size.
std::uint64_t postProcessingImageRevision();
// Counts a change of the result image's pixels made in place.
void markPostProcessingImageChanged();
std::uint16_t* postProcessingSecondImage();
void postProcessingSecondImageSize(int& width, int& height);

// Allocation of the working images, replaceable so the out-of-memory path can be tested.
using PPAllocFn = void* (*)(std::size_t bytes);
void SetPPWorkingImageAllocator(PPAllocFn alloc); // null restores MP_AllocLarge

class QPixmap;
// The chosen working image as a pixmap of its own size; the preview's border colour is
// measured from it, or set to (46, 46, 46).
QPixmap postProcessingImageToPixmap(bool updateBorderColor, bool second);
QPixmap postProcessingImageHistogramPixmap(int width, int height, int s1, int s2, int s3, int s4, int s5);

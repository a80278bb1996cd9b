#pragma once
// The working document: up to three images of one scene, one of them the master, and
// the series image computed from them, which every later stage takes as its input.

#include "model/Exposure.h"
#include "model/ProjectParticipants.h"

#include <QString>
#include <QVector>

// One file to load.
struct SExp
{
    QString path;               // empty: skip the entry
    FIBITMAP* bitmap = nullptr; // filled while loading; null when loading failed
    float previewLuminance = -1.0f;
};
using VecSExp = QVector<SExp>;

class CExposureSeries : public IExposure, public IProject
{
public:
    static constexpr int kMaxExposures = 3;
    static constexpr size_t kReserveBytes = 120000000;

    CExposureSeries();
    // A series of its own, for work beside the current one (the batch run): it never
    // becomes g_pExposureSeries and takes no part in projects.
    struct SDetached
    {
    };
    explicit CExposureSeries(SDetached);
    ~CExposureSeries() override;

    // ---- Adding, ordering and removing images ----
    void LoadImages(VecSExp& list);
    // True when the series now holds (or already held) the maximum number of images.
    bool AddExposure(SExp& item);
    void AppendExposure(CExposure* exposure);
    void SortExposures();
    void SwapExposures(int a, int b);
    void RemoveExposure(CExposure* exposure, bool deleteIt, bool force);
    void RemoveExposureQuiet(CExposure* exposure, bool deleteIt, bool force);
    void RemoveFlatExposures();
    void RemoveDarkExposures();
    unsigned CountActiveExposures() const;

    int GetExposureCount() const { return int(m_vecExposures.size()); }
    CExposure* GetExposure(int index) const;
    unsigned short* GetExposureBuffer(int index) const;
    unsigned short* GetExposureWeightMap(int index) const;
    unsigned short* GetExposureGhostMap(int index) const;
    QString GetExposureFileName(int index) const;
    CExposure* GetMaster() const { return m_pMaster; }

    // The bitmap to import: the same one, or a rescaled copy after the input was released.
    static FIBITMAP* ScaleLoadedBitmap(FIBITMAP* bitmap, float factor, int targetWidth, int targetHeight);

    // ---- Master, noise source value and synthetic images ----
    void UpdateMaster();
    void SetDenoiseSourceValue();
    // Colour-noise score 0..1; -1 when it cannot be measured in this build.
    float EstimateColorNoise(unsigned short* plane, int width, int height);
    // The colour noise of the master's full plane as the dock's label shows it ("%5.1f%%");
    // empty without a master or when it could not be measured.
    QString MasterColorNoiseText();
    void UpdateSyntheticExposures();
    bool AddSyntheticExposure(CExposure* exposure, float exposureValue, bool append, bool recalculate);

    // ---- Preparation and calculation ----
    void AutoPrepare(CExposure* exposure);
    // False when skipped because nothing changed, or when no series image could be made.
    bool CalculateHDR(bool force);
    void StoreCalcState();
    bool CalcStateChanged(bool reset);

    // ---- Geometry: every image at once, one worker job each ----
    // Crops to [x0, x1) x [y0, y1), which must lie inside the images (else nothing
    // changes, the reason is reported and the result is MP_NORESOLUTION). The series'
    // own planes get the new size (their content is not kept). MP_SUCCESS, or
    // MP_OUTOFMEMORY when memory was short (reported; an image that could not follow
    // leaves the series).
    int Resize(int x0, int y0, int x1, int y1, bool rebuildPreviews);
    int Mirror();
    int Flip();
    int RotateLeft();
    int RotateRight();

    // ---- Project participant ----
    // Writes the series' keys and, through the worker pool, two buffer files per image
    // ("CMap%04i.dat", not for synthetic images, and "MWMap%04i.dat") into the data
    // folder. The old files are replaced only when every new one is complete; a failure
    // is reported and noted to the project writer.
    void SaveProject(QSettings* settings, const QString& dataFolder) override;
    // Rebuilds the images from the keys and buffer files. Sizes, storage mode and scaling
    // factor are checked first; a missing or damaged file is reported, noted to the
    // project reader, and leaves the series empty.
    void LoadProject(QSettings* settings, const QString& dataFolder) override;

    // ---- Names ----
    // Make and model of the master (with " - ISO n" when asked and known).
    QString BuildCameraText(bool withIso) const;
    // BuildCameraText(true), "Unknown" when empty; sanitised: only letters, digits, blanks
    // and "-+()_" remain, others become "_".
    QString GetCameraLabel(bool sanitise) const;
    // The base name of saved files made from the images' file names.
    QString BuildResultName(int maximumLength) const;

    // ---- The reserve block held while images are loaded or made ----
    bool AcquireReserve();
    void ReleaseReserve();

    QVector<CExposure*> m_vecExposures;
    CExposure* m_pMaster = nullptr;
    QString m_strFusionKernelName;
    float m_afFusionParameters[11][256] = {};
    void* m_pReserveBlock = nullptr;
    unsigned m_iReserveCount = 0;
    float m_fDynamicRange = 1.0f;
    int m_iDepthMapWidth = 0;
    int m_iDepthMapHeight = 0;
    unsigned short* m_pDepthMap = nullptr;

    // The inputs of the last calculation.
    struct SCalcState
    {
        IExposure* images[kMaxExposures] = {};
        float averageLuminance[kMaxExposures] = {};
        float globalWeight[kMaxExposures] = {};
        bool active[kMaxExposures] = {};
        bool master[kMaxExposures] = {};
        bool synthetic[kMaxExposures] = {};
        float exposureValue[kMaxExposures] = {};
        QString fusionKernelName;
        float fusionParameters[11][256] = {};
    };
    SCalcState m_CalcState;

private:
    int TransformImages(int job);
    bool CalcStateEquals() const;
    void ClearCalcState();
    // Removes every image but the master whose flag is set.
    void RemoveFlaggedExposures(bool CExposure::*flag);
    // Takes the image out of the list (and deletes it); false when it was not there.
    bool TakeOut(CExposure* exposure, bool deleteIt, bool force);
    // The working plane the series image is copied from, null when there is none.
    unsigned short* CalculationBase() const;
    bool CalculatePass(bool lastPass);
};

// A noise level as the post-processing dock shows it, such as "33.30%" for 0.5.
QString FormatSourceNoise(float noise);

// The current series: the one constructed last, null when it is gone.
extern CExposureSeries* g_pExposureSeries;

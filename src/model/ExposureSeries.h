#pragma once
// The working document: up to three images of one scene, one of them the master, and
// the series image computed from them, which every later stage takes as its input.

#include "model/Exposure.h"
#include "model/ImageDecoding.h"
#include "model/ProjectParticipants.h"
#include "model/RawModuleData.h"

#include "engine/MP_RunOptions.h"

#include <QImage>
#include <QString>
#include <QVector>

#include <atomic>

// One file to load.
struct MP_Params;
struct SFusionJob;
class CDecodeAhead;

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
    // pictureSizeKnown, when set and the list names one file, is told the picture's size
    // once its header is read, while its pixels still decode (ImageDecoding::Load).
    // decodedAhead, when set, hands over the pictures it decoded of the list's files.
    void LoadImages(VecSExp& list, const ImageDecoding::SizeKnown& pictureSizeKnown = {},
                    CDecodeAhead* decodedAhead = nullptr);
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
    // Aligns, optimises and de-ghosts as the RAW development options ask; with an image
    // only that image is aligned and de-ghosting is left out.
    void AutoPrepare(CExposure* exposure);
    // Aligns every image (or only the given one) to the master: the selected kinds of
    // search (rotation, shift, zoom, detail mesh, micro-detail mesh) run as worker jobs,
    // in passes while they gain (one pass without multiPass; the detail kinds from pass
    // firstDetailPass on), and with autoCrop the series is cropped to the area all
    // images cover (at least 500 x 500). Previews are rebuilt at the end.
    void AlignExposures(int firstDetailPass, bool shift, bool rotate, bool zoom, bool detail,
                        bool microDetail, float radius, float precision, bool autoCrop, int interpolation,
                        bool multiPass, CExposure* only);
    // Re-exposes the images so that their exposure quality spreads evenly between the
    // darkest and the brightest (more than two measurable images).
    void OptimizeLatitude();
    // Finds moving content against the master (strength 0..1) and lowers the ghost maps
    // there; the maps are added to, not cleared.
    void DeGhost(float strength);
    void ClearGhostMaps();
    // Global weights by rule: 0 custom (unchanged), 1 equal, 2 luminance, 3 congruence,
    // 4 luminance and congruence; other indices change nothing.
    void CalcGlobalHDRWeights(int index);
    void GlobalWeightsEqual();
    void GlobalWeightsLuminance();
    void GlobalWeightsCongruence();
    void GlobalWeightsLuminanceCongruence();
    // Fuses the active images of the working size into a float RGB bitmap of that size;
    // false when the series has no image, the bitmap does not fit or memory is short.
    // The weights are shaped by the compression value given, else by the series' own.
    bool FuseIntoBitmap(FIBITMAP* bitmap);
    bool FuseIntoBitmap(FIBITMAP* bitmap, float compression);
    // Runs the series' fusion kernel on every active image of the working size into its
    // weight map and fills the job's slots (at most three) with the images and their maps.
    // False, with the reason printed, for a kernel that is not a fusion weight kernel, a
    // missing map or a kernel that fails.
    bool CalculateWeightMaps(SFusionJob& job, const MP_Params& params);
    // False when skipped because nothing changed, or when no series image could be made.
    bool CalculateHDR(bool force);
    // The series image of the working size coloured by where the last fusion took its
    // pixels from: each pixel's weight shares of the active images, ranked from the
    // darkest (blue) through green to the brightest (red), shaded by the fused picture's
    // brightness. Null without a series image.
    QImage GetHeatmapImage() const;
    // Takes the fusion dock's published operator (kernel name and parameter array) as the
    // series' fusion operator; without a published one the series keeps its own. True when
    // one was taken. The dock's compression value is taken in any case.
    bool TakePublishedFusionOperator();
    void StoreCalcState();
    bool CalcStateChanged(bool reset);

    // ---- RAW development ----
    // Copies source to destination (unless they are the same plane) and develops the
    // destination in place with the adjustment; the series' size sets the preview scale.
    // Progress of the passes fills [offset, offset + span) of the stage, in proportion
    // to their expected cost; the divisor is kept for the callers' sake and not needed.
    // A set `cancel` flag ends the development before its next pass (the destination is then
    // partly developed and must not be shown); the answer is whether every pass ran.
    bool CalcRAWAdjustOnBuffer(SRawModuleValues values, int width, int height, const unsigned short* source,
                               unsigned short* destination, int progressStage, float progressOffset,
                               float progressSpan, float progressDivisor,
                               const std::atomic<bool>* cancel = nullptr);
    // Develops the full-size plane of every plain exposure (neither synthetic, dark nor
    // flat) in place with the adjustment (progress stage 22, one share per exposure, the
    // title counting "k/n"; the geometry pass takes 70 % when it runs), resamples their
    // preview planes, turns the painter's masks with the geometry and finally makes the
    // synthetic exposures again from the developed master. Returns how many exposures
    // were developed.
    int DevelopRAW(SRawModuleValues values);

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
    // How well a prepared image fits the series, 0..1: 0 for another size or extension,
    // else the level-plane congruence with the images, lowered for capture times more
    // than twenty minutes away.
    float CalcSimilarity(CExposure* candidate);

    // ---- The reserve block held while images are loaded or made ----
    bool AcquireReserve();
    void ReleaseReserve();

    QVector<CExposure*> m_vecExposures;
    CExposure* m_pMaster = nullptr;
    QString m_strFusionKernelName;
    float m_afFusionParameters[11][256] = {};
    // The fusion dock's compression value the weights are shaped by (CFusionDynamics).
    float m_fFusionCompression = 0.5f;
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
        float fusionCompression = 0.5f;
    };
    SCalcState m_CalcState;

private:
    int TransformImages(int job);
    // Deletes every image (the master with them) and forgets the last calculation's inputs.
    void DeleteExposures();
    // The congruence rules; withLuminance adds the luminance factor.
    void GlobalWeightsFromCongruence(bool withLuminance);
    bool CalcStateEquals() const;
    void ClearCalcState();
    // Removes every image but the master whose flag is set.
    void RemoveFlaggedExposures(bool CExposure::*flag);
    // Takes the image out of the list (and deletes it); false when it was not there.
    bool TakeOut(CExposure* exposure, bool deleteIt, bool force);
    // The working plane the series image is copied from, null when there is none.
    unsigned short* CalculationBase() const;
    // One pass of the series calculation; its kernel runs take the calculation's options.
    bool CalculatePass(bool lastPass, const SKernelRunOptions& run);
};

// The brightness the latitude optimisation gives the k-th of n measurable images:
// minimum + (maximum - minimum) x (k / (n - 1))^exponent.
float LatitudeTarget(float minimum, float maximum, int k, int n, float exponent);

// A noise level as the post-processing dock shows it, such as "33.30%" for 0.5.
QString FormatSourceNoise(float noise);

// The current series: the one constructed last, null when it is gone.
extern CExposureSeries* g_pExposureSeries;

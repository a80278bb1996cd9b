#pragma once
// The batch run: the settings taken when a run starts, one series after the other loaded
// at full size, denoised with a preset or the automatic denoise level (or fused), named
// and written into the target folder. The batch window's process thread and the command
// line's batch run this same routine; the window's previews use its post-processing step
// on the preview planes.

#include "engine/MP_RunOptions.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class CDecodeAhead;
class CExposureSeries;
struct FIBITMAP;
class CPostProcessing;

// Progress stage of the batch's preparation and run.
constexpr int BATCH_PROGRESS_STAGE = 11;

// What every kernel run of a batch takes besides its block, from loading a picture to the
// last preset of the search, in the window and on the command line alike: the panorama
// switch off, whatever the user's setting, which the batch leaves as it is.
SKernelRunOptions BatchKernelRun();

// Everything a run reads, taken on the GUI thread when it starts.
struct SBatchRunSettings
{
    QString target;                             // folder the results go to
    QString extension = QStringLiteral(".jpg"); // the chosen format
    bool fusion = false;                        // 32-bit fusion instead of denoising
    bool autoDenoise = true;                    // automatic denoise instead of the preset
    int autoLevel = 2;                          // 0 ... 4
    int presetIndex = 0;                        // the preset tile of the presets dock
};

// One series of the list: its title (shown and named in failures) and its files. The
// result is named after the first file (BatchOutputTitles over the list's first files).
struct SBatchSeriesJob
{
    QString title;
    QStringList files;
    bool checked = true;
};

// What batch calculations need of the presets and the post-processing dock. The dock
// form (MakeDockBatchPresets) carries every call that touches a window over to the GUI
// thread; tests give their own.
class IBatchPresets
{
public:
    virtual ~IBatchPresets() = default;
    // The setting of a preset tile; null when there is none.
    virtual CPostProcessing* presetAt(int index) = 0;
    virtual CPostProcessing* presetByTitle(const QString& title) = 0;
    // The title of an ISO step's denoise preset: the name of preset category 2, a blank
    // and "ISO n".
    virtual QString isoPresetTitle(int iso) = 0;
    // Measures the source noise of the series and returns its ISO equivalent.
    virtual float measureSource(CExposureSeries& series) = 0;
    // The noise measured after the last full-size run.
    virtual float resultNoise() = 0;
    // The options window's "reset the grain engine" switch applied to the dock.
    virtual void resetGrainDefaults() = 0;
};
std::unique_ptr<IBatchPresets> MakeDockBatchPresets();

// While a batch calculation runs, the pipeline, the model and the image writer see the
// program through this scope: settings of windows are read once, when it is made (on the
// GUI thread), the result noise stays with the batch, and what must reach a window does
// so on the GUI thread. `full` selects the full-size planes (the run) or the preview
// planes (the window's previews).
class CBatchCalculationScope
{
public:
    explicit CBatchCalculationScope(bool full);
    ~CBatchCalculationScope();
    CBatchCalculationScope(const CBatchCalculationScope&) = delete;
    CBatchCalculationScope& operator=(const CBatchCalculationScope&) = delete;

    // The series the pipeline works on now.
    void setSeries(CExposureSeries* series);
    // The noise the last full-size run measured (0 before one).
    float resultNoise() const;
    // The scope in force, null outside batch calculations.
    static CBatchCalculationScope* current();

    struct SHosts;

private:
    std::unique_ptr<SHosts> m_pHosts;
};

// Runs f on the GUI thread and waits for it (at once when called there).
void RunOnGuiThread(const std::function<void()>& f);

// Target noise of an automatic denoise level (0.011 for a level outside 0 ... 4).
float BatchAutoTarget(int level);

// The automatic search over the ISO steps, starting at startIso (the source's ISO
// equivalent, after the preset of that step has run). runIso runs the preset of an ISO
// step; resultNoise reads the noise of the result computed last; every diagnostic line
// goes to log. Returns the best row 0 ... 50, -1 when none was found.
int BatchAutoSearch(float startIso, int level, const std::function<float()>& resultNoise,
                    const std::function<void(int iso)>& runIso,
                    const std::function<void(const QString&)>& log);

// Runs the post-processing on the series' plane (preview or full, as preview says) into
// the matching working image: the preset tile of the settings or, with the automatic
// denoise, the search over the ISO presets. Diagnostic lines go to log (standard output
// when it is empty).
void BatchCalculatePP(CExposureSeries& series, const SBatchRunSettings& settings, IBatchPresets& presets,
                      bool preview, const std::function<void(const QString&)>& log = {});

// Loads the files at full size into a new series of its own and denoises it. The result
// is the main working image (owned by the pipeline), null when nothing could be loaded;
// the series is handed to the caller through `series` either way. decodedAhead, when
// set, hands over the pictures it decoded of the files.
std::uint16_t* BatchCalculateDenoise(const QStringList& files, const QString& title,
                                     const SBatchRunSettings& settings, IBatchPresets& presets,
                                     std::unique_ptr<CExposureSeries>& series,
                                     CDecodeAhead* decodedAhead = nullptr);

// Loads the files at full size into a new series of its own and fuses it with the fusion
// operator the fusion dock publishes into a float RGB bitmap (owned by the caller); null
// when nothing could be loaded, memory is short or no fusion operator is chosen. The series
// is handed to the caller through `series` either way; decodedAhead as above.
FIBITMAP* BatchCalculateFusion(const QStringList& files, const QString& title,
                               std::unique_ptr<CExposureSeries>& series,
                               CDecodeAhead* decodedAhead = nullptr);

// Whether the 32-bit fusion of a series is part of this build.
bool BatchFusionAvailable();
// "Die 32-Bit-Fusion ist in dieser Version nicht verfügbar." in the user's language.
QString BatchFusionUnavailableText();

// A series that gave no result file: its title and why, in the user's language.
struct SBatchFailure
{
    QString title;
    QString reason;
};

// How a run went.
struct SBatchRunResult
{
    int written = 0; // result files written
    int failed = 0;  // checked series that gave no file
    bool cancelled = false;
    QStringList writtenFiles;        // the result files, in the order they were written
    QVector<SBatchFailure> failures; // one for each failed series
};

// Processes every checked series, from the last entry to the first (the top of the list
// first), into the target folder. seriesDone(e) follows every entry reached, checked or
// not; the run stops before the next series once cancel is set.
SBatchRunResult RunBatch(const SBatchRunSettings& settings, const QVector<SBatchSeriesJob>& jobs,
                         IBatchPresets& presets, const std::atomic<bool>& cancel,
                         const std::function<void(int index)>& seriesDone = {});

// The line of a run's progress: "done/count abgeschlossen", with the estimated time left.
QString BatchProgressText(int done, int count, double elapsedMs);

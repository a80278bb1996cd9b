/*
 * Calculates image series in bulk: RunBatch loads each checked series into a CExposureSeries of
 * its own, denoises or fuses it and writes one result file per series. A CBatchCalculationScope
 * swaps the global model, pipeline and writer hosts for snapshots, so that a run works with the
 * settings of its start, and puts the previous hosts back at its end. BatchCalculatePP reaches
 * presets and source measurement through IBatchPresets, whose dock version does its widget work on
 * the GUI thread. In the automatic mode BatchAutoSearch walks the ISO table until the result noise
 * is near a target. The scope must be given the series before the pipeline asks its host for
 * images.
 */
#include "batch/BatchRun.h"

#include "batch/BatchFiles.h"

#include "engine/MP_LUT.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "model/ExposureSeries.h"
#include "model/ImageLoader.h"
#include "model/ModelHost.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "postprocessing/NoiseIsoProfiles.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingDockHost.h"
#include "postprocessing/PresetTile.h"
#include "project/ImageWriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// The run's texts, translated in the context of the process thread.
QString runText(const char* text)
{
    // The text arrives in a variable, which Qt's text extraction cannot see, so the call sites
    // mark their literals with QT_TRANSLATE_NOOP. The context named there has to match the one
    // here, or the translation is not found.
    return QCoreApplication::translate("HDRBatchProcessThread", text);
}

// The series planes a batch calculation works on.
struct SPlane
{
    std::uint16_t* data = nullptr;
    int width = 0;
    int height = 0;
};

// The buffer is lent, not copied: the plane is valid only as long as the series or exposure it was
// taken from. A null image gives null data and a size of 0 x 0.
SPlane seriesPlane(const IExposure* image, bool preview)
{
    if (image == nullptr) return {};
    return preview ? SPlane{image->m_pPreviewBuffer, image->m_iPreviewWidth, image->m_iPreviewHeight}
                   : SPlane{image->m_pFullBuffer, image->m_iWidth, image->m_iHeight};
}

// The post-processing dock as a batch calculation sees it: its settings as they were
// when the scope was made, and a result noise of its own.
class CDockSnapshot : public IPostProcessingDock
{
public:
    explicit CDockSnapshot(IPostProcessingDock* dock) : m_pDock(dock)
    {
        // Without a dock the member defaults below stand in for the settings.
        if (dock == nullptr) return;
        m_iFilmType = dock->currentFilmType();
        m_fFilmIntensity = dock->filmIntensity();
        m_fFilmGraining = dock->filmGraining();
        m_pFilmTypes = dock->filmTypes();
        m_fPrime = dock->deNoisePrimeFactor();
        m_bColorSpaceAuto = dock->isDeNoiseColorSpaceAuto();
        m_iChannelMode = dock->deNoiseChannelMode();
        m_fDifference = dock->differenceRelative();
        m_fSourceNoise = dock->sourceNoise();
        m_Grain = dock->grainSettings();
    }
    int currentFilmType() const override { return m_iFilmType; }
    float filmIntensity() const override { return m_fFilmIntensity; }
    float filmGraining() const override { return m_fFilmGraining; }
    const CFilmTypeCatalogue* filmTypes() const override { return m_pFilmTypes; }
    float deNoisePrimeFactor() const override { return m_fPrime; }
    bool isDeNoiseColorSpaceAuto() const override { return m_bColorSpaceAuto; }
    int deNoiseChannelMode() const override { return m_iChannelMode; }
    float differenceRelative() const override { return m_fDifference; }
    float sourceNoise() const override { return m_fSourceNoise; }
    void showResultNoise(float x) override { m_fResultNoise.store(x); }
    void clearResultNoise() override {}
    SGrainSettings grainSettings() const override { return m_Grain; }
    // The catalogue is only read while batch calculations run.
    bool isKnownKernel(const QString& kernel) const override
    {
        // Without a dock no kernel can be looked up, so every name passes as known. With one, this
        // question goes to the live dock and not to a copy.
        return m_pDock == nullptr || m_pDock->isKnownKernel(kernel);
    }
    QString kernelTitle(const QString& kernel) const override
    {
        return m_pDock != nullptr ? m_pDock->kernelTitle(kernel) : QString();
    }

    IPostProcessingDock* m_pDock;
    int m_iFilmType = 0;
    float m_fFilmIntensity = 1.0f;
    float m_fFilmGraining = 0.2f;
    const CFilmTypeCatalogue* m_pFilmTypes = nullptr;
    float m_fPrime = 1.0f;
    bool m_bColorSpaceAuto = false;
    int m_iChannelMode = 0;
    float m_fDifference = 0.5f;
    // Atomic because measureSource stores it on the GUI thread while the getter may be called from
    // the thread that calculates.
    std::atomic<float> m_fSourceNoise{1.0f};
    // Written by the pipeline through showResultNoise and read back through the scope's
    // resultNoise. clearResultNoise leaves it alone, so the last value shown stays readable.
    std::atomic<float> m_fResultNoise{0.0f};
    SGrainSettings m_Grain;
};

// The pipeline's host inside a scope. It answers image requests from the series set by setSeries,
// at full or preview size as the scope was made, and passes only critical messages on to the host
// it replaces. The inner host is held by reference and must outlive this object.
class CPipelineHost : public IPostProcessingHost
{
public:
    CPipelineHost(IPostProcessingHost& inner, bool full) : m_Inner(inner), m_Dock(inner.dock()), m_bFull(full)
    {
    }
    IPostProcessingDock* dock() override { return &m_Dock; }
    std::uint16_t* seriesImage(int& width, int& height) override
    {
        // Before setSeries, or after it was given null, the caller gets a null pointer and a size
        // of 0 x 0.
        const SPlane plane = seriesPlane(m_pSeries, !m_bFull);
        width = plane.width;
        height = plane.height;
        return plane.data;
    }
    std::uint16_t* originalImage(int& width, int& height) override
    {
        // The original is the series' master exposure, so it has the master's own dimensions. A
        // series without a master gives null.
        const SPlane plane = seriesPlane(m_pSeries != nullptr ? m_pSeries->GetMaster() : nullptr, !m_bFull);
        width = plane.width;
        height = plane.height;
        return plane.data;
    }
    void reportRunResult(const SPPKernelFailure& failure) override
    {
        // Calls the interface's own implementation on purpose: the replaced host is not told about
        // failures of batch runs.
        IPostProcessingHost::reportRunResult(failure);
    }
    void showCriticalMessage(const QString& title, const QString& text) override
    {
        // The capture by reference holds because RunOnGuiThread returns only after the call has
        // finished. The calculation therefore stands still until the message has been dealt with.
        RunOnGuiThread([&] { m_Inner.showCriticalMessage(title, text); });
    }

    IPostProcessingHost& m_Inner;
    CDockSnapshot m_Dock;
    bool m_bFull;
    CExposureSeries* m_pSeries = nullptr;
};

// The model's host inside a scope: import settings, gamma, threading and weighting are copied
// once, so changes made in the window during a run do not reach it. Luminance weights and the
// display for the source measurement still go to the inner host, which must outlive this object.
class CModelHostSnapshot : public IModelHost
{
public:
    CModelHostSnapshot(IModelHost& inner, bool full)
        : m_Inner(inner), m_Raw(inner.rawImportSettings()), m_bGamma(inner.displayGammaChecked()),
          m_bMultithread(inner.multithreadCompression()), m_iWeighting(inner.exposureWeightingIndex())
    {
        m_bPreviewMode = !full;
        m_bRealtimeMode = inner.realtimeMode();
    }
    // The mode is fixed by the constructor for the scope's whole life. Requests to change it are
    // dropped, so a calculation cannot turn from full size to preview halfway.
    void setPreviewMode(bool) override {}
    void setRealtimeMode(bool) override {}
    SRawImportSettings rawImportSettings() const override { return m_Raw; }
    void applyLuminanceWeights() override
    {
        RunOnGuiThread([this] { m_Inner.applyLuminanceWeights(); });
    }
    bool displayGammaChecked() const override { return m_bGamma; }
    bool multithreadCompression() const override { return m_bMultithread; }
    int exposureWeightingIndex() const override { return m_iWeighting; }
    // Only called on the GUI thread (the measurement of the source noise runs there).
    IDenoiseSourceDisplay* denoiseSourceDisplay() override { return m_Inner.denoiseSourceDisplay(); }

    IModelHost& m_Inner;
    SRawImportSettings m_Raw;
    bool m_bGamma;
    bool m_bMultithread;
    int m_iWeighting;
};

// The writer's options as they were when the run started; a batch result is never a
// fusion of the current series.
class CWriterHostSnapshot : public IImageWriterHost
{
public:
    explicit CWriterHostSnapshot(IImageWriterHost& inner) : m_Options(inner.fileOptions()) {}
    SImageFileOptions fileOptions() const override { return m_Options; }
    SImageFileOptions m_Options;
};

// The innermost live scope, or null. It is a plain pointer without a lock: scopes have to nest,
// the last one made being the first to go.
CBatchCalculationScope* s_pCurrentScope = nullptr;

void printLine(const QString& text)
{
    std::printf("%s\n", text.toLocal8Bit().constData());
    // Flushed after each line, since standard output is usually buffered in blocks when it goes to
    // a pipe or a file, and progress would otherwise arrive late.
    std::fflush(stdout);
}
} // namespace

struct CBatchCalculationScope::SHosts
{
    SHosts(bool full)
        : previousModel(&ModelHost()), previousPipeline(&PostProcessingHost()),
          previousWriter(&ImageWriterHost()), model(*previousModel, full), pipeline(*previousPipeline, full),
          writer(*previousWriter)
    {
    }
    IModelHost* previousModel;
    IPostProcessingHost* previousPipeline;
    IImageWriterHost* previousWriter;
    CBatchCalculationScope* previousScope = nullptr;
    CModelHostSnapshot model;
    CPipelineHost pipeline;
    CWriterHostSnapshot writer;
};

// The snapshots are complete before the first hook is changed, since SHosts reads the global hosts
// while they are still the previous ones.
CBatchCalculationScope::CBatchCalculationScope(bool full) : m_pHosts(std::make_unique<SHosts>(full))
{
    m_pHosts->previousScope = s_pCurrentScope;
    s_pCurrentScope = this;
    SetModelHost(&m_pHosts->model);
    SetPostProcessingHost(&m_pHosts->pipeline);
    SetImageWriterHost(&m_pHosts->writer);
}

// The hooks are put back in the body, while m_pHosts still exists, so none of them points at a
// destroyed snapshot. With nested scopes this brings back the outer scope's hosts.
CBatchCalculationScope::~CBatchCalculationScope()
{
    SetImageWriterHost(m_pHosts->previousWriter);
    SetPostProcessingHost(m_pHosts->previousPipeline);
    SetModelHost(m_pHosts->previousModel);
    s_pCurrentScope = m_pHosts->previousScope;
}

// Keeps a bare pointer. The caller owns the series and has to set null, or another series, before
// it destroys this one.
void CBatchCalculationScope::setSeries(CExposureSeries* series)
{
    m_pHosts->pipeline.m_pSeries = series;
}

float CBatchCalculationScope::resultNoise() const
{
    return m_pHosts->pipeline.m_Dock.m_fResultNoise.load();
}

CBatchCalculationScope* CBatchCalculationScope::current()
{
    return s_pCurrentScope;
}

// Runs f on the application's thread and waits for it, so callers may capture locals by reference
// and read results afterwards. The GUI thread must be processing events meanwhile; if it were
// waiting for the calling thread, neither would go on.
void RunOnGuiThread(const std::function<void()>& f)
{
    QCoreApplication* app = QCoreApplication::instance();
    // On the GUI thread itself f is called directly, because a blocking queued call to one's own
    // thread deadlocks. The direct call also serves when there is no application object.
    if (app == nullptr || QThread::currentThread() == app->thread())
        f();
    else
        QMetaObject::invokeMethod(app, f, Qt::BlockingQueuedConnection);
}

// ---- The presets dock and the post-processing dock ----

namespace
{
// Presets and measurements from the live docks. Each access to a dock happens inside
// RunOnGuiThread, while the returned setting pointers are used by the caller afterwards; they are
// lent, and the caller does not free them.
class CDockBatchPresets : public IBatchPresets
{
public:
    CPostProcessing* presetAt(int index) override
    {
        CPostProcessing* setting = nullptr;
        RunOnGuiThread(
            [&]
            {
                if (g_pPresetsDock == nullptr || index < 0 || index >= g_pPresetsDock->presetCount()) return;
                HDRPresetGroupBox* tile = g_pPresetsDock->presetBox(index);
                // A tile whose preset failed to load counts as no preset, as does an index out of
                // range. The caller then gets null and runs nothing.
                if (!tile->m_bLoadFailed) setting = tile->postProcessing();
            });
        return setting;
    }
    CPostProcessing* presetByTitle(const QString& title) override
    {
        CPostProcessing* setting = nullptr;
        RunOnGuiThread(
            [&]
            {
                if (g_pPresetsDock == nullptr) return;
                if (HDRPresetGroupBox* tile = g_pPresetsDock->findPresetByTitle(title))
                    setting = tile->postProcessing();
            });
        return setting;
    }
    QString isoPresetTitle(int iso) override
    {
        QString name;
        RunOnGuiThread([&] { name = PostProcessingDockHost().presetName(2); });
        // Builds the key for presetByTitle, so it has to agree with the tiles' titles: ISO 400
        // gives the preset name followed by " ISO 400".
        return name + QStringLiteral(" ") + QString::asprintf("ISO %d", iso);
    }
    float measureSource(CExposureSeries& series) override
    {
        float iso = 0.0f;
        RunOnGuiThread(
            [&]
            {
                // The measurement comes first, because the ISO and the noise read below are the
                // dock's values after it.
                series.SetDenoiseSourceValue();
                // Without a dock the result stays 0, which BatchCalculatePP raises to 10 for the
                // title of its first preset.
                if (g_pPostProcessingDock == nullptr) return;
                iso = g_pPostProcessingDock->sourceIso();
                // The pipeline limits the result noise by the source's.
                if (CBatchCalculationScope::current() != nullptr)
                    static_cast<CDockSnapshot*>(PostProcessingHost().dock())
                        ->m_fSourceNoise.store(g_pPostProcessingDock->sourceNoise());
            });
        return iso;
    }
    float resultNoise() override
    {
        // Inside a scope the pipeline reports to the snapshot, not to the window's dock, so the
        // value has to be fetched from there.
        if (CBatchCalculationScope* scope = CBatchCalculationScope::current()) return scope->resultNoise();
        float noise = 0.0f;
        RunOnGuiThread(
            [&] { noise = g_pPostProcessingDock != nullptr ? g_pPostProcessingDock->resultNoise() : 0.0f; });
        return noise;
    }
    void resetGrainDefaults() override
    {
        RunOnGuiThread(
            [&]
            {
                IPostProcessingDockHost& host = PostProcessingDockHost();
                if (g_pPostProcessingDock != nullptr && host.hasOptionsWindow() &&
                    host.isOptionChecked(QStringLiteral("automatics/m_pResetGrainEngineCheckBox")))
                    g_pPostProcessingDock->SetDeNoiseAutoGrainValues(true);
            });
    }
};
} // namespace

std::unique_ptr<IBatchPresets> MakeDockBatchPresets()
{
    return std::make_unique<CDockBatchPresets>();
}

// Used for the series' own kernels and for the pipeline's Process, so both work with the same
// options.
SKernelRunOptions BatchKernelRun()
{
    return SKernelRunOptions{.panorama = false};
}

// ---- Automatic denoise ----

float BatchAutoTarget(int level)
{
    static constexpr float kTargets[5] = {0.0035f, 0.006f, 0.011f, 0.021f, 0.041f};
    // A level outside 0 to 4 gets 0.011, the target of level 2.
    return (level >= 0 && level < 5) ? kTargets[level] : 0.011f;
}

int BatchAutoSearch(float startIso, int level, const std::function<float()>& resultNoise,
                    const std::function<void(int iso)>& runIso,
                    const std::function<void(const QString&)>& log)
{
    constexpr int kLast = NOISE_ISO_STEP_COUNT - 1;
    float measured[NOISE_ISO_STEP_COUNT];
    // A negative entry means "not measured yet", which is what decides below whether a row is run.
    std::fill(std::begin(measured), std::end(measured), -1.0f);
    const float t = BatchAutoTarget(level);
    log(QStringLiteral("OptimumNoise: %1 - AutoLevel: %2").arg(double(t)).arg(level));

    // The current ISO value is the start value as it is; it names a row only when it is
    // one of the steps.
    float c = float(int(startIso));
    // Larger than any difference expected of noise values around these targets, so the first
    // measurement becomes the best so far.
    float bestDiff = 100.0f;
    int best = -1;
    // Direction is 1 after a step up, -1 after a step down and 0 before the first step. The
    // counter doubles as the end signal: a reversal or a close enough value raises it.
    int direction = 0;
    int changes = 0;
    for (int i = 0;;)
    {
        log(QStringLiteral("Iteration: %1").arg(i));
        // Read before anything has been run here: the caller must already have run the start
        // preset, or this value belongs to some earlier picture.
        const float m = resultNoise();
        int n = -1;
        // Exact comparison of floats works because c is either a whole number cut from the start
        // ISO or was itself made from a step. A start of 437.6 becomes 437 and matches only a step
        // of exactly 437; otherwise n stays -1.
        for (int row = 0; row <= kLast; ++row)
            if (float(NoiseIsoStep(row)) == c) n = row;
        if (n >= 0) measured[n] = m;
        const float d = std::fabs(m - t);
        if (d < bestDiff)
        {
            bestDiff = d;
            best = n;
        }
        // The tolerance is a fifth of the target: at 0.011 a result between about 0.0088 and
        // 0.0132 ends the search. The step widths below also go by the smallest difference so far,
        // not by the current one, so strides shorten once a value has come near.
        if (bestDiff <= 0.2f * t)
            ++changes; // close enough
        else if (t >= m)
        {
            // Cleaner than the target: a weaker preset.
            if (n > 1 && bestDiff > 0.75f * t)
                n -= 2;
            else if (n <= 0)
                break;
            else
                n -= 1;
            n = std::clamp(n, 0, kLast);
            // Turning back means the target lies between rows already tried, so the search ends
            // instead of swinging to and fro.
            if (direction == 1) ++changes;
            direction = -1;
        }
        else
        {
            // Noisier than the target: a stronger preset.
            if (n < kLast - 1 && bestDiff > 2.5f * t)
                n += 2;
            else if (n >= kLast)
                break;
            else
                n += 1;
            // From an unlisted start n is -1, so one step up leads to row 0 and a double step to
            // row 1.
            n = std::clamp(n, 0, kLast);
            if (direction == -1) ++changes;
            direction = 1;
        }
        if (n >= 0 && n <= kLast)
        {
            log(QStringLiteral("idx: %1").arg(n));
            // Rows already measured are not calculated a second time.
            if (measured[n] < 0.0f)
            {
                // Set before the run, so that the next pass files the new noise under this row.
                c = float(NoiseIsoStep(n));
                log(QStringLiteral("Finished with %1% - Next ISO %2")
                        .arg(double(m * 100.0f), 0, 'f', 6)
                        .arg(double(c), 0, 'f', 6));
                log(QStringLiteral("Dir Changes: %1").arg(changes));
                runIso(NoiseIsoStep(n));
            }
        }
        if (changes >= 1) break;
        // An upper limit on the passes, whatever the measurements do.
        if (++i >= 50) break;
    }
    return best;
}

// Applies a preset, or the automatic search, to a loaded series. The result is not returned: it
// stays in the pipeline's global image, where BatchCalculateDenoise picks it up. An empty logSink
// sends the log to standard output.
void BatchCalculatePP(CExposureSeries& series, const SBatchRunSettings& settings, IBatchPresets& presets,
                      bool preview, const std::function<void(const QString&)>& logSink)
{
    const std::function<void(const QString&)> log =
        logSink ? logSink : std::function<void(const QString&)>(printLine);
    log(QString(61, QLatin1Char('=')));
    log(QStringLiteral("HDRBatchExposureWidget::CalculatePP(): "));
    // Has to precede the first Process, because the pipeline host answers requests for the series
    // and the original image from this pointer.
    if (CBatchCalculationScope* scope = CBatchCalculationScope::current()) scope->setSeries(&series);

    auto run = [&](CPostProcessing* setting)
    {
        // A preset that was not found, or a series without the wanted plane, skips the run before
        // any pipeline state is touched.
        if (setting == nullptr) return;
        const SPlane plane = seriesPlane(&series, preview);
        if (plane.data == nullptr) return;
        setting->setExposureSeries(&series);
        setPostProcessingImage(plane.data, plane.width, plane.height, plane.width, plane.height, preview);
        setting->Process(series.m_iWidth, series.m_iHeight, preview, BatchKernelRun());
    };
    // Every series is measured, with a preset too: presets that work relative to the
    // source's noise would otherwise follow the picture measured before.
    const float startIso = presets.measureSource(series);
    if (!settings.autoDenoise)
    {
        run(presets.presetAt(settings.presetIndex));
        return;
    }

    // Only the title uses the limited value; the search gets the measured ISO as it is. A
    // measurement of 3.2 therefore starts with the preset for ISO 10.
    const int first = std::clamp(int(startIso), 10, 5000000);
    const QString firstTitle = presets.isoPresetTitle(first);
    log(firstTitle);
    presets.resetGrainDefaults();
    // This run supplies the noise that BatchAutoSearch reads in its first pass.
    run(presets.presetByTitle(firstTitle));
    // Preview runs measure no noise: every step of the search would see the same value,
    // walk the table and end with the first preset again.
    if (preview) return;

    auto runIso = [&](int iso) { run(presets.presetByTitle(presets.isoPresetTitle(iso))); };
    const int best = BatchAutoSearch(
        startIso, settings.autoLevel, [&] { return presets.resultNoise(); }, runIso, log);
    // An index of -1 names no preset, so there is no closing run.
    if (best >= 0 && best < NOISE_ISO_STEP_COUNT)
    {
        const QString title = presets.isoPresetTitle(NoiseIsoStep(best));
        log(QStringLiteral("Final Value: %1 - bestidx: %2").arg(title).arg(best));
        // The preset the search ran last need not be the best one, so the best is calculated again
        // to leave its picture in the pipeline.
        run(presets.presetByTitle(title));
    }
}

namespace
{
// Reports the preparation of the title's files and loads them into the series; false, with
// the failure in the progress log, when no image came in (or, where the run needs them, no
// full-size planes).
bool loadBatchSeries(CExposureSeries& series, const QStringList& files, const QString& title,
                     bool needFullBuffer, CDecodeAhead* decodedAhead)
{
    progressMessage(BATCH_PROGRESS_STAGE,
                    runText(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Bildvorbereitung")) +
                        QStringLiteral(": ") + title,
                    0);
    VecSExp list;
    for (const QString& file : files)
        list.append(SExp{file});
    series.LoadImages(list, {}, decodedAhead);
    // Denoising asks for the full-size planes because its runs read m_pFullBuffer; fusion passes
    // false and needs only the exposures.
    if (series.GetExposureCount() != 0 && (!needFullBuffer || series.m_pFullBuffer != nullptr)) return true;
    progressMessage(
        BATCH_PROGRESS_STAGE,
        runText(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Belichtungsreihe konnte nicht geladen werden.")),
        1);
    return false;
}
} // namespace

// Returns the pipeline's global image, which the caller reads but does not free and has to save
// before the next run. The series is handed out even on failure, so that the caller can tell a
// failed load, with no exposures, from a failed calculation.
std::uint16_t* BatchCalculateDenoise(const QStringList& files, const QString& title,
                                     const SBatchRunSettings& settings, IBatchPresets& presets,
                                     std::unique_ptr<CExposureSeries>& series, CDecodeAhead* decodedAhead)
{
    series = std::make_unique<CExposureSeries>(CExposureSeries::SDetached{});
    series->m_KernelRun = BatchKernelRun();
    if (!loadBatchSeries(*series, files, title, true, decodedAhead)) return nullptr;
    progressMessage(
        BATCH_PROGRESS_STAGE,
        runText(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Entrauschen")) + QStringLiteral(": ") + title, 0);
    BatchCalculatePP(*series, settings, presets, false);
    int w = 0, h = 0;
    postProcessingImageSize(w, h);
    // The caller saves the image with the series' width and height, so an image of any other size
    // must not be returned.
    if (w != series->m_iWidth || h != series->m_iHeight) return nullptr;
    return postProcessingImage();
}

// Returns a FreeImage bitmap with three floats per pixel that the caller has to unload, or null.
// The series is handed out too, since its size is needed for writing.
FIBITMAP* BatchCalculateFusion(const QStringList& files, const QString& title,
                               std::unique_ptr<CExposureSeries>& series, CDecodeAhead* decodedAhead)
{
    series = std::make_unique<CExposureSeries>(CExposureSeries::SDetached{});
    series->m_KernelRun = BatchKernelRun();
    series->TakePublishedFusionOperator();
    if (!loadBatchSeries(*series, files, title, false, decodedAhead)) return nullptr;
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, series->m_iWidth, series->m_iHeight);
    if (bitmap == nullptr) return nullptr;
    MP_calcLUTSignedCurve(ModelHost().rawImportSettings().fDeGhostBlend);
    if (!series->FuseIntoBitmap(bitmap))
    {
        // On failure nobody else knows the bitmap, so it is released here.
        FreeImage_Unload(bitmap);
        return nullptr;
    }
    return bitmap;
}

bool BatchFusionAvailable()
{
    return true;
}

QString BatchFusionUnavailableText()
{
    return QCoreApplication::translate("HDRBatchWindow",
                                       "Die 32-Bit-Fusion ist in dieser Version nicht verfügbar.");
}

// Estimates the rest from the mean time per finished series. With 2 of 5 done after 60000 ms,
// 60000 * 3 / 2 gives 90000 ms, shown as 1 minute and 30 seconds.
QString BatchProgressText(int done, int count, double elapsedMs)
{
    QString text = QStringLiteral("%1/%2 ").arg(done).arg(count) +
                   runText(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "abgeschlossen"));
    // Without a finished series there is no mean, and the division above the estimate's texts
    // would be by zero.
    if (done <= 0) return text;
    const double remaining = elapsedMs * double(count - done) / double(done);
    const long long secs = (static_cast<long long>(remaining) / 1000) % 60;
    const long long mins = static_cast<long long>(remaining) / 60000;
    // Less than a whole second left, as after the last series, shows the count alone.
    if (mins > 0 || secs > 0)
    {
        text += QStringLiteral(" - ") +
                runText(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "geschätze Restzeit")) +
                QStringLiteral(": ");
        if (mins > 1)
            text += QString::number(mins) + QStringLiteral(" ") +
                    runText(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Minuten")) + QStringLiteral(" ");
        else if (mins == 1)
            text += QStringLiteral("1 ") + runText(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Minute")) +
                    QStringLiteral(" ");
        if (secs > 1)
            text += QString::number(secs) + QStringLiteral(" ") +
                    runText(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Sekunden"));
        else if (secs == 1)
            text += QStringLiteral("1 ") + runText(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Sekunde"));
    }
    return text;
}

// Works through the checked jobs from the last to the first and goes on after a failed one,
// collecting its reason in the result. It calculates on the calling thread and installs no hosts
// itself; settings stay frozen only if the caller holds a CBatchCalculationScope.
SBatchRunResult RunBatch(const SBatchRunSettings& settings, const QVector<SBatchSeriesJob>& jobs,
                         IBatchPresets& presets, const std::atomic<bool>& cancel,
                         const std::function<void(int index)>& seriesDone)
{
    SBatchRunResult result;
    auto written = [&result](const QString& path)
    {
        ++result.written;
        result.writtenFiles.append(path);
    };
    auto failed = [&result](const QString& title, const QString& reason)
    {
        ++result.failed;
        result.failures.append(SBatchFailure{title, reason});
    };
    auto notWritten = [](const QString& path)
    {
        return runText(QT_TRANSLATE_NOOP("HDRBatchProcessThread",
                                         "Die Datei %1 konnte nicht geschrieben werden."))
            .arg(QFileInfo(path).fileName());
    };
    int count = 0;
    QStringList firstFiles;
    for (const SBatchSeriesJob& job : jobs)
        if (job.checked)
        {
            ++count;
            // Keeps one entry per checked job, even for a job without files, so that names and
            // jobs stay in step.
            firstFiles << (job.files.isEmpty() ? job.title : job.files.first());
        }
    // Results keep their sources' base names, in the window as on the command line; only
    // the series the run writes count for names they share.
    const QStringList titles = BatchOutputTitles(firstFiles);
    QStringList outputs;
    // Spreads the names back over all jobs, so that outputs has the same indices as jobs. With the
    // first and third of three jobs checked it becomes: first name, empty, second name.
    qsizetype named = 0;
    for (const SBatchSeriesJob& job : jobs)
        outputs << (job.checked ? titles[named++] : QString());
    MP_UI_SetAnimCount(0.0f);
    int done = 0;
    double elapsed = 0.0;
    float anim = 0.0f;
    // The files of the series after the current one decode while it computes: one series
    // ahead, handed to that series' load (and released when the run ends before it).
    std::unique_ptr<CDecodeAhead> ahead;
    auto decodeNextAhead = [&](int current)
    {
        // Searches downwards because the main loop runs downwards, and skips unchecked jobs, whose
        // files nobody will load.
        for (int next = current - 1; next >= 0; --next)
            if (jobs[next].checked)
            {
                ahead = std::make_unique<CDecodeAhead>(jobs[next].files);
                return;
            }
    };
    for (int e = int(jobs.size()) - 1; e >= 0; --e)
    {
        // Looked at only between series: one already begun is finished and written. Files written
        // before the cancellation stay in the result.
        if (cancel.load())
        {
            result.cancelled = true;
            break;
        }
        const SBatchSeriesJob& job = jobs[e];
        if (job.checked)
        {
            // Must come before decodeNextAhead, which overwrites ahead and would throw away the
            // files decoded for this series. The first series finds null here and is loaded
            // without a head start.
            const std::unique_ptr<CDecodeAhead> decodedAhead = std::move(ahead);
            decodeNextAhead(e);
            ModelHost().applyLuminanceWeights();
            // The engine seed is not advanced per series: the pipeline starts every run
            // from the same seed, so a result does not depend on its place in the list.
            MP_UI_SetAnimCount(anim += 1.0f);
            const double t0 = MP_TimerStart();
            if (settings.fusion)
            {
                std::unique_ptr<CExposureSeries> series;
                FIBITMAP* fused = BatchCalculateFusion(job.files, job.title, series, decodedAhead.get());
                if (fused != nullptr)
                {
                    const QString path =
                        BatchOutputPath(settings.target, outputs[e], settings.extension, true);
                    progressMessage(BATCH_PROGRESS_STAGE,
                                    runText(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Speichere")) +
                                        QStringLiteral(" ") + QFileInfo(path).fileName(),
                                    0);
                    if (SaveHdrImageToFile(path, series->m_iWidth, series->m_iHeight, fused))
                        written(path);
                    else
                        failed(job.title, notWritten(path));
                    FreeImage_Unload(fused);
                }
                else
                {
                    const QString reason =
                        runText(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Zu wenig Arbeitsspeicher"));
                    progressMessage(BATCH_PROGRESS_STAGE, reason, 2);
                    failed(job.title, reason);
                }
            }
            else
            {
                // Lives until the end of this branch, because saving still needs its size and its
                // master's path.
                std::unique_ptr<CExposureSeries> series;
                const std::uint16_t* image = BatchCalculateDenoise(job.files, job.title, settings, presets,
                                                                   series, decodedAhead.get());
                if (image != nullptr)
                {
                    // The name is chosen only now, with the earlier results already on disk, since
                    // an existing file makes the denoise mode pick the next free name.
                    const QString path =
                        BatchOutputPath(settings.target, outputs[e], settings.extension, false);
                    progressMessage(BATCH_PROGRESS_STAGE,
                                    runText(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Speichere")) +
                                        QStringLiteral(" ") + QFileInfo(path).fileName(),
                                    0);
                    const CExposure* master = series->GetMaster();
                    if (SaveImageToFile(path, image, 100, false, nullptr, series->m_iWidth, series->m_iHeight,
                                        master != nullptr ? master->GetFilePath() : QString(), nullptr))
                        written(path);
                    else
                        failed(job.title, notWritten(path));
                }
                else
                    failed(job.title,
                           series != nullptr && series->GetExposureCount() == 0
                               ? runText(QT_TRANSLATE_NOOP("HDRBatchProcessThread",
                                                           "Belichtungsreihe konnte nicht geladen werden."))
                               : runText(QT_TRANSLATE_NOOP("HDRBatchProcessThread",
                                                           "Das Bild konnte nicht berechnet werden.")));
                // The scope holds a bare pointer to the series, which is destroyed at the end of
                // this branch.
                if (CBatchCalculationScope* scope = CBatchCalculationScope::current())
                    scope->setSeries(nullptr);
            }
            ++done;
            elapsed += MP_TimerElapsedMs(t0);
            progressMessage(BATCH_PROGRESS_STAGE, BatchProgressText(done, count, elapsed), 1);
        }
        // Called for every job passed, whether unchecked, written or failed; an empty function may
        // be given.
        if (seriesDone) seriesDone(e);
        // The bar counts all jobs, while the text above counts only checked ones. With four jobs
        // it shows 0.25 after index 3 and 1.0 after index 0.
        progressSendValue(BATCH_PROGRESS_STAGE, 1.0f - float(e) / float(jobs.size()));
    }
    return result;
}

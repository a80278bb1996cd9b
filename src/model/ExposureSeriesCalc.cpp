/*
 * Prepares an exposure series and calculates its HDR image. AutoPrepare runs alignment, brightness
 * optimisation, the rebuild of synthetic images and ghost correction in that order, as far as the
 * import settings ask for them. CalculateHDR takes over the published fusion operator, compares
 * the series with the remembered SCalcState and then runs CalculatePass once or twice.
 * CalculatePass copies or fuses the active exposures into the working buffer and sharpens a
 * preview. Both read the preview mode from the host, so CalculateHDR sets it before each pass and
 * puts the caller's mode back afterwards.
 */
#include "model/AlignmentThread.h"
#include "model/ExposureSeries.h"
#include "model/FusionOperator.h"
#include "model/KernelRunner.h"
#include "model/ModelHost.h"
#include "model/SeriesTexts.h"
#include "model/engine/MP_Fusion.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_LUT.h"
#include "engine/MP_Math.h"
#include "engine/MP_Memory.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/denoise/MP_ImageStatistics.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
const char* const kUnderscoreLine = "_____________________________________________________________";

// Program-wide: the time between two series calculations.
double s_lastCalculation = -1.0;
} // namespace

// The order matters: synthetic images are derived from the master, so they are rebuilt after the
// steps that can change its pixels, and ghosts are looked for last, on aligned and re-exposed
// images. A non-null exposure limits the preparation to that image's alignment request and leaves
// out the ghost correction, which compares the whole series with one reference.
void CExposureSeries::AutoPrepare(CExposure* exposure)
{
    ModelHost().applyLuminanceWeights();
    const SRawImportSettings settings = ModelHost().rawImportSettings();
    const bool align = settings.AlignmentRequested();
    if (align)
    {
        // Slider values below the middle are drawn towards it.
        auto mapped = [](float v) { return v < 0.5f ? 0.2f + 0.6f * v : v; };
        // For radius and precision, 0 becomes 0.2, 0.25 becomes 0.35 and 0.5 stays 0.5, so the
        // mapping has no jump at the middle.
        AlignExposures(2, settings.bAlignDisplacement, settings.bAlignRotate, settings.bAlignZoom,
                       settings.bAlignDetail, settings.bAlignMicroDetails,
                       mapped(settings.fAlignSearchRadius), mapped(settings.fAlignPrecision),
                       settings.bAlignAutoCrop, settings.iAlignInterpolation, settings.bAlignGenetic,
                       exposure);
    }
    if (settings.bOptimize && settings.bOptimizeExposure) OptimizeLatitude();
    if (align || settings.bOptimize) UpdateSyntheticExposures();
    if (settings.bDeGhost && exposure == nullptr) DeGhost(settings.fDeGhostSharpness);
}

// Gives the target brightness of image k of n on a power curve from minimum (k = 0) to maximum (k
// = n - 1), for a positive exponent. With 0.2 to 0.8, n = 4 and exponent 1 the targets are 0.2,
// 0.4, 0.6 and 0.8; exponent 2 moves the second one down to about 0.27. The max() keeps n = 1 from
// dividing by zero.
float LatitudeTarget(float minimum, float maximum, int k, int n, float exponent)
{
    return minimum + (maximum - minimum) * MP_pow(float(k) / float(std::max(1, n - 1)), exponent);
}

// Works in two rounds over the real images that have a preview: the first finds the range of their
// measured quality, the second queues a job per image that moves it from its own value to its
// place on the LatitudeTarget curve. Synthetic images are left out, because AutoPrepare rebuilds
// them from the master afterwards.
void CExposureSeries::OptimizeLatitude()
{
    // The timing lines of the re-exposure jobs stay quiet; the caller's switch comes back.
    const int timing = MP_UI_GetTimingOutput();
    MP_UI_SetTimingOutput(0);
    const double start = MP_TimerStart();
    progressRegisterStage(7, 0);
    progressSetTitle(SeriesProgressTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Belichtungsoptimierung")));
    const float exponent = MP_UI_GetOptimizeLatitudeExponent();
    std::printf("%s\nOptimizeLatitude (GammaCorrction)-> Exponent: %g\n", SeriesRule(), double(exponent));
    progressSendMessage(7, CExposureSeriesText::tr("Berechne Belichtungsreihen Optimierung"), 0, 0.0f);
    progressMessage(7, CExposureSeriesText::tr("Belichtungen werden ermittelt"), 0);

    const int count = int(m_vecExposures.size());
    auto measurable = [](const CExposure* e) { return !e->m_bSynthetic && e->m_pPreviewBuffer != nullptr; };
    auto quality = [&](const CExposure* e)
    { return MP_CalcExposureQuality(float(m_iPreviewWidth), float(m_iPreviewHeight), e->m_pPreviewBuffer); };
    // The range starts inverted, so the first measured image sets both ends. With nothing to
    // measure n stays 0 and the job section below is not entered.
    float minimum = 1.0f, maximum = 0.0f;
    int n = 0;
    for (int i = 0; i < count; ++i)
    {
        const CExposure* e = m_vecExposures[i];
        if (measurable(e))
        {
            const float q = quality(e);
            minimum = std::min(minimum, q);
            maximum = std::max(maximum, q);
            ++n;
        }
        progressSendValue(7, float(i + 1) * 0.1f / float(count));
    }
    std::printf("Bilder:%d Min: %g Max:%g\n", n, double(minimum), double(maximum));
    // Images that lie too close together get a wider range to spread over. For values between 0
    // and 1 the first exponent lowers the minimum and the second raises the maximum: 0.5 and 0.55
    // become about 0.31 and 0.70.
    if (maximum - minimum < 0.1f)
    {
        minimum = MP_pow(minimum, 1.6666666f);
        maximum = MP_pow(maximum, 0.6f);
        std::printf("Belichtungsdistanz vergrößern Min: %g Max:%g\n", double(minimum), double(maximum));
    }
    // Fewer than three images are left as they are. The buffer request covers one preview image,
    // three 16-bit samples or 6 bytes per pixel, and without it no job is queued.
    if (n > 2 &&
        MP_GetBuffer(std::uint64_t(m_iPreviewWidth) * std::uint64_t(m_iPreviewHeight) * 6) != nullptr)
    {
        const int threads = MP_CalcMaxThreadsForMemory(m_iPreviewWidth, m_iPreviewHeight, 7);
        if (MP_UI_GetTimingOutput() != 0) std::printf("Using up to %d threads at 32BIT\n", threads);
        CAlignmentThreadPool pool(threads);
        // k counts the measurable images in series order, not by measured quality, so the order of
        // m_vecExposures decides which image gets the darker target.
        int k = 0;
        for (int i = 0; i < count; ++i)
        {
            CExposure* e = m_vecExposures[i];
            if (measurable(e))
            {
                const float q = quality(e);
                if (q >= minimum && q <= maximum)
                {
                    const float target = LatitudeTarget(minimum, maximum, k, n, exponent);
                    std::printf("%s: %6.4f dlum: %6.4f\n", qPrintable(e->GetFileName()), double(q),
                                double(target));
                    CAlignmentThread* job = pool.AddJob(eAJ_MATCH_LUMINANCE);
                    job->m_pExposure = e;
                    job->m_iWidth = m_iWidth;
                    job->m_iHeight = m_iHeight;
                    job->m_iPreviewWidth = m_iPreviewWidth;
                    job->m_iPreviewHeight = m_iPreviewHeight;
                    // A and B name the same buffers, so the exposure's own full and preview images
                    // take the new brightness; there is no separate destination.
                    job->m_pImageA = job->m_pImageB = e->m_pFullBuffer;
                    job->m_pPreviewA = job->m_pPreviewB = e->m_pPreviewBuffer;
                    job->m_fLuminanceFrom = q;
                    job->m_fLuminanceTo = target;
                }
                // Counted even when the image got no job, so that the later images keep their
                // places on the curve.
                ++k;
            }
            progressSendValue(7, float(i + 1) * 0.7f / float(count) + 0.1f);
        }
        pool.Run();
        // Measured again from the same preview buffers, which is why it has to wait until the pool
        // has run.
        for (const CAlignmentThread* job : pool.m_vJobs)
            std::printf("%s: %6.4f\n", qPrintable(job->m_pExposure->GetFileName()),
                        double(quality(job->m_pExposure)));
    }
    progressSendMessage(7, CExposureSeriesText::tr("Belichtungsreihen Optimierung abgeschlossen"), 0, 1.0f);
    std::printf("%6.2f ms OptimizeLatitude Full\n", MP_TimerElapsedMs(start));
    MP_UI_SetTimingOutput(timing);
}

void CExposureSeries::ClearCalcState()
{
    m_CalcState = SCalcState();
}

// Compares exposures by address and by the values that influence the fusion, then the operator's
// name, compression and parameters. The parameters are compared as bytes, so one changed bit
// counts as a change. Positions matter: two exposures that swap places make the states differ.
bool CExposureSeries::CalcStateEquals() const
{
    const SCalcState& s = m_CalcState;
    for (int i = 0; i < m_vecExposures.size() && i < kMaxExposures; ++i)
    {
        const CExposure* e = m_vecExposures[i];
        if (s.images[i] != e || s.averageLuminance[i] != e->m_fAverageLuminance ||
            s.globalWeight[i] != e->m_fGlobalWeight || s.active[i] != e->m_bActive ||
            s.master[i] != e->m_bMaster || s.synthetic[i] != e->m_bSynthetic ||
            s.exposureValue[i] != e->m_fExposureValue)
            return false;
    }
    return s.fusionKernelName == m_strFusionKernelName && s.fusionCompression == m_fFusionCompression &&
           std::memcmp(s.fusionParameters, m_afFusionParameters, sizeof(m_afFusionParameters)) == 0;
}

// Has to record the same fields that CalcStateEquals reads; a field added to one belongs in the
// other too. The image pointers serve as identities and are compared there, not followed.
void CExposureSeries::StoreCalcState()
{
    SCalcState& s = m_CalcState;
    for (int i = 0; i < m_vecExposures.size() && i < kMaxExposures; ++i)
    {
        CExposure* e = m_vecExposures[i];
        s.images[i] = e;
        s.averageLuminance[i] = e->m_fAverageLuminance;
        s.globalWeight[i] = e->m_fGlobalWeight;
        s.active[i] = e->m_bActive;
        s.master[i] = e->m_bMaster;
        s.synthetic[i] = e->m_bSynthetic;
        s.exposureValue[i] = e->m_fExposureValue;
    }
    s.fusionKernelName = m_strFusionKernelName;
    s.fusionCompression = m_fFusionCompression;
    std::memcpy(s.fusionParameters, m_afFusionParameters, sizeof(m_afFusionParameters));
}

bool CExposureSeries::CalcStateChanged(bool reset)
{
    // Compared before the reset, since afterwards the series would be measured against an empty
    // state.
    const bool changed = !CalcStateEquals();
    if (reset) ClearCalcState();
    return changed;
}

// Picks the image that CalculatePass copies when fewer than two exposures are active, and whose
// absence stops the pass. An active master wins; next comes the last active image in series order
// with a luminance below 0.5, then the middle active one. Without an active master, 0.2, 0.4 and
// 0.7 give the 0.4 image, while 0.6, 0.7 and 0.8 give 0.7. Returns null for an empty series or
// when the chosen image has no working buffer.
unsigned short* CExposureSeries::CalculationBase() const
{
    QVector<CExposure*> active;
    for (CExposure* e : m_vecExposures)
        if (e->m_bActive) active.append(e);
    for (CExposure* e : active)
        if (e->m_bMaster) return e->GetWorkingBuffer();
    CExposure* base = nullptr;
    for (CExposure* e : active)
        if (e->m_fAverageLuminance < 0.5f) base = e;
    if (base == nullptr && !active.isEmpty()) base = active[active.size() / 2];
    // With every image switched off the master still gives the series its image.
    if (base == nullptr)
        base =
            m_pMaster != nullptr ? m_pMaster : (m_vecExposures.isEmpty() ? nullptr : m_vecExposures.first());
    return base != nullptr ? base->GetWorkingBuffer() : nullptr;
}

// Calculates one image in the host's current preview mode. lastPass only controls the progress
// messages, so the preview pass before a full-size one stays quiet. Returns false when there is no
// base image, no destination, or when fusion or sharpening fails.
bool CExposureSeries::CalculatePass(bool lastPass, const SKernelRunOptions& run)
{
    const bool timing = MP_UI_GetTimingOutput() != 0;
    if (lastPass) progressSendMessage(3, CExposureSeriesText::tr("Berechne HDR-Bild"), 0, 0.0f);
    if (timing) std::printf("%s\n", kUnderscoreLine);
    const double now = MP_TimerStart();
    // The negative start value marks that nothing has been calculated yet; the first run then
    // reports 0 ms.
    const double sinceLast = s_lastCalculation < 0.0 ? 0.0 : MP_TimerElapsedMs(s_lastCalculation);
    s_lastCalculation = now;
    if (timing)
        std::printf("%11.4f ms Time since last HDR - MP_buffer_size: %llu\n", sinceLast,
                    (unsigned long long)MP_buffer_size);

    // Synthetic images remember the mode they were made for. Those made for the other mode are
    // rebuilt before the base is fetched, since the base may itself be a synthetic image.
    const bool preview = ModelHost().previewMode();
    for (CExposure* e : m_vecExposures)
        if (e->m_bSynthetic && e->m_bSyntheticPreviewMode != preview)
            e->MakeSynthetic(m_pMaster, e->m_fExposureValue);

    const int width = GetWorkingWidth(), height = GetWorkingHeight();
    const float scaling = preview ? MP_UI_GetPreviewScalingFactor() : 1.0f;
    const unsigned short* base = CalculationBase();
    if (base == nullptr)
    {
        std::printf("CExposureSeries::CalculateHDR() -> No image to calculate from\n");
        return false;
    }
    if (m_pFullBuffer == nullptr && m_pPreviewBuffer == nullptr && !AllocateBuffers())
        return false; // AllocateBuffers has reported the missing memory
    unsigned short* destination = GetWorkingBuffer();
    if (destination == nullptr) return false;

    ModelHost().applyLuminanceWeights();
    auto params = MakeLuminanceParams();
    params->loopstep = MP_UI_GetLoopstep();
    params->previewscalingfactor = scaling;
    params->kernel_exponent = MP_UI_GetKernelExponent();
    if (timing)
        std::printf("Resolution (%d,%d) - Megapixel: %g - Preview scaling: %g\n", width, height,
                    double(width) * height / 1000000.0, scaling);
    if (lastPass) progressSendMessage(3, CExposureSeriesText::tr("Erzeuge Gewichtungsmaps"), 0, 0.01f);

    MP_TimerStartGlobal();
    MP_ClearBuffer();
    const double start = MP_TimerStart();
    // One active image is the series image; more are fused with the operator's weights.
    if (CountActiveExposures() < 2)
    {
        MP_MT_CopyRows(destination, base, height, size_t(width) * 6);
        if (timing) std::printf("%11.4f ms copy image to HDR\n", MP_TimerElapsedMs(start));
    }
    else
    {
        SFusionJob job;
        // The weight maps fill the job that the merge reads, so the merge is not tried when they
        // fail.
        if (!CalculateWeightMaps(job, *params) || !MP_CalcExposureMerge(&job, destination))
        {
            std::printf("CExposureSeries::CalculateHDR() -> The images could not be fused\n");
            return false;
        }
        if (timing) std::printf("%11.4f ms weighted fusion to HDR\n", MP_TimerElapsedMs(start));
    }

    // The preview is sharpened in place, with destination as both source and target. The full-size
    // pass leaves this step out.
    if (preview)
    {
        using C = MP_Controls::Sharpen;
        const auto controls = MP_controlsOf(params.get());
        controls[C::strength] = 0.4f;
        SetFlatCurve(controls.row(C::masking));
        controls.at(C::layer, 1) = 100.0f;
        if (RunImageKernel(MP_Kernel::Sharpen, width, height, destination, destination, params.get(), run) !=
            MP_SUCCESS)
        {
            std::printf("CExposureSeries::CalculateHDR() -> The preview could not be sharpened\n");
            return false;
        }
    }
    const double elapsed = MP_TimerElapsedMs(start);
    if (timing)
        std::printf("%11.4f ms HDR calculation time - MP_buffer_size: %llu (%5.2f Megapixel/s)\n", elapsed,
                    (unsigned long long)MP_buffer_size,
                    elapsed > 0.0 ? double(width) * height / elapsed / 1000.0 : 0.0);
    if (lastPass) progressSendMessage(3, CExposureSeriesText::tr("HDR-Berechnung abgeschlossen"), 0, 1.0f);
    return true;
}

// The compression is taken over in either case. With an empty kernel name the series keeps its
// previous operator and parameters and the method returns false.
bool CExposureSeries::TakePublishedFusionOperator()
{
    m_fFusionCompression = PublishedFusionCompression();
    // One copy: the name and the parameters published together.
    const SPublishedFusionOperator op = PublishedFusionOperator();
    if (op.kernel.isEmpty()) return false;
    m_strFusionKernelName = op.kernel;
    std::memcpy(m_afFusionParameters, op.parameters, sizeof(m_afFusionParameters));
    return true;
}

// Returns true when a new image was calculated, and false both when nothing had changed and when a
// pass failed. The operator is taken over first, so that a newly published one counts as a change
// in the comparison.
bool CExposureSeries::CalculateHDR(bool force)
{
    TakePublishedFusionOperator();
    // A series of panorama pictures wraps in every run of its calculation; otherwise the
    // runs take the series' own options (the user's setting where they leave it).
    SKernelRunOptions run = m_KernelRun;
    if (MP_UI_GetSeriesPanorama() == 1) run.panorama = true;
    if (!force)
    {
        const bool unchanged = CalcStateEquals();
        // The remembered state is dropped whether or not it matched, so one stored state answers a
        // single unforced call.
        ClearCalcState();
        if (unchanged) return false;
    }
    MP_UI_SetCalculationActive(1);
    IModelHost& host = ModelHost();
    if (MP_UI_GetBatchMode() == 0 && host.exposureWeightingIndex() >= 0)
        CalcGlobalHDRWeights(host.exposureWeightingIndex());
    MP_UI_SetFusionParameter(0.0f);
    MP_UI_SetFusionOption(0);
    host.seriesCalculationStarted();

    progressRegisterStage(3, 0);
    progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));
    host.fitPreviewOnce();
    MP_calcLUTSignedCurve(host.rawImportSettings().fDeGhostBlend);

    const bool previewMode = host.previewMode();
    // In preview mode there is one preview pass. Otherwise pass 0 calculates the preview and pass
    // 1 the full size, and a failure in pass 0 skips pass 1.
    const int passes = previewMode ? 1 : 2;
    MP_UI_SetFusionVariant(1);
    bool done = true;
    for (int pass = 0; pass < passes && done; ++pass)
    {
        host.setPreviewMode(pass == 0);
        done = CalculatePass(pass == passes - 1, run);
    }
    // Needed after a failed first pass too, which would otherwise leave a full-size session in
    // preview mode.
    host.setPreviewMode(previewMode);

    if (done && !host.postProcessingDockVisible()) host.compareDockRefresh();
    MP_UI_SetCalculationActive(0);
    return done;
}

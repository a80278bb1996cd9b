/*
 * Runs the post-processing operators over a 16-bit RGB image in place: Process picks the image,
 * runs the active operators in list order through runOperator, then adds film look, grain,
 * painting and display views around them. An SRun carries image, sizes, progress, selection and
 * first failure from step to step, and its exec starts the kernels. Steps also share engine-wide
 * state such as luminance weights, random seed, force mode and mask buffers, so their order
 * matters. Upload and read-back flags follow from where the neighbouring kernels run, which spares
 * copies between processor and OpenCL device.
 */
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingHost.h"
#include "postprocessing/PostProcessingRun.h"

#include "model/ExposureSeries.h"
#include "model/ModelHost.h"

#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Memory.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_ImageStatistics.h"
#include "engine/denoise/MP_NoiseEstimation.h"
#include "engine/operators/display/MP_DisplayConvert.h"
#include "engine/operators/painter/MP_PainterPipeline.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

// May yield null; runOperator then leaves the operator's result unblended.
PPMaskBlend PPCurrentMaskBlend();

namespace
{
// The engine's random seed at start: every run of the pipeline starts from it.
constexpr std::int32_t kPipelineStartSeed = 0x7F3DCB49;

// Pads the title with dashes to 67 characters: "Post-Processing " has 16, so 51 dashes follow. A
// longer title is printed uncut.
void printRule(bool on, const char* title)
{
    if (!on) return;
    std::string line(title);
    if (line.size() < 67) line.append(67 - line.size(), '-');
    std::printf("%s\n", line.c_str());
}


// The first and last kernels an operator runs (null when it runs none).
const char* lastKernelOf(const CPostProcessing& pp, const SOperator& op, const QByteArray& kernel)
{
    // Tested in reverse running order, because an operator runs LocalContrast, then its own
    // kernel, then bwpoint. With all three present the answer is bwpoint.
    if (op.bCalcBW) return MP_Kernel::bwpoint;
    if (pp.isOperatorEffective(op)) return kernel.constData();
    if (op.iprecalcSmooth > 0) return MP_Kernel::LocalContrast;
    return nullptr;
}

// The mirror of lastKernelOf, tested in running order. The result may point into `kernel`, so the
// caller's byte array has to outlive its use.
const char* firstKernelOf(const CPostProcessing& pp, const SOperator& op, const QByteArray& kernel)
{
    if (op.iprecalcSmooth > 0) return MP_Kernel::LocalContrast;
    if (pp.isOperatorEffective(op)) return kernel.constData();
    if (op.bCalcBW) return MP_Kernel::bwpoint;
    return nullptr;
}

// The grain section's switches, as the user reads them there.
const char* const kAnalogGrainTitle = QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Natürliches Filmkorn");
const char* const kFractalGrainTitle = QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Fraktales Filmkorn");
} // namespace

// Without a dock, or when the dock knows no title, the raw kernel name comes back, so a non-empty
// name never gives an empty title.
QString PPKernelTitle(const QString& kernel)
{
    const IPostProcessingDock* dock = PostProcessingHost().dock();
    const QString title = dock != nullptr ? dock->kernelTitle(kernel) : QString();
    return title.isEmpty() ? kernel : title;
}

// A name on the operator itself wins over the catalogue title.
QString CPostProcessing::operatorTitle(const SOperator& op)
{
    return op.strName.isEmpty() ? PPKernelTitle(op.strKernel) : op.strName;
}

// Fills the first twelve floats of the row with x at even and y at odd columns; i = 3 writes x =
// 0.6 to row[6] and y[3] to row[7]. Later columns keep their values.
void PPSetSpline(float* row, const float (&y)[6])
{
    for (int i = 0; i < 6; ++i)
    {
        row[2 * i] = 0.2f * float(i);
        row[2 * i + 1] = y[i];
    }
}

void PPSetFlatSpline(float* row)
{
    PPSetSpline(row, {1, 1, 1, 1, 1, 1});
}

// Touches just the first two columns, so the row should be cleared beforehand if the others are to
// be zero.
void PPSetLayerRow(float* row)
{
    row[0] = 0.0f;
    row[1] = 100.0f;
}

// Clears the parameter rows alone. Scaling factor, luminance weights, lummin/lummax and depth map
// in the same block survive, which lets runOperator reuse one block for several kernels.
void PPClearRows(MP_Params* block)
{
    std::memset(block->p, 0, sizeof(block->p));
}

// Copies whole rows, so every pfValues must hold at least as many floats as a block row. Since
// surplus block rows are left alone, callers zero them first to keep an earlier kernel's values
// out.
void PPCopyOperatorRows(const SOperator& op, MP_Params* block)
{
    const qsizetype n = std::min<qsizetype>(op.parameters.size(), MP_MAX_PARAMETER);
    for (qsizetype k = 0; k < n; ++k)
        std::memcpy(block->p[k], op.parameters[k].pfValues, sizeof(block->p[k]));
}

// Success, a null record or an already noted failure changes nothing. With codes 0-like success,
// then two different errors, the first error is what stays, together with its own title and
// kernel.
void PPNoteFailure(SPPKernelFailure* failure, int code, const QString& title, const char* kernel)
{
    if (failure == nullptr || code == MP_SUCCESS || failure->failed()) return;
    failure->code = code;
    failure->title = title.isEmpty() ? QString::fromLatin1(kernel) : title;
    failure->kernel = QString::fromLatin1(kernel);
}

// Zeroes the whole block, pointers included, before filling in what the engine supplies. The
// weights, exponent and loop step are read from engine state at this moment, so a change made
// there later does not reach a block already filled.
void CPostProcessing::fillFreshBlock(MP_Params* block, int fullWidth, int fullHeight, int width,
                                     int height) const
{
    std::memset(static_cast<void*>(block), 0, sizeof(MP_Params));
    block->previewscalingfactor = MP_CalcPreviewScalingFactor(fullWidth, fullHeight, width, height);
    MP_UI_GetLuminanceWeights(&block->lumr, &block->lumg, &block->lumb);
    block->kernel_exponent = MP_UI_GetKernelExponent();
    block->loopstep = MP_UI_GetLoopstep();
}

// Asks the registry whether the kernel would do anything with these parameters. The scratch block
// starts at zero so that rows the operator lacks count as zero and not as leftover memory.
bool CPostProcessing::isOperatorEffective(const SOperator& op) const
{
    auto scratch = std::make_unique<MP_Params>();
    std::memset(static_cast<void*>(scratch.get()), 0, sizeof(MP_Params));
    PPCopyOperatorRows(op, scratch.get());
    return MP_isKernelActive(op.strKernel.toLatin1().constData(), scratch.get()) != 0;
}

// Gives the upload flag for the operator at `index`: walks back past inactive operators and those
// that run no kernel, to the nearest one that does. If operators 0 and 2 are active but 2 has no
// effect, index 3 is judged by operator 0.
bool CPostProcessing::previousKernelRanOnCpu(int index) const
{
    for (int j = index - 1; j >= 0; --j)
    {
        const SOperator& op = m_vecOperators[j];
        if (!op.bActive) continue;
        const QByteArray kernel = op.strKernel.toLatin1();
        // `last` can point into the local `kernel`, so it is used up here before that array goes
        // away.
        if (const char* last = lastKernelOf(*this, op, kernel)) return PPRunsOnCpu(last);
    }
    // With no earlier kernel the current pixels are in main memory and have to be uploaded.
    return true;
}

// Gives the read-back flag, searching forward in the same way as previousKernelRanOnCpu searches
// back.
bool CPostProcessing::nextKernelRunsOnCpu(int index) const
{
    for (int j = index + 1; j < m_vecOperators.size(); ++j)
    {
        const SOperator& op = m_vecOperators[j];
        if (!op.bActive) continue;
        const QByteArray kernel = op.strKernel.toLatin1();
        if (const char* first = firstKernelOf(*this, op, kernel)) return PPRunsOnCpu(first);
    }
    // After the last kernel the result must return to main memory, because the remaining steps of
    // Process work on the image there.
    return true;
}

// Runs the whole pipeline on the working image, or on the second image for a preview. The full
// size serves the blocks' preview scaling, while the pixels processed are those of the chosen
// image. Previews skip progress, noise measurement, grain, painter and channel display.
void CPostProcessing::Process(int fullWidth, int fullHeight, bool preview, const SKernelRunOptions& kernelRun)
{
    SRun run;
    run.preview = preview;
    run.kernelRun = kernelRun;
    if (preview)
    {
        run.image = postProcessingSecondImage();
        postProcessingSecondImageSize(run.width, run.height);
    }
    else
    {
        run.image = postProcessingImage();
        postProcessingImageSize(run.width, run.height);
    }
    // Returns before any engine flag is set, so nothing needs undoing; m_LastFailure keeps the
    // value of the previous run.
    if (run.image == nullptr || run.width <= 0 || run.height <= 0) return;
    run.fullWidth = fullWidth;
    run.fullHeight = fullHeight;
    run.scaleWidth = run.width;
    run.scaleHeight = run.height;
    run.timing = MP_UI_GetTimingOutput() != 0;
    run.stepLines = run.timing && MP_UI_GetSliderPressed() != 1 && !preview;

    IPostProcessingHost& host = PostProcessingHost();
    IPostProcessingDock* dock = host.dock();
    if (!preview)
    {
        if (run.stepLines) std::printf("BEGIN\n");
        // The scratch stays from run to run (a fresh one costs a page fault per 4 KiB on
        // its first pass); only a shortage of memory gives it back here.
        MP_ReleaseBufferUnderPressure();
        // Marks the calculation as active and drops an abort request left from earlier; both flags
        // are reset at the end of a full run.
        MP_UI_SetCalculationActive(1);
        MP_UI_SetCalcAbort(0);
        ModelHost().fitPreviewOnce();
        host.markResultModified();
    }
    // Without a dock the film members keep their previous values.
    if (dock != nullptr)
    {
        m_iFilmType = dock->currentFilmType();
        m_fFilmIntensity = dock->filmIntensity();
        m_fFilmGraining = dock->filmGraining();
    }

    // Needs the image size and kernelRun in place, and must come before the first kernel, film
    // type included, reads the options.
    run.settlePanorama();
    const double timer = MP_TimerStart();
    // Operators that read the engine seed (added grain) see the same one in every run, in
    // the window and in a batch alike, whatever ran before.
    MP_SetRandomSeed(kPipelineStartSeed);

    // Snapshots the image before film type or any operator changes it. One copy serves all kernels
    // that need it, hence the break.
    for (const SOperator& op : std::as_const(m_vecOperators))
        if (op.bActive && MP_kernelNeedsOriginal(op.strKernel.toLatin1().constData()))
        {
            // Three 16-bit channels make 6 bytes per pixel: 4000 x 3000 pixels take 72,000,000
            // bytes, or 36,000,000 array elements.
            const size_t bytes = size_t(run.width) * size_t(run.height) * 6;
            // If memory runs short, the pointer stays null and the run goes on; exec then takes
            // the working image as the source.
            run.original.reset(new (std::nothrow) std::uint16_t[bytes / 2]);
            if (run.original) std::memcpy(run.original.get(), run.image, bytes);
            break;
        }

    // Has to precede the first fillFreshBlock, which copies the engine's luminance weights into
    // the block.
    setLuminanceWeights(run.image, run.width, run.height);

    if (MP_UI_GetFilmTypePrePost() == 0)
    {
        printRule(run.stepLines, "Process Filmtype (Pre) ");
        applyFilmType(fullWidth, fullHeight, preview, run.image, run.width, run.height, &run.failure,
                      run.kernelRun);
    }

    run.active = int(std::count_if(m_vecOperators.cbegin(), m_vecOperators.cend(),
                                   [](const SOperator& op) { return op.bActive; }));
    // The count divides in start() and opSpan(), so an empty list must not leave it at zero.
    run.active = std::max(run.active, 1);
    printRule(run.stepLines, "Post-Processing ");

    if (MP_UI_GetShowDeNoiseRectangles() == 0)
    {
        // A mask operator switches force mode on inside runOperator and does not switch it off;
        // the value saved here is put back after the loop.
        const int savedForce = MP_UI_GetCalcForceMode();
        // Also covers the freeing of the mask buffers below, so that this happens while the run's
        // selection is in effect.
        const MP_SelectionScope selectionScope(run.selection);
        for (int i = 0; i < m_vecOperators.size(); ++i)
            if (m_vecOperators[i].bActive) runOperator(run, i);
        MP_UI_FreeMaskBuffers();
        MP_UI_SetCalcForceMode(savedForce);
    }
    if (!preview) progressSetValue(5, 1.0f);

    if (MP_UI_GetFilmTypePrePost() != 0)
    {
        printRule(run.stepLines, "Process Filmtype (Post) ");
        applyFilmType(fullWidth, fullHeight, preview, run.image, run.width, run.height, &run.failure,
                      run.kernelRun);
    }

    if (!preview)
    {
        // Measured before runGrain, so the grain added there does not count as noise in the
        // result.
        runNoiseMeasurement(run.image, run.width, run.height);
        runGrain(run);
        if (MP_UI_GetBatchMode() == 0 && MP_UI_GetSelectivePainterActive() != 0)
            SelectivePainter(run.image, run.width, run.height);
    }
    // Stencils apply to previews too, unlike the painter above.
    if (MP_UI_GetStencilPainterActive() != 0)
    {
        const double start = MP_TimerStart();
        if (host.runStencils(run.image, run.width, run.height) && run.timing)
            std::printf("%11.4f ms StencilPainter()\n", MP_TimerElapsedMs(start));
    }
    run.original.reset();

    if (!preview)
    {
        if (MP_UI_GetShowDeNoiseRectangles() != 0)
            MP_UI_ShowDeNoiseRectangles(run.width, run.height, run.image);
        // Comes last among the image steps because the view modes work on the finished pixels,
        // after noise, grain and painting have used them.
        runChannelDisplay(run.image, run.width, run.height);
        m_bChanged = false;
        markPostProcessingImageChanged();
    }

    if (run.stepLines) std::printf("END\n");
    const double elapsed = MP_TimerElapsedMs(timer);
    if (MP_UI_GetTimingOutput() == 1) std::printf("%11.4f ms Process()\n", elapsed);
    ModelHost().countStatistic("m_iHighestPPCalcTime", int(elapsed));
    // Kept for previews as well, though just full runs report it to the host.
    m_LastFailure = run.failure;
    if (!preview)
    {
        // The active and abort flags are cleared before the host hears of the result, so it finds
        // the calculation already marked as finished.
        MP_UI_SetCalculationActive(0);
        MP_UI_SetCalcAbort(0);
        host.reportRunResult(run.failure);
    }
}

// The model's weights go in first; in automatic mode the estimate from the image follows, so
// whatever it sets has the last word.
void CPostProcessing::setLuminanceWeights(const std::uint16_t* image, int width, int height)
{
    ModelHost().applyLuminanceWeights();
    IPostProcessingDock* dock = PostProcessingHost().dock();
    if (dock != nullptr && dock->isDeNoiseColorSpaceAuto()) MP_EstimateLuminanceWeights(image, width, height, 1);
}

// Runs one operator as up to three kernels: an optional LocalContrast pre-step, the operator's own
// kernel, an optional bwpoint. All share one block whose rows are cleared between them. Afterwards
// the result is blended through the selection if a mask source image exists.
void CPostProcessing::runOperator(SRun& run, int index)
{
    const MP_SelectionScope selectionScope(run.selection);
    const SOperator& op = m_vecOperators[index];
    auto blockOwner = std::make_unique<MP_Params>();
    MP_Params* block = blockOwner.get();
    fillFreshBlock(block, run.fullWidth, run.fullHeight, run.scaleWidth, run.scaleHeight);

    const QByteArray ownKernel = op.strKernel.toLatin1();
    run.title = operatorTitle(op);
    // Previews and runs without a dock use 1, which leaves kernel and parameters as the operator
    // has them.
    const float prime =
        run.preview
            ? 1.0f
            : (PostProcessingHost().dock() ? PostProcessingHost().dock()->deNoisePrimeFactor() : 1.0f);
    const QByteArray kernel = prime > 1.0f ? QByteArray(PPPrimeKernel(ownKernel.constData())) : ownKernel;
    const int g = MP_getGeometryParameterIndex(kernel.constData());
    // A preset can carry sixteen parameters; the block has eleven rows.
    const qsizetype n = std::min<qsizetype>(op.parameters.size(), MP_MAX_PARAMETER);
    // Returns a row of zeros for an index outside the usable rows, so a missing geometry row reads
    // as zeros.
    auto row = [&](int r) -> const float*
    {
        static const float zeros[MP_MAX_PARAMETERSETS] = {};
        return r >= 0 && r < n ? op.parameters[r].pfValues : zeros;
    };

    // Measures the image as it stands before this operator; the two values outlive the row
    // clearing below.
    if (op.bReadBWPoint)
        MP_GetLuminanceMinMax(float(run.width), float(run.height), run.image, &block->lummin, &block->lummax);
    // Mask buffers match the working image, and force mode stays on for the following operators
    // until Process restores it.
    if (MP_isMaskKernel(kernel.constData()))
    {
        MP_UI_AllocMaskBuffers(run.width, run.height);
        MP_UI_SetCalcForceMode(1);
    }

    run.share = 0.0f;
    if (op.iprecalcSmooth > 0)
    {
        const bool upload = previousKernelRanOnCpu(index);
        // The pre-step's result goes to whichever kernel runs next: the operator's own, else
        // bwpoint, else the first one of a later operator.
        const bool readBack = isOperatorEffective(op) ? PPRunsOnCpu(kernel.constData())
                              : op.bCalcBW            ? PPRunsOnCpu(MP_Kernel::bwpoint)
                                                      : nextKernelRunsOnCpu(index);
        using C = MP_Controls::LocalContrast;
        const auto controls = MP_controlsOf(block);
        PPClearRows(block);
        controls[C::radius] = 0.05f;
        PPSetSpline(controls.row(C::masking), {1, 1, 1, 1, 0.8f, 1});
        PPSetLayerRow(controls.row(C::layer));
        // The row before the geometry row supplies the opacity, so the pre-step is laid on as
        // strongly, and over the same geometry, as the operator itself. An index of 0 has no row
        // before it.
        if (g >= 1) controls.at(C::layer, 1) = row(g - 1)[1];
        if (g >= 0) std::memcpy(controls.row(C::geometry), row(g), sizeof(block->p[C::geometry.row]));
        // The pre-step takes the first half of the operator's progress slice. With 4 active and 1
        // done it starts at 0.25 and spans 0.125.
        run.exec(MP_Kernel::LocalContrast, block, run.stage(), run.preview ? 0.0f : float(run.done) / run.active,
                 run.preview ? 0.0f : 0.5f / run.active, upload, readBack);
        // Makes the main kernel continue where the pre-step ended: (1 + 0.5) / 4 = 0.375, spanning
        // 0.125.
        run.share = 0.5f;
    }

    // Removes the pre-step's rows, since the copy leaves rows beyond the operator's own untouched.
    PPClearRows(block);
    PPCopyOperatorRows(op, block);
    // Must follow the copy, which would overwrite the adjusted values. It takes the operator's own
    // kernel name, not the replacement that is run.
    if (prime > 1.0f) PPApplyPrime(ownKernel.constData(), prime, block);

    if (run.reports()) progressSendMessage(5, op.strName, 0, run.start());

    run.upload = op.iprecalcSmooth > 0 ? PPRunsOnCpu(MP_Kernel::LocalContrast) : previousKernelRanOnCpu(index);
    run.readBack = op.bCalcBW ? PPRunsOnCpu(MP_Kernel::bwpoint) : nextKernelRunsOnCpu(index);

    // A single black pixel stands in when the series has no depth map, so the block's pointer is
    // never null here. A series map is borrowed, not copied, and must stay alive while the kernels
    // run.
    static std::uint16_t blackPixel[3] = {0, 0, 0};
    block->depthmapwidth = 1;
    block->depthmapheight = 1;
    block->depthmap = blackPixel;
    if (m_pExposureSeries != nullptr && m_pExposureSeries->m_pDepthMap != nullptr)
    {
        block->depthmapwidth = m_pExposureSeries->m_iDepthMapWidth;
        block->depthmapheight = m_pExposureSeries->m_iDepthMapHeight;
        block->depthmap = m_pExposureSeries->m_pDepthMap;
    }

    // The first match decides: tone mapping comes before the test for the original image, and
    // multi-pass denoising applies to full runs only. In a preview such a denoise kernel runs once
    // through the last branch.
    if (MP_isToneMappingKernel(kernel.constData()))
        runToneMapping(run, kernel.constData(), block, op);
    else if (MP_kernelNeedsOriginal(kernel.constData()))
        run.exec(kernel.constData(), block, run.stage(), run.preview ? 0 : run.start(),
                 run.preview ? 0 : run.opSpan(), run.upload, run.readBack, run.original.get());
    else if (!run.preview && PPIsMultiPassDenoise(kernel.constData()))
        runDenoisePasses(run, kernel.constData(), ownKernel.constData(), block);
    else
        run.exec(kernel.constData(), block, run.stage(), run.preview ? 0 : run.start(),
                 run.preview ? 0 : run.opSpan(), run.upload, run.readBack);

    if (op.bCalcBW)
    {
        // The nearest kernel before bwpoint decides: the operator's own if effective, else the
        // pre-step, else an earlier operator.
        const bool upload = isOperatorEffective(op) ? PPRunsOnCpu(kernel.constData())
                            : op.iprecalcSmooth > 0 ? PPRunsOnCpu(MP_Kernel::LocalContrast)
                                                    : previousKernelRanOnCpu(index);
        PPClearRows(block);
        // Measured anew, because the range found before the operator no longer describes its
        // result.
        MP_GetLuminanceMinMax(float(run.width), float(run.height), run.image, &block->lummin, &block->lummax);
        run.exec(MP_Kernel::bwpoint, block, -1, 0.0f, 0.0f, upload, nextKernelRunsOnCpu(index));
    }
    if (run.reports()) progressSetValue(5, float(run.done + 1) / run.active);

    std::uint16_t* before = MP_UI_GetMaskSourceImage();
    if (before != nullptr)
    {
        const bool sameSize =
            MP_UI_GetMaskBufferWidth() == run.width && MP_UI_GetMaskBufferHeight() == run.height;
        // Blends this operator's result with the image before it, through the selection mask. Mask
        // operators are exempt, as they shape the selection itself.
        const PPMaskBlend blend = PPCurrentMaskBlend();
        if (!MP_isMaskKernel(kernel.constData()) && sameSize && blend != nullptr)
            blend(run.width, run.height, before, run.image, MP_UI_GetSelectionMask());
        // The result becomes the "before" image of the next operator. If the buffer has another
        // size, neither blend nor copy takes place, as 6 bytes per pixel would be counted for the
        // wrong area.
        if (sameSize) std::memcpy(before, run.image, size_t(run.width) * run.height * 6);
    }
    run.done += 1;
}

void CPostProcessing::runNoiseMeasurement(std::uint16_t* image, int width, int height)
{
    const float noise = MP_EstimateDeNoiseAll(width, height, image, 1);
    IPostProcessingDock* dock = PostProcessingHost().dock();
    if (dock == nullptr) return;
    // The shown value is capped at the source's: a measured 12 against a source of 9 appears as 9.
    // Preview mode clears the display instead.
    if (ModelHost().previewMode())
        dock->clearResultNoise();
    else
        dock->showResultNoise(std::min(noise, dock->sourceNoise()));
}

// Adds the two film grains one after the other; with both on, the fractal kernel works on the
// image that already carries the analog grain. Without a dock there are no settings and nothing
// runs.
void CPostProcessing::runGrain(SRun& run)
{
    IPostProcessingDock* dock = PostProcessingHost().dock();
    if (dock == nullptr) return;
    const SGrainSettings grain = dock->grainSettings();
    auto block = std::make_unique<MP_Params>();
    if (grain.bAnalog)
    {
        fillFreshBlock(block.get(), run.fullWidth, run.fullHeight, run.width, run.height);
        using C = MP_Controls::AnalogGrain;
        const auto controls = MP_controlsOf(block.get());
        // Places the form just above its seventeenth: form 3 gives about 0.176472.
        controls[C::type] = float(grain.iForm) / 17.0f + 0.000001f;
        controls[C::iso] = grain.fIso;
        controls[C::size] = grain.fSize;
        controls[C::random] = grain.fAnalogRandom;
        static const float masks[4][6] = {{1, 1, 1, 1, 1, 1},
                                          {0, 0.05f, 0.15f, 0.4f, 0.85f, 1},
                                          {1, 0.85f, 0.4f, 0.15f, 0.05f, 0},
                                          {1, 0.7f, 0.1f, 0.1f, 0.7f, 1}};
        // Maps settings 1 to 4 onto the four curves and clamps others: 0 uses the first, 7 the
        // last. The curves are flat, rising with x, falling with x, and strong at both ends.
        const int mask = std::clamp(grain.iMask, 1, 4) - 1;
        PPSetSpline(controls.row(C::masking), {masks[mask][0], masks[mask][1], masks[mask][2], masks[mask][3],
                                               masks[mask][4], masks[mask][5]});
        // The tint white, in the colour's columns.
        const float shape[5] = {0, 0, 1, 1, 1};
        std::copy(shape, shape + 5, controls.row(C::colour));
        PPSetLayerRow(controls.row(C::layer));
        // Looked up under the context the literal was marked with; if no translation exists, the
        // German text itself comes back.
        run.title = QCoreApplication::translate("HDRPostProcessingDockWidget", kAnalogGrainTitle);
        run.exec(MP_Kernel::AnalogGrain, block.get(), 5, 0.25f, 0.25f, true, true);
    }
    if (grain.bFractal)
    {
        // Starts from a zeroed block, so no analog grain setting reaches the fractal kernel.
        fillFreshBlock(block.get(), run.fullWidth, run.fullHeight, run.width, run.height);
        using C = MP_Controls::FractalGrain;
        const auto controls = MP_controlsOf(block.get());
        controls[C::iso] = grain.fFractalIso;
        controls[C::random] = grain.fFractalRandom;
        controls[C::iterations] = grain.fFractalIterations;
        PPSetFlatSpline(controls.row(C::masking));
        PPSetLayerRow(controls.row(C::layer));
        run.title = QCoreApplication::translate("HDRPostProcessingDockWidget", kFractalGrainTitle);
        run.exec(MP_Kernel::FractalGrain, block.get(), 5, 0.25f, 0.25f, true, true);
    }
}

// Applies the painter's data to the image, with the series image as a second input. A failure is
// printed to standard output and does not enter the run's failure record.
void CPostProcessing::SelectivePainter(std::uint16_t* image, int width, int height)
{
    const double start = MP_TimerStart();
    IPostProcessingHost& host = PostProcessingHost();
    const SSePa_PaintData* block = host.selectivePainterBlock();
    if (block == nullptr) return;
    int seriesWidth = 0, seriesHeight = 0;
    const std::uint16_t* series = host.seriesImage(seriesWidth, seriesHeight);
    const int result = MP_SPApplyToImage(*block, series, seriesWidth, seriesHeight, image, width, height);
    if (result != MP_SUCCESS) std::printf("CPostProcessing::SelectivePainter() -> %s\n", MP_ErrorName(result));
    if (MP_UI_GetTimingOutput() != 0) std::printf("%11.4f ms SelectivePainter()\n", MP_TimerElapsedMs(start));
}

// Hands the result to the view for the dock's channel mode; modes outside 1 to 6 leave it as it
// is.
void CPostProcessing::runChannelDisplay(std::uint16_t* image, int width, int height)
{
    IPostProcessingDock* dock = PostProcessingHost().dock();
    if (dock == nullptr) return;
    const double start = MP_TimerStart();
    switch (dock->deNoiseChannelMode())
    {
    case 1:
        MP_UI_CalcViewGrey(image, width, height);
        break;
    case 2:
        MP_UI_CalcViewNormalizedRGB(image, width, height);
        break;
    case 3:
        MP_UI_CalcViewChannelR(image, width, height);
        break;
    case 4:
        MP_UI_CalcViewChannelG(image, width, height);
        break;
    case 5:
        MP_UI_CalcViewChannelB(image, width, height);
        break;
    case 6:
    {
        // Without the unprocessed image there is nothing to compare with.
        int ow = 0, oh = 0;
        const std::uint16_t* original = PostProcessingHost().originalImage(ow, oh);
        if (original == nullptr || ow <= 0 || oh <= 0) break;
        std::unique_ptr<std::uint16_t[]> scaled(new (std::nothrow) std::uint16_t[size_t(width) * height * 3]);
        if (!scaled) break;
        // Brings the whole original to the working size, so that the difference compares pixels at
        // the same position. On a failure the image stays as it was.
        if (MP_MT_ResampleRGB16Rect(float(width), float(height), float(width), float(ow), float(oh), 0.0f,
                                    0.0f, float(ow), float(oh), original, scaled.get()) != MP_SUCCESS)
            break;
        MP_UI_CalcViewDifference(image, scaled.get(), width, height, dock->differenceRelative());
        break;
    }
    default:
        break;
    }
    if (MP_UI_GetTimingOutput() == 1) std::printf("%11.4f ms Channels anzeigen\n", MP_TimerElapsedMs(start));
}

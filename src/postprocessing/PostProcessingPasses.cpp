/*
 * Carries out the pipeline steps that need more than one kernel call: patch-similarity denoising,
 * tone mapping with its extra passes, and the film type. The two operator methods get a filled
 * parameter block and rewrite its rows between passes, handing each pass to the run with its share
 * of the operator's progress span. The image is uploaded and read back where a sequence begins,
 * ends or changes device, so the order of the passes matters. The film type stands apart: it fills
 * a block of its own and sends every kernel straight to the executor. The small functions at the
 * top choose and adjust the denoise kernel, and the block stays changed after each of these steps.
 */
#include "postprocessing/FilmTypes.h"
#include "postprocessing/PostProcessingHost.h"
#include "postprocessing/PostProcessingRun.h"

#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/denoise/MP_NLMQuality.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace
{
// Layer types 37 to 42 blend every pass; the others only the last one.
void applyLayerRule(MP_Params* block, int row)
{
    // Row value 0 holds the layer type. Type 38 stays as it is, while type 12 becomes 0 for this
    // pass, so a caller must put the saved block back before the pass that is to blend.
    const float type = block->p[row][0];
    if (type < 37.0f || type > 42.0f) block->p[row][0] = 0.0f;
}

// The strength and quality of every patch-similarity denoise kernel (one pair of rows for
// the family), and the iterations of the iterating one.
using CPassNLMControls = MP_Controls::DeNoiseHD;
constexpr const SKernelControl& kPassIterations = MP_Controls::DeNoiseLumIterHD::iterations;

// The rows the tone-mapping pass adjusts, named as the local tone mapping names them; the
// iterative tone mapping and Retinex keep the same rows (checked beside the declarations).
using CPassToneMapping = MP_Controls::TMfattal;

} // namespace

bool PPRunsOnCpu(const char* kernel)
{
    // Only a result of exactly 1 counts as the processor; any other answer is treated as not
    // running there.
    return MP_kernelRunsOnCPU(kernel) == 1;
}

// HD and UHD kernels are replaced by the U2HD kernel with the same chroma setting. U2HD itself,
// the iterating kernel and kernels outside the family come back unchanged.
const char* PPPrimeKernel(const char* kernel)
{
    const MP_NLMDenoiseKernel* k = MP_nlmDenoiseKernel(kernel);
    if (k != nullptr && (k->quality == MP_NLMQuality::HD || k->quality == MP_NLMQuality::UHD))
        return MP_nlmDenoiseKernelName(MP_NLMQuality::U2HD, k->chroma);
    return kernel;
}

// Adapts strength and quality to the prime factor, going by the quality class of ownKernel and not
// by a kernel that PPPrimeKernel put in its place. The iterating kernel and kernels outside the
// family leave the block untouched.
void PPApplyPrime(const char* ownKernel, float prime, MP_Params* block)
{
    const MP_NLMDenoiseKernel* k = MP_nlmDenoiseKernel(ownKernel);
    if (k == nullptr || k->quality == MP_NLMQuality::Iter) return;
    // The factor must be at least 1, as a negative base has no real power here. Prime 1 gives f =
    // 1, prime 2 gives about 0.995, and from roughly 8.4 upwards the lower limit 0.95 holds.
    const float f = std::clamp(1.0f - std::pow((prime - 1.0f) / 100.0f, 1.15f), 0.95f, 1.0f);
    float& strength = MP_controlsOf(block)[CPassNLMControls::strength];
    float& radius = MP_controlsOf(block)[CPassNLMControls::quality];
    // The step has to be taken from the old quality before that row is overwritten below.
    const int n = MP_nlmPrimeStep(k->quality, radius);
    strength *= f;
    // Writes n times prime back on a scale where 1 is 0 and 50 is 1: n = 10 with prime 2 gives 19
    // / 49, about 0.39. Only U2HD is limited to 1, so other classes can leave here with a larger
    // value.
    radius = (float(n) * prime - 1.0f) / 49.0f;
    if (k->quality == MP_NLMQuality::U2HD) radius = std::clamp(radius, 0.0f, 1.0f);
}

// Uses the same lookup as runDenoisePasses, which does nothing for a kernel that fails this test.
bool PPIsMultiPassDenoise(const char* kernel)
{
    return MP_nlmDenoiseKernel(kernel) != nullptr;
}

// The quality class decides the sequence: the iterating kernel repeats itself with falling
// strength, HD runs twice, and the remaining classes run once and are followed by the HD kernel.
void CPostProcessing::runDenoisePasses(SRun& run, const char* kernel, const char* /*ownKernel*/,
                                       MP_Params* block)
{
    // Passes overwrite strength, quality and the layer type in the block, so each later pass
    // starts from this copy.
    auto saved = std::make_unique<MP_Params>(*block);
    const MP_NLMDenoiseKernel* nlm = MP_nlmDenoiseKernel(kernel);
    if (nlm == nullptr) return;
    // The layer rule applies to the kernel's own layer row.
    const int layerRow = MP_findKernel(kernel)->rows.layer;
    const float start = run.start(), span = run.opSpan();
    auto exec = [&](const char* name, float s, float sp, bool upload, bool readBack)
    { run.exec(name, block, run.quiet ? -1 : 5, s, sp, upload, readBack); };

    if (nlm->quality == MP_NLMQuality::Iter)
    {
        const auto controls = MP_controlsOf(block);
        // A control of 0 to 1 allows 1 to 200 passes.
        const int maxIter = int(controls[kPassIterations] * 199.0f + 1.0f);
        float s = controls[CPassNLMControls::strength], r = controls[CPassNLMControls::quality];
        int passes = 1;
        // Counts the passes in advance, because the last one must be known for its layer type and
        // read-back. Strength 0.5 falls to 0.001 after about 180 passes, which then end the loop
        // before a limit of 200; strength 0 still gives one pass.
        for (float v = s * 0.9659f; passes < maxIter && v > 0.001f; v *= 0.9659f)
            ++passes;
        // One share more than there are passes: with 4 passes the first starts at a fifth of the
        // span and the last ends exactly at its end.
        const int n = passes + 1;
        for (int m = 1; m <= passes; ++m)
        {
            *block = *saved;
            controls[CPassNLMControls::strength] = s;
            controls[CPassNLMControls::quality] = r;
            if (m < passes) applyLayerRule(block, layerRow);
            exec(kernel, start + float(m) * span / float(n), span / float(n), run.upload && m == 1,
                 run.readBack && m == passes);
            s *= 0.9659f;
            r *= 0.5f;
            if (!run.quiet) progressSendValue(5, start + float(m) * span / float(n));
        }
        return;
    }

    const char* hdKernel = MP_nlmDenoiseKernelName(MP_NLMQuality::HD, nlm->chroma);
    if (nlm->quality == MP_NLMQuality::HD)
    {
        // The first pass gives the bulk of the effect. The second repeats the kernel with a third
        // of the strength and half the quality, such as 0.6 and 0.5 becoming 0.2 and 0.25, and
        // with the original layer type.
        applyLayerRule(block, layerRow);
        exec(kernel, start, 0.75f * span, run.upload, false);
        *block = *saved;
        MP_controlsOf(block)[CPassNLMControls::strength] *= 0.33333f;
        MP_controlsOf(block)[CPassNLMControls::quality] *= 0.5f;
        exec(kernel, start + 0.75f * span, 0.25f * span, false, run.readBack);
        return;
    }
    const float first = nlm->quality == MP_NLMQuality::UHD ? 0.75f : 0.85f;
    // When the two kernels run on different devices, the first result must be read back and
    // uploaded again, or the HD pass would not see it.
    const bool deviceChange = PPRunsOnCpu(kernel) != PPRunsOnCpu(hdKernel);
    applyLayerRule(block, layerRow);
    exec(kernel, start, first * span, run.upload, deviceChange);
    *block = *saved;
    const auto controls = MP_controlsOf(block);
    controls[CPassNLMControls::strength] *= 0.33333f;
    // Maps 0 to 1 onto 0.2 to 1, so 0.5 becomes 0.6. The limit comes first because PPApplyPrime
    // can leave a quality above 1.
    controls[CPassNLMControls::quality] =
        std::clamp(controls[CPassNLMControls::quality], 0.0f, 1.0f) * 0.8f + 0.2f;
    exec(hdKernel, start + first * span, (1.0f - first) * span, deviceChange, run.readBack);
}

void CPostProcessing::runToneMapping(SRun& run, const char* kernel, MP_Params* block, const SOperator& op)
{
    const int multiple = MP_UI_GetTonemappingMultipleMode();
    const int d3 = MP_UI_GetTM3dMode();
    // The span is cut into 20 shares for the tone mapping passes, two for each 3D round and one
    // for the closing sharpening. Previews report zero positions instead.
    const int steps = 21 + 2 * d3;
    const float start = run.preview ? 0.0f : run.start();
    const float stepSpan = run.preview ? 0.0f : run.opSpan() / float(steps);
    const int stage = run.stage();
    const auto tm = MP_controlsOf(block);
    // Taken now because the extra passes below zero both detail rows, while the 3D rounds still
    // need the value as their strength.
    const float maxDetail = std::max(tm[CPassToneMapping::macroDetail], tm[CPassToneMapping::microDetail]);
    float geometry[MP_MAX_PARAMETERSETS] = {};
    constexpr int geometryRow = CPassToneMapping::geometry.row;
    // Comes from the operator's own parameters and not from the block; an operator with too few
    // rows gets zeros.
    if (op.parameters.size() > geometryRow)
        std::memcpy(geometry, op.parameters[geometryRow].pfValues, sizeof(geometry));
    auto exec = [&](const char* name, float s, float sp, bool upload, bool readBack)
    { run.exec(name, block, stage, run.preview ? 0.0f : s, run.preview ? 0.0f : sp, upload, readBack); };

    if (multiple > 0)
    {
        const float p1 = tm[CPassToneMapping::intensity];
        const float x = std::pow(p1, 2.71f);
        // Lowers the first pass when others follow: 0.5 becomes about 0.33, while 0 and 1 stay as
        // they are.
        tm[CPassToneMapping::intensity] = p1 * x + (1.0f - p1) * p1;
    }
    // The result is read back here only when this is the sole pass; otherwise a later one does it.
    if (d3 <= 0 && multiple == 0)
        exec(kernel, start, 20.0f * stepSpan, run.upload, run.readBack);
    else
        exec(kernel, start, float(20 - multiple) * stepSpan, run.upload, false);

    const int savedFlags = MP_UI_GetOptionFlags();
    // The extra passes run with cleared option flags. This is a global setting, so a way out of
    // the loop that skips the restoring call would change later kernels.
    MP_UI_SetOptionFlags(0);
    const bool had = savedFlags != 0;
    for (int k = 0; k < multiple; ++k)
    {
        tm[CPassToneMapping::radius] = 0.0f;
        // Builds on the previous pass and moves towards 0.5: 0.33 becomes about 0.41, then 0.46.
        tm[CPassToneMapping::intensity] = tm[CPassToneMapping::intensity] * 0.5f + 0.25f;
        tm[CPassToneMapping::macroDetail] = 0.0f;
        tm[CPassToneMapping::microDetail] = 0.0f;
        std::memcpy(tm.row(CPassToneMapping::geometry), geometry, sizeof(geometry));
        const bool last = run.readBack && k == multiple - 1 && d3 == 0;
        exec(kernel, start + float(20 - multiple + k) * stepSpan, stepSpan, had, last || had);
    }
    MP_UI_SetOptionFlags(savedFlags);

    if (d3 > 0)
    {
        // With d3 = 2 the divisor is 3.4, so the pull rises from about 0.29 to 0.59 over the two
        // rounds.
        const float divisor = (1.7f - float(d3 - 2) / 18.0f) * float(d3);
        int j = 20;
        // The sharpening and the averaging step read strength and pull on the same rows.
        using CSub = MP_Controls::SubSharpen;
        static_assert(CSub::strength.row == MP_Controls::SubDeNoiseAverage::amount.row &&
                      CSub::pull.row == MP_Controls::SubDeNoiseAverage::mix.row);
        const auto sub = MP_controlsOf(block);
        for (int m = 1; m <= d3; ++m)
        {
            sub[CSub::strength] = maxDetail;
            sub[CSub::pull] = float(m) / divisor;
            std::memcpy(sub.row(CSub::geometry), geometry, sizeof(geometry));
            exec(MP_Kernel::SubSharpen, start + float(j) * stepSpan, stepSpan, had, had);
            // Strength and pull carry over from the sharpening; the averaging gets only its
            // geometry anew, in row 2.
            std::memcpy(block->p[2], geometry, sizeof(geometry));
            exec(MP_Kernel::SubDeNoiseAverage, start + float(j + 1) * stepSpan, stepSpan, had, had);
            j += 2;
        }
        // Strength and pull still hold the values of the last round.
        std::memcpy(sub.row(CSub::geometry), geometry, sizeof(geometry));
        exec(MP_Kernel::SubSharpen, start + float(steps) * stepSpan, stepSpan, had, had || run.readBack);
    }
}

// Applies the film type to the image in place as a fixed series of kernels, each left out when its
// value is close to neutral. Type 0, or a missing dock, catalogue or record, leaves the image
// untouched.
void CPostProcessing::applyFilmType(int fullWidth, int fullHeight, bool /*preview*/, std::uint16_t* image,
                                    int width, int height, SPPKernelFailure* failure,
                                    const SKernelRunOptions& kernelRun)
{
    if (m_iFilmType < 1) return;
    IPostProcessingDock* dock = PostProcessingHost().dock();
    const CFilmTypeCatalogue* catalogue = dock != nullptr ? dock->filmTypes() : nullptr;
    const SFilmTypeRecord* record = catalogue != nullptr ? catalogue->record(m_iFilmType) : nullptr;
    if (record == nullptr) return;
    const float* v = record->values;
    const float intensity = m_fFilmIntensity;
    // Fades a film value towards its neutral one: saturation 0.8 at intensity 0.5 gives 0.65. At
    // intensity 0 the result is neutral and the step drops out.
    auto blend = [&](int value, float neutral)
    { return v[value] * intensity + neutral * (1.0f - intensity); };

    auto block = std::make_unique<MP_Params>();
    fillFreshBlock(block.get(), fullWidth, fullHeight, width, height);
    MP_Params* b = block.get();
    auto run = [&](const char* kernel)
    {
        // Each kernel uploads and reads back, so the image in memory is complete between steps. A
        // failure is noted and the remaining steps still run.
        const int code =
            PPExecuteKernel(kernel, width, height, image, image, b, -1, 0.0f, 0.0f, true, true, kernelRun);
        if (code != MP_SUCCESS)
            PPNoteFailure(failure, code, PPKernelTitle(QString::fromLatin1(kernel)), kernel);
    };
    auto big = [](float x) { return std::fabs(x) >= 0.001f; };

    const float g = blend(eFT_gradation, 0.0f), brightness = blend(eFT_brightness, 0.5f);
    const float contrast = blend(eFT_contrast, 0.5f), d = blend(eFT_denoisesharp, 0.0f);
    const float saturation = blend(eFT_saturation, 0.5f), temperature = blend(eFT_temperature, 0.36f);
    const float x = blend(eFT_infrared, 0.0f), colorize = blend(eFT_colorize_i, 0.0f);
    const float aura = blend(eFT_aura, 0.0f), vignette = blend(eFT_vignette, 0.0f);
    float q[8];
    bool palette = false;
    for (int i = 0; i < 8; ++i)
    {
        const float p = blend(eFT_pal_red + i, 0.5f) - 0.5f;
        const float sign = p > 0.0f ? 1.0f : p < 0.0f ? -1.0f : 0.0f;
        // The power widens small deviations, so 0.6 becomes about 0.68. The sign is kept apart
        // because a negative base has no real fractional power.
        q[i] = sign * std::pow(std::fabs(p), 0.75f) + 0.5f;
        palette = palette || std::fabs(q[i] - 0.5f) >= 0.001f;
    }

    if (x > 0.005f)
    {
        using C = MP_Controls::HueExpose;
        // Every step clears the rows first, since all kernels share this block and would read the
        // previous one's values as their own.
        PPClearRows(b);
        const float h = (1.0f - x) / 2.0f;
        // The six values spread out from 0.5 as x grows: x = 0.2 gives 0.4, 0.48, 0.6, 0.42, 0.4
        // and 0.4.
        const float rows[6] = {h, h + 0.4f * x, h + x, h + 0.1f * x, h, h};
        for (int r = 0; r < 6; ++r)
            MP_controlsOf(b)[C::ranges[r]] = rows[r];
        PPSetLayerRow(MP_controlsOf(b).row(C::layer));
        run(MP_Kernel::HueExpose);
    }
    if (palette)
    {
        using C = MP_Controls::ColorPalette;
        PPClearRows(b);
        for (int r = 0; r < 8; ++r)
            MP_controlsOf(b)[C::colours[r]] = q[r];
        PPSetLayerRow(MP_controlsOf(b).row(C::layer));
        run(MP_Kernel::ColorPalette);
    }
    if (big(colorize))
    {
        using C = MP_Controls::ColorMix;
        const auto controls = MP_controlsOf(b);
        PPClearRows(b);
        // Only the amount follows the intensity; the colour is used exactly as recorded.
        controls[C::amount] = colorize;
        controls[C::colour] = v[eFT_colorize_r];
        controls.at(C::colour, 1) = v[eFT_colorize_g];
        controls.at(C::colour, 2) = v[eFT_colorize_b];
        PPSetLayerRow(controls.row(C::layer));
        run(MP_Kernel::ColorMix);
    }
    if (big(vignette))
    {
        PPClearRows(b);
        using C = MP_Controls::Vignette;
        const auto controls = MP_controlsOf(b);
        // The signed value is centred on 0.5: 0.4 becomes 0.7 and -0.4 becomes 0.3.
        controls[C::intensity] = vignette * 0.5f + 0.5f;
        controls[C::sharpness] = 0.1f;
        controls[C::aspect] = 1.0f;
        controls[C::centre] = controls.at(C::centre, 1) = 0.5f;
        controls[C::tint] = controls.at(C::tint, 1) = controls.at(C::tint, 2) = 1.0f;
        PPSetLayerRow(controls.row(C::layer));
        run(MP_Kernel::Vignette);
    }
    if (big(g))
    {
        PPClearRows(b);
        // Six points as x, y pairs with fixed ends. For g = 0.1 the inner outputs are 0.1, 0.35,
        // 0.65 and 0.9, a steeper curve; a negative g flattens it.
        const float curve[12] = {0,    0,        0.2f, 0.2f - g, 0.4f, 0.4f - g / 2, 0.6f, 0.6f + g / 2,
                                 0.8f, 0.8f + g, 1,    1};
        using C = MP_Controls::GradationLagrange;
        std::copy(curve, curve + 12, MP_controlsOf(b).row(C::curve));
        PPSetLayerRow(MP_controlsOf(b).row(C::layer));
        run(MP_Kernel::GradationLagrange);
    }
    // One kernel handles both values, so both are set even when only one differs from neutral.
    if (big(brightness - 0.5f) || big(contrast - 0.5f))
    {
        PPClearRows(b);
        using C = MP_Controls::BasicTools;
        const auto controls = MP_controlsOf(b);
        controls[C::brightness] = brightness;
        controls[C::contrast] = contrast;
        controls[C::gamma] = 0.5f;
        PPSetFlatSpline(controls.row(C::masking));
        PPSetLayerRow(controls.row(C::layer));
        run(MP_Kernel::BasicTools);
    }
    if (big(d))
    {
        // The averaging and the sharpening read one layout.
        using C = MP_Controls::Sharpen;
        static_assert(MP_rowsOf(C::all) == MP_rowsOf(MP_Controls::DeNoiseAverage::all) &&
                      C::strength.row == MP_Controls::DeNoiseAverage::strength.row);
        PPClearRows(b);
        // The sign only picks the kernel, negative for averaging and positive for sharpening; the
        // strength is the size.
        MP_controlsOf(b)[C::strength] = std::fabs(d);
        PPSetFlatSpline(MP_controlsOf(b).row(C::masking));
        PPSetLayerRow(MP_controlsOf(b).row(C::layer));
        run(d < 0.0f ? MP_Kernel::DeNoiseAverage : MP_Kernel::Sharpen);
    }
    if (big(saturation - 0.5f))
    {
        using C = MP_Controls::ColorIntensity;
        PPClearRows(b);
        MP_controlsOf(b)[C::strength] = saturation;
        PPSetFlatSpline(MP_controlsOf(b).row(C::masking));
        PPSetLayerRow(MP_controlsOf(b).row(C::layer));
        run(MP_Kernel::ColorIntensity);
    }
    if (big(temperature - 0.36f))
    {
        using C = MP_Controls::ColorTemperature;
        PPClearRows(b);
        MP_controlsOf(b)[C::temperature] = temperature;
        PPSetFlatSpline(MP_controlsOf(b).row(C::masking));
        PPSetLayerRow(MP_controlsOf(b).row(C::layer));
        run(MP_Kernel::ColorTemperature);
    }
    // Graining has its own setting and ignores the film intensity, so it can run when every faded
    // value is neutral.
    if (big(m_fFilmGraining))
    {
        PPClearRows(b);
        using C = MP_Controls::AddGrain;
        const auto controls = MP_controlsOf(b);
        controls[C::grain] = m_fFilmGraining;
        controls[C::smoothing] = v[eFT_grainsize];
        PPSetSpline(controls.row(C::masking), {1, 0.8f, 0.65f, 0.52f, 0.41f, 0.31f});
        PPSetLayerRow(controls.row(C::layer));
        run(MP_Kernel::AddGrain);
    }
    if (big(aura))
    {
        using C = MP_Controls::GaussAura;
        PPClearRows(b);
        MP_controlsOf(b)[C::radius] = 0.2f;
        MP_controlsOf(b)[C::intensity] = aura;
        MP_controlsOf(b)[C::darken] = aura * 0.25f;
        PPSetLayerRow(MP_controlsOf(b).row(C::layer));
        run(MP_Kernel::GaussAura);
    }
    // Both points come unfaded from the record, with 0 and 1 as neutral values, and so take effect
    // even at intensity 0.
    if (big(v[eFT_blackpoint]) || big(v[eFT_whitepoint] - 1.0f))
    {
        PPClearRows(b);
        using C = MP_Controls::manualbwpoint;
        MP_controlsOf(b)[C::black] = v[eFT_blackpoint];
        MP_controlsOf(b)[C::white] = v[eFT_whitepoint];
        PPSetLayerRow(MP_controlsOf(b).row(C::layer));
        run(MP_Kernel::manualbwpoint);
    }
}

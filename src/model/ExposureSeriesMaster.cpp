/*
 * Chooses the master of an exposure series, measures its noise and manages the synthetic exposures
 * derived from it. UpdateMaster ranks the real images by luminance, gamma and contrast, and a
 * change of master rebuilds the synthetic ones. SetDenoiseSourceValue shows the master's noise in
 * the dock and hands it a callback, through which MasterColorNoiseText runs the costlier colour
 * measurement later. AddSyntheticExposure adds a synthetic image or switches an existing exposure
 * between real and synthetic, which can in turn call for a new master.
 */
#include "model/ExposureSeries.h"
#include "model/KernelRunner.h"
#include "model/ModelHost.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_ImageStatistics.h"
#include "engine/denoise/MP_NoiseEstimation.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
const char* const kDashLine = "-------------------------------------------------------------";
}

// Scales the estimate by 66.6 and caps it at 99.9: 0.03 is shown as 2.00%, and 2 would be shown as
// 99.90%.
QString FormatSourceNoise(float noise)
{
    return QString::asprintf("%5.2f%%", std::clamp(noise * 100.0f * 0.666f, 0.0f, 99.9f));
}

// Makes a first choice by luminance and then, with two or more images, lets the contrast of the
// full-size buffers override it. Synthetic images can't become master because they are made from
// it. A series without real images keeps its present master.
void CExposureSeries::UpdateMaster()
{
    QVector<CExposure*> candidates;
    for (CExposure* exposure : m_vecExposures)
    {
        if (exposure->m_bSynthetic) continue;
        exposure->m_bMaster = false;
        candidates.append(exposure);
    }
    if (candidates.isEmpty()) return;
    const int n = int(candidates.size());
    // Sorts the local list from dark to bright; the order of m_vecExposures is not touched.
    for (int pass = 0; pass < n; ++pass)
        for (int j = 0; j + 1 < n; ++j)
            if (candidates[j]->m_fAverageLuminance > candidates[j + 1]->m_fAverageLuminance)
                std::swap(candidates[j], candidates[j + 1]);

    const bool timing = MP_UI_GetTimingOutput() != 0;
    int masterIndex = n / 2;
    if (timing) std::printf("UpdateMaster()\n");

    float minimum = 1.0f, maximum = 0.0f;
    for (int i = 0; i < n; ++i)
    {
        const float l = candidates[i]->m_fAverageLuminance;
        const bool inRange = l >= 0.07f && l <= 0.9f;
        if (inRange)
        {
            minimum = std::min(minimum, l);
            maximum = std::max(maximum, l);
        }
        if (timing) std::printf("%sExposure: %d - Lum: %g\n", inRange ? "->" : "  ", i, l);
    }
    // The target lies nearer to the dark end: images at 0.1 and 0.8 give 0.24 + 0.07 = 0.31. If no
    // luminance is in range, maximum stays below minimum and 0.25 is used.
    const float base = maximum >= minimum ? 0.3f * maximum + 0.7f * minimum : 0.25f;
    if (timing) std::printf("MinLum: %g - MaxLum: %g -> BaseLum: %g\n", minimum, maximum, base);

    // The nearest luminance wins, and images outside the range take part as well. On a tie the
    // darker one stays, as it comes first.
    float best = 1.0f;
    for (int i = 0; i < n; ++i)
    {
        const float d = std::fabs(candidates[i]->m_fAverageLuminance - base);
        if (best > d)
        {
            best = d;
            masterIndex = i;
        }
    }
    if (timing)
        std::printf("Masterindex: %d - Lum: %g\n", masterIndex, candidates[masterIndex]->m_fAverageLuminance);

    int dark = -1, flat = -1;
    if (n == 1)
        masterIndex = 0;
    else
    {
        // An image counts as dark only with a gamma estimate below 0.05; of several, the lowest is
        // taken. dark stays -1 if none qualifies.
        float threshold = 0.05f;
        for (int i = 0; i < n; ++i)
        {
            const CExposure* e = candidates[i];
            if (e->m_pFullBuffer == nullptr) continue;
            const float g = MP_EstimateGamma(e->m_iWidth, e->m_iHeight, e->m_pFullBuffer);
            if (threshold > g)
            {
                threshold = g;
                dark = i;
            }
        }
        // The highest contrast among the images other than the dark one replaces the choice by
        // luminance. That choice stands only if none of them has a full buffer with a contrast
        // above 0.
        float bestContrast = 0.0f;
        for (int i = 0; i < n; ++i)
        {
            const CExposure* e = candidates[i];
            if (e->m_pFullBuffer == nullptr || i == dark) continue;
            const float c = MP_EstimateContrast(e->m_iWidth, e->m_iHeight, e->m_pFullBuffer, 0.4f);
            if (bestContrast < c)
            {
                bestContrast = c;
                masterIndex = i;
            }
        }
        // The last match wins, so flat is the brightest of the remaining images that have a full
        // buffer.
        for (int i = 0; i < n; ++i)
            if (candidates[i]->m_pFullBuffer != nullptr && i != masterIndex && i != dark) flat = i;
        if (dark >= 0) candidates[dark]->m_bDark = true;
        if (flat >= 0) candidates[flat]->m_bFlat = true;
    }
    std::printf("Master: %d - Dark: %d - Flat: %d\n", masterIndex, dark, flat);

    CExposure* master = candidates[masterIndex];
    if (m_pMaster != nullptr) m_pMaster->m_bMaster = false;
    // Has to be worked out before m_pMaster is overwritten.
    const bool changed = master != m_pMaster;
    m_pMaster = master;
    master->m_bMaster = true;
    if (changed)
    {
        // Synthetic images are built from m_pMaster, so the rebuild comes after the new pointer is
        // set.
        UpdateSyntheticExposures();
        master->GetExif();
    }
}

void CExposureSeries::SetDenoiseSourceValue()
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    std::printf("%s\nSetDenoiseSourceValue: %g, %g, %g\n", kDashLine, r, g, b);

    // Stays 0 when there is no master or its full buffer is missing; the dock then shows 0.
    float noise = 0.0f;
    CExposure* master = nullptr;
    for (CExposure* exposure : m_vecExposures)
    {
        if (!exposure->m_bMaster) continue;
        master = exposure;
        if (exposure->m_pFullBuffer == nullptr) continue;
        NoiseGridkspread(exposure->m_iWidth, exposure->m_iHeight, exposure->m_pFullBuffer);
        noise = MP_EstimateDeNoiseAll(exposure->m_iWidth, exposure->m_iHeight, exposure->m_pFullBuffer, 1);
    }

    IDenoiseSourceDisplay* dock = ModelHost().denoiseSourceDisplay();
    if (dock != nullptr)
    {
        dock->setSourceNoiseValue(noise);
        const QString text = FormatSourceNoise(noise);
        dock->setSourceNoiseText(text);
        dock->showNoiseIsoIcon(true, noise);
        dock->setResultNoiseText(text);
        dock->showNoiseIsoIcon(false, noise);
    }
    std::printf("SetDenoiseSourceValue -> %g\n%s\n", noise, kDashLine);

    // The colour noise takes a colour denoise of the whole picture: the dock measures it
    // when its label is shown.
    if (MP_UI_GetBatchMode() == 0 && master != nullptr && master->m_pFullBuffer != nullptr && dock != nullptr)
        dock->setColorNoiseMeasure([] { return g_pExposureSeries != nullptr ? g_pExposureSeries->MasterColorNoiseText() : QString(); });
    if (dock != nullptr) dock->setShotIsoText(master != nullptr ? master->m_iISO : -1);
}

// An empty string means that there is no measurement to show. A score of 0.926 becomes 92.6%.
QString CExposureSeries::MasterColorNoiseText()
{
    const CExposure* master = m_pMaster;
    if (master == nullptr || master->m_pFullBuffer == nullptr) return QString();
    const float colour = EstimateColorNoise(master->m_pFullBuffer, master->m_iWidth, master->m_iHeight);
    // Without the colour-noise kernel nothing was measured; the label keeps its text.
    if (colour < 0.0f) return QString();
    return QString::asprintf("%5.1f%%", std::clamp(colour * 100.0f, 0.0f, 99.9f));
}

// Denoises a copy of the picture and scores how far the colours moved, from 0 to 1. Returns 0 for
// missing input or memory and -1 when the kernel fails, which MasterColorNoiseText tells apart
// from a measured 0.
float CExposureSeries::EstimateColorNoise(unsigned short* plane, int width, int height)
{
    ModelHost().applyLuminanceWeights();
    if (plane == nullptr || width <= 0 || height <= 0) return 0.0f;
    const size_t samples = size_t(width) * size_t(height) * 3;
    auto* result = static_cast<unsigned short*>(MP_Alloc(samples * 2));
    if (result == nullptr) return 0.0f;
    auto params = MakeLuminanceParams();
    params->loopstep = MP_UI_GetLoopstep();
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = MP_UI_GetKernelExponent();
    using C = MP_Controls::DeNoiseColor;
    const auto controls = MP_controlsOf(params.get());
    controls[C::radius] = 0.5f;
    controls[C::strength] = 1.0f;
    SetFlatCurve(controls.row(C::masking));
    controls.at(C::layer, 1) = 100.0f;
    // The result goes to a buffer of its own, because plane is needed unchanged for the comparison
    // below.
    if (RunImageKernel(MP_Kernel::DeNoiseColor, width, height, plane, result, params.get(), m_KernelRun) !=
        MP_SUCCESS)
    {
        MP_Free(result);
        return -1.0f;
    }
    double sum = 0.0;
    // Steps pixel by pixel and takes the largest of the three channel differences: 10, 655 and 30
    // add 655 / 65535, about 0.01.
    for (size_t i = 0; i < samples; i += 3)
    {
        int d = 0;
        for (int c = 0; c < 3; ++c)
            d = std::max(d, std::abs(int(plane[i + c]) - int(result[i + c])));
        sum += d / 65535.0;
    }
    MP_Free(result);
    // The mean m runs through a steep curve: 0.01 scores about 0.0001, 0.06 about 0.49 and 0.1
    // about 0.93.
    const float m = float(sum / double(size_t(width) * size_t(height)));
    std::printf("ColorNoise: %g ->", m);
    // An image without colour noise scores 0 (the power would divide by zero).
    const float score =
        m > 0.0f ? std::clamp(1.0f / std::max(1.0f, 1.0f + 8e-7f * std::pow(m, -5.0f)), 0.0f, 1.0f) : 0.0f;
    std::printf(" %g\n", score);
    return score;
}

void CExposureSeries::UpdateSyntheticExposures()
{
    for (CExposure* exposure : m_vecExposures)
        if (exposure->m_bSynthetic) exposure->MakeSynthetic(m_pMaster, exposure->m_fExposureValue);
}

// Returns whether the series is full, not whether the call succeeded. With an exposure it switches
// that one between real and synthetic; with null it creates a new one from the master. A missing
// master or reserve gives false.
bool CExposureSeries::AddSyntheticExposure(CExposure* exposure, float exposureValue, bool append,
                                           bool recalculate)
{
    auto full = [this] { return m_vecExposures.size() == kMaxExposures; };
    if (exposure != nullptr)
    {
        // The master can't be derived from itself, and an exposure from outside the series is
        // ignored.
        if (exposure == m_pMaster || !m_vecExposures.contains(exposure)) return full();
        if (exposure->m_bSynthetic)
        {
            if (!exposure->MakeSynthetic(nullptr, -1.0f))
            {
                RemoveExposure(exposure, true, false);
                return full();
            }
            // The exposure may now be a candidate for master, so the choice and the order are
            // worked out again. An exposure that couldn't be converted has already been removed
            // above.
            UpdateMaster();
            SortExposures();
        }
        else if (!exposure->MakeSynthetic(m_pMaster, -1.0f))
        {
            RemoveExposure(exposure, true, false);
            return full();
        }
    }
    else
    {
        if (full()) return true;
        if (m_pMaster == nullptr || !AcquireReserve()) return false;
        auto* synthetic = new CExposure;
        synthetic->m_KernelRun = m_KernelRun;
        const bool made = synthetic->MakeSynthetic(m_pMaster, exposureValue);
        // Given back before the result is checked, so that both outcomes release it.
        ReleaseReserve();
        if (!made)
        {
            // The new exposure isn't in the list yet, so deleting it leaves the series as it was.
            delete synthetic;
            return full();
        }
        if (append)
            m_vecExposures.append(synthetic);
        else
            m_vecExposures.prepend(synthetic);
    }
    if (ModelHost().realtimeMode() && recalculate) CalculateHDR(false);
    return full();
}

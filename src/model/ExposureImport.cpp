/*
 * Turns a decoded bitmap into the finished planes of an image. SetImage fixes path and sizes and
 * has to come first, because Import refuses a bitmap of another size; Prepare then runs Import and
 * measures the average luminance of the result. Import converts to 16-bit RGB, runs its kernels in
 * place on the full plane (luminance, denoising, hot pixels, combined pre-pass) and resamples the
 * preview from it last. The batch variants stop after the luminance step. Reload sends the file
 * through loader, ScaleLoadedBitmap and Import again, and ScaleLoadedBitmap leaves a failed
 * rescale in thread-local variables for a SetImage on the same thread.
 */
#include "model/BitmapConversion.h"
#include "model/ColorSpaceMatrices.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "model/ImageLoader.h"
#include "model/KernelRunner.h"
#include "model/LoadFailure.h"
#include "model/ModelHost.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Memory.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/SafeFile.h"
#include "engine/denoise/MP_ImageStatistics.h"
#include "engine/denoise/MP_NoiseEstimation.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

double MaxImageMegapixels()
{
    return MP_GetMaxImageMegapixels();
}

namespace
{
// Texts of the IExposure translation context.
struct ExposureText
{
    Q_DECLARE_TR_FUNCTIONS(IExposure)
};

// The text arrives as a literal marked with QT_TRANSLATE_NOOP and is translated here, so a new
// message needs that mark at its call. Callers pass type 2 when the load stops, 1 when it goes on
// with a doubtful picture and 0 for a running step.
void ReportForFile(int stage, const QString& fileName, const char* text, int type,
                   const QString& reason = QString())
{
    progressMessage(stage, SafeFile::withReason(fileName + ": " + ExposureText::tr(text), reason), type);
}

// True for a float bitmap more than half of whose samples are infinite or not a number:
// such a picture cannot be mapped to a visible range.
bool MostlyNonFinite(FIBITMAP* bitmap)
{
    if (bitmap == nullptr || !FreeImage_HasPixels(bitmap)) return false;
    int samplesPerPixel = 0;
    switch (FreeImage_GetImageType(bitmap))
    {
    case FIT_FLOAT:
        samplesPerPixel = 1;
        break;
    case FIT_RGBF:
        samplesPerPixel = 3;
        break;
    case FIT_RGBAF:
        samplesPerPixel = 4;
        break;
    // Integer samples cannot be infinite or not a number.
    default:
        return false;
    }
    const unsigned width = FreeImage_GetWidth(bitmap), height = FreeImage_GetHeight(bitmap);
    unsigned long long bad = 0, all = 0;
    for (unsigned y = 0; y < height; ++y)
    {
        const float* row = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, int(y)));
        for (unsigned i = 0; i < width * unsigned(samplesPerPixel); ++i)
        {
            if (samplesPerPixel == 4 && i % 4 == 3) continue; // alpha does not show
            bad += std::isfinite(row[i]) ? 0 : 1;
            ++all;
        }
    }
    // Exactly half is still accepted: a 2 x 1 RGBAF picture has 6 counted samples, so 3 bad ones
    // give 6 > 6, false, and 4 give true.
    return all > 0 && bad * 2 > all;
}

// The size of the last bitmap this thread could not rescale; (0, 0) when the last
// rescale went through.
thread_local long long t_unscaledWidth = 0;
thread_local long long t_unscaledHeight = 0;

bool TooLarge(FIBITMAP* bitmap)
{
    return MP_ImageExceedsLimit(double(FreeImage_GetWidth(bitmap)), double(FreeImage_GetHeight(bitmap)));
}

// Runs a kernel in place on a plane with the panorama switch on for the run (the import's
// neighbourhood kernels wrap at the borders). The kernel's result.
[[nodiscard]] int RunWithPanorama(const char* name, int width, int height, std::uint16_t* plane,
                                  MP_Params* params)
{
    // These options stand in for the image's m_KernelRun, so the panorama switch is on here even
    // for an image whose own options turn it off.
    return RunImageKernel(name, width, height, plane, plane, params, {.panorama = true});
}

// Reports a kernel of the import that did not give its picture (the file's name and the
// reason) and answers false: the import stops, no half-prepared picture is used.
bool ImportKernelFailed(const QString& fileName, int result)
{
    // A result other than MP_OUTOFMEMORY is worded as a function that is not available (ENOSYS),
    // whatever its code.
    progressMessage(
        1, SafeFile::withReason(fileName, SafeFile::reasonText(result == MP_OUTOFMEMORY ? ENOMEM : ENOSYS)),
        2);
    return false;
}

} // namespace

QString TooLargeMessage(long long width, long long height)
{
    // The 64-bit text multiplies in double, so large sides cannot overflow: 20000 x 15000 is shown
    // as 300 megapixels with one decimal, in the user's number format.
    if constexpr (MP_IS_32BIT_BUILD)
        return SafeFile::withReason(
            ExposureText::tr("Bilddatei übersteigt die Maximalgröße der 32-Bit Version."),
            ImageTooLargeReason(width, height));
    else
        return ExposureText::tr("Bilddatei übersteigt den verfügbaren Arbeitsspeicher: %1 × %2 Pixel (%3 "
                                "Megapixel), höchstens %4 Megapixel.")
            .arg(width)
            .arg(height)
            .arg(QLocale().toString(double(width) * double(height) / 1000000.0, 'f', 1))
            .arg(QLocale().toString(MP_GetMaxImageMegapixels(), 'f', 1));
}

float MirrorColorTemperature(float t)
{
    if (t < 0.0f) return t;
    // Two straight pieces that meet at c, the place of 6484.7 K on the 0..1 scale, which maps to
    // itself. The two constants add up to 1, so the ends change places: 1000 K gives 16500 K and
    // 16500 K gives 1000 K, while 8750 K (d = 0.5) gives g = 0.274, about 5244 K. Values outside
    // the scale are not clamped and continue along the nearer piece.
    const float d = (t - 1000.0f) / 15500.0f;
    const float c = 0.353851852f;
    const float g = d < c ? c + (c - d) / c * 0.646148148f : c - (d - c) / 0.646148148f * c;
    return 1000.0f + 15500.0f * g;
}

bool CExposure::SetImage(const QString& path, FIBITMAP* bitmap)
{
    // The name comes from the argument because the image's own path is not set yet. The bitmap is
    // not unloaded on any path of this method; it stays with the caller.
    if (bitmap == nullptr)
    {
        ReportForFile(1, ExtractFileName(path),
                      QT_TRANSLATE_NOOP("IExposure", "Datei konnte nicht geladen werden."), 2,
                      LoadFailureReason(path));
        return false;
    }
    SetPath(path);
    const long long width = FreeImage_GetWidth(bitmap), height = FreeImage_GetHeight(bitmap);
    // The sizes have to match as well, so that a failure noted for another picture is not blamed
    // for this one.
    if (TooLarge(bitmap) && t_unscaledWidth == width && t_unscaledHeight == height)
    {
        // The picture would have been made small enough; the scaling itself failed.
        ReportForFile(1, m_strFileName,
                      QT_TRANSLATE_NOOP("IExposure", "Das Bild konnte nicht verkleinert werden."), 2,
                      SafeFile::reasonText(ENOMEM) + ", " + QString("%1×%2").arg(width).arg(height));
        return false;
    }
    if (TooLarge(bitmap))
    {
        progressMessage(1, m_strFileName + ": " + TooLargeMessage(width, height), 2);
        return false;
    }
    // Set only after the limit checks: a refused picture already has its new path and name but
    // keeps its former sizes.
    m_iWidth = int(FreeImage_GetWidth(bitmap));
    m_iHeight = int(FreeImage_GetHeight(bitmap));
    float previewWidth = 0.0f, previewHeight = 0.0f;
    MP_CalcSizeForMegapixelLimit(float(m_iWidth), float(m_iHeight), MP_UI_GetMaxMegapixel(), &previewWidth,
                                 &previewHeight, nullptr);
    m_iPreviewWidth = int(previewWidth);
    m_iPreviewHeight = int(previewHeight);
    return true;
}

bool CExposureBatch::SetImage(const QString& path, FIBITMAP* bitmap)
{
    // Refuses without a message and, unlike the base method, before the path is touched.
    if (bitmap == nullptr || TooLarge(bitmap)) return false;
    SetPath(path);
    m_iWidth = int(FreeImage_GetWidth(bitmap));
    m_iHeight = int(FreeImage_GetHeight(bitmap));
    float previewWidth = 0.0f, previewHeight = 0.0f;
    // The preview limit is a fixed 0.05 megapixels here, where CExposure takes the user's setting.
    MP_CalcSizeForMegapixelLimit(float(m_iWidth), float(m_iHeight), 0.05f, &previewWidth, &previewHeight,
                                 nullptr);
    m_iPreviewWidth = int(previewWidth);
    m_iPreviewHeight = int(previewHeight);
    return true;
}

bool CExposure::Prepare(FIBITMAP* bitmap, float previewLuminance)
{
    const double start = MP_TimerStart();
    if (!AllocateBuffers())
    {
        // This method owns the bitmap from its call on. Import, which would unload it, is not
        // reached on this path, so it is unloaded here.
        if (bitmap != nullptr) FreeImage_Unload(bitmap);
        return false;
    }
    if (MP_UI_GetTimingOutput()) std::printf("%11.4f ms Planes allocated\n", MP_TimerElapsedMs(start));
    // Import unloads the bitmap on success and on failure alike, but clears only this parameter;
    // the caller's own pointer is dead after Prepare.
    if (!Import(&bitmap, previewLuminance)) return false;
    const double measuring = MP_TimerStart();
    // Measured after all import steps, which replaces the value ReExpose may have stored halfway
    // through them.
    m_fAverageLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pFullBuffer);
    if (MP_UI_GetTimingOutput()) std::printf("%11.4f ms Average luminance\n", MP_TimerElapsedMs(measuring));
    std::printf("%11.4f ms - Prepare Exposure \n", MP_TimerElapsedMs(start));
    return true;
}

bool CExposureBatch::Prepare(FIBITMAP* bitmap, float previewLuminance)
{
    // The batch Import makes the planes itself and does not unload the bitmap, so here the bitmap
    // remains the caller's, in contrast to CExposure::Prepare.
    if (!Import(&bitmap, previewLuminance)) return false;
    // Measured on the plane the import filled: the preview in preview mode, the full
    // plane otherwise (the preview plane is not filled then).
    m_fAverageLuminance =
        MP_UI_GetAverageLuminance(float(GetWorkingWidth()), float(GetWorkingHeight()), GetWorkingBuffer());
    return true;
}

bool CExposure::FillPreviewPlane(bool threaded)
{
    // With one of the planes absent there is nothing to resample, which counts as success.
    if (m_pFullBuffer == nullptr || m_pPreviewBuffer == nullptr) return true;
    const float pw = float(m_iPreviewWidth), ph = float(m_iPreviewHeight);
    const float w = float(m_iWidth), h = float(m_iHeight);
    if (threaded)
        return MP_MT_ResampleRGB16Rect(pw, ph, pw, w, h, 0.0f, 0.0f, w, h, m_pFullBuffer, m_pPreviewBuffer) ==
               MP_SUCCESS;
    return MP_ResampleRGB16Rect(pw, ph, pw, w, h, 0.0f, 0.0f, w, h, m_pFullBuffer, m_pPreviewBuffer) ==
           MP_SUCCESS;
}

bool CExposure::Import(FIBITMAP** bitmap, float previewLuminance)
{
    // The old planes go before the new ones are made, to keep the peak memory low. From here on a
    // failure leaves the image without its former picture.
    FreeImportPlanes();
    FIBITMAP* source = bitmap != nullptr ? *bitmap : nullptr;
    // Clears the caller's pointer too, so the caller cannot unload the bitmap again. source itself
    // stays set, which is why each path through this method may call this just once.
    auto dropBitmap = [&]
    {
        if (source != nullptr) FreeImage_Unload(source);
        if (bitmap != nullptr) *bitmap = nullptr;
    };
    // The planes are sized from SetImage; a bitmap of another size would not fit them.
    if (source != nullptr &&
        (int(FreeImage_GetWidth(source)) != m_iWidth || int(FreeImage_GetHeight(source)) != m_iHeight))
    {
        dropBitmap();
        return false;
    }
    if (!AllocateBuffers())
    {
        dropBitmap();
        return false;
    }
    // This only warns, and it has to look at the bitmap before the conversion: the 16-bit plane
    // cannot hold infinite values, and the bitmap is dropped right after.
    if (MostlyNonFinite(source))
        ReportForFile(
            1, m_strFileName,
            QT_TRANSLATE_NOOP("IExposure",
                              "Das Bild enthält überwiegend ungültige Werte (unendlich oder keine Zahl) "
                              "und wird dunkel oder schwarz dargestellt."),
            1);
    const bool timing = MP_UI_GetTimingOutput() != 0;
    double stepStart = MP_TimerStart();
    ConvertBitmapToRGB48(source, m_pFullBuffer, true);
    // Dropped as soon as its pixels are converted, so that its memory is free again while the
    // kernels run.
    dropBitmap();
    if (timing) std::printf("%11.4f ms Conversion to 16-bit RGB\n", MP_TimerElapsedMs(stepStart));
    stepStart = MP_TimerStart();
    // Runs before the denoising, so the noise and the averages below are measured on the adjusted
    // brightness.
    if (!AdjustRawLuminance(previewLuminance)) return false;
    if (timing) std::printf("%11.4f ms AdjustRawLuminance()\n", MP_TimerElapsedMs(stepStart));

    const SRawImportSettings settings = ModelHost().rawImportSettings();
    const float sharpness = settings.fDenoiseSharpness;

    // Luminance denoise at the higher qualities.
    if (settings.bDenoise && (settings.iDenoiseQuality == 1 || settings.iDenoiseQuality == 2))
    {
        // Qualities 1 and 2 run this kernel of their own; quality 0 is done by the smoothing part
        // of the combined pre-pass further down.
        const float sigma = MP_EstimateDeNoise(m_iWidth, m_iHeight, m_pFullBuffer, 2);
        float e = 0.1f;
        // The exponent runs from 0.08 for a black picture to 0.12 for a white one. With a
        // sharpness below 1 the smaller exponent gives the larger factor: sharpness 0.5 yields
        // 0.946 in the dark and 0.920 in the light, so dark pictures are denoised more.
        if (settings.bDenoiseDarkStronger)
            e = 0.12f -
                0.04f * (1.0f - MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pFullBuffer));
        // Noise raises the strength and a lower sharpness setting reduces it slightly: sigma 0.1
        // with sharpness 0.5 and e = 0.1 gives 0.178 * 0.933, about 0.166. A sharpness of 0 gives
        // strength 0.
        const float strength = std::clamp(std::pow(sigma, 0.75f) * std::pow(sharpness, e), 0.0f, 1.0f);
        if (MP_UI_GetTimingOutput()) std::printf("DeNoiseLumHD -> sigma: %g -> %g\n", sigma, strength);
        auto params = MakeUsualParams();
        using C = MP_Controls::DeNoiseLumHD;
        const auto controls = MP_controlsOf(params.get());
        controls[C::strength] = strength;
        controls[C::quality] = settings.iDenoiseQuality == 2 ? 0.445f : 0.112f;
        SetFlatCurve(controls.row(C::masking));
        controls.at(C::layer, 1) = 100.0f;
        if (const int result = RunImageKernel(MP_Kernel::DeNoiseLumHD, m_iWidth, m_iHeight, m_pFullBuffer,
                                              m_pFullBuffer, params.get(), m_KernelRun);
            result != MP_SUCCESS)
            return ImportKernelFailed(m_strFileName, result);
    }

    // One block serves both the hot-pixel filter and the combined pre-pass. What the filter sets
    // stays in it, so the pre-pass section writes its shadows, white, smoothing and matrix
    // controls even when the matching option is off.
    auto block = MakeUsualParams();
    MP_Params& b = *block;
    if (settings.bDenoise && settings.bHotPixels)
    {
        ReportForFile(2, m_strFileName, QT_TRANSLATE_NOOP("IExposure", "Hotpixel werden entfernt"), 0);
        using C = MP_Controls::DeNoiseMedian;
        const auto controls = MP_controlsOf(b);
        controls[C::strength] = 1.0f;
        SetFlatCurve(controls.row(C::masking));
        controls[C::layer] = 0.0f;
        controls.at(C::layer, 1) = 100.0f;
        if (const int result =
                RunWithPanorama(MP_Kernel::DeNoiseMedian, m_iWidth, m_iHeight, m_pFullBuffer, &b);
            result != MP_SUCCESS)
            return ImportKernelFailed(m_strFileName, result);
    }

    // The combined pre-pass: flags f say which of its parts are wanted.
    using CPre = MP_Controls::CombinedPrePass;
    const auto pre = MP_controlsOf(b);
    // A sum of 1 for dark areas, 2 for white balance, 4 for smoothing and 8 for colour space, each
    // added at most once. The kernel does not receive f: it only decides which kernel runs, if
    // any, so a part that is off has to be expressed by the start value of its control.
    int f = 0;
    pre[CPre::shadows] = 0.0f;
    if (settings.bOptimize && settings.bOptimizeDarkAreas)
    {
        ReportForFile(2, m_strFileName, QT_TRANSLATE_NOOP("IExposure", "dunkle Bereiche werden optimiert"),
                      0);
        f = 1;
        pre[CPre::shadows] = 1.0f;
    }
    // Gains of 1 for the three channels leave the colours alone unless the white balance below
    // replaces them.
    pre[CPre::white] = pre.at(CPre::white, 1) = pre.at(CPre::white, 2) = 1.0f;
    if (settings.bWhiteBalance)
    {
        ReportForFile(2, m_strFileName, QT_TRANSLATE_NOOP("IExposure", "Weißabgleich wird berechnet"), 0);
        f += 2;
        MP_TimerStartGlobal();
        // The gains are only measured here, on the plane as denoising and hot-pixel removal left
        // it; the pre-pass applies them. A negative temperature passes the mirroring unchanged.
        MP_GetWhiteValue(MirrorColorTemperature(settings.fColorTemperature), float(m_iWidth),
                         float(m_iHeight), m_pFullBuffer, &pre[CPre::white], &pre.at(CPre::white, 1),
                         &pre.at(CPre::white, 2));
        std::printf("%11.4f ms MP_GetWhiteValue r:%f g:%f b:%f\n", MP_TimerElapsedGlobalMs(),
                    pre[CPre::white], pre.at(CPre::white, 1), pre.at(CPre::white, 2));
    }
    pre[CPre::smoothing] = -1.0f;
    if (settings.bDenoise && settings.iDenoiseQuality == 0)
    {
        ReportForFile(2, m_strFileName, QT_TRANSLATE_NOOP("IExposure", "Entrauschen wird berechnet"), 0);
        f += 4;
        // The square root of the sharpness: 0.25 becomes 0.5.
        pre[CPre::smoothing] = std::pow(sharpness, 0.5f);
        if (settings.bDenoiseDarkStronger)
        {
            MP_TimerStartGlobal();
            const float l = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pFullBuffer);
            const float s = pre[CPre::smoothing];
            // Moves the value towards 1 the darker the picture is: s = 0.5 with luminance 0.2
            // gives 0.5 + 0.5 * 0.8 = 0.9, a white picture keeps 0.5 and a black one gets 1.
            pre[CPre::smoothing] = s + (1.0f - s) * (1.0f - l);
            std::printf("%11.4f ms MP_UI_GetAverageLuminance Lum:%f -> Schärfe:%f\n",
                        MP_TimerElapsedGlobalMs(), l, pre[CPre::smoothing]);
        }
    }
    // The colour space conversion alone reads its matrix from the same row.
    std::memcpy(pre.row(CPre::toXyz), ColorSpaceMatrix(0), 9 * sizeof(float));
    std::memcpy(pre.row(CPre::toRgb), ColorSpaceMatrix(kXyzToSrgbRow), 9 * sizeof(float));
    if (settings.bColorSpace)
    {
        // A stored index outside the list is pulled to its nearest end, 30 to 23 and -1 to 0, so
        // the matrix copied below is the one of an existing colour space.
        const int index = std::clamp(settings.iColorSpace, 0, kColorSpaceCount - 1);
        // Index 0 sets no flag, so choosing it alone starts no kernel. A pre-pass that runs for
        // another reason still gets the matrix of row 0.
        if (index != 0) f += 8;
        std::memcpy(pre.row(CPre::toXyz), ColorSpaceMatrix(index), 9 * sizeof(float));
    }
    int prePass = MP_SUCCESS;
    // Colour space alone has its own kernel, run with the image's options. Combined with anything
    // else, such as white balance (2 + 8 = 10), it is done within the pre-pass, which runs with
    // the panorama switch on. With f = 0 the plane stays as it is.
    if (f == 8)
        prePass = RunImageKernel(MP_Kernel::ColorSpaceConversion, m_iWidth, m_iHeight, m_pFullBuffer,
                                 m_pFullBuffer, &b, m_KernelRun);
    else if (f > 0)
        prePass = RunWithPanorama(MP_Kernel::CombinedPrePass, m_iWidth, m_iHeight, m_pFullBuffer, &b);
    if (prePass != MP_SUCCESS) return ImportKernelFailed(m_strFileName, prePass);

    // The preview plane is always made, also when the series' alignment will rebuild
    // it: until then it must not hold uninitialised memory.
    stepStart = MP_TimerStart();
    // Comes after the last in-place kernel, so the preview shows the finished picture. A failure
    // of the resampling is reported as lack of memory whatever its cause.
    if (!FillPreviewPlane(true)) return ImportKernelFailed(m_strFileName, MP_OUTOFMEMORY);
    if (timing) std::printf("%11.4f ms Preview plane\n", MP_TimerElapsedMs(stepStart));
    return true;
}

bool CExposureBatch::Import(FIBITMAP** bitmap, float previewLuminance)
{
    FreeImportPlanes();
    FIBITMAP* source = bitmap != nullptr ? *bitmap : nullptr;
    // Besides a size that differs from SetImage's, pictures with a side below 500 pixels are
    // refused, without a message. The bitmap is neither unloaded nor cleared on any path here, and
    // the old planes are already gone.
    if (source == nullptr || !FreeImage_HasPixels(source) || FreeImage_GetWidth(source) < 500 ||
        FreeImage_GetHeight(source) < 500 || int(FreeImage_GetWidth(source)) != m_iWidth ||
        int(FreeImage_GetHeight(source)) != m_iHeight)
        return false;
    if (!AllocateBuffers()) return false;
    ConvertBitmapToRGB48(source, m_pFullBuffer, true);
    if (!AdjustRawLuminance(previewLuminance)) return false;
    // In full mode the full plane is the working plane and the import is complete.
    if (!ModelHost().previewMode()) return true;
    if (!FillPreviewPlane(false)) return ImportKernelFailed(m_strFileName, MP_OUTOFMEMORY);
    // The full plane was needed only as the source of the preview. In preview mode the working
    // getters return the preview plane, so the image stays usable without it.
    MP_Free(m_pFullBuffer);
    m_pFullBuffer = nullptr;
    return true;
}

bool CExposure::AdjustRawLuminance(float previewLuminance)
{
    // Both settings belong to the engine, not to this image, and are changed for the length of
    // this method. Failures are therefore collected in ok instead of returning early: a return in
    // between would leave the engine with the changed values.
    const int forceMode = MP_UI_GetCalcForceMode();
    const int timing = MP_UI_GetTimingOutput();
    MP_UI_SetCalcForceMode(1);
    MP_UI_SetTimingOutput(0);
    const SRawImportSettings settings = ModelHost().rawImportSettings();
    bool ok = true;
    // A negative previewLuminance means that none is known, as in Reload when the loader gives no
    // result; the image then gets the weaker balancing of the other branch at most.
    if (settings.bCameraDisplayAdjust && previewLuminance >= 0.0f)
    {
        // ReExpose starts from this value, so the fresh plane has to count as neutral first.
        m_fExposureValue = 0.5f;
        const float mean = MP_GetMeanLuminance(float(m_iWidth), float(m_iHeight), m_pFullBuffer);
        const float d = previewLuminance - mean;
        const float sign = d > 0.0f ? 1.0f : d < 0.0f ? -1.0f : 0.0f;
        // 0.5 means no change. The small exponent makes even slight differences count: d = 0.1
        // gives 0.5 + 0.5 * 0.668 = 0.834, d = -0.1 gives 0.166, and d = 0.01 still gives 0.723.
        // Equal luminances give 0.5, and the lower clamp keeps the target off 0.
        const float v = std::clamp(0.5f + 0.5f * sign * std::pow(std::fabs(d), 0.175f), 0.01f, 1.0f);
        if (!ReExpose(v)) ok = ImportKernelFailed(m_strFileName, MP_OUTOFMEMORY);
        m_fExposureValue = 0.5f; // the adjustment becomes the image's neutral state
        std::printf("RAWlum (%f): %f -> %f (%f)\n", previewLuminance, mean, m_fAverageLuminance, v);
        // Each further step needs the one before it to have succeeded. Shadows and lights are
        // balanced with 0.4 after the camera adjustment and with 0.25 without it.
        if (ok && settings.bAutoNormalize) ok = BalanceShadowLight(0.4f);
        if (ok && settings.bAutoOptimize)
        {
            auto params = MakeUsualParams();
            params->loopstep = MP_UI_GetLoopstep();
            params->previewscalingfactor =
                MP_CalcPreviewScalingFactor(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight);
            MP_controlsOf(params.get()).at(MP_Controls::WeighedBW::layer, 1) = 100.0f;
            if (const int result = RunImageKernel(MP_Kernel::WeighedBW, m_iWidth, m_iHeight, m_pFullBuffer,
                                                  m_pFullBuffer, params.get(), m_KernelRun);
                result != MP_SUCCESS)
                ok = ImportKernelFailed(m_strFileName, result);
        }
    }
    else if (settings.bAutoNormalize)
        ok = BalanceShadowLight(0.25f);
    // Reached on failure as well, so the engine gets its settings back in either case.
    MP_UI_SetTimingOutput(timing);
    MP_UI_SetCalcForceMode(forceMode);
    return ok;
}

bool CExposure::BalanceShadowLight(float strength)
{
    auto params = MakeUsualParams();
    params->loopstep = MP_UI_GetLoopstep();
    params->previewscalingfactor =
        MP_CalcPreviewScalingFactor(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight);
    using C = MP_Controls::BalanceShadowLight;
    const auto controls = MP_controlsOf(params.get());
    controls[C::shadows] = strength;
    controls[C::lights] = strength;
    controls.at(C::layer, 1) = 100.0f;
    // The failure is reported here, so callers only pass the false on and need not report it
    // again.
    if (const int result = RunImageKernel(MP_Kernel::BalanceShadowLight, m_iWidth, m_iHeight, m_pFullBuffer,
                                          m_pFullBuffer, params.get(), m_KernelRun);
        result != MP_SUCCESS)
        return ImportKernelFailed(m_strFileName, result);
    return true;
}

// Moves the image from its present exposure value to the requested one, in place. Nothing is
// reported on failure; AdjustRawLuminance does that for its own call.
bool CExposure::ReExpose(float exposureValue)
{
    using C = MP_Controls::ReExposePicture;
    auto params = MakeZeroParams();
    MP_controlsOf(params.get())[C::from] = m_fExposureValue;
    MP_controlsOf(params.get())[C::to] = exposureValue;
    // The preview plane follows the full one only when both are re-exposed.
    if (m_pPreviewBuffer != nullptr &&
        RunImageKernel(MP_Kernel::ReExposePicture, m_iPreviewWidth, m_iPreviewHeight, m_pPreviewBuffer,
                       m_pPreviewBuffer, params.get(), m_KernelRun) != MP_SUCCESS)
        return false;
    if (RunImageKernel(MP_Kernel::ReExposePicture, m_iWidth, m_iHeight, m_pFullBuffer, m_pFullBuffer,
                       params.get(), m_KernelRun) != MP_SUCCESS)
        return false;
    // Stored only after both runs succeeded, because the next call takes it as its start: after
    // 0.5 to 0.7, a request for 0.6 runs from 0.7 to 0.6.
    m_fExposureValue = exposureValue;
    m_fAverageLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pFullBuffer);
    return true;
}

bool CExposure::MakeSynthetic(CExposure* source, float exposureValue)
{
    // No source means going back to the image's own file, which needs a path.
    if (source == nullptr)
    {
        if (m_strFilePath.isEmpty()) return false;
        m_bSynthetic = false;
        return Reload();
    }
    // The sizes are taken over only when this image has no full plane yet. Otherwise it keeps its
    // own, which must equal the source's, since the kernel run below gets one width and height for
    // both planes.
    if (m_pFullBuffer == nullptr)
    {
        m_iWidth = source->m_iWidth;
        m_iHeight = source->m_iHeight;
        m_iPreviewWidth = source->m_iPreviewWidth;
        m_iPreviewHeight = source->m_iPreviewHeight;
        if (!AllocateBuffers()) return false;
    }
    using C = MP_Controls::ReExposePicture;
    auto params = MakeLuminanceParams();
    MP_controlsOf(params.get())[C::from] = 0.5f;
    // The source counts as neutral at 0.5 whatever its own exposure value says. A negative request
    // becomes 0.5 too, so start and target are then equal.
    MP_controlsOf(params.get())[C::to] = exposureValue < 0.0f ? 0.5f : exposureValue;
    // Without the re-exposure kernel no synthetic image can be made: the planes would
    // hold nothing meaningful.
    if (RunImageKernel(MP_Kernel::ReExposePicture, GetWorkingWidth(), GetWorkingHeight(),
                       source->GetWorkingBuffer(), GetWorkingBuffer(), params.get(),
                       m_KernelRun) != MP_SUCCESS)
        return false;
    m_bSynthetic = true;
    // Read back from the block so that a negative request is stored as the 0.5 that was really
    // used.
    m_fExposureValue = MP_controlsOf(params.get())[C::to];
    // Only the plane of the current mode was filled, so the mode is kept to tell which of the two
    // holds the synthetic picture.
    m_bSyntheticPreviewMode = ModelHost().previewMode();
    m_fAverageLuminance =
        MP_UI_GetAverageLuminance(float(GetWorkingWidth()), float(GetWorkingHeight()), GetWorkingBuffer());
    return true;
}

bool CExposure::Reload()
{
    progressRegisterStage(1, 0);
    progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    FIBITMAP* bitmap = nullptr;
    float previewLuminance = -1.0f;
    QString reason;
    {
        CImageLoader loader;
        loader.addImage(m_strFilePath, true);
        loader.loadAll();
        if (!loader.m_vecResults.isEmpty())
        {
            // Swapping leaves null in the loader's result, so the bitmap belongs to this method
            // when the loader goes out of scope.
            std::swap(bitmap, loader.m_vecResults[0].bitmap);
            previewLuminance = loader.m_vecResults[0].previewLuminance;
            reason = loader.m_vecResults[0].reason;
        }
    }
    // The -1 values switch off the extra factor and the fixed target size, which leaves the
    // current import settings to decide. A null bitmap passes through and is reported below.
    bitmap = CExposureSeries::ScaleLoadedBitmap(bitmap, -1.0f, -1, -1);
    m_bExifLoaded = false;
    if (bitmap == nullptr)
    {
        ReportForFile(1, m_strFileName,
                      QT_TRANSLATE_NOOP("IExposure", "Die Bilddatei konnte nicht neu geladen werden"), 2,
                      reason.isEmpty() ? LoadFailureReason(m_strFilePath) : reason);
        return false;
    }
    // The ghost maps that AllocateBuffers keeps were made for the present size, so another size
    // cannot be taken over. It arises, for example, when the scaling percentage was changed since
    // the first load. The planes are still untouched here.
    if (int(FreeImage_GetWidth(bitmap)) != m_iWidth || int(FreeImage_GetHeight(bitmap)) != m_iHeight)
    {
        ReportForFile(
            1, m_strFileName,
            QT_TRANSLATE_NOOP("IExposure", "Die neu geladene Bilddatei hat nicht die passene Auflösung"), 2);
        FreeImage_Unload(bitmap);
        return false;
    }
    // From here on the old planes are gone even if the import fails, and the bitmap is unloaded by
    // Import.
    if (!Import(&bitmap, previewLuminance)) return false;
    MP_TimerStartGlobal();
    m_fAverageLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pFullBuffer);
    std::printf("%11.4f ms MP_UI_GetAverageLuminance\n", MP_TimerElapsedGlobalMs());
    m_fExposureValue = 0.5f;
    return true;
}

// Takes over the bitmap and returns the one to use from then on: the same bitmap when no scaling
// is needed or the scaling failed, else a new one with the old one unloaded.
FIBITMAP* CExposureSeries::ScaleLoadedBitmap(FIBITMAP* bitmap, float factor, int targetWidth,
                                             int targetHeight)
{
    // Cleared first, so that a failure of an earlier picture on this thread is not taken for one
    // of this picture.
    t_unscaledWidth = t_unscaledHeight = 0;
    if (bitmap == nullptr) return nullptr;
    const SRawImportSettings settings = ModelHost().rawImportSettings();
    const double percent = ModelHost().isFilterMode() ? 100.0 : settings.fScalingPercent;
    static const FREE_IMAGE_FILTER filters[] = {FILTER_BOX,     FILTER_BILINEAR,   FILTER_BSPLINE,
                                                FILTER_BICUBIC, FILTER_CATMULLROM, FILTER_LANCZOS3};
    const FREE_IMAGE_FILTER filter = settings.iScalingMethod >= 0 && settings.iScalingMethod < 6
                                         ? filters[settings.iScalingMethod]
                                         : FILTER_BILINEAR;

    // The percentage refers to the pixel count, hence the root: 25 percent gives s = 0.5 and turns
    // 6000 x 4000 into 3000 x 2000.
    double s = std::sqrt(percent * 0.01);
    if (factor > 0.0f) s *= factor;
    const int sourceWidth = int(FreeImage_GetWidth(bitmap));
    const int sourceHeight = int(FreeImage_GetHeight(bitmap));
    // The factor is cut to whole hundredths: 50 percent gives 0.7071, k = 70, and 6000 x 4000
    // becomes 4200 x 2800. The lower bound of 1 keeps a tiny picture from vanishing.
    const long long k = (long long)(s * 100.0);
    double w = double(std::max<long long>(k * sourceWidth / 100, 1));
    double h = double(std::max<long long>(k * sourceHeight / 100, 1));
    // The extra quarter pixel keeps a raised side from falling to 499 when it is cut to an integer
    // after the division.
    if (w < 500.25 || h < 500.25)
    {
        // The smaller side is raised to the least size with the aspect kept. The raise
        // serves small pictures: one that would take a thin picture past 12 megapixels
        // (the size of the 32-bit build) or past the largest picture the memory holds is
        // not made. The picture stays below the least size and the series refuses it as
        // too small, rather than have a few hundred pixels fill gigabytes.
        const double q = std::min(w / 500.25, h / 500.25);
        // 400 x 300 gives q = 0.5997 and grows to 667 x 500.25, which is allowed. 20000 x 100
        // would need 100050 x 500.25, about 50 megapixels, and is left as it is.
        if (!MP_ImageExceedsLimit(w / q, h / q) && w / q * (h / q) <= MP_MEGAPIXELS_32BIT * 1000000.0)
        {
            w /= q;
            h /= q;
        }
    }
    const double limit = MP_GetMaxImageMegapixels();
    // Each round takes about 1 percent of the pixels and keeps the aspect ratio; from 120
    // megapixels down to a limit of 100 it takes 19 rounds.
    while (w * h / 1000000.0 > limit)
    {
        w *= 0.995;
        h *= 0.995;
    }
    // A fixed target replaces everything worked out above, the least size and the memory limit
    // included.
    if (targetWidth > 0 && targetHeight > 0)
    {
        w = targetWidth;
        h = targetHeight;
    }
    // With less than a pixel of difference on both sides the bitmap is returned as it is, which
    // spares a needless resampling.
    if (std::fabs(sourceWidth - w) < 1.0 && std::fabs(sourceHeight - h) < 1.0) return bitmap;

    const double start = MP_TimerStart();
    std::printf("ReScaling Image: %d,%d -> %d,%d\n", sourceWidth, sourceHeight, int(w), int(h));
    if (FIBITMAP* scaled = FreeImage_Rescale(bitmap, int(w), int(h), filter))
    {
        std::printf("Clone Metadata\n");
        // Has to happen before the source is unloaded, as the tags are read from it.
        FreeImage_CloneMetadata(scaled, bitmap);
        std::printf("Unload Source Image\n");
        FreeImage_Unload(bitmap);
        bitmap = scaled;
    }
    else
    {
        std::printf("ReScaling failed\n");
        // The unscaled bitmap is returned all the same. SetImage uses the noted size to name the
        // failed scaling as the reason if the picture is too large; a picture within the limit
        // simply goes on at its own size.
        t_unscaledWidth = sourceWidth;
        t_unscaledHeight = sourceHeight;
    }
    std::printf("ReScaling finsihed - %11.4f ms\n", MP_TimerElapsedMs(start));
    return bitmap;
}

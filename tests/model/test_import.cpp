/*
 * Takes pictures from a FreeImage bitmap to the 16-bit RGB planes of an exposure and checks each
 * stage with made-up images. A bitmap goes through SetImage, which judges size or names a load
 * failure, and then through Prepare, which fills the planes and runs the import kernels the host
 * settings ask for. Kernel spies and noting drivers record which kernels ran and with what
 * parameters. Gamma, panorama mode, size limits, the driver table and the recorded calls are
 * shared by the whole process, so tests that change them put them back or clear them before
 * counting.
 */
#include "model/BitmapConversion.h"
#include "model/ColorSpaceMatrices.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include "ModelTestSupport.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Memory.h"
#include "engine/MP_Settings.h"

#include "model/LoadFailure.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cerrno>
#include <cmath>
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace
{
// The plane is filled with 0xABCD beforehand, so a sample the conversion never wrote stays
// recognisable. The test of an unsupported type relies on that value still being there.
std::vector<uint16_t> Convert(FIBITMAP* bitmap, bool threaded)
{
    std::vector<uint16_t> plane(size_t(FreeImage_GetWidth(bitmap)) * FreeImage_GetHeight(bitmap) * 3, 0xABCD);
    ConvertBitmapToRGB48(bitmap, plane.data(), threaded);
    return plane;
}

// An image imported from the bitmap, as the series does it.
std::unique_ptr<CExposure> ImportBitmap(BitmapPtr bitmap, const QString& path = "/tmp/x.png")
{
    // SetImage must come first and merely looks at the bitmap, while Prepare receives the released
    // pointer, so the helper no longer frees it. The exposure value -1 stands for "not given";
    // such an image ends up at 0.5.
    auto exposure = std::make_unique<CExposure>();
    EXPECT_TRUE(exposure->SetImage(path, bitmap.get()));
    EXPECT_TRUE(exposure->Prepare(bitmap.release(), -1.0f));
    return exposure;
}

// Each channel is 255, which becomes 255 << 8 = 65280 in a plane. Tests that look for full white
// therefore compare with 65280 and not 65535.
BitmapPtr White(int w, int h)
{
    return MakeRgb24(w, h, [](int, int) { return 0xFFFFFFu; });
}
} // namespace

TEST(Import, IntegerBitmapsConvertWithRowsTurnedTopDown)
{
    // The top row is red, everything else blue: the top row must land in plane row 0.
    BitmapPtr rgb = MakeRgb24(5, 3, [](int, int y) { return y == 0 ? 0xFF0000u : 0x0000FFu; });
    // The threaded and the unthreaded conversion are separate cases and must agree on row order.
    // FreeImage stores the bottom row first, so a missing flip would put blue into plane row 0.
    for (bool threaded : {false, true})
    {
        const auto plane = Convert(rgb.get(), threaded);
        EXPECT_EQ(plane[0], 65280) << threaded; // 255 << 8, not 65535
        EXPECT_EQ(plane[2], 0) << threaded;
        // Index 3 * 5 + 2 is the blue sample of the first pixel in row 1, as the picture is 5
        // pixels wide with 3 samples each.
        EXPECT_EQ(plane[3 * 5 + 2], 65280) << threaded;
    }
    // Every sample encodes its own position, so a swapped channel, row or column shows up as a
    // wrong number. Channel 2, row 1, column 3 holds 2013 and belongs at plane index 3 * (4 * 1 +
    // 3) + 2 = 23.
    BitmapPtr rgb16 = MakeTyped(FIT_RGB16, 4, 2, [](int x, int y, int c) { return 1000 * c + 10 * y + x; });
    BitmapPtr rgba16 = MakeTyped(FIT_RGBA16, 4, 2, [](int x, int y, int c) { return 1000 * c + 10 * y + x; });
    BitmapPtr grey16 = MakeTyped(FIT_UINT16, 4, 2, [](int x, int y, int) { return 10 * y + x; });
    for (bool threaded : {false, true})
    {
        const auto a = Convert(rgb16.get(), threaded);
        const auto b = Convert(rgba16.get(), threaded);
        const auto g = Convert(grey16.get(), threaded);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                for (int c = 0; c < 3; ++c)
                {
                    const size_t i = size_t(3 * (4 * y + x) + c);
                    EXPECT_EQ(a[i], 1000 * c + 10 * y + x);
                    EXPECT_EQ(b[i], 1000 * c + 10 * y + x);
                    // A grey source has one sample per pixel, which must be repeated in all three
                    // channels; hence no term for c here.
                    EXPECT_EQ(g[i], 10 * y + x);
                }
    }
    // A palette bitmap is widened to 24 bits first.
    BitmapPtr palette(FreeImage_ColorQuantize(rgb.get(), FIQ_WUQUANT));
    ASSERT_EQ(FreeImage_GetColorType(palette.get()), FIC_PALETTE);
    const auto p = Convert(palette.get(), true);
    // Quantising may shift the red a little, so the check asks for the upper half of the range
    // instead of an exact 65280.
    EXPECT_GT(p[0], 0x8000);
    // Unsupported types convert nothing.
    BitmapPtr complex(FreeImage_AllocateT(FIT_COMPLEX, 2, 2));
    // The first sample still has the fill value of Convert, which shows that the plane was left
    // alone.
    EXPECT_EQ(Convert(complex.get(), true)[0], 0xABCD);
}

TEST(Import, FloatBitmapsAreStretchedAndNeverNaN)
{
    // All samples equal: the range becomes 0.001 and everything maps to 0.
    BitmapPtr flat = MakeTyped(FIT_FLOAT, 3, 3, [](int, int, int) { return 0.7; });
    for (uint16_t v : Convert(flat.get(), false))
        EXPECT_EQ(v, 0);

    // A small range (below 1/e) once gave ln of a negative number: now a plain stretch.
    BitmapPtr small = MakeTyped(FIT_FLOAT, 3, 1, [](int x, int, int) { return 0.1 * x; });
    const auto s = Convert(small.get(), false);
    EXPECT_EQ(s[0], 0);
    const float exponent = 1.0f / MP_UI_GetGamma(); // no compression term for such a range
    // The samples are 0, 0.1 and 0.2, so the middle pixel lies at half the range: 0.1 / 0.2 = 0.5
    // before the exponent is applied.
    EXPECT_NEAR(s[3], std::pow(0.5f, exponent) * 65535.0f, 1.0f);
    EXPECT_EQ(s[6], 65535);

    // Negative and non-finite samples count as 0, in the bitmap itself too.
    BitmapPtr odd = MakeTyped(FIT_RGBAF, 4, 1,
                              [](int x, int, int c)
                              {
                                  // After the first three values are counted as 0, the range runs
                                  // from 0 to 2, so the last pixel must reach 65535. If infinity
                                  // took part in the maximum, that pixel could not get there. The
                                  // alpha channel is a constant 1.
                                  const double v[4] = {-5.0, std::nan(""), INFINITY, 2.0};
                                  return c == 3 ? 1.0 : v[x];
                              });
    const auto o = Convert(odd.get(), true);
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(o[3 * x], 0) << x;
    EXPECT_EQ(o[9], 65535);
    // This sample was -5 before the conversion. Reading 0 back shows that the source bitmap is
    // corrected in place, so a caller must not expect its float data to be unchanged afterwards.
    EXPECT_EQ(reinterpret_cast<float*>(FreeImage_GetScanLine(odd.get(), 0))[0], 0.0f);

    // Float RGB: stretched from minimum to maximum with threads, gamma only without.
    BitmapPtr rgbf = MakeTyped(FIT_RGBF, 2, 1, [](int x, int, int) { return x == 0 ? 0.25 : 0.5; });
    const auto threaded = Convert(rgbf.get(), true);
    EXPECT_EQ(threaded[0], 0);
    EXPECT_EQ(threaded[3], 65535);
    const auto plain = Convert(rgbf.get(), false);
    // Without threads 0.25 is not moved to the bottom of the range: it goes through the exponent
    // as it stands, and the result is cut to an integer, not rounded.
    EXPECT_EQ(plain[0], uint16_t(std::pow(0.25f, exponent) * 65535.0f));
}

// The picture size limit of one test: a ceiling of 12 megapixels (the 32-bit build's
// size, so the cases stay small) on a budget far above it.
struct SSizeLimit
{
    // The ceiling is chosen by each test, and 0.0 sets none, so that the memory budget alone
    // decides. The budget of 64 GiB is fixed here so that results do not depend on the memory of
    // the machine running the tests.
    explicit SSizeLimit(double ceiling)
    {
        MP_SetMemoryBudget(64ull << 30);
        MP_SetImageMegapixelCeiling(ceiling);
    }
    // Both values are process-wide. Setting them to zero on leaving the scope, also after a failed
    // ASSERT, keeps a small ceiling from refusing the pictures of later tests.
    ~SSizeLimit()
    {
        MP_SetMemoryBudget(0);
        MP_SetImageMegapixelCeiling(0.0);
    }
};

// The exponent of the float stretch is 1 / (gamma + ln(ln d + 1)) for a value range d; where
// that term has no real value (d below 1/e) or would leave no positive exponent, the
// stretch uses the gamma alone.
TEST(Import, FloatStretchFollowsTheValueRange)
{
    struct Case
    {
        float gamma;
        double range;
        double term; // the expected ln(ln d + 1), or 0 where the gamma alone serves
    };
    // For range 10 the term is ln(2.302585 + 1) = 1.194706, giving the exponent 1 / (2.2 +
    // 1.194706) = 0.2946. Range 0.5 gives -1.181387, which gamma 2.2 can absorb but gamma 1.0
    // cannot, so the latter expects 0. Range 0.40 gives about -2.48 and is too much for 2.2 as
    // well. Gamma 9.9 still takes the -5.158951 of range 0.37, just above 1/e. At range 1.0 the
    // term really is 0.
    const Case cases[] = {
        {2.2f, 1000.0, 2.067844}, {2.2f, 10.0, 1.194706},  {2.2f, 2.718282, 0.693147},
        {2.2f, 1.0, 0.0},         {2.2f, 0.8, -0.252500},  {2.2f, 0.5, -1.181387},
        {2.2f, 0.45, -1.602004},  {2.2f, 0.40, 0.0},       {2.2f, 0.3, 0.0},
        {2.2f, 0.001, 0.0},       {1.0f, 10.0, 1.194706},  {1.0f, 0.8, -0.252500},
        {1.0f, 0.5, 0.0},         {9.9f, 0.37, -5.158951},
    };
    // The gamma is a global setting. The loop uses EXPECT and not ASSERT, so a failing case still
    // reaches the line that puts the old value back.
    const float savedGamma = MP_UI_GetGamma();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "gamma " << c.gamma << ", range " << c.range);
        MP_UI_SetGamma(c.gamma);
        // Lowest value, the middle of the range and the highest value.
        const double low = 0.25;
        // The lowest sample is 0.25 and not 0, so the conversion has to subtract the minimum. The
        // second sample sits exactly halfway, where the expected result is 0.5 to the power of the
        // exponent.
        const double samples[3] = {low, low + c.range / 2.0, low + c.range};
        const double middle = std::pow(0.5, 1.0 / (double(c.gamma) + c.term)) * 65535.0;
        BitmapPtr grey = MakeTyped(FIT_FLOAT, 3, 1, [&](int x, int, int) { return samples[x]; });
        BitmapPtr rgb = MakeTyped(FIT_RGBF, 3, 1, [&](int x, int, int) { return samples[x]; });
        // Grey is converted without threads and colour with them, because float RGB is stretched
        // by its range on the threaded path alone; the unthreaded one applies just the gamma.
        for (const auto& [plane, what] : {std::pair{Convert(grey.get(), false), "grey"},
                                          std::pair{Convert(rgb.get(), true), "colour"}})
        {
            EXPECT_EQ(plane[0], 0) << what;
            // The table holds six decimals and the conversion works in its own precision, so the
            // middle value may be off by up to 3 of 65535 steps. The two ends must be exact.
            EXPECT_NEAR(plane[3], middle, 3.0) << what;
            EXPECT_EQ(plane[6], 65535) << what;
        }
    }
    MP_UI_SetGamma(savedGamma);
}

TEST(Import, SizeLimitAndPreviewSize)
{
    const SSizeLimit limit(12.0);
    CProgressCapture progress;
    // 4000 x 3000 is exactly 12.0 megapixels and must still pass, while one more row, 12.004
    // megapixels, is refused. One bit per pixel keeps these bitmaps at about 1.5 MB.
    BitmapPtr accepted(FreeImage_Allocate(4000, 3000, 1));
    CExposure ok;
    EXPECT_TRUE(ok.SetImage("/pics/big.tif", accepted.get()));
    EXPECT_EQ(ok.m_iWidth, 4000);
    EXPECT_LE(double(ok.m_iPreviewWidth) * ok.m_iPreviewHeight, 1000000.0);
    // A 4:3 picture of one million pixels is about 1154 wide. The lower bound of 1100 makes sure
    // the preview uses most of its allowance and does not merely stay below it.
    EXPECT_GT(ok.m_iPreviewWidth, 1100);

    BitmapPtr refused(FreeImage_Allocate(4000, 3001, 1));
    CExposure tooLarge;
    EXPECT_FALSE(tooLarge.SetImage("/pics/huge.tif", refused.get()));
    EXPECT_TRUE(progress.Has("huge.tif: " + TooLargeMessage(4000, 3001), 2));
    CExposure none;
    EXPECT_FALSE(none.SetImage("/pics/broken.jpg", nullptr));
    // With no bitmap to judge, the reason is taken from the path itself. That path does not exist,
    // hence the system's text for ENOENT.
    EXPECT_TRUE(progress.Has(
        "broken.jpg: Datei konnte nicht geladen werden. (" + qt_error_string(ENOENT) + ")", 2));

    CExposureBatch batch;
    // The batch image obeys the same size limit but has a far smaller preview, at most 50000
    // pixels. The same object accepts a smaller picture after a refusal.
    EXPECT_FALSE(batch.SetImage("/pics/huge.tif", refused.get()));
    EXPECT_TRUE(batch.SetImage("/pics/big.tif", accepted.get()));
    EXPECT_LE(double(batch.m_iPreviewWidth) * batch.m_iPreviewHeight, 50000.0);
}

// Each failure to load names the file and why.
TEST(Import, LoadFailuresCarryTheirReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Writes a file into the temporary directory and returns its path. The QFile closes when the
    // lambda ends, so the bytes are on disk before the path is used.
    const auto put = [&](const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    // The cases run from no file at all to one that starts well and breaks off. The cut PNG needs
    // its length of 16 spelled out, 8 bytes of signature, 4 of chunk length and 4 of chunk type,
    // because the zero bytes inside would otherwise end the string after the signature.
    const struct
    {
        QString path;
        QString reason;
    } cases[] = {
        {dir.filePath("missing.jpg"), qt_error_string(ENOENT)},
        {dir.path(), qt_error_string(EISDIR)},
        {put("empty.png", QByteArray()), "leere Datei"},
        {put("letter.jpg", "Dear photographer, this is text."), "keine Bilddatei"},
        {put("cut.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)), "Bilddaten nicht lesbar"},
    };
    CProgressCapture progress;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path.toStdString());
        CExposure image;
        // The null bitmap plays a loader that produced nothing, so SetImage has to work out the
        // reason from the file on disk.
        EXPECT_FALSE(image.SetImage(c.path, nullptr));
        EXPECT_TRUE(progress.Has(ExtractFileName(c.path) + ": Datei konnte nicht geladen werden. (" + c.reason + ")", 2));
    }
    // A finding of the reading code is used once, then the file speaks for itself again.
    NoteLoadFailure(dir.filePath("missing.jpg"), ImageTooLargeReason(100000, 100000));
    EXPECT_EQ(LoadFailureReason(dir.filePath("missing.jpg")), "Bild zu groß: 100000×100000");
    EXPECT_EQ(LoadFailureReason(dir.filePath("missing.jpg")), qt_error_string(ENOENT));
}

// A picture that could not be brought down to the size limit is not said to exceed the
// limit of another build.
TEST(Import, AFailedRescaleIsReportedAsSuch)
{
    CProgressCapture progress;
    MP_SetImageMegapixelCeiling(12.0); // a 12-megapixel limit, whatever memory this machine has
    // A bitmap of the header alone (no pixels) is one the library cannot rescale.
    BitmapPtr pixels(FreeImage_Allocate(4001, 3000, 1));
    FIMEMORY* png = FreeImage_OpenMemory(nullptr, 0);
    ASSERT_TRUE(FreeImage_SaveToMemory(FIF_PNG, pixels.get(), png, 0));
    // Saving leaves the position at the end of the memory stream. Without going back to the start
    // the load would find no data.
    FreeImage_SeekMemory(png, 0, SEEK_SET);
    BitmapPtr large(FreeImage_LoadFromMemory(FIF_PNG, png, FIF_LOAD_NOPIXELS));
    FreeImage_CloseMemory(png);
    ASSERT_TRUE(large);
    FIBITMAP* kept = CExposureSeries::ScaleLoadedBitmap(large.get(), -1.0f, -1, -1);
    // The failed scaling returns the bitmap it was given, so large still owns it and kept must not
    // be freed as well.
    ASSERT_EQ(kept, large.get());
    CExposure image;
    EXPECT_FALSE(image.SetImage("/pics/huge.tif", kept));
    EXPECT_TRUE(progress.Has("huge.tif: Das Bild konnte nicht verkleinert werden. (" +
                                 QCoreApplication::translate("SafeFile", "Nicht genug Arbeitsspeicher") +
                                 ", 4001×3000)",
                             2));
    // The refused size is also over the limit, so the general size message would fit at first
    // sight. Its count of 0 shows that the scaling failure replaces it and is not merely added.
    EXPECT_EQ(progress.Count("huge.tif: Bilddatei übersteigt die Maximalgröße der 32-Bit Version."), 0);
    MP_SetImageMegapixelCeiling(0.0);
}

// Float pictures that are mostly infinite would turn black without a word.
TEST(Import, MostlyNonFiniteFloatPicturesGetAWarning)
{
    CProgressCapture progress;
    for (const bool mostlyInfinite : {true, false})
    {
        BitmapPtr bitmap(FreeImage_AllocateT(FIT_RGBF, 600, 500));
        ASSERT_TRUE(bitmap);
        for (int y = 0; y < 500; ++y)
        {
            auto* row = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bitmap.get(), y));
            for (int x = 0; x < 600; ++x)
            {
                // The two runs use opposite patterns: three of four columns infinite, or 75 %, and
                // then one of four, or 25 %. The warning must appear for the first and not for the
                // second.
                const bool bad = mostlyInfinite ? x % 4 != 0 : x % 4 == 0;
                const float v = bad ? std::numeric_limits<float>::infinity() : 0.5f;
                row[x] = FIRGBF{v, v, v};
            }
        }
        const QString name = mostlyInfinite ? "inf.exr" : "some.exr";
        ImportBitmap(std::move(bitmap), "/pics/" + name);
        // An exact count is compared, so a warning repeated for each channel or pass would fail
        // too.
        EXPECT_EQ(progress.Count(name + ": Das Bild enthält überwiegend ungültige Werte (unendlich oder keine Zahl) "
                                        "und wird dunkel oder schwarz dargestellt."),
                  mostlyInfinite ? 1 : 0);
    }
}

TEST(Import, WhiteImageFillsBothPlanesEvenWhenAlignmentIsAsked)
{
    CTestHost host;
    host.settings.bAlignment = true;
    host.settings.bAlignDisplacement = true; // the alignment would rebuild the preview later
    auto exposure = ImportBitmap(White(600, 400));
    // 600 x 400 is 240000 pixels, below the preview's one million, so the preview keeps the full
    // size and both planes can be checked over the same length.
    EXPECT_EQ(exposure->m_iPreviewWidth, 600);
    // A step of 997 leaves a remainder of 1 when divided by 3, so successive probes move through
    // red, green and blue while looking at few of the 720000 samples. The same holds for 991
    // below.
    for (size_t i = 0; i < size_t(600) * 400 * 3; i += 997)
        ASSERT_EQ(exposure->m_pFullBuffer[i], 65280) << i;
    for (size_t i = 0; i < size_t(600) * 400 * 3; i += 991)
        ASSERT_EQ(exposure->m_pPreviewBuffer[i], 65280) << i;
    EXPECT_NEAR(exposure->m_fAverageLuminance, 65280.0 / 65535.0, 0.01);
    // ImportBitmap passes -1 as the exposure value, which Prepare turns into the neutral 0.5.
    EXPECT_EQ(exposure->m_fExposureValue, 0.5f);
}

TEST(Import, PreparationKernelsGetTheirParameterRows)
{
    CTestHost host;
    // The spy records the calls to these four kernels. Each count is asserted before an element is
    // read, because indexing an empty list would crash the test run.
    CKernelSpy spy({MP_Kernel::DeNoiseLumHD, MP_Kernel::DeNoiseMedian, MP_Kernel::CombinedPrePass,
                    MP_Kernel::ColorSpaceConversion});
    MP_UI_SetPanoramaMode(0);

    host.settings.bDenoise = true;
    host.settings.iDenoiseQuality = 1;
    host.settings.bHotPixels = true;
    host.settings.bWhiteBalance = true;
    ImportBitmap(White(500, 500));
    ASSERT_EQ(spy.Calls(MP_Kernel::DeNoiseLumHD).size(), 1u);
    const auto lum = spy.Calls(MP_Kernel::DeNoiseLumHD)[0];
    EXPECT_FLOAT_EQ(CallControls(lum)[MP_Controls::DeNoiseLumHD::quality], 0.112f);
    EXPECT_EQ(CallControls(lum).at(MP_Controls::DeNoiseLumHD::masking, 10), 1.0f);
    EXPECT_EQ(CallControls(lum).at(MP_Controls::DeNoiseLumHD::layer, 1), 100.0f);
    ASSERT_EQ(spy.Calls(MP_Kernel::DeNoiseMedian).size(), 1u);
    // The mode is 0 outside, yet the median kernel sees 1: the import switches the flag on for
    // this call and must switch it back, which the check at the end of this part confirms.
    EXPECT_EQ(spy.Calls(MP_Kernel::DeNoiseMedian)[0].panorama, 1);
    EXPECT_EQ(CallControls(spy.Calls(MP_Kernel::DeNoiseMedian)[0])[MP_Controls::DeNoiseMedian::strength],
              1.0f);
    ASSERT_EQ(spy.Calls(MP_Kernel::CombinedPrePass).size(), 1u);
    const auto pre = spy.Calls(MP_Kernel::CombinedPrePass)[0];
    EXPECT_EQ(CallControls(pre)[MP_Controls::CombinedPrePass::smoothing],
              -1.0f); // no denoise in the pre-pass at quality "hoch"
    EXPECT_EQ(CallControls(pre)[MP_Controls::CombinedPrePass::shadows], 0.0f);
    EXPECT_GT(CallControls(pre)[MP_Controls::CombinedPrePass::white], 0.0f); // white-balance gains
    EXPECT_FLOAT_EQ(CallControls(pre)[MP_Controls::CombinedPrePass::toXyz], ColorSpaceMatrix(0)[0]);
    EXPECT_FLOAT_EQ(CallControls(pre)[MP_Controls::CombinedPrePass::toRgb],
                    ColorSpaceMatrix(kXyzToSrgbRow)[0]);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);

    // Quality "normal": denoise only in the pre-pass.
    CKernelSpy::s_calls.clear();
    // Fresh settings remove hot pixels and white balance from the first part, so denoising alone
    // accounts for the calls that follow.
    host.settings = SRawImportSettings();
    host.settings.bDenoise = true;
    host.settings.bDenoiseDarkStronger = false;
    ImportBitmap(White(500, 500));
    EXPECT_TRUE(spy.Calls(MP_Kernel::DeNoiseLumHD).empty());
    ASSERT_EQ(spy.Calls(MP_Kernel::CombinedPrePass).size(), 1u);
    // The normal strength reaches the kernel as a square root, sqrt(24 / 99) = 0.4924, and no
    // longer as the -1 that turned smoothing off above.
    EXPECT_FLOAT_EQ(
        CallControls(spy.Calls(MP_Kernel::CombinedPrePass)[0])[MP_Controls::CombinedPrePass::smoothing],
        std::sqrt(24.0f / 99.0f));

    // Only a colour-space change runs the conversion alone; index 0 runs nothing.
    CKernelSpy::s_calls.clear();
    host.settings = SRawImportSettings();
    host.settings.bColorSpace = true;
    host.settings.iColorSpace = 2;
    ImportBitmap(White(500, 500));
    ASSERT_EQ(spy.Calls(MP_Kernel::ColorSpaceConversion).size(), 1u);
    EXPECT_FLOAT_EQ(CallControls(spy.Calls(
                        MP_Kernel::ColorSpaceConversion)[0])[MP_Controls::ColorSpaceConversion::matrixA],
                    ColorSpaceMatrix(2)[0]);
    EXPECT_TRUE(spy.Calls(MP_Kernel::CombinedPrePass).empty());
    CKernelSpy::s_calls.clear();
    // The colour-space option itself stays on here, so it is the index 0 that keeps the kernel
    // from running.
    host.settings.iColorSpace = 0;
    ImportBitmap(White(500, 500));
    EXPECT_TRUE(CKernelSpy::s_calls.empty());
}

TEST(Import, ColourTemperatureMirrorAndColourSpaceTable)
{
    // 6484.7 is its own mirror image. The mapping is not a plain reflection about that point,
    // which would send 1000 to 11969.4 instead of 16500.
    EXPECT_NEAR(MirrorColorTemperature(6484.7f), 6484.7f, 0.5f);
    EXPECT_NEAR(MirrorColorTemperature(1000.0f), 16500.0f, 0.5f);
    EXPECT_EQ(MirrorColorTemperature(-1.0f), -1.0f); // automatic: estimated from the image

    const struct
    {
        int row;
        float a, b, c;
    } rows[] = {
        {0, 0.436075f, 0.385065f, 0.143080f},
        {16, 0.412456f, 0.357576f, 0.180438f},
        {kXyzToSrgbRow, 3.133856f, -1.616867f, -0.490615f},
    };
    // Three values per row are enough to catch a shifted index: rows 0 and 16 differ by about
    // 0.024 in their first value, far more than the tolerance of 0.0002.
    for (const auto& r : rows)
    {
        EXPECT_NEAR(ColorSpaceMatrix(r.row)[0], r.a, 2e-4) << r.row;
        EXPECT_NEAR(ColorSpaceMatrix(r.row)[1], r.b, 2e-4) << r.row;
        EXPECT_NEAR(ColorSpaceMatrix(r.row)[2], r.c, 2e-4) << r.row;
    }
}

TEST(Import, TheLimitComesFromMemoryOnA64BitBuild)
{
    // In a 32-bit build the size limit is fixed and the message has a different wording, so only
    // that text is checked before the rest is skipped.
    if (MP_IS_32BIT_BUILD)
    {
        EXPECT_EQ(TooLargeMessage(4000, 3001),
                  "Bilddatei übersteigt die Maximalgröße der 32-Bit Version. (Bild zu groß: 4000×3001)");
        GTEST_SKIP() << "a 32-bit build keeps its limit";
    }
    CProgressCapture progress;
    CTestHost host;
    {
        // A camera's 24, 45, 61 and 100 megapixels open at their own size when memory allows.
        const SSizeLimit limit(0.0);
        // The sizes come to 24.0, 45.4, 60.2 and 99.9 megapixels. At one bit per pixel even the
        // largest needs only about 12.5 MB.
        const std::pair<int, int> sizes[] = {{6000, 4000}, {8256, 5504}, {9504, 6336}, {12240, 8160}};
        for (const auto& [w, h] : sizes)
        {
            BitmapPtr bitmap(FreeImage_Allocate(w, h, 1));
            CExposure image;
            EXPECT_TRUE(image.SetImage("/pics/big.tif", bitmap.get())) << w << "x" << h;
            EXPECT_EQ(image.m_iWidth, w);
            EXPECT_LE(double(image.m_iPreviewWidth) * image.m_iPreviewHeight, 1000000.0);
            // Scaling may return another bitmap than it was given, so ownership is released first
            // and the result is owned by kept. An equal pointer shows that nothing was rescaled.
            FIBITMAP* raw = bitmap.release();
            BitmapPtr kept(CExposureSeries::ScaleLoadedBitmap(raw, -1.0f, -1, -1));
            EXPECT_EQ(kept.get(), raw);
        }
    }
    // Beyond the budget (here lowered by the ceiling) the refusal names both sizes, and
    // the loader's scaling brings the picture within the limit.
    const SSizeLimit limit(20.0);
    BitmapPtr huge(FreeImage_Allocate(6000, 4000, 8));
    CExposure refused;
    EXPECT_FALSE(refused.SetImage("/pics/huge.tif", huge.get()));
    const QString message = TooLargeMessage(6000, 4000);
    EXPECT_TRUE(progress.Has("huge.tif: " + message, 2));
    EXPECT_TRUE(message.contains("6000 × 4000")) << message.toStdString();
    // The numbers are compared as the current locale writes them, since the decimal sign may be a
    // comma or a point.
    EXPECT_TRUE(message.contains(QLocale().toString(24.0, 'f', 1))) << message.toStdString();
    EXPECT_TRUE(message.contains(QLocale().toString(20.0, 'f', 1))) << message.toStdString();
    CExposureBatch batch;
    EXPECT_FALSE(batch.SetImage("/pics/huge.tif", huge.get()));
    BitmapPtr scaled(CExposureSeries::ScaleLoadedBitmap(huge.release(), -1.0f, -1, -1));
    const double megapixels = double(FreeImage_GetWidth(scaled.get())) * FreeImage_GetHeight(scaled.get()) / 1e6;
    EXPECT_LE(megapixels, 20.0);
    // The lower bound catches scaling that goes too far: the 24 megapixels should end close under
    // the limit of 20.
    EXPECT_GT(megapixels, 19.7);
}

TEST(Import, ScaleLoadedBitmapKeepsTheShortSideNear500)
{
    CTestHost host;
    host.settings.iScalingMethod = 1;
    BitmapPtr small(FreeImage_Allocate(400, 300, 8));
    BitmapPtr scaled(CExposureSeries::ScaleLoadedBitmap(small.release(), -1.0f, -1, -1));
    // The short side grows from 300 to 500, a factor of 5/3, so the width becomes 400 * 5/3 =
    // 666.7, rounded to 667.
    EXPECT_EQ(FreeImage_GetWidth(scaled.get()), 667u);
    EXPECT_EQ(FreeImage_GetHeight(scaled.get()), 500u);

    // The percentage refers to the area and not to the sides. 70 % of each side keeps 49 % of the
    // pixels.
    host.settings.fScalingPercent = 50.0;
    FIBITMAP* same = FreeImage_Allocate(1000, 800, 8);
    BitmapPtr half(CExposureSeries::ScaleLoadedBitmap(same, -1.0f, -1, -1));
    EXPECT_EQ(FreeImage_GetWidth(half.get()), 700u); // k = trunc(sqrt(0.5) x 100) = 70 %

    FIBITMAP* untouched = FreeImage_Allocate(1000, 800, 8);
    host.settings.fScalingPercent = 100.0;
    // At 100 % the same pointer comes back, so the bitmap is still valid and can be handed to the
    // next call, which has an explicit target size. That target is honoured although the
    // percentage asks for no change.
    EXPECT_EQ(CExposureSeries::ScaleLoadedBitmap(untouched, -1.0f, -1, -1), untouched);
    BitmapPtr target(CExposureSeries::ScaleLoadedBitmap(untouched, -1.0f, 1200, 900));
    EXPECT_EQ(FreeImage_GetWidth(target.get()), 1200u);
    EXPECT_EQ(CExposureSeries::ScaleLoadedBitmap(nullptr, -1.0f, -1, -1), nullptr);
}

TEST(Import, SyntheticImagesComeFromTheReExposureKernel)
{
    CTestHost host;
    host.setPreviewMode(true);
    // Grey 0x80 becomes 0x80 << 8 = 32768 in the plane, almost exactly half of 65535.
    auto master = ImportBitmap(MakeRgb24(500, 500, [](int, int) { return 0x808080u; }));
    CExposure synthetic;
    EXPECT_FALSE(synthetic.MakeSynthetic(nullptr, 0.3f)); // no path to go back to
    EXPECT_FALSE(synthetic.m_bSynthetic);
    // An earlier exposure: x^((1.5 - 0.3)^1.3) of the master's grey.
    ASSERT_TRUE(synthetic.MakeSynthetic(master.get(), 0.3f));
    EXPECT_TRUE(synthetic.m_bSynthetic);
    EXPECT_EQ(synthetic.m_fExposureValue, 0.3f);
    const double grey = master->m_pPreviewBuffer[0] / 65535.0;
    // The exponent is 1.2^1.3 = 1.267, which takes the grey of 0.5 to about 0.415, or roughly
    // 27220 in the plane. The image gets darker, as the luminance check confirms.
    EXPECT_NEAR(synthetic.m_pPreviewBuffer[0], std::pow(grey, std::pow(1.2, 1.3)) * 65535.0, 2.0);
    EXPECT_LT(synthetic.m_fAverageLuminance, master->m_fAverageLuminance);
    {
        // Without the kernel's table the image keeps what it was.
        CFailLargeAllocations fail(100000);
        EXPECT_FALSE(synthetic.MakeSynthetic(master.get(), 0.7f));
    }
    EXPECT_EQ(synthetic.m_fExposureValue, 0.3f);

    CKernelSpy spy({MP_Kernel::ReExposePicture},
                   [](const CKernelSpy::SCall& call, const uint16_t* src, uint16_t* dst)
                   {
                       for (int i = 0; i < call.width * call.height * 3; ++i)
                           dst[i] = uint16_t(src[i] * CallControls(call)[MP_Controls::ReExposePicture::to]);
                   });
    ASSERT_TRUE(synthetic.MakeSynthetic(master.get(), -1.0f));
    EXPECT_TRUE(synthetic.m_bSynthetic);
    EXPECT_TRUE(synthetic.m_bSyntheticPreviewMode);
    EXPECT_EQ(synthetic.m_fExposureValue, 0.5f);
    const auto call = spy.Calls(MP_Kernel::ReExposePicture).at(0);
    // In preview mode the kernel reads the master's preview plane directly and writes to the
    // synthetic image's plane, with no copy in between. Expected is 32768 * 0.5 = 16384.
    EXPECT_EQ(call.source, master->m_pPreviewBuffer);
    EXPECT_EQ(call.destination, synthetic.m_pPreviewBuffer);
    EXPECT_EQ(CallControls(call)[MP_Controls::ReExposePicture::from], 0.5f);
    EXPECT_EQ(synthetic.m_pPreviewBuffer[0], uint16_t(master->m_pPreviewBuffer[0] * 0.5f));
}

TEST(Import, ReloadChecksTheFileAgain)
{
    CTestHost host;
    CProgressCapture progress;
    QTemporaryDir dir;
    const QString path = dir.filePath("r.png");
    BitmapPtr first = White(600, 500);
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, first.get(), path.toLocal8Bit().constData()));
    auto exposure = ImportBitmap(std::move(first), path);
    // Both fields are set to values a fresh import would not have, so the reload has something
    // visible to reset.
    exposure->m_fExposureValue = 0.8f;
    exposure->m_bExifLoaded = true;
    EXPECT_TRUE(exposure->Reload());
    EXPECT_EQ(exposure->m_fExposureValue, 0.5f);
    EXPECT_FALSE(exposure->m_bExifLoaded);

    // The file is replaced under the same name by one 40 pixels wider. The existing planes were
    // sized for 600 x 500, so the reload has to refuse it.
    BitmapPtr other = White(640, 500);
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, other.get(), path.toLocal8Bit().constData()));
    EXPECT_FALSE(exposure->Reload());
    EXPECT_TRUE(progress.Has("r.png: Die neu geladene Bilddatei hat nicht die passene Auflösung", 2));
    EXPECT_NE(exposure->m_pFullBuffer, nullptr); // the image keeps its planes

    QFile::remove(path);
    EXPECT_FALSE(exposure->Reload());
    EXPECT_TRUE(progress.Has(
        "r.png: Die Bilddatei konnte nicht neu geladen werden (" + qt_error_string(ENOENT) + ")", 2));
}

TEST(Import, BatchImageMeasuresThePlaneItFilled)
{
    CTestHost host;
    BitmapPtr white = White(600, 500);
    // The batch image does not take over the bitmap: white serves both rounds and is still freed
    // by its own pointer. In preview mode no full plane exists, so the luminance has to come from
    // the preview plane.
    for (bool preview : {false, true})
    {
        host.setPreviewMode(preview);
        CExposureBatch batch;
        ASSERT_TRUE(batch.SetImage("/pics/w.png", white.get()));
        ASSERT_TRUE(batch.Prepare(white.get(), -1.0f));
        EXPECT_NEAR(batch.m_fAverageLuminance, 65280.0 / 65535.0, 0.01) << preview;
        EXPECT_EQ(batch.m_pFullBuffer == nullptr, preview);
    }
    // One pixel less than 500 on the short side is enough for a refusal. It comes from Prepare, as
    // SetImage still accepts the size.
    BitmapPtr small = White(499, 600);
    CExposureBatch refused;
    ASSERT_TRUE(refused.SetImage("/pics/s.png", small.get()));
    EXPECT_FALSE(refused.Prepare(small.get(), -1.0f));
}

// The import's denoise (quality "normal"), dark-area and white-balance options run the
// combined pre-pass for real: flat noise calms down and the deepest shadows get darker,
// with the panorama flag back as it was.
TEST(Import, PrePassCorrectsTheOpenedImage)
{
    // This test needs the computing kernels and not recorded calls, so the kernel families are
    // registered before the first import.
    ASSERT_EQ(MP_registerKernelFamilies(MP_kernelDrivers()), 0);
    CTestHost host;
    MP_UI_SetPanoramaMode(0);
    // A warm picture: dark on the left, light on the right, with a little noise.
    auto picture = []
    {
        return MakeRgb24(500, 500,
                         [](int x, int y)
                         {
                             const unsigned n = (unsigned(x) * 7919u + unsigned(y) * 104729u) % 13u;
                             const unsigned v = (x < 250 ? 20u : 150u) + n;
                             return (std::min(255u, v + 30u) << 16) | (v << 8) | (v * 3u / 4u);
                         });
    };
    const auto plain = ImportBitmap(picture());
    host.settings.bDenoise = true;
    host.settings.iDenoiseQuality = 0;
    host.settings.bDenoiseDarkStronger = false;
    host.settings.bOptimize = true;
    host.settings.bOptimizeDarkAreas = true;
    host.settings.bWhiteBalance = true;
    const auto corrected = ImportBitmap(picture());
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);

    // Mean and spread of the green samples of a block.
    auto stats = [](const CExposure& e, int x0, int x1)
    {
        double sum = 0, squares = 0;
        int n = 0;
        for (int y = 100; y < 400; ++y)
            for (int x = x0; x < x1; ++x)
            {
                const double g = e.m_pFullBuffer[(std::size_t(y) * 500 + x) * 3 + 1];
                sum += g, squares += g * g, ++n;
            }
        const double mean = sum / n;
        return std::pair<double, double>{mean, std::sqrt(squares / n - mean * mean)};
    };
    const auto dark = stats(*plain, 20, 230), darkAfter = stats(*corrected, 20, 230);
    const auto light = stats(*plain, 270, 480), lightAfter = stats(*corrected, 270, 480);
    EXPECT_LT(darkAfter.first, dark.first * 0.8);     // darker shadows
    EXPECT_LT(lightAfter.second, light.second * 0.9); // calmer flat areas
    EXPECT_NE(lightAfter.first, light.first);         // the white balance moved the light side
}

namespace
{
// The real drivers of the import's normalising kernels, with their answers noted.
std::vector<std::pair<std::string, int>> g_answers;
// These must hold the real drivers before the noting functions are entered in the table, because
// the noting functions call through them.
MP_KernelDriver g_balance = nullptr, g_weighed = nullptr;

// Passes the call on unchanged, notes the kernel's name with its answer and returns that same
// answer, so the import behaves as if the real driver had been called.
int noteBalance(int w, int h, const uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p)
{
    g_answers.emplace_back(MP_Kernel::BalanceShadowLight, g_balance(w, h, s, d, sb, db, p));
    return g_answers.back().second;
}

// Shares its list with noteBalance, so the order of the entries is the order in which the two
// kernels finished.
int noteWeighed(int w, int h, const uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p)
{
    g_answers.emplace_back(MP_Kernel::WeighedBW, g_weighed(w, h, s, d, sb, db, p));
    return g_answers.back().second;
}
} // namespace

// Normalising and optimising on import run the shadow and highlight balance and the weighted
// black and white points, and both compute: a dull picture comes out spanning more range.
TEST(Import, NormaliseAndOptimiseRunTheirKernels)
{
    CTestHost host;
    CKernelDriverTable& table = MP_kernelDrivers();
    g_balance = table.driver(MP_Kernel::BalanceShadowLight);
    g_weighed = table.driver(MP_Kernel::WeighedBW);
    ASSERT_NE(g_balance, nullptr);
    ASSERT_NE(g_weighed, nullptr);
    ASSERT_EQ(table.add(MP_Kernel::BalanceShadowLight, &noteBalance), MP_SUCCESS);
    ASSERT_EQ(table.add(MP_Kernel::WeighedBW, &noteWeighed), MP_SUCCESS);
    // The greys run from 80 to 143, which is 63 steps or 63 * 256 = 16128 in 16 bits. That leaves
    // room at both ends for the normalising to widen the range.
    auto dull = [] { return MakeRgb24(520, 510, [](int x, int y) { return unsigned(0x50 + (x + y) % 64) * 0x010101u; }); };
    auto spread = [](CExposure& e)
    {
        const uint16_t* p = e.GetWorkingBuffer();
        const auto [lo, hi] = std::minmax_element(p, p + std::size_t(e.GetWorkingWidth()) * e.GetWorkingHeight() * 3);
        return int(*hi) - int(*lo);
    };
    // Does not use ImportBitmap, because Prepare gets an explicit exposure value of 0.4 here
    // instead of -1.
    auto import = [&](bool normalise)
    {
        host.settings = SRawImportSettings();
        host.settings.bAutoNormalize = normalise;
        host.settings.bAutoOptimize = normalise;
        BitmapPtr bitmap = dull();
        auto exposure = std::make_unique<CExposure>();
        EXPECT_TRUE(exposure->SetImage("/tmp/dull.png", bitmap.get()));
        EXPECT_TRUE(exposure->Prepare(bitmap.release(), 0.4f));
        return exposure;
    };
    g_answers.clear();
    const auto plain = import(false);
    EXPECT_TRUE(g_answers.empty());
    const auto normalised = import(true);
    // The real drivers go back into the table before the answers are checked, so a failed
    // assertion below does not leave the noting functions in place for later tests.
    ASSERT_EQ(table.add(MP_Kernel::BalanceShadowLight, g_balance), MP_SUCCESS);
    ASSERT_EQ(table.add(MP_Kernel::WeighedBW, g_weighed), MP_SUCCESS);
    ASSERT_EQ(g_answers.size(), 2u);
    // The balance has to come first and the weighted points second, and each must report success;
    // a kernel that was called but declined would show up here.
    EXPECT_EQ(g_answers[0], std::make_pair(std::string(MP_Kernel::BalanceShadowLight), int(MP_SUCCESS)));
    EXPECT_EQ(g_answers[1], std::make_pair(std::string(MP_Kernel::WeighedBW), int(MP_SUCCESS)));
    EXPECT_GT(spread(*normalised), spread(*plain) + 5000);
}

namespace
{
MP_KernelDriver g_conversion = nullptr;

// Works like the two noting functions above and writes to the same list, which is why the test
// clears it before its first import.
int noteConversion(int w, int h, const uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p)
{
    g_answers.emplace_back(MP_Kernel::ColorSpaceConversion, g_conversion(w, h, s, d, sb, db, p));
    return g_answers.back().second;
}
} // namespace

// A colour space chosen at import runs the real conversion, which computes: a saturated
// green from a wide space comes out more saturated in the working space.
TEST(Import, ChosenColourSpaceRunsTheConversion)
{
    CTestHost host;
    CKernelDriverTable& table = MP_kernelDrivers();
    g_conversion = table.driver(MP_Kernel::ColorSpaceConversion);
    ASSERT_NE(g_conversion, nullptr);
    ASSERT_EQ(table.add(MP_Kernel::ColorSpaceConversion, &noteConversion), MP_SUCCESS);
    // Space 0 also switches the option off, so the first import gives the unconverted reference
    // for the second.
    auto import = [&](int space)
    {
        host.settings = SRawImportSettings();
        host.settings.bColorSpace = space != 0;
        host.settings.iColorSpace = space;
        // Red and blue are 64 and green is 176, so the reference plane has 16384 and 45056, a red
        // minus green gap of -28672.
        return ImportBitmap(MakeRgb24(500, 500, [](int, int) { return 0x40B040u; }));
    };
    g_answers.clear();
    const auto plain = import(0);
    EXPECT_TRUE(g_answers.empty());
    const auto wide = import(2);
    ASSERT_EQ(table.add(MP_Kernel::ColorSpaceConversion, g_conversion), MP_SUCCESS);
    ASSERT_EQ(g_answers.size(), 1u);
    EXPECT_EQ(g_answers[0], std::make_pair(std::string(MP_Kernel::ColorSpaceConversion), int(MP_SUCCESS)));
    const uint16_t* a = plain->GetWorkingBuffer();
    const uint16_t* b = wide->GetWorkingBuffer();
    // Compares that gap in the first pixel of both images. A conversion that reported success but
    // copied its input would leave it equal and fail.
    EXPECT_NE(int(a[0]) - int(a[1]), int(b[0]) - int(b[1]));
}

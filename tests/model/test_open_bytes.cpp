// Opening a photograph hands the series the very samples of its file and measures its
// noise on them, whichever road the pixels took (decoded here after the helper read the
// metadata, decoded by a helper started ahead and read from its answer, or kept from the
// examination before the load).
#include "model/ExposureSeries.h"
#include "model/ImageDecoding.h"
#include "model/ImageFileAccess.h"

#include "ModelTestSupport.h"

#include "engine/denoise/MP_NoiseEstimation.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace
{
constexpr int kOpenBytesWidth = 640;
constexpr int kOpenBytesHeight = 520;

// A noisy scene: smooth gradients with a bright square, Gaussian noise on every channel;
// 8-bit RGB, or 16-bit RGB when wide.
BitmapPtr NoisyOpenBytesScene(bool wide)
{
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0.0, 0.06);
    auto sample = [&](int x, int y, int c)
    {
        double v = 0.2 + 0.5 * x / kOpenBytesWidth + 0.1 * c;
        if (x > 200 && x < 400 && y > 150 && y < 300) v = 0.85;
        return std::clamp(v + noise(random), 0.0, 1.0);
    };
    if (wide)
        return MakeTyped(FIT_RGB16, kOpenBytesWidth, kOpenBytesHeight,
                         [&](int x, int y, int c) { return std::floor(sample(x, y, c) * 65535.0); });
    return MakeRgb24(kOpenBytesWidth, kOpenBytesHeight,
                     [&](int x, int y)
                     {
                         unsigned rgb = 0;
                         for (int c = 0; c < 3; ++c)
                             rgb = rgb << 8 | unsigned(sample(x, y, c) * 255.0);
                         return rgb;
                     });
}

// The 16-bit RGB plane (top row first) the file's samples give: 8-bit v becomes v x 256,
// 16-bit samples stay as they are.
std::vector<std::uint16_t> ExpectedOpenBytesPlane(const QString& path, FREE_IMAGE_FORMAT format)
{
    FIBITMAP* bitmap =
        FreeImage_Load(format, QFile::encodeName(path).constData(), format == FIF_JPEG ? JPEG_ACCURATE : 0);
    EXPECT_NE(bitmap, nullptr);
    std::vector<std::uint16_t> plane;
    if (bitmap == nullptr) return plane;
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    plane.resize(size_t(w) * h * 3);
    const bool wide = FreeImage_GetImageType(bitmap) == FIT_RGB16;
    const unsigned step = FreeImage_GetBPP(bitmap) / 8;
    for (int y = 0; y < h; ++y)
    {
        const BYTE* line = FreeImage_GetScanLine(bitmap, h - 1 - y);
        std::uint16_t* out = plane.data() + size_t(y) * w * 3;
        for (int x = 0; x < w; ++x)
        {
            if (wide)
            {
                const auto* p = reinterpret_cast<const FIRGB16*>(line) + x;
                out[x * 3] = p->red;
                out[x * 3 + 1] = p->green;
                out[x * 3 + 2] = p->blue;
            }
            else
            {
                const BYTE* p = line + x * step;
                out[x * 3] = std::uint16_t(p[FI_RGBA_RED] << 8);
                out[x * 3 + 1] = std::uint16_t(p[FI_RGBA_GREEN] << 8);
                out[x * 3 + 2] = std::uint16_t(p[FI_RGBA_BLUE] << 8);
            }
        }
    }
    FreeImage_Unload(bitmap);
    return plane;
}

// The noise the series measures on a plane: the rectangles picked on it, then the estimate.
float ExpectedOpenBytesNoise(std::vector<std::uint16_t> plane)
{
    MP_NoiseRects rects = NoiseGridkspread(kOpenBytesWidth, kOpenBytesHeight, plane.data());
    return MP_EstimateDeNoiseAll(kOpenBytesWidth, kOpenBytesHeight, plane.data(), 1, rects);
}
} // namespace

TEST(OpenedPhotograph, PlaneAndNoiseAreThoseOfTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    BitmapPtr eight = NoisyOpenBytesScene(false);
    BitmapPtr sixteen = NoisyOpenBytesScene(true);
    struct SOpenCase
    {
        const char* name;
        FREE_IMAGE_FORMAT format;
        FIBITMAP* bitmap;
        int flags;
        bool kept; // examined (decoded) first, as when another photograph is open
    } cases[] = {
        {"noisy.png", FIF_PNG, eight.get(), PNG_Z_BEST_SPEED, false},
        {"noisy.jpg", FIF_JPEG, eight.get(), JPEG_QUALITYSUPERB, false},
        {"noisy16.tif", FIF_TIFF, sixteen.get(), TIFF_NONE, false},
        // Decoded by the helper program started ahead, its lines read from its answer.
        {"noisy.tga", FIF_TARGA, eight.get(), 0, false},
        {"noisy16.psd", FIF_PSD, sixteen.get(), 0, false},
        {"kept.png", FIF_PNG, eight.get(), PNG_Z_BEST_SPEED, true},
        {"kept16.tif", FIF_TIFF, sixteen.get(), TIFF_NONE, true},
    };
    for (const SOpenCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        if (!FreeImage_Save(c.format, c.bitmap, QFile::encodeName(path).constData(), c.flags))
        {
            ADD_FAILURE() << "fixture not written";
            continue;
        }
        const std::vector<std::uint16_t> expected = ExpectedOpenBytesPlane(path, c.format);
        ASSERT_EQ(expected.size(), size_t(kOpenBytesWidth) * kOpenBytesHeight * 3);
        if (c.kept)
        {
            SImageLoadResult examined = ImageDecoding::Load(path, true);
            ASSERT_EQ(examined.status, EImageLoadStatus::Loaded) << examined.reason.toStdString();
            ImageDecoding::Keep(path, examined);
        }

        CTestHost host;
        CExposureSeries series;
        VecSExp list;
        list.append(SExp{path, nullptr, -1.0f});
        series.LoadImages(list);
        ImageDecoding::DropKept();
        ASSERT_EQ(series.GetExposureCount(), 1);
        const CExposure* image = series.GetExposure(0);
        ASSERT_EQ(image->m_iWidth, kOpenBytesWidth);
        ASSERT_EQ(image->m_iHeight, kOpenBytesHeight);
        EXPECT_EQ(std::memcmp(image->m_pFullBuffer, expected.data(), expected.size() * 2), 0);

        series.SetDenoiseSourceValue();
        EXPECT_EQ(host.sourceNoise, ExpectedOpenBytesNoise(expected));
        EXPECT_GT(host.sourceNoise, 0.0f);
    }
}

// A picture kept from the examination of a file serves its load once, and only while
// the file is as it was; otherwise the load decodes the file again.
TEST(OpenedPhotograph, KeptPictureServesOnlyTheUnchangedFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    BitmapPtr grey = MakeRgb24(32, 24, [](int x, int y) { return unsigned(x * 0x030303 + y * 0x010101); });
    const QString path = dir.filePath("kept.png");
    ASSERT_TRUE(FreeImageSaveU(FIF_PNG, grey.get(), path));

    SImageLoadResult first = ImageDecoding::Load(path, false);
    ASSERT_EQ(first.status, EImageLoadStatus::Loaded);
    FIBITMAP* const keptBitmap = first.bitmap;
    ImageDecoding::Keep(path, first);
    SImageLoadResult taken = ImageDecoding::TakeKept(path);
    EXPECT_EQ(taken.status, EImageLoadStatus::Loaded);
    EXPECT_EQ(taken.bitmap, keptBitmap);
    // Taken once: nothing is left for a second load.
    EXPECT_EQ(ImageDecoding::TakeKept(path).bitmap, nullptr);

    // Changed after it was kept: the kept picture is released, not handed out.
    ImageDecoding::Keep(path, taken);
    BitmapPtr other = MakeRgb24(33, 24, [](int, int) { return 0x102030u; });
    ASSERT_TRUE(FreeImageSaveU(FIF_PNG, other.get(), path));
    SImageLoadResult stale = ImageDecoding::TakeKept(path);
    EXPECT_EQ(stale.bitmap, nullptr);
    EXPECT_NE(stale.status, EImageLoadStatus::Loaded);

    // Another file's picture is not handed out for this one; dropping releases it.
    SImageLoadResult again = ImageDecoding::Load(path, false);
    ASSERT_EQ(again.status, EImageLoadStatus::Loaded);
    ImageDecoding::Keep(path, again);
    EXPECT_EQ(ImageDecoding::TakeKept(dir.filePath("other.png")).bitmap, nullptr);
    ImageDecoding::DropKept();
    EXPECT_EQ(ImageDecoding::TakeKept(path).bitmap, nullptr);
}

// The batch and the user's panorama switch: with the setting on, every kernel a batch run
// starts (the import's, the series calculation's, the preset's) runs with the switch off,
// the setting reads "on" while the kernels run and after the run, and the written files
// are those of a run made with the setting switched off.

#include "BatchTestSupport.h"
#include "SyntheticPhotograph.h"

#include "batch/BatchRun.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "model/KernelRunner.h"
#include "model/ModelHost.h"
#include "model/OperatorRecords.h"

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int kWidth = 560;
constexpr int kHeight = 520;

// The test's picture: the synthetic photograph, whose left and right sides differ, so that
// a kernel whose window wraps around them gives other pixels there than one that stops
// at them; mirrored for the second series.
std::vector<std::uint16_t> picture(bool mirrored)
{
    std::vector<std::uint16_t> rgb = test_support::SyntheticPhotograph(kWidth, kHeight);
    if (mirrored)
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth / 2; ++x)
                std::swap_ranges(&rgb[(std::size_t(y) * kWidth + x) * 3],
                                 &rgb[(std::size_t(y) * kWidth + x) * 3 + 3],
                                 &rgb[(std::size_t(y) * kWidth + kWidth - 1 - x) * 3]);
    return rgb;
}

// As a 16-bit TIFF (FreeImage keeps the bottom row first).
void writeTiff(const QString& path, const std::vector<std::uint16_t>& rgb)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
    ASSERT_NE(bitmap, nullptr);
    for (int y = 0; y < kHeight; ++y)
        std::memcpy(FreeImage_GetScanLine(bitmap, kHeight - 1 - y), &rgb[std::size_t(y) * kWidth * 3],
                    std::size_t(kWidth) * 6);
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE));
    FreeImage_Unload(bitmap);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What one kernel run saw: the switch its block carried and the user's setting meanwhile.
struct SSeenRun
{
    std::string kernel;
    int width = 0;
    int block = -1;
    int setting = -1;
};

// The kernels a batch of these settings reaches, each watched by a driver that notes what
// its run saw and then runs the real driver.
const std::array<const char*, 6> kWatched = {MP_Kernel::DeNoiseLumHD,    MP_Kernel::BalanceShadowLight,
                                             MP_Kernel::ReExposePicture, MP_Kernel::Sharpen,
                                             MP_Kernel::WeighedBW,       MP_Kernel::DeNoiseAverage};
using Driver = int (*)(int, int, const std::uint16_t*, std::uint16_t*, int, int, MP_Params*);
std::array<Driver, kWatched.size()> g_realDrivers{};
std::mutex g_seenMutex;
std::vector<SSeenRun> g_seen;

template <std::size_t I>
int watchedDriver(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int srcBpp,
                  int dstBpp, MP_Params* params)
{
    {
        const std::lock_guard<std::mutex> lock(g_seenMutex);
        g_seen.push_back(SSeenRun{kWatched[I], width, params->panoramamode, MP_UI_GetPanoramaMode()});
    }
    return g_realDrivers[I](width, height, source, destination, srcBpp, dstBpp, params);
}

template <std::size_t... I>
constexpr std::array<Driver, sizeof...(I)> watchedDrivers(std::index_sequence<I...>)
{
    return {&watchedDriver<I>...};
}

// Loads at full size with the import's own denoise and colour normalisation, so that the
// import runs neighbourhood kernels on the whole picture.
class CImportingHost : public IModelHost
{
public:
    CImportingHost()
    {
        m_bPreviewMode = false;
        SetModelHost(this);
    }
    ~CImportingHost() override { SetModelHost(nullptr); }
    SRawImportSettings rawImportSettings() const override
    {
        SRawImportSettings s;
        s.bDenoise = true;
        s.iDenoiseQuality = 1;
        s.bAutoNormalize = true;
        return s;
    }
};

// The one preset: an averaging denoise, whose window wraps around the picture's sides
// when the switch is on.
void addAveragingDenoise(CPostProcessing& setting)
{
    SOperator op;
    op.setKernel(MP_Kernel::DeNoiseAverage);
    // Strength, a flat masking curve and the layer row.
    for (const std::vector<float>& values :
         {std::vector<float>{0.5f}, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}, {0.0f, 100.0f}, {}})
    {
        SParameter p;
        std::copy(values.begin(), values.end(), p.pfValues);
        op.parameters.append(p);
    }
    setting.m_vecOperators.append(op);
}

class BatchPanorama : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_thread_count = 4;
        MP_SetStartValues();
        MP_InitLookupTables();
        ASSERT_TRUE(dir.isValid());
        writeTiff(dir.filePath("a.tif"), picture(false));
        writeTiff(dir.filePath("b.tif"), picture(true));
        addAveragingDenoise(presets.setting);
        const auto drivers = watchedDrivers(std::make_index_sequence<kWatched.size()>());
        for (std::size_t i = 0; i < kWatched.size(); ++i)
        {
            g_realDrivers[i] = MP_kernelDrivers().driver(kWatched[i]);
            ASSERT_NE(g_realDrivers[i], nullptr) << kWatched[i];
            ASSERT_EQ(MP_kernelDrivers().add(kWatched[i], drivers[i]), MP_SUCCESS) << kWatched[i];
        }
        g_seen.clear();
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < kWatched.size(); ++i)
            if (g_realDrivers[i] != nullptr)
            {
                EXPECT_EQ(MP_kernelDrivers().add(kWatched[i], g_realDrivers[i]), MP_SUCCESS);
            }
        g_seen.clear();
        MP_UI_SetPanoramaMode(0);
    }

    // Runs the batch over both pictures into the named folder; how many files it wrote.
    int runInto(const QString& folder)
    {
        if (!QDir(dir.path()).mkpath(folder)) return -1;
        SBatchRunSettings settings;
        settings.target = dir.filePath(folder);
        settings.extension = QStringLiteral(".tif");
        settings.autoDenoise = false;
        const std::atomic<bool> cancel{false};
        const QVector<SBatchSeriesJob> jobs = {SBatchSeriesJob{"b", {dir.filePath("b.tif")}, true},
                                               SBatchSeriesJob{"a", {dir.filePath("a.tif")}, true}};
        return RunBatch(settings, jobs, presets, cancel).written;
    }

    QTemporaryDir dir;
    CImportingHost host;
    CSingleSettingPresets presets;
};
} // namespace

TEST_F(BatchPanorama, KernelsRunWithTheSwitchOffWhileTheSettingStaysOn)
{
    // The preset's kernel shows the switch: it wraps to other pixels with it on.
    std::vector<std::uint16_t> plane = picture(false);
    std::vector<std::uint16_t> wrapped(plane.size()), cut(plane.size());
    for (auto [target, on] : {std::pair{&wrapped, true}, std::pair{&cut, false}})
    {
        auto params = MakeUsualParams();
        const auto controls = MP_controlsOf(params.get());
        controls[MP_Controls::DeNoiseAverage::strength] = 0.5f;
        SetFlatCurve(controls.row(MP_Controls::DeNoiseAverage::masking));
        controls.at(MP_Controls::DeNoiseAverage::layer, 1) = 100.0f;
        ASSERT_EQ(RunImageKernel(MP_Kernel::DeNoiseAverage, kWidth, kHeight, plane.data(), target->data(),
                                 params.get(), {.panorama = on}),
                  MP_SUCCESS);
    }
    ASSERT_NE(wrapped, cut);
    g_seen.clear();

    MP_UI_SetPanoramaMode(1);
    ASSERT_EQ(runInto("on"), 2);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);

    std::vector<std::string> kernels;
    for (const SSeenRun& run : g_seen)
    {
        kernels.push_back(run.kernel);
        EXPECT_EQ(run.setting, 1) << run.kernel;
        EXPECT_EQ(run.block, 0) << run.kernel << " on " << run.width << " pixels a row";
    }
    // The import's denoise and normalisation, the series' preview sharpening and the preset.
    for (const char* kernel : {MP_Kernel::DeNoiseLumHD, MP_Kernel::BalanceShadowLight, MP_Kernel::Sharpen,
                               MP_Kernel::DeNoiseAverage})
        EXPECT_EQ(std::count(kernels.begin(), kernels.end(), kernel), 2)
            << kernel << ": once for each picture";

    // The old way: the setting switched off around the run. The same bytes.
    MP_UI_SetPanoramaMode(0);
    ASSERT_EQ(runInto("off"), 2);
    for (const char* name : {"a.tif", "b.tif"})
    {
        const QByteArray on = fileBytes(dir.filePath(QString("on/") + name));
        ASSERT_FALSE(on.isEmpty()) << name;
        EXPECT_TRUE(on == fileBytes(dir.filePath(QString("off/") + name))) << name;
    }
}

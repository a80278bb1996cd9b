// The main road as a photographer meets it. The program starts as it always does
// (Startup::startProgram: engine, calculation method, language, main window), then a
// noisy photograph opens through the main window offscreen and the automatic denoise
// chooses its preset. Measured per size (12, 24 and 48 megapixels) and thread count
// (1 and all): open -> automatic result (median over the iterations), the chosen ISO
// step, the step the search started at and how many it measured, the peak resident
// memory of the open (in MB and in bytes per pixel above what was resident before) and
// the PSNR of the result against the clean picture. Outside the timing the result is
// saved as a JPEG and a 16-bit TIFF: the size read back from both files, the peak
// memory including the saves, and the mean change of the 8-bit levels that rounding
// brings over cutting the low byte.
//
// Two pictures, each as a clean 8-bit original and a copy with Gaussian noise of sigma
// 15 on every channel, stored as PNG:
// - MainRoad/<n>MP: a synthetic scene (sky, ground, a house with windows, a shaded ball,
//   thin wires and a woven patch), drawn at the frame's resolution;
// - MainRoadPhoto/<n>MP: real photographs, each shrunk to an 800 x 534 cell and laid
//   side by side to fill the frame, so that every size has the detail of a photograph
//   at its own scale. The photographs come from NIVOREL_BENCH_PHOTOS (a folder), by
//   default the nature wallpapers of Debian's "mate-backgrounds" package; without any
//   the row reports an error.
// NIVOREL_BENCH_ITERATIONS sets the iterations per case (3); NIVOREL_BENCH_SIZES a comma
// list of megapixels (12,24,48; a frame of 100 takes about 4 GB resident);
// NIVOREL_BENCH_PICTURES the pictures (synthetic,photo); NIVOREL_BENCH_MAX_MEGAPIXEL a
// ceiling of the picture size; NIVOREL_BENCH_THREADS the thread counts (1,0: one and all).
#include "../bench_support.h"

#include "app/AppPaths.h"
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/Startup.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "project/ImageWriter.h"

#include <FreeImage.h>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace
{
struct SPhoto
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> clean; // RGB, top row first
    QString noisyPath;
};

HDRMainWindow* g_pWindow = nullptr;
QString g_strFolder;

float smooth(float a, float b, float x)
{
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The clean scene at (u, v) in 0..1, independent of the resolution.
void scene(float u, float v, float aspect, float rgb[3])
{
    if (v < 0.55f)
    {
        // Sky: deep blue above, pale at the horizon, a soft sun.
        const float t = v / 0.55f;
        rgb[0] = 60.0f + 120.0f * t;
        rgb[1] = 110.0f + 95.0f * t;
        rgb[2] = 200.0f + 40.0f * t;
        const float du = (u - 0.8f) * aspect, dv = v - 0.15f;
        const float sun = std::exp(-(du * du + dv * dv) * 400.0f);
        for (int c = 0; c < 3; ++c)
            rgb[c] += (250.0f - rgb[c]) * sun;
    }
    else
    {
        // Ground: olive meadow with slow light variation.
        const float light = 0.85f + 0.15f * std::sin(u * 9.0f + v * 4.0f) * std::cos(v * 13.0f);
        rgb[0] = 95.0f * light;
        rgb[1] = 120.0f * light;
        rgb[2] = 55.0f * light;
    }
    // A house with a red roof and a grid of windows.
    if (u > 0.12f && u < 0.42f && v > 0.38f && v < 0.78f)
    {
        rgb[0] = 205.0f;
        rgb[1] = 190.0f;
        rgb[2] = 160.0f;
        const float wx = std::fmod((u - 0.12f) * 40.0f, 1.0f), wy = std::fmod((v - 0.38f) * 30.0f, 1.0f);
        if (wx > 0.25f && wx < 0.75f && wy > 0.3f && wy < 0.8f && v < 0.72f)
        {
            rgb[0] = 40.0f;
            rgb[1] = 50.0f;
            rgb[2] = 70.0f;
        }
    }
    else if (u > 0.10f && u < 0.44f && v > 0.26f && v <= 0.38f && std::fabs(u - 0.27f) < (v - 0.26f) * 1.4f)
    {
        rgb[0] = 165.0f;
        rgb[1] = 55.0f;
        rgb[2] = 40.0f;
    }
    // A shaded ball.
    const float bu = (u - 0.62f) * aspect, bv = v - 0.7f, r = 0.12f;
    if (bu * bu + bv * bv < r * r)
    {
        const float shade =
            0.35f + 0.65f * std::clamp(1.0f - ((bu + 0.05f) * (bu + 0.05f) + (bv + 0.05f) * (bv + 0.05f)) /
                                                  (r * r * 1.6f),
                                       0.0f, 1.0f);
        rgb[0] = 230.0f * shade;
        rgb[1] = 170.0f * shade;
        rgb[2] = 30.0f * shade;
    }
    // A woven patch of fine stripes.
    if (u > 0.72f && u < 0.95f && v > 0.82f && v < 0.97f)
    {
        const float w = 0.5f + 0.5f * std::sin(u * 900.0f) * std::sin(v * 700.0f);
        rgb[0] = 120.0f + 90.0f * w;
        rgb[1] = 60.0f + 60.0f * w;
        rgb[2] = 140.0f - 40.0f * w;
    }
    // Two thin wires across the sky.
    const float wire1 = std::fabs(v - (0.08f + 0.25f * u + 0.05f * (u - 0.5f) * (u - 0.5f)));
    const float wire2 = std::fabs(v - (0.12f + 0.22f * u));
    const float wire = 1.0f - smooth(0.0006f, 0.0012f, std::min(wire1, wire2));
    for (int c = 0; c < 3; ++c)
        rgb[c] += (25.0f - rgb[c]) * wire;
}

// The size of a camera frame of that many megapixels, 3:2 like a sensor.
void frameSize(int megapixels, int* width, int* height)
{
    *width = int(std::sqrt(megapixels * 1.0e6 * 1.5));
    *height = int(megapixels * 1.0e6 / *width);
}

// The synthetic scene at the photo's size, 8-bit RGB.
void drawScene(SPhoto& photo)
{
    const float aspect = float(photo.width) / float(photo.height);
    for (int y = 0; y < photo.height; ++y)
    {
        std::uint8_t* clean = photo.clean.data() + size_t(y) * photo.width * 3;
        for (int x = 0; x < photo.width; ++x)
        {
            float rgb[3];
            scene((x + 0.5f) / photo.width, (y + 0.5f) / photo.height, aspect, rgb);
            for (int c = 0; c < 3; ++c)
                clean[x * 3 + c] = std::uint8_t(std::lround(std::clamp(rgb[c], 0.0f, 255.0f)));
        }
    }
}

// One cell of the photographs' mosaic: 8-bit RGB, top row first.
constexpr int kCellWidth = 800;
constexpr int kCellHeight = 534;
using TCell = std::vector<std::uint8_t>;

// A photograph shrunk to cover a cell and cut to it around its middle. Each cell pixel is
// the mean of the source pixels it covers (at least 1.6 x 1.6 of them in the default
// folder), which also averages away most of the compression's blocks and the camera's
// own noise, so the cell serves as the clean picture.
bool loadCell(const QString& path, TCell& cell)
{
    const QByteArray file = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(file.constData(), 0);
    if (format == FIF_UNKNOWN) return false;
    FIBITMAP* loaded = FreeImage_Load(format, file.constData(), 0);
    if (loaded == nullptr) return false;
    FIBITMAP* bitmap = FreeImage_ConvertTo24Bits(loaded);
    FreeImage_Unload(loaded);
    if (bitmap == nullptr) return false;
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    const double factor = std::min(double(w) / kCellWidth, double(h) / kCellHeight);
    if (factor < 1.0)
    {
        FreeImage_Unload(bitmap);
        return false;
    }
    const double left = (w - factor * kCellWidth) / 2.0, top = (h - factor * kCellHeight) / 2.0;
    cell.assign(size_t(kCellWidth) * kCellHeight * 3, 0);
    const int order[3] = {FI_RGBA_RED, FI_RGBA_GREEN, FI_RGBA_BLUE};
    for (int y = 0; y < kCellHeight; ++y)
    {
        const int y0 = int(top + y * factor), y1 = std::max(y0 + 1, int(top + (y + 1) * factor));
        for (int x = 0; x < kCellWidth; ++x)
        {
            const int x0 = int(left + x * factor), x1 = std::max(x0 + 1, int(left + (x + 1) * factor));
            double sum[3] = {0.0, 0.0, 0.0};
            for (int sy = y0; sy < std::min(y1, h); ++sy)
            {
                const BYTE* line = FreeImage_GetScanLine(bitmap, h - 1 - sy);
                for (int sx = x0; sx < std::min(x1, w); ++sx)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += line[sx * 3 + order[c]];
            }
            const double n = double(std::min(y1, h) - y0) * double(std::min(x1, w) - x0);
            for (int c = 0; c < 3; ++c)
                cell[(size_t(y) * kCellWidth + x) * 3 + c] = std::uint8_t(std::lround(sum[c] / n));
        }
    }
    FreeImage_Unload(bitmap);
    return true;
}

// The photographs of NIVOREL_BENCH_PHOTOS (a folder of JPEG, PNG or TIFF files; by
// default the nature wallpapers of Debian's "mate-backgrounds"), each as a cell.
const std::vector<TCell>& photographCells()
{
    static std::vector<TCell> cells;
    static bool loaded = false;
    if (loaded) return cells;
    loaded = true;
    const QDir folder(qEnvironmentVariable("NIVOREL_BENCH_PHOTOS", "/usr/share/backgrounds/mate/nature"));
    for (const QString& name :
         folder.entryList({"*.jpg", "*.jpeg", "*.JPG", "*.png", "*.tif", "*.tiff"}, QDir::Files, QDir::Name))
    {
        TCell cell;
        if (loadCell(folder.filePath(name), cell)) cells.push_back(std::move(cell));
    }
    return cells;
}

// The photographs side by side, row after row of cells, each row starting one
// photograph further on so that no column repeats one picture; cut at the frame's edge.
bool tilePhotographs(SPhoto& photo)
{
    const std::vector<TCell>& cells = photographCells();
    if (cells.empty()) return false;
    const int columns = (photo.width + kCellWidth - 1) / kCellWidth;
    for (int y = 0; y < photo.height; ++y)
    {
        const int row = y / kCellHeight, cy = y % kCellHeight;
        std::uint8_t* clean = photo.clean.data() + size_t(y) * photo.width * 3;
        for (int column = 0; column < columns; ++column)
        {
            const TCell& cell = cells[size_t(row * (columns + 1) + column) % cells.size()];
            const int x0 = column * kCellWidth, n = std::min(kCellWidth, photo.width - x0);
            std::memcpy(clean + size_t(x0) * 3, cell.data() + size_t(cy) * kCellWidth * 3, size_t(n) * 3);
        }
    }
    return true;
}

enum class EPicture
{
    Synthetic,
    Photographs,
};

// The clean picture and its noisy copy (sigma 15 on every channel), stored as PNG. An
// empty clean picture when there are no photographs to tile.
SPhoto makePhoto(int megapixels, EPicture picture)
{
    SPhoto photo;
    frameSize(megapixels, &photo.width, &photo.height);
    photo.clean.resize(size_t(photo.width) * photo.height * 3);
    if (picture == EPicture::Synthetic)
        drawScene(photo);
    else if (!tilePhotographs(photo))
    {
        photo.clean.clear();
        return photo;
    }
    FIBITMAP* bitmap = FreeImage_Allocate(photo.width, photo.height, 24);
    std::mt19937 random{unsigned(megapixels)};
    std::normal_distribution<float> noise(0.0f, 15.0f);
    const int order[3] = {FI_RGBA_RED, FI_RGBA_GREEN, FI_RGBA_BLUE};
    for (int y = 0; y < photo.height; ++y)
    {
        BYTE* line = FreeImage_GetScanLine(bitmap, photo.height - 1 - y);
        const std::uint8_t* clean = photo.clean.data() + size_t(y) * photo.width * 3;
        for (int x = 0; x < photo.width; ++x)
            for (int c = 0; c < 3; ++c)
                line[x * 3 + order[c]] =
                    BYTE(std::lround(std::clamp(clean[x * 3 + c] + noise(random), 0.0f, 255.0f)));
    }
    const QString kind = picture == EPicture::Synthetic ? QString("noisy") : QString("noisy_photo");
    photo.noisyPath = QDir(g_strFolder).filePath(QString("%1_%2mp.png").arg(kind).arg(megapixels));
    FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(photo.noisyPath).constData(), PNG_Z_BEST_SPEED);
    FreeImage_Unload(bitmap);
    return photo;
}

// Peak and current resident memory from /proc/self/status, in bytes; writing 5 to
// clear_refs starts a new peak.
double statusBytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(std::string(key).size())) * 1024.0;
    return 0.0;
}

// Processor seconds of the whole process (every thread), user and system.
double processSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1.0e6;
}

void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// PSNR on the 8-bit scale: the import puts 8-bit v at v x 256.
double psnr(const SPhoto& photo, const std::uint16_t* result)
{
    double sum = 0.0;
    const size_t n = photo.clean.size();
    for (size_t i = 0; i < n; ++i)
    {
        const double d = result[i] / 256.0 - photo.clean[i];
        sum += d * d;
    }
    const double mse = sum / double(n);
    return mse > 0.0 ? 10.0 * std::log10(255.0 * 255.0 / mse) : 99.0;
}

// Mean change of the 8-bit levels a result gets from rounding instead of cutting.
double roundingLevelChange(const std::uint16_t* result, size_t samples)
{
    double sum = 0.0;
    for (size_t i = 0; i < samples; ++i)
        sum += double(EightBitSample(result[i])) - double(result[i] >> 8);
    return sum / double(samples);
}

// Saves the result as a JPEG and a 16-bit TIFF; the smaller of the two sizes read back
// from the files' headers, in megapixels (0 when a file is missing).
double saveAndMeasure(const std::uint16_t* result, int width, int height)
{
    double megapixels = 1e30;
    for (const char* name : {"result.jpg", "result.tiff"})
    {
        const QString path = QDir(g_strFolder).filePath(name);
        QFile::remove(path);
        SaveImageToFile(path, result, 90, false, nullptr, width, height, QString(), nullptr);
        const QByteArray file = QFile::encodeName(path);
        FIBITMAP* header =
            FreeImage_Load(FreeImage_GetFileType(file.constData(), 0), file.constData(), FIF_LOAD_NOPIXELS);
        const double saved =
            header != nullptr ? double(FreeImage_GetWidth(header)) * FreeImage_GetHeight(header) / 1e6 : 0.0;
        if (header != nullptr) FreeImage_Unload(header);
        megapixels = std::min(megapixels, saved);
        QFile::remove(path);
    }
    return megapixels;
}

void setOption(const char* key, bool on)
{
    if (g_pOptionsWindow == nullptr) return;
    if (QCheckBox* box = g_pOptionsWindow->optionCheckBox(QString::fromLatin1(key))) box->setChecked(on);
}

void BM_MainRoad(benchmark::State& state, int megapixels, EPicture picture)
{
    static std::map<std::pair<int, EPicture>, SPhoto> photos;
    const auto key = std::make_pair(megapixels, picture);
    if (!photos.count(key)) photos[key] = makePhoto(megapixels, picture);
    const SPhoto& photo = photos[key];
    if (photo.clean.empty())
    {
        state.SkipWithError("no photographs to tile: set NIVOREL_BENCH_PHOTOS to a folder of them");
        return;
    }
    const int threads = bench::UseThreads(state.range(0));
    auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(g_pWindow->m_pPostProcessingDockWidget);
    if (dock == nullptr)
    {
        state.SkipWithError("no post-processing dock");
        return;
    }
    setOption("automatics/m_pAutoDenoiseCheckBox", true);
    setOption("automatics/m_pAutoInfoBoxCheckBox", false);

    std::vector<double> times, cpuTimes;
    double peak = 0.0, before = 0.0, quality = 0.0, step = 0.0, levelChange = 0.0, savedMegapixels = 0.0,
           peakWithSave = 0.0, sourceNoise = 0.0, resultNoise = 0.0, searchSteps = 0.0, searchStart = 0.0;
    int width = 0, height = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        MP_UI_SetProjectChanged(0); // the last result is not kept: no save question
        g_pWindow->resetProject();
        MP_ClearBuffer();
        dock->m_bAutoDenoisePending = true;
        QCoreApplication::processEvents();
        before = statusBytes("VmRSS:");
        resetPeak();
        state.ResumeTiming();

        QElapsedTimer timer;
        const double cpuStart = processSeconds();
        timer.start();
        g_pWindow->receiveMessage(photo.noisyPath);
        times.push_back(double(timer.nsecsElapsed()) / 1.0e6);
        cpuTimes.push_back(processSeconds() - cpuStart);

        state.PauseTiming();
        // The tiles' previews follow in idle time, one by one: the photographer does not
        // wait for them, and the saves below would let every one of them run.
        if (g_pPresetsDock != nullptr) g_pPresetsDock->stopPreviewTimer();
        peak = std::max(peak, statusBytes("VmHWM:"));
        step = dock->m_fDeNoiseBeforeIso;
        searchSteps = double(dock->m_vecAutoDenoiseSteps.size());
        searchStart = dock->m_vecAutoDenoiseSteps.empty() ? 0.0 : dock->m_vecAutoDenoiseSteps.front().isoStep;
        sourceNoise = dock->sourceNoise();
        resultNoise = dock->resultNoise();
        if (!g_pWindow->runFailureText().isEmpty())
            std::fprintf(stderr, "run failed: %s\n", qPrintable(g_pWindow->runFailureText()));
        const std::uint16_t* result = g_pWindow->getPostProcessingImage(&width, &height);
        quality =
            result != nullptr && width == photo.width && height == photo.height ? psnr(photo, result) : 0.0;
        if (result != nullptr)
        {
            levelChange = roundingLevelChange(result, size_t(width) * height * 3);
            savedMegapixels = saveAndMeasure(result, width, height);
            peakWithSave = std::max(peakWithSave, statusBytes("VmHWM:"));
        }
        state.ResumeTiming();
    }
    std::sort(times.begin(), times.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    state.counters["open_to_result_cpu_s"] = cpuTimes.empty() ? 0.0 : cpuTimes[cpuTimes.size() / 2];
    const double pixels = double(photo.width) * photo.height;
    state.counters["open_to_result_ms"] = times.empty() ? 0.0 : times[times.size() / 2];
    state.counters["iso_step"] = step;
    // The presets the search measured: on these pictures each is a whole run, as the
    // noise measure reads nearly every pixel and cut-outs would cost more.
    state.counters["search_steps"] = searchSteps;
    state.counters["search_start_iso"] = searchStart;
    state.counters["peak_rss_MB"] = peak / 1048576.0;
    state.counters["peak_bytes_per_pixel"] = (peak - before) / pixels;
    // A result as noisy as the photograph means the automatic denoise did not run.
    if (resultNoise >= sourceNoise)
        state.SkipWithError("the automatic denoise left the photograph as it was");
    state.counters["psnr_dB"] = quality;
    state.counters["source_noise"] = sourceNoise;
    state.counters["result_noise"] = resultNoise;
    state.counters["result_MP"] = double(width) * height / 1.0e6;
    state.counters["saved_MP"] = savedMegapixels;
    state.counters["save_peak_bytes_per_pixel"] = (peakWithSave - before) / pixels;
    state.counters["level_change_8bit"] = levelChange;
    state.counters["threads"] = threads;
}
} // namespace

int main(int argc, char** argv)
{
    // Started as the program starts.
    Startup::restartWithLargePages(argv);
    benchmark::Initialize(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home(QDir::tempPath() + "/nivorel_bench_XXXXXX");
    if (!home.isValid()) return 1;
    qputenv("NIVOREL_TEST_HOME", QFile::encodeName(home.path()));
    g_strFolder = home.path();
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);

    // NIVOREL_BENCH_MAX_MEGAPIXEL: the ceiling of "memory.ini" (12 reproduces the
    // 32-bit build's size limit).
    QDir().mkpath(AppPaths::userFolder());
    // A first start asks for the grain engine's default mode; the benchmark answers
    // "without grain", so that the PSNR against the clean picture measures the denoise.
    {
        QFile grain(AppPaths::userFolder() + "graindefaultmode.ini");
        if (grain.open(QIODevice::WriteOnly)) grain.write("[General]\ngraindefault=0\n");
    }
    const QByteArray ceiling = qgetenv("NIVOREL_BENCH_MAX_MEGAPIXEL");
    if (!ceiling.isEmpty())
    {
        QFile ini(AppPaths::userFolder() + "memory.ini");
        if (ini.open(QIODevice::WriteOnly)) ini.write("maxMegapixel=" + ceiling + "\n");
    }

    // The program's own start, with no file on its command line.
    int programArgc = 1;
    char* programArgv[] = {argv[0], nullptr};
    Startup::SProgramStart start;
    if (!Startup::startProgram(programArgc, programArgv, start)) return 1;
    g_pWindow = start.window;

    bool ok = false;
    const int iterations = std::max(1, qEnvironmentVariableIntValue("NIVOREL_BENCH_ITERATIONS", &ok));
    const QStringList sizes = qEnvironmentVariable("NIVOREL_BENCH_SIZES", "12,24,48").split(',');
    const QStringList pictures = qEnvironmentVariable("NIVOREL_BENCH_PICTURES", "synthetic,photo").split(',');
    for (const QString& size : sizes)
    {
        const int megapixels = size.toInt();
        if (megapixels <= 0) continue;
        for (const QString& kind : pictures)
        {
            const bool real = kind.trimmed() == QLatin1String("photo");
            if (!real && kind.trimmed() != QLatin1String("synthetic")) continue;
            const EPicture picture = real ? EPicture::Photographs : EPicture::Synthetic;
            const QString name = QString(real ? "MainRoadPhoto/%1MP" : "MainRoad/%1MP").arg(megapixels);
            auto* bm = benchmark::RegisterBenchmark(name.toStdString().c_str(),
                                                    [megapixels, picture](benchmark::State& state)
                                                    { BM_MainRoad(state, megapixels, picture); });
            for (const QString& threads : qEnvironmentVariable("NIVOREL_BENCH_THREADS", "1,0").split(','))
                bm->Arg(threads.toInt());
            bm->Unit(benchmark::kMillisecond)->Iterations(ok ? iterations : 3)->UseRealTime();
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Startup::endProgram(start);
    return 0;
}

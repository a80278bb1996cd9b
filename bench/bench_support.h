#pragma once
// What the benchmarks share: the 12-megapixel frame, a noise-filled 16-bit RGB image, a
// noisy 12-megapixel JPEG and the switch between one band thread and all of them.

#include "engine/MP_Dispatcher.h"
#include "engine/MP_KernelControls.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_State.h"

#include <FreeImage.h>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <QThread>
#include <QThreadPool>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <random>
#include <utility>
#include <vector>

namespace bench
{

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// Interleaved 16-bit RGB filled from a linear-congruential stream.
inline std::vector<std::uint16_t> RandomRGB48(int width = kWidth, int height = kHeight,
                                              std::uint32_t seed = 4711)
{
    std::vector<std::uint16_t> image(static_cast<std::size_t>(width) * height * 3);
    for (auto& s : image)
    {
        seed = seed * 214013u + 2531011u;
        s = static_cast<std::uint16_t>(seed >> 16);
    }
    return image;
}

// A landscape: sky gradient, a hill line, a bright disc, and a fine texture with noise.
inline std::vector<std::uint16_t> Photograph()
{
    std::vector<std::uint16_t> image(std::size_t(kWidth) * kHeight * 3);
    std::uint32_t seed = 31;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            seed = seed * 1664525u + 1013904223u;
            const float n = float(seed >> 20) / 4096.0f - 0.5f;
            const float fx = float(x) / kWidth, fy = float(y) / kHeight;
            float c[3] = {0.35f + 0.3f * fy, 0.5f + 0.2f * fy, 0.85f - 0.2f * fy};
            if (fy > 0.6f + 0.15f * std::sin(fx * 6.0f))
            {
                const float grass = 0.05f * std::sin(float(x) * 0.7f) * std::sin(float(y) * 0.9f);
                c[0] = 0.2f + 0.15f * fx + grass, c[1] = 0.35f + grass, c[2] = 0.12f;
            }
            if ((fx - 0.7f) * (fx - 0.7f) + (fy - 0.3f) * (fy - 0.3f) < 0.01f)
                c[0] = 0.98f, c[1] = 0.93f, c[2] = 0.7f;
            for (int k = 0; k < 3; ++k)
                image[(std::size_t(y) * kWidth + x) * 3 + k] =
                    std::uint16_t(std::clamp(c[k] + 0.03f * n, 0.0f, 1.0f) * 65535.0f);
        }
    return image;
}

// Counts the work memory held by the engine's allocator while it lives: now and at its
// peak (the allocation hooks are the engine's, restored at the end). The blocks still come
// from the program's own allocator (MP_AllocLarge, which asks for huge pages for image-sized
// blocks), so that a run faults in its memory as it does in the program.
class SWorkMemory
{
public:
    SWorkMemory()
    {
        s_held = 0;
        s_peak = 0;
        MP_SetAllocHook(&alloc);
        MP_SetFreeHook(&release);
    }
    ~SWorkMemory()
    {
        MP_SetAllocHook(nullptr);
        MP_SetFreeHook(nullptr);
    }
    SWorkMemory(const SWorkMemory&) = delete;
    SWorkMemory& operator=(const SWorkMemory&) = delete;
    // The peak in bytes per pixel of the 12-megapixel frame.
    double peakBytesPerPixel() const { return double(s_peak.load()) / (double(kWidth) * kHeight); }

private:
    static inline std::atomic<long long> s_held{0}, s_peak{0};
    static void* alloc(std::size_t bytes)
    {
        void* block = MP_AllocLarge(bytes);
        if (block != nullptr)
        {
            const long long now = s_held += static_cast<long long>(malloc_usable_size(block));
            long long peak = s_peak.load();
            while (now > peak && !s_peak.compare_exchange_weak(peak, now))
            {
            }
        }
        return block;
    }
    static void release(void* block)
    {
        if (block != nullptr) s_held -= static_cast<long long>(malloc_usable_size(block));
        MP_FreeLarge(block);
    }
};

// A camera-like 12-megapixel picture: smooth gradients under noise, saved as a JPEG of
// the highest quality.
inline bool WriteNoisyJpeg(const QString& path)
{
    FIBITMAP* bitmap = FreeImage_Allocate(kWidth, kHeight, 24);
    if (bitmap == nullptr) return false;
    std::mt19937 random(11);
    std::normal_distribution<float> noise(0.0f, 14.0f);
    for (int y = 0; y < kHeight; ++y)
    {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < kWidth; ++x)
        {
            const float base = 60.0f + 120.0f * float(x) / kWidth + 40.0f * float(y) / kHeight;
            for (int c = 0; c < 3; ++c)
                line[x * 3 + c] = BYTE(std::clamp(base + noise(random), 0.0f, 255.0f));
        }
    }
    const bool saved =
        FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), JPEG_QUALITYSUPERB);
    FreeImage_Unload(bitmap);
    return saved;
}

// The CPU time the process has used so far, all threads, in seconds.
inline double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// The page faults of the process so far (those that needed no disk): a fresh block costs one
// for each of its 4 KB pages, or for each 2 MB where it got huge pages.
inline double ProcessPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_minflt);
}

// The CPU time the process has spent in the system so far (page faults above all), in seconds.
inline double ProcessSystemSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) * 1e-6;
}

// Sets the engine's band count and the pool size: threads > 0 as given, else all, or as many as
// NIVOREL_BENCH_THREADS says (e.g. the eight bands of an eight-core run replayed on the cores at hand).
inline int UseThreads(long long threads)
{
    const char* text = std::getenv("NIVOREL_BENCH_THREADS");
    const int all = text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : QThread::idealThreadCount();
    const int n = threads > 0 ? static_cast<int>(threads) : all;
    MP_thread_count = n;
    QThreadPool::globalInstance()->setMaxThreadCount(n);
    return n;
}

// One row of a kernel benchmark: the kernel, its label and the controls it runs with.
struct SKernelSetting
{
    const char* name;
    const char* label;
    void (*controls)(MP_Params&);
};

// Two rows of a kernel table: the controls `body` at full size, and the same at a quarter-size
// preview (body assigns to the block p).
#define BENCH_PREVIEW_ROWS(kernel, label, body)                                                                 \
    {kernel, label " preview 1", [](MP_Params& p) { body; }},                                                  \
        {kernel, label " preview 0.25", [](MP_Params& p)                                                       \
         {                                                                                                     \
             body;                                                                                             \
             p.previewscalingfactor = 0.25f;                                                                   \
         }}

// A six-knot curve flat at 1 in parameter row `row`.
inline void FlatCurve(MP_Params& p, int row)
{
    for (int k = 0; k < 6; ++k)
    {
        p.p[row][2 * k] = float(k) / 5.0f;
        p.p[row][2 * k + 1] = 1.0f;
    }
}

// A declared control of the block (column `offset` after its own).
inline float& Control(MP_Params& p, const SKernelControl& control, int offset = 0)
{
    return MP_controlsOf(p).at(control, offset);
}

// The engine as the program starts it, once per benchmark run: start values, lookup tables,
// every kernel family registered, timing output off (on with NIVOREL_BENCH_STAGE_TIMES set: the
// kernels that time their stages print them); NIVOREL_BENCH_EIGHT_LANES set keeps every
// sixteen-lane form off, so one binary compares both lane widths.
inline void StartEngineOnce()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       MP_SetStartValues();
                       MP_InitLookupTables();
                       if (MP_registerKernelFamilies(MP_kernelDrivers()) != 0) std::abort();
                       MP_UI_SetTimingOutput(std::getenv("NIVOREL_BENCH_STAGE_TIMES") != nullptr ? 1 : 0);
                       if (std::getenv("NIVOREL_BENCH_EIGHT_LANES") != nullptr) MP_setAvx512Allowed(false);
                   });
}

// The engine's settings kernel runs take, once per benchmark run: the program's start values
// (StartEngineOnce), whose kernel-size and loop-step multipliers (0.5 and 0.65) every kernel
// the program runs gets; NIVOREL_BENCH_MULTIPLIERS = "<size>,<loop step>" sets others for the
// whole run, e.g. "1,1" for twice the radii and finer loop steps.
inline void UseBenchMultipliersOnce()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       StartEngineOnce();
                       const char* text = std::getenv("NIVOREL_BENCH_MULTIPLIERS");
                       float size = 0.0f, loopstep = 0.0f;
                       if (text == nullptr || std::sscanf(text, "%f,%f", &size, &loopstep) != 2) return;
                       if (size > 0.0f) MP_UI_SetUnitKernelMultiplier(size);
                       if (loopstep > 0.0f) MP_UI_SetLoopstepMultiplier(loopstep);
                   });
}

// A block at the program's start values with the kernel's controls, completed as the kernel
// runner completes it for a CPU run: the engine's kernel-size multiplier, the loop-step divisor of
// the engine's loop-step multiplier, the kernel's factor and 17.5, and the kernel shape of the
// radius the size multiplier gives.
template <class Controls> std::unique_ptr<MP_Params> CompletedBlock(const char* name, Controls&& controls)
{
    UseBenchMultipliersOnce();
    auto block = std::make_unique<MP_Params>();
    block->loopstep = 1;
    MP_UI_GetLuminanceWeights(&block->lumr, &block->lumg, &block->lumb);
    block->previewscalingfactor = 1.0f;
    block->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    block->kernel_exponent = MP_UI_GetKernelExponent();
    controls(*block);
    const float loopstep =
        static_cast<float>(static_cast<float>(MP_UI_GetLoopstepMultiplier() * MP_getLoopstepFactor(name)) * 17.5);
    block->cpu_loopstep_mulitplier = loopstep;
    block->gpu_loopstep_mulitplier = loopstep;
    const int size = std::clamp(MP_getKernelSize(name, block.get()), 1, 500);
    MP_calcKernelGeometry(std::max(1, static_cast<int>(static_cast<float>(size) * block->unit_kernel_multiplier)),
                          block.get());
    return block;
}

// The middle width x height of the photograph.
inline std::vector<std::uint16_t> MiddleOfPhotograph(int width, int height)
{
    const std::vector<std::uint16_t> full = Photograph();
    std::vector<std::uint16_t> middle;
    middle.reserve(std::size_t(width) * height * 3);
    const int x0 = (kWidth - width) / 2, y0 = (kHeight - height) / 2;
    for (int y = y0; y < y0 + height; ++y)
    {
        const auto row = full.begin() + (std::ptrdiff_t(y) * kWidth + x0) * 3;
        middle.insert(middle.end(), row, row + std::ptrdiff_t(width) * 3);
    }
    return middle;
}

// The picture a preview at scale 0.25 works on: the middle quarter of the photograph, half its
// width and half its height (3 megapixels).
constexpr int kPreviewWidth = kWidth / 2;
constexpr int kPreviewHeight = kHeight / 2;
inline std::vector<std::uint16_t> PreviewPicture()
{
    return MiddleOfPhotograph(kPreviewWidth, kPreviewHeight);
}

// Runs the kernel by name on `source` (width x height, RGB48) with `threads` band threads (0 =
// all), its block set by `controls` and completed as the kernel runner completes it for a
// CPU run; a mask kernel gets the selection state of the frame. Reports the threads and the
// peak of the work memory (the selection state included) in bytes per pixel.
template <class Controls>
void RunNamedKernelBenchmarkOn(benchmark::State& state, const char* name, const char* label,
                               Controls&& controls, long long threads, const std::vector<std::uint16_t>& source,
                               int width, int height)
{
    const SKernelSetting kernel{name, label, nullptr};
    const int n = UseThreads(threads);
    state.SetLabel(kernel.label);
    std::vector<std::uint16_t> destination(source.size());
    MP_InitLookupTables();
    const auto block = CompletedBlock(kernel.name, controls);

    MP_ClearBuffer();
    double bytesPerPixel = 0.0, cpuSeconds = 0.0, systemSeconds = 0.0, pageFaults = 0.0;
    {
        SWorkMemory memory;
        const bool selection = MP_isMaskKernel(kernel.name) != 0;
        MP_SelectionState selectionState;
        const MP_SelectionScope selectionScope(selectionState);
        if (selection) MP_UI_AllocMaskBuffers(width, height);
        const double cpuBefore = ProcessCpuSeconds(), systemBefore = ProcessSystemSeconds(),
                     faultsBefore = ProcessPageFaults();
        for (auto _ : state)
        {
            auto params = std::make_unique<MP_Params>(*block);
            const int result = MP_calcPixelByName(kernel.name, width, height, source.data(),
                                                  destination.data(), 6, 6, params.get(), -1, 0.0f, 1.0f);
            if (result != MP_SUCCESS) state.SkipWithError("kernel failed");
            benchmark::DoNotOptimize(destination.data());
        }
        const double runs = double(std::max<benchmark::IterationCount>(1, state.iterations()));
        cpuSeconds = (ProcessCpuSeconds() - cpuBefore) / runs;
        systemSeconds = (ProcessSystemSeconds() - systemBefore) / runs;
        pageFaults = (ProcessPageFaults() - faultsBefore) / runs;
        if (selection) MP_UI_FreeMaskBuffers();
        MP_ClearBuffer();
        bytesPerPixel = memory.peakBytesPerPixel() * (double(kWidth) * kHeight) / (double(width) * height);
    }
    state.SetItemsProcessed(state.iterations() * width * height);
    state.counters["threads"] = n;
    state.counters["work_bytes_per_pixel"] = bytesPerPixel;
    // The CPU time of all threads per run: on a busy machine the wall time grows with the
    // load, this much less.
    state.counters["process_cpu_s"] = cpuSeconds;
    // Of that, the time in the system and the page faults of a run: fresh memory.
    state.counters["system_cpu_s"] = systemSeconds;
    state.counters["run_page_faults"] = pageFaults;
}

// The same on the 12-megapixel photograph.
template <class Controls>
void RunNamedKernelBenchmark(benchmark::State& state, const char* name, const char* label,
                             Controls&& controls, long long threads)
{
    static const std::vector<std::uint16_t> source = Photograph();
    RunNamedKernelBenchmarkOn(state, name, label, std::forward<Controls>(controls), threads, source, kWidth,
                              kHeight);
}
inline void RunKernelBenchmark(benchmark::State& state, const SKernelSetting& kernel, long long threads)
{
    RunNamedKernelBenchmark(state, kernel.name, kernel.label, kernel.controls, threads);
}

// Registers every row of a kernel table (arguments: row index, band threads with 0 = all)
// once with one band thread and once with all of them.
inline void KernelTableArguments(benchmark::internal::Benchmark* b, std::size_t rows)
{
    b->ArgNames({"kernel", "threads"})
        ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(rows) - 1, 1), {1, 0}})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->UseRealTime();
}

} // namespace bench

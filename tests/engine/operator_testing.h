#pragma once
// What the tests of the operator families share: a parameter block completed as the
// kernel runner completes it, small synthetic images, a run by name under a chosen
// thread count, and the robustness check every operator kernel passes (in place equals
// separate buffers, one thread equals many, tiny images, panorama on and off).

#include "SyntheticPhotograph.h"
#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_KernelControls.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_WeightTables.h"
#include "engine/denoise/MP_DeNoiseEdgeAware.h"
#include "test_state_guard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace operator_testing
{
using Image = std::vector<std::uint16_t>;
using Setup = std::function<void(MP_Params&)>;
// A driver called directly (work-buffer variants, kernels not run by name).
using Driver = int (*)(int, int, const std::uint16_t*, std::uint16_t*, int, int, MP_Params*);

// A block at its start values: default luminance weights, full preview scale, unit
// multipliers, loop step 1, every layer opacity 100 %.
inline std::unique_ptr<MP_Params> defaultBlock()
{
    // The start-up tables (exponential, square root ...) the kernels read.
    static const bool tables = (MP_InitLookupTables(), true);
    (void)tables;
    auto p = std::make_unique<MP_Params>();
    p->loopstep = 1;
    p->lumr = 0.2125f;
    p->lumg = 0.7154f;
    p->lumb = 0.0721f;
    p->lummin = 0.0f;
    p->lummax = 1.0f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = 2.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 17.5f;
    p->gpu_loopstep_mulitplier = 17.5f;
    return p;
}

// The kernel's declared rows at neutral values: the curve row flat at 1, the layer row
// type 0 at 100 %.
inline void declaredRowDefaults(const char* name, MP_Params& p)
{
    const SKernelDescriptor* d = MP_findKernel(name);
    if (d == nullptr) return;
    if (d->rows.curve >= 0)
        for (int k = 0; k < 6; ++k)
        {
            p.p[d->rows.curve][2 * k] = 0.2f * float(k);
            p.p[d->rows.curve][2 * k + 1] = 1.0f;
        }
    if (d->rows.layer >= 0) p.p[d->rows.layer][1] = 100.0f;
}

// What the kernel runner does before a CPU run by name: the loop-step multiplier of the
// kernel and the kernel shape of its radius.
inline void completeBlock(const char* name, MP_Params& p)
{
    p.cpu_loopstep_mulitplier = 17.5f * MP_getLoopstepFactor(name);
    p.gpu_loopstep_mulitplier = p.cpu_loopstep_mulitplier;
    const int radius = std::max(1, static_cast<int>(MP_getKernelSize(name, &p) * p.unit_kernel_multiplier));
    MP_calcKernelGeometry(std::min(radius, MP_MAX_KERNEL_HEIGHT), &p);
}

// The block of one run: start values, the kernel's declared rows at neutral values, the
// case's rows, then completed as the kernel runner completes it.
inline std::unique_ptr<MP_Params> blockFor(const char* name, const Setup& setup)
{
    auto block = defaultBlock();
    declaredRowDefaults(name, *block);
    if (setup) setup(*block);
    completeBlock(name, *block);
    return block;
}

// A smooth landscape-like picture with edges and fine noise: a sky gradient, a dark
// hill, a bright disc and a noisy texture, so that neighbourhood kernels see structure.
inline Image picture(int width, int height, std::uint32_t seed = 7)
{
    Image img(std::size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            seed = seed * 1664525u + 1013904223u;
            const float n = float(seed >> 20) / 4096.0f - 0.5f;
            const float fx = float(x) / std::max(1, width - 1);
            const float fy = float(y) / std::max(1, height - 1);
            const bool hill = fy > 0.6f + 0.15f * std::sin(fx * 6.0f);
            const float dx = fx - 0.7f, dy = fy - 0.3f;
            const bool sun = dx * dx + dy * dy < 0.01f;
            float r = 0.35f + 0.3f * fy, g = 0.5f + 0.2f * fy, b = 0.85f - 0.2f * fy;
            if (hill) r = 0.2f + 0.15f * fx, g = 0.35f, b = 0.12f;
            if (sun) r = 0.98f, g = 0.93f, b = 0.7f;
            const float t = 0.04f * n;
            const float c[3] = {r + t, g + t, b + t};
            for (int k = 0; k < 3; ++k)
                img[(std::size_t(y) * width + x) * 3 + k] =
                    static_cast<std::uint16_t>(std::clamp(c[k], 0.0f, 1.0f) * 65535.0f);
        }
    return img;
}

// Columns 0..3 of a row (a line x1, y1, x2, y2, a position, a rectangle).
inline void setRow4(MP_Params& p, int row, float a, float b, float c, float d)
{
    p.p[row][0] = a;
    p.p[row][1] = b;
    p.p[row][2] = c;
    p.p[row][3] = d;
}

// A colour row: red, green and blue in columns 2..4.
inline void setColour(MP_Params& p, int row, float r, float g, float b)
{
    p.p[row][2] = r;
    p.p[row][3] = g;
    p.p[row][4] = b;
}

// Controls of one kernel set by name: {control, value} or {control, value, column after its own}.
struct SControlValue
{
    SKernelControl control;
    float value = 0.0f;
    int offset = 0;
};
inline void setControls(MP_Params& p, std::initializer_list<SControlValue> values)
{
    for (const SControlValue& v : values)
        MP_controlsOf(p).at(v.control, v.offset) = v.value;
}

// A control set by its kernel's name and its own, for a check that runs several kernels with
// the same control; a control the kernel does not declare fails the test.
inline void setControlByName(MP_Params& p, const char* kernel, const char* control, float value,
                             int offset = 0)
{
    EXPECT_TRUE(MP_setControl(p, kernel, control, value, offset)) << kernel << " declares no " << control;
}

// The `n`-th slider a kernel declares (0 its first, hidden ones counted), for a check that
// fills the sliders of several kernels in the order their declarations give; null when the
// kernel declares fewer.
inline const SKernelControl* declaredSlider(const char* kernel, int n)
{
    for (const SKernelControl& c : MP_kernelControls(kernel))
        if (c.role == EControlRole::Slider && n-- == 0) return &c;
    return nullptr;
}

struct SRun
{
    int result = 0;
    Image image;
};

// Runs `name` (or `driver` when given) on a copy of `source` with the given thread count,
// in place or into a separate buffer, on a copy of `block`.
inline SRun run(const char* name, Driver driver, const Image& source, int width, int height,
                const MP_Params& block, int threads, bool inPlace)
{
    MP_TestRestore<int> count(MP_thread_count, threads);
    MP_TestRestore<int> jobs(MP_jobs_per_thread, 1);
    auto params = std::make_unique<MP_Params>(block);
    SRun out;
    Image in = source;
    out.image = inPlace ? source : Image(source.size(), 0xBEEF);
    const std::uint16_t* src = inPlace ? out.image.data() : in.data();
    out.result = driver != nullptr ? driver(width, height, src, out.image.data(), 6, 6, params.get())
                                   : MP_calcPixelByName(name, width, height, src, out.image.data(), 6, 6,
                                                        params.get(), -1, 0.0f, 0.0f);
    return out;
}

// One tile of a family's contact sheet: the tiles stand for a photograph of 1000 pixels
// shown at 240, so radii follow the preview scale as in the pipeline's preview.
inline SRun runContactTile(const char* name, const Image& photo, int width, int height, const Setup& setup)
{
    const auto block = blockFor(name,
                                [&](MP_Params& p)
                                {
                                    p.previewscalingfactor = 0.24f;
                                    if (setup) setup(p);
                                });
    return run(name, nullptr, photo, width, height, *block, 4, false);
}

struct SKernelCase
{
    const char* name;
    Driver driver = nullptr; // null: run by name
    Setup setup = nullptr;   // rows apart from the defaults
};

inline std::string caseName(const SKernelCase& c)
{
    return std::string(c.name);
}

// Engine allocations that arrive filled with `Byte`: a kernel that reads memory it never
// wrote (or what an earlier kernel left there) gives different results under two fillings.
template <unsigned char Byte> void* filledAlloc(std::size_t bytes)
{
    void* block = std::malloc(bytes);
    if (block != nullptr) std::memset(block, Byte, bytes);
    return block;
}

// The robustness check: for every size of a table (tiny ones included) and panorama off
// and on, a separate-buffer run on one thread equals an in-place run on five threads, bit
// for bit, and both succeed; the engine's fresh memory holds zeros in the one and ones in
// the other.
inline void expectRobust(const SKernelCase& c)
{
    struct SSize
    {
        int w, h;
    };
    const SSize sizes[] = {{1, 1}, {1, 7}, {7, 1}, {2, 3}, {3, 2}, {37, 29}, {64, 150}};
    for (int panorama : {0, 1})
    {
        MP_UI_SetPanoramaMode(panorama);
        for (const SSize& s : sizes)
        {
            auto block = blockFor(c.name, c.setup);
            block->panoramamode = panorama;
            const Image src = picture(s.w, s.h);
            MP_SetAllocHook(&filledAlloc<0x00>);
            const SRun one = run(c.name, c.driver, src, s.w, s.h, *block, 1, false);
            MP_SetAllocHook(&filledAlloc<0xFF>);
            const SRun many = run(c.name, c.driver, src, s.w, s.h, *block, 5, true);
            MP_SetAllocHook(nullptr);
            SCOPED_TRACE(testing::Message()
                         << c.name << " " << s.w << "x" << s.h << " panorama " << panorama);
            EXPECT_EQ(one.result, MP_SUCCESS);
            EXPECT_EQ(many.result, MP_SUCCESS);
            EXPECT_EQ(one.image, many.image);
        }
    }
    MP_UI_SetPanoramaMode(0);
}

// What another run may do to the kept weight tables: ask for many others, so that the
// caches drop the ones a run took. A run that holds its tables only by a plain pointer
// reads freed memory then (the sanitizers see it); one that holds them as its own reads
// what it built.
inline void scribbleSharedTables()
{
    for (int k = 0; k < 12; ++k)
    {
        const float f = 0.37f + 0.01f * static_cast<float>(k);
        (void)MP_radialWeights(3 + k % 5, 3 + k % 5, f);
        (void)MP_lumDiffWeights(0.003f + 0.001f * static_cast<float>(k), k % 2 == 0, 1.5f + f);
    }
}

// A run after another kernel's tables equals a run after a fresh start.
inline void expectIndependentOfEarlierRuns(const SKernelCase& c, int width, int height)
{
    auto block = blockFor(c.name, c.setup);
    const Image src = picture(width, height, 99);
    const SRun first = run(c.name, c.driver, src, width, height, *block, 3, false);
    scribbleSharedTables();
    const SRun again = run(c.name, c.driver, src, width, height, *block, 3, false);
    EXPECT_EQ(first.result, MP_SUCCESS);
    EXPECT_EQ(first.image, again.image) << c.name;
}

// An allocation hook that lets the first `allowed` blocks through and refuses the rest.
struct SAllocBudget
{
    static inline std::atomic<int> left{0};
    static void* alloc(std::size_t bytes) { return left.fetch_sub(1) > 0 ? std::malloc(bytes) : nullptr; }
};

// With only `allowed` engine allocations granted, a run by name answers MP_OUTOFMEMORY and
// leaves the destination as it was.
inline void expectNothingWrittenWithout(const char* name, int allowed, const MP_Params& block,
                                        const Image& src, int width, int height)
{
    MP_ClearBuffer();
    SAllocBudget::left = allowed;
    MP_SetAllocHook(&SAllocBudget::alloc);
    const SRun r = run(name, nullptr, src, width, height, block, 2, false);
    MP_SetAllocHook(nullptr);
    EXPECT_EQ(r.result, MP_OUTOFMEMORY) << name << " " << allowed;
    EXPECT_EQ(r.image, Image(src.size(), 0xBEEF)) << name << " " << allowed;
}

// Largest difference of two images' samples.
inline int maxDifference(const Image& a, const Image& b)
{
    int d = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        d = std::max(d, std::abs(int(a[i]) - int(b[i])));
    return d;
}
// The peak signal-to-noise ratio of `a` against `b` in dB (16-bit samples, peak 65535);
// infinite for equal images.
inline double psnr16(const Image& a, const Image& b)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    {
        const double d = (double(a[i]) - double(b[i])) / 65535.0;
        sum += d * d;
    }
    return sum > 0.0 ? 10.0 * std::log10(double(a.size()) / sum) : HUGE_VAL;
}
// An image of width x height pixels, every one (r, g, b).
inline Image flatImage(int width, int height, std::uint16_t r, std::uint16_t g, std::uint16_t b)
{
    Image img(std::size_t(width) * height * 3);
    for (std::size_t i = 0; i < img.size(); i += 3)
        img[i] = r, img[i + 1] = g, img[i + 2] = b;
    return img;
}
// Whether every sample of `out` equals that of `src` or lies one below it.
inline bool withinOneBelow(const Image& out, const Image& src)
{
    for (std::size_t i = 0; i < src.size(); ++i)
        if (!(out[i] == src[i] || out[i] + 1 == src[i])) return false;
    return true;
}
// A kernel run by name in separate buffers, its block completed by `setup`.
inline SRun runNamed(const char* name, const Image& src, int w, int h, const Setup& setup, int threads = 3)
{
    const auto block = blockFor(name, setup);
    return run(name, nullptr, src, w, h, *block, threads, false);
}
// An additive geometry set in row `row`: an ellipse of 30 % around the centre, so the
// corners lie outside it.
inline void setCentreEllipse(MP_Params& p, int row)
{
    const float set[] = {1.0f, 0.3f, 0.3f, 0.5f, 0.0f, 1.0f, 0.5f, 0.5f};
    std::copy(std::begin(set), std::end(set), p.p[row]);
}

// A layer row with a blend mode at 70 % opacity.
inline void setBlendLayer(MP_Params& p, int row)
{
    p.p[row][0] = 5.0f;
    p.p[row][1] = 70.0f;
}

// The robustness check of a kernel with a layer row just before its geometry row: plain, with
// a blend mode at 70 % and with the centre ellipse; and a run independent of earlier ones.
inline void expectRobustWithLayerAndGeometry(const SKernelCase& c, int geometryRow)
{
    expectRobust(c);
    expectRobust({c.name, c.driver,
                  [&](MP_Params& p)
                  {
                      c.setup(p);
                      setBlendLayer(p, geometryRow - 1);
                  }});
    expectRobust({c.name, c.driver,
                  [&](MP_Params& p)
                  {
                      c.setup(p);
                      setCentreEllipse(p, geometryRow);
                  }});
    expectIndependentOfEarlierRuns(c, 40, 30);
}

// The kernel changes the landscape by more than minChange, and with the centre ellipse in its
// geometry row only inside it: the four corners keep the source.
inline void expectActsOnlyInsideGeometry(const SKernelCase& c, int geometryRow, int minChange)
{
    SCOPED_TRACE(c.name);
    const int w = 48, h = 40;
    const Image src = picture(w, h);
    const auto plainBlock = blockFor(c.name, c.setup);
    const SRun plain = run(c.name, c.driver, src, w, h, *plainBlock, 3, false);
    ASSERT_EQ(plain.result, MP_SUCCESS);
    EXPECT_GT(maxDifference(plain.image, src), minChange);
    const auto insideBlock = blockFor(c.name,
                                      [&](MP_Params& p)
                                      {
                                          c.setup(p);
                                          setCentreEllipse(p, geometryRow);
                                      });
    const SRun inside = run(c.name, c.driver, src, w, h, *insideBlock, 3, false);
    ASSERT_EQ(inside.result, MP_SUCCESS);
    for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
        for (int k = 0; k < 3; ++k)
        {
            const std::size_t i = (std::size_t(y) * w + x) * 3 + k;
            EXPECT_EQ(inside.image[i], src[i]) << x << "," << y;
        }
}

// FNV-1a over the samples of a picture, low byte first.
inline std::uint64_t pictureChecksum(const Image& img)
{
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const std::uint16_t v : img)
        for (const int shift : {0, 8})
        {
            h ^= std::uint64_t((v >> shift) & 0xFF);
            h *= 0x100000001b3ull;
        }
    return h;
}

// Runs kernel `name` with `block` on the landscape picture and the synthetic photograph of
// width x height and expects the two checksums a kernel keeps; with NIVOREL_PRINT_CHECKSUMS set
// prints them under `label`, for renewing them where a picture is meant to change.
inline void expectPictureChecksums(const char* name, const char* label, const MP_Params& block, int width,
                                   int height, std::uint64_t landscape, std::uint64_t photograph)
{
    const SRun a = run(name, nullptr, picture(width, height), width, height, block, 3, false);
    const SRun b =
        run(name, nullptr, test_support::SyntheticPhotograph(width, height), width, height, block, 3, false);
    ASSERT_EQ(a.result, MP_SUCCESS);
    ASSERT_EQ(b.result, MP_SUCCESS);
    if (std::getenv("NIVOREL_PRINT_CHECKSUMS") != nullptr)
        std::printf("%s, %s: 0x%016llxull, 0x%016llxull\n", name, label,
                    static_cast<unsigned long long>(pictureChecksum(a.image)),
                    static_cast<unsigned long long>(pictureChecksum(b.image)));
    EXPECT_EQ(pictureChecksum(a.image), landscape);
    EXPECT_EQ(pictureChecksum(b.image), photograph);
}

// One window of a neighbourhood kernel whose pictures are pinned by checksums: the picture's size,
// panorama mode, the block's loop step, kernel shape exponent and preview scale, whether the
// layer blends inside the centre ellipse, and the two checksums (expectPictureChecksums).
struct SWindowCase
{
    const char* label;
    int width, height;
    bool panorama;
    int loopstep;
    float kernelExponent, previewScale;
    bool blended;
    std::uint64_t landscape, photograph;
};

// The checksums of kernel `name` under case c, its controls set by `controls` (radius and the like).
inline void expectWindowCaseChecksums(const char* name, const SWindowCase& c, const Setup& controls)
{
    SCOPED_TRACE(c.label);
    const SKernelDescriptor* d = MP_findKernel(name);
    ASSERT_NE(d, nullptr) << name;
    auto block = blockFor(name,
                          [&](MP_Params& p)
                          {
                              p.loopstep = c.loopstep;
                              p.kernel_exponent = c.kernelExponent;
                              p.previewscalingfactor = c.previewScale;
                              controls(p);
                              if (c.blended)
                              {
                                  setBlendLayer(p, d->rows.layer);
                                  setCentreEllipse(p, d->rows.geometry);
                              }
                          });
    block->panoramamode = c.panorama ? 1 : 0;
    expectPictureChecksums(name, c.label, *block, c.width, c.height, c.landscape, c.photograph);
}

} // namespace operator_testing

// Every kernel that builds weight or curve tables for its run keeps them to itself:
// its results are fixed (checksums of runs at set controls) and two runs with
// different controls on two threads at once each give what they give alone.

#include "engine/MP_Kernels.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Params.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/denoise/MP_DeNoiseNLM.h"

#include "SyntheticPhotograph.h"
#include "engine/denoise_edge_testing.h"
#include "engine/test_denoise_nlm_support.h"
#include "engine/test_state_guard.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace
{

using RunStateImage = std::vector<std::uint16_t>;

constexpr int kRunStateW = 61;
constexpr int kRunStateH = 43;

// A picture with gradients, hard-edged patches and hashed noise (no library
// distribution, so the samples are the same everywhere).
RunStateImage testImage(int W, int H, std::uint32_t seed)
{
    RunStateImage img(static_cast<std::size_t>(W) * H * 3);
    std::uint32_t state = seed * 2654435761u + 1u;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
            {
                state = state * 1664525u + 1013904223u;
                const int noise = static_cast<int>((state >> 16) % 1201) - 600;
                const bool patch = ((x / 9) + (y / 7)) % 2 == 0;
                const int clean = 9000 + 150 * x + 100 * y * (c + 1) + (patch ? 15000 : 0) - 3000 * c;
                const int v = clean + noise;
                img[(static_cast<std::size_t>(y) * W + x) * 3 + c] =
                    static_cast<std::uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
            }
    return img;
}

std::uint64_t checksum(const RunStateImage& image)
{
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint16_t v : image)
    {
        h = (h ^ (v & 0xFF)) * 1099511628211ull;
        h = (h ^ (v >> 8)) * 1099511628211ull;
    }
    return h;
}

// Controls of a kernel: a rising "Maskierung" curve in its curve row, its layer
// effect (normal at full opacity, or `layerType` at 60 %), no geometry sets, and
// slider values in every other row, moved by `shift`.
MP_Params controlsFor(const SKernelDescriptor& d, float shift, int layerType)
{
    MP_Params P = MP_TestCallerBlock();
    for (int r = 0; r < MP_MAX_PARAMETER; ++r)
    {
        if (r == d.rows.geometry) continue;
        if (r == d.rows.curve)
        {
            for (int i = 0; i < 6; ++i)
            {
                P.p[r][2 * i] = 0.2f * static_cast<float>(i);
                P.p[r][2 * i + 1] = 0.35f + 0.13f * static_cast<float>(i);
            }
            continue;
        }
        if (r == d.rows.layer)
        {
            P.p[r][0] = static_cast<float>(layerType);
            P.p[r][1] = layerType == 0 ? 100.0f : 60.0f;
            continue;
        }
        P.p[r][0] = 0.45f + 0.07f * static_cast<float>(r % 5) + shift;
        P.p[r][1] = 0.5f + shift;
    }
    return P;
}

// The kernels whose runs build the weight and curve tables.
std::vector<const SKernelDescriptor*> tableKernels()
{
    std::vector<const SKernelDescriptor*> kernels;
    for (std::span<const SKernelDescriptor> family :
         {std::span<const SKernelDescriptor>(MP_deNoiseNLMKernels),
          std::span<const SKernelDescriptor>(MP_deNoiseSharpenKernels),
          std::span<const SKernelDescriptor>(MP_deNoiseEdgeKernels)})
        for (const SKernelDescriptor& d : family)
            if (d.driver != nullptr) kernels.push_back(&d);
    kernels.push_back(MP_findKernel(MP_Kernel::DeNoiseAverage));
    return kernels;
}

RunStateImage runStateKernel(const SKernelDescriptor& d, const RunStateImage& source, MP_Params P,
                             bool inPlace)
{
    RunStateImage out = inPlace ? source : RunStateImage(source.size(), 0);
    const int result = MP_TestRunKernel(d.name, kRunStateW, kRunStateH, inPlace ? out.data() : source.data(),
                                        out.data(), &P);
    EXPECT_EQ(result, MP_SUCCESS) << d.name;
    return out;
}

// Engine start values (the fixture of the edge-aware kernels), a kernel-size
// multiplier that gives the windows a few pixels, and equal luminance weights.
class KernelRunStateTest : public denoise_edge_testing::EdgeKernelTest
{
protected:
    void SetUp() override
    {
        EdgeKernelTest::SetUp();
        ASSERT_EQ(MP_registerKernelFamilies(MP_kernelDrivers()), 0);
        MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
        MP_UI_SetUnitKernelMultiplier(4.0f);
    }

    MP_TestRestore<float> m_lumR{MP_luminance_weights[0]};
    MP_TestRestore<float> m_lumG{MP_luminance_weights[1]};
    MP_TestRestore<float> m_lumB{MP_luminance_weights[2]};
};

// The non-local-means filter's own exponential, the weights interpolated in their float bits
// (within 3.03e-2 of the exponential relatively), in place of the forms it took before (the
// library's exponential, then its own polynomials of degree 5 and of degree 3) stays within
// what the eye cannot see, PSNR at least 45 dB, for every kernel built on it (the denoise
// and the sharpen families), at full size and at the preview's scaling, on a noisy picture
// and on a photograph.
TEST_F(KernelRunStateTest, OwnExponentialOfTheNLMFilterStaysInvisible)
{
    struct SOwnExponentialAfter
    {
        ~SOwnExponentialAfter()
        {
            MP_setNLMLibraryExponential(false);
            MP_setNLMFifthDegreeExponential(false);
            MP_setNLMCubicExponential(false);
        }
    } restore;
    const int W = 160, H = 120;
    const RunStateImage frames[] = {testImage(W, H, 7), test_support::SyntheticPhotograph(W, H)};
    auto psnr = [](const RunStateImage& a, const RunStateImage& b)
    {
        double sum = 0.0;
        for (std::size_t i = 0; i < a.size(); ++i)
        {
            const double d = (double(a[i]) - double(b[i])) / 65535.0;
            sum += d * d;
        }
        return 10.0 * std::log10(double(a.size()) / sum);
    };
    for (std::span<const SKernelDescriptor> family :
         {std::span<const SKernelDescriptor>(MP_deNoiseNLMKernels),
          std::span<const SKernelDescriptor>(MP_deNoiseSharpenKernels)})
        for (const SKernelDescriptor& d : family)
            for (const float scaling : {1.0f, 0.25f})
                for (std::size_t f = 0; f < std::size(frames); ++f)
                {
                    MP_Params P = controlsFor(d, 0.0f, 0);
                    P.previewscalingfactor = scaling;
                    enum class Form
                    {
                        Own,
                        Library,
                        FifthDegree,
                        Cubic
                    };
                    auto runOn = [&](Form form)
                    {
                        MP_setNLMLibraryExponential(form == Form::Library);
                        MP_setNLMFifthDegreeExponential(form == Form::FifthDegree);
                        MP_setNLMCubicExponential(form == Form::Cubic);
                        RunStateImage out(frames[f].size(), 0);
                        MP_Params Q = P;
                        EXPECT_EQ(MP_TestRunKernel(d.name, W, H, frames[f].data(), out.data(), &Q),
                                  MP_SUCCESS);
                        return out;
                    };
                    const RunStateImage after = runOn(Form::Own);
                    for (const Form form : {Form::Library, Form::FifthDegree, Form::Cubic})
                    {
                        const RunStateImage before = runOn(form);
                        const double db = psnr(before, after);
                        const char* name = form == Form::Library       ? " library"
                                           : form == Form::FifthDegree ? " degree 5"
                                                                       : " degree 3";
                        SCOPED_TRACE(std::string(d.name) + " scaling " + std::to_string(scaling) + " frame " +
                                     std::to_string(f) + name + " PSNR " + std::to_string(db));
                        EXPECT_NE(before, frames[f]);
                        EXPECT_GE(db, 45.0);
                    }
                }
}

// Results of every table-building kernel, plain into a second buffer and with a
// layer effect in place, as checksums of the results these kernels have always given.
TEST_F(KernelRunStateTest, ResultsStayAsTheyWere)
{
    const std::map<std::string, std::pair<std::uint64_t, std::uint64_t>> expected = {
        {MP_Kernel::DeNoiseHD, {0x1aa473d3ac654660ull, 0x2b6b8977e8cd108eull}},
        {MP_Kernel::DeNoiseUHD, {0x6bbd79e60b61d006ull, 0x9cbb80add0728ef5ull}},
        {MP_Kernel::DeNoiseU2HD, {0x69487f1531d4df7full, 0xe3dd5a413de02462ull}},
        {MP_Kernel::DeNoiseLumHD, {0xcbd16085920b0cf9ull, 0x069892988b22c614ull}},
        {MP_Kernel::DeNoiseLumIterHD, {0x899897ce7108ace1ull, 0x75e559b9aba9f9aeull}},
        {MP_Kernel::DeNoiseLumUHD, {0xe1f9c2adb99d2a76ull, 0x046d95d127b9fdaeull}},
        {MP_Kernel::DeNoiseLumU2HD, {0x35279daa42fca4c6ull, 0x3ba0a6c9590f2a60ull}},
        {MP_Kernel::HDSharpen, {0x03c4cc4e0090a151ull, 0x708170b5a7da3ca0ull}},
        {MP_Kernel::HDLumSharpen, {0x847ab56c02acd3eaull, 0xc5d61cf0573edc21ull}},
        {MP_Kernel::UHDLumSharpen, {0xa0738d2080748bf3ull, 0xb6fafda47a70de8dull}},
        {MP_Kernel::U2HDLumSharpen, {0x2a8cdaa592a26394ull, 0x71cb8cc31a039a4eull}},
        {MP_Kernel::MaskHDLumSharpen, {0xc160b1e223df3a70ull, 0x4a905e91e2aaa685ull}},
        {MP_Kernel::MaskDeNoiseLumHD, {0xf06b7b3bf26af9adull, 0x1aead77bd4cddcfaull}},
        {MP_Kernel::ColorClouds, {0x8c5c6565e82e7846ull, 0xfe4532dc9384b0d5ull}},
        {MP_Kernel::DeNoiseBanding, {0xb73922525c4fd2e2ull, 0xda76db18beb9c873ull}},
        {MP_Kernel::DeNoiseColor, {0xc3702e4112dfac5bull, 0x85346e8a010555b8ull}},
        {MP_Kernel::DeNoiseFlatten, {0x22e88c748effde00ull, 0x7832801da5cd8b03ull}},
        {MP_Kernel::DeNoiseRecover, {0x1d654d1ee2cb699bull, 0x7832801da5cd8b03ull}},
        {MP_Kernel::ColorSmooth, {0x344f8c3c486e3e6bull, 0xa1d2dddd5084ab14ull}},
        {MP_Kernel::SkySmooth, {0x5c4118ea1de3965cull, 0xa1d2dddd5084ab14ull}},
        {MP_Kernel::DeNoiseVariance, {0xaf345c6fabc7febbull, 0xc8276c18df3ca4dfull}},
        {MP_Kernel::DeNoiseMinMax, {0x810de3230e6f540bull, 0xe3763a19dbecf043ull}},
        {MP_Kernel::DeNoiseIterative, {0x2e4e2659d1dcbd61ull, 0x78ed2a063b00ee0aull}},
        {MP_Kernel::DeNoiseAverage, {0x2dd0b0d477910d08ull, 0x164c449aae596f3aull}},
    };
    const RunStateImage source = testImage(kRunStateW, kRunStateH, 7);
    const bool print = std::getenv("NIVOREL_PRINT_CHECKSUMS") != nullptr;
    for (const SKernelDescriptor* d : tableKernels())
    {
        const RunStateImage plain = runStateKernel(*d, source, controlsFor(*d, 0.0f, 0), false);
        const RunStateImage blended = runStateKernel(*d, source, controlsFor(*d, 0.0f, 3), true);
        if (print)
            std::printf("        {MP_Kernel::%s, {0x%016llxull, 0x%016llxull}},\n",
                        d->name + MP_KERNEL_PREFIX.size(), static_cast<unsigned long long>(checksum(plain)),
                        static_cast<unsigned long long>(checksum(blended)));
        const auto it = expected.find(d->name);
        if (it == expected.end())
        {
            ADD_FAILURE() << d->name << " has no checksums";
            continue;
        }
        EXPECT_EQ(checksum(plain), it->second.first) << d->name;
        EXPECT_EQ(checksum(blended), it->second.second) << d->name << " with a layer effect";
    }

    RunStateImage warped(source.size());
    ASSERT_EQ(MP_MT_PolarWarpRGB16(kRunStateW, kRunStateH, source.data(), warped.data(), 0.3f, 0.7f, 0.2f,
                                   0.45f, 0.55f, 0),
              MP_SUCCESS);
    if (print)
        std::printf("        polar warp 0x%016llxull\n", static_cast<unsigned long long>(checksum(warped)));
    EXPECT_EQ(checksum(warped), 0x39d788363375d154ull);
}

// The local-contrast, enhancement, pencil and bloom kernels weigh windows a few pixels wide here,
// so runs of pixels inside the columns and pixels by the edges both occur (Sharpen its 3 x 3 block,
// inside and at the border): plain, with a layer effect in place, and with loop step 2, their
// results are the ones they have always given.
TEST_F(KernelRunStateTest, NeighbourhoodKernelResultsStayAsTheyWere)
{
    MP_UI_SetUnitKernelMultiplier(0.04f);
    constexpr int kWide = 83;
    const std::map<std::string, std::array<std::uint64_t, 3>> expected = {
        {MP_Kernel::LocalContrast, {{0xcd1754b4ea9628a1ull, 0x678db7c8ba3aa97aull, 0xf4d7f7bca325a50full}}},
        {MP_Kernel::MaskLocalContrast,
         {{0xfb7bae06c86f413dull, 0xca057cbf4aea7ff5ull, 0x58e00110fa6845e8ull}}},
        {MP_Kernel::LocalContour, {{0x8ff9420413998a0eull, 0xb1ce14ee70726fbeull, 0x6cdc4aadd25a1b10ull}}},
        {MP_Kernel::ColorContrast, {{0xad1363ef162bb2c3ull, 0xc07b1f8a8a3803c7ull, 0xab2b272bf125e157ull}}},
        {MP_Kernel::LocalWhitebalance,
         {{0xdfbc1363ddd2af11ull, 0x1c68ec42d7e9cf67ull, 0x6e535f461bd9e139ull}}},
        {MP_Kernel::Enhance, {{0x79349faea23dbe15ull, 0xe85c2bd211c59708ull, 0xd153bee625121ff8ull}}},
        {MP_Kernel::ColorEnhance, {{0xc77b163ac4633107ull, 0xd9969fbb19e0185dull, 0xce4c86e052ce2dbdull}}},
        {MP_Kernel::ArtworkEnhance, {{0x036251fb13e58967ull, 0x4cf8d9c640709e8dull, 0x0dc0569f3c736298ull}}},
        {MP_Kernel::PencilPaint, {{0x58b69c628a8a0ecfull, 0x9dfd678785a05d49ull, 0x58b69c628a8a0ecfull}}},
        {MP_Kernel::ImageBloom, {{0xa22b494979640ceeull, 0x6f6dabfd2e0fdda7ull, 0x5b9622972c7fd648ull}}},
        {MP_Kernel::ColorPencilPaint,
         {{0x2de6a8f7b37219b3ull, 0x5a1aa4d9ae4dd07dull, 0x2de6a8f7b37219b3ull}}},
        {MP_Kernel::Sharpen, {{0x73e024c963316dc8ull, 0x8fad47a6449fa1dbull, 0x73e024c963316dc8ull}}},
    };
    const RunStateImage source = testImage(kWide, kRunStateH, 11);
    const bool print = std::getenv("NIVOREL_PRINT_CHECKSUMS") != nullptr;
    for (const char* name : {MP_Kernel::LocalContrast, MP_Kernel::MaskLocalContrast, MP_Kernel::LocalContour,
                             MP_Kernel::ColorContrast, MP_Kernel::LocalWhitebalance, MP_Kernel::Enhance,
                             MP_Kernel::ColorEnhance, MP_Kernel::ArtworkEnhance, MP_Kernel::PencilPaint,
                             MP_Kernel::ColorPencilPaint, MP_Kernel::ImageBloom, MP_Kernel::Sharpen})
    {
        const SKernelDescriptor* d = MP_findKernel(name);
        ASSERT_NE(d, nullptr) << name;
        for (const bool sixteen : MP_TestLaneWidths())
        {
            const MP_TestLaneWidth lanes(sixteen);
            std::array<std::uint64_t, 3> sums{};
            for (int run = 0; run < 3; ++run)
            {
                MP_Params P = controlsFor(*d, 0.0f, run == 1 ? 3 : 0);
                if (run == 2) P.loopstep = 2;
                RunStateImage out = run == 1 ? source : RunStateImage(source.size(), 0);
                ASSERT_EQ(MP_TestRunKernel(d->name, kWide, kRunStateH, run == 1 ? out.data() : source.data(),
                                           out.data(), &P),
                          MP_SUCCESS)
                    << d->name << " run " << run;
                ASSERT_NE(out, source) << d->name << " run " << run << " left the picture as it was";
                sums[std::size_t(run)] = checksum(out);
            }
            if (print && sixteen)
                std::printf("        {MP_Kernel::%s, {0x%016llxull, 0x%016llxull, 0x%016llxull}},\n",
                            d->name + MP_KERNEL_PREFIX.size(), static_cast<unsigned long long>(sums[0]),
                            static_cast<unsigned long long>(sums[1]), static_cast<unsigned long long>(sums[2]));
            const auto it = expected.find(d->name);
            if (it == expected.end())
            {
                ADD_FAILURE() << d->name << " has no checksums";
                continue;
            }
            EXPECT_EQ(sums, it->second) << d->name << (sixteen ? "" : ", eight lanes");
        }
    }
}

// Two patch-similarity runs with different controls (luminance and chroma filter,
// strengths, curves, layer effects; one in place) on two threads at once, each
// thread with its band-task group and its own room for a copy of the source: each
// gives exactly what it gives alone.
TEST_F(KernelRunStateTest, ParallelRunsGiveWhatTheyGiveAlone)
{
    constexpr int W = 140;
    constexpr int H = 90;
    struct SRun
    {
        const SKernelDescriptor* kernel;
        MP_NLMRun nlm;
        MP_Params params;
        RunStateImage source;
        bool inPlace;
        std::vector<std::uint16_t> room;

        RunStateImage operator()()
        {
            RunStateImage out = inPlace ? source : RunStateImage(source.size(), 0);
            MP_Params P = params;
            nlm.scratch = room.data();
            EXPECT_EQ(MP_runNLMFilter(nlm, W, H, inPlace ? out.data() : source.data(), out.data(), &P),
                      MP_SUCCESS);
            return out;
        }
    };
    const auto makeRun = [](const char* name, bool chroma, MP_NLMQuality quality, float shift, int layer,
                            std::uint32_t seed, bool inPlace)
    {
        SRun run{
            MP_findKernel(name),   {},      {},
            testImage(W, H, seed), inPlace, std::vector<std::uint16_t>(static_cast<std::size_t>(W) * H * 3)};
        run.nlm.chroma = chroma;
        run.nlm.quality = quality;
        run.nlm.rows = run.kernel->rows;
        run.params = controlsFor(*run.kernel, shift, layer);
        MP_TestCompleteBlock(name, W, H, &run.params);
        return run;
    };
    SRun runs[2] = {makeRun(MP_Kernel::DeNoiseLumHD, false, MP_NLMQuality::HD, 0.0f, 0, 3, true),
                    makeRun(MP_Kernel::DeNoiseUHD, true, MP_NLMQuality::UHD, 0.2f, 3, 4, false)};
    const RunStateImage alone[2] = {runs[0](), runs[1]()};
    EXPECT_NE(alone[0], runs[0].source);
    EXPECT_NE(alone[1], runs[1].source);

    for (int round = 0; round < 3; ++round)
    {
        RunStateImage together[2];
        std::thread threads[2];
        for (int i = 0; i < 2; ++i)
            threads[i] = std::thread(
                [&runs, &together, i]
                {
                    CBandTaskGroup group;
                    together[i] = runs[i]();
                });
        for (std::thread& t : threads)
            t.join();
        EXPECT_EQ(together[0], alone[0]) << "round " << round;
        EXPECT_EQ(together[1], alone[1]) << "round " << round;
    }
}

} // namespace

// The memory contract of every kernel run by name: when one of its engine allocations is
// refused, a kernel either gives the picture it gives with all its memory, bit for bit, or
// reports the failure and leaves the destination as it was. Each allocation of a run is
// refused in turn, the first, the second, ... until a run no longer reaches the refused one;
// with the kernel's controls at work and with a layer effect on top.

#include "engine/MP_Kernels.h"

#include "engine/operator_testing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{
using operator_testing::Image;

constexpr int kContractW = 29;
constexpr int kContractH = 21;

// Counts the engine allocations of a run and refuses the one of index `refused` (none when
// it is negative).
struct SContractAllocs
{
    static inline std::atomic<int> made{0};
    static inline std::atomic<int> refused{-1};
    static inline std::atomic<std::size_t> refusedBytes{0};
    static void* alloc(std::size_t bytes)
    {
        if (made.fetch_add(1) != refused.load()) return std::malloc(bytes);
        refusedBytes = bytes;
        return nullptr;
    }
};

// The kernel's controls at work: sliders off their rest positions in every row, a rising
// "Maskierung" curve, and the layer row at `layerType` (normal at full opacity for 0, else
// at 60 %); geometry rows stay empty.
void contractControls(const SKernelDescriptor& d, int layerType, MP_Params& p)
{
    for (int r = 0; r < MP_MAX_PARAMETER; ++r)
    {
        if (r == d.rows.geometry) continue;
        if (r == d.rows.curve)
        {
            for (int i = 0; i < 6; ++i)
            {
                p.p[r][2 * i] = 0.2f * float(i);
                p.p[r][2 * i + 1] = 0.35f + 0.13f * float(i);
            }
            continue;
        }
        if (r == d.rows.layer)
        {
            p.p[r][0] = float(layerType);
            p.p[r][1] = layerType == 0 ? 100.0f : 60.0f;
            continue;
        }
        p.p[r][0] = 0.45f + 0.07f * float(r % 5);
        p.p[r][1] = 0.5f;
    }
}

struct SContractRun
{
    int result = 0;
    int allocations = 0;
    Image image;
};

// One run into a separate destination filled with 0xBEEF, on one band thread so that the
// allocations come in the same order every time, from an empty engine scratch.
SContractRun contractRun(const char* name, const MP_Params& block, const Image& src, int refused)
{
    MP_ClearBuffer();
    SContractAllocs::made = 0;
    SContractAllocs::refused = refused;
    MP_SetAllocHook(&SContractAllocs::alloc);
    const operator_testing::SRun r =
        operator_testing::run(name, nullptr, src, kContractW, kContractH, block, 1, false);
    MP_SetAllocHook(nullptr);
    SContractAllocs::refused = -1;
    MP_ClearBuffer();
    return {r.result, SContractAllocs::made.load(), r.image};
}

// Kernels that on purpose answer a refused allocation with a simpler picture of their own:
// the allocations (from `first`, `count` of them, in a run of this test) whose refusal gives
// it, and what it is. Every refusal among them gives success and one and the same picture.
struct SDeliberateFallback
{
    const char* name;
    int first;
    int count;
    const char* picture;
};
const SDeliberateFallback* deliberateFallback(const char* name, int refused)
{
    static const SDeliberateFallback list[] = {
        // The glow kernels' pre-pass (MP_glowPrePass): where it fails the source itself stands
        // in for the smoothed or flattened copy.
        {MP_Kernel::Kirlian, 3, 3, "the source in place of the edge-preserving smoothing"},
        // Fire and Smoke take their sums only after the pre-pass.
        {MP_Kernel::Fire, 2, 13, "the source in place of the local-contrast flattening"},
        {MP_Kernel::Smoke, 2, 13, "the source in place of the local-contrast flattening"},
        // Fire's last step: where the glow cannot be softened the merge of the unsoftened glow
        // over the source stands.
        {MP_Kernel::Fire, 33, 2, "the base merge without the softened glow"},
    };
    for (const SDeliberateFallback& f : list)
        if (std::string(f.name) == name && refused >= f.first && refused < f.first + f.count) return &f;
    return nullptr;
}

struct SContractFamily
{
    const char* title;
    std::span<const SKernelDescriptor> kernels;
};

class KernelAllocContract : public testing::TestWithParam<SContractFamily>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(MP_registerKernelFamilies(MP_kernelDrivers()), 0);
        MP_SetAllocHook(nullptr);
    }
    void TearDown() override { MP_SetAllocHook(nullptr); }
};

TEST_P(KernelAllocContract, EveryRefusedAllocationGivesThePictureOrNothing)
{
    const Image src = operator_testing::picture(kContractW, kContractH, 31);
    const Image untouched(src.size(), 0xBEEF);
    int kernelsWithMemory = 0;
    // NIVOREL_TRACE_ALLOCATIONS prints what every refusal gave.
    const bool trace = std::getenv("NIVOREL_TRACE_ALLOCATIONS") != nullptr;
    for (const SKernelDescriptor& d : GetParam().kernels)
    {
        if (d.driver == nullptr && d.variantDriver == nullptr) continue;
        for (int layerType : {0, 3})
        {
            SCOPED_TRACE(testing::Message() << d.name << " layer " << layerType);
            const auto block =
                operator_testing::blockFor(d.name, [&](MP_Params& p) { contractControls(d, layerType, p); });
            const SContractRun normal = contractRun(d.name, *block, src, -1);
            if (normal.result != MP_SUCCESS)
            {
                // Kernels that need what the test does not give (a texture, a guide image)
                // must still fail the same way and write nothing without memory.
                for (int k = 0; k < normal.allocations; ++k)
                {
                    const SContractRun refused = contractRun(d.name, *block, src, k);
                    EXPECT_NE(refused.result, MP_SUCCESS) << "allocation " << k;
                    EXPECT_EQ(refused.image, untouched) << "allocation " << k;
                }
                continue;
            }
            if (normal.allocations > 0 && layerType == 0) ++kernelsWithMemory;
            std::map<int, Image> fallbackPictures; // by the first allocation of the fallback
            for (int k = 0;; ++k)
            {
                const SContractRun refused = contractRun(d.name, *block, src, k);
                if (trace)
                    std::printf("%s layer %d: allocation %d of %d (%zu bytes): %s\n", d.name, layerType, k,
                                normal.allocations, SContractAllocs::refusedBytes.load(),
                                refused.result != MP_SUCCESS    ? "failure"
                                : refused.image == normal.image ? "the picture"
                                                                : "another picture");
                if (refused.allocations <= k)
                {
                    EXPECT_EQ(refused.result, MP_SUCCESS) << "allocation " << k << " was never made";
                    break;
                }
                if (const SDeliberateFallback* fallback = deliberateFallback(d.name, k))
                {
                    EXPECT_EQ(refused.result, MP_SUCCESS) << "allocation " << k << ": " << fallback->picture;
                    const Image& picture =
                        fallbackPictures.try_emplace(fallback->first, refused.image).first->second;
                    EXPECT_EQ(refused.image, picture) << "allocation " << k << ": " << fallback->picture;
                    continue;
                }
                // The first index that breaks the contract is reported; the later ones of the
                // same run would mostly repeat it.
                if (refused.result == MP_SUCCESS)
                {
                    EXPECT_EQ(refused.image, normal.image)
                        << "success with another picture, allocation " << k;
                    if (refused.image != normal.image) break;
                }
                else
                {
                    EXPECT_EQ(refused.result, MP_OUTOFMEMORY) << "allocation " << k;
                    EXPECT_EQ(refused.image, untouched) << "written after a failure, allocation " << k;
                    if (refused.image != untouched) break;
                }
            }
        }
    }
    RecordProperty("kernels_with_memory", kernelsWithMemory);
}

const SContractFamily kContractFamilies[] = {
    {"Tone", MP_toneKernels},
    {"Detail", MP_detailKernels},
    {"Effect", MP_effectKernels},
    {"DeNoiseClassic", MP_deNoiseClassicKernels},
    {"DeNoiseEdge", MP_deNoiseEdgeKernels},
    {"DeNoiseNLM", MP_deNoiseNLMKernels},
    {"DeNoiseSharpen", MP_deNoiseSharpenKernels},
    {"Fusion", MP_fusionKernels},
    {"Geometry", MP_geometryKernels},
    {"Art", MP_artKernels},
    {"Structure", MP_structureKernels},
    {"Tools3d", MP_tools3dKernels},
    {"Paint", MP_paintKernels},
    {"Styles", MP_stylesKernels},
    {"Nature", MP_natureKernels},
    {"Color", MP_colorKernels},
    {"Mask", MP_maskKernels},
};

} // namespace

// One suite per family, so that the families run side by side.
#define NIVOREL_CONTRACT_FAMILY(index, suite)                                                                \
    INSTANTIATE_TEST_SUITE_P(suite, KernelAllocContract, testing::Values(kContractFamilies[index]),          \
                             [](const testing::TestParamInfo<SContractFamily>& info)                         \
                             { return std::string(info.param.title); });
NIVOREL_CONTRACT_FAMILY(0, Tone)
NIVOREL_CONTRACT_FAMILY(1, Detail)
NIVOREL_CONTRACT_FAMILY(2, Effect)
NIVOREL_CONTRACT_FAMILY(3, DeNoiseClassic)
NIVOREL_CONTRACT_FAMILY(4, DeNoiseEdge)
NIVOREL_CONTRACT_FAMILY(5, DeNoiseNLM)
NIVOREL_CONTRACT_FAMILY(6, DeNoiseSharpen)
NIVOREL_CONTRACT_FAMILY(7, Fusion)
NIVOREL_CONTRACT_FAMILY(8, Geometry)
NIVOREL_CONTRACT_FAMILY(9, Art)
NIVOREL_CONTRACT_FAMILY(10, Structure)
NIVOREL_CONTRACT_FAMILY(11, Tools3d)
NIVOREL_CONTRACT_FAMILY(12, Paint)
NIVOREL_CONTRACT_FAMILY(13, Styles)
NIVOREL_CONTRACT_FAMILY(14, Nature)
NIVOREL_CONTRACT_FAMILY(15, Color)
NIVOREL_CONTRACT_FAMILY(16, Mask)
#undef NIVOREL_CONTRACT_FAMILY

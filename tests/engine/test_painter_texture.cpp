#include "engine/MP_State.h"
#include "engine/operators/painter/MP_PainterTexture.h"

#include "engine/painter_testing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

using namespace helpers_testing;
using namespace painter_testing;

namespace
{
constexpr int kSlot = 1234;

// Registers an 8-bit RGB texture (or, with bytesPerPixel 6, a 16-bit one) in a slot.
void setTextureSlot(int index, int w, int h, const std::vector<std::uint8_t>& bytes, int bytesPerPixel = 3)
{
    void* block = MP_Alloc(bytes.size());
    std::memcpy(block, bytes.data(), bytes.size());
    MP_UI_SetTexture(index, w, h, block, bytesPerPixel);
}

std::vector<std::uint8_t> noiseTexture(int w, int h, std::uint32_t seed)
{
    std::vector<std::uint8_t> t(std::size_t(w) * h * 3);
    for (auto& v : t)
    {
        seed = seed * 1664525u + 1013904223u;
        v = std::uint8_t(seed >> 24);
    }
    return t;
}

// A composite slot of the scene with neutral settings: zoom 1, no scroll, aspect 1,
// luminance 1, contrast and saturation unchanged.
void neutralComposite(Scene& s, Plane& mask, Plane& picture, float intensity = 1.0f)
{
    s.block.pComMask[0] = mask.data();
    s.block.pComImage[0] = picture.data();
    s.block.bComActive[0] = 1;
    s.block.fComIntensity[0] = intensity;
    s.block.fComZoom[0] = 1.0f;
    s.block.fComLuminance[0] = 1.0f;
    s.block.fComContrast[0] = 0.5f;
    s.block.fComSaturation[0] = 0.5f;
    s.block.fComAspect[0] = 1.0f;
}

void neutralTexture(Scene& s, Plane& mask, int quality)
{
    s.block.pTxtMask[0] = mask.data();
    s.block.bTxtActive[0] = 1;
    s.block.fTxtIntensity[0] = 1.0f;
    s.block.iTxtTextureIdx[0] = kSlot;
    s.block.iTxtTextureQuality[0] = quality;
    s.block.fTxtScale[0] = 3.0f;
    s.block.fTxtLuminance[0] = 1.0f;
    s.block.fTxtGammaR[0] = s.block.fTxtGammaG[0] = s.block.fTxtGammaB[0] = 0.5f;
    s.block.fTxtColorSource[0] = 0.5f;
    s.block.fTxtSpecularity[0] = 20.0f;
    s.block.fTxtImageStructure[0] = 0.5f;
    s.block.fTxtDistortH[0] = 0.3f;
}
} // namespace

class PainterTexture : public EngineState
{
protected:
    void TearDown() override
    {
        MP_UI_FreeTexture(kSlot);
        EngineState::TearDown();
    }
};

// Contrast 0.5 and saturation 0.5 leave a colour as it is; the extremes move it.
TEST_F(PainterTexture, CompositeColourAdjustment)
{
    for (auto [r, g, b] :
         {std::tuple{0, 0, 0}, {65535, 65535, 65535}, {10000, 40000, 65535}, {32768, 1, 50000}})
    {
        int o[3];
        MP_CompositeAdjustColor(r, g, b, 1024, 0, &o[0], &o[1], &o[2]);
        EXPECT_EQ(o[0], r);
        EXPECT_EQ(o[1], g);
        EXPECT_EQ(o[2], b);
    }
    int o[3];
    MP_CompositeAdjustColor(20000, 30000, 50000, 1024, 2048, &o[0], &o[1], &o[2]); // more saturation
    EXPECT_LT(o[0], 20000);
    EXPECT_GT(o[2], 50000);
    MP_CompositeAdjustColor(20000, 30000, 50000, 204, 0, &o[0], &o[1], &o[2]); // less contrast
    EXPECT_GT(o[0], 20000);
    EXPECT_LT(o[2], 50000);
}

// The luminance table: identity at luminance 1, darker below and brighter above. Each
// table is its caller's: filling one leaves the others as they were.
TEST_F(PainterTexture, CompositeLuminanceTable)
{
    Scene s(4, 4, 4, 4);
    struct Case
    {
        float luminance;
        int at16384;
    };
    const Case cases[] = {Case{1.0f, 16384},
                          {0.1f, int(65535.0f * std::pow(16384.0f / 65535.0f, 3.61f))},
                          {1.9f, int(65535.0f * std::pow(16384.0f / 65535.0f, 0.325f))}};
    std::vector<std::unique_ptr<MP_SPCompositeTable>> tables;
    for (const Case c : cases)
    {
        s.block.fComLuminance[2] = c.luminance;
        tables.push_back(std::make_unique<MP_SPCompositeTable>());
        ASSERT_EQ(MP_CalcSPCompositeTable(&s.block, 2, tables.back().get()), MP_SUCCESS);
    }
    for (std::size_t i = 0; i < tables.size(); ++i)
    {
        EXPECT_NEAR(tables[i]->values[16384], cases[i].at16384, 1) << cases[i].luminance;
        EXPECT_EQ(tables[i]->values[65535], 65535);
    }
    EXPECT_EQ(MP_CalcSPCompositeTable(&s.block, 2, nullptr), MP_ZEROPOINTER);
}

// Zoom 1 without scroll lays the picture over the image pixel for pixel; a weight of 0
// leaves the pixel exactly as it was (the blend weighs w and 16384 - w); zoom 0.5 without
// tiling covers only the centre, with tiling everything.
TEST_F(PainterTexture, CompositePlacesThePicture)
{
    const int n = 16;
    Scene s(n, n, n, n);
    Plane mask(n * n, 65535), picture = noise16(n * n * 3, 3);
    neutralComposite(s, mask, picture);
    const auto table = std::make_unique<MP_SPCompositeTable>();
    MP_CalcSPCompositeTable(&s.block, 0, table.get());
    MP_CalcSPCompositeMask(&s.block, 0, 0, 0, n, n, s.columns.data(), s.rows.data(), table.get());
    for (int i = 0; i < n * n * 3; ++i)
        ASSERT_NEAR(s.output[i], (16383 * picture[i] + 1 * s.input[i]) >> 14, 1)
            << i; // the table may truncate

    // weight 0: q x m below 65536
    s.output = s.input;
    s.block.pOutput = s.output.data();
    std::fill(mask.begin(), mask.end(), 1);
    std::fill(s.output.begin(), s.output.end(), 65535);
    MP_CalcSPCompositeMask(&s.block, 0, 0, 0, n, n, s.columns.data(), s.rows.data(), table.get());
    EXPECT_EQ(s.output, Plane(n * n * 3, 65535));

    std::fill(mask.begin(), mask.end(), 65535);
    s.block.fComZoom[0] = 0.5f;
    s.output = s.input;
    s.block.pOutput = s.output.data();
    MP_CalcSPCompositeMask(&s.block, 0, 0, 0, n, n, s.columns.data(), s.rows.data(), table.get());
    int changed = 0;
    for (int i = 0; i < n * n * 3; ++i)
        changed += s.output[i] != s.input[i];
    EXPECT_LE(changed, 3 * 4);
    s.block.bComTiling[0] = 1;
    MP_CalcSPCompositeMask(&s.block, 0, 0, 0, n, n, s.columns.data(), s.rows.data(), table.get());
    changed = 0;
    for (int i = 0; i < n * n * 3; ++i)
        changed += s.output[i] != s.input[i];
    EXPECT_GT(changed, n * n * 3 * 9 / 10);
}

// The UV map of a flat texture has no slope; a horizontal ramp has a positive horizontal
// and no vertical slope. Widths 499 and 500 switch the kernel from 7 to 9 rows.
TEST_F(PainterTexture, UVMapSlopes)
{
    Scene s(4, 4, 4, 4);
    s.block.iTxtTextureIdx[0] = kSlot;
    setTextureSlot(kSlot, 8, 8, std::vector<std::uint8_t>(8 * 8 * 3, 90));
    const std::uint8_t* uv = MP_CalcSPUVMap(&s.block, 0);
    ASSERT_NE(uv, nullptr);
    for (int i = 0; i < 64; ++i)
    {
        EXPECT_EQ(uv[i * 3], 128);
        EXPECT_EQ(uv[i * 3 + 1], 90);
        EXPECT_EQ(uv[i * 3 + 2], 128);
    }
    for (int w : {499, 500})
    {
        std::vector<std::uint8_t> ramp(std::size_t(w) * 12 * 3);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    ramp[(std::size_t(y) * w + x) * 3 + c] = std::uint8_t(x % 100);
        setTextureSlot(kSlot, w, 12, ramp);
        uv = MP_CalcSPUVMap(&s.block, 0);
        ASSERT_NE(uv, nullptr);
        const int n = w < 500 ? 3 : 4;
        // dx = (2n + 1) rows x n (n + 1) (the pairs at distance k differ by 2k)
        const int dx = (2 * n + 1) * n * (n + 1);
        const std::uint8_t* mid = uv + (std::size_t(5) * w + 50) * 3;
        EXPECT_EQ(mid[0], 128 + (dx >> (n == 3 ? 4 : 5))) << w;
        EXPECT_EQ(mid[2], 128) << w;
    }
}

// A texture mask changes the masked pixels; quality outside 0..4 is clamped; a slot
// holding 16-bit pixels or nothing leaves the image unchanged; threads agree.
TEST_F(PainterTexture, TextureKernelQualityFormatAndThreads)
{
    const int w = 20, h = 14;
    setTextureSlot(kSlot, 32, 24, noiseTexture(32, 24, 5));
    const auto run = [&](int quality, int threads)
    {
        MP_thread_count = threads;
        Scene s(w, h, 10, 7);
        Plane mask = noise16(10 * 7, 9);
        neutralTexture(s, mask, quality);
        std::fill(s.scratch.begin(), s.scratch.begin() + w * h, 30000);
        std::fill(s.scratch.begin() + w * h, s.scratch.end(), 32768);
        const auto tables = std::make_unique<MP_SPPhongTable>();
        MP_CalcSPPhongTable(&s.block, 0, tables.get());
        const std::uint8_t* uv = MP_CalcSPUVMap(&s.block, 0);
        MP_CalcSPTextureMask(&s.block, 0, 0, 0, w, h, w, h, s.columns.data(), s.rows.data(), s.scratch.data(),
                             uv, tables.get());
        EXPECT_NE(s.output, s.input);
        return s.output;
    };
    for (int q = 0; q <= 4; ++q)
        EXPECT_EQ(run(q, 1), run(q, 6)) << q;
    EXPECT_EQ(run(99, 3), run(4, 3));
    EXPECT_EQ(run(-5, 3), run(0, 3));
    EXPECT_NE(run(0, 3), run(4, 3));

    for (int variant = 0; variant < 3; ++variant)
    {
        SCOPED_TRACE(variant);
        if (variant == 0) setTextureSlot(kSlot, 8, 8, std::vector<std::uint8_t>(8 * 8 * 6, 77), 6);
        if (variant == 1) MP_UI_FreeTexture(kSlot);
        Scene s(w, h, 10, 7);
        Plane mask(10 * 7, 65535);
        neutralTexture(s, mask, 2);
        if (variant == 2) s.block.iTxtTextureIdx[0] = 5000;
        EXPECT_EQ(MP_CalcSPUVMap(&s.block, 0), nullptr);
        const auto tables = std::make_unique<MP_SPPhongTable>();
        MP_CalcSPPhongTable(&s.block, 0, tables.get());
        MP_CalcSPTextureMask(&s.block, 0, 0, 0, w, h, w, h, s.columns.data(), s.rows.data(), s.scratch.data(),
                             s.scratch.empty() ? nullptr
                                               : reinterpret_cast<const std::uint8_t*>(s.scratch.data()),
                             tables.get());
        EXPECT_EQ(s.output, s.input);
    }
}

// The sampling patterns: sample counts and steps of qualities 0..4.
TEST_F(PainterTexture, SamplingPatterns)
{
    for (int q = 0; q < 5; ++q)
    {
        const SSePa_SamplingPattern& p = SEPA_SAMPLING_PATTERNS[q];
        int samples = 0;
        for (int j = 0; j < 2 * p.rows + 1; ++j)
            samples += 2 * p.widths[j] + 1;
        EXPECT_EQ(samples, p.samples) << q;
        if (q > 0)
        {
            const float e = q <= 2 ? 1.0f : 2.0f;
            EXPECT_FLOAT_EQ(p.step, (1.0f - 1.0f / float(2 * p.widths[p.rows] + 1)) * 0.5f / e) << q;
        }
    }
}

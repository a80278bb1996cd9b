#include "engine/MP_Engine.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/operators/painter/MP_PainterCompositor.h"
#include "engine/operators/painter/MP_PainterEffects.h"

#include "engine/painter_testing.h"

#include <algorithm>
#include <cstring>
#include <thread>

using namespace helpers_testing;
using namespace painter_testing;

namespace
{
constexpr int kTexture = 1201;

// A scene with every standard mask, one composite and one texture mask active.
struct Full : Scene
{
    Plane composite, picture, texture;
    Full(int w, int h, int wm, int hm) : Scene(w, h, wm, hm)
    {
        for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
        {
            masks[i] = noise16(masks[i].size(), 40 + i);
            activate(i, 0.3f + 0.04f * float(i));
        }
        composite = noise16(std::size_t(Wm) * Hm, 60);
        picture = noise16(std::size_t(Wm) * Hm * 3, 61);
        texture = noise16(std::size_t(Wm) * Hm, 62);
        block.pComMask[1] = composite.data();
        block.pComImage[1] = picture.data();
        block.bComActive[1] = 1;
        block.fComIntensity[1] = 0.7f;
        block.fComZoom[1] = 0.9f;
        block.fComLuminance[1] = 1.2f;
        block.fComContrast[1] = 0.6f;
        block.fComSaturation[1] = 0.4f;
        block.fComAspect[1] = 1.0f;
        block.bComTiling[1] = 1;
        block.iComLayerFX[1] = 3;
        block.pTxtMask[3] = texture.data();
        block.bTxtActive[3] = 1;
        block.fTxtIntensity[3] = 0.8f;
        block.iTxtTextureIdx[3] = kTexture;
        block.iTxtTextureQuality[3] = 2;
        block.fTxtScale[3] = 2.0f;
        block.fTxtLuminance[3] = 1.0f;
        block.fTxtSpecularity[3] = 30.0f;
        block.fTxtColorSource[3] = 0.3f;
        block.fTxtImageStructure[3] = 1.0f;
    }
};

void setCompositorTexture(int index, int w, int h)
{
    auto* block = static_cast<std::uint8_t*>(MP_Alloc(std::size_t(w) * h * 3));
    for (int i = 0; i < w * h * 3; ++i)
        block[i] = std::uint8_t((i * 37) ^ (i >> 5));
    MP_UI_SetTexture(index, w, h, block, 3);
}

int countChanged(const Plane& a, const Plane& b)
{
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return n;
}
} // namespace

class PainterCompositor : public EngineState
{
protected:
    void SetUp() override
    {
        EngineState::SetUp();
        MP_InitLookupTables();
        setCompositorTexture(kTexture, 16, 12);
    }
    void TearDown() override
    {
        MP_UI_FreeTexture(kTexture);
        MP_UI_ReleaseSPEffectsBuffers();
        EngineState::TearDown();
    }
};

// Missing pointers give MP_ZEROPOINTER and sizes below 1 MP_NORESOLUTION, nothing written.
TEST_F(PainterCompositor, RefusesMissingInput)
{
    Full s(12, 9, 6, 5);
    std::fill(s.output.begin(), s.output.end(), 5);
    EXPECT_EQ(MP_UI_CalcSPEffects(nullptr, 63), MP_ZEROPOINTER);
    for (std::uint16_t* SSePa_PaintData::*field :
         {&SSePa_PaintData::pOriginal, &SSePa_PaintData::pInput, &SSePa_PaintData::pOutput})
    {
        SSePa_PaintData copy = s.block;
        copy.*field = nullptr;
        EXPECT_EQ(MP_UI_CalcSPEffects(&copy, 63), MP_ZEROPOINTER);
    }
    for (std::int32_t SSePa_PaintData::*field : {&SSePa_PaintData::iWidth, &SSePa_PaintData::iHeight,
                                                 &SSePa_PaintData::iMaskWidth, &SSePa_PaintData::iMaskHeight})
    {
        SSePa_PaintData copy = s.block;
        copy.*field = 0;
        EXPECT_EQ(MP_UI_CalcSPEffects(&copy, 63), MP_NORESOLUTION);
    }
    MP_UI_ReleaseSPEffectsBuffers();
    MP_SetAllocHook(&failingAlloc);
    EXPECT_EQ(MP_UI_CalcSPEffects(&s.block, 63), MP_OUTOFMEMORY);
    MP_SetAllocHook(nullptr);
    EXPECT_EQ(s.output, Plane(s.output.size(), 5));
}

// Type bits that select no group only copy the processing rectangle from input to output;
// a brush of size 0 makes that rectangle empty and changes nothing.
TEST_F(PainterCompositor, BitsWithoutGroupsOnlyCopy)
{
    for (int bits : {0, 2, 16, 32, 2 | 16 | 32})
    {
        SCOPED_TRACE(bits);
        Full s(12, 9, 6, 5);
        std::fill(s.output.begin(), s.output.end(), 5);
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.block, bits), MP_SUCCESS);
        EXPECT_EQ(s.output, s.input); // whole image: position -1
    }
    Full s(12, 9, 6, 5);
    std::fill(s.output.begin(), s.output.end(), 5);
    s.block.iPosX = 3;
    s.block.iPosY = 2;
    s.block.fBrushSize = 0.0f;
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.block, 63), MP_SUCCESS);
    EXPECT_EQ(s.output, Plane(s.output.size(), 5));
}

// A brush call copies and recomputes only its rectangle: every pixel outside it stays,
// pixels inside change. The rectangle's right edge at the mask border reaches the last
// column.
TEST_F(PainterCompositor, BrushCallStaysInsideItsRectangle)
{
    const int W = 40, H = 30, Wm = 20, Hm = 15;
    struct Case
    {
        int x, y;
        float size;
    };
    for (const Case c : {Case{10, 7, 0.004f}, Case{19, 14, 0.006f}, Case{0, 0, 0.003f}})
    {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Full s(W, H, Wm, Hm);
        std::fill(s.output.begin(), s.output.end(), 5);
        s.block.iPosX = c.x;
        s.block.iPosY = c.y;
        s.block.fBrushSize = c.size;
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.block, 63), MP_SUCCESS);
        const int h = int(c.size * 707.0f);
        const int x0 = int(float(std::clamp(c.x - h, 0, Wm)) / Wm * W),
                  x1 = int(W * (float(std::clamp(c.x + h, 0, Wm)) / Wm));
        const int y0 = int(float(std::clamp(c.y - h, 0, Hm)) / Hm * H),
                  y1 = int(H * (float(std::clamp(c.y + h, 0, Hm)) / Hm));
        ASSERT_LT(x0, x1);
        ASSERT_LT(y0, y1);
        int inside = 0, changed = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
            {
                const std::uint16_t* p = s.px(s.output, x, y);
                if (x >= x0 && x < x1 && y >= y0 && y < y1)
                {
                    ++inside;
                    changed += p[0] != 5;
                }
                else
                    ASSERT_TRUE(p[0] == 5 && p[1] == 5 && p[2] == 5) << x << "," << y;
            }
        EXPECT_EQ(changed, inside);
        if (c.x == Wm - 1)
        {
            EXPECT_EQ(x1, W);
        }
    }
}

// The standard effects run in the fixed order: the compositor's result equals the effects
// called one after the other in that order, and differs from another order.
TEST_F(PainterCompositor, StandardEffectsRunInTheirOrder)
{
    Scene a(10, 8, 5, 4), b(10, 8, 5, 4);
    for (Scene* s : {&a, &b})
    {
        std::fill(s->masks[2].begin(), s->masks[2].end(), 50000);
        std::fill(s->masks[10].begin(), s->masks[10].end(), 65535);
        s->activate(2, 1.0f);  // Expose, position 7
        s->activate(10, 1.0f); // Contrast, position 13
    }
    ASSERT_EQ(MP_UI_CalcSPEffects(&a.block, 1), MP_SUCCESS);
    MP_CalcSPEffects_Expose(&b.block, 2, 0, 0, 10, 8, b.columns.data(), b.rows.data());
    MP_CalcSPEffects_Contrast(&b.block, 10, 0, 0, 10, 8, b.columns.data(), b.rows.data());
    EXPECT_EQ(a.output, b.output);
    b.output = b.input;
    b.block.pOutput = b.output.data();
    MP_CalcSPEffects_Contrast(&b.block, 10, 0, 0, 10, 8, b.columns.data(), b.rows.data());
    MP_CalcSPEffects_Expose(&b.block, 2, 0, 0, 10, 8, b.columns.data(), b.rows.data());
    EXPECT_NE(a.output, b.output);
}

// A slot takes part only with its mask, flag exactly 1 and an intensity above 0 (and a
// texture slot with an index in range): otherwise the output is the input.
TEST_F(PainterCompositor, SlotsThatDoNotTakePart)
{
    struct Case
    {
        const char* name;
        void (*change)(SSePa_PaintData&);
    };
    const Case cases[] = {
        {"flag 2", [](SSePa_PaintData& d) { d.bStdActive[10] = 2; }},
        {"intensity 0", [](SSePa_PaintData& d) { d.fStdIntensity[10] = 0.0f; }},
        {"no mask", [](SSePa_PaintData& d) { d.pStdMask[10] = nullptr; }},
        {"texture index out of range", [](SSePa_PaintData& d) { d.iTxtTextureIdx[3] = MP_MAX_TEXTURES; }},
        {"empty texture slot", [](SSePa_PaintData& d) { d.iTxtTextureIdx[3] = kTexture + 1; }},
        {"composite without picture", [](SSePa_PaintData& d) { d.pComImage[1] = nullptr; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Full s(12, 9, 6, 5);
        for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
            if (i != 10) s.block.bStdActive[i] = 0;
        if (std::strstr(c.name, "texture") != nullptr)
        {
            s.block.bStdActive[10] = 0;
            s.block.bComActive[1] = 0;
        }
        else if (std::strstr(c.name, "composite") != nullptr)
        {
            s.block.bStdActive[10] = 0;
            s.block.bTxtActive[3] = 0;
        }
        else
        {
            s.block.bComActive[1] = 0;
            s.block.bTxtActive[3] = 0;
        }
        {
            // the same scene with the slot taking part changes the image
            ASSERT_EQ(MP_UI_CalcSPEffects(&s.block, 63), MP_SUCCESS);
            EXPECT_GT(countChanged(s.output, s.input), 0);
            s.output = s.input;
            s.block.pOutput = s.output.data();
        }
        c.change(s.block);
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.block, 63), MP_SUCCESS);
        EXPECT_EQ(s.output, s.input);
    }
}

// The whole compositor gives the same bytes with 1 and N threads, with a separate output
// and in place (as the pipeline calls it), for whole images and brush areas.
TEST_F(PainterCompositor, ThreadCountDoesNotChangeTheResult)
{
    for (bool inPlace : {false, true})
        for (int posX : {-1, 9})
        {
            SCOPED_TRACE(testing::Message() << inPlace << " " << posX);
            Plane results[2];
            for (int t = 0; t < 2; ++t)
            {
                MP_thread_count = t == 0 ? 1 : 6;
                MP_UI_ReleaseSPEffectsBuffers();
                Full s(53, 41, 23, 19);
                s.block.iPosX = posX;
                s.block.iPosY = 8;
                s.block.fBrushSize = 0.01f;
                if (inPlace) s.block.pOutput = s.block.pInput;
                ASSERT_EQ(MP_UI_CalcSPEffects(&s.block, 63), MP_SUCCESS);
                results[t] = inPlace ? s.input : s.output;
                EXPECT_GT(countChanged(results[t], Full(53, 41, 23, 19).input), 100);
            }
            EXPECT_EQ(results[0], results[1]);
        }
}

// The blurred luminance of a brush area is computed in a compact copy: inside the brush
// rectangle the result equals the whole-image call's, for the blurred-luminance effects
// and the texture mask (rectangles away from the border, where the gradient wraps).
TEST_F(PainterCompositor, BrushAreaMatchesTheWholeImageInside)
{
    const int W = 210, H = 160, Wm = 105, Hm = 80;
    struct Case
    {
        const char* name;
        int standard; // -1: the texture slot
    };
    for (const Case c : {Case{"Details", 8}, Case{"Details_Neg", 9}, Case{"Beauty", 13}, Case{"texture", -1}})
        for (int threads : {1, 4})
        {
            SCOPED_TRACE(testing::Message() << c.name << " threads " << threads);
            MP_thread_count = threads;
            Full whole(W, H, Wm, Hm), brush(W, H, Wm, Hm);
            for (Full* s : {&whole, &brush})
            {
                for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
                    s->block.bStdActive[i] = i == c.standard ? 1 : 0;
                s->block.bComActive[1] = 0;
                s->block.bTxtActive[3] = c.standard < 0 ? 1 : 0;
            }
            brush.block.iPosX = 50;
            brush.block.iPosY = 40;
            brush.block.fBrushSize = 0.03f; // 21 mask pixels each side
            ASSERT_EQ(MP_UI_CalcSPEffects(&whole.block, 63), MP_SUCCESS);
            ASSERT_EQ(MP_UI_CalcSPEffects(&brush.block, 63), MP_SUCCESS);
            for (int y = (40 - 21) * 2; y < (40 + 21) * 2; ++y)
                for (int x = (50 - 21) * 2; x < (50 + 21) * 2; ++x)
                    for (int k = 0; k < 3; ++k)
                        ASSERT_EQ(brush.px(brush.output, x, y)[k], whole.px(whole.output, x, y)[k])
                            << x << "," << y;
            EXPECT_GT(countChanged(brush.output, brush.input), 1000);
        }
}

// The painter's preview calls the compositor on a worker thread while another call may come
// from elsewhere: calls at once on two threads, at two sizes that make each other's work
// arrays and UV map the wrong size, give what the same calls give one after the other.
TEST_F(PainterCompositor, CallsOnTwoThreadsAtOnceEqualCallsOneAfterTheOther)
{
    MP_thread_count = 3;
    Full small(40, 30, 20, 15), large(96, 72, 48, 36);
    ASSERT_EQ(MP_UI_CalcSPEffects(&small.block, 63), MP_SUCCESS);
    ASSERT_EQ(MP_UI_CalcSPEffects(&large.block, 63), MP_SUCCESS);
    const Plane smallAlone = small.output, largeAlone = large.output;
    ASSERT_GT(countChanged(smallAlone, small.input), 1000);
    for (int round = 0; round < 6; ++round)
    {
        SCOPED_TRACE(round);
        std::fill(small.output.begin(), small.output.end(), 0);
        std::fill(large.output.begin(), large.output.end(), 0);
        int smallCode = -100, largeCode = -100;
        const auto run = [](Full* s, int* code)
        {
            const CBandTaskGroup group;
            for (int i = 0; i < 3; ++i)
                *code = MP_UI_CalcSPEffects(&s->block, 63);
        };
        std::thread first(run, &small, &smallCode), second(run, &large, &largeCode);
        first.join();
        second.join();
        EXPECT_EQ(smallCode, MP_SUCCESS);
        EXPECT_EQ(largeCode, MP_SUCCESS);
        EXPECT_EQ(small.output, smallAlone);
        EXPECT_EQ(large.output, largeAlone);
    }
}

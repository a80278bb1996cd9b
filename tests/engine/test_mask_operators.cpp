// Selection-mask operators: every driver by name under the robustness check, the refusals
// (no selection, a selection of another size, no work plane), and what the masks select.

#include "engine/MP_Kernels.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/operators/mask/MP_MaskOperators.h"
#include "helpers_testing.h"
#include "operator_testing.h"

#include <atomic>
#include <cmath>
#include <string>
#include <thread>

using namespace operator_testing;

namespace
{
class MaskOperators : public helpers_testing::EngineState
{
protected:
    void TearDown() override
    {
        MP_UI_FreeMaskBuffers();
        helpers_testing::EngineState::TearDown();
    }

private:
    // The selection of the test's runs, as a pipeline run holds its own.
    MP_SelectionState m_selection;
    MP_SelectionScope m_selectionScope{m_selection};
};

// Runs kernel Name with a fresh selection of the image's size, as the pipeline does for
// the first mask operator of a stack.
template <const char* Name>
int withSelection(int w, int h, const std::uint16_t* s, std::uint16_t* d, int a, int b, MP_Params* p)
{
    MP_SelectionState selection;
    const MP_SelectionScope scope(selection);
    MP_UI_AllocMaskBuffers(w, h);
    return MP_calcPixelByName(Name, w, h, s, d, a, b, p, -1, 0.0f, 0.0f);
}

// A kernel with its "Maske anzeigen" row and a few rows of its own.
struct SMaskCase
{
    const char* name;
    Driver driver;
    int displayRow; // -1: none
    Setup setup;
    int addRow = -1; // "Luminanz addieren", set to its neutral middle
};

#define MASK(Name) MP_Kernel::Name, &withSelection<MP_Kernel::Name>

void maskLine(MP_Params& p, int row)
{
    p.p[row][0] = 0.1f, p.p[row][1] = 0.2f, p.p[row][2] = 0.9f, p.p[row][3] = 0.7f;
}

void maskSpline(MP_Params& p, int row, std::initializer_list<float> ys)
{
    int k = 0;
    for (float y : ys)
    {
        p.p[row][2 * k] = 0.2f * float(k);
        p.p[row][2 * k + 1] = y;
        ++k;
    }
}

const SMaskCase kMaskCases[] = {
    {MASK(MaskDetail), 4,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskDetail::strength] = 0.7f;
         MP_controlsOf(p)[MP_Controls::MaskDetail::blur] = 0.05f;
         MP_controlsOf(p)[MP_Controls::MaskDetail::add] = 0.8f;
     },
     2},
    {MASK(MaskNonDetail), 4,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskNonDetail::strength] = 0.3f;
         MP_controlsOf(p)[MP_Controls::MaskNonDetail::blur] = 0.02f;
         MP_controlsOf(p)[MP_Controls::MaskNonDetail::add] = 0.2f;
     },
     2},
    {MASK(MaskLuminance), 4,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskLuminance::strength] = 0.8f;
         MP_controlsOf(p)[MP_Controls::MaskLuminance::blur] = 0.06f;
     },
     2},
    {MASK(MaskSaturation), 4,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskSaturation::strength] = 0.6f;
         MP_controlsOf(p)[MP_Controls::MaskSaturation::invert] = 1.0f;
     },
     2},
    {MASK(MaskColor), 4,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskColor::strength] = 0.9f;
         MP_controlsOf(p)[MP_Controls::MaskColor::colour] = 0.3f;
         MP_controlsOf(p).at(MP_Controls::MaskColor::colour, 1) = 0.5f;
         MP_controlsOf(p).at(MP_Controls::MaskColor::colour, 2) = 0.8f;
     },
     2},
    {MASK(MaskHighlights), 4,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskHighlights::strength] = 0.4f;
         MP_controlsOf(p)[MP_Controls::MaskHighlights::blur] = 0.1f;
     },
     2},
    {MASK(MaskMidtones), 4,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskMidtones::strength] = 0.5f;
         MP_controlsOf(p)[MP_Controls::MaskMidtones::add] = 0.0f;
     },
     2},
    {MASK(MaskShadows), 4, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::MaskShadows::strength] = 0.2f; },
     2},
    {MASK(MaskChannelR), 4, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::MaskChannel::strength] = 0.7f; },
     2},
    {MASK(MaskChannelG), 4, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::MaskChannel::strength] = 0.7f; },
     2},
    {MASK(MaskChannelB), 4,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskChannel::strength] = 0.7f;
         MP_controlsOf(p)[MP_Controls::MaskChannel::blur] = 0.04f;
     },
     2},
    {MASK(MaskMinMax), 5,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskMinMax::black] = 0.3f;
         MP_controlsOf(p)[MP_Controls::MaskMinMax::white] = 0.7f;
         MP_controlsOf(p)[MP_Controls::MaskMinMax::blur] = 0.03f;
     },
     3},
    {MASK(MaskGradation), 3,
     [](MP_Params& p) {
         maskSpline(p, MP_Controls::MaskGradation::curve.row, {0.0f, 0.1f, 0.9f, 0.3f, 0.6f, 1.0f});
     },
     1},
    {MASK(MaskGradient), 2,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskGradient::width] = 0.4f,
         maskLine(p, MP_Controls::MaskGradient::line.row);
     }},
    {MASK(MaskVignette), 2,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskVignette::radius] = 0.6f;
         MP_controlsOf(p)[MP_Controls::MaskVignette::centre] = 0.4f;
         MP_controlsOf(p).at(MP_Controls::MaskVignette::centre, 1) = 0.6f;
     }},
    {MASK(MaskSkin), 3,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskSkin::tolerance] = 0.8f;
         MP_controlsOf(p)[MP_Controls::MaskSkin::blur] = 0.04f;
     }},
    {MASK(MaskProtectSkin), 3,
     [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::MaskSkin::tolerance] = 0.8f; }},
    {MASK(MaskSky), 3,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskSky::tolerance] = 0.9f;
         MP_controlsOf(p).at(MP_Controls::MaskSky::horizon, 1) = 0.7f;
         MP_controlsOf(p)[MP_Controls::MaskSky::blur] = 0.02f;
     }},
    {MASK(MaskGrass), 3,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskGrass::tolerance] = 0.9f;
         MP_controlsOf(p)[MP_Controls::MaskGrass::invert] = 1.0f;
     }},
    {MASK(MaskRemove), -1, nullptr},
};
#undef MASK

// The case's rows with the selection shown at `display`.
Setup showing(const SMaskCase& c, float display)
{
    return [c, display](MP_Params& p)
    {
        if (c.addRow >= 0) p.p[c.addRow][0] = 0.5f;
        if (c.setup) c.setup(p);
        if (c.displayRow >= 0) p.p[c.displayRow][0] = display;
    };
}

const SMaskCase& maskCaseOf(const char* name)
{
    for (const SMaskCase& c : kMaskCases)
        if (std::string(c.name) == name) return c;
    return kMaskCases[0];
}

// The selection of kernel `name` on `src` at the case's neutral rows and `setup`, shown at
// the full amount and read back from the image's green.
Image selectionOf(const char* name, const Setup& setup, const Image& src, int w, int h)
{
    const SMaskCase& c = maskCaseOf(name);
    auto block = blockFor(name,
                          [&](MP_Params& p)
                          {
                              if (c.addRow >= 0) p.p[c.addRow][0] = 0.5f;
                              if (setup) setup(p);
                              p.p[c.displayRow][0] = 1.0f;
                          });
    MP_UI_FreeMaskBuffers();
    MP_UI_AllocMaskBuffers(w, h);
    Image img = src;
    EXPECT_EQ(MP_calcPixelByName(name, w, h, img.data(), img.data(), 6, 6, block.get(), -1, 0, 0),
              MP_SUCCESS);
    Image mask(std::size_t(w) * h);
    for (std::size_t i = 0; i < mask.size(); ++i)
        mask[i] = img[3 * i + 1];
    EXPECT_EQ(mask, Image(MP_UI_GetSelectionMask(), MP_UI_GetSelectionMask() + mask.size()));
    return mask;
}

// An image whose pixels step through grey levels, a skin tone, sky blue and leaf green.
Image patches(int w, int h)
{
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            std::uint16_t* p = img.data() + (std::size_t(y) * w + x) * 3;
            const int band = x * 4 / w;
            const std::uint16_t grey = std::uint16_t(65535 * y / (h - 1));
            const std::uint16_t colours[4][3] = {
                {grey, grey, grey}, {52000, 38000, 30000}, {26000, 42000, 60000}, {14000, 34000, 9000}};
            std::copy(colours[band], colours[band] + 3, p);
        }
    return img;
}
} // namespace

// In place equals separate buffers (the destination gets the source first), one thread
// equals five, tiny images, panorama on and off; the selection shown at half amount.
TEST_F(MaskOperators, EveryMaskKernelIsRobust)
{
    for (const SMaskCase& c : kMaskCases)
    {
        SCOPED_TRACE(c.name);
        expectRobust({c.name, c.driver, showing(c, 0.5f)});
    }
    // The guide image of the engine's colour options is used when they are on.
    MP_UI_SetOptionFlags(0x11);
    expectRobust({kMaskCases[2].name, kMaskCases[2].driver, showing(kMaskCases[2], 0.5f)});
}

// At the catalogue's defaults ("Maske anzeigen" 0) the picture is left as it is.
TEST_F(MaskOperators, HiddenSelectionLeavesThePictureUnchanged)
{
    const int w = 23, h = 17;
    const Image src = picture(w, h);
    for (const SMaskCase& c : kMaskCases)
    {
        SCOPED_TRACE(c.name);
        auto block = blockFor(c.name, showing(c, 0.0f));
        const SRun r = run(c.name, c.driver, src, w, h, *block, 3, false);
        EXPECT_EQ(r.result, MP_SUCCESS);
        EXPECT_EQ(r.image, src);
    }
}

// Without a selection, or with one made for another size, every mask kernel refuses with
// -2 and writes nothing; without its luminance plane a measure kernel refuses with -1.
TEST_F(MaskOperators, RefusesWithoutAFittingSelectionOrWorkPlane)
{
    const int w = 12, h = 9;
    const Image src = picture(w, h);
    struct Selection
    {
        int w, h; // 0: none
    };
    for (const SMaskCase& c : kMaskCases)
    {
        if (c.displayRow < 0) continue;
        SCOPED_TRACE(c.name);
        for (const Selection s : {Selection{0, 0}, Selection{w + 1, h}, Selection{w, h - 1}, Selection{4, 3}})
        {
            MP_UI_FreeMaskBuffers();
            if (s.w > 0) MP_UI_AllocMaskBuffers(s.w, s.h);
            auto block = blockFor(c.name, showing(c, 1.0f));
            const SRun r = run(c.name, nullptr, src, w, h, *block, 2, false);
            EXPECT_EQ(r.result, MP_ZEROPOINTER) << s.w << "x" << s.h;
            EXPECT_EQ(r.image, Image(src.size(), 0xBEEF));
        }
    }
    // No luminance plane: -1, the destination and the selection untouched.
    MP_UI_FreeMaskBuffers();
    MP_UI_AllocMaskBuffers(w, h);
    auto block = blockFor(MP_Kernel::MaskLuminance, showing(kMaskCases[2], 1.0f));
    MP_SetAllocHook(&helpers_testing::failingAlloc);
    const SRun r = run(MP_Kernel::MaskLuminance, nullptr, src, w, h, *block, 2, false);
    MP_SetAllocHook(nullptr);
    EXPECT_EQ(r.result, MP_OUTOFMEMORY);
    EXPECT_EQ(r.image, Image(src.size(), 0xBEEF));
    EXPECT_EQ(Image(MP_UI_GetSelectionMask(), MP_UI_GetSelectionMask() + w * h), Image(w * h, 65535));
    // "Maske entfernen" frees the selection and succeeds, with or without one.
    EXPECT_EQ(run(MP_Kernel::MaskRemove, nullptr, src, w, h, *block, 2, false).image, src);
    EXPECT_EQ(MP_UI_GetSelectionMask(), nullptr);
    EXPECT_EQ(run(MP_Kernel::MaskRemove, nullptr, src, w, h, *block, 2, true).result, MP_SUCCESS);
}

// Two runs' selections never meet: a run inside another on one thread, and runs on two
// threads at once, each narrows its own selection to what it gives alone.
TEST_F(MaskOperators, TwoSelectionsNeverMeet)
{
    const int w = 8, h = 40;
    const Image img = patches(w, h);
    const Image lum = selectionOf(MP_Kernel::MaskLuminance, nullptr, img, w, h);
    const Image sky = selectionOf(MP_Kernel::MaskSky, nullptr, img, w, h);
    ASSERT_NE(lum, sky);
    {
        MP_SelectionState outer;
        const MP_SelectionScope outerScope(outer);
        EXPECT_EQ(selectionOf(MP_Kernel::MaskLuminance, nullptr, img, w, h), lum);
        {
            MP_SelectionState inner;
            const MP_SelectionScope innerScope(inner);
            EXPECT_EQ(selectionOf(MP_Kernel::MaskSky, nullptr, img, w, h), sky);
        }
        ASSERT_EQ(MP_CurrentSelection(), &outer);
        ASSERT_NE(outer.mask, nullptr);
        EXPECT_EQ(Image(outer.mask, outer.mask + std::size_t(w) * h), lum);
    }

    std::atomic<int> differing{0};
    const auto runs = [&](const char* name, const Image* alone)
    {
        const CBandTaskGroup group; // the band tasks of this thread's runs
        MP_SelectionState own;
        const MP_SelectionScope scope(own);
        for (int i = 0; i < 6; ++i)
            if (selectionOf(name, nullptr, img, w, h) != *alone) ++differing;
    };
    std::thread one(runs, MP_Kernel::MaskLuminance, &lum), other(runs, MP_Kernel::MaskSky, &sky);
    one.join();
    other.join();
    EXPECT_EQ(differing.load(), 0);
}

// What the measure masks select: the luminance mask follows the brightness, stretched to
// 0..65532; inverting at 0.6 but not at 0.59 (the reverse for NonDetails); highlights and
// shadows split the grey ramp; MinMax with the white point below the black point selects
// a thin band.
TEST_F(MaskOperators, MeasureMasksFollowTheirMeasure)
{
    const int w = 8, h = 40;
    const Image img = patches(w, h);
    const Image lum = selectionOf(MP_Kernel::MaskLuminance, nullptr, img, w, h);
    // Column 0 is the grey ramp: its selection rises row by row from 0 to the top value.
    for (int y = 1; y < h; ++y)
        EXPECT_GE(lum[y * w], lum[(y - 1) * w]) << y;
    EXPECT_EQ(lum[0], 0);
    EXPECT_EQ(*std::max_element(lum.begin(), lum.end()), 65532);

    auto inverted = [&](const char* name, float invert)
    {
        const Image m = selectionOf(
            name, [name, invert](MP_Params& p) { setControlByName(p, name, "invert", invert); }, img, w, h);
        return m[0] > m[(h - 1) * w]; // black selected more than white
    };
    EXPECT_TRUE(inverted(MP_Kernel::MaskLuminance, 0.6f));
    EXPECT_FALSE(inverted(MP_Kernel::MaskLuminance, 0.59f));

    const Image flat(std::size_t(w) * h * 3, 30000);
    Image edges = flat;
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            edges[(std::size_t(y) * w + 4) * 3 + c] = 60000; // one bright column
    auto detailAt = [&](const char* name, float invert, int x)
    {
        return selectionOf(
            name, [name, invert](MP_Params& p) { setControlByName(p, name, "invert", invert); }, edges, w,
            h)[20 * w + x];
    };
    EXPECT_GT(detailAt(MP_Kernel::MaskDetail, 0.0f, 4), detailAt(MP_Kernel::MaskDetail, 0.0f, 0));
    EXPECT_LT(detailAt(MP_Kernel::MaskNonDetail, 0.0f, 4), detailAt(MP_Kernel::MaskNonDetail, 0.0f, 0));
    EXPECT_GT(detailAt(MP_Kernel::MaskNonDetail, 0.6f, 4), detailAt(MP_Kernel::MaskNonDetail, 0.6f, 0));

    const Image high = selectionOf(MP_Kernel::MaskHighlights, nullptr, img, w, h);
    const Image shadow = selectionOf(MP_Kernel::MaskShadows, nullptr, img, w, h);
    EXPECT_EQ(high[0], 0);
    EXPECT_EQ(high[(h - 1) * w], 65532);
    EXPECT_EQ(shadow[0], 65532);
    EXPECT_EQ(shadow[(h - 1) * w], 0);

    // White point 0.2 below black point 0.5: only luminance in [0.4995, 0.5005] is selected.
    const Image band = selectionOf(
        MP_Kernel::MaskMinMax,
        [](MP_Params& p)
        {
            MP_controlsOf(p)[MP_Controls::MaskMinMax::black] = 0.5f;
            MP_controlsOf(p)[MP_Controls::MaskMinMax::white] = 0.2f;
        },
        img, w, h);
    for (int y = 0; y < h; ++y)
        EXPECT_EQ(band[y * w], 0) << y; // no level of the ramp falls into the band
    Image mid = img;
    for (int c = 0; c < 3; ++c)
        mid[(20 * w) * 3 + c] = 32768;
    const Image hit = selectionOf(
        MP_Kernel::MaskMinMax,
        [](MP_Params& p)
        {
            MP_controlsOf(p)[MP_Controls::MaskMinMax::black] = 0.5f;
            MP_controlsOf(p)[MP_Controls::MaskMinMax::white] = 0.2f;
        },
        mid, w, h);
    EXPECT_EQ(hit[20 * w], 65532);
    EXPECT_EQ(hit[19 * w], 0);
}

// Geometric and colour masks: the vignette's centre and corners, the gradient along its
// line, sky only above the horizon, skin on the skin tone and its protection the reverse.
TEST_F(MaskOperators, GeometricAndColourMasksSelectTheirRegions)
{
    const int w = 41, h = 31;
    const Image img = patches(w, h);
    const Image vignette = selectionOf(
        MP_Kernel::MaskVignette,
        [](MP_Params& p)
        {
            MP_controlsOf(p)[MP_Controls::MaskVignette::radius] = 1.0f;
            MP_controlsOf(p)[MP_Controls::MaskVignette::centre] = 0.5f;
            MP_controlsOf(p).at(MP_Controls::MaskVignette::centre, 1) = 0.5f;
        },
        img, w, h);
    const float f = 1.0f / (std::sqrt(2.0f) + 0.01f);
    EXPECT_NEAR(vignette[0], 65535.0 * (1.0 - std::sqrt(2.0) * 0.5 * f), 2.0);
    // The centre pixel sits half a pixel off the exact centre.
    EXPECT_GT(vignette[15 * w + 20], 64000);

    const Image gradient = selectionOf(
        MP_Kernel::MaskGradient,
        [](MP_Params& p)
        {
            MP_controlsOf(p)[MP_Controls::MaskGradient::width] = 0.2f;
            MP_controlsOf(p)[MP_Controls::MaskGradient::line] = 0.0f;
            MP_controlsOf(p).at(MP_Controls::MaskGradient::line, 2) =
                1.0f; // a horizontal line through row 15
            MP_controlsOf(p).at(MP_Controls::MaskGradient::line, 1) =
                MP_controlsOf(p).at(MP_Controls::MaskGradient::line, 3) = 15.0f / 31.0f;
        },
        img, w, h);
    for (int x = 0; x < w; x += 10)
    {
        EXPECT_GT(gradient[std::size_t(h / 2) * w + x], 65000) << x;
        EXPECT_EQ(gradient[x], 0) << x;
    }

    const Image sky = selectionOf(
        MP_Kernel::MaskSky,
        [](MP_Params& p)
        {
            MP_controlsOf(p)[MP_Controls::MaskSky::tolerance] = 1.0f;
            MP_controlsOf(p).at(MP_Controls::MaskSky::horizon, 1) = 0.5f;
        },
        img, w, h);
    const int skyColumn = w * 5 / 8; // the sky-blue band
    EXPECT_GT(sky[skyColumn], 0);
    for (int y = h / 2 + 1; y < h; ++y)
        EXPECT_EQ(sky[std::size_t(y) * w + skyColumn], 0) << y;

    const Image skin = selectionOf(
        MP_Kernel::MaskSkin, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::MaskSkin::tolerance] = 1.0f; },
        img, w, h);
    const Image protect = selectionOf(
        MP_Kernel::MaskProtectSkin,
        [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::MaskSkin::tolerance] = 1.0f; }, img, w, h);
    const std::size_t skinPixel = std::size_t(h / 2) * w + w * 3 / 8,
                      bluePixel = std::size_t(h / 2) * w + skyColumn;
    EXPECT_GT(skin[skinPixel], skin[bluePixel]);
    EXPECT_LT(protect[skinPixel], protect[bluePixel]);
}

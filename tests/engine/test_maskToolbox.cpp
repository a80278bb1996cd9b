#include "engine/MP_Blur.h"
#include "engine/operators/mask/MP_MaskToolbox.h"

#include "engine/helpers_testing.h"

#include <algorithm>
#include <iterator>
#include <thread>
#include <vector>

using namespace helpers_testing;

class MaskToolbox : public EngineState
{
protected:
    // A 16 x 12 plane, 192 pixels, is small enough to hand-check yet has distinct left, right and
    // interior columns.
    static constexpr int kW = 16, kH = 12;
    // One parameter block per test, owned here and passed on by raw pointer.
    std::unique_ptr<MP_Params> params = newParams();
};

TEST_F(MaskToolbox, NormalizeStretchesTheRange)
{
    auto constant = uniform16(kW * kH, 1234);
    // A constant plane has no range to stretch, so it must come back unchanged rather than divided
    // by a zero span.
    MP_MT_NormalizeGrey16Mask(constant.data(), kW, kH, params.get());
    EXPECT_EQ(constant, uniform16(kW * kH, 1234));

    std::vector<uint16_t> mask(kW * kH, 100);
    mask[7] = 200;
    mask[100] = 150;
    // Values 100..200 map onto 0..65532. The pixel at 150 lies halfway: 50 * 16383 / 100 = 8191,
    // times 4 is 32764.
    MP_MT_NormalizeGrey16Mask(mask.data(), kW, kH, params.get());
    EXPECT_EQ(mask[0], 0);
    EXPECT_EQ(mask[7], 65532);
    EXPECT_EQ(mask[100], 4 * (50 * 16383 / 100));
    // More bands than the 32 result slots: still one global range.
    MP_thread_count = 40;
    // A 3 x 50 plane whose only bright pixel is the last one, so the band holding it alone sees
    // the maximum.
    std::vector<uint16_t> tall(3 * 50, 500);
    tall[149] = 700;
    MP_MT_NormalizeGrey16Mask(tall.data(), 3, 50, params.get());
    EXPECT_EQ(tall[0], 0);
    EXPECT_EQ(tall[149], 65532);
}

TEST_F(MaskToolbox, DetailMaskOfAFlatImage)
{
    const auto flat = uniform16(kW * kH, 40000);
    std::vector<uint16_t> mask(kW * kH, 1);
    // Strength 0 with the table rebuilt: 65535 x 0.0001^0.8, about 41.
    MP_MT_CalcGrey16DetailMask(0.0f, 0.0f, 1.0f, 1, 4, kW, kH, flat.data(), mask.data(), params.get());
    EXPECT_EQ(mask, uniform16(kW * kH, 41));
    MP_MT_CalcGrey16DetailMask(0.0f, 0.0f, -1.0f, 0, 4, kW, kH, flat.data(), mask.data(), params.get());
    EXPECT_EQ(mask, uniform16(kW * kH, 65535 - 41));

    // Each case is a uniform luminance with an "add" amount and the expected value at pixel 5.
    struct Case
    {
        uint16_t luminance;
        float add;
        int expected;
    };
    // A positive add lifts a bright plane, a negative add lifts a dark one, the wrong sign for the
    // brightness adds nothing, and a large add saturates at 65535.
    for (const Case& c : {Case{60000, 0.5f, 41 + 27232}, Case{1000, -0.5f, 41 + 31767},
                          Case{60000, -0.5f, 41}, Case{65535, 2.0f, 65535}})
    {
        const auto lum = uniform16(kW * kH, c.luminance);
        MP_MT_CalcGrey16DetailMask(0.0f, c.add, 1.0f, 0, 3, kW, kH, lum.data(), mask.data(), params.get());
        EXPECT_EQ(mask[5], c.expected) << c.luminance << " " << c.add;
    }
    // Null planes: nothing happens.
    MP_MT_CalcGrey16DetailMask(0.0f, 0.0f, 1.0f, 0, 3, kW, kH, nullptr, mask.data(), params.get());
    // The mask still holds 65535 from the last case, so the call wrote nothing.
    EXPECT_EQ(mask[5], 65535);
}

TEST_F(MaskToolbox, DetailMaskSeesEdgesAndWrapsInPanoramaMode)
{
    // A bright last column: column 0 sees it only when x wraps around.
    std::vector<uint16_t> lum(kW * kH, 10000);
    for (int y = 0; y < kH; ++y)
        lum[y * kW + kW - 1] = 60000;
    std::vector<uint16_t> plain(kW * kH), wrapped(kW * kH), banded(kW * kH);
    MP_MT_CalcGrey16DetailMask(0.5f, 0.0f, 1.0f, 1, 4, kW, kH, lum.data(), plain.data(), params.get());
    EXPECT_GT(plain[kW - 2], plain[kW / 2]); // next to the edge
    EXPECT_EQ(plain[0], plain[kW / 2]);
    MP_MT_CalcGrey16DetailMask(0.5f, 0.0f, 1.0f, 1, 1, kW, kH, lum.data(), banded.data(), params.get());
    EXPECT_EQ(banded, plain);
    // The detail curve is the mask's own: a mask that reuses the curve gives the same.
    MP_MT_CalcGrey16DetailMask(0.5f, 0.0f, 1.0f, 0, 4, kW, kH, lum.data(), banded.data(), params.get());
    EXPECT_EQ(banded, plain);
    // Nor does a run on another thread that builds its own curve meanwhile.
    std::thread other(
        [&]
        {
            std::vector<uint16_t> steep(kW * kH);
            MP_MT_CalcGrey16DetailMask(0.95f, 0.0f, 1.0f, 1, 4, kW, kH, lum.data(), steep.data(),
                                       params.get());
        });
    other.join();
    MP_MT_CalcGrey16DetailMask(0.5f, 0.0f, 1.0f, 0, 4, kW, kH, lum.data(), banded.data(), params.get());
    EXPECT_EQ(banded, plain);
    // The block's panorama switch wraps the columns, not the setting.
    MP_UI_SetPanoramaMode(1);
    MP_MT_CalcGrey16DetailMask(0.5f, 0.0f, 1.0f, 1, 4, kW, kH, lum.data(), wrapped.data(), params.get());
    EXPECT_EQ(wrapped, plain);
    MP_UI_SetPanoramaMode(0);
    params->panoramamode = 1;
    MP_MT_CalcGrey16DetailMask(0.5f, 0.0f, 1.0f, 1, 4, kW, kH, lum.data(), wrapped.data(), params.get());
    EXPECT_GT(wrapped[0], plain[0]);
    EXPECT_EQ(wrapped[kW / 2], plain[kW / 2]);
}

// A thread keeps its detail curve for the next call with the same strength; another strength
// builds its own: one after the other, each mask equals the mask of a thread that builds its
// curve for the first time, bit for bit.
TEST_F(MaskToolbox, DetailMaskKeepsItsCurveOnlyForTheSameStrength)
{
    const auto lum = noise16(kW * kH, 5);
    const auto mask = [&](float strength)
    {
        std::vector<uint16_t> out(kW * kH);
        MP_MT_CalcGrey16DetailMask(strength, 0.0f, 1.0f, 1, 4, kW, kH, lum.data(), out.data(), params.get());
        return out;
    };
    const auto fresh = [&](float strength)
    {
        std::vector<uint16_t> out;
        std::thread([&] { out = mask(strength); }).join();
        return out;
    };
    const auto soft = fresh(0.3f), steep = fresh(0.9f);
    EXPECT_NE(steep, soft);
    for (const float strength : {0.3f, 0.9f, 0.9f, 0.3f, 0.3f, 0.9f})
        EXPECT_EQ(mask(strength), strength < 0.5f ? soft : steep) << strength;
}

TEST_F(MaskToolbox, BlurFollowsRadiusAndPanoramaMode)
{
    const auto src = noise16(kW * kH, 21);
    auto mask = src;
    EXPECT_EQ(MP_MT_BlurGrey16Mask(mask.data(), kW, kH, 0.9f, false), MP_SUCCESS);
    EXPECT_EQ(mask, src);

    // Radius above 1: two passes of the plane blur, with or without a work plane.
    auto expected = src;
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(3, 2, kW, kH, expected.data(), expected.data(), 2, 2),
              MP_SUCCESS);
    EXPECT_EQ(MP_MT_BlurGrey16Mask(mask.data(), kW, kH, 3.7f, false), MP_SUCCESS);
    EXPECT_EQ(mask, expected);

    std::vector<uint16_t> work(kW * kH);
    mask = src;
    expected = src;
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(4, 2, kW, kH, expected.data(),
                                                                expected.data(), 2, 2, work.data()),
              MP_SUCCESS);
    EXPECT_EQ(MP_MT_BlurGrey16MaskGuided(mask.data(), kW, kH, 4.2f, work.data(), false), MP_SUCCESS);
    EXPECT_EQ(mask, expected);
    // The work-plane blur divides the size by the passes: 1.5 blurs nothing.
    mask = src;
    EXPECT_EQ(MP_MT_BlurGrey16MaskWithBuffer(mask.data(), kW, kH, 1.5f, work.data(), false), MP_SUCCESS);
    EXPECT_EQ(mask, src);

    // Panorama mode: rows wrap, a bright first column reaches the last one.
    std::vector<uint16_t> column(kW * kH, 0);
    for (int y = 0; y < kH; ++y)
        column[y * kW] = 50000;
    auto a = column, b = column;
    EXPECT_EQ(MP_MT_BlurGrey16Mask(a.data(), kW, kH, 2.0f, true), MP_SUCCESS);
    EXPECT_EQ(MP_MT_BlurGrey16MaskWithBuffer(b.data(), kW, kH, 2.0f, work.data(), true), MP_SUCCESS);
    EXPECT_GT(a[kW - 1], 0);
    EXPECT_EQ(a[kW - 1], a[1]);
    EXPECT_EQ(a, b);
    // The caller's switch decides, not the setting: the setting on with the switch off
    // leaves the last column dark, the setting off with the switch on wraps as above.
    MP_UI_SetPanoramaMode(1);
    auto plain = column;
    EXPECT_EQ(MP_MT_BlurGrey16Mask(plain.data(), kW, kH, 2.0f, false), MP_SUCCESS);
    EXPECT_EQ(plain[kW - 1], 0);
    MP_UI_SetPanoramaMode(0);
    auto wrapped = column;
    EXPECT_EQ(MP_MT_BlurGrey16MaskWithBuffer(wrapped.data(), kW, kH, 2.0f, work.data(), true), MP_SUCCESS);
    EXPECT_EQ(wrapped, a);
}

TEST_F(MaskToolbox, InvertAndLuminance)
{
    const auto src = noise16(kW * kH, 2);
    auto mask = src;
    // Flag 0 leaves the mask alone; flag 1 maps each value v to 65535 - v.
    MP_MT_InvertGrey16Mask(mask.data(), kW, kH, 0, params.get());
    EXPECT_EQ(mask, src);
    MP_MT_InvertGrey16Mask(mask.data(), kW, kH, 1, params.get());
    for (int i = 0; i < kW * kH; ++i)
        ASSERT_EQ(mask[i], 65535 - src[i]);

    const auto white = uniform16(kW * kH * 3, 65535);
    std::vector<uint16_t> lum(kW * kH);
    // A null guide is allowed and the call returns 0.
    EXPECT_EQ(MP_MT_CalcGrey16Luminance(white.data(), nullptr, lum.data(), kW, kH, params.get()), 0);
    EXPECT_EQ(lum, uniform16(kW * kH, 65531));
    // A guide that weighs only red: used only while option bits are set.
    std::vector<uint16_t> guide(kW * kH * 3, 0), image(kW * kH * 3, 0);
    for (int i = 0; i < kW * kH; ++i)
    {
        guide[i * 3] = 32767;
        image[i * 3] = 40000;
    }
    MP_MT_CalcGrey16Luminance(image.data(), guide.data(), lum.data(), kW, kH, params.get());
    // With no option flags the guide is ignored; only red is non-zero, so the result is 40000 *
    // 3481 >> 14 = 8498.
    EXPECT_EQ(lum[0], (40000 * 3481) >> 14);
    MP_UI_SetOptionFlags(0x100);
    MP_MT_CalcGrey16Luminance(image.data(), guide.data(), lum.data(), kW, kH, params.get());
    // With this option bit the guide's red weight applies: 40000 * 32767 >> 15 = 39998.
    EXPECT_EQ(lum[0], (40000 * 32767) >> 15);
}

// The selection blend, the intersection and the grey display, pixel by pixel.
TEST_F(MaskToolbox, BlendIntersectAndShowByTheMask)
{
    const int w = 5, h = 3, n = w * h;
    std::vector<uint16_t> previous(3 * n), current(3 * n), mask(n), other(n);
    for (int i = 0; i < 3 * n; ++i)
    {
        previous[i] = uint16_t(1000 + 37 * i);
        current[i] = uint16_t(60000 - 101 * i);
    }
    // Full, empty, half, nearly empty and partial selections, repeated every five pixels.
    const uint16_t masks[5] = {65535, 0, 32768, 4, 40000};
    for (int i = 0; i < n; ++i)
    {
        mask[i] = masks[i % 5];
        other[i] = uint16_t(30000 + 2000 * (i % 4));
    }
    // Three threads over three rows, so each band is one row.
    MP_thread_count = 3;
    std::vector<uint16_t> blended = current;
    MP_MT_BlendRGB16ByGrey16Mask(w, h, previous.data(), blended.data(), mask.data());
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c)
        {
            // The mask drops to 14 bits: 65535 gives 16383, 4 gives 1, 0 gives 0.
            const uint32_t m = mask[i] >> 2;
            const int k = 3 * i + c;
            EXPECT_EQ(blended[k], (current[k] * m + previous[k] * (16384 - m)) >> 14) << i;
        }
    // Full selection keeps 16383/16384 of the current value plus 1/16384 of the previous.
    EXPECT_EQ(blended[0], (current[0] * 16383u + previous[0]) >> 14);
    // Pixel 1 has mask 0, so m = 0 and previous * 16384 >> 14 returns the previous value exactly.
    EXPECT_EQ(blended[3], previous[3]); // mask 0: the image before
    // A missing buffer changes nothing.
    std::vector<uint16_t> untouched = current;
    MP_MT_BlendRGB16ByGrey16Mask(w, h, nullptr, untouched.data(), mask.data());
    MP_MT_BlendRGB16ByGrey16Mask(w, h, previous.data(), untouched.data(), nullptr);
    EXPECT_EQ(untouched, current);

    std::vector<uint16_t> intersected = mask;
    // Intersecting keeps the smaller of the two selections per pixel.
    MP_MT_MinGrey16Masks(intersected.data(), other.data(), w, h, params.get());
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(intersected[i], std::min(mask[i], other[i]));

    struct Case
    {
        int amount;
        bool changes;
    };
    // An amount of 2 leaves the image as it is, while 3 and above blend the mask into every
    // channel.
    for (const Case& c : {Case{2, false}, Case{3, true}, Case{8192, true}, Case{16384, true}})
    {
        std::vector<uint16_t> shown = current;
        MP_MT_BlendGrey16MaskIntoRGB16(shown.data(), mask.data(), w, h, c.amount, params.get());
        if (!c.changes)
        {
            EXPECT_EQ(shown, current);
            continue;
        }
        for (int i = 0; i < n; ++i)
            for (int k = 3 * i; k < 3 * i + 3; ++k)
                EXPECT_EQ(shown[k],
                          (mask[i] * uint32_t(c.amount) + current[k] * uint32_t(16384 - c.amount)) >> 14)
                    << c.amount;
    }
    std::vector<uint16_t> grey = current;
    // At 16384 the weight on the image is 0, and mask * 16384 >> 14 is the mask itself.
    MP_MT_BlendGrey16MaskIntoRGB16(grey.data(), mask.data(), w, h, 16384, params.get());
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(grey[3 * i + 1], mask[i]); // the full amount replaces the image by the mask
}

// The detail mask of a noisy plane is the same at every width (the inner columns are taken
// several at a time, the first and last one by one): digests of masks whose widths leave
// every count of columns after the full groups, with a luminance term and inverted.
TEST_F(MaskToolbox, DetailMaskStaysAsItWasAtEveryWidth)
{
    struct SWidth
    {
        int width;
        float add, invert;
        std::uint64_t digest;
    };
    const SWidth cases[] = {
        {1, 0.0f, 1.0f, 17690667657516288443ull},  {2, 0.0f, 1.0f, 3653638478520854320ull},
        {3, 0.3f, 1.0f, 1438812677093618483ull},   {9, 0.0f, -1.0f, 9226423839618161487ull},
        {10, -0.4f, 1.0f, 8983013625567146015ull}, {17, 0.0f, 1.0f, 8747150199762853171ull},
        {40, 0.0f, 1.0f, 12994028856497368790ull}, {263, 0.2f, -1.0f, 17902994672817562305ull}};
    for (const SWidth& c : cases)
    {
        const int h = 7;
        std::vector<uint16_t> lum(std::size_t(c.width) * h), mask(lum.size());
        std::uint32_t state = 12345u + std::uint32_t(c.width);
        for (uint16_t& v : lum)
        {
            state = state * 1664525u + 1013904223u;
            v = static_cast<uint16_t>(20000 + (state >> 16) % 30000);
        }
        MP_MT_CalcGrey16DetailMask(0.5f, c.add, c.invert, 1, 3, c.width, h, lum.data(), mask.data(),
                                   params.get());
        std::uint64_t d = 1469598103934665603ull;
        for (const uint16_t s : mask)
            d = (d ^ s) * 1099511628211ull;
        EXPECT_EQ(d, c.digest) << "width " << c.width;
    }
}

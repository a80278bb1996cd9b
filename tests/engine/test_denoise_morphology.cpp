#include "engine/MP_Kernels.h"
#include "engine/denoise/MP_DeNoiseMorphology.h"
#include "test_denoise_support.h"

#include <string>

namespace
{

class MorphologyKernel : public DeNoiseKernelTest
{
protected:
    TestImage morph(const char* name, const TestImage& image, int width, int height, float radius,
                    float second = 0.75f)
    {
        auto p = newKernelParams();
        // Weights whose 14-bit and float forms agree, so that a pixel's grey value
        // equals its float luminance and equal colours never count as darker.
        p->lumr = 0.25f;
        p->lumg = 0.5f;
        p->lumb = 0.25f;
        // The second slider: erosion's and dilation's sharpness, the Doppler kernel's strength.
        const bool doppler = std::string(name) == MP_Kernel::Doppler;
        const SKernelControl* radiusControl = MP_findControl(name, "radius");
        const SKernelControl* secondControl = MP_findControl(name, doppler ? "strength" : "sharpness");
        const SKernelControl* masking = MP_findControl(name, "masking");
        const SKernelControl* layer = MP_findControl(name, "layer");
        EXPECT_TRUE(radiusControl && secondControl && masking && layer) << name;
        if (!radiusControl || !secondControl || !masking || !layer) return image;
        MP_controlsOf(*p)[*radiusControl] = radius;
        MP_controlsOf(*p)[*secondControl] = second;
        setFlatSpline(*p, masking->row, 1.0f);
        setLayer(*p, layer->row, 0, 100.0f);
        return run(name, image, width, height, *p);
    }
};

constexpr const char* kErode = MP_Kernel::Erode;
constexpr const char* kDilate = MP_Kernel::Dilate;
constexpr const char* kDoppler = MP_Kernel::Doppler;

// Radius 0 is one pass of strength 0; a radius below the range still runs that pass.
TEST_F(MorphologyKernel, RadiusZeroOrBelowKeepsTheImage)
{
    const TestImage noisy = noisyImage(21, 17, 8000);
    for (const char* name : {kErode, kDilate})
        for (float radius : {0.0f, -0.5f})
            EXPECT_EQ(morph(name, noisy, 21, 17, radius), noisy) << name << " radius " << radius;
}

TEST_F(MorphologyKernel, UniformImagesStayUniform)
{
    const TestImage flat = flatImage(21, 17, 12345, 40000, 777);
    for (const char* name : {kErode, kDilate, kDoppler})
        EXPECT_LE(maxDifference(morph(name, flat, 21, 17, 0.5f, 0.5f), flat), 1) << name;
}

// The luminance under the weights the tests give the kernels.
float morphologyLuminance(const std::uint16_t* px)
{
    return 0.25f * px[0] + 0.5f * px[1] + 0.25f * px[2];
}

TEST_F(MorphologyKernel, ErosionDarkensAndDilationBrightens)
{
    const int w = 21, h = 17;
    TestImage noisy = noisyImage(w, h, 8000);
    TestImage eroded = morph(kErode, noisy, w, h, 0.1f);
    TestImage dilated = morph(kDilate, noisy, w, h, 0.1f);
    EXPECT_NE(eroded, noisy);
    EXPECT_NE(dilated, noisy);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const float l = morphologyLuminance(pixelAt(noisy, w, x, y));
            EXPECT_LE(morphologyLuminance(pixelAt(eroded, w, x, y)), l + 2.0f) << x << "," << y;
            EXPECT_GE(morphologyLuminance(pixelAt(dilated, w, x, y)), l - 2.0f) << x << "," << y;
        }
}

// A dark dot on white: every pass of full strength takes it one pixel further, a
// pass of strength 0.5 goes half way. Radius 0.1 gives passes of strength 1 and 0,
// radius 0.25 passes of 1, 1 and 0.5.
TEST_F(MorphologyKernel, PassesFollowTheRadius)
{
    const int n = 15, c = 7;
    TestImage dot = flatImage(n, n, 65535, 65535, 65535);
    std::fill_n(pixelAt(dot, n, c, c), 3, std::uint16_t{1000});
    TestImage one = morph(kErode, dot, n, n, 0.1f);
    EXPECT_NEAR(pixelAt(one, n, c + 1, c + 1)[0], 1000, 1);
    EXPECT_EQ(pixelAt(one, n, c + 2, c)[0], 65535);

    TestImage three = morph(kErode, dot, n, n, 0.25f);
    EXPECT_NEAR(pixelAt(three, n, c - 2, c + 2)[0], 1000, 1);
    EXPECT_NEAR(pixelAt(three, n, c + 3, c)[0], (65535 + 1000) / 2, 1);
    EXPECT_EQ(pixelAt(three, n, c + 4, c)[0], 65535);
}

// Neighbours of the pixel's own luminance do not take part, and the more a
// neighbour differs, the more it counts: a lone bright pixel takes the background,
// and the background next to it takes the bright colour.
TEST_F(MorphologyKernel, DopplerWeighsNeighboursByTheirDifference)
{
    const int n = 15, c = 7;
    TestImage image = flatImage(n, n, 20000, 20000, 20000);
    std::fill_n(pixelAt(image, n, c, c), 3, std::uint16_t{50000});
    TestImage out = morph(kDoppler, image, n, n, 0.0f, 0.5f); // radius 1
    EXPECT_NEAR(pixelAt(out, n, c, c)[0], 20000, 1);
    EXPECT_NEAR(pixelAt(out, n, c + 1, c - 1)[0], 50000, 1);
    EXPECT_NEAR(pixelAt(out, n, c + 2, c)[0], 20000, 1);
}

// The weight table reaches 20 pixels: larger radius controls are held there.
TEST_F(MorphologyKernel, DopplerRadiusIsHeldAtItsTable)
{
    const TestImage noisy = noisyImage(50, 46, 8000);
    EXPECT_EQ(morph(kDoppler, noisy, 50, 46, 5.0f, 0.5f), morph(kDoppler, noisy, 50, 46, 19.0f / 9.0f, 0.5f));
}

} // namespace

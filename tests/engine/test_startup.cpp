#include "engine/MP_Blend.h"
#include "engine/MP_PositionPicker.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Startup.h"
#include "engine/MP_State.h"
#include "engine/operators/colormodule/MP_ColorModule.h"
#include "engine/operators/stencil/MP_Stencil.h"
#include "test_state_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
// Returns everything printed during init. When result is given, it receives init's return code.
std::string startEngine(int threadCount, int* result = nullptr)
{
    testing::internal::CaptureStdout();
    const int r = MP_UI_InitEngine("/opt/nivorel/textures/", threadCount);
    if (result != nullptr) *result = r;
    return testing::internal::GetCapturedStdout();
}

// Expected 16-bit colour at one column and row of the colour wheel image.
struct SWheelPixel
{
    int column, row;
    std::uint16_t r, g, b;
};

std::uint16_t* wheelPixel(int column, int row)
{
    // Pixels are three samples each, in rows MP_COLORWHEEL_SIZE pixels long.
    return g_ausColorWheelImage + (row * MP_COLORWHEEL_SIZE + column) * 3;
}

int s_frees = 0;
void countingFree(void* block)
{
    // Only non-null blocks are counted, but every block still goes to std::free.
    if (block != nullptr) ++s_frees;
    std::free(block);
}
} // namespace

TEST(EngineStartup, PrintsTheStartLinesAndTakesAtLeastOneThread)
{
    MP_TestRestore<int> threads(MP_thread_count);
    // Zero and negative requests fall back to one thread; positive ones are used as given.
    for (auto [given, used] : {std::pair{0, 1}, std::pair{-4, 1}, std::pair{1, 1}, std::pair{3, 3}})
    {
        int result = -1;
        const std::string out = startEngine(given, &result);
        EXPECT_EQ(result, MP_SUCCESS);
        EXPECT_EQ(MP_thread_count, used) << given;
        EXPECT_EQ(MP_UI_GetIdealThreadCount(), used);

        // The timing switch is already on when the MTB size is set, so both sizes are printed.
        const auto four = out.find("MP_UI_SetAlignMTBSize: 4\n");
        const auto two = out.find("MP_UI_SetAlignMTBSize: 2\n");
        const auto grain = out.find("MP_UI_SetGrainEngineActiveMode: 1 \n");
        ASSERT_NE(four, std::string::npos) << out;
        ASSERT_NE(two, std::string::npos);
        ASSERT_NE(grain, std::string::npos);
        // The two MTB lines and the grain line must appear in this order.
        EXPECT_LT(four, two);
        EXPECT_LT(two, grain);
        // Lines end in a bare newline, with no carriage return anywhere.
        EXPECT_EQ(out.find('\r'), std::string::npos);
    }
    EXPECT_STREQ(MP_GetTexturesPath(), "/opt/nivorel/textures/");
}

TEST(EngineStartup, SetsTheStartValuesAndFillsTheTables)
{
    MP_TestRestore<int> threads(MP_thread_count);
    MP_UI_AllocTexture(7, 4, 4, 6, 2);
    MP_UI_SetTextureTag(7, 9);
    g_iStencilCircleCount = 11;
    MP_sharpen_radius_max = 0;
    MP_sharpen_sample_divisor = 0;
    startEngine(2);

    EXPECT_EQ(MP_UI_GetTimingOutput(), 1);
    EXPECT_EQ(MP_UI_GetKernelExponent(), 4.0f);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2);
    EXPECT_EQ(MP_UI_GetGrainEngineActiveMode(), 1);
    EXPECT_EQ(MP_UI_GetPreviewReduceFactor(), 1);
    int count = 0;
    float f[12];
    MP_UI_GetIterativeTMSettings(&count, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9],
                                 &f[10], &f[11]);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(f[0], 3.0f);
    EXPECT_EQ(f[1], 1.0f);
    EXPECT_EQ(f[11], 0.0f);
    EXPECT_EQ(g_iStencilCircleCount, 5);
    EXPECT_EQ(g_fStencilMatchParams[0], 0.75f);
    EXPECT_EQ(g_fStencilMatchParams[1], 1.0f);
    EXPECT_EQ(g_fStencilMatchParams[2], 0.25f);
    EXPECT_EQ(MP_sharpen_radius_max, 50);
    EXPECT_EQ(MP_sharpen_sample_divisor, 93);

    // Texture slots are emptied.
    EXPECT_EQ(MP_UI_GetTextureData(7), nullptr);
    EXPECT_EQ(MP_UI_GetTextureWidth(7), -1);
    EXPECT_EQ(MP_UI_GetTextureTag(7), 0);

    // Lookup tables.
    EXPECT_FLOAT_EQ(g_afExpLUT[65535], std::exp(-1.0f));
    EXPECT_FLOAT_EQ(g_afSqrtLUT[16384], std::sqrt(16384.0f / 65535.0f));
    EXPECT_FLOAT_EQ(g_afLog2LUT[65535], 1.0f);
    EXPECT_EQ(g_afLog2LUT[0], 0.001f);
    EXPECT_EQ(g_asClampLUT[-65536], -32767);
    EXPECT_EQ(g_asClampLUT[40000], 32767);
    EXPECT_EQ(g_aiZoomWeightLUT[255], 16384);
    EXPECT_EQ(g_aiZoomWeightLUT[0], 0);

    // Colour module: (r, g, b) / 127 as hue, saturation and value x 65535.
    const auto hsv = [](int r, int g, int b) { return g_ausCMHSVTable + MP_CM_GridIndex(r, g, b) * 3; };
    EXPECT_EQ(hsv(127, 0, 0)[0], 0);
    EXPECT_EQ(hsv(127, 0, 0)[1], 65535);
    EXPECT_EQ(hsv(127, 0, 0)[2], 65535);
    EXPECT_NEAR(hsv(0, 127, 0)[0], 65535 / 3, 1);
    EXPECT_NEAR(hsv(0, 0, 127)[0], 2 * 65535 / 3, 1);
    EXPECT_EQ(hsv(64, 64, 64)[1], 0);
    EXPECT_EQ(hsv(64, 64, 64)[2], static_cast<std::uint16_t>(64.0f / 127.0f * 65535.0f));
    EXPECT_NEAR(hsv(127, 64, 0)[1], 65535, 1);
    EXPECT_EQ(hsv(0, 0, 0)[2], 0);

    // Stencil colour directions: 255 x (component / 32) / (length + 0.001), packed RRGGBB.
    const auto direction = [](int r, int g, int b)
    { return MP_StencilColorDirections()[r * 1024 + g * 32 + b]; };
    EXPECT_EQ(direction(0, 0, 0), 0);
    EXPECT_EQ(direction(31, 0, 0), 0xFE0000);   // 255 x 0.96875 / 0.96975 = 254.7
    EXPECT_EQ(direction(16, 16, 16), 0x939393); // 255 x 0.5 / 0.86703 = 147.05
    EXPECT_EQ(direction(0, 3, 4), 0x0098CA);    // length 0.15625: 255 x 0.09375 / 0.15725 = 152.03, 202.7
}

TEST(EngineStartup, ColorWheelImageHoldsTheWheelColours)
{
    MP_TestRestore<int> threads(MP_thread_count);
    // One thread is enough, since only the wheel image is read.
    startEngine(1);
    // Centre white; rim and corners black; half radius: saturation = value = 0.5 with red
    // at the top, yellow-green (hue 90) on the right, cyan on the bottom (hue 180).
    const SWheelPixel cases[] = {
        {40, 40, 65535, 65535, 65535},
        {0, 0, 0, 0, 0},
        {79, 79, 0, 0, 0},
        {40, 0, 0, 0, 0},
        {40, 20, 32767, 16383, 16383},
        {60, 40, 24575, 32767, 16383},
        {40, 60, 16383, 32767, 32767},
    };
    for (const SWheelPixel& c : cases)
    {
        // Each channel is checked separately so that a failure names the pixel.
        const std::uint16_t* p = wheelPixel(c.column, c.row);
        EXPECT_EQ(p[0], c.r) << c.column << "," << c.row;
        EXPECT_EQ(p[1], c.g) << c.column << "," << c.row;
        EXPECT_EQ(p[2], c.b) << c.column << "," << c.row;
    }
    // The left (hue 270) is violet: blue highest, then red, green lowest.
    const std::uint16_t* left = wheelPixel(20, 40);
    EXPECT_GT(left[2], left[0]);
    EXPECT_GT(left[0], left[1]);
}

TEST(EngineStartup, ColorWheelPositionsAroundTheRim)
{
    float r = -1.0f, g = -1.0f, b = -1.0f;
    MP_UI_ColorWheelPosToRGB(0.5f, 0.5f, &r, &g, &b);
    // The centre of the unit square is white, which sums to 3; a point outside the wheel is black.
    EXPECT_EQ(r + g + b, 3.0f);
    MP_UI_ColorWheelPosToRGB(1.2f, 0.5f, &r, &g, &b);
    EXPECT_EQ(r + g + b, 0.0f);
    // Hue 210 (sector 3) at d = 0.8: value 0.2, saturation 0.8.
    const float angle = 120.0f * 3.14159265f / 180.0f; // atan2 of the position: 210 - 90 degrees
    MP_UI_ColorWheelPosToRGB(0.5f + 0.4f * std::cos(angle), 0.5f + 0.4f * std::sin(angle), &r, &g, &b);
    EXPECT_NEAR(r, 0.2f * 0.2f, 1e-4f);       // p = V (1 - S)
    EXPECT_NEAR(g, 0.2f * (1 - 0.4f), 1e-4f); // q = V (1 - S f), f = 0.5
    EXPECT_NEAR(b, 0.2f, 1e-4f);
}

TEST(EngineStartup, MandelbrotImageIsTheOverview)
{
    MP_TestRestore<int> threads(MP_thread_count);
    startEngine(4);
    // 256 iterations over [-2.3, 1.0] x [-1.3, 1.3], phase 0.5, colour (0.5, 0.7, 0.7) scaled
    // to (0.7147, 1, 1). c = (-2.3, -1.3) escapes after one step: t = 0.5 + 1/256.
    const float base[3] = {(0.5f + 0.001f) / (0.7f + 0.001f), 1.0f, 1.0f};
    // Shade is one minus the escape fraction. For the first pixel t = 0.5 + 1/256 = 0.50390625, so
    // the shade is 0.49609375.
    const float shade = 1.0f - (0.5f + 1.0f / 256.0f);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(g_ausMandelbrotImage[c], static_cast<std::uint16_t>(shade * base[c] * 65535.0f));
    // c = (-0.2, 0) on the real-axis row is inside the set: black.
    const std::uint16_t* inside = g_ausMandelbrotImage + (125 * 250 + 159) * 3;
    EXPECT_EQ(inside[0] + inside[1] + inside[2], 0);
    // c = (0.5, 0.5) (column 212, row 173) escapes at the fifth test.
    const std::uint16_t* outside = g_ausMandelbrotImage + (173 * 250 + 212) * 3;
    const float shade5 = 1.0f - (0.5f + 5.0f / 256.0f);
    // Only green is checked, whose base is 1.
    EXPECT_EQ(outside[1], static_cast<std::uint16_t>(shade5 * 65535.0f));
}

TEST(EngineShutdown, ReleasesEverythingOnceAndPrintsNothing)
{
    MP_TestRestore<int> threads(MP_thread_count);
    startEngine(2);
    ASSERT_NE(MP_GetBuffer(64), nullptr);
    MP_UI_AllocTexture(3, 2, 2, 6, 0);
    MP_SelectionState selection;
    const MP_SelectionScope selectionScope(selection);
    MP_UI_AllocMaskBuffers(2, 2);
    ASSERT_NE(MP_UI_GetSelectionMask(), nullptr);

    MP_SetFreeHook(&countingFree);
    s_frees = 0;
    testing::internal::CaptureStdout();
    MP_UI_ExitEngine();
    // The mask tools' prepared images belong to their callers: shutdown has none to release.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Scratch, texture, three mask buffers (and geometry tables).
    EXPECT_GE(s_frees, 5);
    EXPECT_EQ(MP_buffer_size, 0u);
    EXPECT_EQ(MP_UI_GetTextureData(3), nullptr);
    EXPECT_EQ(MP_UI_GetSelectionMask(), nullptr);

    // A second exit finds nothing to free.
    s_frees = 0;
    MP_UI_SetTimingOutput(0);
    testing::internal::CaptureStdout();
    MP_UI_ExitEngine();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(s_frees, 0);
    MP_SetFreeHook(nullptr);
    MP_UI_SetTimingOutput(1);
}

// Fire's streaks in the lanes of vector registers add their glow as 32-bit units while every
// lane's glow stays below half a unit of the sums, and lane by lane past that: pictures whose
// merged streaks carry more glow than that give the picture of streaks traced one by one.

#include "engine/MP_Kernels.h"
#include "engine/operators/glow/MP_Glow.h"
#include "engine/operators/glow/MP_GlowFrame.h"
#include "helpers_testing.h"
#include "operator_testing.h"
#include "test_state_guard.h"

using namespace operator_testing;

namespace
{
using FireWideGlow = helpers_testing::EngineState;

// A mid-grey picture with a checkered patch of `side` pixels at (x0, y0): every pixel of the
// patch differs from its neighbourhood by the same amount, so that a streak starts from each
// and all run their whole length, while the grey around it and the patch's symmetry leave the
// gradient (the streaks' acceleration) the same along every streak, so that the cascade lets
// the patch's streaks go on as one.
Image checkeredPatch(int w, int h, int x0, int y0, int side)
{
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const bool inside = x >= x0 && x < x0 + side && y >= y0 && y < y0 + side;
            const float v = inside ? (((x + y) & 1) == 0 ? 0.6f : 0.4f) : 0.5f;
            std::uint16_t* p = img.data() + (std::size_t(y) * w + x) * 3;
            p[0] = p[1] = p[2] = static_cast<std::uint16_t>(v * 65535.0f);
        }
    return img;
}
} // namespace

// A merged streak carries the glow of all its start pixels. Two ways past half a unit, with
// straight, lasting streaks of a pure red flame:
// - at full size, a picture wide enough for streaks of more than 868 steps (the last level of
//   the cascade) and a third of the intensity: a weight of 0.0049 a start, falling by 0.999 a
//   step, and a peak so low that the last level keeps its full nearness (12 pixels), so that
//   there the 256 start pixels of a block go on as one with 0.52 of red;
// - at a tiny preview scale (a thousandth), whose weight per start is 0.3 at high intensity,
//   16 start pixels merged at the third level with 0.6.
// Dropping the lane-by-lane deposits past 32-bit units, or leaving out the range test of the
// stretches whose bound does not show them all small, gives other pictures here.
TEST_F(FireWideGlow, MergedStreaksPastHalfAUnitGiveTheOneByOnePicture)
{
    struct SCase
    {
        const char* name;
        int w, h, x0, y0, side;
        float scale, intensity;
    };
    const SCase cases[] = {
        {"full size, a third of the intensity", 900, 800, 448, 736, 32, 1.0f, 0.325f},
        {"tiny preview scale, high intensity", 200, 200, 96, 176, 16, 0.001f, 0.8f},
    };
    const int saved = MP_glowTracerLanes();
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto setup = [&c](MP_Params& p)
        {
            using Controls = MP_Controls::Fire;
            MP_glowPackageDefaults(Controls::all, p);
            p.previewscalingfactor = c.scale;
            MP_controlsOf(p)[Controls::smoothing] = 0.0f;
            MP_controlsOf(p)[Controls::persistence] = 1.0f;
            MP_controlsOf(p)[Controls::intensity] = c.intensity;
            MP_controlsOf(p)[Controls::drift] = 0.5f;
            MP_controlsOf(p)[Controls::bending] = 0.0f;
            MP_controlsOf(p)[Controls::flame] = 1.0f;
            MP_controlsOf(p).at(Controls::flame, 1) = 0.0f;
            MP_controlsOf(p).at(Controls::flame, 2) = 0.0f;
        };
        const Image src = checkeredPatch(c.w, c.h, c.x0, c.y0, c.side);
        MP_setGlowTracerLanes(1);
        const SRun plain = runNamed(MP_Kernel::Fire, src, c.w, c.h, setup, 1);
        ASSERT_EQ(plain.result, MP_SUCCESS);
        EXPECT_GT(maxDifference(plain.image, src), 0);
        for (const bool sixteen : MP_TestLaneWidths())
        {
            const MP_TestLaneWidth width(sixteen);
            MP_setGlowTracerLanes(MP_GLOW_MAX_LANES);
            const SRun lanes = runNamed(MP_Kernel::Fire, src, c.w, c.h, setup, 1);
            EXPECT_EQ(lanes.result, MP_SUCCESS);
            EXPECT_EQ(lanes.image, plain.image) << (sixteen ? "" : "eight-lane registers");
        }
    }
    MP_setGlowTracerLanes(saved);
}

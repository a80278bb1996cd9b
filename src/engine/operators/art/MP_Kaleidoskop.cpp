// The kaleidoscope: the picture is rotated and shrunk about a centre again and again, each pass
// keeping per channel the brighter of the turned copy and the picture so far; the weighed black
// and white point then evens out the tones, and the result is laid over the source.

#include "engine/operators/art/MP_Kaleidoskop.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/art/MP_ArtKernels.h"
#include "engine/operators/tone/MP_AutoCorrection.h"
#include "engine/operators/tone/MP_ToneFrame.h"
#include "engine/operators/tone/MP_ToneKernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

SKaleidoskopSettings MP_kaleidoskopSettings(int width, int height, const MP_Params* params)
{
    using Controls = MP_Controls::Kaleidoskop;
    const auto controls = MP_controlsOf(params);
    SKaleidoskopSettings s;
    const float segments = controls[Controls::segments] * 13.0f + 3.05f + 0.001f;
    // The tests come before the cast, so a value out of range never reaches it, and NaN fails the
    // first test and gives 3. A control of 0 gives 3.051 and so 3 passes, 0.5 gives 9.551 and so
    // 9, 1 gives 16.051 and so 16.
    s.segments = segments > 3.0f ? (segments < 16.0f ? static_cast<int>(segments) : 16) : 3;
    // A control of 0.5 means no twist, and the sign changes on either side of it. The angle grows
    // with the radius in pixels, so a scaling factor of 0.5 doubles the twist per pixel, and a
    // radius half as long still turns by the same angle.
    s.twist = (1.0f - controls[Controls::twist] - 0.5f) * 0.0007f /
              (params->previewscalingfactor > 0.0f ? params->previewscalingfactor : 1.0f);
    // The clamp keeps a negative base from pow, which would give NaN with the exponent 1.8. The
    // scale is therefore at least 1 and can be divided by; a control of 1 gives 2.
    s.scale = 1.0f + static_cast<float>(std::pow(std::max(controls[Controls::zoom], 0.0f), 1.8f));
    s.spread = controls[Controls::spread] * 0.99f + 0.01f;
    s.cx = controls[Controls::centre] * static_cast<float>(width);
    s.cy = controls.at(Controls::centre, 1) * static_cast<float>(height);
    const float n = static_cast<float>(s.segments);
    // Reduces to -(1/4 + 1/n) of a turn. The quarter cancels the one built into the -sin, cos pair
    // of kaleidoskopPosition, which leaves a step of 1/n turn per pass: with n = 4 and no twist, a
    // pixel right of the centre samples a point above it.
    s.startAngle = (1.0f - (0.5f / n * 2.0f + 0.5f) - 0.75f) * 2.0f * 3.1415927f;
    return s;
}

namespace
{
// The position pixel (x, y) is sampled at.
void kaleidoskopPosition(int x, int y, const SKaleidoskopSettings& s, const float* sine, float& px, float& py)
{
    const float dx = static_cast<float>(x) - s.cx, dy = static_cast<float>(y) - s.cy;
    const float r = std::sqrt(dx * dx + dy * dy) * 0.9995f / s.scale;
    const float theta = std::atan2(dy, dx) + s.startAngle + r * s.twist;
    // 10430.378 is 65536 / (2 pi), from radians to table steps. A value that isn't finite or
    // wouldn't fit a long long takes index 0, as its conversion would be undefined.
    const float turns = theta * 10430.378f;
    // Angles of any size: the index taken modulo a full turn.
    const long long raw = std::isfinite(turns) && std::fabs(turns) < 9.0e18f ? static_cast<long long>(turns) : 0;
    // The remainder of a negative number is negative or zero, so a full turn is added and the
    // remainder taken again: -1 becomes 65535.
    const int i = static_cast<int>(((raw % 65536) + 65536) % 65536);
    const float sn = sine[i], cs = sine[(i + 16384) % 65536];
    px = s.cx - sn * r;
    py = s.cy + cs * r;
}
} // namespace

void MP_kaleidoskopPositions(int width, int height, const SKaleidoskopSettings& s, const float* sine,
                             float* positions)
{
    MP_FrameRunRowPassesWith(height, 0,
                             [&](int y0, int y1)
                             {
                                 for (int y = y0; y < y1; ++y)
                                     for (int x = 0; x < width; ++x)
                                     {
                                         float* p = positions + (std::int64_t(y) * width + x) * 2;
                                         kaleidoskopPosition(x, y, s, sine, p[0], p[1]);
                                     }
                             });
}

// in and out have to be different images: a position can fall on any row of in, so writing over it
// would mix turned pixels into later samples.
void MP_kaleidoskopRotate(const std::uint16_t* in, std::uint16_t* out, int width, int height,
                          const SKaleidoskopSettings& s, const float* sine, const float* positions)
{
    MP_FrameRunRowPassesWith(
        height, 0,
        [&](int y0, int y1)
        {
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < width; ++x)
                {
                    const std::int64_t n = std::int64_t(y) * width + x;
                    float px, py;
                    if (positions != nullptr)
                        px = positions[2 * n], py = positions[2 * n + 1];
                    else
                        kaleidoskopPosition(x, y, s, sine, px, py);
                    int rgb[3];
                    MP_sampleRGB16BilinearSeamless(px, py, width, height, in, &rgb[0], &rgb[1], &rgb[2]);
                    const std::int64_t at = n * 3;
                    for (int k = 0; k < 3; ++k)
                        out[at + k] = static_cast<std::uint16_t>(std::max(rgb[k], int(in[at + k])));
                }
        });
}

int MP_calcPixelKaleidoskop(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int srcBpp,
                            int dstBpp, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const SKaleidoskopSettings s = MP_kaleidoskopSettings(width, height, params);
    const std::int64_t samples = std::int64_t(width) * height * 3;
    MP_WorkBuffer<std::uint16_t> imageA(samples), imageB(samples);
    MP_WorkBuffer<float> positions(std::int64_t(width) * height * 2);
    MP_WorkBuffer<MP_Params> toneBlock(1);
    MP_CurveTable sine;
    if (!imageA || !imageB || !positions || !toneBlock || !sine) return MP_OUTOFMEMORY;
    // The tone step needs its own spread, so it works on a copy and the caller's parameters keep
    // their values.
    std::memcpy(toneBlock.get(), params, sizeof(MP_Params));
    std::uint16_t* A = imageA.get();
    std::uint16_t* B = imageB.get();
    CToneProgress progress;

    MP_BandCallbackJob table;
    table.curve = sine.get();
    MP_MT_BandArgs args;
    args.job = &table;
    MP_FrameRunTablePass(MP_calcSinLUT, args);

    // Every pass turns the pixels to the same positions: found once.
    MP_kaleidoskopPositions(width, height, s, sine.get(), positions.get());
    const std::uint16_t* in = source;
    // The first pass reads the source and each later one the image just written, so the turns add
    // up: after pass w a pixel holds roughly the brightest of its copies turned by 0 to w + 1
    // steps. Alternating B and A keeps input and output apart and the source unwritten.
    for (int w = 0; w < s.segments; ++w)
    {
        std::uint16_t* out = w % 2 == 0 ? B : A;
        MP_kaleidoskopRotate(in, out, width, height, s, sine.get(), positions.get());
        in = out;
        progress.report(static_cast<float>(w + 1) * 0.8f / static_cast<float>(s.segments));
    }

    // The tones: the weighed black and white point at the spread, plain, into A.
    MP_Params& P = *toneBlock.get();
    MP_controlsOf(P)[MP_Controls::WeighedBW::spread] = s.spread;
    constexpr SKernelRows toneRows = MP_rowsOf(MP_Controls::WeighedBW::all);
    MP_toneSetPlainRows(P, toneRows);
    progress.slice(0.8f, 0.9f);
    // After an even number of passes in is A itself, so the tone step reads and writes the same
    // image: 4 passes end in A, 3 in B. A failure returns before the result is laid over the
    // source.
    if (const int status = MP_calcPixelWeighedBW(width, height, in, A, srcBpp, dstBpp, &P);
        status != MP_SUCCESS)
        return status;
    progress.report(0.9f);

    constexpr SKernelRows rows = MP_kernelIn(MP_artKernels, MP_Kernel::Kaleidoskop).rows;
    MP_artFinishEffect(source, A, destination, width, height, params, rows, 0);
    progress.report(1.0f);
    return MP_SUCCESS;
}

// Daylight and season. Daytime moves a picture to an hour of the day through three tables: the
// exposure balanced to the picture's mean, the light's colour countered per channel, and a
// power curve for the hour, mixed in by a curve over the luminance. Yeartime moves it to a
// season by running the colour palette, the colour temperature and light and shadow with
// values from season tables, then lays the result over the picture.

#include "engine/MP_Engine.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Spline.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/denoise/MP_ImageStatistics.h"
#include "engine/operators/color/MP_ColorKernels.h"
#include "engine/operators/color/MP_ColorMix.h"
#include "engine/operators/color/MP_ColorStyles.h"
#include "engine/operators/nature/MP_NatureFrame.h"
#include "engine/operators/nature/MP_NatureKernels.h"
#include "engine/operators/tone/MP_LightShadow.h"
#include "engine/operators/tone/MP_ToneFrame.h"
#include "engine/operators/tone/MP_ToneKernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace
{
using DaytimeControls = MP_Controls::Daytime;
using YeartimeControls = MP_Controls::Yeartime;
constexpr SKernelRows kDayRows = MP_rowsOf(DaytimeControls::all);
constexpr SKernelRows kYearRows = MP_rowsOf(YeartimeControls::all);

// Brightness and colour temperature of the light, hour 0..24.
constexpr float kHourBrightness[25] = {0,    0.08f, 0.15f, 0.3f, 0.55f, 0.7f,  0.8f, 0.86f, 0.92f,
                                       0.95f, 0.98f, 1.01f, 1,    0.98f, 0.95f, 0.91f, 0.86f, 0.8f,
                                       0.7f, 0.55f, 0.3f, 0.15f, 0.08f, 0,    0};
// Stored as 0..1 and turned into a temperature by value x 15500 + 1000: 0.25 at midnight gives
// 4875, 0.3538 at noon about 6484.
constexpr float kHourTemperature[25] = {0.25f, 0.25f, 0.26f, 0.28f, 0.32f,   0.38f,   0.43f, 0.42f, 0.41f,
                                        0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                                        0.35f, 0.31f, 0.28f, 0.26f, 0.25f, 0.25f, 0.25f};

// Season tables T0..T9 at winter, spring, summer, autumn and winter again.
constexpr float kSeason[10][5] = {
    {0.25f, 0.5f, 0.5f, 0.95f, 0.25f}, {0.46f, 0.5f, 0.5f, 0.47f, 0.46f}, {0.28f, 0.55f, 0.57f, 0.92f, 0.28f},
    {0.4f, 0.5f, 0.5f, 0.5f, 0.4f},    {0.4f, 0.85f, 0.58f, 0.65f, 0.4f}, {0.28f, 0.4f, 0.5f, 0.39f, 0.28f},
    {0.5f, 0.5f, 0.5f, 0.42f, 0.5f},   {0.1f, 0.45f, 0.5f, 0.25f, 0.1f},  {0.5f, 0.55f, 0.5f, 0.43f, 0.5f},
    {0.3f, 0.8f, 0.62f, 0.8f, 0.3f},
};

// Linear step from entry i to entry i + 1, so i may be at most N - 2. The callers cap it at 23 for
// the 25 hours and at 3 for the 5 season columns.
template <std::size_t N> float interpolate(const float (&table)[N], int i, float f)
{
    return table[i] * (1.0f - f) + table[i + 1] * f;
}

// 14-bit fixed-point factors of the Daytime pixel.
struct SDayFactors
{
    // 64 bits wide because a factor above 2.0 (32768) times a sample of 65535 no longer fits a
    // signed 32-bit int.
    std::int64_t lr, lg, lb;
    // Per channel 1 + mean gain - own gain: gains of 1.0, 0.9 and 0.8 give factors of 0.9, 1.0 and
    // 1.1, so the strongest channel of the light is lowered and the weakest raised.
    std::int64_t F[3];
};
} // namespace

// All powers and the spline are evaluated once per 16-bit value into tables; the pixel work is
// then lookups and integer arithmetic. Both bit depth arguments are ignored.
int MP_calcPixelDaytime(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                        MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // One allocation holds two tables, weight in the first half and remap in the second.
    MP_WorkBuffer<int> intTables(2 * std::int64_t(MP_CURVE_TABLE_SIZE));
    MP_CurveTable balance;
    if (!intTables || !balance) return MP_OUTOFMEMORY;
    // The factor 0.9999 keeps t below 24, so i + 1 stays inside the tables. A control of 0.5 gives
    // t = 11.9988, that is i = 11 and f = 0.9988.
    const float t = std::clamp(MP_controlsOf(params)[DaytimeControls::hour], 0.0f, 1.0f) * 24.0f * 0.9999f;
    const int i = std::min(static_cast<int>(t), 23);
    const float f = t - static_cast<float>(i);
    const float b = interpolate(kHourBrightness, i, f);
    // Exponent of the hour's power curve. Brightness 1 gives 1.0 and leaves values alone;
    // brightness 0 gives 1.995, squared to about 3.98, which takes a mid grey of 0.5 down to about
    // 0.06. Squaring applies from 1 upwards, so it steepens the darkening but not the slight lift
    // near noon.
    float e = (1.0f - b * 0.5f) * 1.99f + 0.005f;
    if (e >= 1.0f) e = e * e;
    const float K = interpolate(kHourTemperature, i, f) * 15500.0f + 1000.0f;
    float gain[3];
    GetRGBFromTemperatur(K, &gain[0], &gain[1], &gain[2]);
    // Exponent that pulls the exposure towards the middle: a mean of 0.5 gives 1, a dark 0.2 gives
    // 0.49 and lifts the picture, a bright 0.8 gives 1.51 and lowers it.
    const float a = (MP_UI_GetAverageLuminance(static_cast<float>(width), static_cast<float>(height), source) - 0.5f) *
                        1.7f + 1.0f;
    MP_prepareGeometrySets(width, height, kDayRows.geometry, params);

    int* weight = intTables.get();
    int* remap = weight + MP_CURVE_TABLE_SIZE;
    float* curve = balance.get();
    // Six curve points stored as x, y pairs; the spline call below wants the six x values first
    // and then the six y values.
    const float* r = MP_controlsOf(params).row(DaytimeControls::masking);
    MP_FrameRunTablePassWith(
        [&](int first, int end)
        {
            for (int k = first; k < end; ++k)
            {
                const float x = static_cast<float>(k) / 65535.0f;
                // The spline can leave 0..1 between its points, so the weight is clamped where a
                // pixel reads it, not here.
                weight[k] = static_cast<int>(
                    MP_cubicSpline(x, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11], 1) *
                    32767.0f);
                remap[k] = static_cast<int>(std::pow(x, e) * 65535.0f);
                curve[k] = std::pow(x, a) * 65535.0f;
            }
        });

    SDayFactors fx;
    fx.lr = static_cast<std::int64_t>(params->lumr * 16384.0f);
    fx.lg = static_cast<std::int64_t>(params->lumg * 16384.0f);
    fx.lb = static_cast<std::int64_t>(params->lumb * 16384.0f);
    const std::int64_t M = static_cast<std::int64_t>((gain[0] + gain[1] + gain[2]) / 3.0f * 16384.0f);
    for (int c = 0; c < 3; ++c)
        fx.F[c] = M - static_cast<std::int64_t>(gain[c] * 16384.0f) + 16384;
    // The luminance that picks the weight is taken from the balanced pixel, before the colour
    // shift. Where the weight is 0 the result is the balanced sample, not the source sample, so
    // the exposure balance acts on the whole picture.
    auto pixel = [&](const std::uint16_t* s, int (&out)[3])
    {
        std::int64_t balanced[3];
        for (int c = 0; c < 3; ++c)
            balanced[c] = static_cast<std::int64_t>(std::clamp(curve[s[c]], 0.0f, 65535.0f));
        // Y indexes the weight table and must stay within 0..65535 even if the luminance factors
        // add up to more than 1.
        const std::int64_t Y =
            std::clamp<std::int64_t>((fx.lr * balanced[0] + fx.lg * balanced[1] + fx.lb * balanced[2]) >> 14, 0, 65535);
        const std::int64_t m = std::clamp(weight[Y], 0, 32767);
        for (int c = 0; c < 3; ++c)
        {
            // Clamped because it indexes remap, and a factor above 1 can push a bright sample past
            // 65535.
            const std::int64_t shifted = std::clamp<std::int64_t>((fx.F[c] * balanced[c]) >> 14, 0, 65535);
            // The two weights add up to 32767 while the shift divides by 32768, so full white
            // comes out as 65533.
            out[c] = static_cast<int>((remap[shifted] * m + (32767 - m) * balanced[c]) >> 15);
        }
    };
    MP_MT_BandJob job;
    MP_FrameBeginJob(job, width, height, source, destination, params, kDayRows);
    MP_natureRunPixels(
        job, params, kDayRows.geometry, 8,
        [&](int, int, const std::uint16_t* s, std::uint16_t* o)
        {
            int out[3];
            pixel(s, out);
            for (int c = 0; c < 3; ++c)
                o[c] = static_cast<std::uint16_t>(std::clamp(out[c], 0, 65535));
        },
        [&](int x, int y, MP_float3)
        {
            // Same result as a 0..1 colour for one position. The colour passed in is unnamed and
            // ignored; the pixel is read again from the source.
            int out[3];
            pixel(source + MP_artAt(job, x, y), out);
            return MP_float3{static_cast<float>(out[0]) / 65535.0f, static_cast<float>(out[1]) / 65535.0f,
                             static_cast<float>(out[2]) / 65535.0f};
        });
    return MP_SUCCESS;
}

// The three operators run one after another on a private copy of the parameters, the first from
// source into W and the others in place on W. The destination is written by the last step, so an
// operator that fails returns its status before that.
int MP_calcPixelYeartime(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int srcBpp,
                         int dstBpp, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_WorkBuffer<std::uint16_t> working(std::int64_t(width) * height * 3);
    // The season values go into this copy, so the caller's own palette, temperature and light
    // settings stay as they are.
    auto P = std::make_unique<MP_Params>(*params);
    if (!working) return MP_OUTOFMEMORY;
    float kept[MP_MAX_PARAMETERSETS];
    // The season's geometry row, saved before the geometry is prepared and copied into the
    // geometry row of each operator below, so that they act with the same geometry settings.
    std::memcpy(kept, params->p[kYearRows.geometry], sizeof kept);
    MP_prepareGeometrySets(width, height, kYearRows.geometry, params);

    // Runs 0..3.9996 over the five columns. A control of 0.375 gives about 1.5, halfway from
    // spring to summer, so T[4] is about 0.715, between 0.85 and 0.58.
    const float s = std::clamp(MP_controlsOf(params)[YeartimeControls::season], 0.0f, 1.0f) * 4.0f * 0.9999f;
    const int i = std::min(static_cast<int>(s), 3);
    const float f = s - static_cast<float>(i);
    float T[10];
    for (int k = 0; k < 10; ++k)
        T[k] = interpolate(kSeason[k], i, f);
    auto setRow = [&](int row, const float* values) { std::memcpy(P->p[row], values, sizeof kept); };

    CToneProgress progress;
    std::uint16_t* W = working.get();
    // Colour palette: red, orange, yellow, green, sky blue, royal blue, purple, magenta.
    using CP = MP_Controls::ColorPalette;
    const auto colorPalette = MP_controlsOf(P.get());
    // The table numbers do not follow the palette's order; T[5] and T[7] are left out here and
    // serve the temperature and the lights.
    const float palette[8] = {T[0], T[2], T[9], T[4], T[8], T[6], T[1], T[3]};
    for (int k = 0; k < 8; ++k)
        colorPalette[CP::colours[k]] = palette[k];
    // Set explicitly because the copy still holds whatever layer values the caller had for the
    // palette.
    colorPalette[CP::layer] = 0.0f;
    colorPalette.at(CP::layer, 1) = 100.0f;
    setRow(CP::geometry.row, kept);
    progress.slice(0.0f, 1.0f / 3.0f);
    if (const int status = MP_calcPixelColorPalette(width, height, source, W, srcBpp, dstBpp, P.get());
        status != MP_SUCCESS)
        return status;
    // Colour temperature with a flat masking curve at 1.
    using CT = MP_Controls::ColorTemperature;
    const auto colorTemperature = MP_controlsOf(P.get());
    colorTemperature[CT::temperature] = T[5];
    for (int k = 0; k < 6; ++k)
    {
        // Points at x = 0, 0.2 up to 1.0, all with y = 1, replace the masking curve carried over
        // from the caller.
        colorTemperature.at(CT::masking, 2 * k) = 0.2f * static_cast<float>(k);
        colorTemperature.at(CT::masking, 2 * k + 1) = 1.0f;
    }
    colorTemperature[CT::layer] = 0.0f;
    colorTemperature.at(CT::layer, 1) = 100.0f;
    setRow(CT::geometry.row, kept);
    progress.slice(1.0f / 3.0f, 2.0f / 3.0f);
    // W now holds samples in the destination's depth, so dstBpp describes both sides from here on.
    if (const int status = MP_calcPixelColorTemperature(width, height, W, W, dstBpp, dstBpp, P.get());
        status != MP_SUCCESS)
        return status;
    // Light and shadow.
    using LS = MP_Controls::LightShadow;
    const auto lightShadow = MP_controlsOf(P.get());
    lightShadow[LS::whiteClip] = 1.0f;
    lightShadow[LS::blackClip] = 0.0f;
    // Varies from 0.1 in winter to 0.5 in summer, while the shadows stay at 0.5 all year.
    lightShadow[LS::lights] = T[7];
    lightShadow[LS::shadows] = 0.5f;
    lightShadow[LS::layer] = 0.0f;
    lightShadow.at(LS::layer, 1) = 100.0f;
    setRow(LS::geometry.row, kept);
    progress.slice(2.0f / 3.0f, 1.0f);
    if (const int status = MP_calcPixelLightShadow(width, height, W, W, dstBpp, dstBpp, P.get());
        status != MP_SUCCESS)
        return status;

    // Takes the caller's params rather than P, so the season's own rows, not the values set for
    // the three operators, govern how W is laid over the source.
    MP_artFinishPrepared(source, W, destination, width, height, params, kYearRows, 0);
    progress.report(1.0f);
    return MP_SUCCESS;
}

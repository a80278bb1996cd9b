/*
 * Blends a kernel's result over the image by numbered layer blend types, and works out how
 * strongly geometry sets let the effect through at a pixel. The blend half keeps no state: a type
 * number picks a formula on base B and effect E. The geometry half has two phases. The driver
 * first turns a parameter row into lookup tables held for its band-task group; tasks of the same
 * group then ask for the opacity at (x, y), which costs table lookups instead of powers. Both
 * phases must see the same parameter block, because the opacity also reads the set count stored
 * there.
 */
#include "engine/MP_Blend.h"

#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <new>

// The position in this table is the type number MP_calcLayerBlendMode takes, so an entry cannot be
// moved or dropped without shifting the meaning of those after it. Types 48, 49 and 59 have no
// formula and hold null, which a reader of the table must test for.
const char* const MP_LayerBlendModeKeys[MP_LAYER_BLENDMODE_COUNT] = {
    "Blendmode Normal",
    "Blendmode Aufhellen",
    "Blendmode Abdunkeln",
    "Blendmode Multiplizieren",
    "Blendmode Durchschnitt",
    "Blendmode Länge",
    "Blendmode Doppelte Stärke",
    "Blendmode Differenz",
    "Blendmode Negation",
    "Blendmode Negativ Multiplizieren",
    "Blendmode Ausschluss",
    "Blendmode Quadratische Division",
    "Blendmode Weiches Licht",
    "Blendmode Hartes Licht",
    "Blendmode Farbig abwedeln",
    "Blendmode Farbig nachbelichten",
    "Blendmode Linear abwedeln",
    "Blendmode Linear nachbelichten",
    "Blendmode Lineares Licht",
    "Blendmode Strahlendes Licht",
    "Blendmode Lichtpunkt",
    "Blendmode Harte Mischung",
    "Blendmode Reflektieren",
    "Blendmode Leuchten",
    "Blendmode Phoenix",
    "Blendmode Division",
    "Blendmode Kubisch",
    "Blendmode Euklidisch",
    "Blendmode Farbe expandieren",
    "Blendmode Farbe komprimieren",
    "Blendmode Überblenden",
    "Blendmode Invers Addieren",
    "Blendmode Schatten dominieren",
    "Blendmode Mitteltöne dominieren",
    "Blendmode Lichter dominieren",
    "Blendmode Graustufen dominieren",
    "Blendmode Farben dominieren",
    "Blendmode Rotkanal",
    "Blendmode Grünkanal",
    "Blendmode Blaukanal",
    "Blendmode kein Rotkanal",
    "Blendmode kein Grünkanal",
    "Blendmode kein Blaukanal",
    "Blendmode tiefe Schatten",
    "Blendmode helle Lichter",
    "Blendmode Addieren",
    "Blendmode begrenzt Addieren",
    "Blendmode Differenz Addieren",
    nullptr,
    nullptr,
    "Blendmode HSV Farbton",
    "Blendmode HSV Sättigung",
    "Blendmode HSV Farbe",
    "Blendmode HSV Luminanz",
    "Blendmode HSV Geometrisch",
    "Blendmode HSV Minimum Luminanz",
    "Blendmode HSV Maximum Luminanz",
    "Blendmode HSV Minimum Farbe",
    "Blendmode HSV Maximum Farbe",
    nullptr,
    "Blendmode HSL Farbton",
    "Blendmode HSL Sättigung",
    "Blendmode HSL Farbe",
    "Blendmode HSL Luminanz",
    "Blendmode HSL Geometrisch",
    "Blendmode HSL Minimum Luminanz",
    "Blendmode HSL Maximum Luminanz",
    "Blendmode HSL Minimum Farbe",
    "Blendmode HSL Maximum Farbe",
};

namespace
{

// ---- Layer blend -------------------------------------------------------------------

// m(X) of the blend formulas.
inline float mean(MP_float3 c)
{
    // The factor is 0.333, not an exact third: white gives 0.999, so a weight of 1 - mean(B) ends
    // at 0.001 on a white base rather than at 0.
    return (c.r + c.g + c.b) * 0.333f;
}

// E w + B (1 - w), one weight for all channels.
inline MP_float3 mixBlend(MP_float3 base, MP_float3 effect, float w)
{
    return MP_calcGeometryMethodBlend(base, effect, w);
}

// Calls channel with the base value first and the effect second. Many formulas are not symmetric,
// so a new lambda must keep the (b, e) order.
template <class Channel> inline MP_float3 perChannel(MP_float3 base, MP_float3 effect, Channel channel)
{
    return {channel(base.r, effect.r), channel(base.g, effect.g), channel(base.b, effect.b)};
}

inline float vividLight(float b, float e)
{
    return b <= 0.5f ? 1.0f - (1.0f - e) / (2.0f * b + MP_EPSILON) : e / (2.0f * (1.0f - b) + MP_EPSILON);
}

inline float hardLight(float b, float e)
{
    return b <= 0.5f ? 2.0f * b * e : 1.0f - 2.0f * (1.0f - b) * (1.0f - e);
}

// Average absolute distance of the channels from their mean: 0 for a grey.
inline float colourfulness(MP_float3 c)
{
    const float m = mean(c);
    // Pure red has the mean 0.333 and the distances 0.667, 0.333 and 0.333, which makes about
    // 0.444. Types 35 and 36 therefore work with values well below 1 even for strong colours.
    return (std::fabs(m - c.r) + std::fabs(m - c.g) + std::fabs(m - c.b)) * 0.333f;
}

using ToHue = void (*)(float, float, float, float*, float*, float*);

// Types 50..58 (HSV) and 60..68 (HSL): B and E in hue, saturation and value or
// lightness, combined by `combination` 0..8 and converted back.
MP_float3 blendInHueSpace(MP_float3 base, MP_float3 effect, int combination, ToHue toHue, ToHue fromHue)
{
    float hB, sB, vB, hE, sE, vE;
    toHue(base.r, base.g, base.b, &hB, &sB, &vB);
    toHue(effect.r, effect.g, effect.b, &hE, &sE, &vE);
    // Starting from the base means a combination has to name only what it changes. Hue is taken
    // whole from one side and never averaged, so its wrap-around needs no handling.
    float h = hB, s = sB, v = vB;
    switch (combination)
    {
    case 0:
        h = hE;
        break;
    case 1:
        s = sE;
        break;
    case 2:
        h = hE;
        s = sE;
        break;
    case 3:
        v = vE;
        break;
    case 4:
        // Geometric means of saturation and of value or lightness; the hue stays the base's. A
        // zero on either side forces a zero.
        s = MP_sqrt(sB * sE);
        v = MP_sqrt(vB * vE);
        break;
    case 5:
        v = MP_fmin(vB, vE);
        break;
    case 6:
        v = MP_fmax(vB, vE);
        break;
    case 7:
        s = MP_fmin(sB, sE);
        break;
    default:
        s = MP_fmax(sB, sE);
        break;
    }
    MP_float3 out;
    fromHue(h, s, v, &out.r, &out.g, &out.b);
    return out;
}

} // namespace

// Formulas are written for channels in 0..1, but several results leave that range: type 16 reaches
// 2 for two white inputs, and type 17 falls to -1 for two black ones. Only some types, such as 45
// to 47, cap their result at 1, so a caller storing integers has to limit the value itself.
MP_float3 MP_calcLayerBlendMode(MP_float3 B, MP_float3 E, int type)
{
    constexpr float eps = MP_EPSILON;
    switch (type)
    {
    case 1:
        return perChannel(B, E, [](float b, float e) { return MP_fmax(e, b); });
    case 2:
        return perChannel(B, E, [](float b, float e) { return MP_fmin(e, b); });
    case 3:
        return perChannel(B, E, [](float b, float e) { return e * b; });
    case 4:
        return perChannel(B, E, [](float b, float e) { return (e + b) / 2.0f; });
    case 5:
        // For equal inputs this is x^1.5: b = e = 0.25 gives sqrt(0.5 x 0.0625 / 2) = 0.125.
        return perChannel(B, E, [](float b, float e) { return MP_sqrt((e + b) * e * b / 2.0f); });
    case 6:
        // Doubles the effect's departure from the base: b = 0.5, e = 0.6 gives 0.7.
        return perChannel(B, E, [](float b, float e) { return b + 2.0f * (e - b); });
    case 7:
        return perChannel(B, E, [](float b, float e) { return std::fabs(e - b); });
    case 8:
        // Rises with the sum up to e + b = 1 and falls beyond it: 0.3 and 0.4 give 0.7, 0.8 and
        // 0.7 give 0.5.
        return perChannel(B, E, [](float b, float e) { return 1.0f - std::fabs(1.0f - e - b); });
    case 9:
        return perChannel(B, E, [](float b, float e) { return 1.0f - (1.0f - e) * (1.0f - b); });
    case 10:
        return perChannel(B, E, [](float b, float e) { return e + b - 2.0f * e * b; });
    case 11:
        // The smaller value squared over the larger one, so for inputs in 0..1 the quotient cannot
        // exceed the smaller: 0.2 and 0.8 give about 0.05 in either order.
        return perChannel(B, E,
                          [](float b, float e) { return e > b ? b * b / (e + eps) : e * e / (b + eps); });
    case 12:
        return perChannel(B, E,
                          [](float b, float e)
                          {
                              // A negative effect value would make the square root below
                              // undefined.
                              e = e < 0.0f ? 0.0f : e;
                              // The base steers the curve applied to the effect: b = 0 gives e
                              // squared, b = 0.5 leaves e unchanged and b = 1 gives the square
                              // root of e.
                              return b <= 0.5f ? e + (e - e * e) * (2.0f * b - 1.0f)
                                               : e + (MP_sqrt(e) - e) * (2.0f * b - 1.0f);
                          });
    case 13:
        return perChannel(B, E, hardLight);
    case 14:
        // At b = 1 only the epsilon is left as divisor, so the quotient becomes very large instead
        // of infinite.
        return perChannel(B, E, [](float b, float e) { return e / (1.0f - b + eps); });
    case 15:
        return perChannel(B, E, [](float b, float e) { return 1.0f - (1.0f - e) / (b + eps); });
    case 16:
        return perChannel(B, E, [](float b, float e) { return e + b; });
    case 17:
        return perChannel(B, E, [](float b, float e) { return e + b - 1.0f; });
    case 18:
        return perChannel(B, E, [](float b, float e) { return e + 2.0f * b - 1.0f; });
    case 19:
        return perChannel(B, E, vividLight);
    case 20:
        return perChannel(B, E,
                          [](float b, float e)
                          {
                              // The effect is held between 2b - 1 and 2b. With b = 0.75 the lower
                              // bound is 0.5 and lifts e = 0.3 to 0.5; with b = 0.25 the upper
                              // bound is 0.5 and lowers e = 0.8 to 0.5.
                              const float low = 2.0f * b - 1.0f;
                              const float high = 2.0f * b;
                              return e < low ? low : (e > high ? high : e);
                          });
    case 21:
        // Each channel becomes exactly 0 or 1, by whether vividLight reaches 0.5: for e = 0.4, b =
        // 0.25 gives 0 and b = 0.75 gives 1.
        return perChannel(B, E, [](float b, float e) { return vividLight(b, e) < 0.5f ? 0.0f : 1.0f; });
    case 22:
        return perChannel(B, E, [](float b, float e) { return e * e / (1.0f - b + eps); });
    case 23:
        // The maximum keeps the divisor at epsilon or more when the effect is above 1.
        return perChannel(B, E, [](float b, float e) { return b * b / (MP_fmax(0.0f, 1.0f - e) + eps); });
    case 24:
        return perChannel(B, E, [](float b, float e) { return MP_fmin(e, b) - MP_fmax(e, b) + 1.0f; });
    case 25:
        return perChannel(B, E, [](float b, float e) { return e / (b + eps); });
    case 26:
        return perChannel(B, E, [](float b, float e) { return MP_sqrt(e * e * e + b * b * b); });
    case 27:
        return perChannel(B, E, [](float b, float e) { return MP_sqrt((e * e + b * b) / 2.0f); });
    case 28:
    {
        const float m = mean(E);
        // The mean is the effect's while b is the base channel. With m = 0.5, b = 0.3 and e = 0.6
        // this gives 0.5; type 29 turns the sign and gives 0.7.
        return perChannel(B, E, [m](float b, float e) { return e - (m - b) / 2.0f; });
    }
    case 29:
    {
        const float m = mean(E);
        return perChannel(B, E, [m](float b, float e) { return e + (m - b) / 2.0f; });
    }
    case 30:
    {
        // The effect's own brightness picks multiply or screen for all channels.
        const float n = (E.r + E.g + E.b) * 0.33333f;
        return perChannel(B, E,
                          [n](float b, float e)
                          { return n < 0.5f ? 2.0f * b * e : 1.0f - 2.0f * (1.0f - b) * (1.0f - e); });
    }
    case 31:
        // Effect values of 0 and 1 add nothing; the largest addition is 0.25, at e = 0.5.
        return perChannel(B, E, [](float b, float e) { return e * (1.0f - e) + b; });
    case 32:
        return mixBlend(B, E, 1.0f - mean(B));
    case 33:
        // The weight peaks at a base mean of 0.5 and falls linearly to both ends: a mean of 0.25
        // gives 0.5, a mean of 0 gives 0.
        return mixBlend(B, E, 1.0f - 2.0f * std::fabs(0.5f - mean(B)));
    case 34:
        return mixBlend(B, E, mean(B));
    case 35:
    {
        // The fourth power makes the effect fade quickly as the base gains colour: pure red has t
        // of about 0.556 and a weight of about 0.096.
        const float t = 1.0f - colourfulness(B);
        const float t2 = t * t;
        return mixBlend(B, E, t2 * t2);
    }
    case 36:
        // The fourth root works the other way and lifts small values: a colourfulness of 0.444
        // already gives a weight of about 0.82.
        return mixBlend(B, E, MP_pow(colourfulness(B), 0.25f));
    case 37:
        return {E.r, B.g, B.b};
    case 38:
        return {B.r, E.g, B.b};
    case 39:
        return {B.r, B.g, E.b};
    case 40:
        return {B.r, E.g, E.b};
    case 41:
        return {E.r, B.g, E.b};
    case 42:
        return {E.r, E.g, B.b};
    case 43:
    {
        // Squaring keeps the effect closer to the dark end than type 32 does: a base mean of 0.5
        // weighs 0.25 here and 0.5 there.
        const float w = 1.0f - mean(B);
        return mixBlend(B, E, w * w);
    }
    case 44:
    {
        const float w = mean(B);
        return mixBlend(B, E, w * w);
    }
    case 45:
        return perChannel(B, E, [](float b, float e) { return MP_fmin(1.0f, e + b); });
    case 46:
    {
        // One headroom from the base's mean serves all channels. At a mean of 0.8, b = 0.8 and e =
        // 0.5 give 0.8 + 0.5 x 0.2 = 0.9.
        const float room = 1.0f - mean(B);
        return perChannel(B, E, [room](float b, float e) { return MP_fmin(1.0f, b + e * room); });
    }
    case 47:
        return perChannel(B, E, [](float b, float e) { return MP_fmin(1.0f, e + std::fabs(e - b)); });
    default:
        break;
    }
    // The HSV and HSL ranges share one combination numbering, so type 53 and type 63 both mean
    // combination 3, in different colour spaces.
    if (type >= 50 && type <= 58)
    {
        return blendInHueSpace(B, E, type - 50, MP_RGBtoHSV, MP_HSVtoRGB);
    }
    if (type >= 60 && type <= 68)
    {
        return blendInHueSpace(B, E, type - 60, MP_RGBtoHSL, MP_HSLtoRGB);
    }
    // Type 0 ends here, and so does any number without a formula: the effect replaces the base.
    return E;
}

// ---- Geometry sets -----------------------------------------------------------------

namespace
{

// Terms are t^e in 28-bit fixed point: 2^28 stands for t^e = 1 (the set's rim).
constexpr std::int32_t kTermRim = 1 << 28;
// The largest term, or sum of two terms, that still counts as inside. A sum equal to the rim is
// outside, which also keeps the falloff index at 16383 or less.
constexpr std::int32_t kTermInside = kTermRim - 1;
// Twice the rim, so a single outside term pushes any sum out, while two of them add up to 2^30 and
// still fit in 32 bits.
constexpr std::int32_t kTermOutside = 1 << 29;
constexpr float kTermScale = 268435456.0f; // 2^28
// A term sum >> kFalloffShift indexes the falloff table.
constexpr int kFalloffShift = 14;

// Floats of a prepared set.
enum GeometryFloat
{
    kDirection = 0,
    kInverseHalfWidth = 1,
    kInverseHalfHeight = 2,
    kFalloffExponent = 3,
    kShapeExponent = 4,
    kStrength = 5,
    kCentreX = 6,
    kCentreY = 7,
};

// The sets that reach one image row.
struct GeometryRowSets
{
    std::uint8_t add[MP_MAX_GEOMETRYSETS];
    std::uint8_t sub[MP_MAX_GEOMETRYSETS];
    std::int32_t addCount;
    std::int32_t subCount;
};

// The two terms of one coordinate value c: column x = c and row y = c.
struct GeometryTerms
{
    // Both members share one array but not one meaning of the index: column is filled for c below
    // the width, row for c below the height. Past the shorter side one of them holds no valid
    // value.
    std::int32_t column;
    std::int32_t row;
};

// Remembers which prepared values a falloff table was made from. Image size and centre are not
// part of it, because the table runs over the normalised distance; moving a set or changing the
// image size keeps the table. Comparison is exact, and built keeps a fresh all-zero key from
// matching.
struct FalloffKey
{
    float exponent = 0.0f;
    float shape = 0.0f;
    float strength = 0.0f;
    bool built = false;

    bool matches(float h, float e, float s) const
    {
        return built && exponent == h && shape == e && strength == s;
    }
};

// The geometry tables of one band-task group. A run prepares its sets into the tables of
// the group its driver holds, and its band tasks, which know the group they were started
// in, read them there: a run on another thread holds another group and other tables.
struct GeometryTables
{
    // Per set, indexed by coordinate up to the longer image side.
    GeometryTerms* terms[MP_MAX_GEOMETRYSETS] = {};
    int termCapacity[MP_MAX_GEOMETRYSETS] = {};
    GeometryRowSets* rows = nullptr;
    int rowCapacity = 0;
    // Set when the last preparation could not get its tables.
    bool missing = false;
    // Stored inside the struct, so these tables and their keys outlive MP_freeGeometryTables and
    // stay usable afterwards.
    float falloff[MP_MAX_GEOMETRYSETS][MP_GEOMETRY_FALLOFF_SIZE];
    FalloffKey falloffKey[MP_MAX_GEOMETRYSETS];
};

// Made by the first preparation of a group, on the thread that holds the group, and kept
// for the program's life (freeing the tables frees their rows and terms only).
GeometryTables* g_groupGeometry[MP_MT_GROUP_COUNT] = {};

// The reading side: it never creates tables, so a task of a group that has prepared nothing gets
// null.
GeometryTables* geometryOfRun()
{
    const int group = MP_MT_RunGroup();
    return group >= 0 && group < MP_MT_GROUP_COUNT ? g_groupGeometry[group] : nullptr;
}

// The calling run's tables, made when its group has none yet; null without memory.
GeometryTables* geometryOfRunMade()
{
    const int group = MP_MT_RunGroup();
    if (group < 0 || group >= MP_MT_GROUP_COUNT) return nullptr;
    // A reference to the slot, so that a new object is stored for the group and found by its later
    // tasks.
    GeometryTables*& tables = g_groupGeometry[group];
    if (tables == nullptr) tables = new (std::nothrow) GeometryTables;
    return tables;
}

// What the preparation's band tasks read.
struct GeometryJob
{
    GeometryTables* tables = nullptr;
    int width = 0;
    int height = 0;
    bool panorama = false;
    // Points into the parameter block itself. The sets are rewritten there before the first band
    // task starts, so the tasks see prepared values.
    const float* row = nullptr; // the prepared parameter row
    int activeCount = 0;
    int active[MP_MAX_GEOMETRYSETS] = {};
    int rebuildCount = 0;
    int rebuild[MP_MAX_GEOMETRYSETS] = {}; // sets whose falloff table changes
    const MP_Params* params = nullptr;
};

inline const float* setFloats(const float* row, int set)
{
    return row + set * MP_GEOMETRY_SET_FLOATS;
}

// Term of a distance t measured in half axes, for shape exponent e.
inline std::int32_t geometryTerm(float t, float e)
{
    // A distance of exactly one half axis gives the rim value and is already outside. For e = 2, t
    // = 0.5 gives 0.25 x 2^28 = 67108864. Testing t first keeps large powers out of the integer
    // conversion.
    return t <= 1.0f ? static_cast<std::int32_t>(MP_pow(t, e) * kTermScale) : kTermOutside;
}

// A band is a range of table entries, and each band goes through all sets to be rebuilt; no two
// bands write the same entry.
void geometryFalloffBand(const MP_MT_BandArgs& args)
{
    const GeometryJob& job = *static_cast<const GeometryJob*>(args.job);
    for (int n = 0; n < job.rebuildCount; ++n)
    {
        const int set = job.rebuild[n];
        const float* f = setFloats(job.row, set);
        const float h = f[kFalloffExponent];
        const float strength = f[kStrength];
        const float radiusExponent = 1.0f / (MP_GEOMETRY_SHARPNESS_EXP * f[kShapeExponent] + 0.92f);
        float* table = job.tables->falloff[set];
        for (int k = args.y0; k < args.y1; ++k)
        {
            // The factor 16385 stretches the index over the full range: 16383 x 16385 = 2^28 - 1,
            // which rounds to 2^28 as a float. The last index thus lands on radius 1, and the base
            // of the outer power does not go negative.
            const float radius = static_cast<float>(k * 16385) / kTermScale;
            // h shapes the edge. Where the inner power is 0.5, h = 2 leaves a quarter of the
            // strength, while h = 0.001 leaves about 0.999 of it, so the set stays nearly flat up
            // to its rim.
            table[k] = MP_pow(1.0f - MP_pow(radius, radiusExponent), h) * strength;
        }
    }
}

void geometryColumnBand(const MP_MT_BandArgs& args)
{
    const GeometryJob& job = *static_cast<const GeometryJob*>(args.job);
    const int width = job.width;
    for (int n = 0; n < job.activeCount; ++n)
    {
        const int set = job.active[n];
        const float* f = setFloats(job.row, set);
        GeometryTerms* terms = job.tables->terms[set];
        for (int x = args.y0; x < args.y1; ++x)
        {
            float distance = std::fabs(static_cast<float>(x) - f[kCentreX]);
            if (job.panorama)
            {
                // The image wraps around: a set near one border also reaches the other.
                distance = MP_fmin(std::fabs(static_cast<float>(x - width) - f[kCentreX]), distance);
                // Example: width 1000, centre 990, x = 5. The direct distance is 985, the one from
                // x - width is 1985 and this one is 15, so the pixel lies close to the set.
                distance = MP_fmin(distance, std::fabs(static_cast<float>(x + width) - f[kCentreX]));
            }
            terms[x].column = geometryTerm(distance * f[kInverseHalfWidth], f[kShapeExponent]);
        }
    }
}

void geometryRowBand(const MP_MT_BandArgs& args)
{
    const GeometryJob& job = *static_cast<const GeometryJob*>(args.job);
    for (int n = 0; n < job.activeCount; ++n)
    {
        const int set = job.active[n];
        const float* f = setFloats(job.row, set);
        GeometryTerms* terms = job.tables->terms[set];
        for (int y = args.y0; y < args.y1; ++y)
        {
            const float distance = std::fabs(static_cast<float>(y) - f[kCentreY]);
            terms[y].row = geometryTerm(distance * f[kInverseHalfHeight], f[kShapeExponent]);
        }
    }
}

// Lists the sets of `indices` whose row term at y is inside; returns their count.
inline std::int32_t listSetsOnRow(const GeometryTables& tables, const std::int32_t* indices, int count, int y,
                                  std::uint8_t* listed)
{
    std::int32_t listedCount = 0;
    for (int n = 0; n < count; ++n)
    {
        const int set = indices[n];
        // A row term at the rim or beyond rules the set out for the whole row, whatever the
        // column, so the per-pixel loop need not look at it.
        if (tables.terms[set][y].row <= kTermInside)
        {
            listed[listedCount++] = static_cast<std::uint8_t>(set);
        }
    }
    return listedCount;
}

// Needs the finished row terms of the listed sets, so it must run after geometryRowBand has been
// waited for.
void geometryRowListBand(const MP_MT_BandArgs& args)
{
    const GeometryJob& job = *static_cast<const GeometryJob*>(args.job);
    const MP_Params& params = *job.params;
    for (int y = args.y0; y < args.y1; ++y)
    {
        GeometryRowSets& rowSets = job.tables->rows[y];
        rowSets.addCount =
            listSetsOnRow(*job.tables, params.geometry_addidx, params.geometry_addam, y, rowSets.add);
        rowSets.subCount =
            listSetsOnRow(*job.tables, params.geometry_subidx, params.geometry_subam, y, rowSets.sub);
    }
}

// One band step of the preparation: MP_thread_count bands over [0, count), then wait.
void runGeometryBands(MP_MT_BandFunc fn, GeometryJob& job, int count)
{
    MP_MT_BandArgs args;
    args.job = &job;
    MP_MT_ForEachSingleBand(count, MP_thread_count,
                            [&](int y0, int y1)
                            {
                                args.y0 = y0;
                                args.y1 = y1;
                                MP_MT_StartTask(fn, args);
                            });
    // The job lives on the caller's stack, and the next step may read what this one wrote; both
    // depend on waiting here.
    MP_MT_WaitTasks();
}

// Rewrites one active set of a parameter row into its prepared form.
void prepareSetFloats(float* f, int width, int height)
{
    // The slots change meaning in place, so a second call on the same values would scale them
    // again. The 0.001 keeps a size of 0 from dividing by zero: 0.5 at a width of 1000 becomes 1 /
    // 500.5, and 0 becomes 1 / 1.
    f[kInverseHalfWidth] = 1.0f / ((0.001f + 0.999f * f[kInverseHalfWidth]) * static_cast<float>(width));
    f[kInverseHalfHeight] = 1.0f / ((0.001f + 0.999f * f[kInverseHalfHeight]) * static_cast<float>(height));
    // 2 for a soft edge down to 0.001 for a hard one.
    f[kFalloffExponent] = 0.001f + (1.0f - f[kFalloffExponent]) * 1.999f;
    // From about 1 (diamond) through 2 (ellipse) to 18 (almost a rectangle).
    const float l = 0.001f + 0.999f * f[kShapeExponent];
    // Both branches meet at exponent 2 for l = 0.5. Above it the growth is quadratic: a setting of
    // 0.75 gives l = 0.75025, steep = 2.002 and an exponent near 6.01.
    const float steep = (l - 0.5f) * 8.0f;
    f[kShapeExponent] = l < 0.5f ? 2.0f * l + 1.0f : steep * steep + 2.0f;
    f[kCentreX] = f[kCentreX] * static_cast<float>(width);
    f[kCentreY] = f[kCentreY] * static_cast<float>(height);
}

// Grows one table to hold `needed` elements; false when that fails
// (the old table then stays as it was).
template <class T> bool growTable(T*& table, int& capacity, int needed)
{
    if (needed <= capacity)
    {
        return true;
    }
    // The old contents are not carried over, so a grown table has to be filled again before it is
    // read.
    T* grown = static_cast<T*>(MP_Alloc(static_cast<std::uint64_t>(needed) * sizeof(T)));
    if (grown == nullptr)
    {
        return false;
    }
    MP_Free(table);
    table = grown;
    capacity = needed;
    return true;
}

// Largest falloff of the listed sets that cover (x, y); -1 when none does.
inline float strongestCover(const GeometryTables& tables, const std::uint8_t* sets, int count, int x, int y)
{
    float strongest = -1.0f;
    for (int n = 0; n < count; ++n)
    {
        const int set = sets[n];
        const GeometryTerms* terms = tables.terms[set];
        std::int32_t c = terms[x].column;
        if (c <= kTermInside)
        {
            // The sum of both powers is compared with 1, so no root is needed. With e = 2 and half
            // an axis in each direction the sum is 2^27, which is inside and picks falloff entry
            // 8192.
            c += terms[y].row;
            if (c <= kTermInside)
            {
                strongest = MP_fmax(strongest, tables.falloff[set][c >> kFalloffShift]);
            }
        }
    }
    return strongest;
}

bool growGeometryTables(GeometryTables& tables, int width, int height)
{
    const int coordinates = MP_imax(width, height);
    bool complete = true;
    for (int set = 0; set < MP_MAX_GEOMETRYSETS; ++set)
    {
        // The call stands before the && so that the remaining tables are still grown after one has
        // failed.
        complete = growTable(tables.terms[set], tables.termCapacity[set], coordinates) && complete;
    }
    complete = growTable(tables.rows, tables.rowCapacity, height) && complete;
    return complete;
}

} // namespace

// Reserves memory ahead of a run. Because growing discards contents, call it before
// MP_prepareGeometrySets and not between that and the opacity lookups. It leaves the missing flag
// alone.
bool MP_allocGeometryTables(int width, int height)
{
    GeometryTables* tables = geometryOfRunMade();
    return tables != nullptr && growGeometryTables(*tables, width, height);
}

// Goes through the tables of every group, so no run may be using its geometry meanwhile. The
// zeroed capacities make the next preparation allocate again, and that preparation must come
// before any further opacity lookup.
void MP_freeGeometryTables()
{
    for (GeometryTables* tables : g_groupGeometry)
    {
        if (tables == nullptr) continue;
        for (int set = 0; set < MP_MAX_GEOMETRYSETS; ++set)
        {
            MP_Free(tables->terms[set]);
            tables->terms[set] = nullptr;
            tables->termCapacity[set] = 0;
        }
        MP_Free(tables->rows);
        tables->rows = nullptr;
        tables->rowCapacity = 0;
    }
}

// A row number out of range counts as having no sets. Preparation leaves the direction slot
// unchanged, so the answer is the same before and after it.
bool MP_geometrySetsActive(int row, const MP_Params* params)
{
    if (row < 0 || row >= MP_MAX_PARAMETER) return false;
    for (int set = 0; set < MP_MAX_GEOMETRYSETS; ++set)
        if (params->p[row][set * MP_GEOMETRY_SET_FLOATS + kDirection] != MP_GEOMETRY_OFF) return true;
    return false;
}

// Resets the counts in the parameter block only; the row lists in the run's tables stay as last
// prepared.
void MP_clearGeometryCounts(MP_Params* params)
{
    params->geometry_addam = 0;
    params->geometry_subam = 0;
    params->geometry_needed = 0;
}

// Rewrites params->p[row] in place, so give it a block with raw settings, once per run, and a row
// within the parameter table. It must be called on the thread that holds the run's group and
// finish before tasks ask for opacities.
void MP_prepareGeometrySets(int width, int height, int row, MP_Params* params)
{
    GeometryTables* tables = geometryOfRunMade();
    const bool tablesReady = tables != nullptr && growGeometryTables(*tables, width, height);
    params->geometry_addam = 0;
    params->geometry_subam = 0;

    GeometryJob job;
    job.tables = tables;
    job.width = width;
    job.height = height;
    job.panorama = params->panoramamode != 0;
    job.row = params->p[row];
    job.params = params;

    for (int set = 0; set < MP_MAX_GEOMETRYSETS; ++set)
    {
        float* f = params->p[row] + set * MP_GEOMETRY_SET_FLOATS;
        const float direction = f[kDirection];
        if (direction == MP_GEOMETRY_OFF)
        {
            continue;
        }
        // Other non-zero directions count as active but join neither list.
        if (direction == MP_GEOMETRY_ADDITIVE)
        {
            params->geometry_addidx[params->geometry_addam++] = set;
        }
        else if (direction == MP_GEOMETRY_SUBTRACTIVE)
        {
            params->geometry_subidx[params->geometry_subam++] = set;
        }
        prepareSetFloats(f, width, height);
        job.active[job.activeCount++] = set;
        // Leaving before the key is touched keeps it from claiming a falloff table that is not
        // going to be filled.
        if (!tablesReady) continue;
        FalloffKey& key = tables->falloffKey[set];
        if (!key.matches(f[kFalloffExponent], f[kShapeExponent], f[kStrength]))
        {
            key = {f[kFalloffExponent], f[kShapeExponent], f[kStrength], true};
            job.rebuild[job.rebuildCount++] = set;
        }
    }
    params->geometry_needed = job.activeCount;

    // Written on success too, so that one failed preparation does not block the runs after it.
    if (tables != nullptr) tables->missing = !tablesReady;
    if (!tablesReady)
    {
        // Without the tables no pixel can be placed: the opacity is 0 everywhere, so
        // the kernel leaves the image as it was rather than applying it everywhere.
        std::printf("MP_prepareGeometrySets: out of memory for the geometry tables of %d x %d pixels\n",
                    width, height);
        std::fflush(stdout);
        return;
    }
    if (job.rebuildCount > 0)
    {
        runGeometryBands(geometryFalloffBand, job, MP_GEOMETRY_FALLOFF_SIZE);
    }
    // Column and row terms are filled for each active set, including those that join neither list.
    if (job.activeCount > 0)
    {
        runGeometryBands(geometryColumnBand, job, width);
        runGeometryBands(geometryRowBand, job, height);
    }
    // Runs even without active sets: the opacity lookup reads the row lists regardless, and they
    // would otherwise still name the sets of an earlier run.
    runGeometryBands(geometryRowListBand, job, height);
}

// x and y must lie inside the size last prepared, as they index the tables unchecked. The params
// must be the prepared block, whose additive count decides what a pixel outside all sets gets.
float MP_calcGeometryMethodOpacity(int x, int y, int /*width*/, int /*height*/, int /*row*/,
                                   const MP_Params* params)
{
    const GeometryTables* tables = geometryOfRun();
    if (tables == nullptr || tables->missing)
    {
        return 0.0f;
    }
    const GeometryRowSets& rowSets = tables->rows[y];
    float additive = strongestCover(*tables, rowSets.add, rowSets.addCount, x, y);
    const float subtractive = strongestCover(*tables, rowSets.sub, rowSets.subCount, x, y);
    if (additive < 0.0f)
    {
        // Outside every additive set: full effect only when the row has none at all.
        additive = params->geometry_addam == 0 ? 1.0f : 0.0f;
    }
    // Subtractive sets take away from what the additive ones grant: 0.8 and 0.3 leave 0.5. With no
    // additive set defined, the same 0.3 is cut from full effect and leaves 0.7.
    const float opacity = subtractive >= 0.0f ? additive - subtractive : additive;
    if (opacity < MP_GEOMETRY_LOW_CLIPPING)
    {
        return 0.0f;
    }
    return opacity > 1.0f ? 1.0f : opacity;
}

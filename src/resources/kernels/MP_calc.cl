// Nivorel 3 device kernels (OpenCL C 1.2).
//
// The OpenCL manager builds this text with its switch lines in front of it:
// FEATURE_FILTERLIST_* turn on the layer blend and geometry steps, and each
// CL_DISABLE_Pixel<Name> leaves the kernel MP_calcPixel<Name> out of the program.
// Whole families are compiled only on request; the manager defines none of these:
//   CL_COMPILE_ALG_TONEMAPPING   tone-mapping kernels
//   CL_COMPILE_ALG_HDR           HDR-fusion kernels
//   CL_COMPILE_ALG_FOCUS         focus-stacking kernels
//
// Every kernel takes (uint width, uint rows, source, destination, parameter block):
// interleaved RGB16 images of width x rows pixels, one work item per pixel, x and y
// from the global ids 0 and 1. Striped runs send a band of rows; y_offset of the
// block is the image row at which the band starts, width and height of the block
// are those of the whole image.

// ---------------------------------------------------------------------------
// What the host must match
// ---------------------------------------------------------------------------

#define MP_KERNELSTRIPE_HEIGHT 500 // rows computed per stripe
#define MP_MAX_KERNEL_HEIGHT 500   // lx holds the rows -500..500
#define MP_MAX_PARAMETER 11        // control rows of the block
#define MP_MAX_PARAMETERSETS 256   // values per control row
#define MP_MAX_GEOMETRYSETS 32     // geometry sets per geometry row

// The block lives in global memory.
#define STRUCTTYPE __global

// Largest kernel sizes per family (a radius slider at 1 gives this many pixels).
#define MP_MAX_TM_KERNELSIZE 500
#define MP_MAX_DN_KERNELSIZE 50
#define MP_MAX_ENHANCE_KERNELSIZE 500
#define MP_MAX_BLOOM_KERNELSIZE 500
#define MP_MAX_WB_KERNELSIZE 500
#define MP_MAX_HDR_KERNELSIZE 50
#define MP_MAX_LT_KERNELSIZE 50
#define MP_MAX_PAINT_KERNELSIZE 50
#define MP_MAX_CA_KERNELSIZE 30

// Method variants of the shared finishing steps.
#define TEST_LAYERMETHOD_V5
#define TEST_GEOMETRYMETHOD_V2

#define MP_EPSILON 0.001f
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_INV65535 1.5259022e-05f

// Fast-math choices for the kernels' inner loops.
#define MP_POW(x, y) native_powr((x), (y))
#define MP_SQRT(x) native_sqrt(x)
#define MP_EXP(x) native_exp(x)

// The kernel parameter block, uploaded byte for byte from the host's MP_Params.
struct Params
{
    int loopstep;
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[MP_MAX_GEOMETRYSETS];
    int geometry_addam;
    int geometry_subidx[MP_MAX_GEOMETRYSETS];
    int geometry_subam;
    int width;
    int height;
    int y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    short lx_max;
    int depthmapwidth;
    int depthmapheight;
    char depthmap[8]; // the host's pointer; never read here
};

// ---------------------------------------------------------------------------
// Shared helpers
// ---------------------------------------------------------------------------

// Loop step of a kernel loop: the quality step plus one per divisor pixels of size.
int MP_calcLoopstep(int loopstep, int kernelsize, float divisor)
{
    return loopstep + kernelsize / (int)divisor;
}

// The natural cubic spline from the coefficients the host stored in the block.
float MP_cubicSplineFromCoefficients(float x, STRUCTTYPE struct Params* params)
{
    int idx = 1;
    for (int i = 2; i <= 6; i++)
    {
        if (x >= params->xp[i])
            idx = i;
    }
    const float t = x - params->xp[idx];
    return params->a[idx] + t * (params->b[idx] + t * (params->c[idx] + t * params->d[idx]));
}

float3 MP_fetchRGB16(__global const ushort* image, int x, int y, int width)
{
    const int i = (y * width + x) * 3;
    return (float3)(image[i], image[i + 1], image[i + 2]) * MP_INV65535;
}

void MP_storeRGB16(__global ushort* image, int x, int y, int width, float3 v)
{
    const int i = (y * width + x) * 3;
    v = clamp(v, 0.0f, 1.0f) * 65535.0f;
    image[i] = (ushort)v.x;
    image[i + 1] = (ushort)v.y;
    image[i + 2] = (ushort)v.z;
}

void MP_copyRGB16(__global const ushort* source, __global ushort* dest, int x, int y, int width)
{
    const int i = (y * width + x) * 3;
    dest[i] = source[i];
    dest[i + 1] = source[i + 1];
    dest[i + 2] = source[i + 2];
}

// Column x + dx of a neighbourhood: clamped to the image, or wrapped once around
// the width in panorama mode.
int MP_neighbourColumn(int x, int dx, int width, int panorama)
{
    int c = x + dx;
    if (panorama)
    {
        if (c < 0)
            c += width;
        else if (c >= width)
            c -= width;
    }
    return clamp(c, 0, width - 1);
}

// Column x + dx of a 360-degree panorama, any distance around.
int MP_wrapColumn(int c, int width)
{
    const int m = c % width;
    return m < 0 ? m + width : m;
}

float MP_mean3(float3 c)
{
    return (c.x + c.y + c.z) * 0.3333f;
}

// ---------------------------------------------------------------------------
// Colour spaces (hue as a fraction of the circle)
// ---------------------------------------------------------------------------

#if defined(FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV) || defined(FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL)
float3 MP_RGBtoHSV(float3 c)
{
    float r = c.x, g = c.y, b = c.z;
    float K = 0.0f;
    if (g < b)
    {
        const float t = g;
        g = b;
        b = t;
        K = -1.0f;
    }
    if (r < g)
    {
        const float t = r;
        r = g;
        g = t;
        K = -1.0f / 3.0f - K;
    }
    const float chroma = r - fmin(g, b);
    return (float3)(fabs(K + (g - b) / (6.0f * chroma + 1e-20f)), chroma / (r + 1e-20f), r);
}

float3 MP_HSVtoRGB(float3 hsv)
{
    const float h = hsv.x, s = hsv.y, v = hsv.z;
    if (s == 0.0f)
        return (float3)(v, v, v);
    const float h6 = h * 6.0f;
    const float i = floor(h6);
    const float f = h6 - i;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch ((int)i)
    {
    case 1: return (float3)(q, v, p);
    case 2: return (float3)(p, v, t);
    case 3: return (float3)(p, q, v);
    case 4: return (float3)(t, p, v);
    case 5: return (float3)(v, p, q);
    default: return (float3)(v, t, p);
    }
}

float3 MP_RGBtoHSL(float3 c)
{
    const float mx = fmax(c.x, fmax(c.y, c.z));
    const float mn = fmin(c.x, fmin(c.y, c.z));
    const float l = (mx + mn) * 0.5f;
    if (mx == mn)
        return (float3)(0.0f, 0.0f, l);
    const float d = mx - mn;
    const float s = l > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
    float h;
    if (mx == c.x)
        h = (c.y - c.z) / d + (c.y < c.z ? 6.0f : 0.0f);
    else if (mx == c.y)
        h = (c.z - c.x) / d + 2.0f;
    else
        h = (c.x - c.y) / d + 4.0f;
    return (float3)(h / 6.0f, s, l);
}

float MP_hue2rgb(float p, float q, float t)
{
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (t < 1.0f / 6.0f)
        return p + (q - p) * 6.0f * t;
    if (t < 0.5f)
        return q;
    if (t < 2.0f / 3.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

float3 MP_HSLtoRGB(float3 hsl)
{
    const float h = hsl.x, s = hsl.y, l = hsl.z;
    if (s == 0.0f)
        return (float3)(l, l, l);
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    return (float3)(MP_hue2rgb(p, q, h + 1.0f / 3.0f), MP_hue2rgb(p, q, h), MP_hue2rgb(p, q, h - 1.0f / 3.0f));
}

// Combines base and effect of the hue-saturation-value (or lightness) types;
// "kind" is the type's last digit.
float3 MP_combineHueSpace(float3 hb, float3 he, int kind)
{
    switch (kind)
    {
    case 0: return (float3)(he.x, hb.y, hb.z);
    case 1: return (float3)(hb.x, he.y, hb.z);
    case 2: return (float3)(he.x, he.y, hb.z);
    case 3: return (float3)(hb.x, hb.y, he.z);
    case 4: return (float3)(hb.x, sqrt(hb.y * he.y), sqrt(hb.z * he.z));
    case 5: return (float3)(hb.x, hb.y, fmin(hb.z, he.z));
    case 6: return (float3)(hb.x, hb.y, fmax(hb.z, he.z));
    case 7: return (float3)(hb.x, fmin(hb.y, he.y), hb.z);
    default: return (float3)(hb.x, fmax(hb.y, he.y), hb.z);
    }
}
#endif

// ---------------------------------------------------------------------------
// Layer blend (TEST_LAYERMETHOD_V5)
// ---------------------------------------------------------------------------

#ifdef FEATURE_FILTERLIST_LAYEREFFECT
float3 MP_mixWeight(float3 B, float3 E, float w)
{
    return E * w + B * (1.0f - w);
}

// Blends the effect E over the base B by the layer type; not clamped.
float3 MP_calcLayerBlendMode(float3 B, float3 E, int type)
{
    const float eps = MP_EPSILON;
    switch (type)
    {
    case 1: return fmax(E, B);
    case 2: return fmin(E, B);
    case 3: return E * B;
    case 4: return (E + B) * 0.5f;
    case 5: return sqrt((E + B) * E * B * 0.5f);
    case 6: return B + 2.0f * (E - B);
    case 7: return fabs(E - B);
    case 8: return 1.0f - fabs(1.0f - E - B);
    case 9: return 1.0f - (1.0f - E) * (1.0f - B);
    case 10: return E + B - 2.0f * E * B;
    case 11: return select(E * E / (B + eps), B * B / (E + eps), isgreater(E, B));
    case 12:
        return select(E + (sqrt(E) - E) * (2.0f * B - 1.0f), E + (E - E * E) * (2.0f * B - 1.0f),
                      islessequal(B, (float3)(0.5f)));
    case 13:
        return select(1.0f - 2.0f * (1.0f - B) * (1.0f - E), 2.0f * B * E, islessequal(B, (float3)(0.5f)));
    case 14: return E / (1.0f - B + eps);
    case 15: return 1.0f - (1.0f - E) / (B + eps);
    case 16: return E + B;
    case 17: return E + B - 1.0f;
    case 18: return E + 2.0f * B - 1.0f;
    case 19:
    case 21:
    {
        const float3 vivid = select(E / (2.0f * (1.0f - B) + eps), 1.0f - (1.0f - E) / (2.0f * B + eps),
                                    islessequal(B, (float3)(0.5f)));
        return type == 19 ? vivid : round(vivid);
    }
    case 20:
    {
        const float3 lo = 2.0f * B - 1.0f;
        const float3 hi = 2.0f * B;
        return select(select(E, hi, isgreater(E, hi)), lo, isless(E, lo));
    }
    case 22: return E * E / (1.0f - B + eps);
    case 23: return B * B / (fmax(1.0f - E, 0.0f) + eps);
    case 24: return fmin(E, B) - fmax(E, B) + 1.0f;
    case 25: return E / (B + eps);
    case 26: return sqrt(E * E * E + B * B * B);
    case 27: return sqrt((E * E + B * B) * 0.5f);
    case 28: return E - (MP_mean3(E) - B) * 0.5f;
    case 29: return E + (MP_mean3(E) - B) * 0.5f;
    case 30:
    {
        const float n = (E.x + E.y + E.z) * 0.33333f;
        return n < 0.5f ? 2.0f * B * E : 1.0f - 2.0f * (1.0f - B) * (1.0f - E);
    }
    case 31: return E * (1.0f - E) + B;
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT
    case 32: return MP_mixWeight(B, E, 1.0f - MP_mean3(B));
    case 33: return MP_mixWeight(B, E, 1.0f - 2.0f * fabs(0.5f - MP_mean3(B)));
    case 34: return MP_mixWeight(B, E, MP_mean3(B));
    case 35:
    case 36:
    {
        const float m = MP_mean3(B);
        const float d = (fabs(m - B.x) + fabs(m - B.y) + fabs(m - B.z)) * 0.3333f;
        if (type == 35)
        {
            const float w = (1.0f - d) * (1.0f - d);
            return MP_mixWeight(B, E, w * w);
        }
        return MP_mixWeight(B, E, sqrt(sqrt(d)));
    }
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT2
    case 37: return (float3)(E.x, B.y, B.z);
    case 38: return (float3)(B.x, E.y, B.z);
    case 39: return (float3)(B.x, B.y, E.z);
    case 40: return (float3)(B.x, E.y, E.z);
    case 41: return (float3)(E.x, B.y, E.z);
    case 42: return (float3)(E.x, E.y, B.z);
    case 43:
    {
        const float w = 1.0f - MP_mean3(B);
        return MP_mixWeight(B, E, w * w);
    }
    case 44:
    {
        const float w = MP_mean3(B);
        return MP_mixWeight(B, E, w * w);
    }
    case 45: return clamp(E + B, 0.0f, 1.0f);
    case 46: return clamp(B + E * (1.0f - MP_mean3(B)), 0.0f, 1.0f);
    case 47: return clamp(E + fabs(E - B), 0.0f, 1.0f);
#endif
    default: break;
    }
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV
    if (type >= 50 && type <= 58)
        return MP_HSVtoRGB(MP_combineHueSpace(MP_RGBtoHSV(B), MP_RGBtoHSV(E), type - 50));
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL
    if (type >= 60 && type <= 68)
        return MP_HSLtoRGB(MP_combineHueSpace(MP_RGBtoHSL(B), MP_RGBtoHSL(E), type - 60));
#endif
    return E;
}
#endif

// The effect blended over the base by the layer type, mixed by the opacity and
// clamped to 0..1.
float3 MP_calcLayerMethodOpacity(float3 B, float3 E, int type, float opacity)
{
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
    if (type > 0)
        E = MP_calcLayerBlendMode(B, E, type);
#endif
    E = E * opacity + B * (1.0f - opacity);
    return clamp(E, 0.0f, 1.0f);
}

// ---------------------------------------------------------------------------
// Geometry sets (TEST_GEOMETRYMETHOD_V2)
// ---------------------------------------------------------------------------

float3 MP_calcGeometryMethodBlend(float3 B, float3 E, float opacity)
{
    return E * opacity + B * (1.0f - opacity);
}

#ifdef FEATURE_FILTERLIST_GEOMETRY
// Falloff of one set at the image position, or -1 when the set does not reach it.
// The set's floats are as the application stores them: direction, half width and
// half height relative to the image, hardness, shape, strength, centre x and y
// relative to the image.
float MP_geometrySetFalloff(int x, int y, int width, int height, int panorama, STRUCTTYPE float* set)
{
    const float rx = (0.001f + 0.999f * set[1]) * (float)width;
    const float ry = (0.001f + 0.999f * set[2]) * (float)height;
    const float hardness = 0.001f + (1.0f - set[3]) * 1.999f;
    const float l = 0.001f + 0.999f * set[4];
    const float shape = l < 0.5f ? 2.0f * l + 1.0f : (l - 0.5f) * 8.0f * ((l - 0.5f) * 8.0f) + 2.0f;
    const float cx = set[6] * (float)width;
    const float cy = set[7] * (float)height;

    float dx = fabs((float)x - cx);
    if (panorama)
        dx = fmin(dx, fmin(fabs((float)x - (float)width - cx), fabs((float)x + (float)width - cx)));
    const float tx = dx / rx;
    const float ty = fabs((float)y - cy) / ry;
    if (tx > 1.0f || ty > 1.0f)
        return -1.0f;
    const float r = pow(tx, shape) + pow(ty, shape);
    if (r >= 1.0f)
        return -1.0f;
    const float edge = 1.0f - pow(r, 1.0f / (MP_GEOMETRY_SHARPNESS_EXP * shape + 1.0f - MP_GEOMETRY_SHARPNESS_EXP));
    return pow(edge, hardness) * set[5];
}
#endif

// Opacity 0..1 of the effect at an image position by the geometry sets of a row.
float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int row, STRUCTTYPE struct Params* params)
{
#ifdef FEATURE_FILTERLIST_GEOMETRY
    float added = -1.0f;
    float removed = -1.0f;
    int additive = 0;
    const int sets = min(params->geometry_needed, MP_MAX_GEOMETRYSETS);
    for (int i = 0; i < sets; i++)
    {
        STRUCTTYPE float* set = &params->p[row][8 * i];
        if (set[0] == 0.0f)
            continue;
        const float f = MP_geometrySetFalloff(x, y, width, height, params->panoramamode, set);
        if (set[0] == 1.0f)
        {
            additive++;
            added = fmax(added, f);
        }
        else
            removed = fmax(removed, f);
    }
    if (added < 0.0f)
        added = additive == 0 ? 1.0f : 0.0f;
    const float o = removed >= 0.0f ? added - removed : added;
    if (o < MP_GEOMETRY_LOW_CLIPPING)
        return 0.0f;
    return fmin(o, 1.0f);
#else
    return 1.0f;
#endif
}

// ---------------------------------------------------------------------------
// Median of nine
// ---------------------------------------------------------------------------

#define MP_SORT2(a, b)                                                                                      \
    {                                                                                                        \
        const float3 lo_ = fmin(a, b);                                                                       \
        b = fmax(a, b);                                                                                      \
        a = lo_;                                                                                             \
    }

// The fifth smallest of nine values per channel, by a fixed exchange network.
float3 MP_median9(float3 v0, float3 v1, float3 v2, float3 v3, float3 v4, float3 v5, float3 v6, float3 v7,
                  float3 v8)
{
    MP_SORT2(v1, v2);
    MP_SORT2(v4, v5);
    MP_SORT2(v7, v8);
    MP_SORT2(v0, v1);
    MP_SORT2(v3, v4);
    MP_SORT2(v6, v7);
    MP_SORT2(v1, v2);
    MP_SORT2(v4, v5);
    MP_SORT2(v7, v8);
    v3 = fmax(v0, v3);
    v5 = fmin(v5, v8);
    MP_SORT2(v4, v7);
    v6 = fmax(v3, v6);
    v4 = fmax(v1, v4);
    v2 = fmin(v2, v5);
    v4 = fmin(v4, v7);
    MP_SORT2(v4, v2);
    v4 = fmax(v6, v4);
    return fmin(v4, v2);
}

// ---------------------------------------------------------------------------
// Denoise kernels
// ---------------------------------------------------------------------------

#ifndef CL_DISABLE_PixelDeNoiseMedian
// Mixes every pixel with the median of its 3 x 3 neighbourhood by the strength; the
// "Maskierung" curve is the block's spline. The rows (MP_ROW_DeNoiseMedian_…) come from
// the kernel's declared controls, written in front of this source by the manager.
__kernel void MP_calcPixelDeNoiseMedian(uint sizex, uint sizey, __global const ushort* source,
                                        __global ushort* dest, STRUCTTYPE struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int width = sizex;
    const int rows = sizey;
    if (x >= width || y >= rows)
        return;

    float opacity = 1.0f;
    if (params->geometry_needed > 0)
    {
        opacity = MP_calcGeometryMethodOpacity(x, y + params->y_offset, params->width, params->height,
                                               MP_ROW_DeNoiseMedian_geometry, params);
        if (opacity <= 0.0f)
        {
            MP_copyRGB16(source, dest, x, y, width);
            return;
        }
    }

    const int panorama = params->panoramamode;
    const int xl = MP_neighbourColumn(x, -1, width, panorama);
    const int xr = MP_neighbourColumn(x, 1, width, panorama);
    const int yu = max(y - 1, 0);
    const int yd = min(y + 1, rows - 1);

    const float3 c0 = MP_fetchRGB16(source, x, y, width);
    const float3 med = MP_median9(MP_fetchRGB16(source, xl, yu, width), MP_fetchRGB16(source, x, yu, width),
                                  MP_fetchRGB16(source, xr, yu, width), MP_fetchRGB16(source, xl, y, width), c0,
                                  MP_fetchRGB16(source, xr, y, width), MP_fetchRGB16(source, xl, yd, width),
                                  MP_fetchRGB16(source, x, yd, width), MP_fetchRGB16(source, xr, yd, width));

    const float e = params->p[MP_ROW_DeNoiseMedian_strength][0];
    float3 v = med * e + c0 * (1.0f - e);

    const float lum0 = clamp(params->lumr * c0.x + params->lumg * c0.y + params->lumb * c0.z, 0.0f, 1.0f);
    const float mask = clamp(MP_cubicSplineFromCoefficients(lum0, params), 0.0f, 1.0f);
    if (mask < 1.0f)
        v = c0 * (1.0f - mask) + v * mask;

    v = MP_calcLayerMethodOpacity(c0, v, (int)params->p[MP_ROW_DeNoiseMedian_layer][0],
                                  params->p[MP_ROW_DeNoiseMedian_layer][1] * 0.01f);
    if (params->geometry_needed > 0)
        v = MP_calcGeometryMethodBlend(c0, v, opacity);
    MP_storeRGB16(dest, x, y, width, v);
}
#endif

// ---------------------------------------------------------------------------
// Non-local means
// ---------------------------------------------------------------------------

// Quality level q = 0..9 of the quality slider (HD, UHD and HD iter tables). Every kernel of
// the family keeps its strength and quality in the rows of DeNoiseHD.
int MP_nlmLevel(STRUCTTYPE struct Params* params)
{
    return clamp((int)(params->p[MP_ROW_DeNoiseHD_quality][0] * 9.0f + 0.1f), 0, 9);
}

// Level u = 1..50 of the U2HD quality slider: its search radius.
int MP_nlmU2Level(STRUCTTYPE struct Params* params)
{
    return clamp((int)(params->p[MP_ROW_DeNoiseHD_quality][0] * 49.0f + 1.001f), 1, 50);
}

// Filter parameter h of the strength slider with the kernel's scale: 0.09 for the
// luminance filters, 0.27 for the chroma filters, 0.2 for the sharpen kernels.
float MP_nlmH(STRUCTTYPE struct Params* params, float scale)
{
    const float s = params->previewscalingfactor;
    const float e = params->p[MP_ROW_DeNoiseHD_strength][0];
    return 0.000001f + scale * (e * e * s) * (1.0f - sqrt(1.0f - s));
}

float MP_lumOf(float3 c, STRUCTTYPE struct Params* params)
{
    return params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
}

// The last steps of a pixel: the layer effect of layerRow (none for a row below 0),
// the geometry opacity, stored clamped.
void MP_finishPixel(__global ushort* dest, int x, int y, int width, float3 c0, float3 res, int layerRow,
                    float opacity, STRUCTTYPE struct Params* params)
{
    if (layerRow >= 0)
        res = MP_calcLayerMethodOpacity(c0, res, (int)params->p[layerRow][0], params->p[layerRow][1] * 0.01f);
    if (opacity > 0.0f)
        res = MP_calcGeometryMethodBlend(c0, res, opacity);
    MP_storeRGB16(dest, x, y, width, res);
}

// The finish of every non-local-means pixel: mixed with the pixel's own colour by
// the "Maskierung" curve at its luminance, then the layer effect and geometry.
void MP_nlmFinish(__global ushort* dest, int x, int y, int width, float3 c0, float3 mean, int layerRow,
                  float opacity, STRUCTTYPE struct Params* params)
{
    const float v = clamp(MP_cubicSplineFromCoefficients(MP_lumOf(c0, params), params), 0.0f, 1.0f);
    MP_finishPixel(dest, x, y, width, c0, v * mean + (1.0f - v) * c0, layerRow, opacity, params);
}

// Geometry opacity of the pixel from the sets of geometryRow; 1 without sets.
float MP_nlmOpacity(int x, int y, int geometryRow, STRUCTTYPE struct Params* params)
{
    if (params->geometry_needed == 0)
        return 1.0f;
    return MP_calcGeometryMethodOpacity(x, y + params->y_offset, params->width, params->height, geometryRow,
                                        params);
}

// Cells of the largest patch, the diamond of radius 2 (no kernel of the family
// compares larger patches).
#define MP_NLM_MAX_PATCH_CELLS 13

// Non-local mean of pixel (x, y): diamond patch of radius K, diamond search window
// of radius L, both shrunk at the border so that every compared patch pixel lies in
// the image (the band sent, which in striped runs reaches at least K + L rows
// beyond the rows computed). The luminance filters (chroma 0) compare luminance and
// give a candidate one weight for all channels; the chroma filters compare and
// weight every channel on its own. hScale scales h by the strength. The sharpen
// kernels push the pixel away from the mean E instead of taking it: 2 c0 - E.
void MP_nlmFilter(uint sizex, uint sizey, __global const ushort* source, __global ushort* dest,
                  STRUCTTYPE struct Params* params, int K, int L, int rowShift, int chroma, float hScale,
                  int sharpen)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int width = sizex;
    const int height = sizey;
    if (x >= width || y >= height)
        return;

    const float opacity = MP_nlmOpacity(x, y, 4 + rowShift, params);
    if (opacity <= 0.0f)
    {
        MP_copyRGB16(source, dest, x, y, width);
        return;
    }

    const float h = MP_nlmH(params, hScale);
    const float invh2 = native_recip(h * h);
    const int kxs = max(-K, -x), kxe = min(K, width - 1 - x);
    const int kys = max(-K, -y), kye = min(K, height - 1 - y);

    // The patch cells, their weights and the pixel's own patch are the same for
    // every candidate: gathered once.
    int2 cell[MP_NLM_MAX_PATCH_CELLS];
    float weight[MP_NLM_MAX_PATCH_CELLS];
    float3 own[MP_NLM_MAX_PATCH_CELLS];
    int cells = 0;
    float pw = 0.0f;
    for (int dy = kys; dy <= kye; dy++)
    {
        const int r = K - abs(dy);
        const int dx0 = max(kxs, -r), dx1 = min(kxe, r);
        for (int dx = dx0; dx <= dx1 && cells < MP_NLM_MAX_PATCH_CELLS; dx++)
        {
            const float3 b = MP_fetchRGB16(source, x + dx, y + dy, width);
            cell[cells] = (int2)(dx, dy);
            weight[cells] = native_exp(-(float)(dx * dx + dy * dy));
            own[cells] = chroma ? b : (float3)(MP_lumOf(b, params));
            pw += weight[cells];
            cells++;
        }
    }

    float3 sum = (float3)(0.0f);
    float3 wsum = (float3)(0.0f);
    const int cy0 = max(-kys, y - L), cy1 = min(height - 1 - kye, y + L);
    for (int cy = cy0; cy <= cy1; cy++)
    {
        const int line = L - abs(cy - y);
        const int cx0 = max(-kxs, x - line), cx1 = min(width - 1 - kxe, x + line);
        for (int cx = cx0; cx <= cx1; cx++)
        {
            float3 d = (float3)(0.0f);
            for (int i = 0; i < cells; i++)
            {
                const float3 a = MP_fetchRGB16(source, cx + cell[i].x, cy + cell[i].y, width);
                const float3 diff = (chroma ? a : (float3)(MP_lumOf(a, params))) - own[i];
                d += weight[i] * diff * diff;
            }
            d = native_divide(d, (float3)(pw));
            // The weights of the CPU filter: 2^t with t = -d^2 log2(e) / h^2, read from the bits
            // of 2^23 (t + 127 - 0.04304) as a whole number, linear between the powers of two
            // (within 3.03e-2 of the exponential); 0 below 2^-127.
            const float3 u = (-d * d * invh2) * (1.44269504f * 8388608.0f) + 1064992192.0f;
            const float3 omega = as_float3(max(convert_int3_sat_rte(u), (int3)(0)));
            sum += omega * MP_fetchRGB16(source, cx, cy, width);
            wsum += omega;
        }
    }
    const float3 c0 = MP_fetchRGB16(source, x, y, width);
    float3 mean = sum / wsum;
    if (sharpen)
        mean = 2.0f * c0 - mean;
    MP_nlmFinish(dest, x, y, width, c0, mean, 3 + rowShift, opacity, params);
}

// The kernels of the family by name: patch radius K and search radius L from the
// quality level q (0..9) or u (1..50, the U2HD tables), the row shift of the
// controls, chroma or luminance weights, the h scale and sharpening.
//   luminance denoise: h scale 0.09; HD iter has K 1 and its controls one row down
//   chroma denoise: h scale 0.27; U2HD searches up to 50 pixels (the CPU stops at 20)
//   sharpen: h scale 0.2 and gain 1 (2 c0 - E)
#define MP_NLM_KERNEL(NAME, K, L, SHIFT, CHROMA, HSCALE, SHARPEN)                                              \
    __kernel void MP_calcPixel##NAME(uint sizex, uint sizey, __global const ushort* source,                   \
                                     __global ushort* dest, STRUCTTYPE struct Params* params)                 \
    {                                                                                                        \
        const int q = MP_nlmLevel(params);                                                                   \
        const int u = MP_nlmU2Level(params);                                                                 \
        MP_nlmFilter(sizex, sizey, source, dest, params, K, L, SHIFT, CHROMA, HSCALE, SHARPEN);              \
    }

#ifndef CL_DISABLE_PixelDeNoiseLumHD
MP_NLM_KERNEL(DeNoiseLumHD, q < 2 ? 1 : 2, q + 1, 0, 0, 0.09f, 0)
#endif
#ifndef CL_DISABLE_PixelDeNoiseLumUHD
MP_NLM_KERNEL(DeNoiseLumUHD, 2, q + 11, 0, 0, 0.09f, 0)
#endif
#ifndef CL_DISABLE_PixelDeNoiseLumU2HD
MP_NLM_KERNEL(DeNoiseLumU2HD, 2, u, 0, 0, 0.09f, 0)
#endif
#ifndef CL_DISABLE_PixelDeNoiseLumIterHD
MP_NLM_KERNEL(DeNoiseLumIterHD, 1, q + 1, 1, 0, 0.09f, 0)
#endif
#ifndef CL_DISABLE_PixelDeNoiseHD
MP_NLM_KERNEL(DeNoiseHD, q < 2 ? 1 : 2, q + 1, 0, 1, 0.27f, 0)
#endif
#ifndef CL_DISABLE_PixelDeNoiseUHD
MP_NLM_KERNEL(DeNoiseUHD, 2, q + 11, 0, 1, 0.27f, 0)
#endif
#ifndef CL_DISABLE_PixelDeNoiseU2HD
MP_NLM_KERNEL(DeNoiseU2HD, 2, u, 0, 1, 0.27f, 0)
#endif
#ifndef CL_DISABLE_PixelHDSharpen
MP_NLM_KERNEL(HDSharpen, q < 2 ? 1 : 2, q + 1, 0, 1, 0.2f, 1)
#endif
#ifndef CL_DISABLE_PixelHDLumSharpen
MP_NLM_KERNEL(HDLumSharpen, q < 2 ? 1 : 2, q + 1, 0, 0, 0.2f, 1)
#endif
#ifndef CL_DISABLE_PixelUHDLumSharpen
MP_NLM_KERNEL(UHDLumSharpen, 2, q + 11, 0, 0, 0.2f, 1)
#endif
#ifndef CL_DISABLE_PixelU2HDLumSharpen
MP_NLM_KERNEL(U2HDLumSharpen, 2, u, 0, 0, 0.2f, 1)
#endif

// ---------------------------------------------------------------------------
// Exposure and colour fringes
// ---------------------------------------------------------------------------

// A slider value from a preset, kept inside 0..1 (NaN gives the neutral 0.5).
float MP_exposureValue(float v)
{
    return v == v ? clamp(v, 0.0f, 1.0f) : 0.5f;
}

#ifndef CL_DISABLE_PixelSyntheticExposePicture
// Exposure v (its slider): above 0.5 each channel times lum^(1 / (2g + 1) - 1) plus g / 2,
// below times lum^(2g) minus g / 8, with g the distance from 0.5 doubled and lum the
// pixel's luminance plus 0.001. The host reads the curve from a table at the truncated
// luminance; here the power is taken per pixel.
__kernel void MP_calcPixelSyntheticExposePicture(uint sizex, uint sizey, __global const ushort* source,
                                                 __global ushort* dest, STRUCTTYPE struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int width = sizex;
    if (x >= width || y >= (int)sizey)
        return;
    const float v = MP_exposureValue(params->p[MP_ROW_SyntheticExposePicture_exposure][0]);
    const int brighten = v > 0.5f;
    const float g = brighten ? (v - 0.5f) * 2.0f : (0.5f - v) * 2.0f;
    const float e = brighten ? 1.0f / (2.0f * g + 1.0f) : 2.0f * g + 1.0f;
    const float3 c0 = MP_fetchRGB16(source, x, y, width);
    const float lum = clamp(MP_lumOf(c0, params) + 0.001f, 0.0f, 1.0f);
    const float L = powr(lum, e - 1.0f);
    const float3 res = c0 * L + (brighten ? g * 0.5f : -g * 0.125f);
    MP_finishPixel(dest, x, y, width, c0, res, -1, 1.0f, params);
}
#endif

#ifndef CL_DISABLE_PixelReExposePicture
// From exposure a (control "from") to b ("to"): every sample raised to
// (1.5 - b)^1.3 / (1.5 - a)^1.3 directly, where the host goes through a 16-bit table.
__kernel void MP_calcPixelReExposePicture(uint sizex, uint sizey, __global const ushort* source,
                                          __global ushort* dest, STRUCTTYPE struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int width = sizex;
    if (x >= width || y >= (int)sizey)
        return;
    const float a = (1.0f - MP_exposureValue(params->p[MP_ROW_ReExposePicture_from][0])) + 0.5f;
    const float b = (1.0f - MP_exposureValue(params->p[MP_ROW_ReExposePicture_to][0])) + 0.5f;
    const float k = powr(b, 1.3f) / powr(a, 1.3f);
    const float3 c0 = MP_fetchRGB16(source, x, y, width);
    MP_finishPixel(dest, x, y, width, c0, powr(c0, (float3)(k)), -1, 1.0f, params);
}
#endif

#ifndef CL_DISABLE_PixelChromaticAberration

// Colour fringes: the weighted mean distance of the neighbours' colours from the
// pixel's, s = (0.3333 x mean - 0.02) x 20 x strength in 0..1, pulls the pixel towards its
// luminance. The neighbourhood of radius r = radius x 30 (rows cut at the image, row dy
// spanning lx[500 + dy], columns cut or wrapped in panorama mode) weighs a neighbour by
// exp(-(dx² + dy²) / r²) / (|lum - lum0| + 0.05). Unlike the host: float luminance of
// the unit colour instead of a 14-bit plane, a true Gaussian instead of the host's
// nearly even weights, and the result clamped. The rows are MP_ROW_ChromaticAberration_….
__kernel void MP_calcPixelChromaticAberration(uint sizex, uint sizey, __global const ushort* source,
                                              __global ushort* dest, STRUCTTYPE struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int width = sizex;
    const int height = sizey;
    if (x >= width || y >= height)
        return;
    const float opacity = MP_nlmOpacity(x, y, MP_ROW_ChromaticAberration_geometry, params);
    if (opacity <= 0.0f)
    {
        MP_copyRGB16(source, dest, x, y, width);
        return;
    }
    // The host's radius: the same products in the same order, kept in 1..500.
    const float rf = params->p[MP_ROW_ChromaticAberration_radius][0] * MP_MAX_CA_KERNELSIZE *
                     params->previewscalingfactor * params->unit_kernel_multiplier;
    const int r = rf >= 1.0f ? (int)fmin(rf, (float)MP_MAX_KERNEL_HEIGHT) : 1;
    const float k = params->p[MP_ROW_ChromaticAberration_strength][0] * 20.0f;
    const int panorama = params->panoramamode;
    const float invr2 = 1.0f / (float)(r * r);
    const float3 c0 = MP_fetchRGB16(source, x, y, width);
    const float lum0 = MP_lumOf(c0, params);

    float S = 0.0f, D = 0.0f;
    for (int dy = max(-r, -y); dy <= min(r, height - 1 - y); dy++)
    {
        const int h = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_MAX_KERNEL_HEIGHT);
        const int x1 = panorama ? -h : max(-h, -x);
        const int x2 = panorama ? h : min(h, width - 1 - x);
        for (int dx = x1; dx <= x2; dx++)
        {
            const float3 c = MP_fetchRGB16(source, panorama ? MP_wrapColumn(x + dx, width) : x + dx, y + dy, width);
            const float3 diff = fabs(c0 - c);
            const float d = MP_EXP(-(float)(dx * dx + dy * dy) * invr2) / (fabs(lum0 - MP_lumOf(c, params)) + 0.05f);
            S += (diff.x + diff.y + diff.z) * d;
            D += d;
        }
    }
    const float s = clamp((S * 0.3333f / D - 0.02f) * k, 0.0f, 1.0f);
    MP_finishPixel(dest, x, y, width, c0, c0 * (1.0f - s) + lum0 * s, MP_ROW_ChromaticAberration_layer, opacity,
                   params);
}
#endif

// ---------------------------------------------------------------------------
// Edge-aware colour kernels
// ---------------------------------------------------------------------------

// First offset of a window axis on the step grid from -h that lies in the image:
// -h, moved up by the step until pos + offset >= 0.
int MP_windowStart(int pos, int h, int step)
{
    const int missing = h - pos;
    if (missing <= 0)
        return -h;
    return -h + ((missing + step - 1) / step) * step;
}

#define MP_EDGE_COLOUR 0 // colour denoise
#define MP_EDGE_FLATTEN 1
#define MP_EDGE_CLOUDS 2 // colour clouds
#define MP_EDGE_BANDING 3
#define MP_EDGE_SMOOTH 4 // colour smooth (and sky smooth)
#define MP_EDGE_IMAGE_SMOOTH 5 // edge-preserving smoothing: colour smooth's mean, mixed by "Maskierung"

// The edge-aware colour kernels keep their radius and strength in the rows of DeNoiseBanding
// and colour smooth its tone colour in its own row.
// The edge-aware colour kernels share their window: rows -k..k on the step grid,
// clipped at the top and bottom; row ky spans the half width lx[500 + ky], its
// columns clipped at the sides, or wrapped by one width in panorama mode. Flatten
// sums the plain luminances; the others weight every neighbour by distance,
// exp(-d^2 / k^2), and by luminance difference, and sum its colour. Colour smooth
// sums the difference raised to its smoothing exponent where the others sum the
// difference itself.
void MP_edgeAwareColour(uint sizex, uint sizey, __global const ushort* source, __global ushort* dest,
                        STRUCTTYPE struct Params* params, int kind)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int width = sizex;
    const int height = sizey;
    if (x >= width || y >= height)
        return;

    const float opacity = MP_nlmOpacity(x, y, 4, params);
    if (opacity <= 0.0f)
    {
        MP_copyRGB16(source, dest, x, y, width);
        return;
    }

    const float s = params->p[MP_ROW_DeNoiseBanding_strength][0];
    const int flatten = kind == MP_EDGE_FLATTEN;
    // The raw radius in the host's order of products, so that the host knows how
    // far a window reaches (the margin of striped runs).
    const float size = kind == MP_EDGE_COLOUR ? MP_MAX_DN_KERNELSIZE / 3.0f
                       : flatten              ? (float)MP_MAX_DN_KERNELSIZE
                                              : 500.0f;
    int k = (int)(params->p[MP_ROW_DeNoiseBanding_radius][0] * size * params->previewscalingfactor * params->unit_kernel_multiplier);
    int step;
    if (kind != MP_EDGE_COLOUR)
    {
        step = max(1, MP_calcLoopstep(params->loopstep, k, max(1.0f, params->gpu_loopstep_mulitplier)));
        k = max(1, k - k % step);
    }
    else
    {
        k = max(1, k);
        step = k <= 3 ? k : 4;
    }
    const int panorama = params->panoramamode;
    const float3 c0 = MP_fetchRGB16(source, x, y, width);
    const float lum0 = MP_lumOf(c0, params);
    const float invk2 = 1.0f / (float)(k * k);

    float n = 0.0f, lumSum = 0.0f, diffSum = 0.0f;
    float3 colourSum = (float3)(0.0f);
    const int smooth = kind == MP_EDGE_SMOOTH || kind == MP_EDGE_IMAGE_SMOOTH;
    const float rangeFloor = kind == MP_EDGE_COLOUR ? 0.001f : smooth ? 0.05f : 0.01f;
    // Colour smooth: "Schärfe" 0..1 gives the exponent 0.002..2 of the differences.
    const float exponent = (s * 0.999f + 0.001f) * 2.0f;
    const int y2 = min(k, height - 1 - y);
    for (int ky = MP_windowStart(y, k, step); ky <= y2; ky += step)
    {
        const int h = params->lx[500 + ky];
        const int x1 = panorama ? -h : MP_windowStart(x, h, step);
        const int x2 = panorama ? h : min(h, width - 1 - x);
        for (int kx = x1; kx <= x2; kx += step)
        {
            const float3 c = MP_fetchRGB16(source, MP_neighbourColumn(x, kx, width, panorama), y + ky, width);
            const float lum = MP_lumOf(c, params);
            if (flatten)
            {
                n += 1.0f;
                lumSum += lum;
                diffSum += fabs(lum0 - lum);
            }
            else
            {
                const float d = fabs(lum0 - lum);
                const float w = native_exp(-(float)(kx * kx + ky * ky) * invk2) / (d + rangeFloor);
                n += w;
                colourSum += w * c;
                if (smooth)
                    diffSum += d > 0.0f ? w * MP_POW(d, exponent) : 0.0f;
                else
                    diffSum += w * d;
            }
        }
    }

    float3 res;
    if (flatten)
    {
        const float q = MP_POW(clamp(16.0f * diffSum / n, 0.0f, 1.0f), 0.01f + 1.49f * s);
        const float l = lum0 <= 0.0f ? 0.001f : lum0;
        res = c0 * ((lumSum / n) / l * (1.0f - q) + q);
    }
    else if (smooth)
    {
        // The mean held back toward the pixel by the weighted difference power,
        // applied as far as the window's colour points the way of the tone colour
        // (colour smooth) or the "Maskierung" curve at the pixel's luminance.
        const float3 smooth = mix(colourSum / n, c0, diffSum / n);
        if (kind == MP_EDGE_IMAGE_SMOOTH)
        {
            MP_nlmFinish(dest, x, y, width, c0, smooth, 3, opacity, params);
            return;
        }
        const float3 tone = (float3)(params->p[MP_ROW_ColorSmooth_tone][2], params->p[MP_ROW_ColorSmooth_tone][3],
                                     params->p[MP_ROW_ColorSmooth_tone][4]) +
                            0.001f;
        const float3 sigma = fabs(normalize(tone) - normalize(colourSum + 0.001f));
        const float v = MP_POW(clamp(1.0f - (sigma.x + sigma.y + sigma.z) * 0.33333f, 0.0f, 1.0f), 24.0f);
        MP_finishPixel(dest, x, y, width, c0, mix(c0, smooth, v), 3, opacity, params);
        return;
    }
    else if (kind != MP_EDGE_COLOUR)
    {
        // Activity of the window keeps the pixel; calm windows take the mean.
        const float t = clamp(32.0f * diffSum / n, 0.0f, 1.0f);
        float q;
        if (kind == MP_EDGE_CLOUDS)
        {
            q = MP_POW(t, 0.05f + 1.95f * s);
            q *= q;
        }
        else
            q = MP_POW(t, 0.05f + 1.45f * s);
        res = c0 * q + colourSum / n * (1.0f - q);
        if (kind == MP_EDGE_CLOUDS)
        {
            // The mixed colour at the pixel's own luminance.
            res = clamp(res, 0.001f, 1.0f);
            res = res * (lum0 / MP_lumOf(res, params));
        }
    }
    else
    {
        // A black window has no colour to lend: the pixel keeps its own.
        const float3 mean = colourSum / n;
        const float lm = MP_lumOf(mean, params);
        res = lm > 0.0f ? s * (mean / lm * lum0) + (1.0f - s) * c0 : c0;
    }
    MP_nlmFinish(dest, x, y, width, c0, res, 3, opacity, params);
}

// The kernels of the family by name, each with its kind of result.
#define MP_EDGE_KERNEL(NAME, KIND)                                                                           \
    __kernel void MP_calcPixel##NAME(uint sizex, uint sizey, __global const ushort* source,                   \
                                     __global ushort* dest, STRUCTTYPE struct Params* params)                 \
    {                                                                                                        \
        MP_edgeAwareColour(sizex, sizey, source, dest, params, KIND);                                        \
    }

#ifndef CL_DISABLE_PixelDeNoiseColor
MP_EDGE_KERNEL(DeNoiseColor, MP_EDGE_COLOUR)
#endif
#ifndef CL_DISABLE_PixelDeNoiseFlatten
MP_EDGE_KERNEL(DeNoiseFlatten, MP_EDGE_FLATTEN)
#endif
#ifndef CL_DISABLE_PixelColorClouds
MP_EDGE_KERNEL(ColorClouds, MP_EDGE_CLOUDS)
#endif
#ifndef CL_DISABLE_PixelDeNoiseBanding
MP_EDGE_KERNEL(DeNoiseBanding, MP_EDGE_BANDING)
#endif
#ifndef CL_DISABLE_PixelColorSmooth
MP_EDGE_KERNEL(ColorSmooth, MP_EDGE_SMOOTH)
#endif
#ifndef CL_DISABLE_PixelImageSmooth
MP_EDGE_KERNEL(ImageSmooth, MP_EDGE_IMAGE_SMOOTH)
#endif
// The sky twin is the same computation; the manager leaves it out of the program.
#ifndef CL_DISABLE_PixelSkySmooth
MP_EDGE_KERNEL(SkySmooth, MP_EDGE_SMOOTH)
#endif

// ---------------------------------------------------------------------------
// Chroma balance
// ---------------------------------------------------------------------------

#ifndef CL_DISABLE_PixelBalanceChroma
// Dominant channels pulled down at constant luminance in 1..20 iterations, the
// reduced channels kept to 0.001..1, then bent through (log2(1 + c))^T keeping
// their sum; the result mixed with the source by "Maskierung" at its luminance.
__kernel void MP_calcPixelBalanceChroma(uint sizex, uint sizey, __global const ushort* source,
                                        __global ushort* dest, STRUCTTYPE struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int width = sizex;
    if (x >= width || y >= (int)sizey)
        return;
    const float opacity = MP_nlmOpacity(x, y, MP_ROW_BalanceChroma_geometry, params);
    if (opacity <= 0.0f)
    {
        MP_copyRGB16(source, dest, x, y, width);
        return;
    }
    const float3 c0 = MP_fetchRGB16(source, x, y, width);
    const float a = params->p[MP_ROW_BalanceChroma_strength][0] * 0.1f;
    const int n = clamp((int)(params->p[MP_ROW_BalanceChroma_iterations][0] * 19.0f + 0.1f) + 1, 1, 20);
    const float lum0 = MP_lumOf(c0, params);
    const float m = fmin(1.0f, 15.0f * lum0);
    float3 c = c0;
    for (int i = 0; i < n; i++)
    {
        const float yc = MP_lumOf(c, params);
        const float3 q = c * c + 0.001f;
        const float j = sqrt(fmax(0.0f, 1.0f - yc) / dot(q, q)) * a;
        const float3 t = clamp(c - j * q, 0.001f, 1.0f);
        c = t * (yc * m / MP_lumOf(t, params)) + c * (1.0f - m);
    }
    const float T = ((a * 1.5f * (float)n / 20.0f + 0.5f) - 0.375f) * 10.0f;
    const float3 u = (float3)(MP_POW(log2(1.0f + c.x), T), MP_POW(log2(1.0f + c.y), T), MP_POW(log2(1.0f + c.z), T));
    const float sum = u.x + u.y + u.z;
    const float3 e = fmin(sum > 0.0f ? (c.x + c.y + c.z) / sum * u : u, 1.0f);
    const float v = clamp(MP_cubicSplineFromCoefficients(lum0, params), 0.0f, 1.0f);
    MP_finishPixel(dest, x, y, width, c0, e * v + c0 * (1.0f - v), MP_ROW_BalanceChroma_layer, opacity, params);
}
#endif

#ifndef CL_DISABLE_PixelColorSpaceConversion
// Every pixel through matrix A and then matrix B (column 3i + j weighs input channel j in
// output channel i), in floats where the host uses 10-bit coefficients.
__kernel void MP_calcPixelColorSpaceConversion(uint sizex, uint sizey, __global const ushort* source,
                                               __global ushort* dest, STRUCTTYPE struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int width = sizex;
    if (x >= width || y >= (int)sizey)
        return;
    const float3 c = MP_fetchRGB16(source, x, y, width);
    STRUCTTYPE float* A = params->p[MP_ROW_ColorSpaceConversion_matrixA];
    STRUCTTYPE float* B = params->p[MP_ROW_ColorSpaceConversion_matrixB];
    const float3 t = (float3)(A[0] * c.x + A[1] * c.y + A[2] * c.z, A[3] * c.x + A[4] * c.y + A[5] * c.z,
                              A[6] * c.x + A[7] * c.y + A[8] * c.z);
    const float3 o = (float3)(B[0] * t.x + B[1] * t.y + B[2] * t.z, B[3] * t.x + B[4] * t.y + B[5] * t.z,
                              B[6] * t.x + B[7] * t.y + B[8] * t.z);
    MP_finishPixel(dest, x, y, width, c, o, -1, 1.0f, params);
}
#endif

// ---------------------------------------------------------------------------
// Painting kernels
// ---------------------------------------------------------------------------

#ifndef CL_DISABLE_PixelWarp
// Light rays towards the source point (kept inside the image): the pixel mixed with the mean of
// its path to it and a glow of the two, by the masking curve at its luminance. Unlike the
// host: the curve from the spline coefficients per pixel, the fast square root, the result
// written straight to the destination; whole image only. The rows (MP_ROW_Warp_…) come from
// the kernel's declared controls.
__kernel void MP_calcPixelWarp(uint sizex, uint sizey, __global const ushort* source, __global ushort* dest,
                               STRUCTTYPE struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int width = sizex;
    const int height = sizey;
    if (x >= width || y >= height)
        return;
    const float opacity = MP_nlmOpacity(x, y, MP_ROW_Warp_geometry, params);
    if (opacity <= 0.0f)
    {
        MP_copyRGB16(source, dest, x, y, width);
        return;
    }
    const float3 c0 = MP_fetchRGB16(source, x, y, width);
    const float lum0 = MP_lumOf(c0, params);
    const float xc = clamp(params->p[MP_ROW_Warp_source][0] * (float)width, 0.0f, (float)(width - 1));
    const float yc = clamp(params->p[MP_ROW_Warp_source][1] * (float)height, 0.0f, (float)(height - 1));
    const int len = max((int)(params->p[MP_ROW_Warp_length][0] * 500.0f + 1.0f), 1);
    const float dist2 = MP_SQRT((float)width * (float)width + (float)height * (float)height);
    const float dist = MP_SQRT((xc - x) * (xc - x) + (yc - y) * (yc - y));
    const int len2 = max((int)((float)len * dist / dist2), 1);
    const float add = 0.003f * (float)len / (float)len2;
    int i = (y * width + x) * 3;
    uint3 sum = (uint3)(source[i], source[i + 1], source[i + 2]);
    float x1 = (float)x, y1 = (float)y;
    for (int k = 1; k < len2; k++)
    {
        x1 = x1 + (xc - x1) * add;
        y1 = y1 + (yc - y1) * add;
        i = ((int)y1 * width + (int)x1) * 3;
        sum += (uint3)(source[i], source[i + 1], source[i + 2]);
    }
    const float3 colora = convert_float3(sum) * MP_INV65535 / (float)len2;
    const float3 colorg = fmin(c0 * c0 * 0.707f + colora * colora * 0.707f, 1.0f);
    const float glow = params->p[MP_ROW_Warp_glow][0];
    const float3 a = glow * colorg + (1.0f - glow) * colora;
    const float v = clamp(MP_cubicSplineFromCoefficients(lum0, params), 0.0f, 1.0f);
    MP_finishPixel(dest, x, y, width, c0, v * a + (1.0f - v) * c0, MP_ROW_Warp_layer, opacity, params);
}
#endif

#ifndef CL_DISABLE_PixelPencilPaint
// Pencil strokes: the mean of |lum0 - lum|^(power + 0.001) over the kernel shape of radius
// 0.5 x 50 x preview (at least 2; rows cut, columns cut or wrapped) says how much of a line the
// pixel lies on; white paper and a black stroke mixed in by the masking curve at the pixel's
// luminance. Unlike the host: luminance of the unit colours (no 14-bit plane), the powers and
// the curve computed per pixel, the result clamped. The rows are the declared controls'
// (MP_ROW_PencilPaint_...).
__kernel void MP_calcPixelPencilPaint(uint sizex, uint sizey, __global const ushort* source, __global ushort* dest,
                                      STRUCTTYPE struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int width = sizex;
    const int height = sizey;
    if (x >= width || y >= height)
        return;
    const float opacity = MP_nlmOpacity(x, y, MP_ROW_PencilPaint_geometry, params);
    if (opacity <= 0.0f)
    {
        MP_copyRGB16(source, dest, x, y, width);
        return;
    }
    const float kf = 0.5f * MP_MAX_PAINT_KERNELSIZE * params->previewscalingfactor * params->unit_kernel_multiplier;
    const int k = clamp((int)fmin(kf, (float)MP_MAX_KERNEL_HEIGHT), 2, MP_MAX_KERNEL_HEIGHT);
    const float power = 1.0f - (params->p[MP_ROW_PencilPaint_lines][0] * 0.16f + 0.74f) + MP_EPSILON;
    const float strength = (1.0f - params->p[MP_ROW_PencilPaint_hardness][0]) * 0.5f + 0.40f;
    const int panorama = params->panoramamode;
    const float3 c0 = MP_fetchRGB16(source, x, y, width);
    const float lum0 = MP_lumOf(c0, params);
    float S = 0.0f;
    int n = 0;
    for (int dy = max(-k, -y); dy <= min(k, height - 1 - y); dy++)
    {
        const int h = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_MAX_KERNEL_HEIGHT);
        const int x1 = panorama ? -h : max(-h, -x);
        const int x2 = panorama ? h : min(h, width - 1 - x);
        for (int dx = x1; dx <= x2; dx++)
        {
            const float3 c = MP_fetchRGB16(source, panorama ? MP_wrapColumn(x + dx, width) : x + dx, y + dy, width);
            S += pow(fabs(lum0 - MP_lumOf(c, params)), power);
            n++;
        }
    }
    const float t = (S / (float)n - 0.4f) * 1.66666f;
    const float u = t < 0.0f ? 0.0f : pow(t, strength);
    const float v = clamp(MP_cubicSplineFromCoefficients(lum0, params), 0.0f, 1.0f);
    MP_finishPixel(dest, x, y, width, c0, (1.0f - u) * v + c0 * (1.0f - v), MP_ROW_PencilPaint_layer, opacity, params);
}
#endif

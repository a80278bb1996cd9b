// Textures of the art looks: the cube sprite sheet (slot 3), the theme sheets of the mosaic
// (slots 540..543), the bubble pictures (slots 40..45) and the motif families laid over a
// photograph (banners in slots 360..391, motifs in 420..429, hand-drawn motifs in 480..497).
// Everything is geometric and drawn here from numbers.

#include "engine/textures/MP_TextureDrawing.h"

namespace
{
// One sheet 512 pixels square holds eight bands of 64 rows; the largest cube, C = 8, is 34 pixels
// square and fits its band with room to spare.
constexpr int kCubeSheet = 512;   // "2d_cubes", slot 3
// Six cells of 64 pixels across and down, so a sheet holds 36 pictures.
constexpr int kThemeSide = 384;   // "2d_theme", slots 540..543, halved
constexpr int kThemeCount = 4;
constexpr int kBubbleSide = 128;  // "2d_bubble", slots 40..45
constexpr int kBubbleCount = 6;
constexpr int kBannerWidth = 1024; // "cd0_flag" and "cd0_motiv", halved and 8-bit
constexpr int kBannerHeight = 768;
constexpr int kBannerCount = 32;
constexpr int kMotifCount = 10;
constexpr int kDrawnSide = 1024; // "cd2_hwmotiv", halved and 8-bit
constexpr int kDrawnCount = 18;

// Channels run nominally from 0 to 1; put turns them into 16-bit samples.
struct SColour
{
    double r, g, b;
};

// Linear blend with no clamp: t = 0 gives a, t = 1 gives b, and t outside 0..1 extrapolates.
SColour mixColour(SColour a, SColour b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A colour of hue h (turns), saturation s and value v.
SColour hsv(double h, double s, double v)
{
    // The hue is wrapped into [0, 1) and scaled to six sectors, so h = 1.25 becomes 1.5: sector i
    // = 1, fraction f = 0.5, giving {q, v, p}; the modulo folds the case where rounding leaves h
    // at exactly 6 back into sector 0.
    h = (h - std::floor(h)) * 6.0;
    const int i = int(h) % 6;
    const double f = h - std::floor(h);
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i)
    {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

// Interleaved RGB, three samples per pixel, rows packed at width pixels; the index is widened to
// size_t before multiplying, and nothing checks x or y against the buffer.
void put(std::uint16_t* rgb, int width, int x, int y, SColour c)
{
    std::uint16_t* p = rgb + (std::size_t(y) * width + x) * 3;
    p[0] = sample(c.r), p[1] = sample(c.g), p[2] = sample(c.b);
}

// Reverses the scaling of put, so a stamp can read back what is already drawn.
SColour colourAt(const std::uint16_t* rgb, int width, int x, int y)
{
    const std::uint16_t* p = rgb + (std::size_t(y) * width + x) * 3;
    return {p[0] / 65535.0, p[1] / 65535.0, p[2] / 65535.0};
}

// ---- Cube sprites ---------------------------------------------------------------------------
// Size class C (1..8) in band C - 1 of 64 rows: a cube seen from a corner, 4C + 2 pixels square
// in the band's top left corner, its top face light, its left face medium, its right face dark;
// red 0 (transparent) around it.
void drawCubes(int, std::uint16_t* rgb)
{
    // Clears the whole sheet first, so every pixel outside a cube stays at zero.
    std::fill(rgb, rgb + std::size_t(kCubeSheet) * kCubeSheet * 3, std::uint16_t(0));
    for (int C = 1; C <= 8; ++C)
    {
        // C = 1 gives 6 pixels, C = 8 gives 34, always inside its 64-row band.
        const int side = 4 * C + 2;
        const double r = side / 2.0, centre = side / 2.0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
            {
                // Offsets of the pixel's centre from the square's centre, in pixels.
                const double u = x + 0.5 - centre, v = y + 0.5 - centre;
                const double au = std::fabs(u);
                // Pixels outside the hexagonal outline (flat sides left and right, slanted top and
                // bottom) are skipped and keep the cleared zero.
                if (au > r * 0.8660254 || std::fabs(v) > r - au * 0.5773503) continue;
                double shade;
                // Above the slanted line through the centre is the top face; below it the sign of
                // u picks the left or the right face.
                if (v < -au * 0.5773503)
                    shade = 0.72;
                else
                    shade = u < 0 ? 0.52 : 0.34;
                // A thin darker seam along the outline and the edges between the faces.
                const double rim = std::min(r * 0.8660254 - au, r - au * 0.5773503 - std::fabs(v));
                const double seam = std::min(std::fabs(v + au * 0.5773503), v > 0 ? au : 1e9);
                // Pixels within 0.8 pixel of the outline or 0.6 pixel of a face edge are darkened
                // by a fifth.
                if (rim < 0.8 || seam < 0.6) shade *= 0.8;
                put(rgb, kCubeSheet, x, 64 * (C - 1) + y, {shade, shade, shade});
            }
    }
}

// ---- Theme sheets ---------------------------------------------------------------------------
// 6 x 6 pictures of 64 x 64: sheet 1 shapes on coloured grounds, sheet 2 gradients, sheet 3
// patterns, sheet 4 a mix of the three in other colours.
SColour themePixel(int kind, int k, double u, double v, std::uint32_t seed)
{
    // Cell k takes its hash values from indices k × 7 + 1 to k × 7 + 6 of the sheet's seed, so no
    // two cells share them.
    const double hue = hash01(seed, k * 7 + 1);
    const SColour ground = hsv(hue, 0.35 + 0.5 * hash01(seed, k * 7 + 2), 0.3 + 0.6 * hash01(seed, k * 7 + 3));
    // The ink's hue sits 0.33 to 0.63 turns away from the ground's, keeping it apart from the
    // ground.
    const SColour ink = hsv(hue + 0.33 + 0.3 * hash01(seed, k * 7 + 4), 0.7, 0.95 - 0.6 * hash01(seed, k * 7 + 5));
    const double du = u - 0.5, dv = v - 0.5;
    switch (kind)
    {
    case 0: // shapes
    {
        // Four shapes cycle by cell: disc, square, a pointed figure cut from two lines, ring; d is
        // negative inside each.
        const int shape = k % 4;
        double d;
        if (shape == 0)
            d = std::sqrt(du * du + dv * dv) - 0.32;
        else if (shape == 1)
            d = std::max(std::fabs(du), std::fabs(dv)) - 0.28;
        else if (shape == 2)
            d = std::max(dv - 0.3, std::fabs(du) * 1.7 + dv * 0.85 - 0.22);
        else
            d = std::fabs(std::sqrt(du * du + dv * dv) - 0.28) - 0.07;
        // Ink inside the shape, ground outside, with a soft edge 0.04 of the cell wide around d =
        // 0.
        return mixColour(ground, ink, smoothstep(0.02, -0.02, d));
    }
    case 1: // gradients
    {
        // A per-cell direction; t projects the cell position onto it, while every third cell takes
        // a radial gradient instead.
        const double a = hash01(seed, k * 7 + 6) * 2 * kTexturePi;
        const double t = std::clamp(0.5 + du * std::cos(a) + dv * std::sin(a), 0.0, 1.0);
        return mixColour(ground, ink, k % 3 == 0 ? smoothstep(0.0, 1.0, std::sqrt(du * du + dv * dv) * 1.6) : t);
    }
    default: // patterns
    {
        // n runs from 3 to 7 repeats per cell, and the pattern kind changes every five cells.
        const int n = 3 + k % 5;
        const int pattern = (k / 5) % 3;
        double on;
        if (pattern == 0)
            on = std::sin((u + v * (k % 2)) * n * 2 * kTexturePi) > 0 ? 1 : 0;
        else if (pattern == 1)
            on = ((int(u * n) + int(v * n)) % 2);
        else
        {
            // Offsets from the centre of each of the n × n sub-cells, from -0.5 to 0.5, for round
            // dots.
            const double fu = u * n - std::floor(u * n) - 0.5, fv = v * n - std::floor(v * n) - 0.5;
            on = smoothstep(0.33, 0.28, std::sqrt(fu * fu + fv * fv));
        }
        return mixColour(ground, ink, on);
    }
    }
}

void drawTheme(int sheet, std::uint16_t* rgb)
{
    const int cell = kThemeSide / 6;
    for (int y = 0; y < kThemeSide; ++y)
        for (int x = 0; x < kThemeSide; ++x)
        {
            // Cell index 0..35 in reading order; u and v are the position inside the cell in 0..1.
            const int k = (y / cell) * 6 + x / cell;
            const double u = (x % cell + 0.5) / cell, v = (y % cell + 0.5) / cell;
            // Sheets 0..2 use one kind throughout; sheet 3 cycles the kinds by cell and, through
            // its own seed, gets other colours.
            const int kind = sheet < 3 ? sheet : k % 3;
            put(rgb, kThemeSide, x, y, themePixel(kind, k, u, v, 0x7E3A0000u + sheet));
        }
}

// ---- Bubbles --------------------------------------------------------------------------------
// A bubble on black (black adds no light): a clear middle, a bright rim shimmering in thin-film
// colours, a highlight towards the upper left and a weaker reflex opposite.
void drawBubble(int b, std::uint16_t* rgb)
{
    // The radius leaves a 2-pixel black margin, so the bubble never touches the border.
    const double c = kBubbleSide / 2.0, r = c - 2.0;
    // The rim widens with the bubble index: 0.08 for bubble 0, 0.23 for bubble 5.
    const double rimWidth = 0.08 + 0.03 * b;
    const double tint = 0.17 * b;
    for (int y = 0; y < kBubbleSide; ++y)
        for (int x = 0; x < kBubbleSide; ++x)
        {
            // Normalised so d = 1 exactly on the rim; everything at or beyond it is black.
            const double u = (x + 0.5 - c) / r, v = (y + 0.5 - c) / r;
            const double d = std::sqrt(u * u + v * v);
            if (d >= 1.0)
            {
                put(rgb, kBubbleSide, x, y, {0, 0, 0});
                continue;
            }
            // The rim brightness rises between 1 − 2.5 × rimWidth and 1 − 0.3 × rimWidth (0.8 and
            // 0.976 for bubble 0) and falls to zero over the last 3 per cent of the radius.
            const double rim = smoothstep(1.0 - rimWidth * 2.5, 1.0 - rimWidth * 0.3, d) * smoothstep(1.0, 0.97, d);
            const double angle = std::atan2(v, u);
            // The thin-film hue drifts with distance and with three waves around the circle,
            // offset per bubble.
            const SColour film = hsv(tint + 0.35 * d + 0.1 * std::sin(angle * 3.0 + b), 0.55, 1.0);
            const double hu = u + 0.38, hv = v + 0.42;
            // A Gaussian highlight centred up and to the left; the reflex lies down and to the
            // right, narrower and at 0.35 strength.
            const double spot = std::exp(-(hu * hu + hv * hv) * 60.0);
            const double ru = u - 0.45, rv = v - 0.4;
            const double reflex = 0.35 * std::exp(-(ru * ru + rv * rv) * 90.0);
            const double inner = 0.06 * d * d;
            SColour out = {film.r * rim + inner, film.g * rim + inner, film.b * rim + inner};
            // The sum of both is capped at 1, so the highlight turns white at most.
            out = mixColour(out, {1, 1, 1}, std::min(1.0, spot + reflex));
            put(rgb, kBubbleSide, x, y, out);
        }
}

// ---- Banners --------------------------------------------------------------------------------
// Fields, stripes, crosses, diagonals, discs and chevrons in colour sets of their own.
void drawBanner(int k, std::uint16_t* rgb)
{
    const std::uint32_t seed = 0xBA4E0000u + std::uint32_t(k);
    const double h0 = hash01(seed, 1);
    const SColour a = hsv(h0, 0.75, 0.35 + 0.55 * hash01(seed, 2));
    // Every third banner uses near-white as its second colour.
    const SColour b = k % 3 == 0 ? SColour{0.97, 0.97, 0.95} : hsv(h0 + 0.25 + 0.5 * hash01(seed, 3), 0.8, 0.9);
    const SColour c = hsv(h0 + 0.6, 0.6 * hash01(seed, 4), 0.15 + 0.8 * hash01(seed, 5));
    // Eight layouts cycle through the 32 banners, so each layout appears four times in other
    // colours.
    const int layout = k % 8;
    // Band and tile counts come from n, at least 2.
    const int n = 2 + int(hash01(seed, 6) * 4);
    for (int y = 0; y < kBannerHeight; ++y)
        for (int x = 0; x < kBannerWidth; ++x)
        {
            const double u = (x + 0.5) / kBannerWidth, v = (y + 0.5) / kBannerHeight;
            // du is stretched by 4/3, the banner's aspect ratio, so discs come out round.
            const double du = (u - 0.5) * 4.0 / 3.0, dv = v - 0.5;
            SColour out = a;
            switch (layout)
            {
            // Horizontal bands of height 1 / (n + 1) cycling through a, b and c.
            case 0: out = int(v * (n + 1)) % 3 == 0 ? a : (int(v * (n + 1)) % 3 == 1 ? b : c); break;
            case 1: out = int(u * 3) == 0 ? a : (int(u * 3) == 1 ? b : c); break;
            // A cross whose upright stands left of centre at u = 0.36.
            case 2: out = (std::fabs(v - 0.5) < 0.09 || std::fabs(u - 0.36) < 0.07) ? b : a; break;
            case 3: out = v < u * 0.75 ? a : b; if (std::fabs(v - u * 0.75) < 0.04) out = c; break;
            case 4: out = std::sqrt(du * du + dv * dv) < 0.22 ? b : a; if (v > 0.8) out = c; break;
            // A wedge from the left edge, its point at the middle, in c; the rest splits top and
            // bottom.
            case 5: out = u < 0.5 - std::fabs(v - 0.5) * 0.8 ? c : (v < 0.5 ? a : b); break;
            // A checkerboard with a block of c in the top left corner.
            case 6: out = (int(u * n * 2) + int(v * n * 1.5)) % 2 ? a : b; if (u < 0.3 && v < 0.4) out = c; break;
            default:
            {
                // Chevrons: w is the position inside each of n bands along a V-shaped coordinate;
                // a strip down the middle takes c.
                const double w = std::fmod(std::fabs(u - 0.5) * 1.5 + v, 1.0 / n) * n;
                out = w < 0.5 ? a : b;
                if (std::fabs(u - 0.5) < 0.04) out = c;
            }
            }
            put(rgb, kBannerWidth, x, y, out);
        }
}

// ---- Motifs ---------------------------------------------------------------------------------
// Light grounds (white keeps the photograph) with dark geometric figures: stars, rings, rays,
// a frame of dots, hearts, tiles, waves.
double motifInk(int k, double u, double v)
{
    // The same 4/3 stretch as the banners keeps figures round.
    const double du = (u - 0.5) * 4.0 / 3.0, dv = v - 0.5;
    const double d = std::sqrt(du * du + dv * dv), a = std::atan2(dv, du);
    switch (k)
    {
    case 0: return smoothstep(0.01, -0.01, d - 0.25 - 0.1 * std::cos(5 * a)); // star
    // Rings every 0.09 of the radius, each line about 0.024 wide.
    case 1: return smoothstep(0.012, 0.0, std::fabs(std::fmod(d, 0.09) - 0.045) - 0.012); // rings
    // Sixteen rays at 60 per cent ink, fading in between 0.05 and 0.15 from the centre.
    case 2: return 0.6 * (std::cos(16 * a) > 0.6 ? 1.0 : 0.0) * smoothstep(0.05, 0.15, d); // rays
    case 3:
    {
        // Distances to the nearest side and end, in the same units; along runs parallel to the
        // nearest border, placing dots every 1/24 at about 0.033 in from it.
        const double bu = std::min(u, 1 - u) * 4.0 / 3.0, bv = std::min(v, 1 - v);
        const double edge = std::min(bu, bv);
        const double along = bu < bv ? v : u * 4.0 / 3.0;
        const double fu = std::fmod(along * 24.0, 1.0) - 0.5;
        return edge < 0.07 ? smoothstep(0.35, 0.25, std::sqrt(fu * fu + (edge * 24 - 0.8) * (edge * 24 - 0.8))) : 0.0;
    }
    case 4:
    {
        // The implicit heart (x² + y² − 1)³ − x²y³ ≤ 0, scaled by 3.2, y flipped so the point
        // faces down.
        const double x = du * 3.2, y = -dv * 3.2 + 0.3;
        const double q = x * x + y * y - 1.0;
        return smoothstep(0.04, -0.04, q * q * q - x * x * y * y * y); // heart
    }
    // 12 × 9 tiles on a 4:3 banner come out square, about 85 pixels each.
    case 5: return 0.5 * ((int(u * 12) + int(v * 9)) % 2); // tiles
    case 6: return smoothstep(0.02, 0.0, std::fabs(std::sin(u * 18.0 + std::sin(v * 9.0) * 1.5) * 0.05 - (v - std::floor(v * 8) / 8 - 0.06))); // waves
    case 7: return smoothstep(0.015, 0.0, std::fabs(d - 0.3)) + smoothstep(0.015, 0.0, std::fabs(d - 0.36)); // double ring
    // The two diagonals of a square of half side 0.3.
    case 8: return (std::fabs(du) < 0.3 && std::fabs(dv) < 0.3 && std::fabs(std::fabs(du) - std::fabs(dv)) < 0.02) ? 1.0 : 0.0; // cross
    default: return 1.0 - smoothstep(0.2, 0.55, d); // a dark centre, a vignette inside out
    }
}

void drawMotif(int k, std::uint16_t* rgb)
{
    const SColour ink = hsv(0.1 * k, 0.5, 0.35);
    for (int y = 0; y < kBannerHeight; ++y)
        for (int x = 0; x < kBannerWidth; ++x)
        {
            // Clamped because the double ring adds two terms that can exceed 1 where they overlap.
            const double t = std::clamp(motifInk(k, (x + 0.5) / kBannerWidth, (y + 0.5) / kBannerHeight), 0.0, 1.0);
            // White where t = 0, so the ground stays white.
            put(rgb, kBannerWidth, x, y, mixColour({1, 1, 1}, ink, t));
        }
}

// ---- Hand-drawn motifs ----------------------------------------------------------------------
// Pen strokes with a slight wobble on white paper: spirals, flowers, stars, waves, loops.
void stampArtTextures(std::uint16_t* rgb, int side, double cx, double cy, double radius, SColour ink)
{
    // The stamp's bounding box, clipped to the sheet.
    const int x0 = std::max(0, int(cx - radius - 1)), x1 = std::min(side - 1, int(cx + radius + 1));
    const int y0 = std::max(0, int(cy - radius - 1)), y1 = std::min(side - 1, int(cy + radius + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
        {
            const double d = std::sqrt((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy));
            // Full ink inside radius − 1.2, fading to none at the radius.
            const double cover = smoothstep(radius, radius - 1.2, d);
            if (cover <= 0) continue;
            const SColour old = colourAt(rgb, side, x, y);
            const SColour now = mixColour({1, 1, 1}, ink, cover);
            // The per-channel minimum lets overlapping stamps only darken towards the ink, never
            // lighten, and stamping the same spot again changes nothing.
            put(rgb, side, x, y, {std::min(old.r, now.r), std::min(old.g, now.g), std::min(old.b, now.b)});
        }
}

void drawHandMotif(int k, std::uint16_t* rgb)
{
    // White paper; every stroke is drawn onto it by darkening.
    std::fill(rgb, rgb + std::size_t(kDrawnSide) * kDrawnSide * 3, std::uint16_t(65535));
    const std::uint32_t seed = 0x4A4D0000u + std::uint32_t(k);
    const SColour ink = hsv(hash01(seed, 1), 0.4 * hash01(seed, 2), 0.12 + 0.2 * hash01(seed, 3));
    const double s = kDrawnSide;
    // Six curves cycle through the 18 motifs, three of each.
    const int kind = k % 6;
    const int steps = 6000;
    for (int i = 0; i < steps; ++i)
    {
        const double t = double(i) / steps;
        // The wobble shifts the curve by at most 0.01 of the side.
        const double wob = (noise1(seed, 24, t) - 0.5) * 0.02;
        double x = 0.5, y = 0.5;
        switch (kind)
        {
        case 0: // spiral
            x += (0.05 + 0.38 * t + wob) * std::cos(t * 6 * 2 * kTexturePi);
            y += (0.05 + 0.38 * t + wob) * std::sin(t * 6 * 2 * kTexturePi);
            break;
        case 1: // flower of 3 + k / 6 petals
        {
            // For k = 1, 7 and 13 the multiplier is 3, 4 and 5.
            const double a = t * 2 * kTexturePi, rr = (0.4 + wob) * std::fabs(std::cos((3 + k / 6) * a));
            x += rr * std::cos(a), y += rr * std::sin(a);
            break;
        }
        case 2: // star outline
        {
            const double a = t * 2 * kTexturePi, rr = 0.25 + 0.15 * std::cos(5 * a) + wob;
            x += rr * std::cos(a), y += rr * std::sin(a);
            break;
        }
        case 3: // waves across
            // t × 4 splits the path into four rows, at y 0.2, 0.4, 0.6 and 0.8, each sweeping x
            // from 0.05 to 0.95.
            x = 0.05 + 0.9 * std::fmod(t * 4, 1.0);
            y = 0.2 + 0.2 * std::floor(t * 4) + 0.06 * std::sin(x * (8 + k) * kTexturePi) + wob;
            break;
        case 4: // loops
            // Seven loops advancing left to right.
            x = 0.1 + 0.8 * t + 0.08 * std::cos(t * 14 * kTexturePi);
            y = 0.5 + 0.2 * std::sin(t * 14 * kTexturePi) + wob;
            break;
        default: // a rounded heart
        {
            const double a = t * 2 * kTexturePi;
            // The parametric heart, scaled by 0.022 of the side and drawn around the centre.
            x += (0.022 + wob * 0.05) * 16 * std::pow(std::sin(a), 3);
            y -= 0.022 * (13 * std::cos(a) - 5 * std::cos(2 * a) - 2 * std::cos(3 * a) - std::cos(4 * a));
            break;
        }
        }
        // Pen radius 3 + 3 × noise, varying smoothly along the stroke.
        const double width = 3.0 + 3.0 * noise1(seed + 7, 12, t);
        stampArtTextures(rgb, kDrawnSide, x * s, y * s, width, ink);
    }
}

// clang-format off
constexpr SGeneratedTextureFamily kArtFamilies[] = {
    {"2d_cubes.dat",       1,             3, kCubeSheet,   kCubeSheet,    false, false, drawCubes},
    {"2d_theme%02d.dat",   kThemeCount, 540, kThemeSide,   kThemeSide,    true,  false, drawTheme},
    {"2d_bubble%d.dat",    kBubbleCount, 40, kBubbleSide,  kBubbleSide,   false, false, drawBubble},
    {"cd0_flag%02d.dat",   kBannerCount, 360, kBannerWidth, kBannerHeight, true,  true,  drawBanner},
    {"cd0_motiv_%02d.dat", kMotifCount, 420, kBannerWidth, kBannerHeight, true,  true,  drawMotif},
    {"cd2_hwmotiv%02d.dat", kDrawnCount, 480, kDrawnSide,  kDrawnSide,    true,  true,  drawHandMotif},
};
// clang-format on
} // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const SGeneratedTextureFamily> MP_artTextureFamilies()
{
    return kArtFamilies;
}

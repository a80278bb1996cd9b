#pragma once
// What the nature drivers share on top of the art frame: the per-pixel row passes with a plain
// form and a blending form, and the last blend of a painted image over the unchanged picture.

#include "engine/operators/art/MP_ArtFrame.h"

// Row passes over the image: plain(x, y, source pixel, destination pixel) when no layer method
// or geometry asks for a blend, else effect(x, y, c0) as the effect colour of source colour c0
// laid over it by the layer row and the geometry of geometryRow. Progress by cadence.
template <class Plain, class Effect>
void MP_natureRunPixels(const MP_MT_BandJob& job, const MP_Params* params, int geometryRow, int cadence,
                        Plain&& plain, Effect&& effect)
{
    const bool blend = MP_FrameBlendNeeded(job, params);
    MP_FrameRunRowPassesWith(job.height, cadence,
                             [&](int y0, int y1)
                             {
                                 for (int y = y0; y < y1; ++y)
                                     for (int x = 0; x < job.width; ++x)
                                     {
                                         if (blend)
                                             MP_FrameBlendPixel(job, params, geometryRow, x, y,
                                                                [&](MP_float3 c0) { return effect(x, y, c0); });
                                         else
                                             plain(x, y, job.source + MP_artAt(job, x, y),
                                                   job.destination + MP_artAt(job, x, y));
                                     }
                             });
}

// The same where the plain form writes the effect colour of the exact source colour.
template <class Effect>
void MP_natureRunPixels(const MP_MT_BandJob& job, const MP_Params* params, int geometryRow, int cadence,
                        Effect&& effect)
{
    MP_natureRunPixels(
        job, params, geometryRow, cadence,
        [&](int x, int y, const std::uint16_t* s, std::uint16_t* out)
        { MP_FrameWritePixel(out, effect(x, y, MP_float3{MP_artSample(s[0]), MP_artSample(s[1]), MP_artSample(s[2])})); },
        effect);
}

// A copy of the picture taken before painting (the engine scratch image), or null.
std::uint16_t* MP_natureCopyOfSource(const std::uint16_t* source, int width, int height);

// The colour of a row's columns 2..4 (red, green, blue).
inline MP_float3 MP_natureColour(const MP_Params* p, int row)
{
    return {p->p[row][2], p->p[row][3], p->p[row][4]};
}

// A positive remainder: c modulo n for any c.
inline int MP_natureWrap(int c, int n)
{
    return MP_FrameWrapColumn(c, n);
}

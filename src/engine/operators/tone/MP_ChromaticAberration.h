#pragma once
// Colour fringes removed by local desaturation: each pixel measures how far the colours of
// its neighbours of similar brightness lie from its own, and where they differ much it is
// pulled towards its own luminance. p[0] radius (x 30 px, hidden slider), p[1] "Schärfe"
// (strength x 20), layer row 2, geometry row 3. Returns MP_SUCCESS, MP_OUTOFMEMORY when its
// luminance plane and work image cannot be had (nothing written), MP_ZEROPOINTER for a
// missing image; source and destination may be one buffer.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelChromaticAberration(int width, int height, const std::uint16_t* source,
                                                  std::uint16_t* destination, int srcBpp, int dstBpp,
                                                  MP_Params* params);

// The neighbourhood radius of the block: trunc(p[0] x 30 x preview scale x kernel
// multiplier), kept in 1..500. Also the rows a device stripe must carry.
int MP_chromaticAberrationRadius(const MP_Params& params);

#pragma once
// Film looks reached by name.
//
// BleachBypass: contrast (row 0) as an S-curve applied as a luminance gain, bleach (row 1)
// as a partial loss of colour, mixed with the source by the spline of row 2 over the
// luminance; layer row 3, geometry row 4.
// SinCity: a grey rendering of the tone spline of row 0 except for pixels whose colour lies
// close to the key colour (row 1, entries 2..4), which keep a strengthened colour; InvSinCity
// the reverse. Layer row 2, geometry row 3.
// Drivers return MP_SUCCESS, MP_OUTOFMEMORY when their tables cannot be had or
// MP_ZEROPOINTER for a missing image.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelBleachBypass(int width, int height, const std::uint16_t* source,
                                           std::uint16_t* destination, int srcBpp, int dstBpp,
                                           MP_Params* params);
[[nodiscard]] int MP_calcPixelSinCity(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelInvSinCity(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);

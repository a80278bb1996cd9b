#pragma once
// Brightness, contrast and gamma (BasicTools), highlight recovery and highlight protection,
// and the log-power curve the colour-intensity kernels share.
//
// BasicTools: brightness, contrast and gamma sliders in rows 0..2, weighted per pixel by
// the "Maskierung" spline of row 3 over the source luminance; layer row 4, geometry row 5.
// HighlightRecover: strength, smoothing and plane contrast in rows 0..2, layer row 3,
// geometry row 4; darkens bright regions in four rounds steered by a blurred luminance
// plane and gives the darkened pixels back their colour. It reads the source argument (one
// buffer for both is the usual in-place call). MP_OUTOFMEMORY when its planes cannot be had.
// HighlightProtect (run by name only): repeats, strength and curve in rows 0..2, layer row
// 3, geometry row 4; pulls the highlights towards a logarithmic curve keeping the colour
// ratios. The first round reads the source, the repeats the destination, so a run in place
// equals a run into another buffer.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelBasicTools(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
[[nodiscard]] int MP_calcPixelHighlightRecover(int width, int height, const std::uint16_t* source,
                                               std::uint16_t* destination, int srcBpp, int dstBpp,
                                               MP_Params* params);
[[nodiscard]] int MP_calcPixelHighlightProtect(int width, int height, const std::uint16_t* source,
                                               std::uint16_t* destination, int srcBpp, int dstBpp,
                                               MP_Params* params);

// Entries [first, end) of the log-power curve: table[i] = b x float(ln(i / 65535 + 1))^p.
// With b = 1 / (ln 2)^p the curve runs from 0 to 1.
void MP_calcLogPowLUT(float* table, int first, int end, float p, float b);
// 1 / (ln 2)^p with the power in double, as the curve's factor.
float MP_logPowScale(float p);

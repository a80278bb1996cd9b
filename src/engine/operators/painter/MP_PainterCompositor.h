#pragma once
// The painter's effect compositor: applies every active mask of a parameter block to an
// image, in a fixed order (composite masks, texture masks, then the standard effects in
// SEPA_STANDARD_EFFECT_ORDER), over the whole image or only the brush area around the
// block's position. The pipeline calls it with its working image in place and the type
// bits 63; the painter's preview with its own output and the bits it was opened with.

struct SSePa_PaintData;

// typeBits: 1 standard masks, 4 composite masks, 8 texture masks; the other bits select
// nothing. Results: 0; MP_ZEROPOINTER when data or one of its three image pointers is
// null; MP_NORESOLUTION when the image or mask size is below 1; MP_OUTOFMEMORY when a
// work array cannot be had (nothing written in either case).
// The column and row maps, the scratch plane (width x height x 6 bytes) and the texture
// step's UV map stay between calls. Any thread, one call at a time: a second call waits
// for the first. The images, masks and texture slots of the block must stay unchanged
// until the call returns; the painter's brush and mask tools share nothing with it.
[[nodiscard]] int MP_UI_CalcSPEffects(const SSePa_PaintData* data, int typeBits);

// Frees the compositor's work arrays (the next call allocates them again); waits for a
// call that runs.
void MP_UI_ReleaseSPEffectsBuffers();

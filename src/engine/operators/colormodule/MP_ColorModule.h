#pragma once
// Colour module, engine side: up to six colour layers, each selecting a source colour range
// (a hue sector, a saturation band and a minimum brightness, softened beyond its borders) and
// moving the selected colours towards a destination colour.
//
// Selection does not test each pixel: a layer first fills the weight table, the selection
// weight of every colour of a 128 x 128 x 128 RGB grid, and a pixel looks its weight up by the
// upper 7 bits of its samples. All colour components are fractions 0..1 (hue of the full turn).
//
// The value and weight tables and the job record are each call's own (the tables kept work
// blocks of the engine, the job record on the caller's stack), so calls on two threads, each
// holding its band-task group, do not meet; only the HSV table is shared, filled once at start
// and only read. Every function prints its timing lines while the engine's timing output is on.

#include <cstdint>

// Grid of the colour tables: 128 steps per channel, entry (r, g, b) at
// ((r x 128) + g) x 128 + b for the colour (r / 127, g / 127, b / 127).
constexpr int MP_CM_GRID = 128;
constexpr int MP_CM_GRID_ENTRIES = MP_CM_GRID * MP_CM_GRID * MP_CM_GRID;
// Entries of a value table: one per 16-bit value sample.
constexpr int MP_CM_VALUE_ENTRIES = 65536;
// Number of layer slots of a calculation record.
constexpr int MP_CM_LAYER_SLOTS = 6;
// Largest width and height the mask functions accept.
constexpr int MP_CM_MASK_MAX_SIDE = 65535;

// Hue, saturation and value (each trunc(x 65535)) of every grid colour; filled once at
// engine start, read-only afterwards.
extern std::uint16_t g_ausCMHSVTable[MP_CM_GRID_ENTRIES * 3];

inline int MP_CM_GridIndex(int r, int g, int b)
{
    return (r * MP_CM_GRID + g) * MP_CM_GRID + b;
}

// The grid entry of a 16-bit RGB pixel: its samples' upper 7 bits.
inline int MP_CM_PixelIndex(const std::uint16_t* pixel)
{
    return MP_CM_GridIndex(pixel[0] >> 9, pixel[1] >> 9, pixel[2] >> 9);
}

namespace ColorModule
{

// What a calculation record is prepared for. 0 and 1 are not used by the module: a record
// with such a usage is never calculated.
enum EUsage : int
{
    eRESULT = 2, // the result image: all layers up to a count applied
    eMASK = 3,   // the base image of a layer's selection mask: the layers before it applied
};

// The input of MP_UI_CalcCMEffects: the image pair and the settings of the six layer slots.
// Filled by the module's data set from its layer records (slot i = list position i).
struct SBaseData
{
    int iWidth = 0;
    int iHeight = 0;
    const std::uint16_t* pSrc = nullptr;        // RGB48, iWidth x iHeight, read
    std::uint16_t* pDst = nullptr;              // RGB48 of the same size, written; may be pSrc
    int iActive[MP_CM_LAYER_SLOTS] = {};        // 1: the slot takes part
    float fSrcHueStart[MP_CM_LAYER_SLOTS] = {}; // hue sector from start upward to end,
    float fSrcHueEnd[MP_CM_LAYER_SLOTS] = {};   // through 1 to 0 when end < start
    float fSrcSatMin[MP_CM_LAYER_SLOTS] = {};
    float fSrcSatMax[MP_CM_LAYER_SLOTS] = {};
    float fSrcVal[MP_CM_LAYER_SLOTS] = {}; // value threshold
    float fSoftness[MP_CM_LAYER_SLOTS] = {};
    int iInvert[MP_CM_LAYER_SLOTS] = {}; // 1 inverts the selection
    float fDstHue[MP_CM_LAYER_SLOTS] = {};
    float fDstSat[MP_CM_LAYER_SLOTS] = {};
    float fDstVal[MP_CM_LAYER_SLOTS] = {};
    float fDstSatContrast[MP_CM_LAYER_SLOTS] = {}; // 0.5 neutral
    float fDstValContrast[MP_CM_LAYER_SLOTS] = {}; // 0.5 neutral
    EUsage eUsage = eRESULT;                       // not read by the engine
    // Change count of the source image's pixels when the record was prepared (the caller's
    // counter; 0 when it has none). Not read by the engine; part of the equality, so that a
    // source rewritten in place is not mistaken for the one calculated before.
    std::uint64_t uiSrcRevision = 0;

    // Size, images, source revision and every slot to 0 (no slot active); keeps the usage.
    void Clear();
    // Equal slots (all thirteen per-slot fields of every slot), size, image pointers and
    // source revision; the usage is not compared.
    bool operator==(const SBaseData& other) const;
    bool operator!=(const SBaseData& other) const { return !(*this == other); }
};

} // namespace ColorModule

// Fills the HSV table. Returns MP_SUCCESS.
int MP_CM_InitHSVTable();

// Fills the value table (MP_CM_VALUE_ENTRIES brightness factors, one per 16-bit value sample)
// for the value threshold: entry a = 1 - d^4 with v = a / 65535 and
// d = (threshold - v) / max(threshold, 0.001) below the threshold, 0 at or above it.
void MP_CM_CreateValueTable(float value, float* table);

// The selection weight 0..1 of one colour (r, g, b in 0..1) for the selection settings.
// With diagnostic != 0 the settings and the colour are printed first.
float MP_CM_CalcSelectionWeight(float r, float g, float b, float hueStart, float hueEnd, float satMin,
                                float satMax, float value, float softness, int invert, int diagnostic);

// Fills the weight table (MP_CM_GRID_ENTRIES selection weights trunc(w x 65535), one per grid
// colour) for the selection settings from the HSV table and the value table, which the caller
// has prepared for the same value threshold.
void MP_CM_CreateRGBTable(float hueStart, float hueEnd, float satMin, float satMax, float value,
                          float softness, int invert, const float* valueTable, std::uint16_t* weightTable);

// Writes the selection weight of every pixel of the RGB48 source into the 16-bit mask (both
// width x height). Builds the value and weight tables for the settings. MP_SUCCESS,
// MP_ZEROPOINTER for a missing source or mask and for a side above MP_CM_MASK_MAX_SIDE, or
// MP_OUTOFMEMORY when the tables cannot be had (nothing written then).
int MP_CM_CreateGrey16MaskBySelection(float hueStart, float hueEnd, float satMin, float satMax, float value,
                                      float softness, int invert, const std::uint16_t* source,
                                      std::uint16_t* mask, int width, int height);

// Writes 0 into the mask for every pixel whose saturation and value (MP_RGBtoSV) lie in the
// inclusive bands, 65535 for every other pixel. Results as for the selection mask.
int MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valMin, float valMax,
                                        const std::uint16_t* source, std::uint16_t* mask, int width,
                                        int height);

// Applies every active slot of the record, in slot order, from pSrc to pDst (the first active
// slot reads pSrc, later ones pDst). Without an active slot a distinct destination receives a
// copy of the source. MP_SUCCESS, MP_ZEROPOINTER for a missing record, source or destination,
// or MP_OUTOFMEMORY when the tables of an active slot cannot be had (nothing written then).
int MP_UI_CalcCMEffects(const ColorModule::SBaseData* data);

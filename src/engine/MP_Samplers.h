#pragma once
// Point samplers of 16-bit and 8-bit RGB images at fractional coordinates, and
// the row resamplers of the exposure alignment's zoom.
//
// Coordinates are truncated toward zero; bilinear weights are 14-bit fixed
// point (16384 stands for 1). Clamped members keep positions inside the image
// (a negative coordinate reads the first column or row); wrap-around
// ("Seamless") members continue the image periodically. RGB8 members put
// their samples on the 16-bit scale (255 reads as 65280).

#include <cstdint>

#include "engine/MP_Math.h"

// 1 / 65535 as the engine uses it; an unchanged sample can come back one lower.
inline constexpr float MP_INV_65535 = 1.5259022e-05f;

// One destination column of the alignment zoom.
struct MP_ZoomColumn
{
    int first = 0;  // sample index (column x 3) of the first source column
    int second = 0; // sample index of the second source column
    int weight = 0; // 14-bit weight of the second column, from the zoom weight table
    int valid = 0;  // 1 when the column lies inside the source, else 0
};

// --- 16-bit RGB, clamped borders -------------------------------------------------
MP_float3& MP_sampleRGB16BilinearVec3(MP_float3& out, float x, float y, int width, int height,
                                      const uint16_t* image);
void MP_sampleRGB16Nearest(float x, float y, int width, int height, const uint16_t* image, int* r, int* g,
                           int* b);
void MP_sampleRGB16Bilinear(float x, float y, int width, int height, const uint16_t* image, int* r, int* g,
                            int* b);
void MP_sampleRGB16BilinearClamp(float x, float y, int width, int height, const uint16_t* image, int* r,
                                 int* g, int* b);
void MP_sampleRGB16BilinearShort(float x, float y, int width, int height, const uint16_t* image, uint16_t* r,
                                 uint16_t* g, uint16_t* b);
void MP_sampleRGB16BilinearPair(float x, float y, int width, int height, const uint16_t* image, uint16_t* s0,
                                uint16_t* s1);
// Adds the three bilinear results to the caller's sums.
void MP_accumulateRGB16Bilinear(float x, float y, int width, int height, const uint16_t* image, int* sumR,
                                int* sumG, int* sumB);
float MP_sampleChannel16BilinearR(float x, float y, int width, int height, const uint16_t* image);
float MP_sampleChannel16BilinearG(float x, float y, int width, int height, const uint16_t* image);
float MP_sampleChannel16BilinearB(float x, float y, int width, int height, const uint16_t* image);
// Channel 0, 1 or 2 alone, on the 16-bit scale.
int MP_sampleChannel16Bilinear(float x, float y, int width, int height, const uint16_t* image, int channel);
int MP_sampleRGB16GreenBilinear(float x, float y, int width, int height, const uint16_t* image);
// Weights from the zoom weight table instead of the linear fraction.
void MP_sampleRGB16BilinearZoom(float x, float y, int width, int height, const uint16_t* image, uint16_t* r,
                                uint16_t* g, uint16_t* b);

// --- 16-bit RGB, wrap-around borders ---------------------------------------------
MP_float3& MP_sampleRGB16BilinearSeamlessVec3(MP_float3& out, float x, float y, int width, int height,
                                              const uint16_t* image);
void MP_sampleRGB16BilinearSeamless(float x, float y, int width, int height, const uint16_t* image, int* r,
                                    int* g, int* b);
float MP_sampleRGB16GreenBilinearSeamlessFloat(float x, float y, int width, int height,
                                               const uint16_t* image);

// --- 8-bit RGB textures ----------------------------------------------------------
MP_float3& MP_sampleRGB8BilinearVec3(MP_float3& out, float x, float y, int width, int height,
                                     const uint8_t* image);
void MP_sampleRGB8BilinearFloat2(float x, float y, int width, int height, const uint8_t* image, float* s0,
                                 float* s1);
int MP_sampleRGB8GreenBilinear(float x, float y, int width, int height, const uint8_t* image);
MP_float3& MP_sampleRGB8BilinearSeamlessVec3(MP_float3& out, float x, float y, int width, int height,
                                             const uint8_t* image);
float MP_sampleRGB8GreenBilinearSeamlessFloat(float x, float y, int width, int height, const uint8_t* image);
int MP_sampleRGB8GreenBilinearSeamless(float x, float y, int width, int height, const uint8_t* image);
// Two textures of one size, wrapped after reducing coordinates beyond ten
// periods with fmod; adds samples 0, 1, 2 of the first and 0, 2 of the second.
void MP_sampleRGB8BilinearSeamlessFmod(float x, float y, int width, int height, const uint8_t* first,
                                       const uint8_t* second, int* sum0, int* sum1, int* sum2,
                                       int* sumSecond0, int* sumSecond2);

// --- Row resamplers of the alignment zoom ----------------------------------------
// Each writes one destination row of width pixels from source row y (zoom weights).
void MP_resampleRowRGB16Zoom(float xStart, float xStep, float y, int width, int height, const uint16_t* image,
                             uint16_t* destinationRow);
// Writes only the columns whose truncated position lies inside the source.
void MP_resampleRowRGB16ZoomStep(float xStart, float xStep, float y, int width, int height,
                                 const uint16_t* image, uint16_t* destinationRow);
// Columns from a table made by MP_calcZoomColumnTable; the first two words are not read.
void MP_resampleRowRGB16ZoomTable(float unused0, float unused1, float y, int width, int height,
                                  const uint16_t* image, uint16_t* destinationRow,
                                  const MP_ZoomColumn* table);
// As above, writing only the columns whose record is valid.
void MP_resampleRowRGB16ZoomTableMasked(float unused0, float unused1, float y, int width, int height,
                                        const uint16_t* image, uint16_t* destinationRow,
                                        const MP_ZoomColumn* table);
// Fills count records; positions outside 0..count-1 are marked invalid, their
// other fields left as they were.
void MP_calcZoomColumnTable(float xStart, float xStep, int count, MP_ZoomColumn* table);

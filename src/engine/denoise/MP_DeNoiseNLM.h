#pragma once
// Non-local-means denoise: every pixel becomes a weighted mean of the pixels of a
// diamond-shaped search window, each candidate weighted by how similar the small
// diamond patch around it is to the patch around the pixel itself.
//
// - Luminance filters (HD, UHD, U2HD, HD iter) compare the luminance of the
//   patches and give all three channels of a candidate one weight.
// - Chroma filters (HD, UHD, U2HD) compare and average every channel on its own.
//
// A run has two passes, each closed by a wait: the weight and "Maskierung" tables,
// and the filter itself in slices of rows, with a progress report as each slice is
// done. Every filter task converts the samples its block of pixels needs into floats
// in its own work storage. When the destination is the source, the filter reads a
// copy of the source in the engine scratch buffer, which the tasks working on each
// slice take for the slices after it.
//
// A run keeps all that is its own in its job record: the weight and "Maskierung"
// tables, the tasks' work storage and the pass under way, and its tasks go to the
// band-task group of the thread that runs it. Two runs on two threads, each holding a
// CBandTaskGroup, with room of their own for a copy of the source (MP_NLMRun::scratch)
// and geometry rows without active sets, do not meet; the shared geometry tables are
// only built for a run whose geometry row has an active set.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_Tasks.h"
#include "engine/denoise/MP_NLMQuality.h"

struct MP_Params;
struct MP_NLMPass;

// Radius limits of the CPU band callbacks.
constexpr int MP_NLM_LUM_MAX_PATCH = 5;      // patch radius K of the luminance filters
constexpr int MP_NLM_LUM_MAX_SEARCH = 100;   // search radius L of the luminance filters
constexpr int MP_NLM_CHROMA_MAX_PATCH = 20;  // K of the chroma filters
constexpr int MP_NLM_CHROMA_MAX_SEARCH = 20; // L of the chroma filters
// Patch weights are kept by squared distance dx^2 + dy^2, up to the largest patch.
constexpr int MP_NLM_PATCH_WEIGHTS = 2 * MP_NLM_CHROMA_MAX_PATCH * MP_NLM_CHROMA_MAX_PATCH + 1;

// The job record of the non-local-means kernels. The driver fills it before the
// first band; band callbacks only read it.
struct MP_NLMJob
{
    int width = 0;
    int height = 0;
    float blendGain = 0.0f; // mask-guided variant
    float layerOpacity = 1.0f;
    float patchWidth = 1.0f;   // a: patch weights are exp(-(dx^2 + dy^2) / a^2)
    float h = 0.000001f;       // filter parameter: candidate weight exp(-D^2 / h^2)
    int maskDisplayAmount = 0; // mask-guided variant
    int layerType = 0;
    int maskingRow = 2; // parameter row of the "Maskierung" spline
    int geometryRow = 4;
    int K = 1;                        // patch radius
    int L = 1;                        // search radius
    const uint16_t* source = nullptr; // the samples the filter reads (a copy for an in-place run)
    uint16_t* destination = nullptr;
    const uint16_t* secondImage = nullptr; // mask-guided variant
    const uint16_t* lumPlane = nullptr;    // mask-guided variant
    const uint16_t* maskPlane = nullptr;   // mask-guided variant
    const uint16_t* guideImage = nullptr;  // mask-guided variant
    // Room of the run (the engine scratch buffer, or the caller's): an in-place run
    // keeps its copy of the source there.
    void* scratch = nullptr;
    // Sharpen kernels: the pixel is pushed away from its mean E instead of taking it,
    // S = 2 c0 - E, then S + sharpenExtra (S - c0); the plain callbacks clamp to 0..1.
    bool sharpen = false;
    float sharpenExtra = 0.0f;

    // Work storage of the filter tasks, taskStorageFloats floats for each task index,
    // allocated by the driver before the first band.
    float* taskStorage = nullptr;
    std::size_t taskStorageFloats = 0;
    // The filter pass under way, set by the driver: its slices, and the counter through
    // which the pass's tasks claim their tiles. Null: each task keeps to its band words.
    MP_NLMPass* pass = nullptr;
    std::atomic<int>* nextTile = nullptr;
    // An in-place run: its source (copyFrom), of which the rows [0, copyEnd) are or
    // will be copied into the scratch by the pass.
    const uint16_t* copyFrom = nullptr;
    int copyEnd = 0;
    // Patch weight exp(-r2 / a^2) by squared distance r2, and the same divided by the
    // full diamond's sum and multiplied by 65535 (for pixels whose patch is whole).
    float patchWeight[MP_NLM_PATCH_WEIGHTS] = {};
    float scaledPatchWeight[MP_NLM_PATCH_WEIGHTS] = {};
    // The run's tables of MP_NLM_TABLE_SIZE entries (MP_takeNLMTables): the candidate
    // weight exp(-(i/65535)^2 / h^2) and the "Maskierung" curve at i/65535.
    const float* weightTable = nullptr;
    const float* maskingTable = nullptr;
    // The index from which the candidate weights are all 0 (MP_NLMTable::zeroFrom, as a
    // float): distances are kept below it instead of below the table's end, so that the
    // lookups of dissimilar candidates all read one entry instead of the whole table.
    float weightLimit = 65535.0f;
    // The table's exponentScale: the lanes that compute the weights instead of reading them.
    float weightScale = 0.0f;
};

constexpr int MP_NLM_TABLE_SIZE = 65536;

// One table of MP_NLM_TABLE_SIZE entries, never written after it is built.
struct MP_NLMTable
{
    float entries[MP_NLM_TABLE_SIZE];
    // The first index of the run of 0 entries that ends the table (its last index where
    // the last entry is not 0).
    int zeroFrom = MP_NLM_TABLE_SIZE - 1;
    // s of the entries 2^(i^2 s) = exp(-(i/65535)^2 / h^2): -log2(e) / (65535 h)^2.
    float exponentScale = 0.0f;
};

// The tables a run reads, held while its passes run. Built once for the filter parameter h
// and for the knots of the "Maskierung" row and kept for the next run with the same ones:
// the automatic denoise runs the same kernel on cut-out after cut-out.
struct MP_NLMTables
{
    std::shared_ptr<const MP_NLMTable> weight;
    std::shared_ptr<const MP_NLMTable> masking;
    explicit operator bool() const { return weight && masking; }
};

// ---- Drivers (int width, height, RGB16 source, RGB16 destination, two unread ints,
// parameter block): MP_SUCCESS, or MP_OUTOFMEMORY before anything is written.
[[nodiscard]] int MP_calcPixelDeNoiseLumHD(int width, int height, const uint16_t* source,
                                           uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelDeNoiseLumUHD(int width, int height, const uint16_t* source,
                                            uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelDeNoiseLumU2HD(int width, int height, const uint16_t* source,
                                             uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
[[nodiscard]] int MP_calcPixelDeNoiseLumIterHD(int width, int height, const uint16_t* source,
                                               uint16_t* destination, int srcBpp, int dstBpp,
                                               MP_Params* params);
[[nodiscard]] int MP_calcPixelDeNoiseHD(int width, int height, const uint16_t* source, uint16_t* destination,
                                        int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelDeNoiseUHD(int width, int height, const uint16_t* source, uint16_t* destination,
                                         int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelDeNoiseU2HD(int width, int height, const uint16_t* source,
                                          uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);

// ---- Band callbacks (job record: one filled by MP_initNLMJob, with its tables) ----

// The tables of a job filled by MP_initNLMJob: weightTable[i] = exp(-(i/65535)^2 / h^2)
// and maskingTable[i] = the "Maskierung" spline at i/65535 of the job's masking row (row 2
// for the chroma filter), set in the job; empty (the job unchanged) when the memory could
// not be had.
MP_NLMTables MP_takeNLMTables(MP_NLMJob& job, const MP_Params* params, bool chroma);

// Luminance filter. Given band words alone, task x0 of i1 tasks filters rows
// [y0, y1) in the column blocks x0, x0 + i1, x0 + 2 i1, ... (MP_nlmColumnBlock).
// While the driver runs a pass (nextTile set), the tasks instead claim the pass's
// tiles one by one; task 0 is the driver itself, which reports the progress. The
// Blend variants apply the layer effect and the geometry sets.
void MP_calcDeNoiseLumHDColumnsBlendK1(const MP_MT_BandArgs& args);
void MP_calcDeNoiseLumHDColumnsBlendK2(const MP_MT_BandArgs& args);
void MP_calcDeNoiseLumHDColumnsK1(const MP_MT_BandArgs& args);
void MP_calcDeNoiseLumHDColumnsK2(const MP_MT_BandArgs& args);

// Chroma filter of every pixel of rows [y0, y1) (or claimed tiles of a pass, as
// above); x0 selects the task's work storage.
void MP_calcDeNoiseHDRowsBlend(const MP_MT_BandArgs& args);
void MP_calcDeNoiseHDRows(const MP_MT_BandArgs& args);

// ---- A whole run, for the kernels built on this machinery ----

struct MP_NLMRun
{
    bool chroma = false; // weights per channel (chroma filters, HD sharpen) or one for all
    MP_NLMQuality quality = MP_NLMQuality::HD;
    // The kernel's "Maskierung" (curve), layer and geometry rows, from its descriptor.
    SKernelRows rows;
    bool sharpen = false;
    float sharpenExtra = 0.0f;
    void* scratch = nullptr; // room of at least width x height x 6 bytes; null: the engine scratch
};

// Runs the whole filter as the drivers above do: MP_SUCCESS, MP_OUTOFMEMORY before
// anything is written, MP_ZEROPOINTER or MP_NORESOLUTION.
[[nodiscard]] int MP_runNLMFilter(const MP_NLMRun& run, int width, int height, const uint16_t* source,
                                  uint16_t* destination, MP_Params* params);

// The job record of a run as the filter fills it, without its tables, work storage
// and pass: size, patch and search radius, filter parameter, rows, layer effect,
// sharpen values and patch weights. Width and height must be above 0.
void MP_initNLMJob(const MP_NLMRun& run, int width, int height, const uint16_t* source, uint16_t* destination,
                   const MP_Params* params, MP_NLMJob* job);

// ---- Layout of the filter work, shared by the drivers and the callbacks ----

// Output tile of the filter: columns by rows. A tile weighs every offset's candidates over its
// rows and those the offset moves them back to, so the taller it is, the fewer it weighs twice.
// On a Zen 2 machine (AVX2, 512 KB second-level cache), 128 rows instead of 64 made a DeNoiseUHD
// preview 2.17-2.19 s on one thread against 2.25-2.26 s, 2.20-2.22 CPU s on four against
// 2.27-2.29 (with slices of 16 rows a thread, 64 rows cut every slice of eight threads in two);
// 192 rows, 2.14-2.16 s on one thread and no less on four.
constexpr int MP_NLM_TILE_WIDTH = 256;
constexpr int MP_NLM_TILE_HEIGHT = 128;

// Number of column blocks of an image width for `tasks` tasks: a multiple of tasks,
// each block at most MP_NLM_TILE_WIDTH wide.
int MP_nlmColumnBlockCount(int width, int tasks);
// Columns [*first, *end) of block `block` of `blocks`, starting on a multiple of eight columns.
void MP_nlmColumnBlock(int width, int blocks, int block, int* first, int* end);

// The widest vectors the filter's inner loops may take: 16 (AVX-512 where the processor
// has it, else AVX2; the start value), 8 (AVX2 at most) or 0 (portable code). The results
// are the same bit for bit. Tests and benchmarks compare them; not to be switched while a
// filter runs.
void MP_setNLMVectorLanes(int lanes);

// Whether the weight tables are built from the library's exponential (the weights the
// filter took before its own exponential; tests compare the pictures) instead of the filter's
// own, which its widest lanes compute instead of reading the table. Tables are kept
// apart by it; not to be switched while a filter runs.
void MP_setNLMLibraryExponential(bool on);

// Whether the filter's own exponential takes the polynomial of degree 5 that it took before
// the one of degree 3 (tests compare the pictures); the library's exponential, where it is
// on, goes first. Tables are kept apart by it; not to be switched while a filter runs.
void MP_setNLMFifthDegreeExponential(bool on);

// Whether the filter's own exponential takes the polynomial of degree 3 that it took before
// the weights interpolated in their float bits (tests compare the pictures); the forms above,
// where they are on, go first. Tables are kept apart by it; not to be switched while a filter
// runs.
void MP_setNLMCubicExponential(bool on);

// The candidate weights of `rows` (1..4) neighbouring rows of n pixels (1..356), row k at
// w + k * stride from the rows of squared differences r[k..k + 2K] (K = job.K, 1 or 2; each row
// of n + 2K floats, starting K columns left of the first pixel), with the job's scaled patch
// weights, weight table, limit and scale, as the filter's tiles weigh them with the widest lanes
// that MP_setNLMVectorLanes allows. For tests, which compare them with the table's entries of the
// patch distances; nothing is written for arguments outside those ranges.
void MP_nlmWeighRows(const MP_NLMJob& job, const float* const* r, float* w, std::size_t stride, int rows,
                     int n);

// Floats of work storage one filter task needs for patch radius K and search radius
// L: the luminance filters (chroma false) or the chroma filters.
std::size_t MP_nlmTaskStorageFloats(bool chroma, int K, int L);

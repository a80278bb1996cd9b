#pragma once
// Image-sized blocks. A block freshly taken from the system is faulted in page by page
// the first time it is written, and every page is cleared first: for a 12 MP picture
// that is 24 to 72 MB a plane, and an open followed by its automatic denoise asks for
// several hundred MB of them. The blocks an open will fill can be made ready ahead, on
// idle cores, while the file still decodes; and as its steps ask for some sizes again
// and again (a plane renewed, each pipeline run's work planes), a block of one of those
// sizes that is given back is kept a few seconds and handed out again, already faulted
// in.
//
// Kept blocks are memory the program holds without using it: the system's available
// figure (MP_AvailableMemory) counts them as available, they go back after
// MP_KEPT_BLOCK_SECONDS without use, and never more than a quarter of the memory budget
// is kept.

#include <cstddef>
#include <cstdint>
#include <vector>

// From this size on a block asks the system for huge pages (2 MB per page fault instead
// of 4 KB) and is kept when given back.
constexpr std::size_t MP_LARGE_BLOCK_BYTES = std::size_t(4) << 20;
// Seconds a given-back block is kept without being asked for again.
constexpr double MP_KEPT_BLOCK_SECONDS = 5.0;
// Seconds a block made ready ahead waits: the steps of opening a large picture ask for
// their blocks over several seconds.
constexpr double MP_READY_BLOCK_SECONDS = 30.0;

// Whether a kept block of `capacity` bytes serves a request of `bytes`: it holds it with
// at most a quarter to spare, so that a block kept for one kind of request is not used up
// by a smaller one of another kind.
bool MP_BlockServesRequest(std::size_t capacity, std::size_t bytes);

// malloc for image-sized blocks: a kept block of about the size (at most a quarter
// larger) when there is one, otherwise a new one asking for huge pages. A block made
// ready ahead but not yet faulted in is waited for. Released with MP_FreeLarge (free
// works too, but does not keep the block). Any thread.
void* MP_AllocLarge(std::size_t bytes);
// free for blocks from malloc or MP_AllocLarge: a block that fits a size made ready ahead
// since the last full release (MP_ReleaseKeptBlocks(0)) is kept for a while, unless that
// would keep more than allowed. Null is ignored.
void MP_FreeLarge(void* block);

// Makes blocks of these sizes ready ahead: they are allocated at once and faulted in by
// background threads of low priority (0: a quarter of the cores), in the order given,
// and each is handed to the first request it fits; a request that finds its block not
// ready yet helps to fault it in. Blocks of less than MP_LARGE_BLOCK_BYTES are ignored.
void MP_PrepareLargeBlocks(const std::vector<std::size_t>& sizes, int threads = 0);
// Frees the kept blocks that have waited at least `seconds`, and those made ready ahead
// that have waited MP_READY_BLOCK_SECONDS and at least `seconds` (0: every block that is
// ready, once the blocks being made ready are; then no size is kept any more until blocks
// are made ready again). Returns the bytes freed.
std::size_t MP_ReleaseKeptBlocks(double seconds = MP_KEPT_BLOCK_SECONDS);
// Bytes held in kept blocks, including those still being made ready.
std::size_t MP_KeptBlockBytes();
// How the requests of MP_LARGE_BLOCK_BYTES or more were served since the program
// started: by a new block, a given-back one, or one made ready ahead; and how many
// blocks were made ready ahead.
struct MP_LargeBlockCounts
{
    std::uint64_t fresh = 0;
    std::uint64_t givenBack = 0;
    std::uint64_t madeReady = 0;
    std::uint64_t prepared = 0;
};
MP_LargeBlockCounts MP_GetLargeBlockCounts();
// Whether given-back blocks are kept (on by default; off in sanitizer builds, where a
// block used after it was given back must show as such). Blocks made ready ahead are
// handed out either way.
void MP_SetLargeBlockKeeping(bool keep);
bool MP_LargeBlockKeeping();

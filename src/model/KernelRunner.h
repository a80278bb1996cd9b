#pragma once
// Runs engine kernels by name on whole 16-bit RGB planes for the image model.

#include "engine/MP_Params.h"
#include "engine/MP_RunOptions.h"

#include <cstdint>
#include <memory>

// A zeroed parameter block with the header "as usual": loopstep 1, the engine's luminance
// weights, preview scaling factor 1 and the engine's kernel exponent.
std::unique_ptr<MP_Params> MakeUsualParams();
// A zeroed block.
std::unique_ptr<MP_Params> MakeZeroParams();
// A zeroed block with only the luminance weights set.
std::unique_ptr<MP_Params> MakeLuminanceParams();

// Runs the kernel over width x height pixels (6 bytes per pixel on both sides; source
// and destination may be the same plane). Returns the engine's result code:
// MP_NOTAVAILABLE when this build has no such kernel, the destination then untouched.
// The run's options settle what the block leaves to the runner (its panorama switch).
[[nodiscard]] int RunImageKernel(const char* name, int width, int height, std::uint16_t* source,
                                 std::uint16_t* destination, MP_Params* params,
                                 const SKernelRunOptions& run = {});

// The intensity curve that kernels read as six flat points (0,1) (0.2,1) ... (1,1).
void SetFlatCurve(float* row);

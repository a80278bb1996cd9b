#pragma once
// Engine-wide return codes and calculation modes.

#include <cstdint>

// Return codes of every engine function that can fail.
enum : int
{
    MP_SUCCESS = 0,
    MP_OUTOFMEMORY = -1,
    MP_ZEROPOINTER = -2,
    // An OpenCL call of a device run failed (the run is then completed on the CPU).
    MP_DEVICEFAILED = -6,
    MP_NORESOLUTION = -7,
    MP_NOPATH = -8,
    // A kernel name that has no driver in this build (or no driver at all).
    MP_NOTAVAILABLE = -9,
    // A name that is not exactly one of the kernels that can be run by name (also the
    // empty name, a null name and a mere prefix of a kernel name). Nothing is run.
    MP_UNKNOWNKERNEL = -10,
};

// Calculation modes; also the index of the per-mode allocation limits.
enum : int
{
    MP_CALCMODE_NONE = 0,
    MP_CALCMODE_CPU = 1,
    MP_CALCMODE_OPENCL_CPU = 2,
    MP_CALCMODE_OPENCL_GPU = 3,
};

// The name of a return code as diagnostics print it, "___UNKNOWN___" for
// any value that is not one of the codes above.
const char* MP_ErrorName(int code);

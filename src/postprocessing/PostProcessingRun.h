#pragma once
// State of one pipeline run and the helpers its passes share (inside the
// post-processing library only).

#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingHost.h"

#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Params.h"
#include "engine/MP_State.h"

#include <cstdint>
#include <memory>

// Keeps the first failing code among the kernels of a run, with the title of the step
// that ran the kernel; later failures leave it as it is.
void PPNoteFailure(SPPKernelFailure* failure, int code, const QString& title, const char* kernel);
// The catalogue's title of a kernel's operator, or the kernel's name.
QString PPKernelTitle(const QString& kernel);

struct CPostProcessing::SRun
{
    bool preview = false;
    // A run on a cut-out of the working image: no progress, and the kernels' sizes follow
    // the working image (scaleWidth x scaleHeight), not the cut-out.
    bool quiet = false;
    std::uint16_t* image = nullptr;
    int width = 0, height = 0, fullWidth = 0, fullHeight = 0;
    int scaleWidth = 0, scaleHeight = 0; // the working image's size
    int active = 1; // active operators, at least 1
    int done = 0;
    float share = 0.0f; // progress share of the local-contrast pre-step
    bool upload = true, readBack = true;
    bool stepLines = false, timing = false;
    std::unique_ptr<std::uint16_t[]> original; // the unprocessed image, when a kernel needs it
    QString title;            // the step's title as the user knows it, for failures
    SPPKernelFailure failure; // the first kernel of the run that failed
    // The run's selection, which its mask operators narrow and every later operator blends
    // through; taken by the first mask operator. runOperator makes it the thread's.
    MP_SelectionState selection;
    // Set: nothing runs; every kernel the run would start adds its reach (MP_kernelRunReach)
    // here, and a kernel without a bounded reach makes it -1.
    int* reach = nullptr;
    // What every kernel of the run takes besides its block: the panorama switch is off for
    // a picture under 500 pixels on a side (the kernels refuse the wrap there), else the
    // caller's (Process), or the user's setting when the caller leaves it.
    SKernelRunOptions kernelRun;
    void settlePanorama()
    {
        if (width < 500 || height < 500) kernelRun.panorama = false;
    }

    // Runs a kernel from `source` (the working image when null) into the working image and
    // notes its failure under the step's title.
    int exec(const char* name, MP_Params* block, int progressStage, float progressStart, float progressSpan,
             bool uploadFlag, bool readBackFlag, std::uint16_t* source = nullptr)
    {
        if (reach != nullptr)
        {
            const int r = MP_kernelRunReach(name, *block, kernelRun);
            *reach = *reach < 0 || r < 0 ? -1 : *reach + r;
            return MP_SUCCESS;
        }
        const int code =
            PPExecuteKernel(name, width, height, source != nullptr ? source : image, image, block,
                            progressStage, progressStart, progressSpan, uploadFlag, readBackFlag, kernelRun);
        PPNoteFailure(&failure, code, title, name);
        return code;
    }

    int stage() const { return preview || quiet ? -1 : 5; }
    bool reports() const { return !preview && !quiet; }
    float start() const { return (float(done) + share) / float(active); }
    float opSpan() const { return (1.0f - share) / float(active); }
};

// Rows: x/y pairs at x = 0, 0.2, ... 1; the flat one has every y 1. Layer row: type 0,
// opacity 100.
void PPSetSpline(float* row, const float (&y)[6]);
void PPSetFlatSpline(float* row);
void PPSetLayerRow(float* row);
void PPClearRows(MP_Params* block);
// The operator's parameter rows into the block, as far as both reach (a preset can carry
// sixteen rows; the block has eleven). Rows beyond the operator's stay as they are.
void PPCopyOperatorRows(const SOperator& op, MP_Params* block);

// The prime rule: the kernel a denoise kernel becomes, and the strength and radius
// re-expressed on the U2HD scale.
const char* PPPrimeKernel(const char* kernel);
// Whether the kernel runs on the processor (not on the OpenCL device).
bool PPRunsOnCpu(const char* kernel);
void PPApplyPrime(const char* ownKernel, float prime, MP_Params* block);
// The denoise kernels with two-pass or iterative schemes in full runs.
bool PPIsMultiPassDenoise(const char* kernel);

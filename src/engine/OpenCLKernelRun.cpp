// Kernel execution by name: the device or the CPU, whole image or stripes.

#include "engine/OpenCLManager.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Spline.h"
#include "engine/MP_State.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

namespace
{
// The margin rows sent around a stripe come on top of these 500, so a device stripe holds up to 2
// x margin + 500 rows. executeKernel also uses the number as a threshold: an image lower than
// margin + 500 rows is not cut into stripes.
constexpr int kStripeHeight = 500;            // rows computed per stripe
// A double because it is compared with width x height computed in double, where the product cannot
// overflow an int: 50000 x 50000 is 2500000000, already beyond one. 715827881 x 6 = 4294967286,
// just below 2^32.
constexpr double kLargestImage = 715827881.0; // pixels whose 6-byte image fits in 32 bits
constexpr size_t kNameSize = 256;

void copyName(char (&target)[kNameSize], const char* name)
{
    // strncpy writes no terminator when the name has 255 characters or more, so the last byte is
    // set by hand and a longer name is cut to 255 characters. A null name becomes an empty one.
    std::strncpy(target, name ? name : "", kNameSize - 1);
    target[kNameSize - 1] = '\0';
}

const char* calcModeName(int mode)
{
    static const char* const names[] = {"none", "CPU", "OCL_CPU", "OCL_GPU"};
    return mode >= 0 && mode <= 3 ? names[mode] : "none";
}

bool isDeviceMode(int mode)
{
    return mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU;
}

// progress = start + range x done: sent for the stage when there is one, and
// always raised in the engine's global calculation progress.
void reportProgress(int stage, float start, float range, float done)
{
    const float value = start + range * done;
    if (stage >= 0) progressSendValue(stage, value);
    MP_UI_SetGlobalCalculationProgress(value);
}

// A separate destination of a kernel that changes nothing receives the source.
void copyImage(const uint16_t* source, uint16_t* destination, int width, int height, int srcBpp, int dstBpp)
{
    if (!source || !destination || source == destination || width <= 0 || height <= 0) return;
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (srcBpp == dstBpp)
    {
        std::memmove(destination, source, pixels * static_cast<size_t>(dstBpp));
        return;
    }
    // Each pixel hands over its leading bytes, as many as the smaller format has. From 8 to 6
    // bytes the last 2 of a source pixel are dropped; from 6 to 8 the last 2 of a destination
    // pixel keep what they held before.
    const size_t bytes = static_cast<size_t>(std::min(srcBpp, dstBpp));
    const auto* from = reinterpret_cast<const unsigned char*>(source);
    auto* to = reinterpret_cast<unsigned char*>(destination);
    for (size_t i = 0; i < pixels; ++i)
        std::memmove(to + i * static_cast<size_t>(dstBpp), from + i * static_cast<size_t>(srcBpp), bytes);
}
} // namespace

// --- pixels per pack --------------------------------------------------------------

int MP_calcPixelsPerKernelPack(const char* name, const MP_Params* params)
{
    // unit_kernel_multiplier and kernel_exponent must be set in the block before this is called.
    // executeKernel and executeKernelWhole store the multiplier ahead of the device runs that ask
    // for a pack size.
    const int a = static_cast<int>(MP_getKernelSize(name, params) * params->unit_kernel_multiplier);
    struct Step
    {
        int upTo;
        int factor;
    };
    // Must stay sorted by upTo, because the loop takes the first step that is not exceeded. The
    // larger the kernel, the smaller the factor and so the pack; above 450 the starting value 32
    // remains.
    static const Step steps[] = {{2, 128},  {10, 112}, {20, 96},  {30, 88},  {50, 80}, {70, 72},
                                 {110, 64}, {150, 56}, {250, 48}, {350, 40}, {450, 36}};
    int b = 32;
    for (const Step& s : steps)
    {
        if (a <= s.upTo)
        {
            b = s.factor;
            break;
        }
    }
    // The exponent scales the factor except for the smallest kernels. With a = 35 the factor b is
    // 80; an exponent of 0.5 gives 1.5 x 0.5 x 80 = 60, an exponent of 1 leaves 80. A positive
    // pack size from the registry replaces this result, and the clamp to 2..256 then applies to
    // either, before the user's pixel count multiplies it.
    int c = a <= 2 ? b : static_cast<int>((params->kernel_exponent + 1.0f) * 0.5f * static_cast<float>(b));
    const int packSize = MP_getKernelPackSize(name, params);
    if (packSize > 0) c = packSize;
    c = std::clamp(c, 2, 256);
    return c * MP_UI_GetMaxPixelPerKernelPack();
}

// --- block and device choice --------------------------------------------------------

void OpenCLManager::prepareBlock(const char* name, int width, int height, MP_Params* params,
                                 const SKernelRunOptions& run)
{
    params->geometry_needed = 0;
    const int geometryRow = MP_getGeometryParameterIndex(name);
    if (geometryRow >= 0 && geometryRow < MP_MAX_PARAMETER)
    {
        for (int j = 0; j < MP_MAX_GEOMETRYSETS; ++j)
        {
            // Ends as the index of the last set with a nonzero first value, plus one, so gaps are
            // counted in. If sets 0 and 2 are in use, geometry_needed is 3; with none it stays 0.
            if (params->p[geometryRow][8 * j] != 0.0f) params->geometry_needed = j + 1;
        }
    }
    const int splineRow = MP_getSplineParameterIndex(name);
    if (splineRow >= 0 && splineRow < MP_MAX_PARAMETER)
    {
        // The row holds its six knots as pairs, while the spline routine takes the six even
        // entries first and the six odd ones after them. Changing the pair layout means changing
        // this call too.
        const float* k = params->p[splineRow];
        MP_calcCubicSplineCoefficients(k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9],
                                       k[11], params);
    }
    params->panoramamode = run.panoramaMode();
    params->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
    params->tmedgeprotectmul = MP_UI_GetTMEdgeProtectMul();
    params->width = width;
    params->height = height;
    params->y_offset = 0;
}

int OpenCLManager::chooseCalcMode(const char* name, const uint16_t* source, const uint16_t* destination,
                                  uint32_t deviceBytes)
{
    // The choice is kept in the engine's global calc mode, which runWholeOnDevice,
    // runStripedOnDevice and enqueueKernel read back, so it must be made before they are called.
    // It starts at the CPU so that every early way out leaves a valid mode.
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    // Without images there is nothing to upload: the CPU dispatcher answers.
    if (!source || !destination) return MP_UI_GetCalcMode();
    const bool deviceAllowed = MP_kernelRunsOnCPU(name) == 0;
    if (deviceAllowed)
    {
        // Later assignments win: the GPU replaces the OpenCL CPU device when both accept a block
        // of this size, and a forced mode replaces both without looking at the memory limit. A
        // kernel bound to the CPU skips this part, so a forced device mode does not reach it.
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > deviceBytes)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > deviceBytes)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
        if (MP_UI_GetCalcForceMode() != MP_CALCMODE_NONE) MP_UI_SetCalcMode(MP_UI_GetCalcForceMode());
    }
    // Checked last so that it also overrules a forced mode. createKernel fills the set when the
    // program turns out to lack a kernel; from then on that kernel goes straight to the CPU
    // instead of failing on the device in each run.
    const int mode = MP_UI_GetCalcMode();
    if (isDeviceMode(mode) && slotOf(mode).missingKernels.contains(QByteArray(name)))
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    return MP_UI_GetCalcMode();
}

// --- running a kernel ---------------------------------------------------------------

int OpenCLManager::executeKernel(const char* name, int width, int height, uint16_t* source,
                                 uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params,
                                 int progressStage, float progressStart, float progressRange, bool upload,
                                 bool download, const SKernelRunOptions& run)
{
    // An abort is reported as 0, the same as success, so a caller that needs to know must ask for
    // the abort flag itself.
    if (MP_UI_GetCalcAbort() == 1) return 0;
    // Restarts the one global timer. The speed check reads that timer after this method returns,
    // so its times count from here.
    MP_TimerStartGlobal();
    char kernelName[kNameSize];
    copyName(kernelName, name);

    if (MP_isKernelActive(kernelName, params) == 0)
    {
        // Nothing to compute, but the image must still end where the caller
        // expects it: on the host when asked for, and in a separate destination.
        if (download || source != destination) finishDeviceImage();
        // In place this returns at once. A chained run in place without download therefore skips
        // both steps and leaves the newest image on the device, where the next active kernel can
        // pick it up.
        copyImage(source, destination, width, height, srcBpp, dstBpp);
        return 0;
    }

    prepareBlock(kernelName, width, height, params, run);
    const int r = std::max(1, MP_getKernelSize(kernelName, params));

    const bool fits = static_cast<double>(width) * static_cast<double>(height) <= kLargestImage;
    // Bytes of one stripe for input and output together, (r + 250) x 2 being r rows on either side
    // of 500. With r = 50, 6 + 6 bytes and a width of 6000 it is 12 x 300 x 2 x 6000 = 43200000.
    // The margin is not known yet at this point, so the plain kernel size stands in for it.
    const uint32_t stripeBytes = static_cast<uint32_t>(srcBpp + dstBpp) * static_cast<uint32_t>(r + 250) *
                                 2u * static_cast<uint32_t>(width);
    int mode = MP_CALCMODE_CPU;
    if (fits)
        mode = chooseCalcMode(kernelName, source, destination, stripeBytes);
    else
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);

    params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    params->anim_count = MP_UI_GetAnimCount();
    float loopstep = static_cast<float>(MP_UI_GetLoopstepMultiplier() * MP_getLoopstepFactor(kernelName));
    loopstep = static_cast<float>(loopstep * 17.5);
    // Both fields get the same step. completeOnCpu does not set them again, so a run that falls
    // back from the device to the CPU goes on with this value.
    params->gpu_loopstep_mulitplier = loopstep;
    params->cpu_loopstep_mulitplier = loopstep;

    // The cast truncates and the lower bound keeps at least one row: size 35 with a multiplier of
    // 0.5 gives 17, size 1 gives 1 instead of 0.
    const int radius = std::max(1, static_cast<int>(r * params->unit_kernel_multiplier));
    calcKernelGeometry(radius, params);
    // A kernel can reach further than its radius (a small unit multiplier shrinks the
    // radius below the K + L of the patch-similarity kernels; the edge-aware windows
    // take the multiplier before truncating): its descriptor's reach says how far.
    const int margin = MP_getKernelStripeMargin(kernelName, params, radius);

    int result = 0;
    bool stripedOnDevice = false;
    const double imageBytes =
        static_cast<double>(srcBpp + dstBpp) * static_cast<double>(width) * static_cast<double>(height);
    // Any one of three reasons keeps the image in one piece: too few rows for a full stripe and
    // its margin, a kernel that must see the whole image, or a size that leaves a tenth of the
    // memory limit free. With a limit of 1000000000 bytes the last one holds below 900000000, or
    // 75 million pixels at 6 + 6 bytes.
    if (height < margin + kStripeHeight || MP_kernelNeedsWholeImage(kernelName) == 1 ||
        0.9 * MP_UI_GetMaxMemAllocSize(mode) > imageBytes)
    {
        result = executeKernelWhole(kernelName, width, height, source, destination, srcBpp, dstBpp, params,
                                    progressStage, progressStart, progressRange, upload, download);
    }
    else
    {
        if (isDeviceMode(mode))
        {
            result = runStripedOnDevice(kernelName, width, height, source, destination, srcBpp, dstBpp,
                                        params, margin, progressStage, progressStart, progressRange);
            stripedOnDevice = result == 0;
        }
        // A failed stripe run is done again from the start on the CPU, and that result replaces
        // the error. This works in place too, because runStripedOnDevice leaves the destination
        // untouched until all stripes are done. An aborted stripe run returns 0 and is not
        // repeated.
        if (mode == MP_CALCMODE_CPU || result != 0)
            result = completeOnCpu(kernelName, width, height, source, destination, srcBpp, dstBpp, params,
                                   progressStage, progressStart, progressRange);
    }

    if (MP_UI_GetTimingOutput())
    {
        // The mode is read from the global state and not from the local variable, since
        // executeKernelWhole and completeOnCpu may have changed it meanwhile. "zerlegt" marks a
        // successful run in device stripes; everything else prints "komplett".
        std::printf("%11.4f ms %s/%s/%s(%d,%d),Err:%d\n", MP_TimerElapsedGlobalMs(), kernelName,
                    calcModeName(MP_UI_GetCalcMode()), stripedOnDevice ? "zerlegt" : "komplett", r,
                    kStripeHeight, result);
        std::fflush(stdout);
    }
    return result;
}

int OpenCLManager::completeOnCpu(const char* name, int width, int height, uint16_t* source,
                                 uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params,
                                 int progressStage, float progressStart, float progressRange)
{
    // The CPU reads the host images: bring a newer device copy home first.
    finishDeviceImage();
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    // The block may still carry the multiplier of a device run, so it is replaced by the one for
    // this kernel, and the geometry has to be computed again from it. A size of 40 has radius 20
    // at a multiplier of 0.5, but 40 at 1.0.
    params->unit_kernel_multiplier = unitKernelMultiplier(name);
    params->y_offset = 0;
    const int radius =
        std::max(1, static_cast<int>(MP_getKernelSize(name, params) * params->unit_kernel_multiplier));
    calcKernelGeometry(radius, params);
    return MP_calcPixelByName(name, width, height, source, destination, srcBpp, dstBpp, params, progressStage,
                              progressStart, progressRange);
}

int OpenCLManager::executeKernelWhole(const char* name, int width, int height, uint16_t* source,
                                      uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params,
                                      int progressStage, float progressStart, float progressRange,
                                      bool upload, bool download)
{
    char kernelName[kNameSize];
    copyName(kernelName, name);
    // Needed for images above kLargestImage: chooseCalcMode is not called for them, and the global
    // mode would otherwise keep what an earlier run chose.
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    int mode = MP_CALCMODE_CPU;
    if (static_cast<double>(width) * static_cast<double>(height) <= kLargestImage)
    {
        const uint32_t bytes = static_cast<uint32_t>(srcBpp + dstBpp) * static_cast<uint32_t>(width) *
                               static_cast<uint32_t>(height);
        // The mode is chosen a second time, now for the whole image instead of one stripe. A
        // device that could hold a stripe can be too small here, and the kernel then runs on the
        // CPU.
        mode = chooseCalcMode(kernelName, source, destination, bytes);
    }
    params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();

    // Whether the source is uploaded is decided by where its newest copy lives,
    // so the upload flag is only a hint.
    (void)upload;
    int result = 0;
    if (isDeviceMode(mode))
    {
        result = runWholeOnDevice(kernelName, width, height, source, destination, srcBpp, dstBpp, params,
                                  progressStage, progressStart, progressRange, download);
        if (result == 0) return 0;
    }
    return completeOnCpu(kernelName, width, height, source, destination, srcBpp, dstBpp, params,
                         progressStage, progressStart, progressRange);
}

// --- device helpers -----------------------------------------------------------------

cl_kernel OpenCLManager::createKernel(DeviceSlot& slot, const char* name, int& result)
{
    cl_int err = CL_SUCCESS;
    cl_kernel kernel = m_cl.clCreateKernel(slot.program, name, &err);
    m_lastError = err;
    if (!checkErr(err, "clCreateKernel") || !kernel)
    {
        // Just this error is remembered, because the built program will not gain the kernel later.
        // Other failures may pass, so the next run tries the device again.
        if (err == CL_INVALID_KERNEL_NAME) slot.missingKernels.insert(QByteArray(name));
        result = MP_DEVICEFAILED;
        return nullptr;
    }
    return kernel;
}

cl_mem OpenCLManager::createBuffer(cl_context context, cl_mem_flags flags, size_t bytes, int& result)
{
    cl_int err = CL_SUCCESS;
    cl_mem buffer = m_cl.clCreateBuffer(context, flags, bytes, nullptr, &err);
    m_lastError = err;
    if (!checkErr(err, "clCreateBuffer") || !buffer)
    {
        // An error that is already in result stays, so when several buffers are created in a row
        // the caller sees the first cause. Running out of device memory is told apart from other
        // failures.
        if (result == 0) result = err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? MP_OUTOFMEMORY : MP_DEVICEFAILED;
        return nullptr;
    }
    return buffer;
}

bool OpenCLManager::ensureKeptBuffer(int index, cl_context context, size_t bytes, int& result)
{
    // A kept buffer from a run of another image size is of no use.
    if (m_buffers[index] && m_bufferBytes[index] != bytes) releaseMem(m_buffers[index]);
    if (!m_buffers[index])
    {
        // The bytes are recorded together with the buffer, and as 0 after a failure, so the size
        // test above compares like with like on the next run.
        m_buffers[index] = createBuffer(context, CL_MEM_READ_WRITE, bytes, result);
        m_bufferBytes[index] = m_buffers[index] ? bytes : 0;
    }
    return m_buffers[index] != nullptr;
}

void OpenCLManager::setKernelArgs(cl_kernel kernel, cl_uint width, cl_uint rows, cl_mem input, cl_mem output,
                                  cl_mem block, int& result)
{
    // The order is the signature that every kernel run through here must have: width, rows, input,
    // output, parameter block. OpenCL copies the argument values during the call, so passing
    // addresses of local parameters is fine.
    const cl_int errs[] = {
        m_cl.clSetKernelArg(kernel, 0, sizeof(cl_uint), &width),
        m_cl.clSetKernelArg(kernel, 1, sizeof(cl_uint), &rows),
        m_cl.clSetKernelArg(kernel, 2, sizeof(cl_mem), &input),
        m_cl.clSetKernelArg(kernel, 3, sizeof(cl_mem), &output),
        m_cl.clSetKernelArg(kernel, 4, sizeof(cl_mem), &block),
    };
    for (cl_int err : errs)
    {
        m_lastError = err;
        if (!checkErr(err, "clSetKernelArg") && result == 0) result = MP_DEVICEFAILED;
    }
}

void OpenCLManager::enqueueUpload(cl_command_queue queue, cl_mem buffer, size_t bytes, const void* host,
                                  int& result)
{
    cl_event e = nullptr;
    // The write does not block, so the host memory must stay unchanged until the queue is
    // finished; readBackAndFinish does that. The event goes into the list that each kernel launch
    // waits for, which keeps a kernel from reading a half-filled buffer.
    m_lastError = m_cl.clEnqueueWriteBuffer(queue, buffer, CL_FALSE, 0, bytes, host, 0, nullptr, &e);
    if (checkErr(m_lastError, "clEnqueueWriteBuffer"))
        m_writeEvents.append(e);
    else
        result = MP_DEVICEFAILED;
}

void OpenCLManager::readBackAndFinish(cl_command_queue queue, cl_mem buffer, size_t offset, size_t bytes,
                                      void* host, int& result)
{
    // A null host means that no result is wanted, after an abort or an error or for a chain that
    // stays on the device. The read waits for the launches collected in m_readEvents; OpenCL
    // demands a null list when the count is 0.
    if (host)
    {
        m_lastError = m_cl.clEnqueueReadBuffer(queue, buffer, CL_FALSE, offset, bytes, host,
                                               static_cast<cl_uint>(m_readEvents.size()),
                                               m_readEvents.empty() ? nullptr : m_readEvents.data(), nullptr);
        if (!checkErr(m_lastError, "clEnqueueReadBuffer")) result = MP_DEVICEFAILED;
    }
    m_lastError = m_cl.clFlush(queue);
    if (!checkErr(m_lastError, "clFlush")) result = MP_DEVICEFAILED;
    // Reached without a read as well, because uploads may still be using the caller's image and
    // parameter block. After this wait the host memory holds the result and may be changed, and
    // the events are no longer needed.
    m_lastError = m_cl.clFinish(queue);
    if (!checkErr(m_lastError, "clFinish")) result = MP_DEVICEFAILED;
    releaseEvents();
}

// --- whole image on the device ----------------------------------------------------

int OpenCLManager::runWholeOnDevice(const char* name, int width, int height, uint16_t* source,
                                    uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params,
                                    int progressStage, float progressStart, float progressRange,
                                    bool download)
{
    const int mode = MP_UI_GetCalcMode();
    DeviceSlot& slot = slotOf(mode);
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    const size_t inBytes = pixels * static_cast<size_t>(srcBpp);
    const size_t outBytes = pixels * static_cast<size_t>(dstBpp);
    int result = 0;

    // The kernel first: a kernel the program lacks costs no upload.
    cl_kernel kernel = createKernel(slot, name, result);
    if (!kernel) return result;

    // The source's newest copy may already be on the device, left there by the
    // previous run of a chain in place; anything else pending belongs on the host
    // first (a chain into a separate destination would leave the source stale).
    const bool onDevice = m_deviceImage.valid && m_deviceImage.calcMode == mode &&
                          m_deviceImage.host == source && source == destination &&
                          m_deviceImage.bytes == inBytes;
    // Must come before the buffers are checked: ensureKeptBuffer releases a buffer of another
    // size, and that one could hold the pending image.
    if (!onDevice) finishDeviceImage();

    // When the source is on the device, it lies in this very buffer since the swap of the previous
    // run. Its size equals inBytes then, so the call keeps it and its contents.
    ensureKeptBuffer(m_inputIndex, slot.context, inBytes, result);
    ensureKeptBuffer(m_outputIndex, slot.context, outBytes, result);
    cl_mem block = createBuffer(slot.context, CL_MEM_READ_ONLY, MP_PARAMS_UPLOAD_SIZE, result);

    bool aborted = false;
    if (result == 0)
    {
        releaseEvents();
        if (!onDevice) enqueueUpload(slot.queue, m_buffers[m_inputIndex], inBytes, source, result);
        enqueueUpload(slot.queue, block, MP_PARAMS_UPLOAD_SIZE, params, result);

        if (result == 0)
        {
            setKernelArgs(kernel, static_cast<cl_uint>(width), static_cast<cl_uint>(height),
                          m_buffers[m_inputIndex], m_buffers[m_outputIndex], block, result);
            if (result == 0 &&
                enqueueKernel(kernel, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              static_cast<unsigned>(MP_calcPixelsPerKernelPack(name, params)), slot.queue,
                              progressStage, progressStart, progressRange) != 0)
                result = MP_DEVICEFAILED;
        }
        // Read once, so that the read-back and the handling of the result below agree even if the
        // abort comes between them.
        aborted = MP_UI_GetCalcAbort() == 1;
        readBackAndFinish(slot.queue, m_buffers[m_outputIndex], 0, outBytes,
                          download && !aborted && result == 0 ? destination : nullptr, result);
    }
    m_lastError = m_cl.clReleaseKernel(kernel);
    releaseMem(block);

    // After an abort the result is still 0, which tells executeKernelWhole not to start the CPU,
    // and the destination keeps its old contents.
    if (result != 0 || aborted)
    {
        // A source that came from a chain stays pending in the input buffer (the
        // CPU completion fetches it); freshly uploaded buffers hold nothing new.
        if (!onDevice) discardDeviceImage();
        return result;
    }
    if (download)
    {
        discardDeviceImage();
        return 0;
    }
    // The output becomes the input of the next run. If buffer 0 was read and buffer 1 written, the
    // next kernel in place reads 1 and writes 0, with no copy through the host. Until
    // finishDeviceImage is called, the host copy of the destination is out of date, which the
    // fields below record.
    std::swap(m_inputIndex, m_outputIndex);
    m_deviceImage.valid = true;
    m_deviceImage.calcMode = mode;
    m_deviceImage.host = destination;
    m_deviceImage.bytes = outBytes;
    return 0;
}

// --- stripes on the device ----------------------------------------------------------

int OpenCLManager::runStripedOnDevice(const char* name, int width, int height, uint16_t* source,
                                      uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params,
                                      int radius, int progressStage, float progressStart, float progressRange)
{
    const int mode = MP_UI_GetCalcMode();
    DeviceSlot& slot = slotOf(mode);
    // Stripes are uploaded from the host source, so a newer copy on the device has to be brought
    // back first.
    finishDeviceImage();

    const size_t rowIn = static_cast<size_t>(width) * static_cast<size_t>(srcBpp);
    const size_t rowOut = static_cast<size_t>(width) * static_cast<size_t>(dstBpp);
    // Results are gathered here and not in the destination, which may be the source itself: the
    // next stripe still needs the unchanged rows above it as its margin. Without this memory the
    // caller turns to the CPU.
    auto* scratch = static_cast<unsigned char*>(MP_GetBuffer(static_cast<uint64_t>(rowOut) * height));
    if (!scratch) return MP_OUTOFMEMORY;

    int result = 0;
    cl_kernel kernel = createKernel(slot, name, result);
    if (!kernel) return result;

    // The output buffer has as many rows as the input, because a kernel writes a row at the same
    // position where it reads it; the margin rows in it stay unused.
    const size_t stripeRows = static_cast<size_t>(2 * radius + kStripeHeight);
    cl_mem input = createBuffer(slot.context, CL_MEM_READ_ONLY, stripeRows * rowIn, result);
    cl_mem output = createBuffer(slot.context, CL_MEM_WRITE_ONLY, stripeRows * rowOut, result);
    cl_mem block = createBuffer(slot.context, CL_MEM_READ_ONLY, MP_PARAMS_UPLOAD_SIZE, result);
    const unsigned pixelsPerPack = static_cast<unsigned>(MP_calcPixelsPerKernelPack(name, params));

    bool stopped = false;
    for (int y = 0; y < height && result == 0; y += kStripeHeight)
    {
        // With 1200 rows and a radius of 40, y = 0 sends rows 0 to 539 and keeps 500 from row 0; y
        // = 500 sends 580 rows from 460 and keeps 500 from row 40; y = 1000 sends the 240 rows
        // from 960 and keeps 200 from row 40.
        const int top = y - radius;
        int rowsSent = 2 * radius + kStripeHeight;
        if (top < 0) rowsSent = radius + kStripeHeight;
        if (y + kStripeHeight + radius > height) rowsSent = height - y + radius;
        const int firstSourceRow = std::max(0, top);
        const int firstOutputRow = top < 0 ? 0 : radius;
        const int outputRows = std::min(kStripeHeight, height - y);
        // Tells the kernel which image row the first row of the buffer is. It has to be set before
        // the block is uploaded, and may change in the next round only because readBackAndFinish
        // has waited for that upload.
        params->y_offset = firstSourceRow;

        releaseEvents();
        enqueueUpload(slot.queue, input, rowIn * rowsSent,
                      reinterpret_cast<unsigned char*>(source) + rowIn * firstSourceRow, result);
        enqueueUpload(slot.queue, block, MP_PARAMS_UPLOAD_SIZE, params, result);

        if (result == 0)
        {
            // Argument errors are reported only: a launch that lacks them fails by itself.
            int argResult = 0;
            setKernelArgs(kernel, static_cast<cl_uint>(width), static_cast<cl_uint>(rowsSent), input, output,
                          block, argResult);
            // Stage -1 keeps the launch from sending stage messages of its own; reportProgress
            // below sends one per stripe instead.
            if (enqueueKernel(kernel, firstOutputRow, static_cast<unsigned>(width),
                              static_cast<unsigned>(outputRows), pixelsPerPack, slot.queue, -1, 0.0f,
                              0.0f) != 0)
                result = MP_DEVICEFAILED;
        }
        readBackAndFinish(slot.queue, output, rowOut * firstOutputRow, rowOut * outputRows,
                          MP_UI_GetCalcAbort() != 1 && result == 0 ? scratch + rowOut * y : nullptr, result);
        reportProgress(progressStage, progressStart, progressRange,
                       static_cast<float>(y + kStripeHeight) / static_cast<float>(height));
        if (MP_UI_GetCalcAbort() == 1)
        {
            stopped = true;
            break;
        }
    }
    params->y_offset = 0;

    // Copied in one go after the last stripe, so an abort or an error leaves the destination as it
    // was, never half computed.
    if (result == 0 && !stopped) std::memcpy(destination, scratch, rowOut * static_cast<size_t>(height));
    m_lastError = m_cl.clReleaseKernel(kernel);
    releaseMem(input);
    releaseMem(output);
    releaseMem(block);
    return result;
}

// --- launching in packs -----------------------------------------------------------

int OpenCLManager::enqueueKernel(cl_kernel kernel, int firstRow, unsigned width, unsigned rows,
                                 unsigned pixelsPerPack, cl_command_queue queue, int progressStage,
                                 float progressStart, float progressRange)
{
    if (MP_UI_GetCalcAbort() == 1) return 0;
    double stopwatch = MP_TimerStart();
    int result = 0;
    const int mode = MP_UI_GetCalcMode();

    cl_platform_id platforms[2] = {};
    cl_uint numPlatforms = 0;
    m_lastError = m_cl.clGetPlatformIDs(2, platforms, &numPlatforms);
    if (!checkErr(m_lastError, "clGetPlatformIDs, num_entries")) result = MP_DEVICEFAILED;
    cl_device_id devices[2] = {};
    cl_uint numDevices = 0;
    m_lastError = m_cl.clGetDeviceIDs(
        platforms[0], mode == MP_CALCMODE_OPENCL_CPU ? CL_DEVICE_TYPE_CPU : CL_DEVICE_TYPE_GPU, 2, devices,
        &numDevices);
    if (!checkErr(m_lastError, "clGetDeviceIDs, platforms")) result = MP_DEVICEFAILED;
    cl_uint dimensions = 0;
    m_lastError = m_cl.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dimensions),
                                       &dimensions, nullptr);
    if (!checkErr(m_lastError, "max_work_item_dimensions")) result = MP_DEVICEFAILED;
    // Has at least one entry, preset to 1, so that itemSizes[0] can be read below even when a
    // query failed.
    std::vector<size_t> itemSizes(std::max<cl_uint>(dimensions, 1), 1);
    m_lastError = m_cl.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES,
                                       itemSizes.size() * sizeof(size_t), itemSizes.data(), nullptr);
    if (!checkErr(m_lastError, "max_work_item_sizes")) result = MP_DEVICEFAILED;
    size_t groupSize = 1;
    m_lastError = m_cl.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(groupSize),
                                       &groupSize, nullptr);
    if (!checkErr(m_lastError, "max_work_group_size"))
    {
        result = MP_DEVICEFAILED;
        groupSize = mode == MP_CALCMODE_OPENCL_GPU ? 256 : 1;
    }
    groupSize = std::min<size_t>(groupSize, 256);

    // The work group is as wide as the device, the cap of 256 and the image allow. OpenCL wants
    // the global size to be a multiple of it, so the columns are split: width 1000 with a group of
    // 256 gives 768 main columns and a rest of 232.
    const size_t local = std::max<size_t>(1, std::min({itemSizes[0], groupSize, static_cast<size_t>(width)}));
    const size_t mainColumns = (width / local) * local;
    const double total = static_cast<double>(width) * static_cast<double>(rows);
    double launched = 0.0;

    // One column range in packs of rows; every pack finishes before the next.
    auto launchColumns = [&](size_t firstColumn, size_t columns, size_t localX)
    {
        // A pack holds at least one row, however wide the image.
        const size_t packRows = std::max<size_t>(1, std::min<size_t>(pixelsPerPack / columns, rows));
        // For 100000 pixels per pack and 768 columns a pack has 130 rows, so 500 rows go out as
        // 130, 130, 130 and 110. An abort ends the loop between two packs with result still 0.
        size_t done = 0;
        while (done < rows && result == 0 && MP_UI_GetCalcAbort() != 1)
        {
            const size_t n = std::min(packRows, rows - done);
            // The global offset places the pack, so the kernel's global ids are positions in the
            // buffer. In a stripe firstRow skips the upper margin, which is read but not computed.
            const size_t offset[2] = {firstColumn, static_cast<size_t>(firstRow) + done};
            const size_t global[2] = {columns, n};
            const size_t localSize[2] = {localX, 1};
            cl_event e = nullptr;
            m_lastError = m_cl.clEnqueueNDRangeKernel(
                queue, kernel, 2, offset, global, localSize, static_cast<cl_uint>(m_writeEvents.size()),
                m_writeEvents.isEmpty() ? nullptr : m_writeEvents.data(), &e);
            if (!checkErr(m_lastError, "clEnqueueNDRangeKernel"))
            {
                result = MP_DEVICEFAILED;
                break;
            }
            m_readEvents.push_back(e);
            done += n;
            launched += static_cast<double>(columns) * static_cast<double>(n);
            const float fraction = static_cast<float>(launched / total);
            // Stage messages are sent at most every 100 ms, however small the packs are. The
            // fraction counts pixels over both column ranges, so it does not start again with the
            // rest columns.
            if (progressStage >= 0 && MP_TimerElapsedMs(stopwatch) >= 100.0)
            {
                progressSendValue(progressStage, progressStart + progressRange * fraction);
                stopwatch = MP_TimerStart();
            }
            MP_UI_SetGlobalCalculationProgress(progressStart + progressRange * fraction);
            // Waiting here keeps a single pack in the queue, so an abort takes effect after the
            // running pack and the progress reflects finished work.
            m_lastError = m_cl.clFinish(queue);
            if (!checkErr(m_lastError, "clFinish")) result = MP_DEVICEFAILED;
        }
    };

    if (result == 0 && mainColumns > 0) launchColumns(0, mainColumns, local);
    // The rest columns run as one group of exactly their own width, which is smaller than the main
    // group and therefore within the device limits.
    if (result == 0 && mainColumns < width)
        launchColumns(mainColumns, width - mainColumns, width - mainColumns);
    return result;
}

// The luminance and chroma non-local-means denoise (HD quality) on a noisy
// 12-megapixel image, run by name through the kernel runner: once on the
// OpenCL processor device and once forced onto the CPU with all band threads.
// Registered only when the machine has such a device (on the test machines that
// is PoCL, itself a CPU implementation: the figures show that the device path
// works at full size, not what a graphics card would gain).

#include "bench_support.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/OpenCLApi.h"
#include "engine/OpenCLManager.h"

#include <QLibrary>
#include <benchmark/benchmark.h>

#include <algorithm>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace
{

// Whether the first platform has a processor device with a compiler, asked
// quietly (the manager narrates its set-up) before any benchmark is registered.
bool processorDevicePresent()
{
    QLibrary library(QString::fromLatin1(OpenCLLibraryName()), OPENCL_LIBRARY_VERSION);
    if (!library.load()) return false;
    OpenCLApi cl;
    if (!cl.resolve(library, [](void* address, const char*) { return address != nullptr; })) return false;
    cl_platform_id platform = nullptr;
    cl_uint platforms = 0;
    if (cl.clGetPlatformIDs(1, &platform, &platforms) != CL_SUCCESS || platforms == 0) return false;
    cl_device_id device = nullptr;
    cl_uint devices = 0;
    if (cl.clGetDeviceIDs(platform, CL_DEVICE_TYPE_CPU, 1, &device, &devices) != CL_SUCCESS || devices == 0)
        return false;
    cl_bool compiler = CL_FALSE;
    return cl.clGetDeviceInfo(device, CL_DEVICE_COMPILER_AVAILABLE, sizeof compiler, &compiler, nullptr) ==
               CL_SUCCESS &&
           compiler == CL_TRUE;
}

// The manager with the processor device built, once; its allocation limit, or 0
// when the set-up failed.
double deviceLimit()
{
    static const double limit = []
    {
        MP_SetStartValues();
        MP_UI_SetTimingOutput(0);
        MP_InitLookupTables();
        // The set-up narrates every call on standard output: keep it out of the report.
        std::fflush(stdout);
        const int savedOut = dup(STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDOUT_FILENO);
        OpenCLManager* manager = OpenCLManager::getInstance();
        const bool ready = manager && manager->loadLibrary() &&
                           manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) == 0 &&
                           manager->init(MP_CALCMODE_OPENCL_CPU) == 0;
        std::fflush(stdout);
        if (savedOut >= 0)
        {
            dup2(savedOut, STDOUT_FILENO);
            close(savedOut);
        }
        if (null >= 0) close(null);
        return ready ? MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) : 0.0;
    }();
    return limit;
}

// The catalogue defaults of the HD kernels: strength 0.3, quality 0.223, a flat
// "Maskierung" curve at 1 and the normal layer at 100 % (the colour kernel declares the same
// controls as the luminance one).
MP_Params hdBlock()
{
    MP_Params P{};
    P.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&P.lumr, &P.lumg, &P.lumb);
    P.previewscalingfactor = 1.0f;
    P.kernel_exponent = MP_UI_GetKernelExponent();
    MP_controlsOf(P)[MP_Controls::DeNoiseLumHD::strength] = 0.3f;
    MP_controlsOf(P)[MP_Controls::DeNoiseLumHD::quality] = 0.223f;
    for (int i = 0; i < 6; ++i)
    {
        MP_controlsOf(P).at(MP_Controls::DeNoiseLumHD::masking, 2 * i) = 0.2f * static_cast<float>(i);
        MP_controlsOf(P).at(MP_Controls::DeNoiseLumHD::masking, 2 * i + 1) = 1.0f;
    }
    MP_controlsOf(P).at(MP_Controls::DeNoiseLumHD::layer, 1) = 100.0f;
    return P;
}

// The painting twins: light rays at the settings of the benchmark window, pencil at mid values,
// both with their curves flat at 1.
MP_Params paintBlock(const char* name)
{
    MP_Params P = hdBlock();
    const bool warp = std::string(name) == MP_Kernel::Warp;
    MP_controlsOf(P)[MP_Controls::Warp::length] = warp ? 0.4f : 0.5f;
    MP_controlsOf(P)[MP_Controls::Warp::glow] = warp ? 0.9f : 0.5f;
    MP_controlsOf(P)[MP_Controls::Warp::source] = 0.5f,
    MP_controlsOf(P).at(MP_Controls::Warp::source, 1) = 0.85f;
    const int curve = warp ? 3 : 2;
    for (int i = 0; i < 6; ++i)
    {
        P.p[curve][2 * i] = 0.2f * static_cast<float>(i);
        P.p[curve][2 * i + 1] = 1.0f;
    }
    MP_controlsOf(P)[MP_Controls::Warp::masking] = 0.0f;
    P.p[warp ? 4 : 3][1] = 100.0f;
    return P;
}

// The colour-space conversion's rows: a wide-gamut space to XYZ and XYZ to the working space.
MP_Params colourSpaceBlock(const char*)
{
    MP_Params P = hdBlock();
    const float toXyz[9] = {0.6097559f, 0.2052401f, 0.1492240f, 0.3111242f, 0.6256560f,
                            0.0632197f, 0.0194811f, 0.0608902f, 0.7448387f};
    const float toWorking[9] = {3.1338561f, -1.6168667f, -0.4906146f, -0.9787684f, 1.9161415f,
                                0.0334540f, 0.0719453f,  -0.2289914f, 1.4052427f};
    std::copy(toXyz, toXyz + 9, P.p[3]);
    std::copy(toWorking, toWorking + 9, P.p[4]);
    return P;
}

void BM_DeviceOrCpu(benchmark::State& state, const char* name, bool device, MP_Params (*block)(const char*))
{
    const double limit = deviceLimit();
    if (limit <= 0.0)
    {
        state.SkipWithError("OpenCL processor device could not be set up");
        return;
    }
    const int savedThreads = MP_thread_count;
    bench::UseThreads(0);
    // Only this benchmark may send kernels to the device.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, limit);
    MP_UI_SetCalcForceMode(device ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
    OpenCLManager* manager = OpenCLManager::getInstance();

    const std::vector<std::uint16_t> source = bench::RandomRGB48();
    std::vector<std::uint16_t> image;
    int usedMode = MP_CALCMODE_NONE;
    for (auto _ : state)
    {
        state.PauseTiming();
        image = source;
        MP_Params P = block(name);
        state.ResumeTiming();
        const int result = manager->executeKernel(name, bench::kWidth, bench::kHeight, image.data(),
                                                  image.data(), 6, 6, &P, -1, 0.0f, 1.0f, true, true);
        usedMode = MP_UI_GetCalcMode();
        if (result != MP_SUCCESS) state.SkipWithError("kernel failed");
    }
    if (device && usedMode != MP_CALCMODE_OPENCL_CPU) state.SkipWithError("kernel did not run on the device");
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(bench::kWidth) * bench::kHeight * 1e-6 *
                                                    static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
    state.counters["threads"] = MP_thread_count;

    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    bench::UseThreads(savedThreads);
}

// Device and CPU side by side, one run each.
const bool registered = []
{
    if (!processorDevicePresent()) return false;
    struct SRun
    {
        const char* label;
        const char* name;
        bool device;
        MP_Params (*block)(const char*) = [](const char*) { return hdBlock(); };
    };
    static const SRun runs[] = {
        {"OpenCL/DeNoiseLumHD/device", MP_Kernel::DeNoiseLumHD, true},
        {"OpenCL/DeNoiseLumHD/cpu", MP_Kernel::DeNoiseLumHD, false},
        {"OpenCL/DeNoiseHD/device", MP_Kernel::DeNoiseHD, true},
        {"OpenCL/DeNoiseHD/cpu", MP_Kernel::DeNoiseHD, false},
        {"OpenCL/Warp/device", MP_Kernel::Warp, true, paintBlock},
        {"OpenCL/Warp/cpu", MP_Kernel::Warp, false, paintBlock},
        {"OpenCL/PencilPaint/device", MP_Kernel::PencilPaint, true, paintBlock},
        {"OpenCL/PencilPaint/cpu", MP_Kernel::PencilPaint, false, paintBlock},
        {"OpenCL/ColorSpaceConversion/device", MP_Kernel::ColorSpaceConversion, true, colourSpaceBlock},
        {"OpenCL/ColorSpaceConversion/cpu", MP_Kernel::ColorSpaceConversion, false, colourSpaceBlock},
    };
    for (const SRun& r : runs)
    {
        benchmark::RegisterBenchmark(r.label, BM_DeviceOrCpu, r.name, r.device, r.block)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    }
    return true;
}();

} // namespace

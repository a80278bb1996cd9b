// OpenCLCheck: probes the OpenCL driver in a process of its own, so that a driver
// that crashes or hangs cannot take the program down at start-up.
//
// Exit code 0: the OpenCL library loads, the first platform has an available
// graphics device with a compiler, and a trivial kernel builds on it. Any other
// outcome exits with 1. For tests: "--cpu" probes the processor device instead,
// "--library <name>" loads another library file name.

#include "engine/OpenCLApi.h"

#include <QLibrary>

#include <cstdio>
#include <cstring>

namespace
{
const char* const kProbeSource = "__kernel void nv_probe(__global int* out)\n"
                                 "{\n"
                                 "    out[get_global_id(0)] = (int)get_global_id(0);\n"
                                 "}\n";

int fail(const char* what, cl_int err = 0)
{
    std::fprintf(stderr, "OpenCLCheck: %s (%d)\n", what, static_cast<int>(err));
    return 1;
}

// Holds what the probe created and releases it on every way out.
struct Probe
{
    const OpenCLApi& cl;
    cl_context context = nullptr;
    cl_program program = nullptr;
    cl_kernel kernel = nullptr;

    explicit Probe(const OpenCLApi& api) : cl(api) {}
    ~Probe()
    {
        if (kernel) cl.clReleaseKernel(kernel);
        if (program) cl.clReleaseProgram(program);
        if (context) cl.clReleaseContext(context);
    }

    int run(cl_device_type type)
    {
        cl_platform_id platforms[2] = {};
        cl_uint numPlatforms = 0;
        cl_int err = cl.clGetPlatformIDs(2, platforms, &numPlatforms);
        if (err != CL_SUCCESS || numPlatforms == 0) return fail("no platform", err);

        cl_device_id devices[2] = {};
        cl_uint numDevices = 0;
        err = cl.clGetDeviceIDs(platforms[0], type, 2, devices, &numDevices);
        if (err != CL_SUCCESS || numDevices == 0) return fail("no device of the requested type", err);

        cl_bool available = CL_FALSE;
        cl_bool compiler = CL_FALSE;
        err = cl.clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE, sizeof(available), &available, nullptr);
        if (err != CL_SUCCESS || !available) return fail("device not available", err);
        err = cl.clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE, sizeof(compiler), &compiler,
                                 nullptr);
        if (err != CL_SUCCESS || !compiler) return fail("device has no compiler", err);

        const cl_context_properties properties[] = {CL_CONTEXT_PLATFORM,
                                                    reinterpret_cast<cl_context_properties>(platforms[0]), 0};
        context = cl.clCreateContext(properties, 1, devices, nullptr, nullptr, &err);
        if (err != CL_SUCCESS || !context) return fail("clCreateContext", err);

        const char* strings[] = {kProbeSource};
        const size_t lengths[] = {std::strlen(kProbeSource)};
        program = cl.clCreateProgramWithSource(context, 1, strings, lengths, &err);
        if (err != CL_SUCCESS || !program) return fail("clCreateProgramWithSource", err);
        err = cl.clBuildProgram(program, 1, devices, "", nullptr, nullptr);
        if (err != CL_SUCCESS) return fail("clBuildProgram", err);
        kernel = cl.clCreateKernel(program, "nv_probe", &err);
        if (err != CL_SUCCESS || !kernel) return fail("clCreateKernel", err);
        return 0;
    }
};
} // namespace

int main(int argc, char** argv)
{
    cl_device_type type = CL_DEVICE_TYPE_GPU;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--cpu") == 0)
            type = CL_DEVICE_TYPE_CPU;
        else if (std::strcmp(argv[i], "--library") == 0 && i + 1 < argc)
            OpenCLSetLibraryName(argv[++i]);
        else
            return fail("unknown argument");
    }

    QLibrary library;
    library.setFileNameAndVersion(OpenCLLibraryName(), OPENCL_LIBRARY_VERSION);
    if (!library.load()) return fail("the OpenCL library could not be loaded");
    OpenCLApi api;
    if (!api.resolve(library, {})) return fail("an OpenCL entry point is missing");
    return Probe(api).run(type);
}

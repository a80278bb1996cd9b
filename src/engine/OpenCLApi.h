#pragma once
// The OpenCL entry points the program uses, resolved by name from the run-time
// library. OpenCL is never linked: the program must start on machines without it.

#include <CL/cl.h>

#include <functional>

class QLibrary;

struct OpenCLApi
{
    // Called once per entry point, in table order, with the resolved address
    // (null when missing); returning false stops the resolution.
    using Report = std::function<bool(void* address, const char* name)>;

    // Resolves the 22 entry points in their fixed order; false at the first one
    // that is missing or that the report refuses.
    bool resolve(QLibrary& library, const Report& report);
    // Entry points beyond the fixed 22 that the program uses when present:
    // clReleaseEvent (without it the events of each run stay with the driver).
    void resolveOptional(QLibrary& library);

    decltype(&::clGetPlatformIDs) clGetPlatformIDs = nullptr;
    decltype(&::clGetPlatformInfo) clGetPlatformInfo = nullptr;
    decltype(&::clGetDeviceIDs) clGetDeviceIDs = nullptr;
    decltype(&::clGetDeviceInfo) clGetDeviceInfo = nullptr;
    decltype(&::clCreateContext) clCreateContext = nullptr;
    decltype(&::clReleaseContext) clReleaseContext = nullptr;
    decltype(&::clCreateProgramWithSource) clCreateProgramWithSource = nullptr;
    decltype(&::clBuildProgram) clBuildProgram = nullptr;
    decltype(&::clGetProgramBuildInfo) clGetProgramBuildInfo = nullptr;
    decltype(&::clReleaseProgram) clReleaseProgram = nullptr;
    decltype(&::clCreateCommandQueue) clCreateCommandQueue = nullptr;
    decltype(&::clReleaseCommandQueue) clReleaseCommandQueue = nullptr;
    decltype(&::clEnqueueWriteBuffer) clEnqueueWriteBuffer = nullptr;
    decltype(&::clEnqueueReadBuffer) clEnqueueReadBuffer = nullptr;
    decltype(&::clCreateBuffer) clCreateBuffer = nullptr;
    decltype(&::clReleaseMemObject) clReleaseMemObject = nullptr;
    decltype(&::clCreateKernel) clCreateKernel = nullptr;
    decltype(&::clSetKernelArg) clSetKernelArg = nullptr;
    decltype(&::clEnqueueNDRangeKernel) clEnqueueNDRangeKernel = nullptr;
    decltype(&::clReleaseKernel) clReleaseKernel = nullptr;
    decltype(&::clFlush) clFlush = nullptr;
    decltype(&::clFinish) clFinish = nullptr;

    decltype(&::clReleaseEvent) clReleaseEvent = nullptr;
};

// The file name and major version under which the OpenCL library is loaded
// ("OpenCL", 1: the ICD loader libOpenCL.so.1). Tests replace the name to
// simulate a machine without OpenCL.
const char* OpenCLLibraryName();
void OpenCLSetLibraryName(const char* name);
constexpr int OPENCL_LIBRARY_VERSION = 1;

/*
 * Fills the OpenCLApi table from a loaded QLibrary and keeps the library name under which OpenCL
 * is loaded. resolve walks the fixed list through a chain of &&, so it stops at the first entry
 * that is missing or that the report refuses. resolveOptional fills entries that may be absent
 * without failing anything. Both the getter and the setter of the name share one function-local
 * static.
 */
#include "engine/OpenCLApi.h"

#include <QByteArray>
#include <QLibrary>

namespace
{
QByteArray& libraryName()
{
    // A function-local static is built on its first use, so the name exists before any setter or
    // getter can touch it.
    static QByteArray name("OpenCL");
    return name;
}

template <typename F>
bool resolveOne(QLibrary& library, F& slot, const char* name, const OpenCLApi::Report& report)
{
    const QFunctionPointer address = library.resolve(name);
    // The slot is written even when the lookup fails, so a missing entry point reads as null.
    slot = reinterpret_cast<F>(address);
    // The report sees missing entries too (with a null address); without a report, any found
    // address is accepted.
    const bool accepted = report ? report(reinterpret_cast<void*>(address), name) : true;
    return address != nullptr && accepted;
}
} // namespace

const char* OpenCLLibraryName()
{
    return libraryName().constData();
}

void OpenCLSetLibraryName(const char* name)
{
    // A null name is stored as an empty one.
    libraryName() = QByteArray(name ? name : "");
}

bool OpenCLApi::resolve(QLibrary& library, const Report& report)
{
// #fn turns the member name into the symbol string, so each member must be named exactly as its
// exported function.
#define NV_RESOLVE(fn) resolveOne(library, fn, #fn, report)
    // Because of short-circuiting, entries after the first failure are not looked up and keep
    // their earlier values.
    return NV_RESOLVE(clGetPlatformIDs) && NV_RESOLVE(clGetPlatformInfo) && NV_RESOLVE(clGetDeviceIDs) &&
           NV_RESOLVE(clGetDeviceInfo) && NV_RESOLVE(clCreateContext) && NV_RESOLVE(clReleaseContext) &&
           NV_RESOLVE(clCreateProgramWithSource) && NV_RESOLVE(clBuildProgram) &&
           NV_RESOLVE(clGetProgramBuildInfo) && NV_RESOLVE(clReleaseProgram) &&
           NV_RESOLVE(clCreateCommandQueue) && NV_RESOLVE(clReleaseCommandQueue) &&
           NV_RESOLVE(clEnqueueWriteBuffer) && NV_RESOLVE(clEnqueueReadBuffer) &&
           NV_RESOLVE(clCreateBuffer) && NV_RESOLVE(clReleaseMemObject) && NV_RESOLVE(clCreateKernel) &&
           NV_RESOLVE(clSetKernelArg) && NV_RESOLVE(clEnqueueNDRangeKernel) && NV_RESOLVE(clReleaseKernel) &&
           NV_RESOLVE(clFlush) && NV_RESOLVE(clFinish);
#undef NV_RESOLVE
}

void OpenCLApi::resolveOptional(QLibrary& library)
{
    // A missing clReleaseEvent leaves the pointer null, and resolution does not fail because of
    // it.
    clReleaseEvent = reinterpret_cast<decltype(clReleaseEvent)>(library.resolve("clReleaseEvent"));
}

// OpenCL manager: library, devices and program.

#include "engine/OpenCLManager.h"

#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <QFile>

#include <cstring>
#include <iostream>
#include <new>
#include <string>
#include <vector>

// The single manager made by getInstance; deleteInstance resets it to null so the next getInstance
// builds a fresh one.
OpenCLManager* g_OpenCLManager = nullptr;

static void initKernelResource()
{
    // The resource lives in a static library: registering it by hand keeps the
    // linker from dropping it.
    Q_INIT_RESOURCE(MP_kernels);
}

namespace
{
// The feature switch lines put in front of the kernel resource, in the order of
// insertion; the kernels' disable switches (MP_kernelDisableSwitches) follow them.
const char* const kFeatureSwitches[] = {
    "FEATURE_FILTERLIST_LAYEREFFECT",         "FEATURE_FILTERLIST_LAYEREFFECT_EXT",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT2",    "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL", "FEATURE_FILTERLIST_GEOMETRY",
};

// Passed to every clBuildProgram; this standard OpenCL option lets the compiler use multiply-add
// with reduced accuracy.
const char* const kBuildOptions = "-cl-mad-enable";

// Resource path of the kernel source in a function-local static, replaced by setProgramResource
// and read by programSource.
QString& programResource()
{
    static QString path(":/kernels/MP_calc.cl");
    return path;
}

cl_device_type deviceTypeOf(int calcMode)
{
    // Only MP_CALCMODE_OPENCL_CPU asks for a CPU device; any other mode asks for a GPU.
    return calcMode == MP_CALCMODE_OPENCL_CPU ? CL_DEVICE_TYPE_CPU : CL_DEVICE_TYPE_GPU;
}
} // namespace

// --- instance ---------------------------------------------------------------

OpenCLManager* OpenCLManager::getInstance()
{
    // The nothrow new leaves the pointer null when allocation fails, so callers must check the
    // result, and the next call tries again.
    if (!g_OpenCLManager) g_OpenCLManager = new (std::nothrow) OpenCLManager();
    return g_OpenCLManager;
}

void OpenCLManager::deleteInstance()
{
    // A second call does nothing, because the pointer is null by then.
    if (g_OpenCLManager)
    {
        delete g_OpenCLManager;
        g_OpenCLManager = nullptr;
    }
}

OpenCLManager::OpenCLManager()
{
    // Room for 1024 read events is reserved up front so the vector need not grow while events are
    // added.
    m_readEvents.reserve(1024);
}

OpenCLManager::~OpenCLManager()
{
    // Buffers kept for a chain of runs would otherwise outlive their context.
    releaseKeptBuffers();
    // A pending device image is dropped here without being read back.
    m_deviceImage = DeviceImage();
    // Events go before the queues and contexts they belong to.
    releaseEvents();

    struct Release
    {
        DeviceSlot& slot;
        const char* contextName;
    };
    // Slot 0 is the OpenCL CPU slot and slot 1 the other one (see slotOf); each gets its own log
    // name for the context release.
    const Release order[] = {{m_slots[0], "clReleaseContext"}, {m_slots[1], "clReleaseContext2"}};
    for (const Release& r : order)
    {
        // Within a slot the program and queue are released before the context they were made in;
        // null handles, as left by a failed or never-run init, are skipped.
        if (r.slot.program)
        {
            m_lastError = m_cl.clReleaseProgram(r.slot.program);
            checkErr(m_lastError, "clReleaseProgram");
        }
        if (r.slot.queue)
        {
            m_lastError = m_cl.clReleaseCommandQueue(r.slot.queue);
            checkErr(m_lastError, "clReleaseCommandQueue");
        }
        if (r.slot.context)
        {
            m_lastError = m_cl.clReleaseContext(r.slot.context);
            checkErr(m_lastError, r.contextName);
        }
    }
}

OpenCLManager::DeviceSlot& OpenCLManager::slotOf(int calcMode)
{
    // OpenCL CPU maps to slot 0 and every other mode to slot 1, so the GPU and any non-OpenCL mode
    // share slot 1.
    return m_slots[calcMode == MP_CALCMODE_OPENCL_CPU ? 0 : 1];
}

const OpenCLManager::DeviceSlot& OpenCLManager::slotOf(int calcMode) const
{
    return m_slots[calcMode == MP_CALCMODE_OPENCL_CPU ? 0 : 1];
}

// --- device buffers kept between runs --------------------------------------------

void OpenCLManager::releaseMem(cl_mem& buffer)
{
    // A null buffer is a no-op and the handle is nulled after release, so calling this twice
    // releases once.
    if (!buffer) return;
    m_lastError = m_cl.clReleaseMemObject(buffer);
    checkErr(m_lastError, "clReleaseMemObject");
    buffer = nullptr;
}

void OpenCLManager::releaseKeptBuffers()
{
    // Releases both kept buffers and resets the roles to buffer 0 as input and buffer 1 as output,
    // so the next chain of runs starts from that layout.
    for (int i = 0; i < 2; ++i)
    {
        releaseMem(m_buffers[i]);
        m_bufferBytes[i] = 0;
    }
    m_inputIndex = 0;
    m_outputIndex = 1;
}

void OpenCLManager::releaseEvents()
{
    // The release function is null when the library was not loaded or resolved; the lists are
    // cleared either way, so the handles are then only forgotten.
    if (m_cl.clReleaseEvent)
    {
        for (cl_event e : m_writeEvents)
            m_cl.clReleaseEvent(e);
        for (cl_event e : m_readEvents)
            m_cl.clReleaseEvent(e);
    }
    m_writeEvents.clear();
    m_readEvents.clear();
}

bool OpenCLManager::finishDeviceImage()
{
    bool delivered = true;
    // With no pending image nothing is read and the result is true.
    if (m_deviceImage.valid)
    {
        const DeviceSlot& slot = slotOf(m_deviceImage.calcMode);
        // Blocking read (CL_TRUE) of m_deviceImage.bytes from the buffer now marked as input into
        // the host memory recorded with the image, on the queue of the mode that produced it.
        m_lastError = m_cl.clEnqueueReadBuffer(slot.queue, m_buffers[m_inputIndex], CL_TRUE, 0,
                                               m_deviceImage.bytes, m_deviceImage.host, 0, nullptr, nullptr);
        delivered = checkErr(m_lastError, "clEnqueueReadBuffer");
    }
    // The image and kept buffers go whether or not the read succeeded, so a failed read shows only
    // in the false return.
    discardDeviceImage();
    return delivered;
}

void OpenCLManager::discardDeviceImage()
{
    // Drops the pending image without reading it back, then releases the kept buffers;
    // finishDeviceImage calls this after its read.
    m_deviceImage = DeviceImage();
    releaseKeptBuffers();
}

// --- diagnostics ------------------------------------------------------------

bool OpenCLManager::checkErr(int err, const char* what)
{
    // Logs the failing call's name with its code and returns false, so callers can test the result
    // directly.
    if (err == CL_SUCCESS) return true;
    std::cout << "ERROR checkErr: " << what << " (" << err << ")"
              << "\n";
    return false;
}

bool OpenCLManager::checkBuildErr(int err, const char* what, cl_device_id device, cl_program program)
{
    if (err == CL_SUCCESS) return true;
    std::cout << "ERROR checkBuildErr: " << what << " (" << err << ")"
              << "\n";
    size_t size = 0;
    // Two-step query: the first call only reports the log size, the second fills a buffer one byte
    // larger whose last byte stays 0, so printing stops there even for an empty log.
    m_cl.clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size);
    std::vector<char> log(size + 1, '\0');
    m_cl.clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr);
    log[size] = '\0';
    std::cout << log.data() << "\n";
    return false;
}

bool OpenCLManager::checkFuncPtr(void* p, const char* name)
{
    // Every function pointer is logged with its address, found or not.
    std::cout << (p ? "SUCCESS " : "ERROR ") << "checkFuncPtr: " << name << " " << p << "\n";
    return p != nullptr;
}

void OpenCLManager::setCVersion(const QString& version)
{
    m_cVersion = version;
}

// --- library ----------------------------------------------------------------

bool OpenCLManager::loadLibrary()
{
    // Cleared first, so a failed load or resolve leaves the manager marked as not loaded and later
    // calls skip OpenCL.
    m_loaded = false;
    m_library.setFileNameAndVersion(QString::fromLatin1(OpenCLLibraryName()), OPENCL_LIBRARY_VERSION);
    if (!m_library.load())
    {
        std::cout << "OpenCL.dll could not be loaded"
                  << "\n";
        return false;
    }
    std::cout << "OpenCL.dll loaded"
              << "\n";
    // All required entry points must resolve for m_loaded to be true; optional ones are looked up
    // only after that and do not change the result.
    m_loaded = m_cl.resolve(m_library, [this](void* p, const char* name) { return checkFuncPtr(p, name); });
    if (m_loaded) m_cl.resolveOptional(m_library);
    return m_loaded;
}

// --- devices ----------------------------------------------------------------

int OpenCLManager::setMaxMemAllocSize(int calcMode)
{
    const cl_device_type type = deviceTypeOf(calcMode);
    std::cout << MP_OPENCL_RULE << "\n"
              << "OpenCLManager::setMaxMemAllocSize"
              << "\n";
    // Reset to 0 first, so every early return below leaves the mode with no usable allocation
    // size, which in turn makes init fail for it.
    MP_UI_SetMaxMemAllocSize(calcMode, 0.0);
    std::cout << "Device Type: " << type << "\n";
    if (!m_loaded)
    {
        checkErr(CL_INVALID_PLATFORM, "clGetPlatformIDs");
        return -1;
    }

    cl_uint numPlatforms = 0;
    std::cout << "call clGetPlatformIDs(0, NULL, &num_platforms)"
              << "\n";
    cl_int err = m_cl.clGetPlatformIDs(0, nullptr, &numPlatforms);
    std::cout << err << " - num_platforms:" << numPlatforms << "\n";
    if (!checkErr(err, "clGetPlatformIDs")) return -1;

    // At most two platforms and two devices are fetched, and only the first of each is used below.
    cl_platform_id platforms[2] = {};
    std::cout << "call clGetPlatformIDs(num_entries, platforms, &num_platforms)"
              << "\n";
    err = m_cl.clGetPlatformIDs(2, platforms, &numPlatforms);
    std::cout << err << "\n";
    if (!checkErr(err, "clGetPlatformIDs")) return -1;

    cl_device_id devices[2] = {};
    cl_uint numDevices = 0;
    std::cout << "call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)"
              << "\n";
    err = m_cl.clGetDeviceIDs(platforms[0], type, 2, devices, &numDevices);
    std::cout << err << "\n";
    // This failure returns without a checkErr log line.
    if (err != CL_SUCCESS) return -1;

    cl_bool available = CL_FALSE;
    std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE , sizeof(available), &available, NULL)"
              << "\n";
    err = m_cl.clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE, sizeof(available), &available, nullptr);
    std::cout << err << "\n";
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_AVAILABLE")) return -1;

    cl_bool compilerAvailable = CL_FALSE;
    std::cout
        << "call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE  , sizeof(compileravailable), "
           "&compileravailable, NULL)"
        << "\n";
    err = m_cl.clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE, sizeof(compilerAvailable),
                               &compilerAvailable, nullptr);
    std::cout << err << "\n";
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE ")) return -1;
    // A device that is unavailable or has no compiler returns 0, not -1, but keeps the size of 0.
    if (!available || !compilerAvailable) return 0;

    cl_ulong maxMemAllocSize = 131072;
    std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
                 "&max_mem_alloc_size, NULL)"
              << "\n";
    err = m_cl.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxMemAllocSize),
                               &maxMemAllocSize, nullptr);
    std::cout << err << "\n";
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE")) return -1;

    char version[512] = {};
    size_t versionSize = 0;
    std::cout
        << "call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), device_version, "
           "&device_version_size_ret)"
        << "\n";
    // One byte is held back and the buffer starts zeroed, so the version text stays terminated.
    err = m_cl.clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(version) - 1, version, &versionSize);
    std::cout << err << "\n";
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_VERSION")) return -1;

    // A device reporting OpenCL 1.0 gets size 0 and -1.
    if (std::strncmp(version, "OpenCL 1.0", 10) == 0)
    {
        MP_UI_SetMaxMemAllocSize(calcMode, 0.0);
        return -1;
    }
    // The stored size keeps 131072 bytes in reserve: a device limit of 268435456 bytes is stored
    // as 268304384.
    MP_UI_SetMaxMemAllocSize(calcMode, static_cast<double>(maxMemAllocSize) - 131072.0);
    return 0;
}

void OpenCLManager::printDeviceFigures(cl_device_id device)
{
    // Figures are only logged; a failed query is reported through checkErr and printing goes on
    // with the value as it stands.
    cl_int err;
    cl_uint computeUnits = 0;
    std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(max_compute_units), "
                 "&max_compute_units, NULL)"
              << "\n";
    err = m_cl.clGetDeviceInfo(device, CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(computeUnits), &computeUnits,
                               nullptr);
    checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_COMPUTE_UNITS");
    std::cout << "Compute units: " << computeUnits << "\n";

    cl_uint dimensions = 0;
    std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, "
                 "sizeof(max_work_item_dimensions), &max_work_item_dimensions, NULL)"
              << "\n";
    err = m_cl.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dimensions), &dimensions,
                               nullptr);
    checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS");
    std::cout << "Max. workitem dimensions: " << dimensions << "\n";

    // One entry per dimension; if the dimension query failed and left 0, no sizes are queried or
    // printed.
    std::vector<size_t> sizes(dimensions, 0);
    std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, "
                 "max_work_item_dimensions*sizeof(size_t), max_work_item_sizes, NULL)"
              << "\n";
    if (dimensions > 0)
    {
        err = m_cl.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, dimensions * sizeof(size_t),
                                   sizes.data(), nullptr);
        checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES");
    }
    std::cout << "Max. workitem sizes: ";
    for (size_t i = 0; i < sizes.size(); ++i)
        std::cout << (i ? "/" : "") << sizes[i];
    std::cout << "\n";

    size_t workGroupSize = 1;
    std::cout
        << "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(max_work_group_size), "
           "&max_work_group_size, NULL)"
        << "\n";
    err = m_cl.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(workGroupSize), &workGroupSize,
                               nullptr);
    checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_GROUP_SIZE");
    std::cout << "Max. workgroup size: " << workGroupSize << "\n";

    cl_ulong maxMemAllocSize = 0;
    std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
                 "&max_mem_alloc_size, NULL)"
              << "\n";
    err = m_cl.clGetDeviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxMemAllocSize),
                               &maxMemAllocSize, nullptr);
    checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE");
    // Divides by 1048576 to print mebibytes, so 268435456 bytes print as 256 MB.
    std::cout << "Max. memory allocsize: " << static_cast<float>(maxMemAllocSize) / 1048576.0f << " MB"
              << "\n";

    // Asked for completeness of the narration; their values are not used.
    struct Silent
    {
        cl_device_info info;
        const char* call;
        const char* name;
    };
    const Silent silent[] = {
        {CL_DEVICE_GLOBAL_MEM_SIZE,
         "call clGetDeviceInfo(devices[0], CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(global_mem_size), "
         "&global_mem_size, "
         "NULL)",
         "clGetDeviceInfo:CL_DEVICE_GLOBAL_MEM_SIZE"},
        {CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE,
         "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, "
         "sizeof(max_constant_buffer_size), "
         "&max_constant_buffer_size, NULL)",
         "clGetDeviceInfo:CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE"},
        {CL_DEVICE_LOCAL_MEM_SIZE,
         "call clGetDeviceInfo(devices[0], CL_DEVICE_LOCAL_MEM_SIZE, sizeof(local_mem_size), "
         "&local_mem_size, NULL)",
         "clGetDeviceInfo:CL_DEVICE_LOCAL_MEM_SIZE"},
    };
    for (const Silent& s : silent)
    {
        cl_ulong value = 0;
        std::cout << s.call << "\n";
        err = m_cl.clGetDeviceInfo(device, s.info, sizeof(value), &value, nullptr);
        checkErr(err, s.name);
    }

    char name[512] = {};
    size_t nameSize = 0;
    std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_NAME, sizeof(device_name), device_name, "
                 "&device_name_size_ret)"
              << "\n";
    err = m_cl.clGetDeviceInfo(device, CL_DEVICE_NAME, sizeof(name) - 1, name, &nameSize);
    checkErr(err, "clGetDeviceInfo:CL_DEVICE_NAME");
    std::cout << "Device: " << name << "\n";

    char cVersion[512] = {};
    size_t cVersionSize = 0;
    std::cout
        << "call clGetDeviceInfo(devices[0], CL_DEVICE_OPENCL_C_VERSION, sizeof(device_opencl_version), "
           "device_opencl_version, &device_opencl_version_size_ret)"
        << "\n";
    // The buffer starts zeroed with one byte held back, so the text passed to setCVersion stays
    // terminated.
    m_cl.clGetDeviceInfo(device, CL_DEVICE_OPENCL_C_VERSION, sizeof(cVersion) - 1, cVersion, &cVersionSize);
    std::cout << cVersion << "\n";
    setCVersion(QString::fromLatin1(cVersion));
}

// --- program ----------------------------------------------------------------

void OpenCLManager::setProgramResource(const QString& path)
{
    programResource() = path;
}

bool OpenCLManager::programSource(QByteArray& text)
{
    // The resource is registered on every call, before the file is opened.
    initKernelResource();
    QString source;
    QFile file(programResource());
    const bool opened = file.open(QIODevice::ReadOnly | QIODevice::Text);
    // When the resource cannot be opened the source stays empty, the defines below are still
    // built, and false is returned.
    if (opened) source = QString::fromUtf8(file.readAll());
    // Each switch goes in front of the ones before it, so the text begins with
    // the last switch of the list.
    const auto prepend = [&source](const char* name)
    { source.prepend(QString("#define ") + name + " " + "\r\n"); };
    // The row numbers of the kernels' declared controls, right in front of the source.
    const std::vector<std::string> rows = MP_kernelControlDefines();
    // Walking the rows backwards while prepending leaves them in their original order in front of
    // the source.
    for (auto line = rows.rbegin(); line != rows.rend(); ++line)
        source.prepend(QString::fromStdString(*line) + "\r\n");
    // Prepending one by one reverses each list: with feature switches A then B the text begins
    // "#define B \r\n#define A \r\n", and the disable switches end up before all of them, also
    // reversed.
    for (const char* name : kFeatureSwitches)
        prepend(name);
    for (const char* name : MP_kernelDisableSwitches())
        prepend(name);
    // Converted with the local 8-bit encoding, not UTF-8.
    text = source.toLocal8Bit();
    return opened;
}

int OpenCLManager::init(int calcMode)
{
    int result = 0;
    const double started = MP_TimerStart();
    const bool processor = calcMode == MP_CALCMODE_OPENCL_CPU;
    DeviceSlot& slot = slotOf(calcMode);
    std::cout << MP_OPENCL_RULE << "\n"
              << "OpenCLManager::init"
              << "\n";
    std::cout << (processor ? "Initializing OpenCL: CPU" : "Initializing OpenCL: GPU") << "\n";

    cl_platform_id platforms[2] = {};
    cl_uint numPlatforms = 0;
    cl_device_id devices[2] = {};
    cl_uint numDevices = 0;
    cl_int err = CL_INVALID_PLATFORM;

    std::cout << "call clGetPlatformIDs(num_entries, platforms, &num_platforms)"
              << "\n";
    // With the library not loaded, err stays CL_INVALID_PLATFORM and no OpenCL function is called.
    if (m_loaded) err = m_cl.clGetPlatformIDs(2, platforms, &numPlatforms);
    checkErr(err, "clGetPlatformIDs");

    for (int i = 0; i < 5 && m_loaded; ++i)
    {
        char value[512] = {};
        size_t valueSize = 0;
        std::cout << "call clGetPlatformInfo(platforms[0], 0x0900+i, sizeof(param_value), param_value, "
                     "&param_value_size_ret)"
                  << "\n";
        // Asks the first platform for five consecutive parameter codes starting at
        // CL_PLATFORM_PROFILE; the values are fetched but neither printed nor kept.
        err = m_cl.clGetPlatformInfo(platforms[0], CL_PLATFORM_PROFILE + i, sizeof(value) - 1, value,
                                     &valueSize);
        checkErr(err, "clGetPlatformInfo");
    }

    std::cout << "call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)"
              << "\n";
    err = m_loaded ? m_cl.clGetDeviceIDs(platforms[0], deviceTypeOf(calcMode), 2, devices, &numDevices)
                   : CL_INVALID_PLATFORM;
    // Init fails when the device lookup fails or when setMaxMemAllocSize has not stored a positive
    // size for this mode, so that call must come first.
    if (err != CL_SUCCESS || !(MP_UI_GetMaxMemAllocSize(calcMode) > 0.0))
    {
        result = -1;
    }
    else
    {
        printDeviceFigures(devices[0]);
        // Only the first device is used.
        slot.device = devices[0];
        slot.missingKernels.clear();

        std::cout << "call clCreateContext(context_properties, 1, devices, NULL, NULL, &err)"
                  << "\n";
        const cl_context_properties properties[] = {CL_CONTEXT_PLATFORM,
                                                    reinterpret_cast<cl_context_properties>(platforms[0]), 0};
        slot.context = m_cl.clCreateContext(properties, 1, devices, nullptr, nullptr, &m_lastError);
        // Context and queue failures are only logged; result stays 0 unless the build fails.
        checkErr(m_lastError, "clCreateContext");

        // An out-of-order queue is asked for first; a driver that rejects that property with
        // CL_INVALID_QUEUE_PROPERTIES gets a second try with default in-order properties.
        slot.queue = m_cl.clCreateCommandQueue(slot.context, devices[0],
                                               CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE, &m_lastError);
        if (m_lastError == CL_INVALID_QUEUE_PROPERTIES)
        {
            std::cout
                << (processor
                        ? "call clCreateCommandQueue(cpu_context, devices[0], command_queue_properties, &err)"
                        : "call clCreateCommandQueue(gpu_context, devices[0], command_queue_properties, "
                          "&err)")
                << "\n";
            slot.queue = m_cl.clCreateCommandQueue(slot.context, devices[0], 0, &m_lastError);
        }
        checkErr(m_lastError, "clCreateCommandQueue");

        QByteArray text;
        // A missing resource is logged as an error with code -1, but the program is still created
        // from the defines alone.
        if (!programSource(text)) checkErr(-1, "MP_calc.cl");

        const char* strings[] = {text.constData()};
        // The length counts the terminating zero byte that QByteArray keeps after its data.
        const size_t lengths[] = {static_cast<size_t>(text.size()) + 1};
        std::cout << "Creating program from source"
                  << "\n";
        std::cout << "call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)"
                  << "\n";
        slot.program = m_cl.clCreateProgramWithSource(slot.context, 1, strings, lengths, &m_lastError);
        checkErr(m_lastError, "clCreateProgramWithSource");
        std::cout << static_cast<long long>(MP_TimerElapsedMs(started)) << " ms - clCreateProgramWithSource"
                  << "\n";

        if (!processor)
            std::cout << "call clBuildProgram(gpu_program, 1, devices, " << kBuildOptions << ", NULL, NULL )"
                      << "\n";
        // Built with kBuildOptions for the one device; a failure prints the compiler log through
        // checkBuildErr and makes init return -1.
        m_lastError = m_cl.clBuildProgram(slot.program, 1, devices, kBuildOptions, nullptr, nullptr);
        if (!checkBuildErr(m_lastError, "clBuildProgram", devices[0], slot.program)) result = -1;
    }

    std::cout << static_cast<long long>(MP_TimerElapsedMs(started)) << " ms - OpenCL Init"
              << "\n";
    return result;
}

// --- pack size and kernel shape -------------------------------------------------

void OpenCLManager::calcPixelPerKernelPack()
{
    std::cout << MP_OPENCL_RULE << "\n"
              << "Calculating PixelPerKernelPack"
              << "\n";
    // The pack size is a fixed 8192 pixels, not derived from the device.
    MP_UI_SetMaxPixelPerKernelPack(8192);
    std::cout << "MaxPixelPerKernelPack: " << MP_UI_GetMaxPixelPerKernelPack() << "\n";
    std::cout << MP_OPENCL_RULE << "\n";
}

float OpenCLManager::unitKernelMultiplier(const char*)
{
    // The kernel name is ignored, so every kernel gets the same multiplier.
    return MP_UI_GetUnitKernelMultiplier();
}

void OpenCLManager::calcKernelGeometry(int radius, MP_Params* params)
{
    // Forwards the radius and params unchanged.
    MP_calcKernelGeometry(radius, params);
}

#pragma once
// The one place that talks to OpenCL: loads the run-time library, measures and
// sets up a device, builds the kernel program, and runs every engine kernel by
// name on the device or on the CPU.

#include "engine/MP_Params.h"
#include "engine/MP_RunOptions.h"
#include "engine/OpenCLApi.h"

#include <QByteArray>
#include <QLibrary>
#include <QSet>
#include <QString>
#include <QVarLengthArray>

#include <cstdint>
#include <vector>

// The rule line between the blocks of the OpenCL diagnostics.
inline constexpr const char* MP_OPENCL_RULE = "_____________________________________________________________";

class OpenCLManager
{
public:
    // The process's manager, created on first use; null when that allocation fails.
    static OpenCLManager* getInstance();
    static void deleteInstance();

    OpenCLManager();
    ~OpenCLManager();
    OpenCLManager(const OpenCLManager&) = delete;
    OpenCLManager& operator=(const OpenCLManager&) = delete;

    // --- library, devices and program -------------------------------------------

    bool loadLibrary();
    // Measures the device of the calc mode (2 processor, 3 graphics) and stores its
    // allocation limit in the engine; 0, or -1 on failure.
    int setMaxMemAllocSize(int calcMode);
    // Creates context, queue and program for the calc mode; 0, or -1 on failure.
    int init(int calcMode);

    bool checkErr(int err, const char* what);
    bool checkBuildErr(int err, const char* what, cl_device_id device, cl_program program);
    bool checkFuncPtr(void* p, const char* name);
    void setCVersion(const QString& version);
    QString cVersion() const { return m_cVersion; }

    void calcPixelPerKernelPack();
    float unitKernelMultiplier(const char* name);
    void calcKernelGeometry(int radius, MP_Params* params);

    // The program text as it is built: the switch lines, then the kernel resource.
    // False when the resource cannot be opened (the text is then the switch lines).
    static bool programSource(QByteArray& text);
    // The resource read by programSource(); tests point it elsewhere.
    static void setProgramResource(const QString& path);

    // --- kernel execution by name --------------------------------------------

    // The block is completed for the run: its panorama switch from the run's options, or
    // the user's setting where they leave it unset.
    int executeKernel(const char* name, int width, int height, uint16_t* source, uint16_t* destination,
                      int srcBpp, int dstBpp, MP_Params* params, int progressStage, float progressStart,
                      float progressRange, bool upload, bool download, const SKernelRunOptions& run = {});
    int executeKernelWhole(const char* name, int width, int height, uint16_t* source, uint16_t* destination,
                           int srcBpp, int dstBpp, MP_Params* params, int progressStage, float progressStart,
                           float progressRange, bool upload, bool download);
    int enqueueKernel(cl_kernel kernel, int firstRow, unsigned width, unsigned rows, unsigned pixelsPerPack,
                      cl_command_queue queue, int progressStage, float progressStart, float progressRange);

    // A chain of runs without download leaves its newest image on the device.
    // finishDeviceImage() delivers it to the host image it belongs to;
    // discardDeviceImage() drops it (for a host image that is about to go away).
    // Both release the kept device buffers.
    bool finishDeviceImage();
    void discardDeviceImage();
    bool hasDeviceImage() const { return m_deviceImage.valid; }

    // --- speed check and kernel settings file ---------------------------------

    bool compareKernelSpeeds(const char* name, int width, int height, uint16_t* source, uint16_t* destination,
                             int srcBpp, int dstBpp, MP_Params* params, bool upload, bool download,
                             double bufferCopyMs);
    void checkKernelSpeeds();
    bool readKernelIni();
    void writeKernelIni();

    // The user folder that holds "kernel.ini": the home folder and the product
    // folder unless a folder was set (tests use a scratch folder).
    static QString userFolder();
    static void setUserFolder(const QString& folder);
    static QString kernelIniPath();

    // The resolved entry points (valid after a successful loadLibrary()).
    const OpenCLApi& api() const { return m_cl; }
    cl_context context(int calcMode) const { return slotOf(calcMode).context; }
    cl_command_queue queue(int calcMode) const { return slotOf(calcMode).queue; }
    cl_program program(int calcMode) const { return slotOf(calcMode).program; }
    cl_device_id device(int calcMode) const { return slotOf(calcMode).device; }

private:
    struct DeviceSlot
    {
        cl_context context = nullptr;
        cl_command_queue queue = nullptr;
        cl_program program = nullptr;
        cl_device_id device = nullptr;
        // Kernel names that the built program does not hold: such kernels go
        // straight to the CPU instead of failing after an upload on every run.
        QSet<QByteArray> missingKernels;
    };
    // Where the newest image of a chain of runs without download lives: in the
    // kept input buffer, standing for the host image at `host`.
    struct DeviceImage
    {
        bool valid = false;
        int calcMode = 0;
        uint16_t* host = nullptr;
        size_t bytes = 0;
    };

    DeviceSlot& slotOf(int calcMode);
    const DeviceSlot& slotOf(int calcMode) const;
    bool firstDevice(cl_device_type type, cl_platform_id& platform, cl_device_id& device, cl_int& err);
    void printDeviceFigures(cl_device_id device);

    int chooseCalcMode(const char* name, const uint16_t* source, const uint16_t* destination,
                       uint32_t deviceBytes);
    void prepareBlock(const char* name, int width, int height, MP_Params* params,
                      const SKernelRunOptions& run);
    int completeOnCpu(const char* name, int width, int height, uint16_t* source, uint16_t* destination,
                      int srcBpp, int dstBpp, MP_Params* params, int progressStage, float progressStart,
                      float progressRange);
    int runStripedOnDevice(const char* name, int width, int height, uint16_t* source, uint16_t* destination,
                           int srcBpp, int dstBpp, MP_Params* params, int radius, int progressStage,
                           float progressStart, float progressRange);
    int runWholeOnDevice(const char* name, int width, int height, uint16_t* source, uint16_t* destination,
                         int srcBpp, int dstBpp, MP_Params* params, int progressStage, float progressStart,
                         float progressRange, bool download);
    cl_kernel createKernel(DeviceSlot& slot, const char* name, int& result);
    cl_mem createBuffer(cl_context context, cl_mem_flags flags, size_t bytes, int& result);
    void releaseMem(cl_mem& buffer);
    bool ensureKeptBuffer(int index, cl_context context, size_t bytes, int& result);
    void releaseKeptBuffers();
    void releaseEvents();
    // Queues a write of host data without blocking; the launches wait for it.
    void enqueueUpload(cl_command_queue queue, cl_mem buffer, size_t bytes, const void* host, int& result);
    // Queues the read of the result into host (none when host is null) after the
    // launches, then flushes and finishes the queue.
    void readBackAndFinish(cl_command_queue queue, cl_mem buffer, size_t offset, size_t bytes, void* host,
                           int& result);
    void setKernelArgs(cl_kernel kernel, cl_uint width, cl_uint rows, cl_mem input, cl_mem output,
                       cl_mem block, int& result);

    cl_int m_lastError = CL_SUCCESS;
    DeviceSlot m_slots[2]; // processor device (calc mode 2), graphics device (calc mode 3)
    cl_mem m_buffers[2] = {nullptr, nullptr};
    size_t m_bufferBytes[2] = {0, 0};
    int m_inputIndex = 0;
    int m_outputIndex = 1;
    DeviceImage m_deviceImage;
    QVarLengthArray<cl_event, 256> m_writeEvents;
    std::vector<cl_event> m_readEvents;
    QString m_cVersion;
    QLibrary m_library;
    OpenCLApi m_cl;
    bool m_loaded = false;
};

extern OpenCLManager* g_OpenCLManager;

// Pixels a device launch covers for the kernel: fewer for larger kernels.
[[nodiscard]] int MP_calcPixelsPerKernelPack(const char* name, const MP_Params* params);

// The speed check's verdict: true when the CPU time plus the buffer-copy time is
// below 0.98 of the device time; a device time of 0 or a NaN goes to the device.
bool MP_cpuBeatsDevice(double cpuMs, double bufferCopyMs, double deviceMs);

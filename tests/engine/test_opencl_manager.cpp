// OpenCL manager: library, devices and program (PoCL's processor device).

#include "test_opencl_support.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"
#include "engine/kernel_property_lists.h"

#include <QByteArray>
#include <QLibrary>
#include <QTemporaryDir>

#include <cstddef>
#include <cstring>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The order is part of the check: entry i is compared with printed line i + 1, behind the line
// that reports the library. A name added here also needs the 22 in the loop and the 23 lines
// expected by LoadsTheLibraryAndResolvesTheEntryPointsInOrder raised by one.
const char* const kEntryPoints[] = {
    "clGetPlatformIDs",
    "clGetPlatformInfo",
    "clGetDeviceIDs",
    "clGetDeviceInfo",
    "clCreateContext",
    "clReleaseContext",
    "clCreateProgramWithSource",
    "clBuildProgram",
    "clGetProgramBuildInfo",
    "clReleaseProgram",
    "clCreateCommandQueue",
    "clReleaseCommandQueue",
    "clEnqueueWriteBuffer",
    "clEnqueueReadBuffer",
    "clCreateBuffer",
    "clReleaseMemObject",
    "clCreateKernel",
    "clSetKernelArg",
    "clEnqueueNDRangeKernel",
    "clReleaseKernel",
    "clFlush",
    "clFinish",
};

// Splits at line feeds. A final line feed adds no empty element, so size() is the number of
// printed lines and back() the last of them; empty text gives an empty vector.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// The processor device's own maximum allocation, asked directly.
cl_ulong deviceMaxAlloc(const OpenCLApi& cl)
{
    // Takes the first platform and its first processor device. The caller must have loaded the
    // library through the manager, because the calls go through the function pointers in cl.
    cl_platform_id platform = nullptr;
    cl_device_id device = nullptr;
    cl_ulong bytes = 0;
    cl.clGetPlatformIDs(1, &platform, nullptr);
    cl.clGetDeviceIDs(platform, CL_DEVICE_TYPE_CPU, 1, &device, nullptr);
    cl.clGetDeviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(bytes), &bytes, nullptr);
    return bytes;
}
} // namespace

using OpenCLManagerTest = OpenCLTest;

TEST_F(OpenCLManagerTest, InstanceIsCreatedOnceAndRenewedAfterDelete)
{
    OpenCLManager* first = OpenCLManager::getInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(OpenCLManager::getInstance(), first);
    EXPECT_EQ(g_OpenCLManager, first);
    // From here on first is not used again. The renewed instance is compared with null and not
    // with first, since a new object may be given the old address.
    OpenCLManager::deleteInstance();
    EXPECT_EQ(g_OpenCLManager, nullptr);
    OpenCLManager::deleteInstance(); // nothing left to delete
    EXPECT_NE(OpenCLManager::getInstance(), nullptr);
    // The version text belongs to the instance: a fresh one has none until a device is initialised
    // (BuildsTheProgramOnTheProcessorDevice sees it filled).
    EXPECT_TRUE(OpenCLManager::getInstance()->cVersion().isEmpty());
}

TEST_F(OpenCLManagerTest, MissingLibraryIsReportedAndLeavesTheDevicesUnused)
{
    // The name has to be set before loadLibrary() for the load to fail. The message expected below
    // says OpenCL.dll whatever name was set.
    OpenCLSetLibraryName("NivorelNoSuchOpenCL");
    OpenCLManager* manager = OpenCLManager::getInstance();
    // Starts as true, so the false expected below can only come from loadLibrary().
    bool loaded = true;
    const std::string out = capturedOutput([&] { loaded = manager->loadLibrary(); });
    EXPECT_FALSE(loaded);
    EXPECT_EQ(out, "OpenCL.dll could not be loaded\n");
    capturedOutput(
        [&]
        {
            // Without a library both steps return -1 and do not crash on unresolved entry points;
            // the limit stays 0 and no context exists.
            EXPECT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), -1);
            EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), -1);
        });
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0);
    EXPECT_EQ(manager->context(MP_CALCMODE_OPENCL_CPU), nullptr);
}

TEST_F(OpenCLManagerTest, LoadsTheLibraryAndResolvesTheEntryPointsInOrder)
{
    OpenCLManager* manager = OpenCLManager::getInstance();
    bool loaded = false;
    const std::vector<std::string> out = lines(capturedOutput([&] { loaded = manager->loadLibrary(); }));
    ASSERT_TRUE(loaded);
    // One line for the library and one for each of the 22 entry points. This must be an ASSERT, as
    // the loop below reads up to out[22].
    ASSERT_EQ(out.size(), 23u);
    EXPECT_EQ(out[0], "OpenCL.dll loaded");
    // rfind(prefix, 0) looks at position 0 alone, so it returns 0 exactly when the line starts
    // with the prefix. The rest of the line is the address, which differs from run to run.
    for (size_t i = 0; i < 22; ++i)
        EXPECT_EQ(out[i + 1].rfind(std::string("SUCCESS checkFuncPtr: ") + kEntryPoints[i] + " ", 0), 0u)
            << out[i + 1];
    EXPECT_NE(manager->api().clFinish, nullptr);
}

TEST_F(OpenCLManagerTest, DiagnosticLinesHaveTheirFormat)
{
    OpenCLManager* manager = OpenCLManager::getInstance();
    bool ok = true;
    // A code of 0 is success and prints nothing. A negative code prints the call's name with the
    // number in brackets and gives false, as -35 does below.
    EXPECT_EQ(capturedOutput([&] { ok = manager->checkErr(0, "clFlush"); }), "");
    EXPECT_TRUE(ok);
    EXPECT_EQ(capturedOutput([&] { ok = manager->checkErr(-35, "clCreateCommandQueue"); }),
              "ERROR checkErr: clCreateCommandQueue (-35)\n");
    EXPECT_FALSE(ok);
    // A null pointer is printed as a plain 0, a resolved one as 0x and its address; the success
    // case below therefore checks the beginning of the line and no more.
    EXPECT_EQ(capturedOutput([&] { ok = manager->checkFuncPtr(nullptr, "clFinish"); }),
              "ERROR checkFuncPtr: clFinish 0\n");
    EXPECT_FALSE(ok);
    int anything = 0;
    const std::string found = capturedOutput([&] { ok = manager->checkFuncPtr(&anything, "clFlush"); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(found.rfind("SUCCESS checkFuncPtr: clFlush 0x", 0), 0u) << found;
}

TEST_F(OpenCLManagerTest, PackSizeIsSetAndReported)
{
    // A value other than the result is set first, so the 8192 read back shows that
    // calcPixelPerKernelPack() replaced the 5.
    MP_UI_SetMaxPixelPerKernelPack(5);
    const std::string rule(61, '_');
    EXPECT_EQ(capturedOutput([] { OpenCLManager::getInstance()->calcPixelPerKernelPack(); }),
              rule + "\nCalculating PixelPerKernelPack\nMaxPixelPerKernelPack: 8192\n" + rule + "\n");
    EXPECT_EQ(MP_UI_GetMaxPixelPerKernelPack(), 8192);
}

TEST_F(OpenCLManagerTest, ProgramTextIsTheSwitchLinesThenTheResource)
{
    QByteArray text;
    ASSERT_TRUE(OpenCLManager::programSource(text));
    // Each switch went in front of the earlier ones: the last of the list leads.
    EXPECT_TRUE(
        text.startsWith("#define CL_DISABLE_PixelEnhance \r\n#define CL_DISABLE_PixelColorEnhance \r\n"));
    // This switch was inserted first and so stands last among the switches. Its position divides
    // the text: the other switches lie before it, the control constants and the kernel source
    // behind it.
    const qsizetype head = text.indexOf("#define FEATURE_FILTERLIST_LAYEREFFECT \r\n");
    ASSERT_GE(head, 0);
    // The kernels switched off are those of the design's list, the last inserted first.
    std::vector<std::string> switchedOff;
    // The prefix "#define CL_DISABLE_Pixel" is 24 characters long, so mid(24) leaves "Enhance" of
    // "#define CL_DISABLE_PixelEnhance"; trimmed() drops the blank and the carriage return that
    // split('\n') leaves. Inserting at the front turns the order round, back to that of the list.
    for (const QByteArray& line : text.left(head).split('\n'))
        if (line.startsWith("#define CL_DISABLE_Pixel"))
            switchedOff.insert(switchedOff.begin(), line.mid(24).trimmed().toStdString());
    // The list is one string of names separated by white space; the stream iterators cut it into
    // words, so order and duplicates count in the comparison.
    std::istringstream listed(KernelPropertyLists::kSwitchedOffOnDevice);
    EXPECT_EQ(switchedOff, (std::vector<std::string>{std::istream_iterator<std::string>(listed), {}}));
    // sizeof of a literal includes the terminating zero, hence the - 1.
    const QByteArray resource =
        text.mid(head + qsizetype(sizeof("#define FEATURE_FILTERLIST_LAYEREFFECT \r\n")) - 1);
    EXPECT_TRUE(resource.contains("__kernel void MP_calcPixelDeNoiseMedian"));
    // Before it: the other five feature switches and the kernels' switches.
    EXPECT_EQ(text.left(head).count("\r\n"), qsizetype(5 + switchedOff.size()));

    // With the resource absent the text holds nothing but generated lines, which lets the checks
    // below count its line ends exactly.
    OpenCLManager::setProgramResource(QStringLiteral(":/kernels/NoSuchFile.cl"));
    // False reports the absent resource, yet text is still filled, and replaced rather than
    // extended: leftovers of the first call would upset the count below. Six is the five feature
    // switches before head plus the one at head.
    EXPECT_FALSE(OpenCLManager::programSource(text));
    // The row constants of the declared controls stand between the switches and the source.
    EXPECT_EQ(text.count("\r\n"), qsizetype(6 + switchedOff.size() + MP_kernelControlDefines().size()));
    // The line end in front and behind makes this match a whole line, so a row 1 cannot pass for a
    // row 12.
    EXPECT_TRUE(text.contains("\r\n#define MP_ROW_DeNoiseMedian_layer " +
                              QByteArray::number(MP_Controls::DeNoiseMedian::layer.row) + "\r\n"));
    // A line end is two characters, so the text stops right after its last one: no source follows.
    EXPECT_EQ(text.size(), text.lastIndexOf("\r\n") + 2);
}

TEST_F(OpenCLManagerTest, GraphicsDeviceIsAbsentOnAProcessorOnlyMachine)
{
    // PoCL offers a processor device only; a machine with a graphics device
    // cannot show this.
    OpenCLManager* manager = OpenCLManager::getInstance();
    capturedOutput([&] { ASSERT_TRUE(manager->loadLibrary()); });
    cl_platform_id platform = nullptr;
    cl_device_id device = nullptr;
    cl_uint count = 0;
    manager->api().clGetPlatformIDs(1, &platform, nullptr);
    // The device is asked for directly and not through setMaxMemAllocSize(), so the decision to
    // skip does not rest on the code under test.
    if (manager->api().clGetDeviceIDs(platform, CL_DEVICE_TYPE_GPU, 1, &device, &count) == CL_SUCCESS)
        GTEST_SKIP() << "this machine has a graphics device";
    // Both results start at 0, the success value, so the -1 expected of each must come from the
    // calls.
    int measured = 0;
    int initialised = 0;
    capturedOutput(
        [&]
        {
            measured = manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
            initialised = manager->init(MP_CALCMODE_OPENCL_GPU);
        });
    EXPECT_EQ(measured, -1);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
    EXPECT_EQ(initialised, -1);
    EXPECT_EQ(manager->context(MP_CALCMODE_OPENCL_GPU), nullptr);
}

TEST_F(OpenCLManagerTest, MeasuresTheProcessorDeviceLimit)
{
    OpenCLManager* manager = OpenCLManager::getInstance();
    // Neither 0 nor -1, so a call that never ran is told apart from both. An ASSERT inside the
    // lambda leaves the lambda alone, not the test; result then keeps -2 and the ASSERT_EQ below
    // ends the test.
    int result = -2;
    const std::string out = capturedOutput(
        [&]
        {
            ASSERT_TRUE(manager->loadLibrary());
            result = manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
        });
    ASSERT_EQ(result, 0) << out;
    const cl_ulong bytes = deviceMaxAlloc(manager->api());
    // The stored limit stays 131072 bytes below what the device reports: 1073741824 becomes
    // 1073610752. A double holds whole numbers of this size exactly, so equality is fair.
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), static_cast<double>(bytes) - 131072.0);
    // The expected text breaks off before the number of platforms, which depends on the machine.
    EXPECT_NE(out.find("OpenCLManager::setMaxMemAllocSize\nDevice Type: 2\n"
                       "call clGetPlatformIDs(0, NULL, &num_platforms)\n0 - num_platforms:"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), "
                       "device_version, &device_version_size_ret)\n0\n"),
              std::string::npos);
}

TEST_F(OpenCLManagerTest, InitWithoutALimitCreatesNothing)
{
    OpenCLManager* manager = OpenCLManager::getInstance();
    int result = 0;
    // setMaxMemAllocSize() is left out on purpose. init() needs the limit it stores, so it returns
    // -1 and leaves context and program null, but still prints its first and its timing line.
    const std::string out = capturedOutput(
        [&]
        {
            ASSERT_TRUE(manager->loadLibrary());
            result = manager->init(MP_CALCMODE_OPENCL_CPU);
        });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(manager->context(MP_CALCMODE_OPENCL_CPU), nullptr);
    EXPECT_EQ(manager->program(MP_CALCMODE_OPENCL_CPU), nullptr);
    EXPECT_NE(out.find("Initializing OpenCL: CPU\n"), std::string::npos);
    const std::vector<std::string> printed = lines(out);
    ASSERT_FALSE(printed.empty());
    const std::string last = printed.back();
    // The time varies, so the line is cut after its leading digits: in "412 ms - OpenCL Init"
    // digits is 3 and the rest is compared. A value of 0 would mean that no time was printed.
    const size_t digits = last.find_first_not_of("0123456789");
    EXPECT_GT(digits, 0u) << last;
    EXPECT_EQ(last.substr(digits), " ms - OpenCL Init");
}

using OpenCLInitTest = OpenCLDeviceTest;

TEST_F(OpenCLInitTest, BuildsTheProgramOnTheProcessorDevice)
{
    // The test loads and initialises nothing itself: it relies on the fixture handing over manager
    // with the processor device ready.
    EXPECT_NE(manager->context(MP_CALCMODE_OPENCL_CPU), nullptr);
    EXPECT_NE(manager->queue(MP_CALCMODE_OPENCL_CPU), nullptr);
    ASSERT_NE(manager->program(MP_CALCMODE_OPENCL_CPU), nullptr);
    EXPECT_TRUE(manager->cVersion().startsWith(QStringLiteral("OpenCL C ")))
        << manager->cVersion().toStdString();

    cl_int err = CL_SUCCESS;
    // Creating a kernel by name shows that the built program contains it. A kernel obtained this
    // way belongs to the caller and has to be released; a failed call gives null.
    cl_kernel kernel = manager->api().clCreateKernel(manager->program(MP_CALCMODE_OPENCL_CPU),
                                                     MP_Kernel::DeNoiseMedian, &err);
    EXPECT_EQ(err, CL_SUCCESS);
    if (kernel) manager->api().clReleaseKernel(kernel);
    // Switched off by the manager's lines, or compiled only on request.
    for (const char* name : {MP_Kernel::Sharpen, MP_Kernel::TMintense, MP_Kernel::HDRlinear})
    {
        // CL_INVALID_KERNEL_NAME means the program was built but has no such kernel, which sets a
        // switched-off kernel apart from a failed build.
        kernel = manager->api().clCreateKernel(manager->program(MP_CALCMODE_OPENCL_CPU), name, &err);
        EXPECT_EQ(err, CL_INVALID_KERNEL_NAME) << name;
        EXPECT_EQ(kernel, nullptr);
    }
}

TEST_F(OpenCLInitTest, DeviceRecordMatchesTheHostBlockByteForByte)
{
    // A probe kernel appended to the program reports where the device record
    // puts its fields; of the control rows, their first and their last value.
    constexpr int kProbeFirstRow = 0, kProbeFirstColumn = 0;
    constexpr int kProbeLastRow = MP_MAX_PARAMETER - 1, kProbeLastColumn = MP_MAX_PARAMETERSETS - 1;
    QByteArray text;
    ASSERT_TRUE(OpenCLManager::programSource(text));
    // Appended to the full program text, the probe sees the same struct Params as the real
    // kernels. The host's row and column bounds are pasted in as numbers. It takes addresses but
    // reads no field.
    text += "\n__kernel void nv_layout(__global struct Params* q, __global int* out)\n"
            "{\n"
            "    __global char* base = (__global char*)q;\n"
            "    out[0] = (int)sizeof(struct Params);\n"
            "    out[1] = (int)((__global char*)&q->panoramamode - base);\n"
            "    out[2] = (int)((__global char*)&q->geometry_subam - base);\n"
            "    out[3] = (int)((__global char*)&q->y_offset - base);\n"
            "    out[4] = (int)((__global char*)&q->xp[0] - base);\n"
            "    out[5] = (int)((__global char*)&q->p[" +
            QByteArray::number(kProbeFirstRow) + "][" + QByteArray::number(kProbeFirstColumn) +
            "] - base);\n"
            "    out[6] = (int)((__global char*)&q->p[" +
            QByteArray::number(kProbeLastRow) + "][" + QByteArray::number(kProbeLastColumn) +
            "] - base);\n"
            "    out[7] = (int)((__global char*)&q->lx[0] - base);\n"
            "    out[8] = (int)((__global char*)&q->lx_max - base);\n"
            "    out[9] = (int)((__global char*)&q->depthmapheight - base);\n"
            "    out[10] = (int)((__global char*)&q->depthmap[0] - base);\n"
            "}\n";
    const OpenCLApi& cl = manager->api();
    cl_context context = manager->context(MP_CALCMODE_OPENCL_CPU);
    cl_device_id device = manager->device(MP_CALCMODE_OPENCL_CPU);
    cl_int err = CL_SUCCESS;
    const char* strings[] = {text.constData()};
    const size_t lengths[] = {static_cast<size_t>(text.size())};
    // A second program in the manager's context; the manager's own stays untouched. The length is
    // passed along, and the test has to release what it creates here.
    cl_program program = cl.clCreateProgramWithSource(context, 1, strings, lengths, &err);
    ASSERT_EQ(err, CL_SUCCESS);
    ASSERT_EQ(cl.clBuildProgram(program, 1, &device, "-cl-mad-enable", nullptr, nullptr), CL_SUCCESS);
    cl_kernel kernel = cl.clCreateKernel(program, "nv_layout", &err);
    ASSERT_EQ(err, CL_SUCCESS);

    MP_Params block{};
    // One slot for each of out[0] to out[10]; a slot added to the probe needs this size, the
    // expected list and the loop bound changed too.
    int offsets[11] = {};
    cl_mem in =
        cl.clCreateBuffer(context, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, sizeof(block), &block, &err);
    cl_mem out = cl.clCreateBuffer(context, CL_MEM_WRITE_ONLY, sizeof(offsets), nullptr, &err);
    cl.clSetKernelArg(kernel, 0, sizeof(cl_mem), &in);
    cl.clSetKernelArg(kernel, 1, sizeof(cl_mem), &out);
    const size_t one = 1;
    cl_command_queue queue = manager->queue(MP_CALCMODE_OPENCL_CPU);
    ASSERT_EQ(cl.clEnqueueNDRangeKernel(queue, kernel, 1, nullptr, &one, &one, 0, nullptr, nullptr),
              CL_SUCCESS);
    ASSERT_EQ(cl.clFinish(queue), CL_SUCCESS); // the queue runs out of order
    // A blocking read waits for its own end and not for the kernel's, so in an out-of-order queue
    // it could fetch the buffer before the offsets are written; the clFinish() above rules that
    // out.
    ASSERT_EQ(cl.clEnqueueReadBuffer(queue, out, CL_TRUE, 0, sizeof(offsets), offsets, 0, nullptr, nullptr),
              CL_SUCCESS);
    cl.clReleaseMemObject(in);
    cl.clReleaseMemObject(out);
    cl.clReleaseKernel(kernel);
    cl.clReleaseProgram(program);

    // Every field up to depthmapheight sits where the host has it; the device
    // gives the unused pointer 8 bytes of its own right behind it, so its record
    // is 4 bytes longer than the uploaded block.
    const int expected[11] = {
        static_cast<int>(MP_PARAMS_UPLOAD_SIZE + 4),
        static_cast<int>(offsetof(MP_Params, panoramamode)),
        static_cast<int>(offsetof(MP_Params, geometry_subam)),
        static_cast<int>(offsetof(MP_Params, y_offset)),
        static_cast<int>(offsetof(MP_Params, xp)),
        static_cast<int>(offsetof(MP_Params, p)),
        static_cast<int>(offsetof(MP_Params, p) +
                         sizeof(float) * (MP_MAX_PARAMETER * MP_MAX_PARAMETERSETS - 1)),
        static_cast<int>(offsetof(MP_Params, lx)),
        static_cast<int>(offsetof(MP_Params, lx_max)),
        static_cast<int>(offsetof(MP_Params, depthmapheight)),
        static_cast<int>(offsetof(MP_Params, depthmapheight) + 4),
    };
    // The probe number is the index of out in the kernel text. Probes 5 and 6 frame the control
    // values: with 3 rows of 4 floats the last would lie 11 floats, or 44 bytes, behind the first,
    // so a changed row or column count shows up there.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(offsets[i], expected[i]) << "probe " << i;
}

TEST_F(OpenCLManagerTest, MissingKernelResourceStillGivesAProgram)
{
    // Has to come before init(), which reads the resource while it builds the program.
    OpenCLManager::setProgramResource(QStringLiteral(":/kernels/NoSuchFile.cl"));
    OpenCLManager* manager = OpenCLManager::getInstance();
    int result = -2;
    const std::string out = capturedOutput(
        [&]
        {
            ASSERT_TRUE(manager->loadLibrary());
            ASSERT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
            result = manager->init(MP_CALCMODE_OPENCL_CPU);
        });
    // An absent resource is reported but does not fail init(): the switches and constants alone
    // still compile, to a program without kernels, as the kernel lookup below confirms.
    EXPECT_EQ(result, 0);
    EXPECT_NE(out.find("ERROR checkErr: MP_calc.cl (-1)\n"), std::string::npos) << out;
    ASSERT_NE(manager->program(MP_CALCMODE_OPENCL_CPU), nullptr);
    cl_int err = CL_SUCCESS;
    cl_kernel kernel = manager->api().clCreateKernel(manager->program(MP_CALCMODE_OPENCL_CPU),
                                                     MP_Kernel::DeNoiseMedian, &err);
    EXPECT_EQ(err, CL_INVALID_KERNEL_NAME);
    EXPECT_EQ(kernel, nullptr);
}

TEST_F(OpenCLInitTest, BuildErrorsPrintTheCompilerLog)
{
    const OpenCLApi& cl = manager->api();
    cl_device_id device = manager->device(MP_CALCMODE_OPENCL_CPU);
    // The syntax is right but the name is unknown, so creating the program succeeds and the error
    // appears when it is built.
    const char* source = "__kernel void broken(__global int* a) { a[0] = undeclared_name; }\n";
    const size_t length = std::strlen(source);
    cl_int err = CL_SUCCESS;
    cl_program program =
        cl.clCreateProgramWithSource(manager->context(MP_CALCMODE_OPENCL_CPU), 1, &source, &length, &err);
    ASSERT_EQ(err, CL_SUCCESS);
    err = cl.clBuildProgram(program, 1, &device, "", nullptr, nullptr);
    ASSERT_NE(err, CL_SUCCESS);
    bool ok = true;
    // The compiler log is fetched from the program, so the program may be released only after this
    // call.
    const std::string out =
        capturedOutput([&] { ok = manager->checkBuildErr(err, "clBuildProgram", device, program); });
    cl.clReleaseProgram(program);
    EXPECT_FALSE(ok);
    // The error code and the wording of the log are up to the OpenCL implementation. The code is
    // therefore taken from err, and the log is searched just for the unknown name.
    EXPECT_EQ(out.rfind("ERROR checkBuildErr: clBuildProgram (" + std::to_string(err) + ")\n", 0), 0u) << out;
    EXPECT_NE(out.find("undeclared_name"), std::string::npos) << out;
}

// Kernel speed check and the kernel settings file "kernel.ini".

#include "engine/OpenCLManager.h"
#include "engine/SafeFile.h"

#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/SystemFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace
{
const char* const kCounterKey = "forceCPU_MP_loaded";
// writeKernelIni stores all MP_FORCECPU_COUNT flags, but readKernelIni takes back just the first
// eight and checks and repairs no others.
constexpr int kFlagsRead = 8; // the measured flags; the HDR ones are only written

// The settings file's key of force-CPU entry i: "forceCPU_" and the kernel name.
QString flagKey(int index)
{
    return QStringLiteral("forceCPU_") + QLatin1String(MP_forceCPUKernelName(index));
}

QString& userFolderOverride()
{
    // A local static gives setUserFolder and userFolder one shared string that is constructed on
    // first use, whatever the order in which other globals are set up.
    static QString folder;
    return folder;
}

unsigned readUnsigned(const QSettings& ini, const QString& key)
{
    bool ok = false;
    // A missing key and text that is no unsigned number both count as 0, so a damaged start
    // counter begins again.
    const unsigned value = ini.value(key).toUInt(&ok);
    return ok ? value : 0u;
}

constexpr int kTestSide = 700;
// Smaller than kTestSide, so this test can use the same two buffers: 500 x 500 x 6 is 1500000
// bytes out of 700 x 700 x 6 = 2940000.
constexpr int kLumHDSide = 500;
constexpr int kTestBpp = 6;

void setStraightSpline(float* row)
{
    // Six pairs with equal members, in the layout prepareBlock expects, so the curve maps each
    // value to itself.
    const float knots[12] = {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};
    for (int i = 0; i < 12; ++i)
        row[i] = knots[i];
}

// A layer-effect row: normal blend at full opacity.
void setNormalLayer(float* row)
{
    row[0] = 0.0f;
    row[1] = 100.0f;
}

void clearRow(float* row)
{
    std::fill(row, row + MP_MAX_PARAMETERSETS, 0.0f);
}

// The base controls of the speed check.
void setBaseControls(MP_Params& params)
{
    // Touches the strength and rows 1 to 4, nothing else. Values that an earlier test put
    // elsewhere in the block survive this call.
    MP_controlsOf(params)[MP_Controls::ColorIntensity::strength] = 0.4f;
    setStraightSpline(params.p[1]);
    setNormalLayer(params.p[2]);
    clearRow(params.p[3]);
    setNormalLayer(params.p[4]);
}
} // namespace

// --- the user folder ----------------------------------------------------------------

QString OpenCLManager::userFolder()
{
    if (!userFolderOverride().isEmpty()) return userFolderOverride();
    return SystemFolders::userFolder();
}

void OpenCLManager::setUserFolder(const QString& folder)
{
    // An empty folder stays empty and so brings the system's folder back. Others get a closing
    // slash because kernelIniPath simply appends the file name: "data" becomes "data/" and then
    // "data/kernel.ini".
    userFolderOverride() = folder.isEmpty() || folder.endsWith('/') ? folder : folder + "/";
}

QString OpenCLManager::kernelIniPath()
{
    return userFolder() + "kernel.ini";
}

// --- kernel.ini ---------------------------------------------------------------------

bool OpenCLManager::readKernelIni()
{
    const QString path = kernelIniPath();
    if (!QFileInfo::exists(path)) return false;
    const QSettings ini(path, QSettings::IniFormat);
    // Counts the starts since the last check. A stored 18 becomes 19 and the flags are used; a
    // stored 19 becomes 20, and the method answers false without reading them, just as for a
    // missing file. The file keeps its 19 until writeKernelIni stores the counter that was set
    // back to 0.
    unsigned counter = readUnsigned(ini, QLatin1String(kCounterKey)) + 1;
    MP_UI_SetKernelStartCounter(static_cast<int>(counter));
    if (counter >= 20)
    {
        MP_UI_SetKernelStartCounter(0);
        return false;
    }
    // A flag is 0 or 1; anything else is damage, which the file loses when it is written.
    bool damaged = false;
    for (int i = 0; i < kFlagsRead; ++i)
    {
        bool ok = true;
        // A missing key is not damage: ok stays true and the flag is 0, which does not force the
        // CPU. Text or a number above 1 also ends as 0, but is reported and marks the file for
        // repair.
        unsigned flag = ini.contains(flagKey(i)) ? ini.value(flagKey(i)).toUInt(&ok) : 0u;
        if (!ok || flag > 1)
        {
            std::cout << "kernel.ini: ignored the value of " << flagKey(i).toLocal8Bit().constData() << "\n";
            flag = 0;
            damaged = true;
        }
        MP_UI_SetForceCPU(i, static_cast<int>(flag));
    }
    const SafeFile::SOutcome outcome = SafeFile::updateIni(
        path,
        [&](QSettings& settings)
        {
            // The counter is written at each successful read; the flags are written again only
            // after damage, from the engine's values, which have been corrected by then.
            settings.setValue(kCounterKey, counter);
            if (damaged)
                for (int i = 0; i < kFlagsRead; ++i)
                    settings.setValue(flagKey(i), MP_UI_GetForceCPU(i));
        });
    // A failed update is only printed. The flags are already in the engine, so the method still
    // returns true and just the counting of this start is lost.
    if (!outcome.ok())
        std::cout << "ERROR readKernelIni: could not update " << path.toLocal8Bit().constData() << ": "
                  << outcome.reason.toLocal8Bit().constData() << "\n";
    return true;
}

void OpenCLManager::writeKernelIni()
{
    const QString path = kernelIniPath();
    const auto fill = [](QSettings& ini)
    {
        // Saves what the engine holds at this moment, so the flags have to be measured and set
        // before this is called.
        ini.setValue(kCounterKey, MP_UI_GetKernelStartCounter());
        for (int i = 0; i < MP_FORCECPU_COUNT; ++i)
            ini.setValue(flagKey(i), MP_UI_GetForceCPU(i));
    };
    const SafeFile::SOutcome outcome = SafeFile::updateIni(path, fill);
    if (!outcome.ok())
        std::cout << "ERROR writeKernelIni: could not write " << path.toLocal8Bit().constData() << ": "
                  << outcome.reason.toLocal8Bit().constData() << "\n";
}

// --- speed check --------------------------------------------------------------------

bool OpenCLManager::compareKernelSpeeds(const char* name, int width, int height, uint16_t* source,
                                        uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params,
                                        bool upload, bool download, double bufferCopyMs)
{
    // Off during both runs, so that executeKernel does not mix its own timing lines into the
    // comparison; it is on when the method returns.
    MP_UI_SetTimingOutput(0);

    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    MP_TimerStartGlobal();
    executeKernel(name, width, height, source, destination, srcBpp, dstBpp, params, -1, 0.0f, 0.0f, upload,
                  download);
    const double cpuMs = MP_TimerElapsedGlobalMs();

    // Without a forced mode chooseCalcMode decides. Where no device accepts the kernel, the second
    // run is on the CPU as well and two CPU times are compared.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_TimerStartGlobal();
    executeKernel(name, width, height, source, destination, srcBpp, dstBpp, params, -1, 0.0f, 0.0f, upload,
                  download);
    const double deviceMs = MP_TimerElapsedGlobalMs();

    const bool cpuWins = MP_cpuBeatsDevice(cpuMs, bufferCopyMs, deviceMs);
    if (cpuWins)
        std::cout << name << " --> CPU: " << cpuMs << " vs GPU: " << deviceMs << "\n";
    else
        std::cout << name << " --> GPU: " << deviceMs << " vs CPU: " << cpuMs << "\n";

    MP_UI_SetTimingOutput(1);
    return cpuWins;
}

// Measures a set of kernels on a random test image and stores for each whether the CPU is to be
// preferred. The flags go into the engine's state; saving them is left to writeKernelIni. If a
// test image cannot be allocated, the flags keep their values.
void OpenCLManager::checkKernelSpeeds()
{
    const double started = MP_TimerStart();
    std::cout << MP_OPENCL_RULE << "\n"
              << "Checking kernel specific execution speeds"
              << "\n";

    const size_t bytes = static_cast<size_t>(kTestSide) * kTestSide * kTestBpp;
    auto* source = static_cast<uint16_t*>(std::malloc(bytes));
    auto* destination = static_cast<uint16_t*>(std::malloc(bytes));
    if (source && destination)
    {
        for (size_t i = 0; i < bytes / sizeof(uint16_t); ++i)
            source[i] = static_cast<uint16_t>(std::rand() % 32767);

        // Zeroed first, so that controls which no test sets are 0 and not random memory.
        MP_Params params{};
        MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
        params.lummin = 0.1f;
        params.lummax = 0.9f;
        params.previewscalingfactor = 1.0f;
        params.kernel_exponent = MP_UI_GetKernelExponent();
        params.loopstep = MP_UI_GetLoopstep();
        setBaseControls(params);

        auto run = [&](const char* name, bool upload, bool download)
        {
            executeKernel(name, kTestSide, kTestSide, source, destination, kTestBpp, kTestBpp, &params, -1,
                          0.0f, 0.0f, upload, download);
        };
        // Turns the answer into the 1 or 0 that a force-CPU flag holds. The image side is a
        // parameter because one test uses a smaller image.
        auto compare = [&](const char* name, int side, double copyMs)
        {
            return compareKernelSpeeds(name, side, side, source, destination, kTestBpp, kTestBpp, &params,
                                       false, false, copyMs)
                       ? 1
                       : 0;
        };

        std::cout << "Calulating GPU buffer copy time ..."
                  << "\n";
        // Not timed: costs that arise only on a first launch should not end up in the measurements
        // that follow.
        run(MP_Kernel::ColorIntensity, true, true);

        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_TimerStartGlobal();
        setBaseControls(params);
        run(MP_Kernel::ColorIntensity, true, true);
        const double withCopy = MP_TimerElapsedGlobalMs();
        setBaseControls(params);
        run(MP_Kernel::ColorIntensity, true, false);
        MP_TimerStartGlobal();
        setBaseControls(params);
        run(MP_Kernel::ColorIntensity, false, false);
        const double withoutCopy = MP_TimerElapsedGlobalMs();
        // With 12 ms against 9 ms this is 3 ms. The same value is added to the CPU time in each
        // comparison below.
        const double copyMs = withCopy - withoutCopy;
        std::cout << "Time with Buffercopy: " << withCopy << "\n";
        std::cout << "Time without Buffercopy: " << withoutCopy << "\n";
        std::cout << "Time Buffercopy: " << copyMs << "\n";

        setBaseControls(params);
        MP_controlsOf(params)[MP_Controls::ReExposePicture::from] = 0.5f;
        MP_controlsOf(params)[MP_Controls::ReExposePicture::to] = 0.5f;
        MP_UI_SetForceCPU(MP_FORCECPU_ReExposePicture,
                          compare(MP_Kernel::ReExposePicture, kTestSide, copyMs));
        MP_controlsOf(params)[MP_Controls::SyntheticExposePicture::exposure] = 0.4f;
        MP_UI_SetForceCPU(MP_FORCECPU_SyntheticExposePicture,
                          compare(MP_Kernel::SyntheticExposePicture, kTestSide, copyMs));
        setBaseControls(params);
        MP_UI_SetForceCPU(MP_FORCECPU_ColorIntensity, compare(MP_Kernel::ColorIntensity, kTestSide, copyMs));
        setBaseControls(params);
        MP_controlsOf(params)[MP_Controls::DeNoiseMedian::strength] = 0.5f;
        MP_UI_SetForceCPU(MP_FORCECPU_DeNoiseMedian, compare(MP_Kernel::DeNoiseMedian, kTestSide, copyMs));
        setBaseControls(params);
        MP_controlsOf(params)[MP_Controls::Sharpen::strength] = 0.5f;
        MP_UI_SetForceCPU(MP_FORCECPU_Sharpen, compare(MP_Kernel::Sharpen, kTestSide, copyMs));
        using CSpace = MP_Controls::ColorSpaceConversion;
        const auto spaceControls = MP_controlsOf(params);
        for (int i = 0; i <= 8; ++i)
        {
            spaceControls.row(CSpace::matrixA)[i] = 0.5f;
            spaceControls.row(CSpace::matrixB)[i] = 0.5f;
        }
        MP_UI_SetForceCPU(MP_FORCECPU_ColorSpaceConversion,
                          compare(MP_Kernel::ColorSpaceConversion, kTestSide, copyMs));
        using CLumHD = MP_Controls::DeNoiseLumHD;
        const auto lumHDControls = MP_controlsOf(params);
        lumHDControls[CLumHD::strength] = 0.5f;
        lumHDControls[CLumHD::quality] = 0.445f;
        setStraightSpline(lumHDControls.row(CLumHD::masking));
        setNormalLayer(lumHDControls.row(CLumHD::layer));
        clearRow(lumHDControls.row(CLumHD::geometry));
        // One measurement serves two flags: HDLumSharpen is not run itself but takes over the
        // answer found for DeNoiseLumHD.
        const int lumHD = compare(MP_Kernel::DeNoiseLumHD, kLumHDSide, copyMs);
        MP_UI_SetForceCPU(MP_FORCECPU_DeNoiseLumHD, lumHD);
        MP_UI_SetForceCPU(MP_FORCECPU_HDLumSharpen, lumHD);
    }
    // The test images go now; a result the last runs left on the device belongs
    // to them and goes too.
    discardDeviceImage();
    std::free(source);
    std::free(destination);

    std::cout << "compareKernelSpeeds: " << MP_TimerElapsedMs(started) << " ms"
              << "\n";
}

// The CPU wins when its time with the buffer copy is clearly below the device's.
bool MP_cpuBeatsDevice(double cpuMs, double bufferCopyMs, double deviceMs)
{
    // Written as a negated comparison so that a NaN device time is caught along with 0 and
    // negative ones. Without usable times the answer is false, and no kernel is forced to the CPU.
    if (!(deviceMs > 0.0) || std::isnan(cpuMs) || std::isnan(bufferCopyMs)) return false;
    // With 40 ms on the CPU, 5 ms for the copy and 50 ms on the device the ratio is 0.9 and the
    // CPU wins; with 46 ms it is 1.02 and the device stays.
    const double ratio = (cpuMs + bufferCopyMs) / deviceMs;
    // The float constant widens to slightly more than 0.98, so a ratio of exactly 0.98, such as 49
    // to 50, still counts for the CPU.
    return ratio < static_cast<double>(0.98f);
}

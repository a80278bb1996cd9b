// Kernel speed check and the kernel settings file "kernel.ini".

#include "test_opencl_support.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/SystemFolders.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace
{
// The settings file's key of force-CPU entry i.
QString flagKey(int index)
{
    // The prefix plus the registry's kernel name gives keys such as
    // forceCPU_MP_calcPixelDeNoiseMedian, so renaming a kernel there also changes its key in the
    // file.
    return QStringLiteral("forceCPU_") + QLatin1String(MP_forceCPUKernelName(index));
}

// A variable that is set but empty counts as unset, so the scratch folder then also goes to the
// system's temp folder.
QString scratchBase()
{
    const QString base = qEnvironmentVariable("NIVOREL_TEST_HOME");
    return base.isEmpty() ? QDir::tempPath() : base;
}

// A user folder of its own for every test, and a clean force-CPU table.
class KernelIniTest : public OpenCLTest
{
protected:
    void SetUp() override
    {
        OpenCLTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // From here on kernelIniPath() points into the scratch folder, so reads and writes of a
        // test stay away from the user's own settings file.
        OpenCLManager::setUserFolder(folder.path());
        for (int i = 0; i < MP_FORCECPU_COUNT; ++i)
            MP_UI_SetForceCPU(i, 0);
        MP_UI_SetKernelStartCounter(0);
    }
    void TearDown() override
    {
        OpenCLManager::setUserFolder(QString());
        // The flags and the counter are set through free functions, not through the manager, so
        // they are cleared here as well as in SetUp: no test hands its answers on to the next one.
        for (int i = 0; i < MP_FORCECPU_COUNT; ++i)
            MP_UI_SetForceCPU(i, 0);
        MP_UI_SetKernelStartCounter(0);
        OpenCLTest::TearDown();
    }

    // Built before SetUp and destroyed after TearDown, so the manager has already left the folder
    // when it is deleted. Qt replaces the X's with characters that make the name unique.
    QTemporaryDir folder{scratchBase() + "/kernelini-XXXXXX"};
};
} // namespace

TEST_F(KernelIniTest, LivesInTheUserFolder)
{
    EXPECT_EQ(OpenCLManager::kernelIniPath(), folder.path() + "/kernel.ini");
    OpenCLManager::setUserFolder(QString());
    EXPECT_EQ(OpenCLManager::kernelIniPath(), SystemFolders::userFolder() + "kernel.ini");
}

TEST_F(KernelIniTest, MissingFileStartsTheCheck)
{
    // False asks the caller to run the speed check. Reading alone must not create the file.
    EXPECT_FALSE(OpenCLManager::getInstance()->readKernelIni());
    EXPECT_FALSE(QFileInfo::exists(OpenCLManager::kernelIniPath()));
}

TEST_F(KernelIniTest, StartCounterDecidesBetweenStoredFlagsAndACheck)
{
    // A stored counter below 19 loads the flags and goes up by one: 18 gives 19. From 19 on, the
    // flags are ignored and the counter falls to 0. A missing or non-numeric counter counts as 0
    // and so becomes 1.
    const struct
    {
        const char* stored; // null: no counter key
        bool loaded;
        int counter;
    } cases[] = {
        {"5", true, 6},   {"18", true, 19},   {"19", false, 0},
        {"25", false, 0}, {nullptr, true, 1}, {"many", true, 1},
    };
    for (const auto& c : cases)
    {
        {
            // The inner scope matters: the destructor writes the settings to disk before
            // readKernelIni() looks at them. clear() drops the counter left by the previous case,
            // which the null case depends on.
            QSettings ini(OpenCLManager::kernelIniPath(), QSettings::IniFormat);
            ini.clear();
            if (c.stored) ini.setValue("forceCPU_MP_loaded", c.stored);
            ini.setValue("forceCPU_MP_calcPixelDeNoiseMedian", 1);
            ini.setValue("forceCPU_MP_calcPixelHDLumSharpen", 1);
            // Stored, but never read back.
            ini.setValue("forceCPU_MP_calcPixelHDRlinear", 1);
        }
        // With the table at 0, a flag of 1 after the read can only come from the file, and a
        // refused read must leave it at 0.
        for (int i = 0; i < MP_FORCECPU_COUNT; ++i)
            MP_UI_SetForceCPU(i, 0);

        EXPECT_EQ(OpenCLManager::getInstance()->readKernelIni(), c.loaded) << (c.stored ? c.stored : "none");
        EXPECT_EQ(MP_UI_GetKernelStartCounter(), c.counter);
        EXPECT_EQ(MP_UI_GetForceCPU(MP_FORCECPU_DeNoiseMedian), c.loaded ? 1 : 0);
        EXPECT_EQ(MP_UI_GetForceCPU(MP_FORCECPU_HDLumSharpen), c.loaded ? 1 : 0);
        EXPECT_EQ(MP_UI_GetForceCPU(MP_FORCECPU_HDRlinear), 0);
        if (c.loaded)
        {
            // Read from the file's text: the file was replaced beside this process's settings
            // cache, which takes a file of the same size and the same millisecond for the one
            // it read before.
            QFile file(OpenCLManager::kernelIniPath());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // No case expects -1, so a file without the counter line fails the comparison.
            int stored = -1;
            // The key and its equals sign are 19 characters long, so mid(19) starts at the number;
            // trimmed() drops a carriage return.
            for (const QByteArray& line : file.readAll().split('\n'))
                if (line.startsWith("forceCPU_MP_loaded=")) stored = line.mid(19).trimmed().toInt();
            EXPECT_EQ(stored, c.counter);
        }
    }
}

TEST_F(KernelIniTest, WriterStoresTheCounterAndAllFourteenFlags)
{
    MP_UI_SetKernelStartCounter(0);
    MP_UI_SetForceCPU(MP_FORCECPU_ReExposePicture, 1);
    MP_UI_SetForceCPU(MP_FORCECPU_DeNoiseLumHD, 1);
    OpenCLManager::getInstance()->writeKernelIni();

    QSettings ini(OpenCLManager::kernelIniPath(), QSettings::IniFormat);
    // The counter and fourteen flags, with no other key in the file.
    EXPECT_EQ(ini.allKeys().size(), 15);
    EXPECT_EQ(ini.value("forceCPU_MP_loaded").toString(), QStringLiteral("0"));
    for (int i = 0; i < MP_FORCECPU_COUNT; ++i)
    {
        const int expected = i == MP_FORCECPU_ReExposePicture || i == MP_FORCECPU_DeNoiseLumHD ? 1 : 0;
        EXPECT_EQ(ini.value(flagKey(i)).toString(), QString::number(expected)) << flagKey(i).toStdString();
    }
}

// The copy time is added to the CPU's side: 40 + 10 against 50 is ratio 1 and the device wins,
// while 40 alone would give 0.8. Division by zero gives infinity and NaN fails every comparison,
// so both leave the device as winner.
TEST(OpenCLSpeedRule, CpuWinsOnlyWhenClearlyFaster)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double cpu, copy, device;
        bool cpuWins;
    } cases[] = {
        {49.0, 0.0, 50.0, true},   // 0.98 is below the single-precision 0.98
        {40.0, 10.0, 50.0, false}, // ratio 1
        {10.0, 0.0, 50.0, true},   {50.0, 0.0, 50.0, false},
        {10.0, 0.0, 0.0, false}, // no device time: the device wins
        {10.0, 0.0, nan, false},   {nan, 0.0, 50.0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MP_cpuBeatsDevice(c.cpu, c.copy, c.device), c.cpuWins)
            << c.cpu << " " << c.copy << " " << c.device;
}

class KernelSpeedCheckTest : public KernelIniTest
{
protected:
    void SetUp() override
    {
        // Must come first: the base SetUp deletes the manager, so a pointer fetched earlier would
        // dangle.
        KernelIniTest::SetUp();
        manager = OpenCLManager::getInstance();
        capturedOutput(
            [&]
            {
                ASSERT_TRUE(manager->loadLibrary());
                ASSERT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
                ASSERT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0);
            });
    }
    OpenCLManager* manager = nullptr;
};

TEST_F(KernelSpeedCheckTest, NineteenthStartRunsTheCheckAndStoresZero)
{
    {
        // Scoped so that the 19 is on disk before the read below.
        QSettings ini(OpenCLManager::kernelIniPath(), QSettings::IniFormat);
        ini.setValue("forceCPU_MP_loaded", 19);
    }
    MP_UI_SetForceCPU(MP_FORCECPU_HDRsatlig, 0);
    const std::string out = capturedOutput(
        [&]
        {
            // The refused read sets the counter to 0, the check fills the flags, and only then
            // does the writer store both.
            ASSERT_FALSE(manager->readKernelIni());
            manager->checkKernelSpeeds();
            manager->writeKernelIni();
        });
    EXPECT_NE(out.find("Checking kernel specific execution speeds\n"), std::string::npos);
    EXPECT_NE(out.find("Calulating GPU buffer copy time ...\n"), std::string::npos);
    EXPECT_NE(out.find("Time Buffercopy: "), std::string::npos);
    for (const char* name : {MP_Kernel::ReExposePicture, MP_Kernel::SyntheticExposePicture,
                             MP_Kernel::ColorIntensity, MP_Kernel::DeNoiseMedian, MP_Kernel::Sharpen,
                             MP_Kernel::ColorSpaceConversion, MP_Kernel::DeNoiseLumHD})
        EXPECT_NE(out.find(std::string(name) + " --> "), std::string::npos) << name;
    EXPECT_NE(out.find("compareKernelSpeeds: "), std::string::npos);
    // The check leaves nothing on the device and the timing output on.
    EXPECT_FALSE(manager->hasDeviceImage());
    // The base SetUp turned timing output off, so the 1 was set since then.
    EXPECT_EQ(MP_UI_GetTimingOutput(), 1);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
    // Which side wins depends on the machine, so only the equality of these two flags is tested,
    // not their value.
    EXPECT_EQ(MP_UI_GetForceCPU(MP_FORCECPU_HDLumSharpen), MP_UI_GetForceCPU(MP_FORCECPU_DeNoiseLumHD));

    QSettings ini(OpenCLManager::kernelIniPath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("forceCPU_MP_loaded").toInt(), 0);
    // toInt() also gives 0 for a missing key; the count of 15 shows that the zeros were really
    // stored.
    EXPECT_EQ(ini.allKeys().size(), 15);
    // Relies on the order of the enumeration: the entries from HDRlumentropy to the end stay 0
    // after a check.
    for (int i = MP_FORCECPU_HDRlumentropy; i < MP_FORCECPU_COUNT; ++i)
        EXPECT_EQ(ini.value(flagKey(i)).toInt(), 0) << flagKey(i).toStdString();
    for (int i = 0; i < MP_FORCECPU_COUNT; ++i)
        EXPECT_EQ(ini.value(flagKey(i)).toInt(), MP_UI_GetForceCPU(i)) << flagKey(i).toStdString();

    // The next start uses the stored answers.
    EXPECT_TRUE(manager->readKernelIni());
    // From the stored 0, nineteen starts load the flags and count up to 19; the one after them
    // checks again.
    EXPECT_EQ(MP_UI_GetKernelStartCounter(), 1);
}

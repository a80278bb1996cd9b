#pragma once
// Shared set-up of the OpenCL tests: a manager with PoCL's processor device
// (calc mode 2) initialised, and the engine settings at their start values.

#include "engine/MP_Settings.h"
#include "engine/OpenCLApi.h"
#include "engine/OpenCLManager.h"

#include <gtest/gtest.h>

#include <string>

// Runs f and returns what it printed on standard output.
template <typename F> std::string capturedOutput(F&& f)
{
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

// Engine settings at their start values, no device limits, the real library
// name, and no manager.
class OpenCLTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_SetStartValues();
        for (int mode = 0; mode < 4; ++mode)
            MP_UI_SetMaxMemAllocSize(mode, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetTimingOutput(0);
        OpenCLSetLibraryName("OpenCL");
        OpenCLManager::setProgramResource(QStringLiteral(":/kernels/MP_calc.cl"));
        OpenCLManager::deleteInstance();
    }
    void TearDown() override
    {
        OpenCLManager::deleteInstance();
        OpenCLSetLibraryName("OpenCL");
        OpenCLManager::setProgramResource(QStringLiteral(":/kernels/MP_calc.cl"));
    }
};

// A manager whose processor device is measured and initialised.
class OpenCLDeviceTest : public OpenCLTest
{
protected:
    void SetUp() override
    {
        OpenCLTest::SetUp();
        manager = OpenCLManager::getInstance();
        ASSERT_NE(manager, nullptr);
        capturedOutput(
            [&]
            {
                ASSERT_TRUE(manager->loadLibrary());
                ASSERT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
                ASSERT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0);
            });
        ASSERT_GT(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0);
    }

    OpenCLManager* manager = nullptr;
};

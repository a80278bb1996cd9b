// The start-up probe: the platform test and the helper program run in its own process.

#include "engine/OpenCLPlatform.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>

namespace
{
// The helper is built into the same folder as the test programs.
QString binFolder()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString helperPath()
{
    return binFolder() + "/OpenCLCheck";
}
} // namespace

TEST(OpenCLPlatform, NeverA32BitProcessOnWindows)
{
    EXPECT_FALSE(OpenCLIsWow64Process());
}

TEST(OpenCLPlatform, HelperPathIsAbsoluteAndNamedOpenCLCheck)
{
    const QFileInfo path(OpenCLCheckProgramPath());
    EXPECT_TRUE(path.isAbsolute());
    EXPECT_EQ(path.fileName(), QStringLiteral("OpenCLCheck"));
}

TEST(OpenCLPlatform, RunReportsExitCodesAndFailures)
{
    const struct
    {
        QString program;
        QStringList arguments;
        int expected;
    } cases[] = {
        {QStringLiteral("/bin/true"), {}, 0},
        {QStringLiteral("/bin/false"), {}, 1},
        {QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 7")}, 7},
        // Never through a shell: a relative name is refused, a missing file fails.
        {QStringLiteral("true"), {}, -1},
        {QStringLiteral("/nonexistent/OpenCLCheck"), {}, -1},
        // A crash counts as failure.
        {QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("kill -SEGV $$")}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpenCLRunCheckProgram(c.program, c.arguments, 10000), c.expected)
            << c.program.toStdString();
}

TEST(OpenCLPlatform, HelperThatHangsIsKilledAfterTheTimeout)
{
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(OpenCLRunCheckProgram(QStringLiteral("/bin/sleep"), {QStringLiteral("30")}, 300), -1);
    EXPECT_LT(timer.elapsed(), 10000);
}

TEST(OpenCLCheckProgram, BuildsATrivialKernelOnTheProcessorDevice)
{
    ASSERT_TRUE(QFileInfo(helperPath()).isExecutable()) << helperPath().toStdString();
    EXPECT_EQ(OpenCLRunCheckProgram(helperPath(), {QStringLiteral("--cpu")}), 0);
}

TEST(OpenCLCheckProgram, FailsWithoutTheLibraryOrOnBadArguments)
{
    ASSERT_TRUE(QFileInfo(helperPath()).isExecutable()) << helperPath().toStdString();
    EXPECT_EQ(OpenCLRunCheckProgram(helperPath(), {QStringLiteral("--library"),
                                                   QStringLiteral("NoSuchOpenCL"), QStringLiteral("--cpu")}),
              1);
    EXPECT_EQ(OpenCLRunCheckProgram(helperPath(), {QStringLiteral("--bogus")}), 1);
}

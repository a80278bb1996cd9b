/*
 * Answers start-up's platform questions before OpenCL is tried: whether a 32-bit build runs on
 * 64-bit Windows, where the probe helper lives, and how to run it, with every start, hang or crash
 * mapped to -1.
 */
#include "engine/OpenCLPlatform.h"

#include "engine/SystemFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

bool OpenCLIsWow64Process()
{
#ifdef Q_OS_WIN
    const QString windir = qEnvironmentVariable("WINDIR");
    return !windir.isEmpty() && QFileInfo(windir + "/SysWOW64").isDir();
#else
    return false;
#endif
}

QString OpenCLCheckProgramPath()
{
    return SystemFolders::helperProgram(QStringLiteral("OpenCLCheck"));
}

int OpenCLRunCheckProgram(const QString& program, const QStringList& arguments, int timeoutMs)
{
    // A bare name is refused, so QProcess never searches for it.
    if (!QFileInfo(program).isAbsolute()) return -1;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(timeoutMs)) return -1;
    // The timeout counts separately for starting and for finishing, so a 20000 ms limit can wait
    // up to 40 s.
    if (!process.waitForFinished(timeoutMs))
    {
        process.kill();
        // Reaps the killed helper before returning.
        process.waitForFinished(-1);
        return -1;
    }
    if (process.exitStatus() != QProcess::NormalExit) return -1;
    return process.exitCode();
}

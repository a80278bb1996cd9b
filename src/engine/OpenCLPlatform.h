#pragma once
// What start-up asks of the platform before it tries OpenCL.

#include <QString>
#include <QStringList>

// True for a 32-bit program on 64-bit Windows (the "SysWOW64" folder of
// "WINDIR" exists); OpenCL is then never tried. Always false on Linux.
bool OpenCLIsWow64Process();

// Absolute path of the helper program that probes the OpenCL driver in a
// process of its own: "OpenCLCheck" beside the running executable.
QString OpenCLCheckProgramPath();

// How long start-up waits for the helper; a helper that hangs counts as failure.
constexpr int OPENCL_CHECK_TIMEOUT_MS = 20000;

// Starts the program by its absolute path, without a shell, and waits for it.
// Returns its exit code; -1 when it cannot start, crashes or runs past the timeout
// (it is then killed).
int OpenCLRunCheckProgram(const QString& program, const QStringList& arguments = {},
                          int timeoutMs = OPENCL_CHECK_TIMEOUT_MS);

#pragma once
// The program's command line before any window exists: the conventional answers of a
// Linux program ("--help", "-h", "--version") and the check for a display. Everything
// else on the command line (image and project paths, "-rawdevelopment",
// "-InitializeAndExit" with its language switch) is passed on unchanged.

#include <QString>
#include <QStringList>

namespace CommandLine
{
enum class ERequest
{
    Run,         // open the window (with the files named, if any)
    Maintenance, // "-InitializeAndExit" as the first argument
    Help,        // "--help" or "-h"
    Version      // "--version"
};

// What the arguments (the program name first) ask for. "-InitializeAndExit" counts only
// as the first argument, exactly in this letter case; the help and version switches
// anywhere.
ERequest request(const QStringList& arguments);

// True when a window can be shown: a platform was chosen (QT_QPA_PLATFORM or
// "-platform"), or DISPLAY or WAYLAND_DISPLAY is set.
bool hasDisplay(const QStringList& arguments);

// The usage text, in the user's language once a translator is installed.
QString usageText();
// "Nivorel 3.32.3498"
QString versionLine();
// The one line written when a window is asked for and there is no display.
QString noDisplayLine();

// Answers "--help" and "--version" on standard output, or writes the no-display line on
// standard error, in the user's language, without needing a display. Returns the exit
// code (0 for help and version, 1 for no display).
int answerWithoutWindow(ERequest request, int argc, char** argv);
// What start-up does first: answers help and version, refuses a window without a display
// (both through answerWithoutWindow, returning its exit code), and lets the maintenance
// command run without a display. -1 when start-up goes on.
int answerBeforeStart(int argc, char** argv);
} // namespace CommandLine
